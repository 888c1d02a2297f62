// SPDX-License-Identifier: LGPL-2.1-or-later
#include "menuwidgets/linewidthdynamicwidget.h"

#include "common/toolbuttonicons.h"
#include "menuwidgets/pickertables.h"
#include "panelforgelog.h"

#include <QGridLayout>
#include <QToolButton>

namespace {

const int kButtonWidth = 88;

}

LineWidthDynamicWidget::LineWidthDynamicWidget(QWidget *parent)
    : DynamicPickerBox(parent)
{
}

void LineWidthDynamicWidget::init(const QVariantMap &map)
{
    m_mapInit = map;
    m_nColumns = 1;
    const int height = map.value(QStringLiteral("btnWidth"), 32).toInt();
    m_nCount = int(lineWidthIconNames.size());

    setFixedSize(kButtonWidth, m_nCount * height);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    setStyleSheet(QStringLiteral("QGroupBox{border:no;}"));

    const QString imageDir = map.value(QStringLiteral("imageDir")).toString();
    const QString folder = QStringLiteral("%1%2/").arg(imageDir, QStringLiteral("other"));
    const QString sheet = QStringLiteral("QToolButton{border:0px solid #dbdbdb;background-color:%1;color:#333333; outline:blue dotted thick}")
                              .arg(QStringLiteral("transparent"))
                          + QString(48, QLatin1Char(' '))
                          + QStringLiteral("QToolButton:checked{border:3px solid #58b919;outline:none;}");
    const QSize size(kButtonWidth, height);
    for (int i = 0; i < m_nCount; ++i) {
        const QString name = QLatin1String(lineWidthIconNames[i]);
        QToolButton *button = addButton(i, size, sheet);
        button->setIcon(setToolButtonIcons(QStringLiteral("%1%2.%3").arg(folder, name, QStringLiteral("png")), size));
        button->setIconSize(size);
        const QString digits = name.mid(5);
        button->setProperty("varLineWidth", digits.left(digits.indexOf(QLatin1String("px"))).toInt());
        grid->addWidget(button, i, 0);
    }
}

void LineWidthDynamicWidget::showObjCurrentStatus(QVariant value)
{
    qCDebug(lcPanelForge) << "LineWidthDynamicWidget::showObjCurrentStatus" << value;
    m_varCurrent = value;
    bool isNumber = false;
    const double width = value.toDouble(&isNumber);
    markMatching([&](const QToolButton *button) {
        return isNumber && button->property("varLineWidth").toDouble() == width;
    });
}

const char *LineWidthDynamicWidget::valueProperty() const
{
    return "varLineWidth";
}

void LineWidthDynamicWidget::reportChoice(const QVariant &value)
{
    emit signalSetNewLineWidth(value);
}
