// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pen_shape/paintwidget.h"
#include "pen_shape/penboxframetable.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <tuple>

namespace {

// Text size 12 and 48 x 48 icons: pen-kind buttons of 72 x 84.
PenBoxFrameTable::Metrics standardMetrics(int textures = 0, int stamps = 0)
{
    // Most expected numbers below follow from these two sizes; the gallery heights also depend on
    // the two counts.
    return PenBoxFrameTable::metrics(12, QSize(48, 48), textures, stamps);
}

PenBoxFrameTable::PanelLook standardLook()
{
    // The picture folder does not exist, so the builders have to manage without picture files,
    // while the paths they put together can still be compared.
    PenBoxFrameTable::PanelLook look;
    look.sizes = standardMetrics();
    look.imageDir = QStringLiteral("/no/such/folder/");
    look.accent = QStringLiteral("#ff8000");
    look.background = QStringLiteral("#fefefe");
    look.languages = QStringList{QStringLiteral("en_US"), QStringLiteral("de_DE")};
    // The circle size that belongs to 48 pixel icons, as derivedSizes() expects it.
    look.circleSize = 40;
    return look;
}

QStringList idsOf(const QList<QObject *> &controls)
{
    // Keeps the order of the controls, so comparing with a list of IDs checks order as well as
    // content.
    QStringList ids;
    for (const QObject *control : controls)
        ids << control->property("ID").toString();
    return ids;
}

// A list of button or combo box pointers does not convert to a list of QObject pointers, so this
// copies them into one, for idsOf() to take either kind.
template<typename T>
QList<QObject *> objects(const QList<T *> &controls)
{
    return QList<QObject *>(controls.cbegin(), controls.cend());
}

// A frame as the panel makes it: an "ID" and a fixed size.
std::unique_ptr<QFrame> frameFor(const QString &id, const QSize &size = QSize(346, 68))
{
    // The frame has no parent, so the returned pointer owns it, and with it the controls built
    // inside.
    auto frame = std::make_unique<QFrame>();
    frame->setProperty("ID", id);
    frame->setFixedSize(size);
    return frame;
}

} // namespace

// The first group of tests checks sizes and looks as plain numbers, from static functions that
// need no widgets. The second group has the builders fill real frames and inspects what they made.
// Functions ending in _data supply the rows for the test of the same name.
class TestPenBoxFrameTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void derivedSizes_data();
    void derivedSizes();
    void frameRows();
    void galleryHeights_data();
    void galleryHeights();
    void framesShownFor_data();
    void framesShownFor();
    void buttonLooks_data();
    void buttonLooks();
    void comboSizes_data();
    void comboSizes();
    void buttonNames_data();
    void buttonNames();

    void buildButtons();
    void buildComboBoxes_data();
    void buildComboBoxes();
    void buildSlider_data();
    void buildSlider();
};

void TestPenBoxFrameTable::derivedSizes_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<int>("circle");
    QTest::addColumn<int>("title");
    QTest::addColumn<QSize>("panel");

    // A button is the icon plus two text sizes wide and three high: 48 + 24 = 72 and 48 + 36 = 84.
    // The title takes three text sizes, 36. The panel is nine buttons plus 12 wide, 9 * 72 + 12 =
    // 660, and three buttons plus 26 and the title high, 252 + 26 + 36 = 314.
    QTest::newRow("48 px icons") << 12 << QSize(48, 48) << false << QSize(72, 84) << 40 << 36 << QSize(660, 314);
    // The shadow adds 6 to the title, and the panel grows by the same 6.
    QTest::newRow("with a shadow") << 12 << QSize(48, 48) << true << QSize(72, 84) << 40 << 42 << QSize(660, 320);
    QTest::newRow("32 px icons") << 10 << QSize(32, 32) << false << QSize(52, 62) << 30 << 30 << QSize(480, 242);
    // One pixel more than the row above takes the circle from 30 to 40, so the step lies right
    // after 32.
    QTest::newRow("33 px icons") << 10 << QSize(33, 33) << false << QSize(53, 63) << 40 << 30 << QSize(489, 245);
    // A spec without sizes still gives numbers, built from the invalid size.
    QTest::newRow("no sizes") << 0 << QSize() << false << QSize(-1, -1) << 30 << 0 << QSize(3, 23);
}

void TestPenBoxFrameTable::derivedSizes()
{
    QFETCH(int, fontSize);
    QFETCH(QSize, iconSize);
    QFETCH(bool, shadow);
    QFETCH(QSize, button);
    QFETCH(int, circle);
    QFETCH(int, title);
    QFETCH(QSize, panel);

    const PenBoxFrameTable::Metrics metrics = PenBoxFrameTable::metrics(fontSize, iconSize, 0, 0);
    QCOMPARE(metrics.buttonSize(), button);
    QCOMPARE(metrics.iconSize(), iconSize);
    QCOMPARE(PenBoxFrameTable::circleSize(iconSize.width()), circle);
    QCOMPARE(PenBoxFrameTable::titleHeight(fontSize, shadow), title);
    // The expected title height goes in, so a wrong title does not also show up as a wrong panel.
    // With no sizes at all this gives 9 * -1 + 12 = 3 by 3 * -1 + 26 + 0 = 23.
    QCOMPARE(PenBoxFrameTable::panelSize(metrics, title), panel);
}

// The order of the rows is part of what is checked, since these tests also reach the two galleries
// by position, 9 and 11.
void TestPenBoxFrameTable::frameRows()
{
    using B = PenBoxFrameTable::Builder;
    const QList<PenBoxFrameTable::Row> rows = PenBoxFrameTable::rows(standardMetrics(14, 8));
    // The pen frame holds four by three buttons plus 6: 4 * 72 + 6 = 294 and 3 * 84 + 6 = 258. The
    // other button frames and the galleries are their lines of buttons plus 10 high; two lines of
    // 48 pixel swatches give 106.
    const QList<std::tuple<QString, B, QSize>> expected{
        {"m_BtnFrame", B::Buttons, QSize(294, 258)},
        {"m_ColorFrame", B::Buttons, QSize(346, 106)},
        {"m_SmoothFrame", B::Buttons, QSize(346, 82)},
        {"m_FluorescentFrame", B::Slider, QSize(346, 58)},
        {"m_LaserFrame", B::ComboBoxes, QSize(346, 48)},
        {"m_PalFrame", B::Buttons, QSize(346, 94)},
        {"m_HandFrame_Button", B::Buttons, QSize(346, 58)},
        {"m_HandFrame_Combox", B::ComboBoxes, QSize(346, 68)},
        {"m_GestureFrame", B::Buttons, QSize(346, 262)},
        {"m_TextureFrame", B::Gallery, QSize(346, 106)},
        {"m_TextureWidthFrame", B::Slider, QSize(346, 58)},
        {"m_StampFrame", B::Gallery, QSize(346, 130)},
        {"m_PenWidthFrame", B::Slider, QSize(346, 58)},
    };
    // Checked before the loop, because a failed comparison ends the test here and at(i) is then
    // never asked for a row that does not exist.
    QCOMPARE(rows.size(), expected.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).id, std::get<0>(expected.at(i)));
        // The message names the frame, as the builder's value alone would not tell which row is
        // wrong.
        QVERIFY2(rows.at(i).builder == std::get<1>(expected.at(i)), qPrintable(rows.at(i).id));
        QCOMPARE(rows.at(i).size, std::get<2>(expected.at(i)));
    }
    QCOMPARE(rows.at(9).layoutMargin, 3);
    QCOMPARE(rows.at(9).layoutSpacing, 0);
    QCOMPARE(rows.at(11).layoutMargin, 2);
    QCOMPARE(rows.at(11).layoutSpacing, 1);
}

void TestPenBoxFrameTable::galleryHeights_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("textureHeight");
    QTest::addColumn<int>("stampHeight");

    // Textures stand seven to a line of 48 pixels and stamps four to a line of 60, each with 10
    // pixels on top. Without entries just the 10 remain.
    QTest::newRow("none") << 0 << 10 << 10;
    QTest::newRow("one row of stamps") << 4 << 58 << 70;
    // Five stamps need a second line, 2 * 60 + 10 = 130, while five textures still fit on one, 48
    // + 10 = 58.
    QTest::newRow("two rows of stamps") << 5 << 58 << 130;
    QTest::newRow("one row of textures") << 7 << 58 << 130;
    // The eighth texture opens a second line, 2 * 48 + 10 = 106; eight stamps still fill exactly
    // two.
    QTest::newRow("two rows of textures") << 8 << 106 << 130;
}

void TestPenBoxFrameTable::galleryHeights()
{
    QFETCH(int, entries);
    QFETCH(int, textureHeight);
    QFETCH(int, stampHeight);

    // Both galleries get the same count, so each row tests the two line lengths at once.
    const QList<PenBoxFrameTable::Row> rows = PenBoxFrameTable::rows(standardMetrics(entries, entries));
    // The IDs are compared first, so that a row moved within the table is not mistaken for a wrong
    // height.
    QCOMPARE(rows.at(9).id, QStringLiteral("m_TextureFrame"));
    QCOMPARE(rows.at(9).size.height(), textureHeight);
    QCOMPARE(rows.at(11).id, QStringLiteral("m_StampFrame"));
    QCOMPARE(rows.at(11).size.height(), stampHeight);
}

void TestPenBoxFrameTable::framesShownFor_data()
{
    QTest::addColumn<QString>("penId");
    QTest::addColumn<QStringList>("frames");

    // In creation order, whatever order the frames are shown in.
    QTest::newRow("smooth") << "ID_ITEM_STROKE_SMOOTH"
                            << QStringList{"m_ColorFrame", "m_SmoothFrame", "m_PenWidthFrame"};
    // The width slider's frame serves several pens; the smooth pen above lists it too.
    QTest::newRow("stamp") << "ID_ITEM_STROKE_STAMP" << QStringList{"m_StampFrame", "m_PenWidthFrame"};
    QTest::newRow("gesture") << "ID_ITEM_STROKE_GESTURE" << QStringList{"m_GestureFrame"};
    // A frame's identifier is not a pen's, and an unknown identifier gives an empty list.
    QTest::newRow("no pen") << "m_BtnFrame" << QStringList();
    QTest::newRow("empty") << "" << QStringList();
}

void TestPenBoxFrameTable::framesShownFor()
{
    QFETCH(QString, penId);
    QFETCH(QStringList, frames);

    QCOMPARE(PenBoxFrameTable::framesShownFor(penId), frames);
}

// For each frame, the look names the picture folder, the size a picture is loaded at, the size it
// is shown at, the button's fixed size and whether it can be checked.
void TestPenBoxFrameTable::buttonLooks_data()
{
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<QString>("frameId");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QSize>("loaded");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QSize>("fixed");
    QTest::addColumn<bool>("checkable");

    const QSize icon(48, 48);
    QTest::newRow("pen kinds") << icon << "m_BtnFrame" << "64_64" << icon << icon << QSize(72, 84) << true;
    // Swatches carry no picture: the folder is empty and both picture sizes are the invalid
    // QSize().
    QTest::newRow("swatches") << icon << "m_ColorFrame" << "" << QSize() << QSize() << icon << true;
    QTest::newRow("brush tips") << icon << "m_PalFrame" << "qml" << QSize(24, 24) << QSize(24, 24) << QSize(84, 42)
                                << true;
    QTest::newRow("line styles") << icon << "m_SmoothFrame" << "qml" << QSize(336, 36) << QSize(336, 36)
                                 << QSize(336, 36) << true;
    // The one row where the picture is loaded larger than it is shown, and the one whose buttons
    // cannot be checked.
    QTest::newRow("gestures") << icon << "m_GestureFrame" << "qml" << QSize(108, 126) << QSize(96, 102)
                              << QSize(108, 126) << false;
    QTest::newRow("handwriting") << icon << "m_HandFrame_Button" << "64_64" << icon << icon << QSize(54, 48) << true;
    // An empty folder does not mean no picture here, since the load size is valid, unlike for the
    // swatches.
    QTest::newRow("textures") << icon << "m_TextureFrame" << "" << QSize(38, 38) << QSize(38, 38) << icon << true;
    QTest::newRow("stamps") << icon << "m_StampFrame" << "" << icon << icon << QSize(84, 60) << true;
    // A frame without buttons of its own gets no sizes, yet checkable is still true.
    QTest::newRow("a slider row") << icon << "m_PenWidthFrame" << "" << QSize() << QSize() << QSize() << true;
    // Scaled icon sides round to the nearest pixel; divided sizes truncate.
    QTest::newRow("odd brush tips") << QSize(47, 47) << "m_PalFrame" << "qml" << QSize(24, 24) << QSize(24, 24)
                                    << QSize(82, 41) << true;
    // Four fifths of 47 is 37.6, which rounds up to 38, and 48 gives 38.4, which rounds down to
    // the same. For the brush tips above, half of 47 rounds to 24, while the button's 47 * 7 / 4 =
    // 82.25 and 47 * 7 / 8 = 41.125 are cut to 82 and 41.
    QTest::newRow("odd textures") << QSize(47, 47) << "m_TextureFrame" << "" << QSize(38, 38) << QSize(38, 38)
                                  << QSize(47, 47) << true;
}

void TestPenBoxFrameTable::buttonLooks()
{
    QFETCH(QSize, iconSize);
    QFETCH(QString, frameId);
    QFETCH(QString, folder);
    QFETCH(QSize, loaded);
    QFETCH(QSize, shown);
    QFETCH(QSize, fixed);
    QFETCH(bool, checkable);

    // The text size stays at 12 throughout. It matters for the pen kinds, whose button is 48 + 2 *
    // 12 wide and 48 + 3 * 12 high.
    const auto look = PenBoxFrameTable::buttonLook(frameId, PenBoxFrameTable::metrics(12, iconSize, 0, 0));
    QCOMPARE(look.folder, folder);
    QCOMPARE(look.loadSize, loaded);
    QCOMPARE(look.shownSize, shown);
    QCOMPARE(look.fixedSize, fixed);
    QCOMPARE(look.checkable, checkable);
}

void TestPenBoxFrameTable::comboSizes_data()
{
    QTest::addColumn<QString>("comboId");
    QTest::addColumn<QSize>("size");

    QTest::newRow("font") << "Font" << QSize(218, 26);
    QTest::newRow("language") << "Lang" << QSize(218, 26);
    QTest::newRow("text size") << "HWPixelSize" << QSize(108, 26);
    QTest::newRow("recognition time") << "HWTime" << QSize(108, 26);
    // The blink time box is smaller than the handwriting boxes in both directions.
    QTest::newRow("blink time") << "BlinkTime" << QSize(82, 24);
    // An identifier that belongs to no combo box gives the invalid QSize(), not a default size.
    QTest::newRow("no combo box") << "Width" << QSize();
}

void TestPenBoxFrameTable::comboSizes()
{
    QFETCH(QString, comboId);
    QFETCH(QSize, size);

    QCOMPARE(PenBoxFrameTable::comboSize(comboId, standardMetrics()), size);
}

// Whether names are shown depends on the frame first. The pen kinds have them in Chinese but not
// in English, gestures have them in English too, and brush tips go without even in Chinese.
void TestPenBoxFrameTable::buttonNames_data()
{
    QTest::addColumn<QString>("frameId");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("named");

    QTest::newRow("pen kinds in Chinese") << "m_BtnFrame" << "zh_CN" << true;
    QTest::newRow("pen kinds in English") << "m_BtnFrame" << "en_US" << false;
    QTest::newRow("gestures") << "m_GestureFrame" << "en_US" << true;
    QTest::newRow("brush tips in Chinese") << "m_PalFrame" << "zh_CN" << false;
}

void TestPenBoxFrameTable::buttonNames()
{
    QFETCH(QString, frameId);
    QFETCH(QString, language);
    QFETCH(bool, named);

    QCOMPARE(PenBoxFrameTable::namesButtons(frameId, language), named);
}

void TestPenBoxFrameTable::buildButtons()
{
    // Two lines of 126 pixel gesture buttons plus 10 make the 262.
    const auto frame = frameFor(QStringLiteral("m_GestureFrame"), QSize(346, 262));
    const QStringList items{QStringLiteral("ID_PENBOX_GESTURE01"), QStringLiteral("ID_PENBOX_GESTURE02"),
                            QStringLiteral("ID_PENBOX_GESTURE03"), QStringLiteral("ID_PENBOX_GESTURE04")};
    // Four items at three to a line force a second line, so the wrap is tested as well.
    const QVariantMap spec{{PenBoxFrameTable::ListKey, items},
                           {PenBoxFrameTable::CountPerLineKey, 3},
                           {PenBoxFrameTable::ButtonStyleKey, QStringLiteral("QToolButton{color: red;}")}};

    const QList<QToolButton *> buttons = PenBoxFrameTable::buildButtons(frame.get(), spec, standardLook());
    QCOMPARE(idsOf(objects(buttons)), items);
    // The buttons returned are all the buttons in the frame, in the same order. As its children
    // they are deleted with it.
    QCOMPARE(frame->findChildren<QToolButton *>(), buttons);
    auto *grid = qobject_cast<QGridLayout *>(frame->layout());
    QVERIFY(grid);
    for (int i = 0; i < buttons.size(); ++i) {
        QToolButton *button = buttons.at(i);
        // Each control carries the ID of its frame, so its origin can be read from the control
        // alone.
        QCOMPARE(button->property("FrameName").toString(), QStringLiteral("m_GestureFrame"));
        QCOMPARE(button->size(), QSize(108, 126));
        QVERIFY(!button->isCheckable());
        QCOMPARE(button->styleSheet(), QStringLiteral("QToolButton{color: red;}"));
        // Gestures show their names; untranslated, the name is the ID.
        QCOMPARE(button->toolTip(), items.at(i));
        // getItemPosition() leaves these untouched for a button that is not in the grid. Starting
        // the row at -1 makes that case fail below.
        int row = -1;
        int column = -1;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
        // The fourth button, i = 3, belongs at row 3 / 3 = 1 and column 3 % 3 = 0.
        QCOMPARE(row, i / 3);
        QCOMPARE(column, i % 3);
    }
}

void TestPenBoxFrameTable::buildComboBoxes_data()
{
    QTest::addColumn<QString>("frameId");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("combos");

    // The list means different things by frame: for the laser it holds the texts of a single box,
    // for handwriting the IDs of the boxes to make.
    QTest::newRow("laser") << "m_LaserFrame" << QStringList{"1s", "2s", "3s", "4s"} << QStringList{"BlinkTime"};
    QTest::newRow("handwriting") << "m_HandFrame_Combox" << QStringList{"Font", "HWPixelSize", "Lang", "HWTime"}
                                 << QStringList{"Font", "HWPixelSize", "Lang", "HWTime"};
    // Only the four known boxes are made; another item leaves its cell empty.
    QTest::newRow("an unknown item") << "m_HandFrame_Combox" << QStringList{"Lang", "Colour", "HWTime"}
                                     << QStringList{"Lang", "HWTime"};
    // Frames other than these two get no combo boxes, even when the list has items.
    QTest::newRow("another frame") << "m_ColorFrame" << QStringList{"1s"} << QStringList();
}

void TestPenBoxFrameTable::buildComboBoxes()
{
    QFETCH(QString, frameId);
    QFETCH(QStringList, items);
    QFETCH(QStringList, combos);

    const auto frame = frameFor(frameId);
    // The recognition times come under a key of their own, because the handwriting list is already
    // taken up by the box IDs.
    const QStringList times{QStringLiteral("1.2s"), QStringLiteral("2.0s")};
    const QVariantMap spec{{PenBoxFrameTable::ListKey, items},
                           {PenBoxFrameTable::TimeListKey, times},
                           {PenBoxFrameTable::ComboStyleKey, QStringLiteral("QComboBox{color: blue;}")}};
    const PenBoxFrameTable::PanelLook look = standardLook();

    const QList<QComboBox *> made = PenBoxFrameTable::buildComboBoxes(frame.get(), spec, look);
    // The order is compared too: boxes come back in the order the spec lists them.
    QCOMPARE(idsOf(objects(made)), combos);
    for (QComboBox *combo : made) {
        const QString id = combo->property("ID").toString();
        QCOMPARE(combo->property("FrameName").toString(), frameId);
        QCOMPARE(combo->size(), PenBoxFrameTable::comboSize(id, look.sizes));
        // No choice is passed in, so each box has to start on its first entry.
        QCOMPARE(combo->currentIndex(), 0);
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        // Each kind of box draws its texts from another source: the item list, the languages of
        // the look, or the time list. The fonts depend on the machine, so there the type of the
        // box is checked instead.
        if (id == QLatin1String("BlinkTime"))
            QCOMPARE(texts, items);
        else if (id == QLatin1String("Lang"))
            QCOMPARE(texts, look.languages);
        else if (id == QLatin1String("HWTime"))
            QCOMPARE(texts, times);
        else if (id == QLatin1String("Font"))
            QVERIFY(qobject_cast<QFontComboBox *>(combo));
        else
            QVERIFY(!texts.isEmpty());
    }
}

void TestPenBoxFrameTable::buildSlider_data()
{
    QTest::addColumn<QString>("frameId");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QVariant>("previewColor");

    // The spec's value is 30 in both rows. The opacity label shows it as a fraction, 30 / 100 =
    // 0.3, the width label as it stands.
    QTest::newRow("opacity") << "m_FluorescentFrame" << "0.3" << QVariant(QStringLiteral("#333333"));
    // The invalid QVariant stands for a preview that was given no colour.
    QTest::newRow("width") << "m_PenWidthFrame" << "30" << QVariant();
}

void TestPenBoxFrameTable::buildSlider()
{
    QFETCH(QString, frameId);
    QFETCH(QString, number);
    QFETCH(QVariant, previewColor);

    // The owner lives on the stack and the frame is its child, so everything built below is gone
    // when the function returns.
    QWidget owner;
    auto *frame = new QFrame(&owner);
    frame->setProperty("ID", frameId);
    frame->setFixedSize(346, 58);
    const QVariantMap spec{{PenBoxFrameTable::ValueKey, 30},
                           {PenBoxFrameTable::MaximumKey, 100},
                           {PenBoxFrameTable::MinimumKey, 1}};

    const PenBoxFrameTable::SliderRow row = PenBoxFrameTable::buildSlider(&owner, frame, spec, standardLook());
    QVERIFY(row.slider);
    QVERIFY(row.preview);
    // Made on the owner, the slider ends up in the frame, behind the label
    // and the preview.
    QCOMPARE(row.slider->parentWidget(), frame);
    // children() lists objects in the order they joined the frame. The slider is compared with the
    // last place rather than with index 2, so other children, such as a layout, may stand between.
    const QObjectList children = frame->children();
    QVERIFY(qobject_cast<QLabel *>(children.at(0)));
    QCOMPARE(children.at(1), row.preview);
    QCOMPARE(children.indexOf(row.slider), children.size() - 1);

    QCOMPARE(row.slider->property("FrameName").toString(), frameId);
    // 30 lies inside the range from 1 to 100, so QSlider has no reason to clamp it.
    QCOMPARE(row.slider->minimum(), 1);
    QCOMPARE(row.slider->maximum(), 100);
    QCOMPARE(row.slider->value(), 30);
    QCOMPARE(row.slider->size(), QSize(248, 26));
    QCOMPARE(frame->findChild<QLabel *>()->text(), number);
    const QVariantMap preview = row.preview->getParams();
    // value() returns an invalid QVariant for a key that is absent, which is what the width row
    // expects.
    QCOMPARE(preview.value(QStringLiteral("m_setColor")), previewColor);
    // The circle size of the look, 40, used for both sides.
    QCOMPARE(preview.value(QStringLiteral("m_setIconSize")).toSize(), QSize(40, 40));
    // Both kinds of slider use the same picture, addressed as the image folder plus "qml/" and the
    // file name.
    QCOMPARE(preview.value(QStringLiteral("m_setDirPath")).toString(),
             QStringLiteral("/no/such/folder/qml/ID_ZB_EDIT_STROKE_TEXTURE01.png"));
}

// Generates main() for the test class; the moc output included after it supplies the class's
// meta-object code.
QTEST_MAIN(TestPenBoxFrameTable)

#include "tst_penboxframetable.moc"
