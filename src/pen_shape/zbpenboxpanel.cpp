#include "pen_shape/zbpenboxpanel.h"

#include "common/framesetting.h"
#include "common/flowlayout.h"
#include "common/toolbuttonicons.h"
#include "panelforgelog.h"
#include "pen_shape/brushrecord.h"
#include "pen_shape/paintwidget.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kTitleFrame = QStringLiteral("m_TitleFrame");
const QString kBtnFrame = QStringLiteral("m_BtnFrame");
const QString kColorFrame = QStringLiteral("m_ColorFrame");
const QString kSmoothFrame = QStringLiteral("m_SmoothFrame");
const QString kFluorescentFrame = QStringLiteral("m_FluorescentFrame");
const QString kLaserFrame = QStringLiteral("m_LaserFrame");
const QString kPalFrame = QStringLiteral("m_PalFrame");
const QString kHandButtonFrame = QStringLiteral("m_HandFrame_Button");
const QString kHandComboFrame = QStringLiteral("m_HandFrame_Combox");
const QString kGestureFrame = QStringLiteral("m_GestureFrame");
const QString kTextureFrame = QStringLiteral("m_TextureFrame");
const QString kTextureWidthFrame = QStringLiteral("m_TextureWidthFrame");
const QString kStampFrame = QStringLiteral("m_StampFrame");
const QString kPenWidthFrame = QStringLiteral("m_PenWidthFrame");

const QString kCurBrush = QStringLiteral("CurBrush");
const QString kStampPen = QStringLiteral("ID_ITEM_STROKE_STAMP");
const QString kFluorescentPen = QStringLiteral("ID_ITEM_STROKE_FLUORESCENT");
const QString kHandwritingPen = QStringLiteral("ID_TOOL_HANDWRITINGRECO");
const QString kSolidLine = QStringLiteral("line_5px");
const QString kDashedLine = QStringLiteral("imaginary-line_5px");
const QString kBlinkTime = QStringLiteral("BlinkTime");
const QString kPixelSize = QStringLiteral("HWPixelSize");
const QString kHandTime = QStringLiteral("HWTime");

const QString kIconFolder = QStringLiteral("64_64");
const QString kImageFolder = QStringLiteral("qml");

// Frame spec keys.
const QString kButtonStyle = QStringLiteral("strButtonStyleSheet");
const QString kList = QStringLiteral("strList");
const QString kCountPerLine = QStringLiteral("m_nCountPerLine");
const QString kComboStyle = QStringLiteral("strComboBoxStyleSheet");
const QString kTimeList = QStringLiteral("strList_Time");
const QString kValue = QStringLiteral("m_nValue");
const QString kMaximum = QStringLiteral("SliderMaximum");
const QString kMinimum = QStringLiteral("SliderMinimum");

const char kPenKindStyle[] = "QToolButton{font-size: %1px; color: #333333;background-color: %2;border: 1px solid %4;}"
                             "QToolButton:checked{background-color:%3}QToolButton:pressed{background-color:%3}"
                             "QToolButton:hover{border: 3px solid %4}";
const char kSwatchStyle[] = "QToolButton{background-color: %1;border: 2px solid #efefef;}"
                            "QToolButton:pressed{ background-color: %1; border: 5px solid %2;}"
                            "QToolButton:checked{ background-color: %1; border: 5px solid %2;}";
const char kLineStyle[] = "QToolButton{ background-color:%1; border: 2px solid %1; padding: 0px 0px 0px 0px;}"
                          "QToolButton:pressed{ background-color:%2; border: 2px solid %2;}"
                          "QToolButton:checked{ background-color:%2; border: 2px solid %2;}";
const char kGestureStyle[] = "QToolButton{ background-color:%2;font-size: %1px;border: 1px solid %2;color: #333333;"
                             "padding: 0px 0px 0px 0px;}QToolButton:pressed{ background-color:%3;}"
                             "QToolButton:checked{ background-color:%3;}";
const char kGalleryStyle[] = "QToolButton{background-color: %2; border: 1px solid %3; padding: 0px 0px 0px 0px;}"
                             "QToolButton:pressed{ background-color: %2; border: 5px solid %1;}"
                             "QToolButton:checked{ background-color: %2; border: 5px solid %1;}";
const char kDeleteStyle[] = "QToolButton{background-color: #ffffff;border: 0px solid transparent;}"
                            "QToolButton:pressed{ background-color: #cfcfcf; border: 0px solid transparent;}";
const char kComboBoxStyle[] = "QComboBox{border-radius:2px;border:1px solid gray;font-size: %1px; color: #333333; "
                              "padding-left: %3px;}QComboBox::drop-down{width:30px;border-left:1px solid transparent;}"
                              "QComboBox QAbstractItemView{selection-color:#ffffff;selection-background-color:%2}"
                              "QComboBox QAbstractItemView::item{height: 28px;}";
const char kDropStyle[] = "QPushButton{border-radius:0px;}";
const char kSliderStyle[] = "QSlider::groove:horizontal{background-color:grey;border:0px solid %1;height:6px;"
                            "margin:0px 0px;left:12px;right:12px;}QSlider::handle:horizontal{background-color:white;"
                            "border:3px solid %1;border-radius:13px;width:20;height:20;margin:-10px -2px -10px -2px;}"
                            "QSlider::sub-page:horizontal{background-color:%1;}QSlider::add-page:horizontal{width:0px;}";
const char kLabelStyle[] = "QLabel{font-size: %1px;color: #333333;border:1px solid transparent}";
const char kTitleStyle[] = "QLabel{font-size: %1px;color: #333333;border: 1px solid transparent;}";
const char kPanelStyle[] = "QFrame{background-color: %1; border: 1px solid %1;}";
const char kFrameStyle[] = "QFrame{background-color: %1; border: 1px solid %2;}";
const char kSeparatorStyle[] = "QFrame{border:1px solid %1}";

// The plain and the font combo box differ only in their left padding.
QString comboBoxStyle(int fontSize, const QString &accent, int padding)
{
    return QString::fromLatin1(kComboBoxStyle).arg(QString::number(fontSize), accent, QString::number(padding));
}

QString labelStyle(int fontSize)
{
    return QString::fromLatin1(kLabelStyle).arg(fontSize);
}

int roundedUpRows(int count, int perLine)
{
    return (count + perLine - 1) / perLine;
}

QIcon iconFrom(const QString &path, const QSize &size)
{
    return QIcon(setToolButtonIcons(path, size));
}

QStringList numbered(const QString &prefix, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return list;
}

// The handwriting style buttons and the members that keep their state.
const QList<QPair<QString, QString>> &textStyleButtons()
{
    static const QList<QPair<QString, QString>> buttons{
        {QStringLiteral("ID_ITEM_TEXT_CHAR_BOLD"), QStringLiteral("bBold")},
        {QStringLiteral("ID_ITEM_TEXT_CHAR_UNDERLINE"), QStringLiteral("bUnderLine")},
        {QStringLiteral("ID_ITEM_TEXT_CHAR_ITALIC"), QStringLiteral("bItalic")}};
    return buttons;
}

bool isTextStyleButton(const QString &id)
{
    for (const auto &button : textStyleButtons()) {
        if (button.first == id)
            return true;
    }
    return false;
}

bool isAlignmentButton(const QString &id)
{
    return id == QLatin1String("ID_ITEM_TEXT_PARA_LEFT") || id == QLatin1String("ID_ITEM_TEXT_PARA_CENTER")
        || id == QLatin1String("ID_ITEM_TEXT_PARA_RIGHT");
}

// Controls taken out of a gallery carry the integer 0 as their "ID", so
// only a text "ID" names a control.
QString controlId(const QObject *control)
{
    const QVariant id = control->property("ID");
    return id.userType() == QMetaType::QString ? id.toString() : QString();
}

// A gallery entry that gets a delete button (the add entry never does).
QVariantMap userEntry(const QString &value)
{
    return {{QStringLiteral("value"), value}, {QStringLiteral("type"), QStringLiteral("down")}};
}

bool hasId(const QObject *control, const QString &id)
{
    const QVariant value = control->property("ID");
    return value.userType() == QMetaType::QString && value.toString() == id;
}

} // namespace

// The texture or the stamp gallery: its frame, layout, the most buttons it
// holds (the add button counted) and the built-in entry chosen when the
// chosen one goes away.
struct ZBPenBoxPanel::Gallery
{
    QString frameId;
    FlowLayout *layout = nullptr;
    int limit = 0;
    QString fallback;
    QRect geometry;
};

// How the buttons of one button frame look: where their icon comes from,
// the sizes it is loaded and shown at, the button size and checkability.
struct ZBPenBoxPanel::ButtonLook
{
    QString folder; // empty: no icon
    QSize loadSize;
    QSize shownSize;
    QSize fixedSize;
    bool checkable = true;
};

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

    const int f = m_setFontSize;
    const int iw = m_setIconSize.width();
    const int ih = m_setIconSize.height();
    m_btnSize = QSize(iw + 2 * f, ih + 3 * f);
    const int bw = m_btnSize.width();
    const int bh = m_btnSize.height();
    m_nCircleSize = iw > 32 ? 40 : 30;
    const int titleHeight = shadow ? f + 30 : 3 * f;
    setFixedSize(9 * bw + 12, 3 * bh + 26 + titleHeight);

    m_TitleFrame = createControlFrame(kTitleFrame, QSize(width(), titleHeight));
    createTitleFrame(m_TitleFrame, QVariantMap());

    // Lies under every frame made after it and gives the panel its colour.
    auto *backFrame = createControlFrame(QStringLiteral("backFrame"), QSize(width(), height() - titleHeight));
    backFrame->move(0, titleHeight);

    const int columnWidth = 7 * iw + 10;
    const QString penKindStyle = QString::fromLatin1(kPenKindStyle)
                                     .arg(QString::number(f), m_setBackgroundColor, m_setSelectColor, m_setHoverColor);
    QVariantMap frameSpec;
    auto setSliderRange = [&frameSpec](int value, int minimum, int maximum) {
        frameSpec.insert(kValue, value);
        frameSpec.insert(kMaximum, maximum);
        frameSpec.insert(kMinimum, minimum);
    };

    frameSpec.insert(kButtonStyle, penKindStyle);
    frameSpec.insert(kList, QStringList{QStringLiteral("ID_ITEM_STROKE_SMOOTH"), QStringLiteral("ID_ITEM_GEOMETRY_FREEHAND"),
                                        QStringLiteral("ID_ITEM_STROKE_FLUORESCENT"), QStringLiteral("ID_ITEM_STROKE_LASER"),
                                        QStringLiteral("ID_ITEM_STROKE_BRUSH"), QStringLiteral("ID_ITEM_STROKE_GESTURE"),
                                        QStringLiteral("ID_TOOL_HANDWRITINGRECO"), QStringLiteral("ID_ITEM_STROKE_TEXTURE"),
                                        QStringLiteral("ID_ITEM_STROKE_PAI"), QStringLiteral("ID_ITEM_STROKE_STAMP")});
    frameSpec.insert(kCountPerLine, 4);
    m_BtnFrame = createControlFrame(kBtnFrame, QSize(4 * bw + 6, 3 * bh + 6));
    createButtonFrame(m_BtnFrame, frameSpec);

    const QStringList colors{QStringLiteral("#333333"), QStringLiteral("#213faf"), QStringLiteral("#eb4849"),
                             QStringLiteral("#fa8f27"), QStringLiteral("#fce51d"), QStringLiteral("#62de62"),
                             QStringLiteral("#24ccfd"), QStringLiteral("#0186d5"), QStringLiteral("#f251d5"),
                             QStringLiteral("#7b17b5"), QStringLiteral("#999999"), QStringLiteral("#ffffff")};
    frameSpec.insert(kList, colors);
    frameSpec.insert(kCountPerLine, 7);
    m_ColorFrame = createControlFrame(kColorFrame, QSize(columnWidth, roundedUpRows(colors.size(), 7) * ih + 10));
    createButtonFrame(m_ColorFrame, frameSpec);

    frameSpec.insert(kList, QStringList{QStringLiteral("line_5px"), QStringLiteral("imaginary-line_5px")});
    frameSpec.insert(kButtonStyle, QString::fromLatin1(kLineStyle).arg(m_setBackgroundColor, m_setSelectColor));
    frameSpec.insert(kCountPerLine, 1);
    m_SmoothFrame = createControlFrame(kSmoothFrame, QSize(columnWidth, ih + 10 + 2 * f));
    createButtonFrame(m_SmoothFrame, frameSpec);

    setSliderRange(30, 1, 100);
    m_FluorescentFrame = createControlFrame(kFluorescentFrame, QSize(columnWidth, ih + 10));
    createSliderFrame(m_FluorescentFrame, frameSpec);

    frameSpec.insert(kComboStyle, comboBoxStyle(f, m_setCircleColor, 5));
    frameSpec.insert(kList, QStringList{QStringLiteral("1s"), QStringLiteral("2s"), QStringLiteral("3s"), QStringLiteral("4s")});
    m_LaserFrame = createControlFrame(kLaserFrame, QSize(columnWidth, 4 * f));
    createComboBoxFrame(m_LaserFrame, frameSpec);

    frameSpec.insert(kList, numbered(QStringLiteral("ID_ZB_EDIT_STROKE_PAI"), 8));
    frameSpec.insert(kButtonStyle, penKindStyle);
    frameSpec.insert(kCountPerLine, 4);
    m_PalFrame = createControlFrame(kPalFrame, QSize(columnWidth, bh + 10));
    createButtonFrame(m_PalFrame, frameSpec);

    frameSpec.insert(kList, QStringList{QStringLiteral("ID_ITEM_TEXT_CHAR_BOLD"), QStringLiteral("ID_ITEM_TEXT_CHAR_UNDERLINE"),
                                        QStringLiteral("ID_ITEM_TEXT_CHAR_ITALIC"), QStringLiteral("ID_ITEM_TEXT_PARA_LEFT"),
                                        QStringLiteral("ID_ITEM_TEXT_PARA_CENTER"), QStringLiteral("ID_ITEM_TEXT_PARA_RIGHT")});
    frameSpec.insert(kButtonStyle, penKindStyle);
    frameSpec.insert(kCountPerLine, 6);
    m_HandFrame_Button = createControlFrame(kHandButtonFrame, QSize(columnWidth, ih + 10));
    createButtonFrame(m_HandFrame_Button, frameSpec);

    frameSpec.insert(kList, QStringList{QStringLiteral("Font"), QStringLiteral("HWPixelSize"), QStringLiteral("Lang"),
                                        QStringLiteral("HWTime")});
    frameSpec.insert(kTimeList, QStringList{QStringLiteral("1.2s"), QStringLiteral("1.5s"), QStringLiteral("1.8s"),
                                            QStringLiteral("2.0s")});
    frameSpec.insert(kComboStyle, comboBoxStyle(f, m_setCircleColor, 5));
    m_HandFrame_Combox = createControlFrame(kHandComboFrame, QSize(columnWidth, 4 * f + 20));
    createComboBoxFrame(m_HandFrame_Combox, frameSpec);

    frameSpec.insert(kList, numbered(QStringLiteral("ID_PENBOX_GESTURE"), 6));
    frameSpec.insert(kButtonStyle,
                     QString::fromLatin1(kGestureStyle).arg(QString::number(f), m_setBackgroundColor, m_setSelectColor));
    frameSpec.insert(kCountPerLine, 3);
    m_GestureFrame = createControlFrame(kGestureFrame, QSize(columnWidth, 3 * bh + 10));
    createButtonFrame(m_GestureFrame, frameSpec);

    m_strTextureStyle = QString::fromLatin1(kGalleryStyle).arg(m_setCircleColor, m_setBackgroundColor, m_setSelectColor);
    frameSpec.insert(kCountPerLine, 7);
    m_TextureFrame = createControlFrame(kTextureFrame,
                                        QSize(columnWidth, roundedUpRows(m_listTexture.size(), 7) * ih + 10));
    m_pTextureLayout = new FlowLayout(m_TextureFrame, 3, 0, 0);
    createTextureFrame(m_TextureFrame, m_pTextureLayout, frameSpec);

    setSliderRange(15, 1, 30);
    m_TextureWidthFrame = createControlFrame(kTextureWidthFrame, QSize(columnWidth, ih + 10));
    createSliderFrame(m_TextureWidthFrame, frameSpec);

    frameSpec.insert(kCountPerLine, 4);
    m_StampFrame = createControlFrame(kStampFrame,
                                      QSize(columnWidth, roundedUpRows(m_listStamp.size(), 4) * (f + ih) + 10));
    m_pStampLayout = new FlowLayout(m_StampFrame, 2, 1, 1);
    createTextureFrame(m_StampFrame, m_pStampLayout, frameSpec);

    setSliderRange(15, 1, 30);
    m_PenWidthFrame = createControlFrame(kPenWidthFrame, QSize(columnWidth, ih + 10));
    createSliderFrame(m_PenWidthFrame, frameSpec);

    setStyleSheet(QString::fromLatin1(kPanelStyle).arg(m_setBackgroundColor));
    const QString frameStyle = QString::fromLatin1(kFrameStyle).arg(m_setBackgroundColor, m_setSelectColor);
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
    for (QFrame *frame : {m_TextureFrame, m_StampFrame, m_GestureFrame, m_FluorescentFrame, m_TextureWidthFrame,
                          m_HandFrame_Button, m_HandFrame_Combox, m_LaserFrame, m_PalFrame})
        frame->hide();

    auto *separator = new QFrame(this);
    separator->setFixedHeight(1);
    separator->setStyleSheet(QString::fromLatin1(kSeparatorStyle).arg(m_setSelectColor));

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

QFrame *ZBPenBoxPanel::createControlFrame(const QString &id, const QSize &size)
{
    auto *frame = new QFrame(this);
    frame->setProperty("ID", id);
    frame->setFixedSize(size);
    return frame;
}

void ZBPenBoxPanel::createTitleFrame(QFrame *frame, QVariantMap spec)
{
    Q_UNUSED(spec)
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setAlignment(Qt::AlignVCenter);
    m_pTitleLabel->setText(QObject::tr("ID_ITEM_STROKE_SMOOTH"));
    m_pTitleLabel->setProperty("ID", frame->property("ID"));
    m_pTitleLabel->setStyleSheet(QString::fromLatin1(kTitleStyle).arg(m_setFontSize + 2));

    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(10, 0, 20, 0);
    layout->setSpacing(10);
    layout->addWidget(m_pTitleLabel);
}

ZBPenBoxPanel::ButtonLook ZBPenBoxPanel::buttonLook(const QString &frameId) const
{
    const int f = m_setFontSize;
    const int iw = m_setIconSize.width();
    const int ih = m_setIconSize.height();
    const int bh = m_btnSize.height();

    ButtonLook look;
    if (frameId == kBtnFrame) {
        look.folder = kIconFolder;
        look.loadSize = look.shownSize = m_setIconSize;
        look.fixedSize = m_btnSize;
    } else if (frameId == kColorFrame) {
        look.fixedSize = m_setIconSize;
    } else if (frameId == kPalFrame) {
        look.folder = kImageFolder;
        look.loadSize = look.shownSize = m_setIconSize / 2.0;
        look.fixedSize = QSize(7 * iw / 4, bh / 2);
    } else if (frameId == kSmoothFrame) {
        look.folder = kImageFolder;
        look.loadSize = look.shownSize = look.fixedSize = QSize(7 * iw, ih / 2 + f);
    } else if (frameId == kGestureFrame) {
        look.folder = kImageFolder;
        look.loadSize = look.fixedSize = QSize(2 * iw + f, 3 * bh / 2);
        look.shownSize = QSize(2 * iw, 3 * bh / 2 - 2 * f);
        look.checkable = false;
    } else if (frameId == kHandButtonFrame) {
        look.folder = kIconFolder;
        look.loadSize = look.shownSize = m_setIconSize;
        look.fixedSize = QSize(iw + iw / 8, ih);
    }
    return look;
}

void ZBPenBoxPanel::createButtonFrame(QFrame *frame, QVariantMap spec)
{
    const QString style = spec.value(kButtonStyle).toString();
    const QStringList items = spec.value(kList).toStringList();
    const int perLine = qMax(1, spec.value(kCountPerLine).toInt());
    const QString id = frame->property("ID").toString();
    const ButtonLook look = buttonLook(id);

    auto *layout = new QGridLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(0);

    for (int i = 0; i < items.size(); ++i) {
        const QString &item = items.at(i);
        auto *button = new QToolButton(frame);
        button->setProperty("FrameName", id);
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);

        button->setProperty("ID", item);
        if (!look.folder.isEmpty()) {
            button->setIcon(iconFrom(imagePath(look.folder, item), look.loadSize));
            button->setIconSize(look.shownSize);
        }
        if (look.fixedSize.isValid())
            button->setFixedSize(look.fixedSize);
        button->setCheckable(look.checkable);

        button->setStyleSheet(id == kColorFrame ? QString::fromLatin1(kSwatchStyle).arg(item, m_setCircleColor) : style);
        layout->addWidget(button, i / perLine, i % perLine, Qt::AlignCenter);
        applyButtonText(button, id, item);
        connect(button, &QToolButton::clicked, this, &ZBPenBoxPanel::slotClickedButton);
    }
}

void ZBPenBoxPanel::applyButtonText(QToolButton *button, const QString &frameId, const QString &item) const
{
    const bool named = (frameId == kBtnFrame && m_setFrameLanguage == QLatin1String("zh_CN")) || frameId == kGestureFrame;
    if (!named)
        return;
    const QString text = PanelForge::identifierText(item);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setToolTip(text);
    // Measured in the font that the button's style sheet gives it.
    button->ensurePolished();
    button->setText(button->fontMetrics().elidedText(text, Qt::ElideRight, button->width() - 5));
}

void ZBPenBoxPanel::createComboBoxFrame(QFrame *frame, QVariantMap spec)
{
    const QStringList items = spec.value(kList).toStringList();
    const QString style = spec.value(kComboStyle).toString();
    const QString id = frame->property("ID").toString();
    const int f = m_setFontSize;
    const QSize blankSize(1, 2 * f);
    QPixmap blankPixmap(blankSize);
    blankPixmap.fill(Qt::transparent);
    const QIcon blank(blankPixmap);

    auto fill = [&blank, &blankSize](QComboBox *combo, const QStringList &texts) {
        combo->setIconSize(blankSize);
        for (const QString &text : texts)
            combo->addItem(blank, text);
    };
    auto plainCombo = [&](const QString &comboId, const QSize &size, const QStringList &texts) {
        auto *combo = new QComboBox(frame);
        combo->setProperty("FrameName", id);
        combo->setProperty("ID", comboId);
        combo->setStyleSheet(style);
        combo->setFixedSize(size);
        fill(combo, texts);
        return combo;
    };

    QList<QComboBox *> combos;
    if (id == kLaserFrame) {
        auto *label = new QLabel(frame);
        label->setFixedHeight(2 * f);
        label->setText(QObject::tr("ID_PENBOX_SSSJ"));
        label->setStyleSheet(labelStyle(f));
        QComboBox *combo = plainCombo(QStringLiteral("BlinkTime"), QSize(m_btnSize.width() + 10, 2 * f), items);
        createDropButton(combo);
        combos << combo;

        auto *layout = new QHBoxLayout(frame);
        layout->addStretch();
        layout->addWidget(label);
        layout->addWidget(combo);
    } else if (id == kHandComboFrame) {
        const int cw = m_setIconSize.width() + m_setIconSize.width() / 8;
        const int comboHeight = 2 * f + 2;
        auto *layout = new QGridLayout(frame);
        layout->setContentsMargins(5, 5, 5, 5);
        layout->setHorizontalSpacing(2);
        layout->setVerticalSpacing(2);
        for (int i = 0; i < items.size(); ++i) {
            const QString &item = items.at(i);
            QComboBox *combo = nullptr;
            if (item == QLatin1String("Font")) {
                auto *fonts = new QFontComboBox(frame);
                fonts->setEditable(false);
                fonts->setProperty("FrameName", id);
                fonts->setProperty("ID", item);
                fonts->setStyleSheet(comboBoxStyle(f, m_setCircleColor, 10));
                fonts->setFixedSize(4 * cw + 2, comboHeight);
                // It starts on the application's font; like the others it
                // starts on its first item.
                fonts->setCurrentIndex(0);
                combo = fonts;
            } else if (item == QLatin1String("HWPixelSize")) {
                QStringList sizes;
                const QList<int> standard = QFontDatabase::standardSizes();
                for (int size : standard)
                    sizes << QString::number(size);
                combo = plainCombo(item, QSize(2 * cw, comboHeight), sizes);
            } else if (item == QLatin1String("Lang")) {
                combo = plainCombo(item, QSize(4 * cw + 2, comboHeight), m_listLanguage);
            } else if (item == QLatin1String("HWTime")) {
                combo = plainCombo(item, QSize(2 * cw, comboHeight), spec.value(kTimeList).toStringList());
            } else {
                continue;
            }
            createDropButton(combo);
            layout->addWidget(combo, i / 2, i % 2);
            combos << combo;
        }
    }

    for (QComboBox *combo : qAsConst(combos)) {
        // The text of the newly chosen item, as the pen's value.
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, combo](int index) { slotComboxSelect(combo->itemText(index)); });
    }
}

void ZBPenBoxPanel::createDropButton(QComboBox *combo)
{
    auto *drop = new QPushButton(combo);
    drop->setIcon(QIcon(QPixmap(imagePath(kImageFolder, QStringLiteral("ID_CUSTOM_UP")))));
    drop->setIconSize(QSize(15, 15));
    drop->setFixedSize(15, 15);
    drop->setStyleSheet(QString::fromLatin1(kDropStyle));
    drop->setProperty("FrameName", combo->property("FrameName"));
    drop->setProperty("ID", combo->property("ID"));
    // Over the combo box's drop-down area, its right 30 pixels.
    drop->move(combo->width() - 25, m_setFontSize / 2);
    drop->setFlat(false);
    connect(drop, &QPushButton::clicked, this, &ZBPenBoxPanel::slotDownButton);
}

void ZBPenBoxPanel::createSliderFrame(QFrame *frame, QVariantMap spec)
{
    const int maximum = spec.value(kMaximum).toInt();
    const int minimum = spec.value(kMinimum).toInt();
    const int value = spec.value(kValue).toInt();
    const QString id = frame->property("ID").toString();
    const QString defaultTexture = imagePath(kImageFolder, QStringLiteral("ID_ZB_EDIT_STROKE_TEXTURE01"));
    const bool opacity = id == kFluorescentFrame;

    auto *label = new QLabel(frame);
    label->setProperty("ID", QStringLiteral("m_lableNumber"));
    label->setFixedSize(50, 2 * m_setFontSize);
    label->setAlignment(Qt::AlignCenter);
    label->setText(QString::number(value));
    label->setStyleSheet(labelStyle(m_setFontSize - 2));

    auto *slider = new QSlider(Qt::Horizontal, this);
    slider->setProperty("FrameName", id);
    slider->setFixedSize(frame->width() - m_setIconSize.width() - label->width(), label->height() + 2);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setStyleSheet(QString::fromLatin1(kSliderStyle).arg(m_setCircleColor));
    connect(slider, &QSlider::valueChanged, this, &ZBPenBoxPanel::slotSliderChangeValue);

    QVariantMap previewSpec = spec;
    previewSpec.insert(QStringLiteral("m_setBackColor"), m_setBackgroundColor);
    previewSpec.insert(QStringLiteral("m_setFixSize"), m_setIconSize);
    previewSpec.insert(QStringLiteral("m_setIconSize"), QSize(m_nCircleSize, m_nCircleSize));
    previewSpec.insert(QStringLiteral("m_setDirPath"), defaultTexture);
    previewSpec.insert(QStringLiteral("m_nValue"), value);
    previewSpec.insert(QStringLiteral("ID"), id);
    auto *preview = new paintWidget(frame);
    preview->move(5, 5);

    if (opacity) {
        label->setText(QString::number(value / 100.0f, 'g', 6));
        previewSpec.insert(QStringLiteral("m_setColor"), QStringLiteral("#333333"));
    }
    preview->init(previewSpec);
    connect(slider, &QSlider::valueChanged, preview, &paintWidget::onValueChanged);

    // The preview sits in the left margin, outside the layout.
    auto *layout = new QHBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(m_setIconSize.width() + 5, 5, 5, 5);
    layout->addWidget(slider, 0, Qt::AlignRight);
    layout->addWidget(label, 0, Qt::AlignLeft);
}

void ZBPenBoxPanel::createTextureFrame(QFrame *frame, FlowLayout *layout, QVariantMap spec)
{
    const QString id = frame->property("ID").toString();
    QVariantList entries;
    if (id == kTextureFrame)
        entries = m_listTexture;
    else if (id == kStampFrame)
        entries = m_listStamp;

    layout->setGeometry(frame->rect());
    for (const QVariant &entry : qAsConst(entries)) {
        const QVariantMap map = entry.toMap();
        spec.insert(QStringLiteral("value"), map.value(QStringLiteral("value")).toString());
        spec.insert(QStringLiteral("type"), map.value(QStringLiteral("type")).toString());
        createTextureButton(frame, layout, spec);
    }
}

void ZBPenBoxPanel::createTextureButton(QFrame *frame, QLayout *layout, QVariantMap entry)
{
    const QString id = frame->property("ID").toString();
    const QString value = entry.value(QStringLiteral("value")).toString();
    const QString type = entry.value(QStringLiteral("type")).toString();
    const int iw = m_setIconSize.width();

    auto *button = new QToolButton(frame);
    button->setProperty("FrameName", id);
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (id == kTextureFrame || id == kStampFrame) {
        button->setProperty("ID", value);
        button->setProperty("DeleteBtn", type);
    }
    if (id == kTextureFrame) {
        const QSize iconSize = m_setIconSize * 0.8;
        button->setIcon(iconFrom(value, iconSize));
        button->setIconSize(iconSize);
        button->setFixedSize(m_setIconSize);
    } else if (id == kStampFrame) {
        button->setIcon(iconFrom(value, m_setIconSize));
        button->setIconSize(m_setIconSize);
        button->setFixedSize(7 * iw / 4, m_setFontSize + m_setIconSize.height());
    }

    if (value == addButtonPath()) {
        button->setCheckable(false);
    } else if (type == QLatin1String("down")) {
        const QSize deleteSize = m_setIconSize / 3.0;
        auto *deleteButton = new QToolButton(button);
        deleteButton->setProperty("ID", QStringLiteral("delete"));
        deleteButton->setProperty("FrameName", id);
        deleteButton->setProperty("parentName", value);
        deleteButton->setAutoRaise(true);
        deleteButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        deleteButton->setStyleSheet(QString::fromLatin1(kDeleteStyle));
        deleteButton->setIcon(iconFrom(imagePath(kImageFolder, QStringLiteral("delete")), deleteSize));
        deleteButton->setIconSize(deleteSize);
        deleteButton->setFixedSize(deleteSize);
        deleteButton->move(button->width() - iw / 3 - 5, 5);
        connect(deleteButton, &QToolButton::clicked, this, &ZBPenBoxPanel::slotClickedButton);
    }

    button->setStyleSheet(m_strTextureStyle);
    layout->addWidget(button);
    connect(button, &QToolButton::clicked, this, &ZBPenBoxPanel::slotClickedButton);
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

QJsonObject ZBPenBoxPanel::getCurBrushJson()
{
    // Read through the writable index: a record without a current pen so
    // gets "CurBrush" null, and its values go to the pen with the empty name.
    const QString cur = m_jsonBrush[kCurBrush].toString();
    m_jsonBrush.insert(cur, BrushRecord::settingsFrom(cur, m_mapValue));
    return m_jsonBrush;
}

void ZBPenBoxPanel::setBrushFromJson(QString penId)
{
    m_mapValue.clear();
    const QList<QFrame *> frames = penFrames();
    for (QFrame *frame : frames)
        frame->hide();

    const QJsonObject penObject = m_jsonBrush.value(penId).toObject();
    if (!BrushRecord::isPenId(penId))
        return;
    // Every member is read before any control is set, so that each record
    // sent while the controls take their values is already complete.
    for (const QString &member : BrushRecord::members(penId))
        m_mapValue.insert(member, BrushRecord::readMember(penObject, member));
    const QString color = m_mapValue.value(QStringLiteral("Color")).toString();
    const int width = m_mapValue.value(QStringLiteral("Width")).toInt();
    auto setColorAndWidth = [this, &color, width]() {
        setBtnChecked(kColorFrame, color);
        setSliderChangeValue(kPenWidthFrame, width);
    };

    QList<QFrame *> shown;
    if (penId == QLatin1String("ID_ITEM_STROKE_SMOOTH")) {
        setColorAndWidth();
        setBtnChecked(kSmoothFrame, m_mapValue.value(QStringLiteral("DashStyle")).toInt() == 1 ? kSolidLine : kDashedLine);
        shown = {m_ColorFrame, m_PenWidthFrame, m_SmoothFrame};
    } else if (penId == QLatin1String("ID_ITEM_GEOMETRY_FREEHAND") || penId == QLatin1String("ID_ITEM_STROKE_BRUSH")) {
        setColorAndWidth();
        shown = {m_ColorFrame, m_PenWidthFrame};
    } else if (penId == kFluorescentPen) {
        setColorAndWidth();
        // Held to the slider's range first, so that no stored opacity
        // overflows on its way to a position.
        const double opacity = m_mapValue.value(QStringLiteral("Opacity")).toDouble() * 100;
        setSliderChangeValue(kFluorescentFrame, qRound(qBound(0.0, opacity, 100.0)));
        shown = {m_ColorFrame, m_PenWidthFrame, m_FluorescentFrame};
    } else if (penId == QLatin1String("ID_ITEM_STROKE_LASER")) {
        setColorAndWidth();
        setComboxValue(kLaserFrame, penObject);
        shown = {m_ColorFrame, m_PenWidthFrame, m_LaserFrame};
    } else if (penId == QLatin1String("ID_ITEM_STROKE_GESTURE")) {
        m_jsonBrush.insert(kCurBrush, penId);
        emit signalSetCurrentBrush(getCurBrushJson());
        shown = {m_GestureFrame};
    } else if (penId == kHandwritingPen) {
        setBtnChecked(kColorFrame, color);
        setHandBtnChecked(kHandButtonFrame, penObject);
        setComboxValue(kHandComboFrame, penObject);
        shown = {m_ColorFrame, m_HandFrame_Button, m_HandFrame_Combox};
    } else if (penId == QLatin1String("ID_ITEM_STROKE_TEXTURE")) {
        setBtnChecked(kTextureFrame, m_mapValue.value(QStringLiteral("DrawTexture")).toString());
        setSliderChangeValue(kTextureWidthFrame, width);
        shown = {m_TextureFrame, m_TextureWidthFrame};
    } else if (penId == QLatin1String("ID_ITEM_STROKE_PAI")) {
        setColorAndWidth();
        setBtnChecked(kPalFrame, m_mapValue.value(QStringLiteral("Cap")).toString());
        shown = {m_ColorFrame, m_PenWidthFrame, m_PalFrame};
    } else if (penId == kStampPen) {
        setBtnChecked(kStampFrame, m_mapValue.value(QStringLiteral("Stamp")).toString());
        setSliderChangeValue(kPenWidthFrame, width);
        shown = {m_StampFrame, m_PenWidthFrame};
    }
    for (QFrame *frame : qAsConst(shown)) {
        if (frame)
            frame->show();
    }
    // A stamp has no colour of its own: its width shows in the accent colour.
    if (penId == kStampPen)
        setPreviewParameter(m_PenWidthFrame, QStringLiteral("m_setColor"), m_setCircleColor);
}

void ZBPenBoxPanel::setComboxValue(QString frameId, QJsonObject penObject)
{
    QFrame *frame = findFrameById(frameId);
    if (!frame)
        return;
    const QList<QComboBox *> combos = frame->findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        const QString key = controlId(combo);
        if (key.isEmpty())
            continue;
        QString text = key == kPixelSize || key == kBlinkTime ? QString::number(penObject.value(key).toInt())
                                                              : penObject.value(key).toString();
        if (key == kHandTime || key == kBlinkTime)
            text += QLatin1Char('s');
        // A text that is none of the items leaves the choice as it is.
        combo->setCurrentText(text);
    }
}

void ZBPenBoxPanel::setHandBtnChecked(QString frameId, QJsonObject penObject)
{
    if (frameId != kHandButtonFrame)
        return;
    QFrame *frame = findFrameById(frameId);
    if (!frame)
        return;
    const QString align = penObject.value(QStringLiteral("Align")).toString();
    const QList<QToolButton *> buttons = frame->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        const QString id = controlId(button);
        if (isAlignmentButton(id))
            button->setChecked(align == id);
        for (const auto &style : textStyleButtons()) {
            if (style.first == id)
                button->setChecked(penObject.value(style.second).toBool());
        }
    }
}

void ZBPenBoxPanel::setBrushValue(QString key, QVariant value)
{
    m_mapValue.insert(key, value);
    emit signalSetCurrentBrush(getCurBrushJson());
}

void ZBPenBoxPanel::setBtnChecked(QString frameName, QString id)
{
    QFrame *frame = findFrameById(frameName);
    if (!frame)
        return;
    const QList<QToolButton *> buttons = frame->findChildren<QToolButton *>();
    if (frameName == kHandButtonFrame) {
        setHandButtonChecked(buttons, id);
        return;
    }
    // Every other button frame is a group of radio buttons.
    for (QToolButton *button : buttons) {
        if (hasId(button, kHandwritingPen))
            button->setEnabled(m_bDeviceLink);
        if (hasId(button, id)) {
            button->setChecked(true);
            buttonChosen(frameName, id);
        } else {
            button->setChecked(false);
            frame->update();
        }
    }
}

void ZBPenBoxPanel::setHandButtonChecked(const QList<QToolButton *> &buttons, const QString &id)
{
    // A style button has toggled itself already: all three store their state.
    if (isTextStyleButton(id)) {
        for (const auto &style : textStyleButtons()) {
            for (QToolButton *button : buttons) {
                if (hasId(button, style.first))
                    setBrushValue(style.second, button->isChecked());
            }
        }
        return;
    }
    for (QToolButton *button : buttons) {
        const QString buttonId = controlId(button);
        if (!isAlignmentButton(buttonId))
            continue;
        button->setChecked(buttonId == id);
        if (buttonId == id)
            setBrushValue(QStringLiteral("Align"), id);
    }
}

void ZBPenBoxPanel::buttonChosen(const QString &frameName, const QString &id)
{
    if (frameName == kBtnFrame) {
        m_jsonBrush.insert(kCurBrush, id);
        if (m_pTitleLabel)
            m_pTitleLabel->setText(PanelForge::identifierText(id));
        setBrushFromJson(id);
    } else if (frameName == kTextureFrame) {
        showSelectedDeleteButton(kTextureFrame, id);
        setPreviewParameter(m_TextureWidthFrame, QStringLiteral("m_setDirPath"), id);
        setBrushValue(QStringLiteral("DrawTexture"), id);
    } else if (frameName == kStampFrame) {
        showSelectedDeleteButton(kStampFrame, id);
        setBrushValue(QStringLiteral("Stamp"), id);
    } else if (frameName == kColorFrame) {
        setBrushValue(QStringLiteral("Color"), id);
        const QString cur = m_jsonBrush.value(kCurBrush).toString();
        if (cur != kStampPen)
            setPreviewParameter(m_PenWidthFrame, QStringLiteral("m_setColor"), id);
        if (cur == kFluorescentPen)
            setPreviewParameter(m_FluorescentFrame, QStringLiteral("m_setColor"), id);
    } else if (frameName == kSmoothFrame) {
        setBrushValue(QStringLiteral("DashStyle"), id == kSolidLine ? 1 : 0);
    } else if (frameName == kPalFrame) {
        setBrushValue(QStringLiteral("Cap"), id);
    }
}

void ZBPenBoxPanel::setPreviewParameter(QFrame *frame, const QString &key, const QVariant &value)
{
    if (!frame)
        return;
    const QList<paintWidget *> previews = frame->findChildren<paintWidget *>();
    for (paintWidget *preview : previews) {
        QVariantMap params = preview->getParams();
        params.insert(key, value);
        preview->init(params);
        preview->update();
    }
}

void ZBPenBoxPanel::setSliderChangeValue(QString frameName, int nValue)
{
    qCDebug(lcPanelForge) << "nValue" << nValue;
    QFrame *frame = findFrameById(frameName);
    if (!frame)
        return;
    // Only a slider that moves reports its value.
    const QList<QSlider *> sliders = frame->findChildren<QSlider *>();
    for (QSlider *slider : sliders)
        slider->setValue(nValue);
}

void ZBPenBoxPanel::setPanelJson(QJsonObject record)
{
    m_jsonBrush = record;
    setBtnChecked(kBtnFrame, record.value(kCurBrush).toString());
}

void ZBPenBoxPanel::updatePenboxParams(QVariantMap params)
{
    m_bDeviceLink = params.value(QStringLiteral("DeviceLink")).toBool();
    if (m_BtnFrame) {
        const QList<QToolButton *> buttons = m_BtnFrame->findChildren<QToolButton *>();
        for (QToolButton *button : buttons) {
            if (hasId(button, kHandwritingPen))
                button->setEnabled(m_bDeviceLink);
        }
    }
    m_listTexture = params.value(QStringLiteral("TextureList")).toList();
    m_listStamp = params.value(QStringLiteral("StampList")).toList();
}

bool ZBPenBoxPanel::galleryFor(const QString &kind, Gallery *gallery) const
{
    if (kind == QLatin1String("texture"))
        *gallery = {kTextureFrame, m_pTextureLayout, 21, m_setDirPath + QStringLiteral("qml/ID_ZB_EDIT_STROKE_TEXTURE01.png"), {}};
    else if (kind == QLatin1String("stamp"))
        *gallery = {kStampFrame, m_pStampLayout, 12, m_setDirPath + QStringLiteral("qml/ID_ZB_EDIT_STROKE_STAMP01.png"), {}};
    else
        return false;
    return gallery->layout != nullptr;
}

void ZBPenBoxPanel::takeOutButtons(QFrame *frame, QLayout *layout, const QStringList &ids)
{
    const QList<QToolButton *> buttons = frame->findChildren<QToolButton *>();
    for (QToolButton *button : buttons) {
        if (!ids.contains(controlId(button)))
            continue;
        removeButtonFromLayout(button, layout);
        // Later, because the delete button that asked for this may be a
        // child of the button and still be reporting its click.
        button->deleteLater();
    }
}

QFrame *ZBPenBoxPanel::openGallery(const QString &kind, Gallery *gallery)
{
    if (!galleryFor(kind, gallery))
        return nullptr;
    // The buttons are laid out again in the same rectangle afterwards.
    gallery->geometry = gallery->layout->geometry();
    return findFrameById(gallery->frameId);
}

void ZBPenBoxPanel::closeGallery(QFrame *frame, const Gallery &gallery)
{
    gallery.layout->setGeometry(gallery.geometry);
    frame->update();
}

void ZBPenBoxPanel::appendTexture(QString strIconPathFile, QString strName)
{
    Gallery gallery;
    QFrame *frame = openGallery(strName, &gallery);
    if (!frame)
        return;
    const QString add = addButtonPath();
    takeOutButtons(frame, gallery.layout, {add});
    createTextureButton(frame, gallery.layout, userEntry(strIconPathFile));
    const int count = gallery.layout->count();
    qCDebug(lcPanelForge) << "----------------appendTexture:m_layout->m_Counts:" << count;
    // A full gallery offers no add button.
    if (count < gallery.limit)
        createTextureButton(frame, gallery.layout, userEntry(add));
    closeGallery(frame, gallery);
    setBtnChecked(gallery.frameId, strIconPathFile);
}

void ZBPenBoxPanel::removeTextureButton(QString strPix, QString strName)
{
    Gallery gallery;
    QFrame *frame = openGallery(strName, &gallery);
    if (!frame)
        return;
    const QString add = addButtonPath();
    takeOutButtons(frame, gallery.layout, {strPix, add});
    createTextureButton(frame, gallery.layout, userEntry(add));
    closeGallery(frame, gallery);
    setBtnChecked(gallery.frameId, gallery.fallback);
}

void ZBPenBoxPanel::slotSliderChangeValue(int nValue)
{
    auto *slider = qobject_cast<QSlider *>(sender());
    if (!slider)
        return;
    const QString frameName = slider->property("FrameName").toString();
    QFrame *frame = findFrameById(frameName);
    QString number;
    if (frameName == kFluorescentFrame) {
        const float opacity = nValue / 100.0f;
        setBrushValue(QStringLiteral("Opacity"), opacity);
        number = QString::number(opacity, 'g', 6);
    } else {
        setBrushValue(QStringLiteral("Width"), nValue);
        number = QString::number(nValue);
    }
    if (!frame)
        return;
    const QList<QLabel *> labels = frame->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (hasId(label, QStringLiteral("m_lableNumber")))
            label->setText(number);
    }
}

void ZBPenBoxPanel::slotDownButton()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    QFrame *frame = findFrameById(button->property("FrameName").toString());
    if (!frame)
        return;
    const QString id = controlId(button);
    const QList<QComboBox *> combos = frame->findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        if (hasId(combo, id))
            combo->showPopup();
    }
}

void ZBPenBoxPanel::slotClickedButton()
{
    auto *button = qobject_cast<QToolButton *>(sender());
    if (!button)
        return;
    const QString frameName = button->property("FrameName").toString();
    const QString strID = controlId(button);
    qCDebug(lcPanelForge) << "---------------------------strID" << strID;

    if (frameName != kTextureFrame && frameName != kStampFrame) {
        setBtnChecked(frameName, strID);
        return;
    }
    const QString kind = frameName == kTextureFrame ? QStringLiteral("texture") : QStringLiteral("stamp");
    if (strID == addButtonPath()) {
        emit signalAppendTexture(QStringLiteral("fileDialog"), kind);
    } else if (strID == QLatin1String("delete")) {
        // The view deletes the picture first; then the button goes.
        const QString pix = button->property("parentName").toString();
        emit signalRemoveTexture(pix, kind);
        removeTextureButton(pix, kind);
    } else {
        setBtnChecked(frameName, strID);
    }
}

void ZBPenBoxPanel::slotComboxSelect(QString strText)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    const QString key = controlId(combo);
    if (key == kBlinkTime || key == kHandTime)
        strText.remove(QLatin1Char('s'));
    setBrushValue(key, strText);
}
