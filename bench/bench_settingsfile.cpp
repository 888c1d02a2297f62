// SPDX-License-Identifier: LGPL-2.1-or-later
// Loading the settings file into a frame that keeps what it reads, as a
// host's frame does, against a bare QDomDocument parse of the same file
// that visits the same items. Rounds alternate between the two; each
// round loads the file many times, as one load takes microseconds.
#include "benchsupport.h"
#include "storingframe.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>

#include <vector>

namespace {

constexpr int kRounds = 15;
constexpr int kLoadsPerRound = 200;
// The frame's own keys and as many as a host adds of its own.
constexpr int kItems = 60;

void writeSettings(const QString &path)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configuration Version=\"2.0\" CompactMode=\"1\">\n";
    for (int i = 0; i < kItems; ++i)
        xml += QStringLiteral("    <item value=\"value of setting %1\" name=\"frameSetting%1\"/>\n").arg(i).toUtf8();
    xml += "</Configuration>\n";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(xml);
}

qint64 loadFrame(StoringFrame &frame)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kLoadsPerRound; ++i)
        frame.getSettingFromXML();
    return timer.nsecsElapsed();
}

qint64 parseBare(const QString &path, QVariantMap *sink)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kLoadsPerRound; ++i) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        QDomDocument doc;
        if (!doc.setContent(&file, false))
            return 0;
        const QDomElement root = doc.documentElement();
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            sink->insert(e.attribute(QStringLiteral("name")), e.attribute(QStringLiteral("value")));
    }
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestEnvironment env;
    StoringFrame frame(QStringLiteral("Bench"));
    const QString path = frame.path();
    writeSettings(path);

    QVariantMap sink;
    loadFrame(frame); // warm up caches on both sides
    parseBare(path, &sink);

    std::vector<qint64> load;
    std::vector<qint64> bare;
    for (int round = 0; round < Bench::rounds(kRounds); ++round) {
        load.push_back(loadFrame(frame));
        bare.push_back(parseBare(path, &sink));
    }
    Bench::Figure figure{QStringLiteral("settings file, %1 items loaded into the frame").arg(kItems),
                         Bench::medianMs(load) * 1000.0 / kLoadsPerRound, Bench::medianMs(bare) * 1000.0 / kLoadsPerRound, 1.5};
    figure.unit = QStringLiteral("us");
    Bench::print(figure);
    return 0;
}
