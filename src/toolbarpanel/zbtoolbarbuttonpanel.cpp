// SPDX-License-Identifier: LGPL-2.1-or-later
#include "toolbarpanel/zbtoolbarbuttonpanel.h"

#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/popupanchor.h"
#include "common/toolbuttonicons.h"
#include "host/izbapplication.h"
#include "panelforgelog.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGridLayout>
#include <QToolButton>

namespace {

// Turns a configuration map into a fixed-size grid of tool buttons and reports their clicks. init
// lets getInitParameters read the map and the frame and settle all sizes, then creates the buttons
// row by row and has retranslateUi fill in their texts. Each button carries its identifier in the
// dynamic property "ID", which the click slot and the state setters read back. Texts are matched
// by position instead, so they rely on the buttons being found in the order they were made.
Qt::ToolButtonStyle toolButtonStyle(int value)
{
    // Out-of-range values size like the icon-only style and show as it.
    if (value < Qt::ToolButtonIconOnly || value > Qt::ToolButtonFollowStyle)
        return Qt::ToolButtonIconOnly;
    // Values 0 to 4 get through: 3 puts the text under the icon, while 7 or -1 has already ended
    // as icon only.
    return static_cast<Qt::ToolButtonStyle>(value);
}

}

ZBToolbarButtonPanel::ZBToolbarButtonPanel(QWidget *parent)
    : QWidget(parent)
{
    // The background colour comes from a style sheet on a plain QWidget.
    setAttribute(Qt::WA_StyledBackground);
}

void ZBToolbarButtonPanel::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
    m_bLumora = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::AppName) == QLatin1String("Lumora");
}

bool ZBToolbarButtonPanel::getInitParameters(QVariantMap spec)
{
    m_Ids = spec.value(QStringLiteral("IDList")).toStringList();
    m_nCountPerLine = spec.value(QStringLiteral("Column")).toInt();
    if (m_Ids.isEmpty()) {
        qCDebug(lcPanelForge) << "m_Ids.size()==0;";
        return false;
    }

    m_textList = spec.value(QStringLiteral("textList")).toStringList();
    // An absent key keeps the member's initial 10, while a present one that is no number becomes
    // 0.
    if (spec.contains(QStringLiteral("margins")))
        m_nMargins = spec.value(QStringLiteral("margins")).toInt();
    if (spec.contains(QStringLiteral("spacing")))
        m_nSpacing = spec.value(QStringLiteral("spacing")).toInt();

    m_strIconDir = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir) + QStringLiteral("64_64");
    m_strPixmapPostfix = spec.value(QStringLiteral("PixmapPostfix"), QStringLiteral("png")).toString();
    m_setIconSize = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonSize);
    m_setFontSize = spec.contains(QStringLiteral("FontHeight"))
                        ? spec.value(QStringLiteral("FontHeight")).toInt()
                        : PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);
    m_strFontColor = spec.value(QStringLiteral("FontColor"), QStringLiteral("#333333")).toString();
    m_strBackgroundColor = spec.value(QStringLiteral("BackgroundColor"), QStringLiteral("#f0f0f0")).toString();
    m_nToolButtonStyle = spec.value(QStringLiteral("ToolBtnStyle")).toInt();

    // A column count below 1 (or beyond the list) puts every button in one row.
    if (m_nCountPerLine < 1 || m_nCountPerLine > m_Ids.size()) {
        qCDebug(lcPanelForge) << "ZBToolbarButtonPanel: Column" << m_nCountPerLine << "becomes" << m_Ids.size();
        // From here on the count lies between 1 and the number of identifiers, so the row division
        // below and the division and modulo in init never meet a zero.
        m_nCountPerLine = m_Ids.size();
    }
    // One bad dimension replaces both: 0 by 32 becomes 48 by 48.
    if (m_setIconSize.width() < 1 || m_setIconSize.height() < 1)
        m_setIconSize = QSize(48, 48);
    if (m_setFontSize == 0)
        m_setFontSize = 12;

    // A fixed size from the map wins over the computed one. Otherwise the style decides: a 48 by
    // 48 icon with font size 12 gives 72 by 72 for text under the icon, 368 by 50 for text beside
    // it, and 60 by 60 for the rest.
    if (spec.contains(QStringLiteral("buttonFixedSize"))) {
        m_setButtonSize = spec.value(QStringLiteral("buttonFixedSize")).toSize();
    } else {
        const int f = m_setFontSize;
        switch (toolButtonStyle(m_nToolButtonStyle)) {
        case Qt::ToolButtonTextUnderIcon:
            m_setButtonSize = m_setIconSize + QSize(2 * f, 2 * f);
            break;
        case Qt::ToolButtonTextBesideIcon:
            m_setButtonSize = m_setIconSize + QSize(320, 2);
            break;
        default:
            m_setButtonSize = m_setIconSize + QSize(f, f);
            break;
        }
    }
    // All buttons share one size, so a single triangle widens the whole grid. This also adds to
    // buttonFixedSize, but buttonFixedWidth comes later and replaces the widened value.
    if (m_Ids.contains(QStringLiteral("ID_TOOL_3060TRIANGLE")) || m_Ids.contains(QStringLiteral("ID_TOOL_4545TRIANGLE")))
        m_setButtonSize.rwidth() += 8;
    if (spec.contains(QStringLiteral("buttonFixedWidth")))
        m_setButtonSize.setWidth(spec.value(QStringLiteral("buttonFixedWidth")).toInt());
    if (spec.contains(QStringLiteral("buttonFixedHeight")))
        m_setButtonSize.setHeight(spec.value(QStringLiteral("buttonFixedHeight")).toInt());

    setPanelBackgroundColor(m_strBackgroundColor);

    // Rounds up so that a part-filled last row counts: 7 identifiers in 3 columns give (7 + 2) / 3
    // = 3 rows. With 60 by 60 buttons and spacing and margins of 10, the panel is then 70 * 3 + 20
    // = 230 each way.
    const int rows = (m_Ids.size() + m_nCountPerLine - 1) / m_nCountPerLine;
    setFixedSize((m_setButtonSize.width() + m_nSpacing) * m_nCountPerLine + 2 * m_nMargins,
                 (m_setButtonSize.height() + m_nSpacing) * rows + 2 * m_nMargins);
    return true;
}

void ZBToolbarButtonPanel::init(const QVariantMap &spec)
{
    if (!getInitParameters(spec))
        return;

    const bool isShape = spec.value(QStringLiteral("isShape"), false).toBool();
    // A missing key, or an object of another type, gives null here, and the buttons then join no
    // group.
    QButtonGroup *group = qobject_cast<QButtonGroup *>(spec.value(QStringLiteral("btnGroup")).value<QObject *>());
    const bool hasOwnSheet = spec.contains(QStringLiteral("ButtonStyleSheet"));
    const QString sheet = hasOwnSheet
                              ? spec.value(QStringLiteral("ButtonStyleSheet")).toString()
                              : QStringLiteral("QToolButton{border:1px red solid;color: %1;font-size: %2px }"
                                               "QToolButton:checked{border:3px solid %3; }"
                                               "QToolButton:pressed{background-color:transparent}"
                                               "QToolButton:hover{background-color:rgba(0,0,0,0)}")
                                    .arg(m_strFontColor, QString::number(m_setFontSize),
                                         m_bLumora ? QStringLiteral("#da3b01") : QStringLiteral("#3aa501"));

    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setContentsMargins(m_nMargins, m_nMargins, m_nMargins, m_nMargins);
    m_pGridLayout->setSpacing(m_nSpacing);

    for (int i = 0; i < m_Ids.size(); ++i) {
        const QString &id = m_Ids.at(i);
        // Unlike the image folder, which has to end in its own separator, m_strIconDir gets its
        // slash here.
        const QString path = QStringLiteral("%1/%2.%3").arg(m_strIconDir, id, m_strPixmapPostfix);

        auto *button = new QToolButton(this);
        button->setToolButtonStyle(toolButtonStyle(m_nToolButtonStyle));
        button->setIcon(setToolButtonIcons(path, m_setIconSize));
        button->setIconSize(m_setIconSize);
        button->setProperty("ID", id);
        button->setAutoRaise(true);
        if (group) {
            group->addButton(button, -1);
            button->setCheckable(true);
        }
        button->setStyleSheet(sheet);
        // Only a sheet of the owner's knows how a checked button looks.
        button->setCheckable(hasOwnSheet);
        button->setFixedSize(m_setButtonSize);
        m_pGridLayout->addWidget(button, i / m_nCountPerLine, i % m_nCountPerLine,
                                 isShape ? Qt::AlignLeft : Qt::AlignCenter);
        connect(button, &QToolButton::clicked, this, &ZBToolbarButtonPanel::btnPanelClicked);
    }
    // Comes after the buttons have their fixed size, because the texts are shortened to the button
    // width.
    retranslateUi();
}

QList<QToolButton *> ZBToolbarButtonPanel::buttons() const
{
    // The search covers all descendants, so tool buttons added from outside are returned as well.
    // Direct children come in the order they were created, as long as none is raised or lowered.
    return findChildren<QToolButton *>();
}

void ZBToolbarButtonPanel::btnPanelClicked(bool bChecked)
{
    Q_UNUSED(bChecked)
    auto *button = qobject_cast<QToolButton *>(sender());
    if (!button)
        return;
    const QString id = button->property("ID").toString();
    qCDebug(lcPanelForge) << "ZBToolbarButtonPanel::btnPanelClicked" << id;
    emit signalClickButton(id, PopupAnchor::fullForm(button, this));
}

void ZBToolbarButtonPanel::slotBtnChecked(QString strID)
{
    static const QStringList radioIds = {QStringLiteral("ID_ITEM_DELETE_PIXEL"), QStringLiteral("ID_ITEM_DELETE_ITEM"),
                                         QStringLiteral("ID_SHAPE_LINE_COLOR"), QStringLiteral("ID_SHAPE_FILL_COLOR")};
    for (QToolButton *button : buttons()) {
        const QString id = button->property("ID").toString();
        if (!radioIds.contains(id))
            continue;
        // Has to precede setChecked, which does nothing on a button that is not checkable. The
        // four identifiers form one set: choosing the line colour also clears the two delete
        // buttons, and an identifier outside the set clears all four.
        button->setCheckable(true);
        button->setChecked(id == strID);
        button->update();
    }
}

void ZBToolbarButtonPanel::setButtonChecked(QString strID, bool bChecked)
{
    for (QToolButton *button : buttons()) {
        if (button->property("ID").toString() == strID) {
            button->setChecked(bChecked);
            // Only the first button with the identifier changes, whereas setBookCutEnabled goes
            // through every match.
            return;
        }
    }
}

void ZBToolbarButtonPanel::setBookCutEnabled(QString user)
{
    for (QToolButton *button : buttons()) {
        if (button->property("ID").toString() == QLatin1String("ID_ITEM_BOOKCUT"))
            button->setEnabled(!user.isEmpty());
    }
}

void ZBToolbarButtonPanel::setPanelBackgroundColor(const QString &color)
{
    // The class name as selector keeps the colour off the child buttons. Each call replaces the
    // panel's whole style sheet.
    setStyleSheet(QStringLiteral("ZBToolbarButtonPanel{background-color: %1;}").arg(color));
}

void ZBToolbarButtonPanel::retranslateUi()
{
    // A text list is used only when it covers every identifier: 3 texts for 4 buttons are dropped
    // altogether, and the identifiers serve as keys.
    const QStringList &keys = m_textList.size() >= m_Ids.size() ? m_textList : m_Ids;
    const QList<QToolButton *> all = buttons();
    // Buttons beyond the keys (added by someone else) keep their texts.
    const int count = qMin(all.size(), keys.size());
    for (int i = 0; i < count; ++i) {
        QToolButton *button = all.at(i);
        const QString text = PanelForge::identifierText(keys.at(i));
        button->setToolTip(text);
        // The style sheet's font size only takes effect on polish; measure
        // in the font the text is drawn with.
        button->ensurePolished();
        // A button 60 wide leaves 58 for the text; the tooltip keeps the full wording.
        button->setText(button->fontMetrics().elidedText(text, Qt::ElideRight, button->width() - 2));
    }
}
