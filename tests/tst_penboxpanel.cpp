// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "penboxfixture.h"
#include "pen_shape/paintwidget.h"
#include "pen_shape/zbpenboxpanel.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// An object without the property yields an empty string, just like one whose ID is empty. Where
// that difference matters, test property("ID").isValid() instead, as controlsIn() does.
QString idOf(const QObject *object)
{
    return object->property("ID").toString();
}

// The controls of one frame that carry an "ID", in creation order.
template<typename T>
QList<T *> controlsIn(const QFrame *frame)
{
    QList<T *> controls;
    // The search is recursive, so nested controls are found as well: a gallery's delete buttons
    // along with the buttons that hold them, and the drop button inside a combo box. Callers that
    // count or compare must allow for this.
    const QList<T *> all = frame->findChildren<T *>();
    for (T *control : all) {
        if (control->property("ID").isValid())
            controls << control;
    }
    return controls;
}

QStringList idsOf(const QList<QToolButton *> &buttons)
{
    QStringList ids;
    for (const QToolButton *button : buttons)
        ids << idOf(button);
    return ids;
}

QToolButton *galleryButton(const QFrame *frame, const QString &id)
{
    // Direct children only, because a delete button is a QToolButton too and lives inside a
    // gallery button. Returns null when no button has the id; removeButtonFromLayout() relies on
    // that to show that a button can no longer be found.
    const QList<QToolButton *> buttons = frame->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolButton *button : buttons) {
        if (idOf(button) == id)
            return button;
    }
    return nullptr;
}

// Works because a gallery button has at most one tool button as a direct child. Null means that
// the entry has no delete button, as with built-in pictures and the add button.
QToolButton *deleteButtonOf(const QToolButton *button)
{
    return button->findChild<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

// Builds real panels from a spec map and inspects the widgets that result. init() and cleanup()
// surround each data row, so every run starts with a new picture folder and a new application
// object. A test takes bandSpec() or fixedSpec(), changes the keys it is about, hands the map to
// makePanel() and looks up frames by their ID. Nearly all expected pixel values belong to
// fixedSpec(); sizes() also covers the widths of bandSpec().
class TestPenBoxPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void sizes_data();
    void sizes();
    void circleBox_data();
    void circleBox();
    void controlSizes_data();
    void controlSizes();

    void buttonFrames_data();
    void buttonFrames();
    void sliderFrames_data();
    void sliderFrames();
    void comboBoxes_data();
    void comboBoxes();
    void dropButtons();
    void titleRow();

    void galleries_data();
    void galleries();
    void galleryHeights_data();
    void galleryHeights();
    void missingPictureLeavesNoIcon();

    void smoothPenFramesShow();
    void columnOrder();
    void styleSheets();
    void buttonTexts_data();
    void buttonTexts();
    void translatedNames();

    void findFrameById();
    void showSelectedDeleteButton();
    void removeButtonFromLayout();
    void sparseSpecStillBuilds();

private:
    QVariantMap bandSpec(int desktopWidth) const;
    QVariantMap fixedSpec() const;
    std::unique_ptr<ZBPenBoxPanel> makePanel(const QVariantMap &spec) const;
    QFrame *frame(ZBPenBoxPanel &panel, const QString &id) const;

    // The pictures that the spec's paths point to. It must exist before a spec is made, since
    // bandSpec() takes the folder and both picture lists from it.
    std::unique_ptr<PenBoxImages> m_images;
    // The source of the frame settings in bandSpec(). That method is const yet changes the desktop
    // width through this pointer, so the width stays set until the next call or until cleanup().
    std::unique_ptr<ExampleApplication> m_app;
};

void TestPenBoxPanel::init()
{
    m_images = std::make_unique<PenBoxImages>();
    // When this fails, QtTest skips the test function, so no test runs with m_app still null.
    QVERIFY(m_images->isValid());
    m_app = std::make_unique<ExampleApplication>(QStringLiteral("Slatewise"));
}

// Takes things down in the reverse order of init(). The panels are local to the test functions, so
// they are already destroyed when this runs.
void TestPenBoxPanel::cleanup()
{
    m_app.reset();
    m_images.reset();
}

QVariantMap TestPenBoxPanel::bandSpec(int desktopWidth) const
{
    // The width has to be set before the spec is read, because the sizes in the spec depend on it:
    // as sizes_data() shows, 800 gives 32 px icons and f 12, 1920 gives 48 px and f 14, and 3840
    // gives 64 px and f 16.
    m_app->frame()->setDesktopWidth(desktopWidth);
    QVariantMap spec = penBoxSpecFromFrame(m_app->getFrame(), m_images->path());
    spec.insert(QStringLiteral("TextureList"), m_images->textures());
    spec.insert(QStringLiteral("StampList"), m_images->stamps());
    spec.insert(QStringLiteral("LanguageList"), QStringList{QStringLiteral("zh_CN"), QStringLiteral("en_US")});
    return spec;
}

// The sizes that the layout's own worked example names: f 12, icons 48 x 48.
QVariantMap TestPenBoxPanel::fixedSpec() const
{
    QVariantMap spec = bandSpec(1920);
    // insert() replaces a value already stored under the key, so the f 14 that goes with a width
    // of 1920 becomes 12, while colours, folder and lists stay as bandSpec() made them.
    spec.insert(QStringLiteral("m_setFontSize"), 12);
    spec.insert(QStringLiteral("m_setIconSize"), QSize(48, 48));
    return spec;
}

std::unique_ptr<ZBPenBoxPanel> TestPenBoxPanel::makePanel(const QVariantMap &spec) const
{
    // The panel gets no parent, so the returned pointer is its sole owner and the panel goes away
    // at the end of the test. Its frames belong to it; pointers to them must not outlive it.
    auto panel = std::make_unique<ZBPenBoxPanel>(nullptr);
    panel->initSetUpPanel(spec);
    return panel;
}

// Returns null after the warning, and most callers use the result at once. The warning is then the
// last thing in the log before a crash, and it names the frame that wasn't found.
QFrame *TestPenBoxPanel::frame(ZBPenBoxPanel &panel, const QString &id) const
{
    QFrame *found = panel.findFrameById(id);
    if (!found)
        qWarning("no frame %s", qPrintable(id));
    return found;
}

void TestPenBoxPanel::sizes_data()
{
    QTest::addColumn<int>("desktopWidth"); // 0: the fixed example spec
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<QSize>("panelSize");
    QTest::addColumn<QSize>("btnFrame");
    QTest::addColumn<QSize>("penButton");
    // Seven icons and ten pixels more: 7 x 32 + 10 = 234, 7 x 48 + 10 = 346, 7 x 64 + 10 = 458.
    // The font size plays no part, which is why the two 48 px cases share 346.
    QTest::addColumn<int>("columnWidth");
    // This is T in the formula below. Without a shadow it is 3f, so 36, 42 and 48; with one it is
    // f + 30, so 42, 44 and 46.
    QTest::addColumn<int>("titleHeight");
    QTest::addColumn<int>("circle");
    // Heights: colours, line styles, laser, brush tips, handwriting buttons,
    // handwriting combo boxes, gestures, slider rows.
    QTest::addColumn<QList<int>>("heights");

    // bw x bh = (iw + 2f) x (ih + 3f); panel (9 bw + 12) x (3 bh + 26 + T).
    QTest::newRow("narrow: 32 px, f 12") << 800 << false << QSize(516, 266) << QSize(230, 210) << QSize(56, 68) << 234
                                         << 36 << 30 << QList<int>{74, 66, 48, 78, 42, 68, 214, 42};
    QTest::newRow("narrow with shadow") << 800 << true << QSize(516, 272) << QSize(230, 210) << QSize(56, 68) << 234
                                        << 42 << 30 << QList<int>{74, 66, 48, 78, 42, 68, 214, 42};
    QTest::newRow("middle: 48 px, f 14") << 1920 << false << QSize(696, 338) << QSize(310, 276) << QSize(76, 90) << 346
                                         << 42 << 40 << QList<int>{106, 86, 56, 100, 58, 76, 280, 58};
    QTest::newRow("middle with shadow") << 1920 << true << QSize(696, 340) << QSize(310, 276) << QSize(76, 90) << 346
                                        << 44 << 40 << QList<int>{106, 86, 56, 100, 58, 76, 280, 58};
    QTest::newRow("wide: 64 px, f 16") << 3840 << false << QSize(876, 410) << QSize(390, 342) << QSize(96, 112) << 458
                                       << 48 << 40 << QList<int>{138, 106, 64, 122, 74, 84, 346, 74};
    // The one size at which the shadow makes the panel lower: f + 30 = 46 is less than 3f = 48, so
    // the height falls from 410 to 408. With f 12 and f 14 it grows.
    QTest::newRow("wide with shadow") << 3840 << true << QSize(876, 408) << QSize(390, 342) << QSize(96, 112) << 458
                                      << 46 << 40 << QList<int>{138, 106, 64, 122, 74, 84, 346, 74};
    // The formula with f 12 and 48 px icons: bw = 48 + 24 = 72 and bh = 48 + 36 = 84, so the panel
    // is 9 x 72 + 12 = 660 wide and 3 x 84 + 26 + 36 = 314 high. Four buttons across and three
    // down, plus 6 each way, give the button frame of 294 x 258.
    QTest::newRow("f 12, 48 px") << 0 << false << QSize(660, 314) << QSize(294, 258) << QSize(72, 84) << 346 << 36
                                 << 40 << QList<int>{106, 82, 48, 94, 58, 68, 262, 58};
    QTest::newRow("f 12, 48 px with shadow") << 0 << true << QSize(660, 320) << QSize(294, 258) << QSize(72, 84) << 346
                                             << 42 << 40 << QList<int>{106, 82, 48, 94, 58, 68, 262, 58};
}

void TestPenBoxPanel::sizes()
{
    QFETCH(int, desktopWidth);
    QFETCH(bool, shadow);
    QFETCH(QSize, panelSize);
    QFETCH(QSize, btnFrame);
    QFETCH(QSize, penButton);
    QFETCH(int, columnWidth);
    QFETCH(int, titleHeight);
    QFETCH(int, circle);
    QFETCH(QList<int>, heights);

    // A width of 0 isn't passed on as a desktop width; it selects the fixed example.
    QVariantMap spec = desktopWidth ? bandSpec(desktopWidth) : fixedSpec();
    spec.insert(QStringLiteral("m_ShadowEffect"), shadow);
    auto panel = makePanel(spec);

    QCOMPARE(panel->size(), panelSize);
    // Equal minimum and maximum sizes are what keep the panel from being resized, so both are
    // checked along with the size itself.
    QCOMPARE(panel->minimumSize(), panelSize);
    QCOMPARE(panel->maximumSize(), panelSize);
    QCOMPARE(frame(*panel, QStringLiteral("m_TitleFrame"))->size(), QSize(panelSize.width(), titleHeight));
    QFrame *back = frame(*panel, QStringLiteral("backFrame"));
    // The back frame starts right under the title and takes up all the height that is left, so
    // title and back frame together always make up the panel's height.
    QCOMPARE(back->geometry(), QRect(0, titleHeight, panelSize.width(), panelSize.height() - titleHeight));
    QCOMPARE(frame(*panel, QStringLiteral("m_BtnFrame"))->size(), btnFrame);
    for (QToolButton *button : controlsIn<QToolButton>(frame(*panel, QStringLiteral("m_BtnFrame"))))
        QCOMPARE(button->size(), penButton);

    // The order must match the "heights" column of sizes_data(), since the loop pairs the two
    // lists by index. A frame added here needs a number at the same place in every row.
    const QStringList right{QStringLiteral("m_ColorFrame"), QStringLiteral("m_SmoothFrame"),
                            QStringLiteral("m_LaserFrame"), QStringLiteral("m_PalFrame"),
                            QStringLiteral("m_HandFrame_Button"), QStringLiteral("m_HandFrame_Combox"),
                            QStringLiteral("m_GestureFrame"), QStringLiteral("m_PenWidthFrame")};
    for (int i = 0; i < right.size(); ++i)
        QCOMPARE(frame(*panel, right.at(i))->size(), QSize(columnWidth, heights.at(i)));
    // The other two slider frames are built like m_PenWidthFrame and share its height, the last
    // number in the list.
    for (const QString &id : {QStringLiteral("m_FluorescentFrame"), QStringLiteral("m_TextureWidthFrame")})
        QCOMPARE(frame(*panel, id)->size(), QSize(columnWidth, heights.last()));
    // Only the width of the galleries is fixed by the spec's sizes. Their height depends on the
    // number of entries and is left to galleryHeights().
    QCOMPARE(frame(*panel, QStringLiteral("m_TextureFrame"))->width(), columnWidth);
    QCOMPARE(frame(*panel, QStringLiteral("m_StampFrame"))->width(), columnWidth);

    // The circle box of every preview.
    for (paintWidget *preview : panel->findChildren<paintWidget *>())
        QCOMPARE(preview->getParams().value(QStringLiteral("m_setIconSize")).toSize(), QSize(circle, circle));
}

// The circle box has just two sizes, and the switch lies between an icon width of 32 and 33. These
// rows stand on both sides of that edge; sizes_data() only has 32, 48 and 64.
void TestPenBoxPanel::circleBox_data()
{
    QTest::addColumn<int>("iconWidth");
    QTest::addColumn<int>("circle");

    QTest::newRow("32: the small box") << 32 << 30;
    QTest::newRow("33: the large box") << 33 << 40;
}

void TestPenBoxPanel::circleBox()
{
    QFETCH(int, iconWidth);
    QFETCH(int, circle);

    QVariantMap spec = fixedSpec();
    spec.insert(QStringLiteral("m_setIconSize"), QSize(iconWidth, iconWidth));
    auto panel = makePanel(spec);
    const QList<paintWidget *> previews = panel->findChildren<paintWidget *>();
    // One preview for each of the three slider frames. The count also keeps the loop below from
    // passing on an empty list.
    QCOMPARE(previews.size(), 3);
    for (paintWidget *preview : previews) {
        QCOMPARE(preview->getParams().value(QStringLiteral("m_setIconSize")).toSize(), QSize(circle, circle));
        // Only the circle box jumps between two sizes. The preview widget itself follows the icon
        // size exactly, so it is 33 x 33 with a circle box of 40.
        QCOMPARE(preview->size(), QSize(iconWidth, iconWidth));
    }
}

void TestPenBoxPanel::controlSizes_data()
{
    QTest::addColumn<QString>("frameId");
    QTest::addColumn<QString>("controlId"); // empty: every control of the frame
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("iconSize"); // invalid: not checked

    QTest::newRow("pen kinds") << "m_BtnFrame" << "" << QSize(72, 84) << QSize(48, 48);
    QTest::newRow("swatches") << "m_ColorFrame" << "" << QSize(48, 48) << QSize();
    // Four brush tips fill the column: 4 x 84 = 336, the column width of 346 less 10. The icon is
    // half the normal one, and the height is 24 + 18, half the icon height plus one and a half
    // times f.
    QTest::newRow("brush tips") << "m_PalFrame" << "" << QSize(84, 42) << QSize(24, 24);
    QTest::newRow("line styles") << "m_SmoothFrame" << "" << QSize(336, 36) << QSize(336, 36);
    // One and a half times a pen button each way: 72 x 84 becomes 108 x 126. The icon is smaller
    // by f in width and 2f in height, which leaves space for the name below it.
    QTest::newRow("gestures") << "m_GestureFrame" << "" << QSize(108, 126) << QSize(96, 102);
    QTest::newRow("handwriting buttons") << "m_HandFrame_Button" << "" << QSize(54, 48) << QSize(48, 48);
    QTest::newRow("Font") << "m_HandFrame_Combox" << "Font" << QSize(218, 26) << QSize();
    QTest::newRow("Lang") << "m_HandFrame_Combox" << "Lang" << QSize(218, 26) << QSize();
    QTest::newRow("HWPixelSize") << "m_HandFrame_Combox" << "HWPixelSize" << QSize(108, 26) << QSize();
    QTest::newRow("HWTime") << "m_HandFrame_Combox" << "HWTime" << QSize(108, 26) << QSize();
    QTest::newRow("BlinkTime") << "m_LaserFrame" << "BlinkTime" << QSize(82, 24) << QSize();
    QTest::newRow("pen width number") << "m_PenWidthFrame" << "m_lableNumber" << QSize(50, 24) << QSize();
    QTest::newRow("opacity number") << "m_FluorescentFrame" << "m_lableNumber" << QSize(50, 24) << QSize();
}

void TestPenBoxPanel::controlSizes()
{
    QFETCH(QString, frameId);
    QFETCH(QString, controlId);
    QFETCH(QSize, size);
    QFETCH(QSize, iconSize);

    auto panel = makePanel(fixedSpec());
    QFrame *owner = frame(*panel, frameId);
    QList<QWidget *> controls;
    // Searching for QWidget finds every sort of control that carries an ID. With an empty
    // controlId the tool buttons are kept; otherwise the ID decides, and the push button has to be
    // left out because its size is 15 x 15.
    for (QWidget *widget : controlsIn<QWidget>(owner)) {
        // A combo box's drop button carries the combo box's "ID" too.
        if (controlId.isEmpty() ? qobject_cast<QToolButton *>(widget) != nullptr
                                : idOf(widget) == controlId && !qobject_cast<QPushButton *>(widget))
            controls << widget;
    }
    // Without this a mistyped frame or control id would leave the loop nothing to check, and the
    // row would pass.
    QVERIFY(!controls.isEmpty());
    for (QWidget *control : qAsConst(controls)) {
        QCOMPARE(control->size(), size);
        // The cast is not checked, so a row may give an icon size only if all its controls are
        // tool buttons. The rows for combo boxes and labels pass QSize(), which is invalid and
        // skips the check.
        if (iconSize.isValid())
            QCOMPARE(qobject_cast<QToolButton *>(control)->iconSize(), iconSize);
    }
}

// QtTest calls a _data() method before init(), so m_images is null at this point. That is why the
// ids come from static helpers of PenBoxImages and not from the object.
void TestPenBoxPanel::buttonFrames_data()
{
    QTest::addColumn<QString>("frameId");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<int>("perLine");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QString>("iconFolder"); // empty: no icon

    QTest::newRow("pen kinds") << "m_BtnFrame" << PenBoxImages::penIds() << 4 << true << "64_64";
    // Twelve swatches at seven to a line make two rows, the second with five. They are the only
    // buttons here without an icon; their colour comes from the style sheet, which styleSheets()
    // checks.
    QTest::newRow("swatches") << "m_ColorFrame"
                              << QStringList{"#333333", "#213faf", "#eb4849", "#fa8f27", "#fce51d", "#62de62",
                                             "#24ccfd", "#0186d5", "#f251d5", "#7b17b5", "#999999", "#ffffff"}
                              << 7 << true << "";
    QTest::newRow("line styles") << "m_SmoothFrame" << QStringList{"line_5px", "imaginary-line_5px"} << 1 << true
                                 << "qml";
    QTest::newRow("brush tips") << "m_PalFrame" << PenBoxImages::numbered("ID_ZB_EDIT_STROKE_PAI", 8) << 4 << true << "qml";
    QTest::newRow("handwriting buttons")
        << "m_HandFrame_Button"
        << QStringList{"ID_ITEM_TEXT_CHAR_BOLD", "ID_ITEM_TEXT_CHAR_UNDERLINE", "ID_ITEM_TEXT_CHAR_ITALIC",
                       "ID_ITEM_TEXT_PARA_LEFT", "ID_ITEM_TEXT_PARA_CENTER", "ID_ITEM_TEXT_PARA_RIGHT"}
        << 6 << true << "64_64";
    // Gestures are the one group that cannot be checked, so a click on one leaves no lasting
    // choice behind.
    QTest::newRow("gestures") << "m_GestureFrame" << PenBoxImages::numbered("ID_PENBOX_GESTURE", 6) << 3 << false << "qml";
}

void TestPenBoxPanel::buttonFrames()
{
    QFETCH(QString, frameId);
    QFETCH(QStringList, ids);
    QFETCH(int, perLine);
    QFETCH(bool, checkable);
    QFETCH(QString, iconFolder);

    auto panel = makePanel(fixedSpec());
    QFrame *owner = frame(*panel, frameId);
    const QList<QToolButton *> buttons = controlsIn<QToolButton>(owner);
    // Compares the ids as a whole list, which covers number and order together. The grid checks
    // below depend on both, since they work out each place from the index.
    QCOMPARE(idsOf(buttons), ids);

    auto *grid = qobject_cast<QGridLayout *>(owner->layout());
    QVERIFY(grid);
    QCOMPARE(grid->contentsMargins(), QMargins(2, 2, 2, 2));
    QCOMPARE(grid->horizontalSpacing(), 0);
    QCOMPARE(grid->verticalSpacing(), 0);
    for (int i = 0; i < buttons.size(); ++i) {
        QToolButton *button = buttons.at(i);
        QCOMPARE(button->property("FrameName").toString(), frameId);
        QCOMPARE(button->isCheckable(), checkable);
        QVERIFY(!button->isChecked());
        QVERIFY(button->autoRaise());
        // Only whether iconFolder is empty counts here; the folder's name is not compared with
        // anything.
        QCOMPARE(button->icon().isNull(), iconFolder.isEmpty());
        const int index = grid->indexOf(button);
        // Row and column start at -1, a place that no button is expected to have, so values left
        // untouched can't pass for a match.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // Buttons fill the grid line by line. With seven to a line, the swatch at index 9 belongs
        // in row 9 / 7 = 1 and column 9 % 7 = 2.
        QCOMPARE(row, i / perLine);
        QCOMPARE(column, i % perLine);
        QCOMPARE(grid->itemAt(index)->alignment(), Qt::AlignCenter);
    }
}

void TestPenBoxPanel::sliderFrames_data()
{
    QTest::addColumn<QString>("frameId");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("previewColor"); // empty: the preview's own default

    // The slider works in whole hundredths while the label shows the fraction: 30 of 100 reads
    // "0.3". The two width sliders show their number as it is.
    QTest::newRow("opacity") << "m_FluorescentFrame" << 1 << 100 << 30 << "0.3" << "#333333";
    QTest::newRow("texture width") << "m_TextureWidthFrame" << 1 << 30 << 15 << "15" << "";
    QTest::newRow("pen width") << "m_PenWidthFrame" << 1 << 30 << 15 << "15" << "";
}

void TestPenBoxPanel::sliderFrames()
{
    QFETCH(QString, frameId);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, number);
    QFETCH(QString, previewColor);

    auto panel = makePanel(fixedSpec());
    QFrame *owner = frame(*panel, frameId);
    const QList<QSlider *> sliders = owner->findChildren<QSlider *>();
    QCOMPARE(sliders.size(), 1);
    QSlider *slider = sliders.first();
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->property("FrameName").toString(), frameId);
    // The slider can be recognised by its FrameName alone. It carries no ID, so controlsIn() and
    // idOf() won't find it; that is why the search above uses findChildren() directly.
    QVERIFY(!slider->property("ID").isValid());
    QCOMPARE(slider->minimum(), minimum);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(slider->value(), value);
    QCOMPARE(slider->size(), QSize(248, 26));

    const QList<QLabel *> labels = controlsIn<QLabel>(owner);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(idOf(labels.first()), QStringLiteral("m_lableNumber"));
    QCOMPARE(labels.first()->text(), number);

    const QList<paintWidget *> previews = owner->findChildren<paintWidget *>();
    QCOMPARE(previews.size(), 1);
    paintWidget *preview = previews.first();
    QCOMPARE(preview->pos(), QPoint(5, 5));
    QCOMPARE(preview->size(), QSize(48, 48));
    const QVariantMap params = preview->getParams();
    QCOMPARE(params.value(QStringLiteral("ID")).toString(), frameId);
    // On building, the preview gets the slider's value unscaled. The scaling checked at the end of
    // this test applies only once the slider moves.
    QCOMPARE(params.value(QStringLiteral("m_nValue")).toInt(), value);
    QCOMPARE(params.value(QStringLiteral("m_setFixSize")).toSize(), QSize(48, 48));
    QCOMPARE(params.value(QStringLiteral("m_setBackColor")).toString(), QStringLiteral("#ffffff"));
    QCOMPARE(params.value(QStringLiteral("m_setDirPath")).toString(),
             m_images->file(QStringLiteral("qml"), QStringLiteral("ID_ZB_EDIT_STROKE_TEXTURE01")));
    // value() returns an empty string both for an absent key and for an empty colour. Checking
    // contains() as well makes sure that the key is left out altogether for the two width sliders,
    // so that the preview keeps its default.
    QCOMPARE(params.contains(QStringLiteral("m_setColor")), !previewColor.isEmpty());
    QCOMPARE(params.value(QStringLiteral("m_setColor")).toString(), previewColor);

    // Moving the slider reaches the preview too.
    slider->setValue(minimum + 9);
    // A moved slider reaches the preview scaled by 13 / 10 in whole numbers, after a lower bound
    // of 2. Each row has a minimum of 1, so the slider goes to 10 and the preview gets 10 x 13 /
    // 10 = 13. Multiplying first matters: 13 / 10 alone would be 1.
    QCOMPARE(preview->getParams().value(QStringLiteral("m_nValue")).toInt(), qMax(2, minimum + 9) * 13 / 10);

    auto *layout = qobject_cast<QHBoxLayout *>(owner->layout());
    QVERIFY(layout);
    // The preview is placed by hand at (5, 5) and is not part of the layout, hence the index of -1
    // below. The left margin of 53 keeps its space free: 5 for the offset and 48 for its width. If
    // the preview's size changes, this margin has to change with it.
    QCOMPARE(layout->contentsMargins(), QMargins(53, 5, 5, 5));
    QCOMPARE(layout->indexOf(slider), 0);
    QCOMPARE(layout->indexOf(labels.first()), 1);
    QCOMPARE(layout->indexOf(preview), -1);
}

void TestPenBoxPanel::comboBoxes_data()
{
    QTest::addColumn<QString>("frameId");
    QTest::addColumn<QString>("comboId");
    QTest::addColumn<QStringList>("items"); // empty: the system's fonts

    QStringList sizes;
    // Takes the sizes from Qt rather than from a written list, so that the expected items follow
    // whatever the Qt in use offers.
    for (int size : QFontDatabase::standardSizes())
        sizes << QString::number(size);

    QTest::newRow("BlinkTime") << "m_LaserFrame" << "BlinkTime" << QStringList{"1s", "2s", "3s", "4s"};
    // An empty item list selects the other branch of comboBoxes(). The installed fonts differ
    // between machines, so that branch asks only for a QFontComboBox with at least one font and
    // the first one chosen.
    QTest::newRow("Font") << "m_HandFrame_Combox" << "Font" << QStringList();
    QTest::newRow("HWPixelSize") << "m_HandFrame_Combox" << "HWPixelSize" << sizes;
    QTest::newRow("Lang") << "m_HandFrame_Combox" << "Lang" << QStringList{"zh_CN", "en_US"};
    QTest::newRow("HWTime") << "m_HandFrame_Combox" << "HWTime" << QStringList{"1.2s", "1.5s", "1.8s", "2.0s"};
}

void TestPenBoxPanel::comboBoxes()
{
    QFETCH(QString, frameId);
    QFETCH(QString, comboId);
    QFETCH(QStringList, items);

    auto panel = makePanel(fixedSpec());
    QComboBox *combo = nullptr;
    for (QComboBox *candidate : controlsIn<QComboBox>(frame(*panel, frameId))) {
        if (idOf(candidate) == comboId)
            combo = candidate;
    }
    QVERIFY(combo);
    QCOMPARE(combo->property("FrameName").toString(), frameId);
    QVERIFY(!combo->isEditable());
    if (items.isEmpty()) {
        QVERIFY(qobject_cast<QFontComboBox *>(combo));
        QVERIFY(combo->styleSheet().contains(QStringLiteral("padding-left: 10px;")));
        QVERIFY(combo->count() > 0);
        QCOMPARE(combo->currentIndex(), 0);
    } else {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
            // Each item has an icon one pixel wide and 24 high, twice the font size, which agrees
            // with the combo's iconSize. For an item without an icon, value(0) returns an invalid
            // size, so the comparison fails instead of reading past the end of the list.
            QCOMPARE(combo->itemIcon(i).availableSizes().value(0), QSize(1, 24));
        }
        QCOMPARE(texts, items);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->iconSize(), QSize(1, 24));
        QVERIFY(combo->styleSheet().contains(QStringLiteral("padding-left: 5px;")));
    }
}

void TestPenBoxPanel::dropButtons()
{
    auto panel = makePanel(fixedSpec());
    const QList<QComboBox *> combos = panel->findChildren<QComboBox *>();
    int checked = 0;
    for (QComboBox *combo : combos) {
        // Passes over any combo box that the panel didn't mark with an ID. The count at the end
        // makes sure that this doesn't skip the ones that matter.
        if (!combo->property("ID").isValid())
            continue;
        const QList<QPushButton *> drops = combo->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(drops.size(), 1);
        QPushButton *drop = drops.first();
        QCOMPARE(drop->property("FrameName"), combo->property("FrameName"));
        // The drop button repeats its combo box's FrameName and ID, so a click on either can be
        // traced to the same setting. It also means that a search by ID alone finds two widgets;
        // controlSizes() filters for that reason.
        QCOMPARE(drop->property("ID"), combo->property("ID"));
        QCOMPARE(drop->size(), QSize(15, 15));
        QCOMPARE(drop->iconSize(), QSize(15, 15));
        QVERIFY(!drop->icon().isNull());
        QVERIFY(!drop->isFlat());
        // The x position hangs on the combo's width: for BlinkTime, 82 wide, it is 82 - 25 = 57.
        // That one is also checked as a plain number, so that a wrong combo width can't cancel
        // out.
        QCOMPARE(drop->pos(), QPoint(combo->width() - 25, 6));
        if (idOf(combo) == QLatin1String("BlinkTime"))
            QCOMPARE(drop->pos(), QPoint(57, 6));
        ++checked;
    }
    // BlinkTime in the laser frame and Font, HWPixelSize, Lang and HWTime in the handwriting
    // frame.
    QCOMPARE(checked, 5);
}

void TestPenBoxPanel::titleRow()
{
    auto panel = makePanel(fixedSpec());
    QFrame *title = frame(*panel, QStringLiteral("m_TitleFrame"));
    const QList<QLabel *> labels = title->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 1);
    // No translator is installed in this test, so the text is the bare identifier.
    // translatedNames() checks the same label with a translation loaded.
    QCOMPARE(labels.first()->text(), QStringLiteral("ID_ITEM_STROKE_SMOOTH"));
    // The label has the same ID as the frame that holds it. Since QLabel is a QFrame, a lookup by
    // this ID has two candidates; findFrameById() must return the outer one.
    QCOMPARE(idOf(labels.first()), QStringLiteral("m_TitleFrame"));
    QCOMPARE(labels.first()->styleSheet(),
             QStringLiteral("QLabel{font-size: 14px;color: #333333;border: 1px solid transparent;}"));
    QCOMPARE(title->layout()->contentsMargins(), QMargins(10, 0, 20, 0));

    QLabel *laser = nullptr;
    for (QLabel *label : frame(*panel, QStringLiteral("m_LaserFrame"))->findChildren<QLabel *>())
        laser = label;
    QVERIFY(laser);
    QCOMPARE(laser->text(), QStringLiteral("ID_PENBOX_SSSJ"));
    QCOMPARE(laser->height(), 24);
}

void TestPenBoxPanel::galleries_data()
{
    QTest::addColumn<QString>("frameId");
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<QPoint>("deletePos");

    // The delete button's x is the button's width less 16 for itself and 5 for the gap: 48 - 21 =
    // 27 for textures and 84 - 21 = 63 for stamps.
    QTest::newRow("textures") << "m_TextureFrame" << QSize(48, 48) << QSize(38, 38) << QPoint(27, 5);
    QTest::newRow("stamps") << "m_StampFrame" << QSize(84, 60) << QSize(48, 48) << QPoint(63, 5);
}

// Builds one gallery from two built-in entries, a user's picture and the add entry, then compares
// button i with entry i. The list covers each case at once: no delete button on the built-in
// entries, one on the user's, and none on the add button although its type is "down".
void TestPenBoxPanel::galleries()
{
    QFETCH(QString, frameId);
    QFETCH(QSize, buttonSize);
    QFETCH(QSize, iconSize);
    QFETCH(QPoint, deletePos);

    const bool textures = frameId == QLatin1String("m_TextureFrame");
    const QString user = m_images->file(QStringLiteral("user"), QStringLiteral("mine"));
    // The picture must be on disk before the panel is built, because the loop expects an icon on
    // every button, and a path without a file leaves the button without one.
    QVERIFY(PenBoxImages::writePicture(user, Qt::red));
    QVariantList entries = textures ? m_images->textures(2, false) : m_images->stamps(2, false);
    entries << PenBoxImages::entry(user, QStringLiteral("down"));
    // The add entry never gets a delete button, whatever its type.
    entries << PenBoxImages::entry(m_images->addPath(), QStringLiteral("down"));
    QVariantMap spec = fixedSpec();
    spec.insert(textures ? QStringLiteral("TextureList") : QStringLiteral("StampList"), entries);
    auto panel = makePanel(spec);

    QFrame *gallery = frame(*panel, frameId);
    // Direct children only; otherwise the delete button inside the user's entry would be counted
    // as a fourth kind of entry and shift the indexes.
    const QList<QToolButton *> buttons = gallery->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(buttons.size(), entries.size());
    QCOMPARE(gallery->layout()->count(), entries.size());
    for (int i = 0; i < buttons.size(); ++i) {
        QToolButton *button = buttons.at(i);
        const QVariantMap entry = entries.at(i).toMap();
        const QString value = entry.value(QStringLiteral("value")).toString();
        QCOMPARE(idOf(button), value);
        QCOMPARE(button->property("FrameName").toString(), frameId);
        QCOMPARE(button->property("DeleteBtn").toString(), entry.value(QStringLiteral("type")).toString());
        QCOMPARE(button->size(), buttonSize);
        QCOMPARE(button->iconSize(), iconSize);
        QVERIFY(!button->icon().isNull());
        QCOMPARE(gallery->layout()->indexOf(button), i);
        QVERIFY(button->styleSheet().startsWith(QStringLiteral("QToolButton{background-color: #ffffff; border: 1px solid #e5e5e5;")));

        const bool add = value == m_images->addPath();
        QCOMPARE(button->isCheckable(), !add);
        QToolButton *deleteButton = deleteButtonOf(button);
        const bool hasDelete = !add && entry.value(QStringLiteral("type")) == QLatin1String("down");
        QCOMPARE(deleteButton != nullptr, hasDelete);
        if (deleteButton) {
            QCOMPARE(idOf(deleteButton), QStringLiteral("delete"));
            QCOMPARE(deleteButton->property("FrameName").toString(), frameId);
            QCOMPARE(deleteButton->property("parentName").toString(), value);
            QCOMPARE(deleteButton->size(), QSize(16, 16));
            QCOMPARE(deleteButton->iconSize(), QSize(16, 16));
            QCOMPARE(deleteButton->pos(), deletePos);
            // The panel is never shown in this test, so isVisible() would be false for everything
            // in it. isHidden() tells whether the button itself was hidden.
            QVERIFY(!deleteButton->isHidden());
        }
    }
}

// The height is 10 plus one button height per started row. Seven textures fit in a row: 7 give 48
// + 10 = 58, 8 give 2 x 48 + 10 = 106, 15 give 154. Four stamps of height 60 fit, so 9 need three
// rows: 3 x 60 + 10 = 190. An empty gallery keeps the 10.
void TestPenBoxPanel::galleryHeights_data()
{
    QTest::addColumn<QString>("frameId");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("height");

    QTest::newRow("no textures") << "m_TextureFrame" << 0 << 10;
    QTest::newRow("seven textures: one row") << "m_TextureFrame" << 7 << 58;
    QTest::newRow("eight textures: two rows") << "m_TextureFrame" << 8 << 106;
    QTest::newRow("fifteen textures: three rows") << "m_TextureFrame" << 15 << 154;
    QTest::newRow("no stamps") << "m_StampFrame" << 0 << 10;
    QTest::newRow("four stamps: one row") << "m_StampFrame" << 4 << 70;
    QTest::newRow("nine stamps: three rows") << "m_StampFrame" << 9 << 190;
}

void TestPenBoxPanel::galleryHeights()
{
    QFETCH(QString, frameId);
    QFETCH(int, entries);
    QFETCH(int, height);

    const bool textures = frameId == QLatin1String("m_TextureFrame");
    QVariantMap spec = fixedSpec();
    // The gallery that isn't under test gets an empty list, so the measured height can only come
    // from the entries of this row.
    spec.insert(QStringLiteral("TextureList"), m_images->textures(textures ? entries : 0, false));
    spec.insert(QStringLiteral("StampList"), m_images->stamps(textures ? 0 : entries, false));
    auto panel = makePanel(spec);
    QFrame *gallery = frame(*panel, frameId);
    QCOMPARE(gallery->height(), height);
    QCOMPARE(gallery->layout()->count(), entries);
}

void TestPenBoxPanel::missingPictureLeavesNoIcon()
{
    // The picture has to go before makePanel(), as icons are loaded while the panel is being
    // built. The second path, "gone", is never written at all.
    QVERIFY(QFile::remove(m_images->file(QStringLiteral("64_64"), QStringLiteral("ID_ITEM_STROKE_LASER"))));
    QVariantMap spec = fixedSpec();
    spec.insert(QStringLiteral("TextureList"),
                QVariantList{PenBoxImages::entry(m_images->file(QStringLiteral("user"), QStringLiteral("gone")),
                                                 QStringLiteral("down"))});
    auto panel = makePanel(spec);
    for (QToolButton *button : controlsIn<QToolButton>(frame(*panel, QStringLiteral("m_BtnFrame"))))
        QCOMPARE(button->icon().isNull(), idOf(button) == QLatin1String("ID_ITEM_STROKE_LASER"));
    const QList<QToolButton *> gallery = controlsIn<QToolButton>(frame(*panel, QStringLiteral("m_TextureFrame")));
    // controlsIn() searches nested widgets too. The entry comes first because it is created before
    // the delete button inside it. A picture that can't be loaded doesn't cost the entry its
    // button or its delete button.
    QCOMPARE(gallery.size(), 2); // the entry and its delete button
    QVERIFY(gallery.first()->icon().isNull());
}

// Before any choice is made, the panel shows the frames that go with the smooth pen. The two lists
// together name each frame once, so a new frame in the panel needs a place in one of them.
// isHidden() works here without showing the panel.
void TestPenBoxPanel::smoothPenFramesShow()
{
    auto panel = makePanel(fixedSpec());
    const QStringList shown{QStringLiteral("m_TitleFrame"), QStringLiteral("m_BtnFrame"), QStringLiteral("m_ColorFrame"),
                            QStringLiteral("m_PenWidthFrame"), QStringLiteral("m_SmoothFrame")};
    const QStringList hidden{QStringLiteral("m_TextureFrame"), QStringLiteral("m_StampFrame"),
                             QStringLiteral("m_GestureFrame"), QStringLiteral("m_FluorescentFrame"),
                             QStringLiteral("m_TextureWidthFrame"), QStringLiteral("m_HandFrame_Button"),
                             QStringLiteral("m_HandFrame_Combox"), QStringLiteral("m_LaserFrame"),
                             QStringLiteral("m_PalFrame")};
    for (const QString &id : shown)
        QVERIFY2(!frame(*panel, id)->isHidden(), qPrintable(id));
    for (const QString &id : hidden)
        QVERIFY2(frame(*panel, id)->isHidden(), qPrintable(id));

    // No pen kind is chosen before the host's record arrives.
    for (QToolButton *button : controlsIn<QToolButton>(frame(*panel, QStringLiteral("m_BtnFrame"))))
        QVERIFY(!button->isChecked());
}

void TestPenBoxPanel::columnOrder()
{
    auto panel = makePanel(fixedSpec());
    // Layouts settle the positions when the window is shown, so the y values below mean nothing
    // before the wait has ended.
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));

    QFrame *buttons = frame(*panel, QStringLiteral("m_BtnFrame"));
    QFrame *colors = frame(*panel, QStringLiteral("m_ColorFrame"));
    QFrame *width = frame(*panel, QStringLiteral("m_PenWidthFrame"));
    QFrame *smooth = frame(*panel, QStringLiteral("m_SmoothFrame"));
    // Title (36) and the separator (1) above; the column's top margin is 9,
    // then the frames in column order, five pixels apart, the rest at the bottom.
    QVERIFY(buttons->y() >= 37);
    QCOMPARE(colors->y(), 37 + 9);
    QCOMPARE(width->y(), colors->y() + colors->height() + 5);
    // The spare height lies between these two frames, hence >= and not ==. The width frame ends at
    // 46 + 106 + 5 + 58 = 215, and the line styles, 82 high, end at 314 - 10 = 304 and so begin at
    // 222, just past the 220 required.
    QVERIFY(smooth->y() >= width->y() + width->height() + 5);
    QCOMPARE(smooth->y() + smooth->height(), panel->height() - 10);
    QVERIFY(colors->x() >= buttons->x() + buttons->width());
}

void TestPenBoxPanel::styleSheets()
{
    auto panel = makePanel(fixedSpec());
    QCOMPARE(panel->styleSheet(), QStringLiteral("QFrame{background-color: #ffffff; border: 1px solid #ffffff;}"));
    const QString frameStyle = QStringLiteral("QFrame{background-color: #ffffff; border: 1px solid #e5e5e5;}");
    for (const char *id : {"m_BtnFrame", "m_ColorFrame", "m_SmoothFrame", "m_PalFrame", "m_TextureFrame",
                              "m_StampFrame", "m_GestureFrame", "m_HandFrame_Button", "m_HandFrame_Combox"})
        QCOMPARE(frame(*panel, id)->styleSheet(), frameStyle);
    // These frames have no sheet of their own and take the panel's white border from above. An
    // empty sheet is therefore the expected state, and giving one of them a style would make its
    // border visible.
    for (const char *id : {"m_TitleFrame", "m_FluorescentFrame", "m_LaserFrame", "m_TextureWidthFrame",
                              "m_PenWidthFrame"})
        QVERIFY(frame(*panel, id)->styleSheet().isEmpty());

    // Index 2 is the third swatch, #eb4849. Its colour has to be repeated in the pressed and
    // checked rules, or the swatch would be free to change its fill when only the border should
    // change.
    QToolButton *swatch = controlsIn<QToolButton>(frame(*panel, QStringLiteral("m_ColorFrame"))).at(2);
    QCOMPARE(swatch->styleSheet(),
             QStringLiteral("QToolButton{background-color: #eb4849;border: 2px solid #efefef;}"
                            "QToolButton:pressed{ background-color: #eb4849; border: 5px solid #3aa501;}"
                            "QToolButton:checked{ background-color: #eb4849; border: 5px solid #3aa501;}"));
    QToolButton *pen = controlsIn<QToolButton>(frame(*panel, QStringLiteral("m_BtnFrame"))).first();
    QCOMPARE(pen->styleSheet(),
             QStringLiteral("QToolButton{font-size: 12px; color: #333333;background-color: #ffffff;border: 1px solid "
                            "#cfcfcf;}QToolButton:checked{background-color:#e5e5e5}QToolButton:pressed{background-"
                            "color:#e5e5e5}QToolButton:hover{border: 3px solid #cfcfcf}"));
}

// Whether names appear depends on frame and language together: pen kinds are named in zh_CN but
// not in en_US, gestures in both, and brush tips not even in zh_CN.
void TestPenBoxPanel::buttonTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("frameId");
    QTest::addColumn<bool>("named");

    QTest::newRow("pen kinds, zh_CN") << "zh_CN" << "m_BtnFrame" << true;
    QTest::newRow("pen kinds, en_US") << "en_US" << "m_BtnFrame" << false;
    QTest::newRow("gestures, en_US") << "en_US" << "m_GestureFrame" << true;
    QTest::newRow("gestures, zh_CN") << "zh_CN" << "m_GestureFrame" << true;
    QTest::newRow("brush tips, zh_CN") << "zh_CN" << "m_PalFrame" << false;
}

void TestPenBoxPanel::buttonTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, frameId);
    QFETCH(bool, named);

    QVariantMap spec = fixedSpec();
    spec.insert(QStringLiteral("m_setFrameLanguage"), language);
    auto panel = makePanel(spec);
    bool elided = false;
    for (QToolButton *button : controlsIn<QToolButton>(frame(*panel, frameId))) {
        if (!named) {
            QVERIFY(button->text().isEmpty());
            QVERIFY(button->toolTip().isEmpty());
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
            continue;
        }
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(button->toolTip(), idOf(button));
        // The text is shortened to the button's width less 5, measured with the button's own font,
        // while the tool tip keeps the full name. With a different font the dots could fall at
        // another letter and the comparison would fail.
        const QString expected = button->fontMetrics().elidedText(idOf(button), Qt::ElideRight, button->width() - 5);
        QCOMPARE(button->text(), expected);
        elided = elided || expected != idOf(button);
    }
    // The identifiers are longer than the buttons.
    QCOMPARE(elided, named);
}

void TestPenBoxPanel::translatedNames()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(PANELFORGE_TRANSLATION_DIR "/Slatewise_zh_CN.qm")));
    // The panel asks for its texts while it is being built, so the translator must be installed
    // before makePanel(). It is removed right afterwards, so the checks also show that the
    // finished texts stay, and a failing check can't leave it active for other tests.
    qApp->installTranslator(&translator);
    QVariantMap spec = fixedSpec();
    spec.insert(QStringLiteral("m_setFrameLanguage"), QStringLiteral("zh_CN"));
    auto panel = makePanel(spec);
    qApp->removeTranslator(&translator);

    QStringList tips;
    for (QToolButton *button : controlsIn<QToolButton>(frame(*panel, QStringLiteral("m_BtnFrame"))))
        tips << button->toolTip();
    // Compares tool tips and not button texts, because a tool tip is never shortened. The order is
    // that of the pen kinds in m_BtnFrame.
    QCOMPARE(tips, QStringList({"硬笔", "形状识别", "荧光笔", "激光笔", "毛笔", "手势笔", "手写识别", "纹理笔", "笔锋", "印章"}));
    QToolButton *gesture = controlsIn<QToolButton>(frame(*panel, QStringLiteral("m_GestureFrame"))).first();
    QCOMPARE(gesture->text(), QStringLiteral("手势1"));
    QCOMPARE(frame(*panel, QStringLiteral("m_TitleFrame"))->findChild<QLabel *>()->text(), QStringLiteral("硬笔"));
}

void TestPenBoxPanel::findFrameById()
{
    auto panel = makePanel(fixedSpec());
    QFrame *title = panel->findFrameById(QStringLiteral("m_TitleFrame"));
    QVERIFY(title);
    // The title's label has the same ID and is a QFrame as well, so a plain null check wouldn't
    // notice if the search returned the label.
    QVERIFY(!qobject_cast<QLabel *>(title));
    QCOMPARE(title->parentWidget(), panel.get());

    // Labels count as frames.
    QFrame *number = panel->findFrameById(QStringLiteral("m_lableNumber"));
    QVERIFY(qobject_cast<QLabel *>(number));
    // Each of the three slider frames has a label with this ID. The search returns the one in
    // m_FluorescentFrame, so to reach another number label, look inside its own frame.
    QCOMPARE(number->parentWidget(), panel->findFrameById(QStringLiteral("m_FluorescentFrame")));

    QVERIFY(!panel->findFrameById(QStringLiteral("m_NoSuchFrame")));
    // A frame without an ID reads as an empty string, so an empty id could match one by accident.
    // It must find nothing.
    QVERIFY(!panel->findFrameById(QString()));
}

// One user's entry at most shows its delete button: the chosen one. The call goes through the
// whole gallery, hiding as well as showing, so choosing "second" also hides the button of "first".
// The two picture files are never written, as the icons don't matter here.
void TestPenBoxPanel::showSelectedDeleteButton()
{
    const QString first = m_images->file(QStringLiteral("user"), QStringLiteral("first"));
    const QString second = m_images->file(QStringLiteral("user"), QStringLiteral("second"));
    QVariantList entries = m_images->textures(1, false);
    entries << PenBoxImages::entry(first, QStringLiteral("down")) << PenBoxImages::entry(second, QStringLiteral("down"));
    QVariantMap spec = fixedSpec();
    spec.insert(QStringLiteral("TextureList"), entries);
    auto panel = makePanel(spec);
    QFrame *gallery = frame(*panel, QStringLiteral("m_TextureFrame"));

    panel->showSelectedDeleteButton(QStringLiteral("m_TextureFrame"), second);
    QVERIFY(deleteButtonOf(galleryButton(gallery, first))->isHidden());
    QVERIFY(!deleteButtonOf(galleryButton(gallery, second))->isHidden());

    // A built-in entry is chosen: every delete button hides.
    panel->showSelectedDeleteButton(QStringLiteral("m_TextureFrame"), entries.first().toMap().value("value").toString());
    QVERIFY(deleteButtonOf(galleryButton(gallery, first))->isHidden());
    QVERIFY(deleteButtonOf(galleryButton(gallery, second))->isHidden());

    // An unknown frame changes nothing.
    panel->showSelectedDeleteButton(QStringLiteral("m_NoSuchFrame"), first);
    QVERIFY(deleteButtonOf(galleryButton(gallery, first))->isHidden());
    QVERIFY(!panel->findFrameById(QStringLiteral("m_NoSuchFrame")));
}

void TestPenBoxPanel::removeButtonFromLayout()
{
    auto panel = makePanel(fixedSpec());
    QFrame *gallery = frame(*panel, QStringLiteral("m_TextureFrame"));
    QLayout *layout = gallery->layout();
    const int before = layout->count();
    // A QPointer turns null when its object is deleted. That makes the later QVERIFY(add) a real
    // check that the button is still alive; a plain pointer would pass it even when dangling.
    QPointer<QToolButton> add = galleryButton(gallery, m_images->addPath());
    QVERIFY(add);

    panel->removeButtonFromLayout(add, layout);
    QCOMPARE(layout->count(), before - 1);
    QVERIFY(add);
    QVERIFY(add->isHidden());
    // The removed button stays alive but hidden, and both properties become the number 0. Its ID
    // then reads "0" and matches no picture path, so lookups pass it by even if it is still a
    // child of the frame. Code that walks over the buttons must expect this value.
    QCOMPARE(add->property("ID"), QVariant(0));
    QCOMPARE(add->property("FrameName"), QVariant(0));
    QVERIFY(!galleryButton(gallery, m_images->addPath()));
}

// The two sizes are the only keys the panel can't do without. Everything else may be absent: the
// result has the size of the fixed example without shadow, 660 x 314, empty galleries and still
// all ten pen buttons, whose ids don't come from the spec.
void TestPenBoxPanel::sparseSpecStillBuilds()
{
    // Only the sizes: no folder, colours or lists.
    const QVariantMap full = fixedSpec();
    auto panel = makePanel({{QStringLiteral("m_setFontSize"), full.value(QStringLiteral("m_setFontSize"))},
                            {QStringLiteral("m_setIconSize"), full.value(QStringLiteral("m_setIconSize"))}});
    QCOMPARE(panel->size(), QSize(660, 314));
    QVERIFY(panel->findFrameById(QStringLiteral("m_PenWidthFrame")));
    QCOMPARE(panel->findFrameById(QStringLiteral("m_TextureFrame"))->layout()->count(), 0);
    QCOMPARE(controlsIn<QToolButton>(panel->findFrameById(QStringLiteral("m_BtnFrame"))).size(), 10);
}

QTEST_MAIN(TestPenBoxPanel)
#include "tst_penboxpanel.moc"
