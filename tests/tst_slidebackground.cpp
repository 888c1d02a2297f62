// SPDX-License-Identifier: LGPL-2.1-or-later
#include "exampleapplication.h"
#include "exampleslidebackground.h"
#include "quietmessages.h"
#include "settingbackgroundbtn.h"
#include "settingbackgroundwidget.h"
#include "settingdockwidget.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The host's presentation, keeping every change request it is handed.
class RecordingPresentation : public ExamplePresentation
{
public:
    // One entry is kept per updateSlides call. The IDs come from the slide objects themselves,
    // apart from the "ID" entry inside the changes, so a test can check both sources.
    struct Request
    {
        QStringList slideIds;
        QVariantMap changes;
    };
    // Records the call first and then hands it to the base class, so the slides really change and
    // tests can also read the result back with getParameters.
    void updateSlides(QVector<IZBSlide *> slides, QVariantMap changes) override
    {
        Request request;
        for (IZBSlide *slide : slides)
            request.slideIds << slide->getParameters(QStringLiteral("ID")).toString();
        request.changes = changes;
        requests << request;
        ExamplePresentation::updateSlides(slides, changes);
    }
    QVector<Request> requests;
};

// Turns a data row's string list into a list of single QVariants, the shape that the expected
// "AttachFile" values have in the other tests.
QVariantList strings(const QStringList &list)
{
    QVariantList values;
    for (const QString &s : list)
        values << s;
    return values;
}

}

// The slide background page: palette, colour dialog, picture file,
// ready-made pictures and notebooks, for the current slide or all slides,
// with the exact change requests the host receives.
class TestSlideBackground : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformMessages(); }
    void init();
    void cleanup();
    void paletteFollowsTheFrameColour();
    void paletteColourForTheCurrentSlide();
    void colourDialog();
    void realColourDialog();
    void pictureFile();
    void readyMadePicture_data();
    void readyMadePicture();
    void notebookMode();
    void applyToAll();
    void editionLooks_data();
    void editionLooks();
    void narrowPageKeepsOneNotebookColumn();
    void withoutSlideOrPresentationNothingHappens();
    void slideActivationShowsItsColour();
    void hostReadsBothNoPictureMarkers();
    void hostLoadsPicturesOnlyAsImages();

private:
    // With bind false the dock gets neither a presentation nor an active slide, which is the state
    // before the host has opened anything.
    void makeDock(const QVariantMap &map = QVariantMap(), bool bind = true);
    SettingBackgroundWidget *page() const { return m_dock->backgroundPage(); }
    // Tests address buttons by position in this list, so it relies on findChildren returning them
    // in a stable order.
    QList<SettingBackgroundBtn *> buttons(int kind) const;
    // Read from the frame at each call and expected to end in a slash, because otherFile() appends
    // "other/" directly to it.
    QString imageDir() const { return m_app->frame()->getParameters(QStringLiteral("imageDir")).toString(); }
    QString otherFile(const QString &id) const { return imageDir() + QStringLiteral("other/") + id + QStringLiteral(".png"); }
    // Picture and notebook buttons are driven with mouse events through this helper, while palette
    // buttons are driven with click().
    void press(QWidget *button) { QTest::mousePress(button, Qt::LeftButton); QTest::mouseRelease(button, Qt::LeftButton); }

    // Declared in this order so that implicit destruction, which runs backwards, also takes the
    // dock down before the presentation and application it points to.
    std::unique_ptr<ExampleApplication> m_app;
    std::unique_ptr<RecordingPresentation> m_presentation;
    std::unique_ptr<SettingDockWidget> m_dock;
};

// Runs before each test function and again before each data row, so no request or frame parameter
// carries over from one to the next.
void TestSlideBackground::init()
{
    m_app = std::make_unique<ExampleApplication>();
    m_app->frame()->setParameters(QStringLiteral("frameButtonSize"), QSize(48, 48));
    m_app->frame()->setParameters(QStringLiteral("frameFontHeight"), 16);
    // This is the id of the palette button at index 2, which lets tests tell a checked default
    // from a checked first button.
    m_app->frame()->setParameters(QStringLiteral("frameSlideBackColor"), QStringLiteral("#ffff01"));
    m_app->frame()->setParameters(QStringLiteral("imageDir"), QStringLiteral("/images/"));
    m_presentation = std::make_unique<RecordingPresentation>();
}

void TestSlideBackground::cleanup()
{
    // The dock was handed raw pointers to the other two objects, so it has to go first. In tests
    // that call no makeDock it is null, and the reset does nothing.
    m_dock.reset();
    m_presentation.reset();
    m_app.reset();
}

// Builds a fresh dock in place of the current one. Button pointers fetched before a second call
// belong to the old dock and must be looked up again.
void TestSlideBackground::makeDock(const QVariantMap &map, bool bind)
{
    m_dock = std::make_unique<SettingDockWidget>();
    // The application has to be set before init(), where the page picks up its starting colour
    // from the frame.
    m_dock->setIZBApplication(m_app.get());
    m_dock->init(map);
    if (bind) {
        m_dock->sltBindPresentation(nullptr, m_presentation.get());
        // Index 1 is the second slide, which is why requests for the current slide carry "slide-2"
        // in the tests that bind.
        m_dock->sltActiveSlide(nullptr, m_presentation->getSlide(1));
    }
    // Activation shows the slide's colour; start from what init showed.
    page()->showSlideColor(QStringLiteral("#ffff01"));
}

// Collects the page's buttons of one kind by testing each tool button's real class, its type and
// its id.
QList<SettingBackgroundBtn *> TestSlideBackground::buttons(int kind) const
{
    QList<SettingBackgroundBtn *> list;
    // The buttons declare no meta-object of their own.
    for (QToolButton *child : page()->findChildren<QToolButton *>()) {
        auto *button = dynamic_cast<SettingBackgroundBtn *>(child);
        // Buttons with an empty id are left out, so sizes and indexes count just the entries with
        // an id. The null test must stay first because the cast fails for ordinary tool buttons.
        if (button && button->type() == kind && !button->id().isEmpty())
            list << button;
    }
    return list;
}

// Covers how the starting colour marks the palette, how the palette is laid out, and that the page
// keeps its starting colour when the frame's value changes later.
void TestSlideBackground::paletteFollowsTheFrameColour()
{
    makeDock();
    const QList<SettingBackgroundBtn *> palette = buttons(SettingBackgroundBtn::PaletteColor);
    QCOMPARE(palette.size(), 36);
    QCOMPARE(palette.at(2)->id(), QStringLiteral("#ffff01"));
    QVERIFY(palette.at(2)->isChecked());
    // Checks all 36 states, so a second checked button would fail as well as a missing one.
    for (int i = 0; i < palette.size(); ++i)
        QCOMPARE(palette.at(i)->isChecked(), i == 2);
    // Rows of six: the last colour of the first and of the last row.
    auto *grid = qobject_cast<QGridLayout *>(palette.first()->parentWidget()->layout()->itemAt(0)->layout()->itemAt(1)->layout());
    // The grid is reached by its place in nested layouts, so adding an item ahead of it on the
    // page would make this check fail.
    QVERIFY(grid);
    int row, column, rs, cs;
    // Positions come back as row and column, while QPoint takes the column first. Index 5 gives
    // column 5, row 0, and index 35 gives 35 % 6 = 5 and 35 / 6 = 5.
    grid->getItemPosition(grid->indexOf(palette.at(5)), &row, &column, &rs, &cs);
    QCOMPARE(QPoint(column, row), QPoint(5, 0));
    QCOMPARE(palette.at(5)->id(), QStringLiteral("#6000a0"));
    grid->getItemPosition(grid->indexOf(palette.at(35)), &row, &column, &rs, &cs);
    QCOMPARE(QPoint(column, row), QPoint(5, 5));
    QCOMPARE(palette.at(35)->id(), QStringLiteral("#365624"));

    // The colour found at init is the page's own: apply-to-all sends it even
    // after the frame's default changed.
    m_app->frame()->setParameters(QStringLiteral("frameSlideBackColor"), QStringLiteral("#123456"));
    m_dock->findChild<QToolButton *>(QStringLiteral("allApplyButton"))->click();
    // The frame now says "#123456", so getting "#ffff01" shows that the value was not read again
    // at the click.
    QCOMPARE(m_presentation->requests.last().changes.value("BackColor").toList(), QVariantList{"#ffff01"});

    // The comparison is case-sensitive.
    m_app->frame()->setParameters(QStringLiteral("frameSlideBackColor"), QStringLiteral("#FFFF01"));
    // makeDock itself ends by showing "#ffff01", so the loop below tolerates that one entry being
    // checked and fails for any other.
    makeDock(QVariantMap(), false);
    for (SettingBackgroundBtn *button : buttons(SettingBackgroundBtn::PaletteColor))
        QVERIFY(!button->isChecked() || button->id() == QLatin1String("#ffff01"));
    // Differs from the id at index 2 in letter case alone, and so must clear the mark instead of
    // matching it.
    m_dock->backgroundPage()->showSlideColor(QStringLiteral("#FFFF01"));
    for (SettingBackgroundBtn *button : buttons(SettingBackgroundBtn::PaletteColor))
        QVERIFY(!button->isChecked());
}

// A palette click sends one request for the active slide, changes that slide, and moves both the
// check mark and the current-colour button.
void TestSlideBackground::paletteColourForTheCurrentSlide()
{
    makeDock();
    const QList<SettingBackgroundBtn *> palette = buttons(SettingBackgroundBtn::PaletteColor);
    palette.at(3)->click();
    QCOMPARE(m_presentation->requests.size(), 1);
    // This reference points into the recorded list and would dangle if another request were
    // appended while it is in use.
    const auto &request = m_presentation->requests.first();
    QCOMPARE(request.slideIds, QStringList{"slide-2"});
    // The whole map is compared, so an unwanted extra key such as "AttachFile" would fail here.
    QCOMPARE(request.changes, (QVariantMap{{"ID", QVariantList{"slide-2"}}, {"BackColor", QVariantList{"#0eac00"}}}));
    QCOMPARE(m_presentation->getSlide(1)->getParameters("BackColor").toString(), QStringLiteral("#0eac00"));
    for (int i = 0; i < palette.size(); ++i)
        QCOMPARE(palette.at(i)->isChecked(), i == 3);
    QVERIFY(page()->findChild<QToolButton *>("currentColorButton")->styleSheet().contains("background-color:#0eac00"));
}

// Replaces the step that runs the dialog, so the real dialog object can be inspected and answered
// without an event loop.
void TestSlideBackground::colourDialog()
{
    makeDock();
    QStringList buttonTexts;
    QColor startColor;
    int runs = 0;
    // The runner captures locals by reference, so the colour button may be clicked just while this
    // function is still running.
    page()->setColorDialogRunner([&](QColorDialog &dialog) {
        ++runs;
        startColor = dialog.currentColor();
        auto *box = dialog.findChild<QDialogButtonBox *>();
        buttonTexts << box->button(QDialogButtonBox::Ok)->text() << box->button(QDialogButtonBox::Cancel)->text();
        // The first run accepts a colour and the second one cancels, which covers both outcomes
        // with a single runner.
        if (runs == 2) {
            dialog.reject();
            return dialog.result();
        }
        // In hexadecimal 5 is 05, 160 is A0 and 255 is FF, so the request must carry "#05A0FF", in
        // upper case unlike the palette ids.
        dialog.setCurrentColor(QColor(5, 160, 255));
        dialog.accept();
        return dialog.result();
    });
    auto *dialogButton = page()->findChild<QToolButton *>("colorDialogButton");
    dialogButton->click();
    QCOMPARE(startColor, QColor(0, 255, 0));
    QCOMPARE(buttonTexts, (QStringList{"ID_ZB_ITEM_OK", "ID_ZB_ITEM_CANCEL"}));
    QCOMPARE(m_presentation->requests.size(), 1);
    QCOMPARE(m_presentation->requests.first().changes,
             (QVariantMap{{"ID", QVariantList{"slide-2"}}, {"BackColor", QVariantList{"#05A0FF"}}}));
    // The chosen colour matches no palette id, so the mark that makeDock left on "#ffff01" has to
    // disappear.
    for (SettingBackgroundBtn *button : buttons(SettingBackgroundBtn::PaletteColor))
        QVERIFY(!button->isChecked());

    // Cancelled: nothing sent; the colour last chosen stays the page's.
    dialogButton->click();
    QCOMPARE(m_presentation->requests.size(), 1);
    m_dock->findChild<QToolButton *>(QStringLiteral("allApplyButton"))->click();
    // The cancelled run changed neither the slide nor the page's stored choice, so apply-to-all
    // still sends the colour accepted in the first run.
    QCOMPARE(m_presentation->requests.last().changes.value("BackColor").toList(), QVariantList{"#05A0FF"});
}

// Uses the page's default way of running the dialog, which the test above replaces.
void TestSlideBackground::realColourDialog()
{
    makeDock();
    bool answered = false;
    // The timer must be queued before the click, because the click does not return until the
    // dialog is closed. It fires inside the dialog's own event loop.
    QTimer::singleShot(0, this, [&answered]() {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        // A failing QVERIFY leaves just this lambda, so the flag checked after the click is what
        // stops the test itself.
        QVERIFY(dialog);
        dialog->setCurrentColor(QColor(16, 0, 10));
        dialog->accept();
        answered = true;
    });
    page()->findChild<QToolButton *>("colorDialogButton")->click();
    QVERIFY(answered);
    // Each component takes two digits: 16 becomes 10, 0 becomes 00 and 10 becomes 0A.
    QCOMPARE(m_presentation->requests.last().changes.value("BackColor").toList(), QVariantList{"#10000A"});
}

// Follows three browse clicks: one cancelled, one that picks a file, and one that shows which
// folder the page remembered.
void TestSlideBackground::pictureFile()
{
    m_app->frame()->setParameters(QStringLiteral("frameOpenOrSaveDir"), QStringLiteral("/home/teacher/Pictures"));
    makeDock();
    QString askedDir, askedFilter;
    QString answer;
    QWidget *askedParent = nullptr;
    page()->setFileChooser([&](QWidget *parent, const QString &dir, const QString &filter) {
        askedParent = parent;
        askedDir = dir;
        askedFilter = filter;
        return answer;
    });
    auto *browse = page()->findChild<QToolButton *>("pictureScanButton");

    // Cancelled: nothing sent, the folder stays.
    browse->click();
    QCOMPARE(askedParent, page());
    QCOMPARE(askedDir, QStringLiteral("/home/teacher/Pictures"));
    QCOMPARE(askedFilter, QStringLiteral("Images (*.png *.jpeg *.jpg)"));
    QVERIFY(m_presentation->requests.isEmpty());

    answer = QStringLiteral("/media/stick/lessons/sea.jpg");
    browse->click();
    QCOMPARE(m_presentation->requests.size(), 1);
    // A chosen file is sent as a list of one path, unlike the two entries sent for the "no
    // picture" button.
    QCOMPARE(m_presentation->requests.first().changes,
             (QVariantMap{{"ID", QVariantList{"slide-2"}}, {"AttachFile", QVariantList{answer}}}));
    // The folder is the path without its file name, and it is written back to the frame rather
    // than kept in the page alone.
    QCOMPARE(m_app->frame()->getParameters("frameOpenOrSaveDir").toString(), QStringLiteral("/media/stick/lessons"));
    // The file is none of the ready-made pictures, so the mark on picture 0 has to go.
    for (SettingBackgroundBtn *button : buttons(SettingBackgroundBtn::Picture))
        QVERIFY(!button->isChecked());
    // The next dialog starts where the last picture came from.
    browse->click();
    // The chooser still returns the same file, so this click sends a second request, which the
    // test leaves unchecked.
    QCOMPARE(askedDir, QStringLiteral("/media/stick/lessons"));
}

void TestSlideBackground::readyMadePicture_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("attachFile");
    // Index 0 sends two entries while an ordinary picture sends one. The host tells the two cases
    // apart by the paths it gets.
    QTest::newRow("no picture") << 0 << QStringList{"/images/other/ID_SLIDE_BACKGROUND_NO.png", ""};
    QTest::newRow("third picture") << 2 << QStringList{"/images/other/ID_SLIDE_BACKGROUND_THREE.png"};
}

// Pressing a ready-made picture sends it for the active slide and moves the check mark to it.
void TestSlideBackground::readyMadePicture()
{
    QFETCH(int, index);
    QFETCH(QStringList, attachFile);
    makeDock();
    const QList<SettingBackgroundBtn *> pictures = buttons(SettingBackgroundBtn::Picture);
    QCOMPARE(pictures.size(), 6);
    // The ids do not follow the index: index 1 holds the "ONE" picture and index 2 the "THREE"
    // picture.
    QCOMPARE(pictures.at(1)->id(), QStringLiteral("ID_SLIDE_BACKGROUND_ONE_96X54"));
    // Picture 0 is checked from the start, so the "no picture" row also shows that pressing a
    // checked button still sends its request.
    QVERIFY(pictures.at(0)->isChecked());
    press(pictures.at(index));
    QCOMPARE(m_presentation->requests.size(), 1);
    QCOMPARE(m_presentation->requests.first().changes,
             (QVariantMap{{"ID", QVariantList{"slide-2"}}, {"AttachFile", strings(attachFile)}}));
    for (int i = 0; i < pictures.size(); ++i)
        QCOMPARE(pictures.at(i)->isChecked(), i == index);
}

// The two radio buttons decide which group is usable. Switching resets the marks and the enabled
// states but sends nothing until a picture or notebook is pressed.
void TestSlideBackground::notebookMode()
{
    makeDock();
    const QList<SettingBackgroundBtn *> notebooks = buttons(SettingBackgroundBtn::Notebook);
    const QList<SettingBackgroundBtn *> pictures = buttons(SettingBackgroundBtn::Picture);
    auto *browse = page()->findChild<QToolButton *>("pictureScanButton");
    QCOMPARE(notebooks.size(), 10);
    QVERIFY(!notebooks.first()->isEnabled());

    // A notebook pressed in picture mode stays unchecked and sends nothing.
    QMouseEvent notebookPress(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Calls the filter directly because Qt does not deliver mouse presses to a disabled button.
    // The false result means the event is passed on, not swallowed.
    QVERIFY(!page()->eventFilter(notebooks.at(1), &notebookPress));
    QVERIFY(!notebooks.at(1)->isChecked());
    QVERIFY(m_presentation->requests.isEmpty());

    page()->findChild<QRadioButton *>("notebookRadio")->click();
    QVERIFY(m_presentation->requests.isEmpty());
    QVERIFY(notebooks.at(1)->isEnabled());
    // Entering a mode selects its first entry, which is the "no notebook" choice here.
    QVERIFY(notebooks.at(0)->isChecked());
    QVERIFY(!pictures.at(0)->isEnabled());
    QVERIFY(!browse->isEnabled());
    // The disabled look comes from the style sheet, so it is checked apart from the enabled state.
    QVERIFY(browse->styleSheet().contains("#d4d4d4"));

    press(notebooks.at(1));
    QCOMPARE(m_presentation->requests.size(), 1);
    QCOMPARE(m_presentation->requests.first().changes,
             (QVariantMap{{"ID", QVariantList{"slide-2"}}, {"AttachFile", QVariantList{"/images/other/ID_SLIDE_NOTEBOOK_STAFF.png"}}}));

    // Back to pictures: picture 0 checked, nothing sent.
    page()->findChild<QRadioButton *>("pictureRadio")->click();
    QCOMPARE(m_presentation->requests.size(), 1);
    QVERIFY(pictures.at(0)->isChecked());
    QVERIFY(!notebooks.at(1)->isChecked());
    QVERIFY(!notebooks.at(1)->isEnabled());
    QVERIFY(browse->isEnabled());
}

// Apply-to-all sends the page's stored colour and picture for all slides in one request. The steps
// build on each other, and each check reads the latest request.
void TestSlideBackground::applyToAll()
{
    makeDock();
    auto *applyAll = m_dock->findChild<QToolButton *>(QStringLiteral("allApplyButton"));
    const QVariantList ids{"slide-1", "slide-2", "slide-3"};

    // Right after start: the frame's colour and the no-picture pair.
    applyAll->click();
    QCOMPARE(m_presentation->requests.last().slideIds, (QStringList{"slide-1", "slide-2", "slide-3"}));
    // The second path is imageDir, "other/", an empty id and ".png" joined together. The
    // single-slide request for the same button has an empty string in that place.
    QCOMPARE(m_presentation->requests.last().changes,
             (QVariantMap{{"ID", ids},
                          {"BackColor", QVariantList{"#ffff01"}},
                          {"AttachFile", QVariantList{"/images/other/ID_SLIDE_BACKGROUND_NO.png", "/images/other/.png"}}}));

    // A picture file wins over the ready-made picture pressed before it,
    // until a mode switch.
    page()->setFileChooser([](QWidget *, const QString &, const QString &) { return QStringLiteral("/tmp/sea.png"); });
    press(buttons(SettingBackgroundBtn::Picture).at(2));
    page()->findChild<QToolButton *>("pictureScanButton")->click();
    applyAll->click();
    QCOMPARE(m_presentation->requests.last().changes.value("AttachFile").toList(), QVariantList{"/tmp/sea.png"});
    page()->findChild<QRadioButton *>("notebookRadio")->click();
    applyAll->click();
    // The switch dropped "/tmp/sea.png" and chose notebook 0, so the pair is back with the
    // notebook's file name.
    QCOMPARE(m_presentation->requests.last().changes.value("AttachFile").toList(),
             (QVariantList{"/images/other/ID_SLIDE_NOTEBOOK_NO.png", "/images/other/.png"}));

    press(buttons(SettingBackgroundBtn::Notebook).at(3));
    buttons(SettingBackgroundBtn::PaletteColor).at(0)->click();
    applyAll->click();
    // Colour and notebook were chosen in separate steps but travel together in a single map.
    QCOMPARE(m_presentation->requests.last().changes,
             (QVariantMap{{"ID", ids},
                          {"BackColor", QVariantList{"#fe0000"}},
                          {"AttachFile", QVariantList{"/images/other/ID_SLIDE_NOTEBOOK_MI.png"}}}));
    // The host gave every slide the colour and the notebook.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(m_presentation->getSlide(i)->getParameters("BackColor").toString(), QStringLiteral("#fe0000"));
        QCOMPARE(m_presentation->getSlide(i)->getParameters("AttachFile").toString(), QStringLiteral("/images/other/ID_SLIDE_NOTEBOOK_MI.png"));
    }
}

// The rows cover a map without the flag, with it false and with it true.
void TestSlideBackground::editionLooks_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<int>("notebooks");
    QTest::addColumn<QString>("accent");
    QTest::addColumn<QString>("tabColor");
    QTest::newRow("Slatewise") << QVariantMap() << 10 << "#3aa501" << "#ffffff";
    // Notebook count and accent match the empty map, but the tab colour does not: the mere
    // presence of the key selects "#b9b9b9".
    QTest::newRow("flag false") << QVariantMap{{"IsLumora", false}} << 10 << "#3aa501" << "#b9b9b9";
    QTest::newRow("Lumora") << QVariantMap{{"IsLumora", true}} << 2 << "#da3b01" << "#b9b9b9";
}

void TestSlideBackground::editionLooks()
{
    QFETCH(QVariantMap, map);
    QFETCH(int, notebooks);
    QFETCH(QString, accent);
    QFETCH(QString, tabColor);
    makeDock(map);
    const QList<SettingBackgroundBtn *> list = buttons(SettingBackgroundBtn::Notebook);
    QCOMPARE(list.size(), notebooks);
    QCOMPARE(list.at(1)->id(), QStringLiteral("ID_SLIDE_NOTEBOOK_STAFF"));
    // Matched as literal text, so even a changed space in the style sheet would fail this check.
    QVERIFY(buttons(SettingBackgroundBtn::PaletteColor).first()->styleSheet().contains("border:4px solid " + accent));
    QVERIFY(m_dock->findChild<QToolBox *>()->styleSheet().contains("background-color: " + tabColor + ";"));
}

// A page 100 wide must still get one notebook column, not zero, with the notebooks stacked one per
// row.
void TestSlideBackground::narrowPageKeepsOneNotebookColumn()
{
    makeDock({{"width", 100}});
    const QList<SettingBackgroundBtn *> notebooks = buttons(SettingBackgroundBtn::Notebook);
    QGridLayout *grid = nullptr;
    // The page has several grids, and indexOf returns -1 for those that do not hold the notebook.
    for (QGridLayout *layout : page()->findChildren<QGridLayout *>()) {
        if (layout->indexOf(notebooks.first()) >= 0)
            grid = layout;
    }
    QVERIFY(grid);
    QCOMPARE(grid->columnCount(), 1);
    QCOMPARE(grid->rowCount(), notebooks.size());
}

// Goes through three stages: nothing bound, a presentation without a slide, and then an active
// slide, checking which actions work at each.
void TestSlideBackground::withoutSlideOrPresentationNothingHappens()
{
    makeDock(QVariantMap(), false);
    QCOMPARE(page()->dock(), m_dock.get());
    int dialogs = 0;
    page()->setColorDialogRunner([&dialogs](QColorDialog &) { return ++dialogs, int(QDialog::Accepted); });
    page()->setFileChooser([&dialogs](QWidget *, const QString &, const QString &) { return ++dialogs, QStringLiteral("/tmp/a.png"); });
    SettingBackgroundBtn *red = buttons(SettingBackgroundBtn::PaletteColor).at(0);
    red->click();
    // The click must not leave a mark behind for a colour that was not applied to any slide.
    QVERIFY(!red->isChecked());
    page()->findChild<QToolButton *>("colorDialogButton")->click();
    page()->findChild<QToolButton *>("pictureScanButton")->click();
    press(buttons(SettingBackgroundBtn::Picture).at(3));
    QVERIFY(!buttons(SettingBackgroundBtn::Picture).at(3)->isChecked());
    m_dock->findChild<QToolButton *>(QStringLiteral("allApplyButton"))->click();
    m_dock->grabScreenWidgetToSlider(QStringLiteral("/tmp/grab.png"));
    QCOMPARE(dialogs, 0);
    QVERIFY(m_presentation->requests.isEmpty());

    // A presentation but no slide yet: apply-to-all works, the rest waits.
    m_dock->sltBindPresentation(nullptr, m_presentation.get());
    red->click();
    QVERIFY(m_presentation->requests.isEmpty());
    m_dock->findChild<QToolButton *>(QStringLiteral("allApplyButton"))->click();
    QCOMPARE(m_presentation->requests.size(), 1);

    m_dock->sltActiveSlide(nullptr, m_presentation->getSlide(0));
    m_dock->grabScreenWidgetToSlider(QStringLiteral("/tmp/grab.png"));
    // The screen grab goes to the newly active first slide, and the map holds the file without a
    // colour.
    QCOMPARE(m_presentation->requests.last().changes,
             (QVariantMap{{"ID", QVariantList{"slide-1"}}, {"AttachFile", QVariantList{"/tmp/grab.png"}}}));
}

// Separates the colour shown for the active slide from the colour the user chose, which are
// allowed to differ.
void TestSlideBackground::slideActivationShowsItsColour()
{
    makeDock();
    buttons(SettingBackgroundBtn::PaletteColor).at(7)->click();
    IZBSlide *third = m_presentation->getSlide(2);
    // Set straight on the slide, so no request is recorded and the page learns of it just through
    // the activation below.
    third->setParameters("BackColor", QStringLiteral("#bdd7ee"));
    m_dock->sltActiveSlide(nullptr, third);
    const QList<SettingBackgroundBtn *> palette = buttons(SettingBackgroundBtn::PaletteColor);
    for (int i = 0; i < palette.size(); ++i)
        QCOMPARE(palette.at(i)->isChecked(), palette.at(i)->id() == QLatin1String("#bdd7ee"));
    QVERIFY(page()->findChild<QToolButton *>("currentColorButton")->styleSheet().contains("background-color:#bdd7ee"));
    // The page's own choice is what apply-to-all sends.
    m_dock->findChild<QToolButton *>(QStringLiteral("allApplyButton"))->click();
    // "#d0cecf" is the palette entry at index 7 clicked at the start; showing the third slide's
    // colour did not replace it.
    QCOMPARE(m_presentation->requests.last().changes.value("BackColor").toList(), QVariantList{"#d0cecf"});
}

// Tests the receiving side on a presentation of its own: both two-entry forms must clear a slide's
// picture.
void TestSlideBackground::hostReadsBothNoPictureMarkers()
{
    ExamplePresentation presentation(2);
    const QVector<IZBSlide *> slides{presentation.getSlide(0), presentation.getSlide(1)};
    // Sends the files to both slides and returns what each of them stores afterwards.
    const auto attach = [&](const QVariantList &files) {
        presentation.updateSlides(slides, {{"ID", QVariantList{"slide-1", "slide-2"}}, {"AttachFile", files}});
        return QStringList{slides[0]->getParameters("AttachFile").toString(), slides[1]->getParameters("AttachFile").toString()};
    };
    QCOMPARE(attach({"/pics/sea.png"}), (QStringList{"/pics/sea.png", "/pics/sea.png"}));
    QCOMPARE(attach({"/images/other/ID_SLIDE_BACKGROUND_NO.png", ""}), (QStringList{"", ""}));
    // Puts a picture back first; otherwise the slides would already be empty and the next check
    // would pass without proving anything.
    attach({"/pics/sea.png"});
    QCOMPARE(attach({"/images/other/ID_SLIDE_NOTEBOOK_NO.png", "/images/other/.png"}), (QStringList{"", ""}));
    QVERIFY(ExampleSlideBackground::isNoPicture(QString()));
    QVERIFY(ExampleSlideBackground::isNoPicture(QStringLiteral("/images/other/.png")));
    // One character before the extension is enough to make it a real picture name.
    QVERIFY(!ExampleSlideBackground::isNoPicture(QStringLiteral("/images/other/a.png")));
}

// The content decides, not the name: a file that cannot be decoded as an image gives a null
// picture, and so does a missing one.
void TestSlideBackground::hostLoadsPicturesOnlyAsImages()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString picture = dir.filePath("sea.png");
    QVERIFY(image.save(picture));
    QFile fake(dir.filePath("script.png"));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("#!/bin/sh\necho not a picture\n");
    // Closing flushes the buffered text to disk, so the loader meets the script's content and not
    // an empty file.
    fake.close();

    QCOMPARE(ExampleSlideBackground::picture(picture).size(), QSize(8, 6));
    QVERIFY(ExampleSlideBackground::picture(fake.fileName()).isNull());
    QVERIFY(ExampleSlideBackground::picture(dir.filePath("missing.png")).isNull());
    QVERIFY(ExampleSlideBackground::picture(dir.filePath(".png")).isNull());
}

// Supplies main() with an application object; the moc include after it is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSlideBackground)
#include "tst_slidebackground.moc"
