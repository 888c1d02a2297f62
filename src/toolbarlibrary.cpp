// SPDX-License-Identifier: LGPL-2.1-or-later
#include "toolbarlibrary.h"

#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/initguard.h"
#include "common/popupchrome.h"
#include "common/shadowcard.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shows a popup column of resource commands whose rows depend on the edition name. init() runs
// once after the application is set: it chooses the ids, sizes the window from their number,
// creates one button per id and then arranges them for the edition. m_listID is the shared order
// on which the size, the buttons and their texts rely. A click hides the popup and sends the
// command's id through signalClickButton.
const QString kLumora = QStringLiteral("Lumora");
const QString kSlatewise = QStringLiteral("Slatewise");
const QString kSystemMaterial = QStringLiteral("ID_RESOURCE_SYSTEM_MATERIAL");
const QString kExperiment = QStringLiteral("ID_RESOURCE_SUBJECT_EXPERIMENT");
const QString kCustomQuestion = QStringLiteral("ID_RESOURCE_CLOUD_CUSTOMQUESTION");
const QString kCardStyle = QStringLiteral("QFrame{background-color: rgb(255, 255, 255);border-radius:5px}");

}

Toolbarlibrary::Toolbarlibrary(QWidget *parent)
    : DeactivateHide(parent)
{
    setAutoFillBackground(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

void Toolbarlibrary::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

QString Toolbarlibrary::selectpixmap(QString id, QString sizeDir)
{
    // No slash is put after the image directory, so the setting has to end with one: "icons/" and
    // "64_64" give "icons/64_64/ID_RESOURCE_COMPUTER.png".
    return QStringLiteral("%1%2/%3.%4").arg(PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir), sizeDir,
                                            id, QStringLiteral("png"));
}

void Toolbarlibrary::initButtonInfo()
{
    // The order here is the order of the rows. A name that matches neither edition leaves the list
    // empty, and init() then creates no buttons.
    m_listID.clear();
    if (m_strAppName == kLumora) {
        m_listID << kSystemMaterial << QStringLiteral("ID_RESOURCE_COMPUTER");
    } else if (m_strAppName == kSlatewise) {
        m_listID << kSystemMaterial << kExperiment << QStringLiteral("ID_RESOURCE_CLOUD_EDU")
                 << QStringLiteral("ID_RESOURCE_CLOUD_MATERIAL") << QStringLiteral("ID_RESOURCE_CLOUD_QUESTION")
                 << kCustomQuestion;
    }
}

void Toolbarlibrary::init()
{
    if (!PanelForge::canInit(m_pIApp, "Toolbarlibrary::init") || m_bBuilt)
        return;
    // Set only after canInit() has agreed, so a call made too early can be repeated.
    m_bBuilt = true;
    m_nFontHeight = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);
    m_buttonSize = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ButtonSize);
    m_cellSize = m_buttonSize + QSize(m_nFontHeight, m_nFontHeight);
    m_strAppName = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::AppName);
    // Has to run after the edition name is read and before the window is sized, since the height
    // depends on the number of ids.
    initButtonInfo();

    // With a 40x40 button and font height 12 a cell is 52x52, so the window is 212 wide; two ids
    // make it 144 high and six make it 352.
    setFixedSize(m_cellSize.width() + 160, int(m_listID.size()) * m_cellSize.height() + 40);

    const bool slatewise = m_strAppName == kSlatewise;
    QFrame *background = slatewise ? PanelForge::addShadowCard(this) : new QFrame(this);
    if (!slatewise) {
        background->setStyleSheet(kCardStyle);
        background->setGeometry(5, 5, width() - 10, height() - 10);
    }

    auto *separator = new QFrame(this);
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("QFrame{background-color: #bfbfbf;}"));

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 5, 0, 5);
    const QString buttonStyle =
        QStringLiteral("QToolButton{border-width:0px; font-size: %1px; color: #333333;}").arg(m_nFontHeight);
    for (int i = 0; i < m_listID.size(); ++i) {
        const QString &id = m_listID.at(i);
        // The line goes between the second and third rows. A list of two never reaches this, which
        // leaves the separator free for the place under the Lumora title.
        if (i == 2)
            column->addWidget(separator);
        QToolButton *button = PopupChrome::addCommandButton(this, id, QSize(m_cellSize.width() + 140, m_cellSize.height()),
                                                            selectpixmap(id, QStringLiteral("64_64")), m_buttonSize,
                                                            buttonStyle);
        column->addWidget(button, 0, Qt::AlignCenter);
        connect(button, &QToolButton::clicked, this, &Toolbarlibrary::btnPanelClicked);
    }

    if (m_strAppName == kLumora) {
        // Lumora fills the whole window with its own layout, so the card behind it is not shown.
        background->hide();
        m_pTitleLabel = new QLabel(this);
        m_pTitleLabel->setFixedSize(width(), 30);
        m_pTitleLabel->setStyleSheet(QStringLiteral("QLabel{font-size: %1px; color: #333333;}").arg(m_nFontHeight));
        auto *title = new QHBoxLayout;
        title->setContentsMargins(10, 0, 10, 0);
        title->addWidget(m_pTitleLabel);
        auto *layout = new QVBoxLayout(this);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(title);
        layout->addWidget(separator);
        layout->addLayout(column);
    } else if (slatewise) {
        // Installing the layout on the card moves the buttons from the popup into it, in row
        // order; findChildren() still reaches them because it searches all levels.
        auto *layout = new QVBoxLayout(background);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(column);
    } else {
        // No layout has taken the column over, so nothing else would free it. It holds no buttons,
        // as the id list is empty here.
        delete column;
    }
    retranslateUi();
}

void Toolbarlibrary::beforeShow()
{
    // Each of these commands is enabled only while its setting holds text. The settings are read
    // again on each call, and buttons with other ids keep their state.
    const QList<QPair<QString, const PanelForge::TextKey *>> rules = {{kSystemMaterial, &PanelForge::FrameKeys::ImageLib},
                                                                      {kExperiment, &PanelForge::FrameKeys::Experiment},
                                                                      {kCustomQuestion, &PanelForge::FrameKeys::User}};
    for (QToolButton *button : findChildren<QToolButton *>()) {
        const QString id = button->property("ID").toString();
        for (const auto &rule : rules) {
            if (id == rule.first)
                button->setEnabled(!PanelForge::frameValue(m_pIApp, *rule.second).isEmpty());
        }
    }
}

void Toolbarlibrary::retranslateUi()
{
    if (m_pTitleLabel)
        m_pTitleLabel->setText(PanelForge::identifierText(QStringLiteral("ID_RESOURCE_LIBRARY")));
    const QList<QToolButton *> buttons = findChildren<QToolButton *>();
    // Buttons and ids are matched by position. This holds because init() creates the buttons in
    // list order; another QToolButton inside the popup would shift the texts.
    for (int i = 0; i < buttons.size() && i < m_listID.size(); ++i) {
        QToolButton *button = buttons.at(i);
        const QString text = PanelForge::identifierText(m_listID.at(i));
        button->setToolTip(text);
        // The text gets what the icon and a 5 pixel gap leave: a 192 pixel button with a 40 pixel
        // icon has 147. The tooltip keeps the full text when this one is cut.
        button->setText(button->fontMetrics().elidedText(text, Qt::ElideRight,
                                                         button->width() - m_buttonSize.width() - 5));
    }
}

void Toolbarlibrary::btnPanelClicked(bool bChecked)
{
    Q_UNUSED(bChecked)
    const QString id = PopupChrome::clickedCommand(sender());
    // sender() is only meaningful while a signal is being delivered, so this slot is of use only
    // through a button's connection.
    if (id.isEmpty())
        return;
    // Hidden first, so that the popup is out of the way when a receiver opens something in answer
    // to the signal.
    hide();
    emit signalClickButton(id, QVariantMap());
}
