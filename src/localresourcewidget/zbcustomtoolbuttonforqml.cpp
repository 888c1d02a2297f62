// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zbcustomtoolbuttonforqml.h"

// Stores five declaration blocks and, with LookSheet::Own, has lookRules() turn them into this
// button's own sheet. With LookSheet::Shared no sheet is set here, and the look has to come from
// the owner. The object name ties both ways together: the rules select by it, so changing it on a
// button or in lookRules() alone loses the look.
ZBCustomToolButtonForQML::ZBCustomToolButtonForQML(QWidget *parent, const QString &normal, const QString &pressed,
                                                   const QString &checked, const QString &hover,
                                                   const QString &disabled, LookSheet sheet)
    : QToolButton(parent)
    , m_strNormal(normal)
    , m_strPressed(pressed)
    , m_strChecked(checked)
    , m_strHover(hover)
    , m_strDisabled(disabled)
{
    setObjectName(QStringLiteral("ZBCustomToolButtonForQML"));
    if (sheet == LookSheet::Own)
        setStyleSheet(lookRules(QString(), m_strNormal, m_strPressed, m_strChecked, m_strHover, m_strDisabled));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAutoRaise(true);
}

ZBCustomToolButtonForQML::~ZBCustomToolButtonForQML() = default;

QString ZBCustomToolButtonForQML::lookRules(const QString &scope, const QString &normal, const QString &pressed,
                                            const QString &checked, const QString &hover, const QString &disabled)
{
    // The hover rule excludes pressed and checked because, at equal weight, a later rule wins and
    // would cover those looks. Passing all strings to one arg() call fills the markers in a single
    // pass, so a "%1" inside a block stays untouched.
    return QStringLiteral("%1QToolButton#ZBCustomToolButtonForQML{%2}"
                          "%1QToolButton#ZBCustomToolButtonForQML:pressed{%3}"
                          "%1QToolButton#ZBCustomToolButtonForQML:checked{%4}"
                          "%1QToolButton#ZBCustomToolButtonForQML:hover:!pressed:!checked{%5}"
                          "%1QToolButton#ZBCustomToolButtonForQML:disabled{%6}")
        .arg(scope, normal, pressed, checked, hover, disabled);
}

QVariant ZBCustomToolButtonForQML::getCustomProperty(const QString &key) const
{
    // An unknown key gives an invalid QVariant.
    return m_properties.value(key);
}

void ZBCustomToolButtonForQML::setCustomProperty(const QString &key, const QVariant &value)
{
    m_properties.insert(key, value);
}
