#include "pen_shape/penboxframetable.h"

#include "pen_shape/brushrecord.h"
#include "pen_shape/penboxcontrols.h"

namespace {

const QString &kList = PenBoxFrameTable::ListKey;
const QString &kCountPerLine = PenBoxFrameTable::CountPerLineKey;
const QString &kValue = PenBoxFrameTable::ValueKey;
const QString &kMaximum = PenBoxFrameTable::MaximumKey;
const QString &kMinimum = PenBoxFrameTable::MinimumKey;

const QString kSmooth = QStringLiteral("ID_ITEM_STROKE_SMOOTH");
const QString kFreehand = QStringLiteral("ID_ITEM_GEOMETRY_FREEHAND");
const QString kFluorescent = QStringLiteral("ID_ITEM_STROKE_FLUORESCENT");
const QString kLaser = QStringLiteral("ID_ITEM_STROKE_LASER");
const QString kBrush = QStringLiteral("ID_ITEM_STROKE_BRUSH");
const QString kGesture = QStringLiteral("ID_ITEM_STROKE_GESTURE");
const QString kHandwriting = QStringLiteral("ID_TOOL_HANDWRITINGRECO");
const QString kTexture = QStringLiteral("ID_ITEM_STROKE_TEXTURE");
const QString kBrushTip = QStringLiteral("ID_ITEM_STROKE_PAI");
const QString kStamp = QStringLiteral("ID_ITEM_STROKE_STAMP");

QStringList numbered(const QString &prefix, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return list;
}

int roundedUpRows(int count, int perLine)
{
    return (count + perLine - 1) / perLine;
}

QVariantMap buttons(const QStringList &items, int perLine)
{
    return {{kList, items}, {kCountPerLine, perLine}};
}

QVariantMap slider(int value, int maximum, int minimum)
{
    return {{kValue, value}, {kMaximum, maximum}, {kMinimum, minimum}};
}

} // namespace

PenBoxFrameTable::Metrics PenBoxFrameTable::metrics(int fontSize, const QSize &iconSize, int textures, int stamps)
{
    Metrics m;
    m.f = fontSize;
    m.iw = iconSize.width();
    m.ih = iconSize.height();
    m.bw = m.iw + 2 * m.f;
    m.bh = m.ih + 3 * m.f;
    m.textures = textures;
    m.stamps = stamps;
    return m;
}

int PenBoxFrameTable::circleSize(int iconWidth)
{
    return iconWidth > 32 ? 40 : 30;
}

int PenBoxFrameTable::titleHeight(int fontSize, bool shadow)
{
    return shadow ? fontSize + 30 : 3 * fontSize;
}

QSize PenBoxFrameTable::panelSize(const Metrics &m, int titleHeight)
{
    return QSize(9 * m.bw + 12, 3 * m.bh + 26 + titleHeight);
}

PenBoxFrameTable::ButtonLook PenBoxFrameTable::buttonLook(const QString &frameId, const Metrics &m)
{
    using namespace PenBoxControls;
    ButtonLook look;
    if (frameId == BtnFrame) {
        look.folder = IconFolder;
        look.loadSize = look.shownSize = m.iconSize();
        look.fixedSize = m.buttonSize();
    } else if (frameId == ColorFrame) {
        look.fixedSize = m.iconSize();
    } else if (frameId == PalFrame) {
        look.folder = ImageFolder;
        look.loadSize = look.shownSize = m.iconSize() / 2.0;
        look.fixedSize = QSize(7 * m.iw / 4, m.bh / 2);
    } else if (frameId == SmoothFrame) {
        look.folder = ImageFolder;
        look.loadSize = look.shownSize = look.fixedSize = QSize(7 * m.iw, m.ih / 2 + m.f);
    } else if (frameId == GestureFrame) {
        look.folder = ImageFolder;
        look.loadSize = look.fixedSize = QSize(2 * m.iw + m.f, 3 * m.bh / 2);
        look.shownSize = QSize(2 * m.iw, 3 * m.bh / 2 - 2 * m.f);
        look.checkable = false;
    } else if (frameId == HandButtonFrame) {
        look.folder = IconFolder;
        look.loadSize = look.shownSize = m.iconSize();
        look.fixedSize = QSize(m.iw + m.iw / 8, m.ih);
    } else if (frameId == TextureFrame) {
        look.loadSize = look.shownSize = m.iconSize() * 0.8;
        look.fixedSize = m.iconSize();
    } else if (frameId == StampFrame) {
        look.loadSize = look.shownSize = m.iconSize();
        look.fixedSize = QSize(7 * m.iw / 4, m.f + m.ih);
    }
    return look;
}

bool PenBoxFrameTable::namesButtons(const QString &frameId, const QString &language)
{
    return (frameId == PenBoxControls::BtnFrame && language == QLatin1String("zh_CN"))
        || frameId == PenBoxControls::GestureFrame;
}

QSize PenBoxFrameTable::comboSize(const QString &comboId, const Metrics &m)
{
    if (comboId == PenBoxControls::BlinkTime)
        return QSize(m.bw + 10, 2 * m.f);
    const int cw = m.iw + m.iw / 8;
    const int height = 2 * m.f + 2;
    if (comboId == QLatin1String("Font") || comboId == QLatin1String("Lang"))
        return QSize(4 * cw + 2, height);
    if (comboId == PenBoxControls::PixelSize || comboId == PenBoxControls::HandTime)
        return QSize(2 * cw, height);
    return QSize();
}

QList<PenBoxFrameTable::Row> PenBoxFrameTable::rows(const Metrics &m)
{
    using B = Builder;
    using S = Style;
    const QStringList colors{QStringLiteral("#333333"), QStringLiteral("#213faf"), QStringLiteral("#eb4849"),
                             QStringLiteral("#fa8f27"), QStringLiteral("#fce51d"), QStringLiteral("#62de62"),
                             QStringLiteral("#24ccfd"), QStringLiteral("#0186d5"), QStringLiteral("#f251d5"),
                             QStringLiteral("#7b17b5"), QStringLiteral("#999999"), QStringLiteral("#ffffff")};
    const QStringList handButtons{QStringLiteral("ID_ITEM_TEXT_CHAR_BOLD"),   QStringLiteral("ID_ITEM_TEXT_CHAR_UNDERLINE"),
                                  QStringLiteral("ID_ITEM_TEXT_CHAR_ITALIC"), QStringLiteral("ID_ITEM_TEXT_PARA_LEFT"),
                                  QStringLiteral("ID_ITEM_TEXT_PARA_CENTER"), QStringLiteral("ID_ITEM_TEXT_PARA_RIGHT")};
    QVariantMap handCombos{{kList, QStringList{QStringLiteral("Font"), QStringLiteral("HWPixelSize"),
                                               QStringLiteral("Lang"), QStringLiteral("HWTime")}},
                           {TimeListKey, QStringList{QStringLiteral("1.2s"), QStringLiteral("1.5s"),
                                                     QStringLiteral("1.8s"), QStringLiteral("2.0s")}}};
    const QVariantMap laser{{kList, QStringList{QStringLiteral("1s"), QStringLiteral("2s"), QStringLiteral("3s"),
                                                QStringLiteral("4s")}}};
    const int cw = 7 * m.iw + 10;
    const QStringList widthPens{kSmooth, kFreehand, kFluorescent, kLaser, kBrush, kBrushTip, kStamp};

    return {
        {QStringLiteral("m_BtnFrame"), B::Buttons, S::PenKind, buttons(BrushRecord::penIds(), 4),
         QSize(4 * m.bw + 6, 3 * m.bh + 6), 0, 0, {}},
        {QStringLiteral("m_ColorFrame"), B::Buttons, S::Unchanged, buttons(colors, 7),
         QSize(cw, roundedUpRows(colors.size(), 7) * m.ih + 10), 0, 0,
         {kSmooth, kFreehand, kFluorescent, kLaser, kBrush, kHandwriting, kBrushTip}},
        {QStringLiteral("m_SmoothFrame"), B::Buttons, S::LineStyle,
         buttons({QStringLiteral("line_5px"), QStringLiteral("imaginary-line_5px")}, 1), QSize(cw, m.ih + 10 + 2 * m.f),
         0, 0, {kSmooth}},
        {QStringLiteral("m_FluorescentFrame"), B::Slider, S::Unchanged, slider(30, 100, 1), QSize(cw, m.ih + 10), 0, 0,
         {kFluorescent}},
        {QStringLiteral("m_LaserFrame"), B::ComboBoxes, S::ComboBox, laser, QSize(cw, 4 * m.f), 0, 0, {kLaser}},
        {QStringLiteral("m_PalFrame"), B::Buttons, S::PenKind, buttons(numbered(QStringLiteral("ID_ZB_EDIT_STROKE_PAI"), 8), 4),
         QSize(cw, m.bh + 10), 0, 0, {kBrushTip}},
        {QStringLiteral("m_HandFrame_Button"), B::Buttons, S::PenKind, buttons(handButtons, 6), QSize(cw, m.ih + 10), 0,
         0, {kHandwriting}},
        {QStringLiteral("m_HandFrame_Combox"), B::ComboBoxes, S::ComboBox, handCombos, QSize(cw, 4 * m.f + 20), 0, 0,
         {kHandwriting}},
        {QStringLiteral("m_GestureFrame"), B::Buttons, S::Gesture, buttons(numbered(QStringLiteral("ID_PENBOX_GESTURE"), 6), 3),
         QSize(cw, 3 * m.bh + 10), 0, 0, {kGesture}},
        {QStringLiteral("m_TextureFrame"), B::Gallery, S::Unchanged, {{kCountPerLine, 7}},
         QSize(cw, roundedUpRows(m.textures, 7) * m.ih + 10), 3, 0, {kTexture}},
        {QStringLiteral("m_TextureWidthFrame"), B::Slider, S::Unchanged, slider(15, 30, 1), QSize(cw, m.ih + 10), 0, 0,
         {kTexture}},
        {QStringLiteral("m_StampFrame"), B::Gallery, S::Unchanged, {{kCountPerLine, 4}},
         QSize(cw, roundedUpRows(m.stamps, 4) * (m.f + m.ih) + 10), 2, 1, {kStamp}},
        {QStringLiteral("m_PenWidthFrame"), B::Slider, S::Unchanged, slider(15, 30, 1), QSize(cw, m.ih + 10), 0, 0,
         widthPens},
    };
}

QStringList PenBoxFrameTable::framesShownFor(const QString &penId)
{
    QStringList frames;
    if (!BrushRecord::isPenId(penId))
        return frames;
    for (const Row &row : rows(Metrics()))
        if (!row.shownFor.isEmpty() && row.shownFor.contains(penId))
            frames << row.id;
    return frames;
}
