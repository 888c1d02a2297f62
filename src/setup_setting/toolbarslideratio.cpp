// SPDX-License-Identifier: LGPL-2.1-or-later
#include "setup_setting/toolbarslideratio.h"

#include "common/checkedpicture.h"
#include "common/framekeys.h"
#include "common/framesetting.h"
#include "common/initguard.h"
#include "host/izbapplication.h"
#include "host/izbframe.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopWidget>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include <utility>

namespace {

constexpr int kWidth = 450;
constexpr int kHeight = 300;

const char *const kChosenBorder = "QToolButton{border:1px solid #3aa501}";
const char *const kPlainBorder = "QToolButton{border:1px solid #cccccc}";

QLabel *addLabel(QWidget *parent, const char *id, const QPoint &pos, const QString &style)
{
    auto *label = new QLabel(PanelForge::identifierText(QLatin1String(id)), parent);
    label->setStyleSheet(style);
    label->move(pos);
    return label;
}

QToolButton *addBand(QWidget *parent, const QRect &geometry, const QString &style)
{
    auto *band = new QToolButton(parent);
    band->setEnabled(false);
    band->setGeometry(geometry);
    band->setStyleSheet(style);
    return band;
}

}

ToolBarSlideRatio::ToolBarSlideRatio(QWidget *parent, QString proportion)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_strProportion(std::move(proportion))
{
    setWindowModality(Qt::WindowModal);
}

ToolBarSlideRatio::~ToolBarSlideRatio() = default;

void ToolBarSlideRatio::setIZBApplication(IZBApplication *app)
{
    m_pIApp = app;
}

void ToolBarSlideRatio::init(const QVariantMap &map)
{
    if (!PanelForge::canInit(m_pIApp, "ToolBarSlideRatio::init") || m_pAdaptBtn)
        return;
    m_initMap = map;
    m_strChangeType = QStringLiteral("Adapt");
    m_strNewProportion = m_strProportion;
    onInitWidget();
}

QPoint ToolBarSlideRatio::centredPosition(const QSize &desktop)
{
    return QPoint((desktop.width() - kWidth) / 2, (desktop.height() - kHeight) / 2);
}

void ToolBarSlideRatio::onInitWidget()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(pal);

    const int fontHeight = PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::FontHeight);
    const QString labelStyle = QStringLiteral("QLabel{font-size: %1px;color: #000000;}").arg(fontHeight);

    setGeometry(0, 0, kWidth, kHeight);
    move(centredPosition(QApplication::desktop()->size()));

    addLabel(this, "ID_SYSTEM_SETUP_SLIDE_TIP", QPoint(10, 10), labelStyle);

    auto *closeButton = new QToolButton(this);
    closeButton->setObjectName(QStringLiteral("ID_SYSTEM_SETUP_CLOSE"));
    closeButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QPixmap closePixmap = PanelForge::CheckedPicture::pixmap(
        selectpixmap(QStringLiteral("ID_SYSTEM_SETUP_CLOSE"), QStringLiteral("other")));
    closeButton->setIcon(closePixmap);
    closeButton->setIconSize(closePixmap.size());
    closeButton->setGeometry(400, 5, 40, 40);
    closeButton->setStyleSheet(QStringLiteral("QToolButton{background-color:transparent;border-radius:3px;}"));

    addBand(this, QRect(0, 50, kWidth, 1), QString());

    const auto addChoice = [this](const char *id, int x, const char *caption, const char *style) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(id));
        button->setIcon(PanelForge::CheckedPicture::icon(selectpixmap(QLatin1String(id), QStringLiteral("other"))));
        button->setIconSize(QSize(150, 100));
        button->setGeometry(x, 100, 150, 100);
        button->setStyleSheet(QLatin1String(style));
        return std::make_pair(button, caption);
    };
    const auto adapt = addChoice("ID_SLIDE_ADAPT", 70, "ID_SYSTEM_SETUP_SLIDE_ADAPT", kChosenBorder);
    m_pAdaptBtn = adapt.first;
    // The caption sits below the button, from 15 pixels left of its middle.
    addLabel(this, adapt.second, QPoint(70 + 150 / 2 - 15, 200), labelStyle);
    const auto fill = addChoice("ID_SLIDE_FILL", 230, "ID_SYSTEM_SETUP_SLIDE_FILL", kPlainBorder);
    m_pFillBtn = fill.first;
    addLabel(this, fill.second, QPoint(230 + 150 / 2 - 15, 200), labelStyle);

    // Taller than the window: only its top 50 pixels show, as the band
    // under Save and Cancel.
    addBand(this, QRect(0, 250, kWidth, kHeight),
            QStringLiteral("QToolButton{border:0px solid #eeeeee;background-color:#eeeeee}"));

    const QString buttonStyle = QStringLiteral("QToolButton{font-size: %1px;color: #000000;border-radius:3px;"
                                               "background: white;border:1px solid #3aa501}")
                                    .arg(fontHeight);
    const int saveX = kWidth / 2 - 140;
    const auto addTextButton = [this, &buttonStyle](const char *id, int x) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(id));
        button->setText(PanelForge::identifierText(QLatin1String(id)));
        button->setStyleSheet(buttonStyle);
        button->move(x, 260);
        return button;
    };
    QToolButton *save = addTextButton("ID_SYSTEM_SETUP_SLIDEUPDATE_SAVE", saveX);
    QToolButton *cancel = addTextButton("ID_SYSTEM_SETUP_SLIDEUPDATE_CANCAL", saveX + 220);

    connect(closeButton, &QToolButton::clicked, this, &ToolBarSlideRatio::onCancal);
    connect(cancel, &QToolButton::clicked, this, &ToolBarSlideRatio::onCancal);
    connect(save, &QToolButton::clicked, this, &ToolBarSlideRatio::onSave);
    connect(m_pFillBtn, &QToolButton::clicked, this, &ToolBarSlideRatio::onFill);
    connect(m_pAdaptBtn, &QToolButton::clicked, this, &ToolBarSlideRatio::onAdapt);
}

void ToolBarSlideRatio::markChoice(bool fill)
{
    m_strChangeType = fill ? QStringLiteral("Fill") : QStringLiteral("Adapt");
    m_pFillBtn->setStyleSheet(QLatin1String(fill ? kChosenBorder : kPlainBorder));
    m_pAdaptBtn->setStyleSheet(QLatin1String(fill ? kPlainBorder : kChosenBorder));
}

void ToolBarSlideRatio::onAdapt()
{
    markChoice(false);
}

void ToolBarSlideRatio::onFill()
{
    markChoice(true);
}

void ToolBarSlideRatio::onSave()
{
    if (IZBFrame *frame = m_pIApp ? m_pIApp->getFrame() : nullptr) {
        frame->setParameters(PanelForge::FrameKeys::ChangeType.text, QVariant(m_strChangeType));
        frame->setParameters(PanelForge::FrameKeys::Proportion.text, QVariant(m_strNewProportion));
    }
    close();
}

void ToolBarSlideRatio::onCancal()
{
    if (m_pProportionBox) {
        // The box keeps the untranslated proportion as item data; a box
        // without it is matched by its text.
        int index = m_pProportionBox->findData(m_strOldProportion);
        if (index < 0)
            index = m_pProportionBox->findText(m_strOldProportion);
        if (index >= 0)
            m_pProportionBox->setCurrentIndex(index);
    }
    close();
}

QString ToolBarSlideRatio::selectpixmap(QString name, QString sizeFolder)
{
    return QStringLiteral("%1%2/%3.%4")
        .arg(PanelForge::frameValue(m_pIApp, PanelForge::FrameKeys::ImageDir), sizeFolder, name,
             QStringLiteral("png"));
}
