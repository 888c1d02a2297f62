#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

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
// Bytes the process holds: resident now, resident at its peak, and in use
// on the heap.
qint64 residentBytes();
qint64 peakResidentBytes();
qint64 heapBytes();
double megabytes(qint64 bytes);

} // namespace Bench

#endif
