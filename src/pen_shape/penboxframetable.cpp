// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pen_shape/penboxframetable.h"

#include "common/framesetting.h"
#include "common/toolbuttonicons.h"
#include "pen_shape/brushrecord.h"
#include "pen_shape/paintwidget.h"
#include "pen_shape/penboxcontrols.h"
#include "pen_shape/penboxstyles.h"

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
#include <QSlider>
#include <QToolButton>

using namespace PenBoxControls;

namespace {

// The code turns a table of frame descriptions into the controls of a pen settings panel. rows()
// yields each frame's spec, fixed size and pen list from a Metrics value, and a builder then reads
// that spec together with a PanelLook to fill one frame. The builders learn which frame they are
// filling from its "ID" property, and buildSlider also reads the frame's width, so both must be
// set before a builder runs. Builders keep no state of their own: each installs a layout on the
// frame and returns the controls that need connecting. Button and combo sizes come from the same
// Metrics as the frame sizes, so a change to one formula usually needs a matching change in the
// other.
const QString &kList = PenBoxFrameTable::ListKey;
const QString &kCountPerLine = PenBoxFrameTable::CountPerLineKey;
const QString &kValue = PenBoxFrameTable::ValueKey;
const QString &kMaximum = PenBoxFrameTable::MaximumKey;
const QString &kMinimum = PenBoxFrameTable::MinimumKey;

// These ids are matched as exact strings against the pen id given to framesShownFor(), so a
// spelling that differs in one letter silently hides a frame.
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

// Counts from 1 and pads to two digits: prefix "ID_PENBOX_GESTURE" with count 6 gives
// ID_PENBOX_GESTURE01 to ID_PENBOX_GESTURE06. The results serve as button ids and also as picture
// file names, so the padding has to match the files. A count of 0 gives an empty list.
QStringList numbered(const QString &prefix, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return list;
}

// Integer division that rounds up: 12 colours at 7 per line give (12 + 6) / 7 = 2 rows, and 0
// entries give 0 rows. perLine must not be 0.
int roundedUpRows(int count, int perLine)
{
    return (count + perLine - 1) / perLine;
}

QVariantMap buttons(const QStringList &items, int perLine)
{
    return {{kList, items}, {kCountPerLine, perLine}};
}

// The maximum comes before the minimum here, while QSlider::setRange() takes them the other way
// round; slider(30, 100, 1) means value 30 in the range 1 to 100.
QVariantMap slider(int value, int maximum, int minimum)
{
    return {{kValue, value}, {kMaximum, maximum}, {kMinimum, minimum}};
}

// A grid of controls, `margin` from the frame's edges, `spacing` apart.
QGridLayout *gridOn(QWidget *frame, int margin, int spacing)
{
    // Passing the frame to the constructor installs the layout on it, so the frame must not have a
    // layout yet.
    auto *layout = new QGridLayout(frame);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setHorizontalSpacing(spacing);
    layout->setVerticalSpacing(spacing);
    return layout;
}

QIcon iconFrom(const QString &path, const QSize &size)
{
    return QIcon(setToolButtonIcons(path, size));
}

// The translated name of a button under its icon and as its tooltip.
void showName(QToolButton *button, const QString &item)
{
    const QString text = PanelForge::identifierText(item);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setToolTip(text);
    // Measured in the font that the button's style sheet gives it.
    button->ensurePolished();
    // The width is read here, so the button needs its fixed size before this call. A name too long
    // for the width less 5 pixels ends in an ellipsis, and the tooltip still holds it in full.
    button->setText(button->fontMetrics().elidedText(text, Qt::ElideRight, button->width() - 5));
}

} // namespace

QString PenBoxFrameTable::PanelLook::imagePath(const QString &folder, const QString &name) const
{
    // Nothing is put between the first two parts, which is why imageDir has to bring its own
    // separator. The three-argument arg() substitutes in one pass, so a percent sign in a path is
    // not taken for a placeholder.
    return QStringLiteral("%1%2/%3.png").arg(imageDir, folder, name);
}

PenBoxFrameTable::Metrics PenBoxFrameTable::metrics(int fontSize, const QSize &iconSize, int textures, int stamps)
{
    Metrics m;
    m.f = fontSize;
    m.iw = iconSize.width();
    m.ih = iconSize.height();
    // With a text size of 10 and 40 x 40 icons a button becomes 60 x 70. The examples below use
    // these numbers.
    m.bw = m.iw + 2 * m.f;
    m.bh = m.ih + 3 * m.f;
    m.textures = textures;
    m.stamps = stamps;
    return m;
}

int PenBoxFrameTable::circleSize(int iconWidth)
{
    // The step lies just above 32: an icon width of 32 gives 30, and 33 gives 40.
    return iconWidth > 32 ? 40 : 30;
}

int PenBoxFrameTable::titleHeight(int fontSize, bool shadow)
{
    // The two forms meet at a text size of 15, where both give 45; at 20 they give 50 with a
    // shadow and 60 without.
    return shadow ? fontSize + 30 : 3 * fontSize;
}

QSize PenBoxFrameTable::panelSize(const Metrics &m, int titleHeight)
{
    // For 60 x 70 buttons and a title height of 30 this is 552 x 266.
    return QSize(9 * m.bw + 12, 3 * m.bh + 26 + titleHeight);
}

PenBoxFrameTable::ButtonLook PenBoxFrameTable::buttonLook(const QString &frameId, const Metrics &m)
{
    // Sizes left unset stay invalid, and buildButtons() takes an invalid fixedSize as a sign to
    // leave the button's size alone. An empty folder likewise means that it sets no icon.
    ButtonLook look;
    if (frameId == BtnFrame) {
        look.folder = IconFolder;
        look.loadSize = look.shownSize = m.iconSize();
        look.fixedSize = m.buttonSize();
    } else if (frameId == ColorFrame) {
        // Colour buttons get no icon because buildButtons() paints them through a swatch style
        // sheet made from their id.
        look.fixedSize = m.iconSize();
    } else if (frameId == PalFrame) {
        look.folder = ImageFolder;
        look.loadSize = look.shownSize = m.iconSize() / 2.0;
        // Four of these fill the width of seven icons: with 40-pixel icons, 4 x 70 = 280. Two rows
        // of half a button height add up to bh, which the frame's height of bh + 10 allows for.
        look.fixedSize = QSize(7 * m.iw / 4, m.bh / 2);
    } else if (frameId == SmoothFrame) {
        look.folder = ImageFolder;
        // One button spans the whole line. Two of them stacked take ih + 2f, which matches the
        // frame height of ih + 10 + 2f with 10 to spare.
        look.loadSize = look.shownSize = look.fixedSize = QSize(7 * m.iw, m.ih / 2 + m.f);
    } else if (frameId == GestureFrame) {
        look.folder = ImageFolder;
        look.loadSize = look.fixedSize = QSize(2 * m.iw + m.f, 3 * m.bh / 2);
        // The picture is shown 2f lower than the button is tall, which leaves room for the name
        // that showName() puts under it.
        look.shownSize = QSize(2 * m.iw, 3 * m.bh / 2 - 2 * m.f);
        look.checkable = false;
    } else if (frameId == HandButtonFrame) {
        look.folder = IconFolder;
        look.loadSize = look.shownSize = m.iconSize();
        look.fixedSize = QSize(m.iw + m.iw / 8, m.ih);
    } else if (frameId == TextureFrame) {
        // Scaling a QSize by a real number rounds to whole pixels: 40 x 40 becomes 32 x 32, inside
        // a button of the full icon size.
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
    // Gesture buttons are named in every language, the pen-kind buttons just for zh_CN.
    return (frameId == BtnFrame && language == QLatin1String("zh_CN")) || frameId == GestureFrame;
}

QSize PenBoxFrameTable::comboSize(const QString &comboId, const Metrics &m)
{
    if (comboId == BlinkTime)
        return QSize(m.bw + 10, 2 * m.f);
    // Integer division: an icon width of 40 gives 40 + 5 = 45. Font and Lang, items 0 and 2 of the
    // handwriting list, share the left column of a two-column grid and so share the width 4 x 45 +
    // 2 = 182.
    const int cw = m.iw + m.iw / 8;
    const int height = 2 * m.f + 2;
    if (comboId == QLatin1String("Font") || comboId == QLatin1String("Lang"))
        return QSize(4 * cw + 2, height);
    if (comboId == PixelSize || comboId == HandTime)
        return QSize(2 * cw, height);
    // plainCombo() hands this result to setFixedSize() without checking it, so a new combo id
    // needs a branch above.
    return QSize();
}

QList<QToolButton *> PenBoxFrameTable::buildButtons(QFrame *frame, const QVariantMap &spec, const PanelLook &panel)
{
    const QString style = spec.value(ButtonStyleKey).toString();
    const QStringList items = spec.value(ListKey).toStringList();
    // A missing or zero count becomes 1, since the grid position below divides by it.
    const int perLine = qMax(1, spec.value(CountPerLineKey).toInt());
    // A frame without a known "ID" still gets its buttons, but with no icon and no fixed size.
    const QString id = frame->property("ID").toString();
    const ButtonLook look = buttonLook(id, panel.sizes);

    QGridLayout *layout = gridOn(frame, 2, 0);

    QList<QToolButton *> buttons;
    for (int i = 0; i < items.size(); ++i) {
        const QString &item = items.at(i);
        auto *button = new QToolButton(frame);
        button->setProperty("FrameName", id);
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);

        button->setProperty("ID", item);
        if (!look.folder.isEmpty()) {
            // The item doubles as the picture's file name, so renaming an id also means renaming
            // its picture.
            button->setIcon(iconFrom(panel.imagePath(look.folder, item), look.loadSize));
            button->setIconSize(look.shownSize);
        }
        if (look.fixedSize.isValid())
            button->setFixedSize(look.fixedSize);
        // Replaces the setting made above; gesture buttons end up not checkable.
        button->setCheckable(look.checkable);

        // In the colour frame the item itself is the colour, such as "#213faf", and the spec's
        // button style is ignored there.
        button->setStyleSheet(id == ColorFrame ? PenBoxStyles::swatch(item, panel.accent) : style);
        // Fills line by line: at 7 per line, item 9 goes to row 1, column 2.
        layout->addWidget(button, i / perLine, i % perLine, Qt::AlignCenter);
        // Has to follow the size and the style sheet, because the name is shortened to the
        // button's width in the button's own font.
        if (namesButtons(id, panel.language))
            showName(button, item);
        buttons << button;
    }
    return buttons;
}

QList<QComboBox *> PenBoxFrameTable::buildComboBoxes(QFrame *frame, const QVariantMap &spec, const PanelLook &panel)
{
    const QStringList items = spec.value(ListKey).toStringList();
    const QString style = spec.value(ComboStyleKey).toString();
    const QString id = frame->property("ID").toString();
    const int f = panel.sizes.f;
    // A transparent icon one pixel wide and 2f high goes in front of each item. It can't be seen,
    // but it makes the rows of the list at least that tall.
    const QSize blankSize(1, 2 * f);
    QPixmap blankPixmap(blankSize);
    blankPixmap.fill(Qt::transparent);
    const QIcon blank(blankPixmap);

    auto fill = [&blank, &blankSize](QComboBox *combo, const QStringList &texts) {
        combo->setIconSize(blankSize);
        for (const QString &text : texts)
            combo->addItem(blank, text);
    };
    // Captures by reference, so it can be used within this call but must not be stored. The
    // "FrameName" and "ID" properties tell a shared handler which box sent a signal.
    auto plainCombo = [&](const QString &comboId, const QStringList &texts) {
        auto *combo = new QComboBox(frame);
        combo->setProperty("FrameName", id);
        combo->setProperty("ID", comboId);
        combo->setStyleSheet(style);
        combo->setFixedSize(comboSize(comboId, panel.sizes));
        fill(combo, texts);
        return combo;
    };

    QList<QComboBox *> combos;
    if (id == LaserFrame) {
        auto *label = new QLabel(frame);
        label->setFixedHeight(2 * f);
        label->setText(QObject::tr("ID_PENBOX_SSSJ"));
        label->setStyleSheet(PenBoxStyles::label(f));
        QComboBox *combo = plainCombo(BlinkTime, items);
        combos << combo;

        auto *layout = new QHBoxLayout(frame);
        // The leading stretch pushes the label and the box to the right edge.
        layout->addStretch();
        layout->addWidget(label);
        layout->addWidget(combo);
    } else if (id == HandComboFrame) {
        QGridLayout *layout = gridOn(frame, 5, 2);
        for (int i = 0; i < items.size(); ++i) {
            const QString &item = items.at(i);
            QComboBox *combo = nullptr;
            if (item == QLatin1String("Font")) {
                auto *fonts = new QFontComboBox(frame);
                // QFontComboBox is editable by default, unlike QComboBox. It also lists the
                // installed fonts by itself, so fill() is not used for it.
                fonts->setEditable(false);
                fonts->setProperty("FrameName", id);
                fonts->setProperty("ID", item);
                fonts->setStyleSheet(PenBoxStyles::fontComboBox(f, panel.accent));
                fonts->setFixedSize(comboSize(item, panel.sizes));
                // It starts on the application's font; like the others it
                // starts on its first item.
                fonts->setCurrentIndex(0);
                combo = fonts;
            } else if (item == QLatin1String("HWPixelSize")) {
                QStringList fontSizes;
                const QList<int> standard = QFontDatabase::standardSizes();
                for (int size : standard)
                    fontSizes << QString::number(size);
                combo = plainCombo(item, fontSizes);
            } else if (item == QLatin1String("Lang")) {
                combo = plainCombo(item, panel.languages);
            } else if (item == QLatin1String("HWTime")) {
                combo = plainCombo(item, spec.value(TimeListKey).toStringList());
            } else {
                // An unknown item leaves its cell empty, because the position below comes from i
                // and not from the number of boxes made.
                continue;
            }
            // Two per line: item 2 goes to row 1, column 0.
            layout->addWidget(combo, i / 2, i % 2);
            combos << combo;
        }
    }
    // For any other frame the list is empty and no layout has been installed.
    return combos;
}

PenBoxFrameTable::SliderRow PenBoxFrameTable::buildSlider(QWidget *owner, QFrame *frame, const QVariantMap &spec,
                                                          const PanelLook &panel)
{
    const int maximum = spec.value(MaximumKey).toInt();
    const int minimum = spec.value(MinimumKey).toInt();
    const int value = spec.value(ValueKey).toInt();
    const QString id = frame->property("ID").toString();
    const QString defaultTexture = panel.imagePath(ImageFolder, QStringLiteral("ID_ZB_EDIT_STROKE_TEXTURE01"));
    const QSize iconSize = panel.sizes.iconSize();
    const int f = panel.sizes.f;

    auto *label = new QLabel(frame);
    label->setProperty("ID", QStringLiteral("m_lableNumber"));
    label->setFixedSize(50, 2 * f);
    label->setAlignment(Qt::AlignCenter);
    label->setText(QString::number(value));
    label->setStyleSheet(PenBoxStyles::label(f - 2));

    SliderRow row;
    row.slider = new QSlider(Qt::Horizontal, owner);
    row.slider->setProperty("FrameName", id);
    // Uses the frame's width at this moment, so the frame must already have its fixed size: a
    // 290-pixel frame with 40-pixel icons leaves 290 - 40 - 50 = 200 for the slider.
    row.slider->setFixedSize(frame->width() - iconSize.width() - label->width(), label->height() + 2);
    // The range goes first because QSlider clamps the value to the current range, which starts out
    // as 0 to 99; a value of 100 set earlier would become 99.
    row.slider->setRange(minimum, maximum);
    row.slider->setValue(value);
    row.slider->setStyleSheet(PenBoxStyles::slider(panel.accent));

    // Works on a copy, so the preview's extra keys don't reach the caller's spec.
    QVariantMap previewSpec = spec;
    previewSpec.insert(QStringLiteral("m_setBackColor"), panel.background);
    previewSpec.insert(QStringLiteral("m_setFixSize"), iconSize);
    previewSpec.insert(QStringLiteral("m_setIconSize"), QSize(panel.circleSize, panel.circleSize));
    previewSpec.insert(QStringLiteral("m_setDirPath"), defaultTexture);
    previewSpec.insert(QStringLiteral("m_nValue"), value);
    previewSpec.insert(QStringLiteral("ID"), id);
    row.preview = new paintWidget(frame);
    row.preview->move(5, 5);

    if (id == FluorescentFrame) {
        // This frame's label shows the opacity for the slider value in place of the raw number set
        // above. The slider itself keeps the raw value.
        label->setText(QString::number(BrushRecord::opacityAt(value), 'g', 6));
        previewSpec.insert(QStringLiteral("m_setColor"), QStringLiteral("#333333"));
    }
    // Runs after the last insert, since the preview is handed the whole map here; a key added
    // later would not be in it.
    row.preview->init(previewSpec);

    // The preview sits in the left margin, outside the layout.
    auto *layout = new QHBoxLayout(frame);
    layout->setSpacing(0);
    layout->setContentsMargins(iconSize.width() + 5, 5, 5, 5);
    layout->addWidget(row.slider, 0, Qt::AlignRight);
    layout->addWidget(label, 0, Qt::AlignLeft);
    return row;
}

QList<PenBoxFrameTable::Row> PenBoxFrameTable::rows(const Metrics &m)
{
    using B = Builder;
    using S = Style;
    // Twelve entries, two lines at 7 per line. The frame height in the table follows the size of
    // this list, so adding colours makes the frame taller.
    const QStringList colors{QStringLiteral("#333333"), QStringLiteral("#213faf"), QStringLiteral("#eb4849"),
                             QStringLiteral("#fa8f27"), QStringLiteral("#fce51d"), QStringLiteral("#62de62"),
                             QStringLiteral("#24ccfd"), QStringLiteral("#0186d5"), QStringLiteral("#f251d5"),
                             QStringLiteral("#7b17b5"), QStringLiteral("#999999"), QStringLiteral("#ffffff")};
    const QStringList handButtons{QStringLiteral("ID_ITEM_TEXT_CHAR_BOLD"),   QStringLiteral("ID_ITEM_TEXT_CHAR_UNDERLINE"),
                                  QStringLiteral("ID_ITEM_TEXT_CHAR_ITALIC"), QStringLiteral("ID_ITEM_TEXT_PARA_LEFT"),
                                  QStringLiteral("ID_ITEM_TEXT_PARA_CENTER"), QStringLiteral("ID_ITEM_TEXT_PARA_RIGHT")};
    // The order sets the grid cells in buildComboBoxes(): Font and HWPixelSize on the first line,
    // Lang and HWTime on the second.
    QVariantMap handCombos{{kList, QStringList{QStringLiteral("Font"), QStringLiteral("HWPixelSize"),
                                               QStringLiteral("Lang"), QStringLiteral("HWTime")}},
                           {TimeListKey, QStringList{QStringLiteral("1.2s"), QStringLiteral("1.5s"),
                                                     QStringLiteral("1.8s"), QStringLiteral("2.0s")}}};
    const QVariantMap laser{{kList, QStringList{QStringLiteral("1s"), QStringLiteral("2s"), QStringLiteral("3s"),
                                                QStringLiteral("4s")}}};
    // Seven icons plus 10 pixels for margins: 290 for 40-pixel icons. The stamp gallery nearly
    // uses it up: 4 x 70 for the entries, 2 x 2 for margins and 3 x 1 for spacing make 287.
    const int cw = 7 * m.iw + 10;
    // The texture pen is left out because it has a width slider of its own, m_TextureWidthFrame.
    const QStringList widthPens{kSmooth, kFreehand, kFluorescent, kLaser, kBrush, kBrushTip, kStamp};

    // Fields are given by position, so a new member in Row must be added at the same place in each
    // entry. Because spec keys carry over from earlier rows, each slider row sets value, maximum
    // and minimum together; leaving one out would pick up that of an earlier slider.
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
    // Zero metrics will do because just the ids and pen lists are read. The pen-kind frame has an
    // empty list and is left out of the result, although it shows for every pen.
    // ID_ITEM_STROKE_SMOOTH, for example, gives m_ColorFrame, m_SmoothFrame and m_PenWidthFrame.
    for (const Row &row : rows(Metrics()))
        if (!row.shownFor.isEmpty() && row.shownFor.contains(penId))
            frames << row.id;
    return frames;
}
