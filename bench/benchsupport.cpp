// SPDX-License-Identifier: LGPL-2.1-or-later
#include "benchsupport.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <malloc.h>

namespace {

// A field of /proc/self/status in kB ("VmRSS:", "VmHWM:"), in bytes.
qint64 statusField(const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// Two decimals below 10, one below 100, none above, so that small and
// large figures read alike.
QString number(double value)
{
    const double size = qAbs(value);
    const int decimals = size >= 100 ? 0 : size >= 10 ? 1 : 2;
    return QString::number(value, 'f', decimals);
}

} // namespace

namespace Bench {

bool quick()
{
    return qEnvironmentVariableIsSet("PANELFORGE_BENCH_QUICK");
}

int rounds(int full)
{
    return quick() ? 2 : full;
}

double medianMs(std::vector<qint64> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return double(samples[samples.size() / 2]) / 1e6;
}

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

qint64 residentBytes()
{
    return statusField("VmRSS:");
}

qint64 peakResidentBytes()
{
    return statusField("VmHWM:");
}

qint64 heapBytes()
{
    const struct mallinfo2 info = ::mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

double megabytes(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

bool resetPeakResident()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

void print(const Figure &figure)
{
    const double ratio = figure.baseline > 0 ? figure.product / figure.baseline : 0.0;
    QStringList limits;
    if (figure.ratioTarget > 0)
        limits << QStringLiteral("<= %1").arg(figure.ratioTarget);
    if (figure.productTarget > 0)
        limits << QStringLiteral("%1 <= %2 %3").arg(figure.productLabel, QString::number(figure.productTarget), figure.unit);
    const bool over = (figure.ratioTarget > 0 && ratio > figure.ratioTarget)
                      || (figure.productTarget > 0 && figure.product > figure.productTarget);
    QTextStream out(stdout);
    out << figure.name << ": " << figure.productLabel << ' ' << number(figure.product) << ' ' << figure.unit << ", "
        << figure.baselineLabel << ' ' << number(figure.baseline) << ' ' << figure.unit << ", ratio "
        << QString::number(ratio, 'f', 2) << " ("
        << (limits.isEmpty() ? QStringLiteral("for comparison") : QStringLiteral("target ") + limits.join(QStringLiteral(", ")))
        << ')' << (over ? "; over target" : "") << '\n';
}

} // namespace Bench
