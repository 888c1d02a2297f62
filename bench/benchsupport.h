// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

#include <QString>
#include <QtGlobal>

#include <vector>

namespace Bench {

// `full`, or 2 when PANELFORGE_BENCH_QUICK is set: scripts/test only
// checks that the benchmarks still build and run.
int rounds(int full);
// Whether PANELFORGE_BENCH_QUICK is set: a benchmark then also leaves out
// its larger sizes.
bool quick();
// The median of the samples (nanoseconds), in milliseconds.
double medianMs(std::vector<qint64> samples);
// The median of samples in any unit, in that unit.
double median(std::vector<double> samples);
// Bytes the process holds: resident now, resident at its peak, and in use
// on the heap.
qint64 residentBytes();
qint64 peakResidentBytes();
qint64 heapBytes();
double megabytes(qint64 bytes);
// Starts the peak of resident memory afresh from what the process holds
// now; false where the system does not allow it.
bool resetPeakResident();

// One figure of a benchmark: the product's median beside its baseline's,
// their ratio, and what they are held to.
struct Figure
{
    QString name;
    double product = 0;
    double baseline = 0;
    // The ratio's limit; 0 for a figure printed for comparison only.
    double ratioTarget = 0;
    // A limit on the product's own value too, in `unit`; 0 for none.
    double productTarget = 0;
    // What each side is called in the line, for a figure that sets the
    // product against itself at another size.
    QString productLabel = QStringLiteral("product");
    QString baselineLabel = QStringLiteral("baseline");
    QString unit = QStringLiteral("ms");
};
// Prints the figure in the one line every benchmark uses:
// "NAME: product X ms, baseline Y ms, ratio R (target <= T)", ending in
// "; over target" when a limit is passed.
void print(const Figure &figure);

} // namespace Bench

#endif
