// SPDX-License-Identifier: LGPL-2.1-or-later
// The animation list's rows are styled through fonts, margins and
// palettes; they must look exactly as rows given the style sheets
// "QLabel{background-color: transparent;border:1px solid transparent;font-size: <size>px;[color: <colour>]}"
// (labels) and "QToolButton{background-color: transparent;}" (buttons)
// do: in the list, plain and selected, with a button held down, after an
// effect change, and alone.
#include "exampleapplication.h"
#include "objanimation/zblistitemwidget.h"
#include "objanimation/zbsetlistwidget.h"
#include "platform/treemodel.h"
#include "quietmessages.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Both the host's "frameFontHeight" parameter and the reference sheets of header rows use this
// value. It is tied to kRowFont by the rule below: 16 is above 14, so rows get 16 - 2 = 14. Change
// the two together.
constexpr int kFontHeight = 16;
// Animation rows use the frame's font height less 2 above 14; headers use
// it as it is.
constexpr int kRowFont = 14;

// The closing brace is added last so that an optional colour still falls inside the rule: size 14
// alone ends in "font-size: 14px;}", and with a colour in "font-size: 14px;color: <colour>}".
QString labelSheet(int pixelSize, const QString &color = QString())
{
    const QString sheet = QStringLiteral("QLabel{background-color: transparent;border:1px solid transparent;font-size: %1px;")
                              .arg(pixelSize);
    return color.isEmpty() ? sheet + QLatin1Char('}') : sheet + QStringLiteral("color: %1}").arg(color);
}

void savePicture(const QString &path, int side, const QColor &color)
{
    // QImage::save() does not create directories, so the picture's folder has to exist first.
    QDir().mkpath(QFileInfo(path).path());
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; without the fill, the area around the ellipse would
    // be random.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(color);
    painter.drawEllipse(image.rect().adjusted(2, 2, -2, -2));
    // The painter must let go of the image before it is saved.
    painter.end();
    // QVERIFY returns from this helper only. A failure is recorded, but the caller runs on to its
    // next line.
    QVERIFY(image.save(path));
}

// A row is a list item and a widget at once, hence the cast from the item. An index past the end
// gives null, and callers use the result directly, so the index must be in range.
ZBListItemWidget *rowAt(ZBSetListWidget *page, int index)
{
    return dynamic_cast<ZBListItemWidget *>(page->listWidget()->item(index));
}

// Gives a row the style sheets in place of its fonts, margins and palettes.
void styleWithSheets(ZBListItemWidget *row)
{
    // Only direct children are styled, so labels nested deeper in the row stay as they are.
    const QList<QLabel *> labels = row->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel *label : labels) {
        // Everything set directly on the label goes back to Qt's defaults before the sheet is
        // applied; otherwise a leftover font, palette or margin would mix with the sheet and the
        // reference would no longer show the sheet alone. This also lets the function run twice on
        // one row.
        label->setStyleSheet(QString());
        label->setFont(QFont());
        label->setPalette(QPalette());
        label->setContentsMargins(0, 0, 0, 0);
        label->setIndent(-1);
        const QString id = label->property("ID").toString();
        const int size = row->m_bTriggerItem ? kFontHeight : kRowFont;
        // Only the effect label has a colour. It is written into the sheet as text at this moment,
        // so a row whose effect changes later has to be styled again.
        const QString color = id == QLatin1String("interactiveType")
                                  ? ZBListItemWidget::effectColor(label->property("interactiveType").toString())
                                  : QString();
        label->setStyleSheet(labelSheet(size, color));
    }
    const QList<QToolButton *> buttons = row->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (QToolButton *button : buttons) {
        button->setPalette(QPalette());
        button->setStyleSheet(QStringLiteral("QToolButton{background-color: transparent;}"));
    }
}

} // namespace

// No expected pictures are stored. Each look test renders the same rows twice, once as the widget
// styles itself and once through styleWithSheets(), and compares the pixels, so the result does
// not depend on the fonts or style of the machine. initTestCase() fills one slide that all the
// tests share and none of them adds to.
class TestListRowLook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void rowsLookAsTheirStyleSheetsMadeThem();
    void rowAloneLooksAsItsStyleSheetsMadeIt();
    void namesAreElidedInTheirOwnFont();

private:
    ZBSetListWidget *makePage(QWidget *parent);

    // Members are destroyed in reverse order: the application goes first, then the picture
    // directory it was pointed at, and the environment last.
    TestEnvironment m_env;
    QTemporaryDir m_images;
    std::unique_ptr<ExampleApplication> m_app;
};

void TestListRowLook::initTestCase()
{
    quietPlatformMessages();
    QVERIFY(m_images.isValid());
    savePicture(m_images.filePath("other/b_playing.png"), 16, Qt::red);
    savePicture(m_images.filePath("other/b_more.png"), 16, Qt::blue);
    savePicture(m_images.filePath("64_64/ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS.png"), 64, Qt::darkGreen);
    savePicture(m_images.filePath("64_64/ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS_END.png"), 64, Qt::darkYellow);

    m_app = std::make_unique<ExampleApplication>();
    m_app->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
    // QTemporaryDir::path() has no trailing separator, so one is added here.
    m_app->frame()->setParameters(QStringLiteral("imageDir"), m_images.path() + QLatin1Char('/'));
    m_app->frame()->setParameters(QStringLiteral("frameFontHeight"), kFontHeight);
    auto *slide = static_cast<ExampleSlide *>(m_app->presentation()->getSlide(0));
    slide->addItem("o1", "Rect")->setParameter("EffecttiveName", "Rect_1");
    slide->addItem("o2", "Text")->setParameter("EffecttiveName", "A long name_12345678901234567890");
    slide->addItem("o3", "Line")->setParameter("EffecttiveName", "Line_3");
    // Five records make six rows: b1 is the only one with an "activeItem", and its trigger gets a
    // header row of its own.
    const QList<QVariantMap> records{
        {{"actionIndex", "a1"}, {"targetID", "o1"}, {"activeMode", "click"}, {"interactiveType", "ID_OBJANIMATION_ENTER_FADE"}},
        {{"actionIndex", "a2"}, {"targetID", "o2"}, {"activeMode", "from_previous"}, {"interactiveType", "ID_OBJANIMATION_OUT_FADE"}},
        {{"actionIndex", "a3"}, {"targetID", "o3"}, {"activeMode", "from_previous_end"}, {"interactiveType", "ID_OBJANIMATION_PATH_LINE"}},
        {{"actionIndex", "a4"}, {"targetID", "o1"}, {"activeMode", "click"}, {"interactiveType", "ID_OBJANIMATION_OTHER_PEN"},
         {"other_data", QVariantMap{{"State", 2}, {"text", "Pen colour"}}}},
        {{"actionIndex", "b1"}, {"targetID", "o2"}, {"activeMode", "click"}, {"activeItem", "o3"},
         {"interactiveType", "ID_OBJANIMATION_ENTER_ZOOM"}},
    };
    // Each record is copied, because the list is const and the fields common to all are added
    // here.
    for (QVariantMap record : records) {
        record.insert("valid", true);
        record.insert("duration", "0.5");
        slide->treeModel()->insertOneObjAnimation(record);
    }
}

// The page gets its application before init(), and its rows are read from the list after
// updatesAniamtions(). Two pages made this way show the same slide, which is what makes them
// comparable. The parent owns the page.
ZBSetListWidget *TestListRowLook::makePage(QWidget *parent)
{
    auto *page = new ZBSetListWidget(parent);
    page->setIZBApplication(m_app.get());
    page->init({});
    page->updatesAniamtions();
    return page;
}

void TestListRowLook::rowsLookAsTheirStyleSheetsMadeThem()
{
    // Another application font size, so that the rows' own sizes show.
    const QFont applicationFont = QApplication::font();
    // A failed QCOMPARE returns early, so the font is restored by a guard and cannot leak into
    // later tests. The guard is declared before the window and therefore runs after the window is
    // gone.
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(applicationFont); });
    QFont large = applicationFont;
    // 20 is neither 14 nor 16, so a label that fell back to the application font would stand out.
    large.setPixelSize(20);
    QApplication::setFont(large);

    QWidget window;
    window.resize(560, 500);
    ZBSetListWidget *page = makePage(&window);
    ZBSetListWidget *styled = makePage(&window);
    styled->move(280, 0);
    QListWidget *list = page->listWidget();
    // Checked before rowAt() is used, since the indexes below rely on six rows.
    QCOMPARE(list->count(), 6);
    for (int i = 0; i < list->count(); ++i)
        styleWithSheets(rowAt(styled, i));
    window.show();
    QCoreApplication::processEvents();

    // The checks in this lambda return from the lambda only, so after a mismatch the test still
    // goes on to the next state. Fonts, rectangles and texts are compared before pixels because
    // they give a more telling message.
    const auto compareRows = [&](const char *when) {
        QCoreApplication::processEvents();
        // The whole list is grabbed before the single rows but judged last, so that a difference
        // in one row is reported by that row first.
        const bool sameList = list->grab().toImage() == styled->listWidget()->grab().toImage();
        for (int i = 0; i < list->count(); ++i) {
            ZBListItemWidget *row = rowAt(page, i);
            ZBListItemWidget *reference = rowAt(styled, i);
            const QList<QLabel *> labels = row->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
            const QList<QLabel *> references = reference->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
            QCOMPARE(labels.size(), references.size());
            for (int k = 0; k < labels.size(); ++k) {
                QCOMPARE(labels.at(k)->font(), references.at(k)->font());
                QCOMPARE(labels.at(k)->contentsRect(), references.at(k)->contentsRect());
                QCOMPARE(labels.at(k)->text(), references.at(k)->text());
            }
            QVERIFY2(row->grab().toImage() == reference->grab().toImage(), when);
        }
        QVERIFY2(sameList, when);
    };
    compareRows("plain");
    // The comparison alone would also pass if both pages were wrong in the same way; this pins the
    // real size to 14.
    QCOMPARE(QFontInfo(rowAt(page, 0)->findChild<QLabel *>()->font()).pixelSize(), kRowFont);

    // Nothing is undone between comparisons, so each later picture builds on the state left by the
    // earlier steps.
    for (ZBSetListWidget *each : {page, styled}) {
        rowAt(each, 1)->setSelected(true);
        rowAt(each, 4)->setSelected(true);
    }
    compareRows("selected");

    for (ZBSetListWidget *each : {page, styled}) {
        // setDown() gives the pressed look without a click, so no button action runs.
        const QList<QToolButton *> buttons = rowAt(each, 0)->findChildren<QToolButton *>();
        for (QToolButton *button : buttons)
            button->setDown(true);
    }
    compareRows("held down");

    // A changed effect takes the new effect's colour.
    for (ZBSetListWidget *each : {page, styled})
        rowAt(each, 0)->setDisplayField("interactiveType", "ID_OBJANIMATION_OUT_ZOOM", false);
    // Only the reference is styled again, as its sheet still names the old colour. The page under
    // test has to find the new colour by itself.
    styleWithSheets(rowAt(styled, 0));
    compareRows("effect changed");
}

void TestListRowLook::rowAloneLooksAsItsStyleSheetsMadeIt()
{
    QWidget holder;
    ZBSetListWidget *page = makePage(&holder);
    // The view is declared outside the loop so that it outlives the rows. The unique_ptrs delete
    // them at the end of each turn, and a deleted list item takes itself out of its list.
    QListWidget view;
    for (int i = 0; i < page->listWidget()->count(); ++i) {
        const ZBListItemWidget *listed = rowAt(page, i);
        // Rows of their own, outside any style sheet, built from what the
        // list built its rows from.
        std::unique_ptr<ZBListItemWidget> rows[2];
        for (auto &row : rows) {
            row = std::make_unique<ZBListItemWidget>(QString(), &view);
            row->setIZBApplication(m_app.get());
            row->setTreeItem(listed->treeItem());
            if (listed->m_bTriggerItem)
                row->initTriggerItem({{"activeItem", listed->getDisplayField("nameLab")}, {"m_setFontSize", kFontHeight}});
            else
                row->initItem(listed->m_rowMap);
        }
        // Only the second row gets the sheets; the first keeps what its own initialisation set.
        styleWithSheets(rows[1].get());
        QVERIFY(rows[0]->grab().toImage() == rows[1]->grab().toImage());
    }
}

// The elided texts are shared between rows: each must still fit its own
// label in its own font.
void TestListRowLook::namesAreElidedInTheirOwnFont()
{
    QWidget holder;
    ZBSetListWidget *page = makePage(&holder);
    const ZBListItemWidget *listed = rowAt(page, 1);
    // Makes sure that row 1 is the one with the long name, or the elision checks would prove
    // nothing.
    QCOMPARE(listed->getDisplayField("targetID"), QStringLiteral("o2"));
    QListWidget view;
    QStringList texts;
    // The third row repeats the first size after another one has been used, so a shared text
    // picked without regard to the font would show up.
    for (const int fontSize : {10, 14, 10}) {
        ZBListItemWidget row(QString(), &view);
        row.setIZBApplication(m_app.get());
        row.setTreeItem(listed->treeItem());
        QVariantMap settings = listed->m_rowMap;
        settings.insert("m_setFontSize", fontSize);
        row.initItem(settings);
        // Starts from the first label so that the pointer is set; the loop then replaces it with
        // the label of the target's name.
        const QLabel *name = row.findChild<QLabel *>();
        for (const QLabel *label : row.findChildren<QLabel *>()) {
            if (label->property("ID").toString() == QLatin1String("targetID"))
                name = label;
        }
        // The tool tip holds the full name even when the label is elided. "A long name" before the
        // underscore has given way to "Text", the word passed to addItem().
        QCOMPARE(name->toolTip(), QStringLiteral("Text_12345678901234567890"));
        // The text has to leave at least 10 pixels of the label's width free.
        QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= name->width() - 10);
        texts << name->text();
    }
    QCOMPARE(texts.at(0), texts.at(2));
    // The smaller font fits more characters, which also proves that the name was cut at 14 pixels.
    QVERIFY(texts.at(0).size() > texts.at(1).size());
}

QTEST_MAIN(TestListRowLook)
#include "tst_listrowlook.moc"
