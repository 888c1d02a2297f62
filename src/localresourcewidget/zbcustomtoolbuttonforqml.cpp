#include "localresourcewidget/zbcustomtoolbuttonforqml.h"

ZBCustomToolButtonForQML::ZBCustomToolButtonForQML(QWidget *parent, const QString &normal, const QString &pressed,
                                                   const QString &checked, const QString &hover,
                                                   const QString &disabled)
    : QToolButton(parent)
    , m_strNormal(normal)
    , m_strPressed(pressed)
    , m_strChecked(checked)
    , m_strHover(hover)
    , m_strDisabled(disabled)
{
    setObjectName(QStringLiteral("ZBCustomToolButtonForQML"));
    setStyleSheet(QStringLiteral("QToolButton#ZBCustomToolButtonForQML{%1}"
                                 "QToolButton#ZBCustomToolButtonForQML:pressed{%2}"
                                 "QToolButton#ZBCustomToolButtonForQML:checked{%3}"
                                 "QToolButton#ZBCustomToolButtonForQML:hover:!pressed:!checked{%4}"
                                 "QToolButton#ZBCustomToolButtonForQML:disabled{%5}")
                      .arg(m_strNormal, m_strPressed, m_strChecked, m_strHover, m_strDisabled));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAutoRaise(true);
}

ZBCustomToolButtonForQML::~ZBCustomToolButtonForQML() = default;

QVariant ZBCustomToolButtonForQML::getCustomProperty(const QString &key) const
{
    return m_properties.value(key);
}

void ZBCustomToolButtonForQML::setCustomProperty(const QString &key, const QVariant &value)
{
    m_properties.insert(key, value);
}
