#include "companionphoto.h"

#include "panelforgelog.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace CompanionPhoto {

namespace {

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

QString newestPhoto(const QString &folder)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    QString newestName;
    qint64 newest = 0;
    for (const QFileInfo &entry : entries) {
        const QDateTime created = creationTime(entry);
        qCDebug(lcPanelForge) << "------" << created << entry.fileName();
        if (!created.isValid())
            continue;
        // Later names win ties: the listing runs in name order.
        const qint64 seconds = created.toSecsSinceEpoch();
        if (seconds >= 1 && seconds >= newest) {
            newest = seconds;
            newestName = entry.fileName();
        }
    }
    qCDebug(lcPanelForge) << "-------------" << newest << newestName;
    return newestName.isEmpty() ? QString() : QDir(folder).filePath(newestName);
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
    storedSettleTime() = qMax(0, milliseconds);
}

void waitProcessingEvents(int milliseconds)
{
    // A nested loop that sleeps between events rather than polling for them.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}
