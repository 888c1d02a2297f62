// SPDX-License-Identifier: LGPL-2.1-or-later
// Building and showing the animation list page for 200 and 1,000
// animations (over 20 objects, a quarter of them in five trigger groups),
// against a plain QListWidget of the page list's size and style sheet
// showing rows of the same widgets, style sheets and pictures; then how
// the page's time grows from 200 to 1,000. The row pictures are in the
// host's image folder, as a host ships them.
#include "animationmodelspec.h"
#include "benchsupport.h"
#include "objanimation/zbsetlistwidget.h"
#include "quietmessages.h"
#include "toolbarfixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>

#include <vector>

namespace {

constexpr int kRounds = 5;
constexpr int kObjects = 20;
constexpr int kTriggers = 5;

const QString kSheet = QStringLiteral("QLabel{background-color: transparent;border:1px solid transparent;font-size: 14px;}");

// Whether animation i runs with the previous one, and the trigger object
// it waits for, if any.
bool withPrevious(int i)
{
    return i % 3 == 0;
}

int triggerOf(int i)
{
    return i % 4 == 3 ? i % kTriggers : -1;
}

void fill(TreeModel &model, int animations)
{
    QStringList specs;
    for (int i = 0; i < animations; ++i) {
        const QString trigger = triggerOf(i) >= 0 ? QStringLiteral(" o%1").arg(triggerOf(i)) : QString();
        specs << QStringLiteral("a%1 o%2 %3%4").arg(i).arg(i % kObjects).arg(withPrevious(i) ? "from_previous" : "click", trigger);
    }
    fillAnimationModel(model, specs);
}

// The folder and name of each picture the page and its rows show, at the
// size the host's pictures in that folder have.
struct Picture
{
    QString folder;
    QString name;
    int side;
};

const Picture kPlay{QStringLiteral("other"), QStringLiteral("b_playing"), 32};
const Picture kMore{QStringLiteral("other"), QStringLiteral("b_more"), 32};
const Picture kWithPrevious{QStringLiteral("64_64"), QStringLiteral("ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS"), 64};
const Picture kPictures[] = {kPlay,
                             kMore,
                             kWithPrevious,
                             {QStringLiteral("64_64"), QStringLiteral("ID_OBJANIMATION_ACTIVEMODE_FROM_PREVIOUS_END"), 64},
                             {QStringLiteral("other"), QStringLiteral("b_up"), 32},
                             {QStringLiteral("other"), QStringLiteral("b_bottom"), 32}};

QString picturePath(const QString &imageDir, const Picture &picture)
{
    return QStringLiteral("%1%2/%3.png").arg(imageDir, picture.folder, picture.name);
}

void writePictures(const QString &imageDir)
{
    for (const Picture &picture : kPictures) {
        QImage image(picture.side, picture.side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0x19, 0x64, 0x9f));
        painter.drawEllipse(image.rect().adjusted(2, 2, -2, -2));
        painter.end();
        const QString path = picturePath(imageDir, picture);
        QDir().mkpath(QFileInfo(path).path());
        image.save(path);
    }
}

// Each side builds into a widget its caller made and deletes, so that the
// timed function does the timed work only; each is a function of its own,
// so that a profiler tells them apart.
Q_NEVER_INLINE qint64 showPage(ToolbarFixture &fixture, ZBSetListWidget &page)
{
    QElapsedTimer timer;
    timer.start();
    page.setIZBApplication(fixture.app());
    page.init(QVariantMap());
    page.updatesAniamtions();
    page.show();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed();
}

qint64 runPage(ToolbarFixture &fixture, QString *listSheet = nullptr, int *listHeight = nullptr)
{
    ZBSetListWidget page;
    const qint64 elapsed = showPage(fixture, page);
    if (listSheet)
        *listSheet = page.listWidget()->styleSheet();
    if (listHeight)
        *listHeight = page.listWidget()->height();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

QLabel *label(QWidget *row, const QString &text, int width, const QString &sheet)
{
    auto *made = new QLabel(text, row);
    made->setFixedSize(width, 30);
    made->setStyleSheet(sheet);
    return made;
}

QToolButton *rowButton(QWidget *row, const QPixmap &picture)
{
    auto *button = new QToolButton(row);
    button->setFixedSize(20, 30);
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton{background-color: transparent;}"));
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    return button;
}

struct RowPictures
{
    QPixmap play;
    QPixmap more;
    QPixmap withPrevious;
};

QWidget *animationRow(int i, const RowPictures &pictures)
{
    auto *row = new QFrame;
    row->setFixedSize(220, 40);
    auto *inner = new QHBoxLayout;
    inner->setContentsMargins(5, 5, 5, 5);
    inner->setSpacing(5);
    inner->addWidget(label(row, QStringLiteral("Rect_%1").arg(i % kObjects), 70, kSheet));
    inner->addWidget(label(row, QStringLiteral("ID_OBJANIMATION_ENTER_FADE"), 70,
                           kSheet.left(kSheet.size() - 1) + QStringLiteral("color: #3aa501}")));
    inner->addWidget(rowButton(row, pictures.play));
    inner->addWidget(rowButton(row, pictures.more));
    auto *outer = new QHBoxLayout(row);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    QLabel *number = label(row, QString(), 30, kSheet);
    number->setAlignment(Qt::AlignCenter);
    if (withPrevious(i))
        number->setPixmap(pictures.withPrevious);
    else
        number->setText(QString::number(i));
    outer->addWidget(number);
    outer->addLayout(inner);
    return row;
}

QWidget *triggerRow(int trigger)
{
    auto *row = new QFrame;
    row->setFixedSize(220, 40);
    auto *name = new QLabel(QStringLiteral("Rect_%1").arg(trigger), row);
    name->setFixedHeight(20);
    name->setStyleSheet(kSheet);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(30, 5, 0, 5);
    layout->setSpacing(0);
    layout->addWidget(name);
    layout->addStretch();
    return row;
}

void addRow(QListWidget &list, QWidget *row)
{
    auto *item = new QListWidgetItem(&list);
    item->setSizeHint(QSize(220, 40));
    list.setItemWidget(item, row);
}

// The pictures are read once per list, the trigger-mode one scaled once.
Q_NEVER_INLINE qint64 showPlain(QListWidget &list, int animations, const QString &imageDir, const QString &listSheet, int listHeight)
{
    QElapsedTimer timer;
    timer.start();
    list.setFixedSize(260, listHeight);
    list.setFocusPolicy(Qt::NoFocus);
    list.setStyleSheet(listSheet);
    RowPictures pictures{QPixmap(picturePath(imageDir, kPlay)), QPixmap(picturePath(imageDir, kMore)),
                         QPixmap(picturePath(imageDir, kWithPrevious)).scaled(24, 24, Qt::KeepAspectRatio)};
    // In the page's order: the animations that run with the slide, then
    // each trigger's group under a row naming it.
    for (int i = 0; i < animations; ++i) {
        if (triggerOf(i) < 0)
            addRow(list, animationRow(i, pictures));
    }
    for (int trigger = 0; trigger < kTriggers; ++trigger) {
        addRow(list, triggerRow(trigger));
        for (int i = 0; i < animations; ++i) {
            if (triggerOf(i) == trigger)
                addRow(list, animationRow(i, pictures));
        }
    }
    list.show();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed();
}

qint64 runPlain(int animations, const QString &imageDir, const QString &listSheet, int listHeight)
{
    QListWidget list;
    return showPlain(list, animations, imageDir, listSheet, listHeight);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quietPlatformMessages();
    double pageAt200 = 0;
    const std::vector<int> counts = {200, 1000};
    for (const int animations : counts) {
        ToolbarFixture fixture;
        const QString imageDir = fixture.app()->frame()->getParameters(QStringLiteral("imageDir")).toString();
        writePictures(imageDir);
        fixture.app()->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
        auto *slide = static_cast<ExampleSlide *>(fixture.app()->presentation()->getSlide(0));
        for (int i = 0; i < kObjects; ++i)
            slide->addItem(QStringLiteral("o%1").arg(i), QStringLiteral("Rect"))
                ->setParameter("EffecttiveName", QStringLiteral("Rect_%1").arg(i));
        fill(*slide->treeModel(), animations);

        // Warms up caches on both sides; the plain list copies the page
        // list's style sheet and height.
        QString listSheet;
        int listHeight = 0;
        runPage(fixture, &listSheet, &listHeight);
        runPlain(animations, imageDir, listSheet, listHeight);
        std::vector<qint64> page;
        std::vector<qint64> plain;
        for (int round = 0; round < Bench::rounds(kRounds); ++round) {
            page.push_back(runPage(fixture));
            plain.push_back(runPlain(animations, imageDir, listSheet, listHeight));
        }
        const double pageMs = Bench::medianMs(page);
        Bench::print({QStringLiteral("animation list, %1 animations built and shown").arg(animations), pageMs,
                      Bench::medianMs(plain), 1.5});
        if (pageAt200 > 0) {
            Bench::Figure growth{QStringLiteral("animation list, 5 times the animations"), pageMs, pageAt200, 5.0};
            growth.productLabel = QStringLiteral("at %1").arg(animations);
            growth.baselineLabel = QStringLiteral("at %1").arg(counts.front());
            Bench::print(growth);
        }
        pageAt200 = pageMs;
    }
    return 0;
}
