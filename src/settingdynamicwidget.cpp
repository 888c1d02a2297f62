// SPDX-License-Identifier: LGPL-2.1-or-later
#include "settingdynamicwidget.h"

#include "common/checkedpicture.h"
#include "common/elidedtext.h"
#include "common/framekeys.h"
#include "common/gridcolumns.h"
#include "host/izbapplication.h"
#include "panelforgelog.h"

#include <QGridLayout>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Dynamic property that stores a transition's id on its button. init sets it; retranslateUi,
// setCurrentButton and slotButtonClicked read it back, so the buttons can be recognised without
// relying on their order or on their visible text, which changes with the language.
const char *const kId = "ID";
}

SettingDynamicWidget::SettingDynamicWidget(QWidget *parent)
    : QGroupBox(nullptr)
{
    Q_UNUSED(parent)
}

// Kept as a plain pointer and not owned here; init reads the icon size, font height and image
// folder through it.
void SettingDynamicWidget::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

// Each id does three jobs: it is the translation key of the button's name, the base name of its
// icon file, and the value sent with signalClickButton. Renaming one therefore affects all three,
// and reordering the list moves the buttons.
QStringList SettingDynamicWidget::effectIds()
{
    return {QStringLiteral("ID_SLIDE_EFFECT_NO"),   QStringLiteral("ID_SLIDE_EFFECT_XWKB"), QStringLiteral("ID_SLIDE_EFFECT_HZSS"),
            QStringLiteral("ID_SLIDE_EFFECT_HZZK"), QStringLiteral("ID_SLIDE_EFFECT_XXJK"), QStringLiteral("ID_SLIDE_EFFECT_XZJK"),
            QStringLiteral("ID_SLIDE_EFFECT_XYJK"), QStringLiteral("ID_SLIDE_EFFECT_XSJK"), QStringLiteral("ID_SLIDE_EFFECT_ZXJK"),
            QStringLiteral("ID_SLIDE_EFFECT_ZSJK"), QStringLiteral("ID_SLIDE_EFFECT_YXJK"), QStringLiteral("ID_SLIDE_EFFECT_YSJK"),
            QStringLiteral("ID_SLIDE_EFFECT_XXTJ"), QStringLiteral("ID_SLIDE_EFFECT_XZTJ"), QStringLiteral("ID_SLIDE_EFFECT_XYTJ"),
            QStringLiteral("ID_SLIDE_EFFECT_XSTJ"), QStringLiteral("ID_SLIDE_EFFECT_XXFG"), QStringLiteral("ID_SLIDE_EFFECT_XZFG"),
            QStringLiteral("ID_SLIDE_EFFECT_XYFG"), QStringLiteral("ID_SLIDE_EFFECT_XSFG"), QStringLiteral("ID_SLIDE_EFFECT_ZXFG"),
            QStringLiteral("ID_SLIDE_EFFECT_ZSFG"), QStringLiteral("ID_SLIDE_EFFECT_YXFG"), QStringLiteral("ID_SLIDE_EFFECT_YSFG"),
            QStringLiteral("ID_SLIDE_EFFECT_PHDC"), QStringLiteral("ID_SLIDE_EFFECT_HZDC"), QStringLiteral("ID_SLIDE_EFFECT_QC"),
            QStringLiteral("ID_SLIDE_EFFECT_HZQC")};
}

QSize SettingDynamicWidget::buttonSize(const QSize &iconSize, int fontHeight, int toolButtonStyle)
{
    // With the text under a 64x64 icon, a font height of 12 gives 64 + 24 = 88 wide and 64 + 24 =
    // 88 high. At 14 the wider margin ends, giving 78 wide and 92 high.
    if (toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
        // Small fonts get a wider margin so that the names still fit.
        const int width = iconSize.width() + (fontHeight < 14 ? 2 * fontHeight : fontHeight);
        return QSize(width, iconSize.height() + 2 * fontHeight);
    }
    return QSize(iconSize.width() + fontHeight, iconSize.height() + fontHeight);
}

// Builds the whole page and is meant to run once, because it creates a new set of buttons and a
// new outer layout. The map's keys are optional: a default applies only when a key is absent, so a
// "width" that is present but not numeric becomes 0.
void SettingDynamicWidget::init(const QVariantMap &map)
{
    const QSize iconSize = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonSize);
    const int fontHeight = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);

    m_nWidth = map.contains(QStringLiteral("width")) ? map.value(QStringLiteral("width")).toInt() : 260;
    m_nToolBtnStyle = map.contains(QStringLiteral("ToolBtnStyle")) ? map.value(QStringLiteral("ToolBtnStyle")).toInt()
                                                                   : int(Qt::ToolButtonTextUnderIcon);
    // Needs the style read just above, and must be known before the column count, which divides
    // the page width among buttons of this size.
    m_btnSize = buttonSize(iconSize, fontHeight, m_nToolBtnStyle);

    m_strBackgroundColor = map.contains(QStringLiteral("BackgroundColor")) ? map.value(QStringLiteral("BackgroundColor")).toString()
                                                                           : QStringLiteral("#f0f0f0");
    // The type selector limits the colour to the page itself; the buttons get their own style
    // sheet below.
    setStyleSheet(QStringLiteral("SettingDynamicWidget{background-color: %1;border-radius:0px;border:0px solid;}").arg(m_strBackgroundColor));

    m_listEffectIDs = effectIds();
    m_listEffectNames.clear();
    for (const QString &id : qAsConst(m_listEffectIDs))
        m_listEffectNames << QObject::tr(qPrintable(id));

    const QString imageDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    // Used as divisor and modulus below, so it has to be at least 1. With 4 columns, button 5
    // lands in row 1, column 1.
    const int columns = PanelForge::dockGridColumns(m_nWidth, m_btnSize.width());
    for (int i = 0; i < m_listEffectIDs.size(); ++i) {
        const QString &id = m_listEffectIDs.at(i);
        auto *button = new QToolButton(this);
        button->setProperty(kId, id);
        button->setText(m_listEffectNames.at(i));
        // The folder name follows imageDir directly, so imageDir has to end with a separator.
        button->setIcon(PanelForge::CheckedPicture::icon(
            QStringLiteral("%1%2/%3.%4").arg(imageDir, QStringLiteral("64_64"), id, QStringLiteral("png"))));
        button->setStyleSheet(QStringLiteral("QToolButton{border-width:0px;color: #333333;font-size: %1px;}").arg(fontHeight));
        button->setIconSize(iconSize);
        button->setFixedSize(m_btnSize);
        button->setToolButtonStyle(Qt::ToolButtonStyle(m_nToolBtnStyle));
        button->setCheckable(true);
        button->setAutoRaise(true);
        grid->addWidget(button, i / columns, i % columns);
        connect(button, &QToolButton::clicked, this, &SettingDynamicWidget::slotButtonClicked);
    }

    // The stretch under the grid takes the spare height and keeps the buttons together at the top.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addStretch();
}

// Takes the names from the ids on the buttons, not from m_listEffectNames, which keeps the texts
// of the time of init. The tool tip holds the full name because the button text may be shortened.
void SettingDynamicWidget::retranslateUi()
{
    const QList<QToolButton *> buttons = findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        const QString name = QObject::tr(qPrintable(button->property(kId).toString()));
        button->setToolTip(name);
        button->setText(PanelForge::elidedToWidth(button, name, 5));
    }
}

void SettingDynamicWidget::setCurrentButton(QString id)
{
    qCDebug(lcPanelForge) << "SettingDynamicWidget-----current slideEffect" << id;
    const QList<QToolButton *> buttons = findChildren<QToolButton *>();
    for (QToolButton *button : buttons)
        button->setChecked(button->property(kId).toString() == id);
}

// Makes the buttons behave as an exclusive group and reports the choice. setChecked does not emit
// clicked, so updating the buttons here cannot start this slot again.
void SettingDynamicWidget::slotButtonClicked()
{
    auto *sender = qobject_cast<QToolButton *>(QObject::sender());
    // sender() is null when the slot is called directly instead of through a signal.
    if (!sender)
        return;
    const QString id = sender->property(kId).toString();
    qCDebug(lcPanelForge) << "SettingDynamicWidget::slotButtonClicked" << id;
    const QList<QToolButton *> buttons = findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (button->property(kId).toString() == id) {
            // A click on a checkable button toggles it, so clicking the current transition again
            // would leave it unchecked without this line.
            button->setChecked(true);
            // Emitted inside the loop, while later buttons may still show their old state. A
            // directly connected slot must not delete the buttons, since the loop goes on using
            // them.
            emit signalClickButton(id, QVariantMap());
        } else {
            button->setChecked(false);
        }
    }
}
