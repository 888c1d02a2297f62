// SPDX-License-Identifier: LGPL-2.1-or-later
// Opening the pen box with both galleries full (the built-in textures and
// stamps, the user's own up to each gallery's limit, the add button),
// against a plain widget holding the same buttons: as many tool buttons,
// each with the size and style sheet of its pen box twin and an icon read
// from the same pictures, in a grid. Rounds alternate between the two.
#include "benchsupport.h"
#include "exampleapplication.h"
#include "pen_shape/penboxgallery.h"
#include "pen_shape/zbpenboxview.h"
#include "penboxfixture.h"
#include "quietmessages.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QToolButton>

#include <vector>

namespace {

constexpr int kRounds = 15;
constexpr int kColumns = 7;

// The built-in entries, then the user's pictures up to the gallery's
// limit, then the add button.
QVariantList fullGallery(const PenBoxImages &images, const QString &kind, const QString &userFolder)
{
    const PenBoxGallery *gallery = PenBoxGallery::forKind(kind);
    QVariantList list = kind == QLatin1String("texture") ? images.textures(gallery->builtInCount(), false)
                                                         : images.stamps(gallery->builtInCount(), false);
    for (int i = list.size(); i < gallery->limit() - 1; ++i) {
        const QString path = QStringLiteral("%1/%2-%3.png").arg(userFolder, kind).arg(i);
        PenBoxImages::writePicture(path, Qt::darkRed);
        list << PenBoxImages::entry(path, QStringLiteral("up"));
    }
    list << PenBoxImages::entry(images.addPath(), QStringLiteral("down"));
    return list;
}

// What the plain widget copies of each pen box button.
struct ButtonLook
{
    QSize size;
    QSize iconSize;
    QString styleSheet;
};

qint64 openPenBox(ExampleApplication *app, const QVariantMap &params, std::vector<ButtonLook> *looks)
{
    QElapsedTimer timer;
    timer.start();
    auto *view = new ZBPenBoxView;
    view->setIZBApplication(app);
    view->init(params);
    view->showPenbox(params);
    view->show();
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.nsecsElapsed();
    if (looks) {
        for (QAbstractButton *button : view->findChildren<QAbstractButton *>())
            looks->push_back({button->size(), button->iconSize(), button->styleSheet()});
    }
    delete view;
    return elapsed;
}

qint64 openPlain(const QStringList &pictures, const std::vector<ButtonLook> &looks)
{
    QElapsedTimer timer;
    timer.start();
    auto *widget = new QWidget;
    auto *grid = new QGridLayout(widget);
    for (int i = 0; i < int(looks.size()); ++i) {
        auto *button = new QToolButton(widget);
        button->setFixedSize(looks[i].size);
        button->setIconSize(looks[i].iconSize);
        button->setStyleSheet(looks[i].styleSheet);
        button->setIcon(QIcon(pictures.at(i % pictures.size())));
        button->setCheckable(true);
        grid->addWidget(button, i / kColumns, i % kColumns);
    }
    widget->show();
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.nsecsElapsed();
    delete widget;
    return elapsed;
}

QStringList picturesIn(const QString &folder)
{
    QStringList paths;
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files))
        paths << folder + QLatin1Char('/') + name;
    return paths;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quietPlatformMessages();
    TestEnvironment env;
    PenBoxImages images;
    QTemporaryDir userPictures;
    ExampleApplication host(QStringLiteral("Slatewise"));
    host.frame()->setParameters(QStringLiteral("imageDir"), images.path());
    host.frame()->setDesktopWidth(1920);

    QVariantMap params;
    params.insert(QStringLiteral("TextureList"), fullGallery(images, QStringLiteral("texture"), userPictures.path()));
    params.insert(QStringLiteral("StampList"), fullGallery(images, QStringLiteral("stamp"), userPictures.path()));
    params.insert(QStringLiteral("LanguageList"), QStringList{QStringLiteral("zh_CN")});
    params.insert(QStringLiteral("DeviceLink"), true);

    const QStringList pictures = picturesIn(images.path() + QStringLiteral("qml")) + picturesIn(userPictures.path());
    std::vector<ButtonLook> looks;
    openPenBox(&host, params, &looks); // warm up caches on both sides
    openPlain(pictures, looks);

    std::vector<qint64> penBox;
    std::vector<qint64> plain;
    for (int round = 0; round < Bench::rounds(kRounds); ++round) {
        penBox.push_back(openPenBox(&host, params, nullptr));
        plain.push_back(openPlain(pictures, looks));
    }
    Bench::print({QStringLiteral("pen box opened with full galleries, %1 buttons").arg(int(looks.size())),
                  Bench::medianMs(penBox), Bench::medianMs(plain), 2.0});
    return 0;
}
