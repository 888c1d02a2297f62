// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pen_shape/paintwidget.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <cmath>

namespace {

// Renders the preview widget into off-screen images and compares single pixels with the colours
// that its settings map should produce, so no window has to be shown. Most cases build a map with
// previewSpec(), pass it to init(), imitate the slider through onValueChanged(), paint with
// renderPreview() and read pixels along a horizontal radius with sampleRight(). init() comes
// before the slider value because the widget width in the map decides how that value is scaled. A
// value in the map itself is shown unscaled. It is a diameter for the pen and texture IDs and an
// opacity percentage for the fluorescent one.
const QColor transparentPixel(0, 0, 0, 0);
const QColor outlineGrey(QStringLiteral("#969696"));

// Builds the smallest map a test needs; callers insert colours, value or path afterwards. The
// widget size is stored even when invalid, so a test that wants this key absent has to remove it,
// as widgetSize() does.
QVariantMap previewSpec(const QString &id, const QSize &fixSize, const QSize &iconSize)
{
    QVariantMap spec;
    spec.insert(QStringLiteral("ID"), id);
    spec.insert(QStringLiteral("m_setFixSize"), fixSize);
    // QSize() is -1 x -1, so sizes such as 0 x 0 or -5 x -5 differ from it and do reach the
    // widget. paintsNothing() depends on that.
    if (iconSize != QSize()) // the invalid size stands for an absent key
        spec.insert(QStringLiteral("m_setIconSize"), iconSize);
    return spec;
}

QImage renderPreview(paintWidget &preview)
{
    // A 0 x 0 QImage is a null image that cannot be painted on, so a preview shrunk to nothing
    // still gets one pixel to inspect.
    QImage image(preview.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory. Clearing it first means that a non-transparent
    // pixel was painted by the widget.
    image.fill(Qt::transparent);
    preview.render(&image);
    return image;
}

// The pixel whose centre lies about `distance` right of the circle centre.
QColor sampleRight(const QImage &image, const QPointF &centre, double distance)
{
    // Pixel n covers n to n + 1, so flooring picks the pixel that contains the point: centre 24
    // and distance 19.5 give x = 43, the last column inside a box of side 40.
    return image.pixelColor(int(std::floor(centre.x() + distance)), int(std::floor(centre.y())));
}

// True when each channel, alpha included, differs by no more than the tolerance. The small default
// absorbs rounding from blending and from premultiplied storage.
bool sameColor(const QColor &actual, const QColor &expected, int tolerance = 2)
{
    // A fully transparent pixel has no meaningful red, green or blue, so only its alpha is
    // compared.
    if (expected.alpha() == 0)
        return actual.alpha() <= tolerance;
    return qAbs(actual.red() - expected.red()) <= tolerance
        && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance
        && qAbs(actual.alpha() - expected.alpha()) <= tolerance;
}

// Sum of the channel differences, ignoring alpha. It tells which of two colours a blended pixel is
// nearer to when the disc is too small for an exact match.
int colorDistance(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// Stops at the first pixel with any alpha at all; there is no tolerance, so even a faint
// antialiased trace counts as painted.
bool imageIsTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() != 0)
                return false;
    return true;
}

// Antialiasing blurs the outline's outer edge a little, hence a tolerance.
#define QCOMPARE_COLOR_FUZZY(actual, expected, tolerance)                                  \
    QVERIFY2(sameColor(actual, expected, tolerance),                                       \
             qPrintable(QStringLiteral("%1 (alpha %2) instead of %3 (alpha %4)")           \
                            .arg((actual).name())                                          \
                            .arg((actual).alpha())                                         \
                            .arg((expected).name())                                        \
                            .arg((expected).alpha())))
// These checks are macros because a failing QVERIFY2 returns from the function it stands in;
// inside a helper function the test would carry on. The arguments are expanded several times, so
// they must have no side effects that matter, and a renderPreview() call among them may paint more
// than once.
#define QCOMPARE_COLOR(actual, expected) QCOMPARE_COLOR_FUZZY(actual, expected, 2)

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase() first. A
// slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. Each test creates its own widget, so rows do not affect each other.
class TestPaintWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void sizeRule_data();
    void sizeRule();
    void paramsRoundTrip();
    void initReplacesEverything();
    void widgetSize();

    void penWidth_data();
    void penWidth();
    void whiteEdge_data();
    void whiteEdge();
    void fluorescent_data();
    void fluorescent();
    void texture_data();
    void texture();
    void textureReadOnlyWhenChanged();
    void paintsNothing_data();
    void paintsNothing();
    void valueBeyondBox_data();
    void valueBeyondBox();

private:
    // Deletes the folder and its files when the test object is destroyed, so the fixtures last
    // through all tests.
    QTemporaryDir m_dir;
    // Set in initTestCase(). texture() finds the same file by name through m_dir instead, so the
    // file name there and in texture_data() must stay equal.
    QString m_texturePath;
};

// A failure here makes Qt Test skip the remaining tests, so they can rely on the folder and the
// picture being present.
void TestPaintWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_texturePath = m_dir.filePath(QStringLiteral("texture.png"));
    QImage texture(16, 16, QImage::Format_ARGB32);
    // One solid colour makes the expected pixel the same however the widget scales, crops or tiles
    // the picture.
    texture.fill(QColor(QStringLiteral("#ff0000")));
    QVERIFY(texture.save(m_texturePath));
}

// The rows pin down the slider rule: above a width of 32 the value is multiplied by 1.3 and the
// fraction dropped, and results below 2 are raised to 2. For example 5 gives 6.5 and shows 6,
// while 1 gives 1.3 and shows 2.
void TestPaintWidget::sizeRule_data()
{
    QTest::addColumn<int>("fixWidth");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("wide, 0 shows 2") << 48 << 0 << 2;
    QTest::newRow("wide, 1 shows 2") << 48 << 1 << 2;
    QTest::newRow("wide, 2 shows 2") << 48 << 2 << 2;
    QTest::newRow("wide, negative shows 2") << 48 << -7 << 2;
    QTest::newRow("wide, 3") << 48 << 3 << 3;
    QTest::newRow("wide, 5") << 48 << 5 << 6;
    QTest::newRow("wide, 10") << 48 << 10 << 13;
    QTest::newRow("wide, 15") << 48 << 15 << 19;
    QTest::newRow("wide, 20") << 48 << 20 << 26;
    QTest::newRow("wide, 25") << 48 << 25 << 32;
    QTest::newRow("wide, 30") << 48 << 30 << 39;
    QTest::newRow("wide, 100") << 48 << 100 << 130;
    // This row and the next fix the limit: width 33 scales 30 to 39, width 32 leaves it at 30.
    QTest::newRow("33 is wide") << 33 << 30 << 39;
    QTest::newRow("32 is not wide") << 32 << 30 << 30;
    QTest::newRow("narrow, 1 shows 2") << 30 << 1 << 2;
    QTest::newRow("narrow, 100") << 30 << 100 << 100;
    // 1.3 times INT_MAX does not fit an int, so the result has to be capped before it is
    // converted.
    QTest::newRow("wide, huge value stays an int") << 48 << INT_MAX << INT_MAX;
}

// Reads the result back through getParams() without painting, which separates the arithmetic from
// the drawing.
void TestPaintWidget::sizeRule()
{
    QFETCH(int, fixWidth);
    QFETCH(int, value);
    QFETCH(int, expected);

    paintWidget preview;
    preview.init(previewSpec(QStringLiteral("m_PenWidthFrame"), QSize(fixWidth, fixWidth), QSize()));
    preview.onValueChanged(value);
    const QVariant stored = preview.getParams().value(QStringLiteral("m_nValue"));
    // toInt() would also convert a stored double, so the type is checked separately.
    QCOMPARE(stored.userType(), int(QMetaType::Int));
    QCOMPARE(stored.toInt(), expected);
}

// Follows the map through a full cycle: init(), a real slider signal, getParams(), an edit by the
// owner and init() again. Keys the slider does not touch must come back unchanged.
void TestPaintWidget::paramsRoundTrip()
{
    QWidget row;
    // The stack-allocated parent owns the preview and deletes it on return, also when a failed
    // check leaves the function early. The other tests with a row widget work the same way.
    auto *preview = new paintWidget(&row);
    QVariantMap spec = previewSpec(QStringLiteral("m_PenWidthFrame"), QSize(48, 48), QSize(40, 40));
    spec.insert(QStringLiteral("SliderMaximum"), 30);
    spec.insert(QStringLiteral("SliderMinimum"), 1);
    spec.insert(QStringLiteral("m_setColor"), QStringLiteral("#213faf"));
    preview->init(spec);
    auto *slider = new QSlider(Qt::Horizontal, &row);
    slider->setRange(1, 30);
    slider->setValue(15);
    // Connected only after the slider was set to 15, so the move to 20 is the one value that
    // reaches the preview: 20 x 1.3 = 26.
    QObject::connect(slider, &QSlider::valueChanged, preview, &paintWidget::onValueChanged);
    slider->setValue(20);

    QVariantMap params = preview->getParams();
    QCOMPARE(params.value(QStringLiteral("m_nValue")).toInt(), 26);
    QCOMPARE(params.value(QStringLiteral("SliderMaximum")).toInt(), 30);
    QCOMPARE(params.value(QStringLiteral("SliderMinimum")).toInt(), 1);

    // An owner changes the colour and hands the map back: the value stays.
    params.insert(QStringLiteral("m_setColor"), QStringLiteral("#eb4849"));
    preview->init(params);
    // Equality shows that the returned value is taken as it is. Scaling it a second time would
    // turn 26 into 33.
    QCOMPARE(preview->getParams(), params);

    const QImage image = renderPreview(*preview);
    const QPointF centre(24, 24);
    // Diameter 26 means radius 13, so distance 11 lies in the disc and 15 in the background, which
    // is white because the map names no background colour.
    QCOMPARE_COLOR(sampleRight(image, centre, 11), QColor(QStringLiteral("#eb4849")));
    QCOMPARE_COLOR(sampleRight(image, centre, 15), QColor(Qt::white));
}

// Guards against settings left over from an earlier init(): neither the colours nor the value of
// the first map may show after the second.
void TestPaintWidget::initReplacesEverything()
{
    paintWidget preview;
    QVariantMap first = previewSpec(QStringLiteral("m_PenWidthFrame"), QSize(48, 48), QSize(40, 40));
    first.insert(QStringLiteral("m_setColor"), QStringLiteral("#213faf"));
    first.insert(QStringLiteral("m_setBackColor"), QStringLiteral("#000000"));
    preview.init(first);
    preview.onValueChanged(10);

    // A second spec without colours or value falls back to the defaults.
    preview.init(previewSpec(QStringLiteral("m_PenWidthFrame"), QSize(48, 48), QSize(40, 40)));
    // Without a value in the map, getParams() must not report one, even though painting uses a
    // default.
    QVERIFY(!preview.getParams().contains(QStringLiteral("m_nValue")));
    const QImage image = renderPreview(preview);
    const QPointF centre(24, 24);
    // Green at 13 and white at 17 fit a default diameter of 30, radius 15. The earlier value,
    // scaled to 13, would have left both samples in the background.
    QCOMPARE_COLOR(sampleRight(image, centre, 13), QColor(QStringLiteral("#3aa501")));
    QCOMPARE_COLOR(sampleRight(image, centre, 17), QColor(Qt::white));
}

// Unequal width and height would reveal swapped dimensions. Equal minimum and maximum sizes show
// that the size is fixed, so a layout cannot stretch the preview.
void TestPaintWidget::widgetSize()
{
    QWidget row;
    auto *preview = new paintWidget(&row);
    QVERIFY(preview->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!preview->isWindow());

    preview->init(previewSpec(QStringLiteral("m_PenWidthFrame"), QSize(48, 36), QSize(40, 30)));
    QCOMPARE(preview->size(), QSize(48, 36));
    QCOMPARE(preview->minimumSize(), QSize(48, 36));
    QCOMPARE(preview->maximumSize(), QSize(48, 36));

    // Without a widget size the preview shrinks to nothing.
    QVariantMap spec = previewSpec(QStringLiteral("m_PenWidthFrame"), QSize(), QSize());
    spec.remove(QStringLiteral("m_setFixSize"));
    preview->init(spec);
    QCOMPARE(preview->size(), QSize(0, 0));
    QCOMPARE(preview->maximumSize(), QSize(0, 0));
    preview->onValueChanged(20);
    // With no widget size the width is not above 32, so 20 is stored unscaled.
    QCOMPARE(preview->getParams().value(QStringLiteral("m_nValue")).toInt(), 20);
    QVERIFY(imageIsTransparent(renderPreview(*preview)));
}

// Each row gives the map, the slider move and the geometry expected from them. The centre is the
// rounded offset (widget side - box side) / 2 plus half the box side, for example 4 + 20 = 24 for
// a box of 40 in a widget of 48.
void TestPaintWidget::penWidth_data()
{
    QTest::addColumn<QVariantMap>("spec");
    QTest::addColumn<int>("sliderValue"); // -1: the slider does not move
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<int>("boxSide");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<QColor>("penColor");
    QTest::addColumn<QColor>("backColor");

    const QString id = QStringLiteral("m_PenWidthFrame");
    const QColor green(QStringLiteral("#3aa501"));
    const QColor blue(QStringLiteral("#213faf"));
    const QColor panel(QStringLiteral("#f0f0f0"));

    // No box size is given, so the circle box falls back to 30 x 30, and no colours, so the pen is
    // green on white.
    QVariantMap defaults = previewSpec(id, QSize(48, 48), QSize());
    defaults.insert(QStringLiteral("m_nValue"), 10);
    QTest::newRow("defaults: 30 x 30 box, green on white")
        << defaults << -1 << QPointF(24, 24) << 30 << 10 << green << QColor(Qt::white);

    QVariantMap coloured = previewSpec(id, QSize(48, 48), QSize(40, 40));
    coloured.insert(QStringLiteral("m_setColor"), QStringLiteral("#213faf"));
    coloured.insert(QStringLiteral("m_setBackColor"), QStringLiteral("#f0f0f0"));
    QTest::newRow("48 wide, box 40, slider 20 shows 26")
        << coloured << 20 << QPointF(24, 24) << 40 << 26 << blue << panel;
    QTest::newRow("48 wide, slider 5 shows 6")
        << coloured << 5 << QPointF(24, 24) << 40 << 6 << blue << panel;
    QTest::newRow("48 wide, slider 1 shows 2")
        << coloured << 1 << QPointF(24, 24) << 40 << 2 << blue << panel;

    // The value comes from the map and not from the slider, so the disc is 20 wide although the
    // widget is wide enough for 26.
    QVariantMap initial = coloured;
    initial.insert(QStringLiteral("m_nValue"), 20);
    QTest::newRow("initial value is shown unscaled")
        << initial << -1 << QPointF(24, 24) << 40 << 20 << blue << panel;

    QVariantMap narrow = previewSpec(id, QSize(32, 32), QSize(30, 30));
    narrow.insert(QStringLiteral("m_setColor"), QStringLiteral("#213faf"));
    QTest::newRow("32 wide, slider 20 stays 20")
        << narrow << 20 << QPointF(16, 16) << 30 << 20 << blue << QColor(Qt::white);

    QVariantMap flush = previewSpec(id, QSize(30, 30), QSize(30, 30));
    flush.insert(QStringLiteral("m_nValue"), 14);
    QTest::newRow("30 wide, box 30: no offset")
        << flush << -1 << QPointF(15, 15) << 30 << 14 << green << QColor(Qt::white);

    // The offset (35 - 30) / 2 = 2.5 rounds to 3, which puts the centre at 3 + 15 = 18. Rounding
    // down would put it at 17.
    QVariantMap odd = previewSpec(id, QSize(35, 35), QSize(30, 30));
    odd.insert(QStringLiteral("m_nValue"), 12);
    QTest::newRow("35 wide, box 30: offset rounds 2.5 up to 3")
        << odd << -1 << QPointF(18, 18) << 30 << 12 << green << QColor(Qt::white);
}

// Walks outwards from the centre through disc, background and outline. Samples keep about two
// pixels away from the disc edge, where antialiasing mixes the colours.
void TestPaintWidget::penWidth()
{
    QFETCH(QVariantMap, spec);
    QFETCH(int, sliderValue);
    QFETCH(QPointF, centre);
    QFETCH(int, boxSide);
    QFETCH(int, diameter);
    QFETCH(QColor, penColor);
    QFETCH(QColor, backColor);

    QWidget row;
    auto *preview = new paintWidget(&row);
    preview->init(spec);
    if (sliderValue >= 0)
        preview->onValueChanged(sliderValue);
    const QImage image = renderPreview(*preview);

    const double radius = diameter / 2.0;
    const double box = boxSide / 2.0;
    const QColor atCentre = image.pixelColor(int(centre.x()), int(centre.y()));
    // Only nearness is asked for, because a disc of diameter 2 covers about three quarters of this
    // pixel and leaves a mixture of pen and background.
    QVERIFY2(colorDistance(atCentre, penColor) < colorDistance(atCentre, backColor),
             qPrintable(atCentre.name()));
    // With a smaller radius there is no fully covered pixel two steps inside the edge; radius 1
    // would even sample left of the centre.
    if (radius >= 3)
        QCOMPARE_COLOR(sampleRight(image, centre, radius - 2), penColor);
    QCOMPARE_COLOR(sampleRight(image, centre, radius + 2), backColor);
    // Background must fill the whole gap up to the outline: for diameter 26 and box 40 the samples
    // are at 15 and 17, with the box edge at 20.
    QCOMPARE_COLOR(sampleRight(image, centre, box - 3), backColor);
    // The grey outline of the circle box.
    QCOMPARE_COLOR(sampleRight(image, centre, box - 0.5), outlineGrey);
    // Beyond the covering ring the widget stays transparent.
    const double ringEdge = boxSide - radius;
    if (ringEdge + 2 < image.width() - centre.x())
        QCOMPARE_COLOR(sampleRight(image, centre, ringEdge + 2), transparentPixel);
}

// All three texts name the same white, but only the exact lower-case form gets the edge, so the
// choice depends on the spelling and not on the parsed colour.
void TestPaintWidget::whiteEdge_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("edge");

    QTest::newRow("#ffffff gets the grey edge") << QStringLiteral("#ffffff") << true;
    QTest::newRow("upper case gets none") << QStringLiteral("#FFFFFF") << false;
    QTest::newRow("colour name gets none") << QStringLiteral("white") << false;
}

// Pen and background are both white here, so a darker pixel near radius 10 can only come from the
// edge.
void TestPaintWidget::whiteEdge()
{
    QFETCH(QString, color);
    QFETCH(bool, edge);

    QVariantMap spec = previewSpec(QStringLiteral("m_PenWidthFrame"), QSize(48, 48), QSize(40, 40));
    spec.insert(QStringLiteral("m_setColor"), color);
    spec.insert(QStringLiteral("m_nValue"), 20);
    paintWidget preview;
    preview.init(spec);
    const QImage image = renderPreview(preview);

    // The thin edge straddles the pixels on both sides of radius 10.
    const QPointF centre(24, 24);
    // Distances 9.5 and 10.5 read columns 33 and 34, on either side of the circle line at x = 34.
    // Taking the darker one makes the check independent of how the thin line is split between
    // them.
    const int darkest = qMin(sampleRight(image, centre, 9.5).red(), sampleRight(image, centre, 10.5).red());
    if (edge)
        QVERIFY2(darkest < 0xf4, qPrintable(QString::number(darkest, 16)));
    else
        QCOMPARE(darkest, 0xff);
    QCOMPARE_COLOR(image.pixelColor(24, 24), QColor(Qt::white));
    QCOMPARE_COLOR(sampleRight(image, centre, 14), QColor(Qt::white));
}

// For this ID the value is an opacity in percent, with values above 100 treated as opaque. The
// slider rule still applies first: 76 x 1.3 = 98.8 gives 98, and 77 x 1.3 = 100.1 gives 100.
void TestPaintWidget::fluorescent_data()
{
    QTest::addColumn<int>("fixWidth");
    QTest::addColumn<int>("boxSide");
    QTest::addColumn<int>("initialValue"); // -1: absent from the spec
    QTest::addColumn<int>("sliderValue"); // -1: the slider does not move
    QTest::addColumn<double>("opacity");

    QTest::newRow("default value 30") << 48 << 40 << -1 << -1 << 0.30;
    QTest::newRow("initial 50 unscaled") << 48 << 40 << 50 << -1 << 0.50;
    QTest::newRow("slider 30 in 48 wide shows 39") << 48 << 40 << 30 << 30 << 0.39;
    QTest::newRow("slider 30 in 32 wide stays 30") << 32 << 30 << 50 << 30 << 0.30;
    QTest::newRow("slider 76 shows 98") << 48 << 40 << 30 << 76 << 0.98;
    QTest::newRow("slider 77 shows 100: opaque") << 48 << 40 << 30 << 77 << 1.0;
    QTest::newRow("slider 100 shows 130: opaque") << 48 << 40 << 30 << 100 << 1.0;
    // A zero in the map stays zero; it is neither replaced by the default 30 nor raised to 2 like
    // a slider value.
    QTest::newRow("initial 0 draws no disc") << 48 << 40 << 0 << -1 << 0.0;
}

void TestPaintWidget::fluorescent()
{
    QFETCH(int, fixWidth);
    QFETCH(int, boxSide);
    QFETCH(int, initialValue);
    QFETCH(int, sliderValue);
    QFETCH(double, opacity);

    QVariantMap spec = previewSpec(QStringLiteral("m_FluorescentFrame"), QSize(fixWidth, fixWidth),
                                   QSize(boxSide, boxSide));
    spec.insert(QStringLiteral("m_setColor"), QStringLiteral("#eb4849"));
    // Black would darken the translucent disc if it were painted underneath. The expected colour
    // contains none, so this ID must ignore the background colour.
    spec.insert(QStringLiteral("m_setBackColor"), QStringLiteral("#000000"));
    if (initialValue >= 0)
        spec.insert(QStringLiteral("m_nValue"), initialValue);
    QWidget row;
    auto *preview = new paintWidget(&row);
    preview->init(spec);
    if (sliderValue >= 0)
        preview->onValueChanged(sliderValue);
    const QImage image = renderPreview(*preview);

    const QPointF centre(fixWidth / 2, fixWidth / 2);
    const double box = boxSide / 2.0;
    QColor expected(QStringLiteral("#eb4849"));
    // The disc is painted straight onto transparency, so its opacity ends up as the pixel's alpha:
    // 0.39 x 255 = 99.45 gives 99.
    expected.setAlpha(qRound(opacity * 255));
    QCOMPARE_COLOR(image.pixelColor(int(centre.x()), int(centre.y())), expected);
    // The same colour near the rim as at the centre shows that the value changes the opacity and
    // not the size of the disc.
    QCOMPARE_COLOR(sampleRight(image, centre, box - 3), expected);
    // The outer half of the outline lies beyond the disc; nothing lies beyond it.
    QCOMPARE_COLOR_FUZZY(sampleRight(image, centre, box + 0.5), outlineGrey, 16);
    // Sampled only where the widget reaches that far: 23 < 24 for box 40 in 48, but 18 is outside
    // the 16 available for box 30 in 32.
    if (box + 3 < fixWidth - centre.x())
        QCOMPARE_COLOR(sampleRight(image, centre, box + 3), transparentPixel);
}

// The last two rows have no readable picture. The circle then stays an empty hole, while the
// background around it and the outline are still drawn.
void TestPaintWidget::texture_data()
{
    QTest::addColumn<QString>("file"); // relative to the fixture folder
    QTest::addColumn<int>("sliderValue");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<bool>("imageShown");

    QTest::newRow("slider 20 shows 26 of the image") << QStringLiteral("texture.png") << 20 << 26 << true;
    QTest::newRow("slider 10 shows 13 of the image") << QStringLiteral("texture.png") << 10 << 13 << true;
    QTest::newRow("slider 30 shows 39: corners still covered") << QStringLiteral("texture.png") << 30 << 39 << true;
    QTest::newRow("missing file") << QStringLiteral("missing.png") << 20 << 26 << false;
    QTest::newRow("no file named") << QString() << 20 << 26 << false;
}

void TestPaintWidget::texture()
{
    QFETCH(QString, file);
    QFETCH(int, sliderValue);
    QFETCH(int, diameter);
    QFETCH(bool, imageShown);

    QVariantMap spec = previewSpec(QStringLiteral("m_TextureWidthFrame"), QSize(48, 48), QSize(40, 40));
    // An empty name is passed on as an empty path; m_dir.filePath() would turn it into the path of
    // the folder.
    spec.insert(QStringLiteral("m_setDirPath"), file.isEmpty() ? QString() : m_dir.filePath(file));
    spec.insert(QStringLiteral("m_setBackColor"), QStringLiteral("#f0f0f0"));
    QWidget row;
    auto *preview = new paintWidget(&row);
    preview->init(spec);
    preview->onValueChanged(sliderValue);
    const QImage image = renderPreview(*preview);

    const QColor red(QStringLiteral("#ff0000"));
    const QColor panel(QStringLiteral("#f0f0f0"));
    const QPointF centre(24, 24);
    const double radius = diameter / 2.0;
    const QColor inside = imageShown ? red : transparentPixel;
    QCOMPARE_COLOR(image.pixelColor(24, 24), inside);
    QCOMPARE_COLOR(sampleRight(image, centre, radius - 2), inside);
    // For diameter 39 this sample is at 21.5, beyond the box edge at 20, so the background cover
    // of the texture preview has to reach past the circle box.
    QCOMPARE_COLOR(sampleRight(image, centre, radius + 2), panel);
    // The corners of the image outside the circle are covered.
    QCOMPARE_COLOR(image.pixelColor(5, 5), panel);
    // The box spans 4 to 44, so this pixel and the one at (5, 5) are inside its square but about
    // 26 from the centre, well outside even the largest circle of radius 19.5.
    QCOMPARE_COLOR(image.pixelColor(42, 42), panel);
    QCOMPARE_COLOR(sampleRight(image, centre, 19.5), outlineGrey);
}

// IDs must match exactly, including case, and a box with a zero or negative side leaves nothing to
// draw. No row may fall back to a default shape or the default box.
void TestPaintWidget::paintsNothing_data()
{
    QTest::addColumn<QVariantMap>("spec");

    QTest::newRow("empty ID") << previewSpec(QString(), QSize(48, 48), QSize(40, 40));
    QTest::newRow("unknown ID") << previewSpec(QStringLiteral("m_ColorFrame"), QSize(48, 48), QSize(40, 40));
    QTest::newRow("ID in other case") << previewSpec(QStringLiteral("m_penwidthframe"), QSize(48, 48), QSize(40, 40));
    QTest::newRow("zero circle box") << previewSpec(QStringLiteral("m_PenWidthFrame"), QSize(48, 48), QSize(0, 0));
    QTest::newRow("negative circle box") << previewSpec(QStringLiteral("m_PenWidthFrame"), QSize(48, 48), QSize(-5, -5));
    QTest::newRow("zero-width texture box")
        << previewSpec(QStringLiteral("m_TextureWidthFrame"), QSize(48, 48), QSize(0, 40));
    QTest::newRow("zero-height highlighter box")
        << previewSpec(QStringLiteral("m_FluorescentFrame"), QSize(48, 48), QSize(40, 0));
}

void TestPaintWidget::paintsNothing()
{
    QFETCH(QVariantMap, spec);

    QWidget row;
    auto *preview = new paintWidget(&row);
    // Gives the untouched widget a real area, so that the blank image before init() is not just
    // the result of an empty size.
    preview->resize(48, 48);
    QVERIFY(imageIsTransparent(renderPreview(*preview))); // before init

    preview->init(spec);
    preview->onValueChanged(20);
    // The widget size from the map applies even when the ID or the box prevents painting.
    QCOMPARE(preview->size(), QSize(48, 48));
    QVERIFY(imageIsTransparent(renderPreview(*preview)));
}

// These values come from the map, where the slider's minimum of 2 does not apply: -10 is held at 0
// and gives no disc, 100 is held at the box side of 40.
void TestPaintWidget::valueBeyondBox_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("discFillsBox");

    QTest::newRow("pen width above the box") << QStringLiteral("m_PenWidthFrame") << 100 << true;
    QTest::newRow("pen width negative") << QStringLiteral("m_PenWidthFrame") << -10 << false;
    QTest::newRow("texture above the box") << QStringLiteral("m_TextureWidthFrame") << 100 << true;
    QTest::newRow("texture negative") << QStringLiteral("m_TextureWidthFrame") << -10 << false;
}

void TestPaintWidget::valueBeyondBox()
{
    QFETCH(QString, id);
    QFETCH(int, value);
    QFETCH(bool, discFillsBox);

    QVariantMap spec = previewSpec(id, QSize(48, 48), QSize(40, 40));
    spec.insert(QStringLiteral("m_nValue"), value);
    // Red is set both as the pen colour and through the picture, so one expected colour serves
    // both IDs.
    spec.insert(QStringLiteral("m_setColor"), QStringLiteral("#ff0000"));
    spec.insert(QStringLiteral("m_setDirPath"), m_texturePath);
    spec.insert(QStringLiteral("m_setBackColor"), QStringLiteral("#0000ff"));
    paintWidget preview;
    preview.init(spec);
    const QImage image = renderPreview(preview);

    // The value is held within the circle box: a full disc, or none.
    const QPointF centre(24, 24);
    const QColor inside = discFillsBox ? QColor(Qt::red) : QColor(Qt::blue);
    QCOMPARE_COLOR(image.pixelColor(24, 24), inside);
    QCOMPARE_COLOR(sampleRight(image, centre, 17), inside);
    QCOMPARE_COLOR(sampleRight(image, centre, 19.5), outlineGrey);
    // The pen's covering ring ends at box side minus radius. A full disc gives 40 - 20 = 20, which
    // leaves distance 22 transparent; no disc gives 40, which covers the whole widget.
    if (id == QLatin1String("m_PenWidthFrame"))
        QCOMPARE_COLOR(sampleRight(image, centre, 22), discFillsBox ? transparentPixel : QColor(Qt::blue));
}

// Each step changes the picture on disk and then exactly controls what the widget can notice, with
// a different colour per step to show which content was painted.
void TestPaintWidget::textureReadOnlyWhenChanged()
{
    // Repaints show the picture as first read until its file time, the
    // path or the circle box changes: a file rewritten under the same time
    // is not read again.
    const QString path = m_dir.filePath(QStringLiteral("changing.png"));
    const auto write = [&path](const QColor &color) {
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(color);
        return image.save(path);
    };
    QVERIFY(write(Qt::red));
    QFile file(path);
    // Taken before any rewrite, so it can be put back later to make a changed file look untouched.
    const QDateTime firstTime = QFileInfo(path).lastModified();

    QVariantMap spec = previewSpec(QStringLiteral("m_TextureWidthFrame"), QSize(48, 48), QSize(40, 40));
    spec.insert(QStringLiteral("m_setDirPath"), path);
    spec.insert(QStringLiteral("m_nValue"), 30);
    paintWidget preview;
    preview.init(spec);
    QCOMPARE_COLOR(renderPreview(preview).pixelColor(24, 24), QColor(Qt::red));

    QVERIFY(write(Qt::blue));
    // setFileTime() needs an open file, and ReadWrite keeps the contents, whereas WriteOnly would
    // truncate the picture just written.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(firstTime, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE_COLOR(renderPreview(preview).pixelColor(24, 24), QColor(Qt::red));

    // A new file time: read again.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Five whole seconds remain visible even on file systems that store times coarsely, and no
    // waiting is needed.
    QVERIFY(file.setFileTime(firstTime.addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE_COLOR(renderPreview(preview).pixelColor(24, 24), QColor(Qt::blue));

    // Another circle box or another path: read again.
    QVERIFY(write(Qt::green));
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The green picture gets the time the widget already knows, so the new box size is the only
    // reason left to read the file again.
    QVERIFY(file.setFileTime(firstTime.addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    spec.insert(QStringLiteral("m_setIconSize"), QSize(30, 30));
    preview.init(spec);
    QCOMPARE_COLOR(renderPreview(preview).pixelColor(24, 24), QColor(Qt::green));
    const QString other = m_dir.filePath(QStringLiteral("other.png"));
    QImage yellow(20, 20, QImage::Format_ARGB32);
    yellow.fill(Qt::yellow);
    QVERIFY(yellow.save(other));
    spec.insert(QStringLiteral("m_setDirPath"), other);
    preview.init(spec);
    QCOMPARE_COLOR(renderPreview(preview).pixelColor(24, 24), QColor(Qt::yellow));
}

// Creates the QApplication that widgets need before any test runs. The moc output is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestPaintWidget)
#include "tst_paintwidget.moc"
