/*
 * Fills existing frames with their controls: the title, grids of buttons, combo boxes, sliders
 * with a preview, and the texture and stamp galleries. Apart from the title, the contents come
 * from a spec map or the panel's lists, and the input controls get the frame's "ID" as "FrameName"
 * beside an "ID" of their own, by which the slots recognise them. Sizes and style sheets are set
 * before positions or texts are computed from them. Combo boxes and sliders get their first values
 * before their signals are connected, so that building the panel stores nothing in the brush
 * record.
 */
#include "pen_shape/zbpenboxpanel.h"

#include "common/checkedpicture.h"
#include "common/flowlayout.h"
#include "common/framesetting.h"
#include "common/toolbuttonicons.h"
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
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

using namespace PenBoxControls;

namespace {

// Keys of the spec map that a builder receives. A key that the map lacks reads as an empty text,
// an empty list or 0, so a misspelt one gives an empty frame or a zero range rather than an error.
const QString kButtonStyle = QStringLiteral("strButtonStyleSheet");
const QString kList = QStringLiteral("strList");
const QString kCountPerLine = QStringLiteral("m_nCountPerLine");
const QString kComboStyle = QStringLiteral("strComboBoxStyleSheet");
const QString kTimeList = QStringLiteral("strList_Time");
const QString kValue = QStringLiteral("m_nValue");
const QString kMaximum = QStringLiteral("SliderMaximum");
const QString kMinimum = QStringLiteral("SliderMinimum");

QIcon iconFrom(const QString &path, const QSize &size)
{
    return QIcon(setToolButtonIcons(path, size));
}

} // namespace

// How the buttons of one button frame look: where their icon comes from,
// the sizes it is loaded and shown at, the button size and checkability.
struct ZBPenBoxPanel::ButtonLook
{
    QString folder; // empty: no icon
    // The size the icon is loaded at; it can be larger than the size it is shown at, as in
    // GestureFrame.
    QSize loadSize;
    QSize shownSize;
    // Left invalid, it leaves the button's size to the layout and the style.
    QSize fixedSize;
    bool checkable = true;
};

void ZBPenBoxPanel::createTitleFrame(QFrame *frame, QVariantMap spec)
{
    Q_UNUSED(spec)
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setAlignment(Qt::AlignVCenter);
    m_pTitleLabel->setText(QObject::tr("ID_ITEM_STROKE_SMOOTH"));
    // The label carries the same ID as its frame.
    m_pTitleLabel->setProperty("ID", frame->property("ID"));
    m_pTitleLabel->setStyleSheet(PenBoxStyles::title(m_setFontSize + 2));

    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(10, 0, 20, 0);
    layout->setSpacing(10);
    // Adding the label to the frame's layout also makes it a child of the frame; it was created
    // under the panel. Its first text stays until buttonChosen puts the name of the chosen pen
    // there.
    layout->addWidget(m_pTitleLabel);
}

// Derives the pixel sizes of one frame's buttons from the font, icon and button sizes of the
// panel. A frame id that is not listed gets the default look: no icon, no fixed size, checkable.
ZBPenBoxPanel::ButtonLook ZBPenBoxPanel::buttonLook(const QString &frameId) const
{
    // The examples below take a font size of 16, icons of 40 x 40 and buttons of 60 x 60. The
    // divisions of int values drop the remainder, so the factor is multiplied in first: 7 * 30 / 4
    // is 52, while 7 * (30 / 4) would be 49.
    const int f = m_setFontSize;
    const int iw = m_setIconSize.width();
    const int ih = m_setIconSize.height();
    const int bh = m_btnSize.height();

    ButtonLook look;
    if (frameId == BtnFrame) {
        look.folder = IconFolder;
        look.loadSize = look.shownSize = m_setIconSize;
        look.fixedSize = m_btnSize;
    } else if (frameId == ColorFrame) {
        look.fixedSize = m_setIconSize;
    } else if (frameId == PalFrame) {
        look.folder = ImageFolder;
        look.loadSize = look.shownSize = m_setIconSize / 2.0;
        // With the example sizes this is a button of 70 x 30 around an icon of 20 x 20.
        look.fixedSize = QSize(7 * iw / 4, bh / 2);
    } else if (frameId == SmoothFrame) {
        look.folder = ImageFolder;
        // The picture fills the whole button, 280 x 36 in the example.
        look.loadSize = look.shownSize = look.fixedSize = QSize(7 * iw, ih / 2 + f);
    } else if (frameId == GestureFrame) {
        look.folder = ImageFolder;
        // The button is 96 x 90 and the icon is shown at 80 x 58. The 2 * f pixels of height left
        // over make room for the text that applyButtonText puts under the icon.
        look.loadSize = look.fixedSize = QSize(2 * iw + f, 3 * bh / 2);
        look.shownSize = QSize(2 * iw, 3 * bh / 2 - 2 * f);
        look.checkable = false;
    } else if (frameId == HandButtonFrame) {
        look.folder = IconFolder;
        look.loadSize = look.shownSize = m_setIconSize;
        // One eighth wider than the icon, 45 x 40 in the example. The combo boxes of
        // HandComboFrame use the same width as their unit.
        look.fixedSize = QSize(iw + iw / 8, ih);
    }
    return look;
}

void ZBPenBoxPanel::createButtonFrame(QFrame *frame, QVariantMap spec)
{
    const QString style = spec.value(kButtonStyle).toString();
    const QStringList items = spec.value(kList).toStringList();
    // At least 1, because the grid position below divides by it and a missing key reads as 0.
    const int perLine = qMax(1, spec.value(kCountPerLine).toInt());
    const QString id = frame->property("ID").toString();
    const ButtonLook look = buttonLook(id);

    QGridLayout *layout = gridOn(frame, 2, 0);

    for (int i = 0; i < items.size(); ++i) {
        const QString &item = items.at(i);
        auto *button = new QToolButton(frame);
        button->setProperty("FrameName", id);
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);

        // The item text serves as the button's ID, as the name of its picture and, in ColorFrame,
        // as the colour itself, which is later stored as the pen's "Color".
        button->setProperty("ID", item);
        if (!look.folder.isEmpty()) {
            button->setIcon(iconFrom(imagePath(look.folder, item), look.loadSize));
            button->setIconSize(look.shownSize);
        }
        if (look.fixedSize.isValid())
            button->setFixedSize(look.fixedSize);
        button->setCheckable(look.checkable);

        button->setStyleSheet(id == ColorFrame ? PenBoxStyles::swatch(item, m_setCircleColor) : style);
        // Fills the grid row by row: with 4 per line, item 5 lands in row 1, column 1.
        layout->addWidget(button, i / perLine, i % perLine, Qt::AlignCenter);
        // Has to follow the fixed size and the style sheet, since the text is cut to the button's
        // width in the button's own font.
        applyButtonText(button, id, item);
        connect(button, &QToolButton::clicked, this, &ZBPenBoxPanel::slotClickedButton);
    }
}

void ZBPenBoxPanel::applyButtonText(QToolButton *button, const QString &frameId, const QString &item) const
{
    // Pen kinds get a text only under "zh_CN", gestures in every language. Other buttons keep the
    // icon-only style that createButtonFrame set.
    const bool named = (frameId == BtnFrame && m_setFrameLanguage == QLatin1String("zh_CN")) || frameId == GestureFrame;
    if (!named)
        return;
    const QString text = PanelForge::identifierText(item);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setToolTip(text);
    // Measured in the font that the button's style sheet gives it.
    button->ensurePolished();
    // A button 60 pixels wide leaves 55 for the text; a longer one ends in an ellipsis, and the
    // tool tip still shows it in full.
    button->setText(button->fontMetrics().elidedText(text, Qt::ElideRight, button->width() - 5));
}

void ZBPenBoxPanel::createComboBoxFrame(QFrame *frame, QVariantMap spec)
{
    const QStringList items = spec.value(kList).toStringList();
    const QString style = spec.value(kComboStyle).toString();
    const QString id = frame->property("ID").toString();
    const int f = m_setFontSize;
    // A transparent icon, one pixel wide and 2 * f high, goes in front of each item. It cannot be
    // seen but keeps the rows of the list at least that high.
    const QSize blankSize(1, 2 * f);
    QPixmap blankPixmap(blankSize);
    blankPixmap.fill(Qt::transparent);
    const QIcon blank(blankPixmap);

    // Both helpers capture local variables by reference, so they may be called only while this
    // function runs; the connections at the end capture by value instead.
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
    if (id == LaserFrame) {
        auto *label = new QLabel(frame);
        label->setFixedHeight(2 * f);
        label->setText(QObject::tr("ID_PENBOX_SSSJ"));
        label->setStyleSheet(PenBoxStyles::label(f));
        QComboBox *combo = plainCombo(QStringLiteral("BlinkTime"), QSize(m_btnSize.width() + 10, 2 * f), items);
        createDropButton(combo);
        combos << combo;

        auto *layout = new QHBoxLayout(frame);
        // The stretch pushes the label and the combo box to the right edge of the frame.
        layout->addStretch();
        layout->addWidget(label);
        layout->addWidget(combo);
    } else if (id == HandComboFrame) {
        // With icons 40 pixels wide the unit is 45, which makes the wide boxes 182 pixels and the
        // narrow ones 90.
        const int cw = m_setIconSize.width() + m_setIconSize.width() / 8;
        const int comboHeight = 2 * f + 2;
        QGridLayout *layout = gridOn(frame, 5, 2);
        for (int i = 0; i < items.size(); ++i) {
            const QString &item = items.at(i);
            QComboBox *combo = nullptr;
            if (item == QLatin1String("Font")) {
                auto *fonts = new QFontComboBox(frame);
                // QFontComboBox is editable by default; this limits the choice to the listed
                // fonts.
                fonts->setEditable(false);
                fonts->setProperty("FrameName", id);
                fonts->setProperty("ID", item);
                fonts->setStyleSheet(PenBoxStyles::fontComboBox(f, m_setCircleColor));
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
                // An unknown item is skipped, but its cell stays empty because the position
                // follows from the index in the list.
                continue;
            }
            createDropButton(combo);
            layout->addWidget(combo, i / 2, i % 2);
            combos << combo;
        }
    }

    // Connected only now, because adding the first item to an empty combo box moves its index from
    // -1 to 0 and would already store a value. The panel as context object also lets sender()
    // return the combo box inside slotComboxSelect.
    for (QComboBox *combo : qAsConst(combos)) {
        // The text of the newly chosen item, as the pen's value.
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, combo](int index) { slotComboxSelect(combo->itemText(index)); });
    }
}

// Lays a small arrow button over the combo box as its child. The combo box must already have its
// fixed size and both properties, because the position and the tags are taken from them.
void ZBPenBoxPanel::createDropButton(QComboBox *combo)
{
    auto *drop = new QPushButton(combo);
    drop->setIcon(PanelForge::CheckedPicture::icon(imagePath(ImageFolder, QStringLiteral("ID_CUSTOM_UP"))));
    drop->setIconSize(QSize(15, 15));
    drop->setFixedSize(15, 15);
    drop->setStyleSheet(PenBoxStyles::dropButton());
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
    const QString defaultTexture = imagePath(ImageFolder, QStringLiteral("ID_ZB_EDIT_STROKE_TEXTURE01"));
    const bool opacity = id == FluorescentFrame;

    auto *label = new QLabel(frame);
    // slotSliderChangeValue finds the number label by this ID, so the two spellings must stay the
    // same.
    label->setProperty("ID", QStringLiteral("m_lableNumber"));
    label->setFixedSize(50, 2 * m_setFontSize);
    label->setAlignment(Qt::AlignCenter);
    label->setText(QString::number(value));
    label->setStyleSheet(PenBoxStyles::label(m_setFontSize - 2));

    auto *slider = new QSlider(Qt::Horizontal, this);
    slider->setProperty("FrameName", id);
    // The frame needs its final width by now: 300 pixels, less 40 for the icon and 50 for the
    // label, leave 210 for the slider.
    slider->setFixedSize(frame->width() - m_setIconSize.width() - label->width(), label->height() + 2);
    // The range comes before the value, since QSlider limits a value to the range it has at that
    // moment. With the default range of 0 to 99, a value of 100 would become 99.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setStyleSheet(PenBoxStyles::slider(m_setCircleColor));
    connect(slider, &QSlider::valueChanged, this, &ZBPenBoxPanel::slotSliderChangeValue);

    // A copy of the frame's spec, in which the entries below replace those of the same name.
    QVariantMap previewSpec = spec;
    previewSpec.insert(QStringLiteral("m_setBackColor"), m_setBackgroundColor);
    previewSpec.insert(QStringLiteral("m_setFixSize"), m_setIconSize);
    previewSpec.insert(QStringLiteral("m_setIconSize"), QSize(m_nCircleSize, m_nCircleSize));
    // The preview starts with this picture; choosing a texture replaces it in the preview of
    // m_TextureWidthFrame.
    previewSpec.insert(QStringLiteral("m_setDirPath"), defaultTexture);
    previewSpec.insert(QStringLiteral("m_nValue"), value);
    previewSpec.insert(QStringLiteral("ID"), id);
    auto *preview = new paintWidget(frame);
    preview->move(5, 5);

    if (opacity) {
        // The slot has not run for the first value, so the hundredths are converted here in the
        // same format: 45 shows as "0.45".
        label->setText(QString::number(value / 100.0f, 'g', 6));
        previewSpec.insert(QStringLiteral("m_setColor"), QStringLiteral("#333333"));
    }
    preview->init(previewSpec);
    connect(slider, &QSlider::valueChanged, preview, &paintWidget::onValueChanged);

    // The preview sits in the left margin, outside the layout.
    auto *layout = new QHBoxLayout(frame);
    layout->setSpacing(0);
    // The preview starts at x = 5; with icons 40 pixels wide the layout begins at 45, just to the
    // right of an area of one icon width.
    layout->setContentsMargins(m_setIconSize.width() + 5, 5, 5, 5);
    // This also moves the slider from the panel into the frame, where setSliderChangeValue looks
    // for it.
    layout->addWidget(slider, 0, Qt::AlignRight);
    layout->addWidget(label, 0, Qt::AlignLeft);
}

// Adds one button per entry, in list order. The frame's ID selects the list, and a frame that is
// neither gallery gets no buttons.
void ZBPenBoxPanel::createTextureFrame(QFrame *frame, FlowLayout *layout, QVariantMap spec)
{
    const QString id = frame->property("ID").toString();
    QVariantList entries;
    if (id == TextureFrame)
        entries = m_listTexture;
    else if (id == StampFrame)
        entries = m_listStamp;

    layout->setGeometry(frame->rect());
    for (const QVariant &entry : qAsConst(entries)) {
        const QVariantMap map = entry.toMap();
        // Both keys are overwritten in each round, so an entry without a "type" gets an empty one
        // and not that of the entry before it.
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
    if (id == TextureFrame || id == StampFrame) {
        // The picture's path is the button's ID; on a click it becomes the stored "DrawTexture" or
        // "Stamp" value.
        button->setProperty("ID", value);
        button->setProperty("DeleteBtn", type);
    }
    if (id == TextureFrame) {
        // Icons of 40 x 40 are shown here at 32 x 32, which leaves a rim inside the button.
        const QSize iconSize = m_setIconSize * 0.8;
        button->setIcon(iconFrom(value, iconSize));
        button->setIconSize(iconSize);
        button->setFixedSize(m_setIconSize);
    } else if (id == StampFrame) {
        button->setIcon(iconFrom(value, m_setIconSize));
        button->setIconSize(m_setIconSize);
        // In the example of buttonLook a stamp button is 70 x 56.
        button->setFixedSize(7 * iw / 4, m_setFontSize + m_setIconSize.height());
    }

    if (value == addButtonPath()) {
        // The add button starts an action and is no choice, so it must not stay checked after a
        // click. It gets no delete button either, whatever its type.
        button->setCheckable(false);
    } else if (type == QLatin1String("down")) {
        const QSize deleteSize = m_setIconSize / 3.0;
        // As a child of the gallery button it moves, hides and is destroyed together with it.
        auto *deleteButton = new QToolButton(button);
        deleteButton->setProperty("ID", QStringLiteral("delete"));
        deleteButton->setProperty("FrameName", id);
        // Tells slotClickedButton which picture to delete, since the button's own ID is just
        // "delete".
        deleteButton->setProperty("parentName", value);
        deleteButton->setAutoRaise(true);
        deleteButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        deleteButton->setStyleSheet(PenBoxStyles::deleteButton());
        deleteButton->setIcon(iconFrom(imagePath(ImageFolder, QStringLiteral("delete")), deleteSize));
        deleteButton->setIconSize(deleteSize);
        deleteButton->setFixedSize(deleteSize);
        // Near the top right corner, measured from the fixed width set above: 40 - 13 - 5 puts it
        // at x = 22 on a texture button, 70 - 13 - 5 at x = 52 on a stamp button.
        deleteButton->move(button->width() - iw / 3 - 5, 5);
        connect(deleteButton, &QToolButton::clicked, this, &ZBPenBoxPanel::slotClickedButton);
    }

    // A style sheet also reaches child widgets, but where the two conflict the delete button's own
    // sheet wins.
    button->setStyleSheet(m_strTextureStyle);
    layout->addWidget(button);
    // Gallery and delete buttons share one slot, which tells them apart by their ID.
    connect(button, &QToolButton::clicked, this, &ZBPenBoxPanel::slotClickedButton);
}
