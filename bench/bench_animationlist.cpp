// Building the animation list page for 200 and 1,000 animations (over 20
// objects, a quarter of them in five trigger groups), against a plain
// QListWidget showing rows of the same widgets with the same style sheets;
// then how the time grows from 200 to 1,000.
#include "animationmodelspec.h"
#include "benchsupport.h"
#include "objanimation/zbsetlistwidget.h"
#include "toolbarfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTextStream>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kRounds = 5;
constexpr int kObjects = 20;

double median(std::vector<qint64> samples)
{
    std::sort(samples.begin(), samples.end());
    return double(samples[samples.size() / 2]) / 1e6;
}

void fill(TreeModel &model, int animations)
{
    QStringList specs;
    for (int i = 0; i < animations; ++i) {
        const QString trigger = i % 4 == 3 ? QStringLiteral(" o%1").arg(i % 5) : QString();
        specs << QStringLiteral("a%1 o%2 %3%4").arg(i).arg(i % kObjects).arg(i % 3 ? "click" : "from_previous", trigger);
    }
    fillAnimationModel(model, specs);
}

void showList(QListWidget *list)
{
    list->show();
    QCoreApplication::processEvents();
}

qint64 runPage(ToolbarFixture &fixture)
{
    QElapsedTimer timer;
    timer.start();
    ZBSetListWidget page;
    page.setIZBApplication(fixture.app());
    page.init(QVariantMap());
    page.updatesAniamtions();
    showList(page.listWidget());
    const qint64 elapsed = timer.nsecsElapsed();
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

qint64 runPlain(int animations)
{
    const QString sheet = QStringLiteral("QLabel{background-color: transparent;border:1px solid transparent;font-size: 14px;}");
    QElapsedTimer timer;
    timer.start();
    QListWidget list;
    list.setFixedSize(260, 600);
    for (int i = 0; i < animations; ++i) {
        auto *item = new QListWidgetItem(&list);
        item->setSizeHint(QSize(220, 40));
        auto *row = new QFrame;
        row->setFixedSize(220, 40);
        auto *inner = new QHBoxLayout;
        inner->setContentsMargins(5, 5, 5, 5);
        inner->setSpacing(5);
        inner->addWidget(label(row, QStringLiteral("Rect_%1").arg(i % kObjects), 70, sheet));
        inner->addWidget(label(row, QStringLiteral("ID_OBJANIMATION_ENTER_FADE"), 70,
                               sheet.left(sheet.size() - 1) + QStringLiteral("color: #3aa501}")));
        for (int b = 0; b < 2; ++b) {
            auto *button = new QToolButton(row);
            button->setFixedSize(20, 30);
            button->setAutoRaise(true);
            button->setStyleSheet(QStringLiteral("QToolButton{background-color: transparent;}"));
            inner->addWidget(button);
        }
        auto *outer = new QHBoxLayout(row);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        outer->addWidget(label(row, QString::number(i), 30, sheet));
        outer->addLayout(inner);
        list.setItemWidget(item, row);
    }
    showList(&list);
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    double pageAt200 = 0;
    for (const int animations : {200, 1000}) {
        ToolbarFixture fixture;
        fixture.app()->frame()->setFrameMode(QStringLiteral("ID_MODE_PREPARE"));
        auto *slide = static_cast<ExampleSlide *>(fixture.app()->presentation()->getSlide(0));
        for (int i = 0; i < kObjects; ++i)
            slide->addItem(QStringLiteral("o%1").arg(i), QStringLiteral("Rect"))
                ->setParameter("EffecttiveName", QStringLiteral("Rect_%1").arg(i));
        fill(*slide->treeModel(), animations);

        runPlain(animations); // warm up caches on both sides
        std::vector<qint64> page;
        std::vector<qint64> plain;
        for (int round = 0; round < Bench::rounds(kRounds); ++round) {
            page.push_back(runPage(fixture));
            plain.push_back(runPlain(animations));
        }
        const double pageMs = median(page);
        const double plainMs = median(plain);
        out << QStringLiteral("animation list, %1 animations built and shown: %2 ms; plain QListWidget: %3 ms; "
                              "ratio %4 (target <= 2)")
                   .arg(animations)
                   .arg(pageMs, 0, 'f', 1)
                   .arg(plainMs, 0, 'f', 1)
                   .arg(pageMs / plainMs, 0, 'f', 2);
        if (pageAt200 > 0)
            out << QStringLiteral("; %1 times the time for 5 times the animations (target <= 5)")
                       .arg(pageMs / pageAt200, 0, 'f', 2);
        out << '\n';
        pageAt200 = pageMs;
    }
    return 0;
}
