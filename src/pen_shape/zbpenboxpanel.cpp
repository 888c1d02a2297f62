#include "pen_shape/zbpenboxpanel.h"

#include "common/flowlayout.h"
#include "panelforgelog.h"
#include "pen_shape/penboxcontrols.h"
#include "pen_shape/penboxframetable.h"
#include "pen_shape/brushrecord.h"
#include "pen_shape/penboxstyles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace PenBoxControls;

ZBPenBoxPanel::ZBPenBoxPanel(QWidget *parent)
    : QWidget(parent)
    , m_setIconSize(-1, -1)
    , m_btnSize(-1, -1)
{
}

ZBPenBoxPanel::~ZBPenBoxPanel() = default;

QString ZBPenBoxPanel::imagePath(const QString &folder, const QString &name) const
{
    return QStringLiteral("%1%2/%3.png").arg(m_setDirPath, folder, name);
}

QString ZBPenBoxPanel::addButtonPath() const
{
    return m_setDirPath + QStringLiteral("qml/add.png");
}

void ZBPenBoxPanel::initSetUpPanel(QVariantMap spec)
{
    m_setFontSize = spec.value(QStringLiteral("m_setFontSize")).toInt();
    m_setIconSize = spec.value(QStringLiteral("m_setIconSize")).toSize();
    m_setDirPath = spec.value(QStringLiteral("m_setDirPath")).toString();
    m_setCircleColor = spec.value(QStringLiteral("m_setCircleColor")).toString();
    m_setBackgroundColor = spec.value(QStringLiteral("m_setBackgroundColor")).toString();
    m_setSelectColor = spec.value(QStringLiteral("m_setSelectColor")).toString();
    m_setHoverColor = spec.value(QStringLiteral("m_setHoverColor")).toString();
    m_setFrameLanguage = spec.value(QStringLiteral("m_setFrameLanguage")).toString();
    m_listLanguage = spec.value(QStringLiteral("LanguageList")).toStringList();
    m_listTexture = spec.value(QStringLiteral("TextureList")).toList();
    m_listStamp = spec.value(QStringLiteral("StampList")).toList();
    const bool shadow = spec.value(QStringLiteral("m_ShadowEffect")).toBool();

    qCDebug(lcPanelForge) << "***********ZBPenBoxPanel::initSetUpPanel**************";

    PenBoxFrameTable::Metrics metrics;
    metrics.f = m_setFontSize;
    metrics.iw = m_setIconSize.width();
    metrics.ih = m_setIconSize.height();
    m_btnSize = QSize(metrics.iw + 2 * metrics.f, metrics.ih + 3 * metrics.f);
    metrics.bw = m_btnSize.width();
    metrics.bh = m_btnSize.height();
    metrics.textures = m_listTexture.size();
    metrics.stamps = m_listStamp.size();
    m_nCircleSize = metrics.iw > 32 ? 40 : 30;
    const int titleHeight = shadow ? metrics.f + 30 : 3 * metrics.f;
    setFixedSize(9 * metrics.bw + 12, 3 * metrics.bh + 26 + titleHeight);

    m_TitleFrame = createControlFrame(TitleFrame, QSize(width(), titleHeight));
    createTitleFrame(m_TitleFrame, QVariantMap());

    // Lies under every frame made after it and gives the panel its colour.
    auto *backFrame = createControlFrame(QStringLiteral("backFrame"), QSize(width(), height() - titleHeight));
    backFrame->move(0, titleHeight);

    // The frame spec keeps the keys of earlier frames.
    QVariantMap frameSpec;
    const QList<PenBoxFrameTable::Row> rows = PenBoxFrameTable::rows(metrics);
    for (const PenBoxFrameTable::Row &row : rows) {
        for (auto it = row.spec.cbegin(); it != row.spec.cend(); ++it)
            frameSpec.insert(it.key(), it.value());
        if (row.style == PenBoxFrameTable::Style::ComboBox)
            frameSpec.insert(QStringLiteral("strComboBoxStyleSheet"), PenBoxStyles::comboBox(m_setFontSize, m_setCircleColor));
        else if (row.style != PenBoxFrameTable::Style::Unchanged)
            frameSpec.insert(QStringLiteral("strButtonStyleSheet"), buttonStyle(row.style));
        if (row.builder == PenBoxFrameTable::Builder::Gallery && m_strTextureStyle.isEmpty())
            m_strTextureStyle = PenBoxStyles::gallery(m_setCircleColor, m_setBackgroundColor, m_setSelectColor);

        QFrame *frame = createControlFrame(row.id, row.size);
        if (QFrame **field = frameField(row.id))
            *field = frame;
        switch (row.builder) {
        case PenBoxFrameTable::Builder::Buttons:
            createButtonFrame(frame, frameSpec);
            break;
        case PenBoxFrameTable::Builder::Slider:
            createSliderFrame(frame, frameSpec);
            break;
        case PenBoxFrameTable::Builder::ComboBoxes:
            createComboBoxFrame(frame, frameSpec);
            break;
        case PenBoxFrameTable::Builder::Gallery: {
            auto *layout = new FlowLayout(frame, row.layoutMargin, row.layoutSpacing, row.layoutSpacing);
            (row.id == TextureFrame ? m_pTextureLayout : m_pStampLayout) = layout;
            createTextureFrame(frame, layout, frameSpec);
            break;
        }
        }
    }

    setStyleSheet(PenBoxStyles::panel(m_setBackgroundColor));
    const QString frameStyle = PenBoxStyles::frame(m_setBackgroundColor, m_setSelectColor);
    for (QFrame *frame : {m_BtnFrame, m_ColorFrame, m_SmoothFrame, m_PalFrame, m_TextureFrame, m_StampFrame,
                          m_GestureFrame, m_HandFrame_Button, m_HandFrame_Combox})
        frame->setStyleSheet(frameStyle);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 9, 0, 10);
    column->setSpacing(5);
    for (QFrame *frame : {m_ColorFrame, m_TextureFrame, m_StampFrame, m_GestureFrame, m_PenWidthFrame,
                          m_FluorescentFrame, m_TextureWidthFrame})
        column->addWidget(frame);
    column->addStretch();
    for (QFrame *frame : {m_HandFrame_Button, m_HandFrame_Combox, m_SmoothFrame, m_LaserFrame, m_PalFrame})
        column->addWidget(frame);

    // The smooth pen's frames are the ones left showing.
    const QStringList shown = PenBoxFrameTable::framesShownFor(BrushRecord::penIds().value(0));
    for (QFrame *frame : penFrames())
        frame->setVisible(shown.contains(controlId(frame)));

    auto *separator = new QFrame(this);
    separator->setFixedHeight(1);
    separator->setStyleSheet(PenBoxStyles::separator(m_setSelectColor));

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_BtnFrame);
    row->addLayout(column);

    auto *panelLayout = new QVBoxLayout(this);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(m_TitleFrame);
    panelLayout->addWidget(separator);
    panelLayout->addLayout(row);
}

QString ZBPenBoxPanel::buttonStyle(PenBoxFrameTable::Style style) const
{
    switch (style) {
    case PenBoxFrameTable::Style::PenKind:
        return PenBoxStyles::penKind(m_setFontSize, m_setBackgroundColor, m_setSelectColor, m_setHoverColor);
    case PenBoxFrameTable::Style::LineStyle:
        return PenBoxStyles::lineStyle(m_setBackgroundColor, m_setSelectColor);
    case PenBoxFrameTable::Style::Gesture:
        return PenBoxStyles::gesture(m_setFontSize, m_setBackgroundColor, m_setSelectColor);
    case PenBoxFrameTable::Style::ComboBox:
    case PenBoxFrameTable::Style::Unchanged:
        break;
    }
    return QString();
}

QFrame **ZBPenBoxPanel::frameField(const QString &id)
{
    const QList<QPair<QString, QFrame **>> fields{
        {BtnFrame, &m_BtnFrame},
        {ColorFrame, &m_ColorFrame},
        {SmoothFrame, &m_SmoothFrame},
        {FluorescentFrame, &m_FluorescentFrame},
        {LaserFrame, &m_LaserFrame},
        {PalFrame, &m_PalFrame},
        {HandButtonFrame, &m_HandFrame_Button},
        {HandComboFrame, &m_HandFrame_Combox},
        {GestureFrame, &m_GestureFrame},
        {TextureFrame, &m_TextureFrame},
        {TextureWidthFrame, &m_TextureWidthFrame},
        {StampFrame, &m_StampFrame},
        {PenWidthFrame, &m_PenWidthFrame}};
    for (const auto &field : fields) {
        if (field.first == id)
            return field.second;
    }
    return nullptr;
}

QFrame *ZBPenBoxPanel::createControlFrame(const QString &id, const QSize &size)
{
    auto *frame = new QFrame(this);
    frame->setProperty("ID", id);
    frame->setFixedSize(size);
    return frame;
}

QFrame *ZBPenBoxPanel::findFrameById(QString id)
{
    m_pFindFrame = nullptr;
    const QList<QFrame *> frames = findChildren<QFrame *>();
    for (QFrame *frame : frames) {
        if (hasId(frame, id)) {
            m_pFindFrame = frame;
            break;
        }
    }
    return m_pFindFrame;
}

void ZBPenBoxPanel::showSelectedDeleteButton(QString frameId, QString id)
{
    QFrame *frame = findFrameById(frameId);
    if (!frame)
        return;
    const QList<QToolButton *> buttons = frame->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (button->property("DeleteBtn").toString() != QLatin1String("down"))
            continue;
        const bool selected = hasId(button, id);
        const QList<QToolButton *> deleteButtons = button->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
        for (QToolButton *deleteButton : deleteButtons)
            deleteButton->setVisible(selected);
    }
}

void ZBPenBoxPanel::removeButtonFromLayout(QWidget *button, QLayout *layout)
{
    layout->removeWidget(button);
    button->setProperty("ID", 0);
    button->setProperty("FrameName", 0);
    button->hide();
}

QList<QFrame *> ZBPenBoxPanel::penFrames() const
{
    QList<QFrame *> frames{m_ColorFrame,       m_SmoothFrame,  m_FluorescentFrame,  m_LaserFrame,
                           m_PalFrame,         m_HandFrame_Button, m_HandFrame_Combox, m_GestureFrame,
                           m_TextureFrame,     m_TextureWidthFrame, m_StampFrame,    m_PenWidthFrame};
    frames.removeAll(nullptr);
    return frames;
}
