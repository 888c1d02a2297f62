// SPDX-License-Identifier: LGPL-2.1-or-later
#include "companionphoto.h"

#include "panelforgelog.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace CompanionPhoto {

namespace {

// The one value behind settleTime() and setSettleTime(); it is returned by reference so that the
// setter can assign to it.
int &storedSettleTime()
{
    static int milliseconds = 1000;
    return milliseconds;
}

QDateTime creationTime(const QFileInfo &info)
{
    const QDateTime born = info.birthTime();
    return born.isValid() ? born : info.metadataChangeTime();
}

}

QString photoFolder(const QString &installPath)
{
    return installPath + QStringLiteral("/Photo/");
}

QString chooseNewest(QVector<Candidate> candidates)
{
    // The list is taken by value because it is sorted here. With b.jpg and A.jpg both at 100 and
    // c.jpg at 90, the order is A, b, c: A sets 100, b replaces it on the tie, c loses, and b.jpg
    // is returned.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    QString newestName;
    // Starting at 1 rather than 0 keeps out a file whose time reads as the epoch itself.
    qint64 newest = 1;
    for (const Candidate &candidate : qAsConst(candidates)) {
        qCDebug(lcPanelForge) << "------" << candidate.seconds << candidate.name;
        // Later names win ties: the candidates run in name order.
        if (candidate.seconds >= newest) {
            newest = candidate.seconds;
            newestName = candidate.name;
        }
    }
    qCDebug(lcPanelForge) << "-------------" << newest << newestName;
    return newestName;
}

QString newestPhoto(const QString &folder)
{
    const QDir dir(folder);
    QVector<Candidate> candidates;
    for (const QFileInfo &entry : dir.entryInfoList(QDir::Files | QDir::NoSymLinks)) {
        const QDateTime created = creationTime(entry);
        // A file with neither time is left out, as it has no seconds to compare.
        if (created.isValid())
            candidates.append({entry.fileName(), created.toSecsSinceEpoch()});
    }
    const QString name = chooseNewest(candidates);
    return name.isEmpty() ? QString() : dir.filePath(name);
}

QJsonObject insertRequest(const QString &file)
{
    return {{QStringLiteral("fun"), QStringLiteral("directCreate")},
            {QStringLiteral("saveType"), QStringLiteral("local")},
            {QStringLiteral("MultiMediaFile"), file},
            {QStringLiteral("relativePath"), QString()}};
}

int settleTime()
{
    return storedSettleTime();
}

void setSettleTime(int milliseconds)
{
    // A negative time becomes 0, so -5 means no wait.
    storedSettleTime() = qMax(0, milliseconds);
}

void waitProcessingEvents(int milliseconds)
{
    // A nested loop that sleeps between events rather than polling for them.
    QEventLoop loop;
    // The quit can only arrive once exec() runs. Until then other slots and user input are handled
    // as well, so a caller must expect its own state to change during the wait.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}
