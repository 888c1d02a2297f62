// SPDX-License-Identifier: LGPL-2.1-or-later
#include "openall.h"

#include "demoregistry.h"
#include "demowindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

// Time for each widget to open and paint before the next one.
constexpr int kStepMs = 200;

// The peak resident memory in kB, as /proc/self/status reports it.
qint64 peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace

void openAllAndReportMemory(DemoWindow &window)
{
    const QVector<DemoEntry> entries = DemoRegistry::entries();
    int delay = 0;
    for (const DemoEntry &entry : entries) {
        delay += kStepMs;
        const auto open = entry.open;
        QTimer::singleShot(delay, &window, [&window, open]() { open(window); });
    }
    QTimer::singleShot(delay + kStepMs, &window, [count = entries.size()]() {
        printf("peak resident memory after opening %d widgets: %.1f MB\n", int(count), double(peakResidentKb()) / 1024.0);
        fflush(stdout);
        QCoreApplication::exit(0);
    });
}
