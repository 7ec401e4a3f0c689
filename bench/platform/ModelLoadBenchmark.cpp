// Opening generated models of N elements from their files. Goal: 200,000 elements in under
// 400 ms and under 250 MiB, the cost growing linearly with N; the document is torn down inside
// the timed loop, so teardown counts.
//
// Memory: generating a model and its text takes more than loading it, and what the generator
// frees need not go back to the system. So the file is written by a child process, and
// peak_rss_MiB is the high-water mark of the timed loop alone: the mark is reset (writing "5"
// to /proc/self/clear_refs) before the loop and read from VmHWM in /proc/self/status after it.
// process_peak_MiB is the process's peak so far (getrusage), for comparison.
#include "Document.h"
#include "ModelFile.h"
#include "ModelFileApart.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace
{
double ProcessPeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Starts a new high-water mark at what the process holds now; false where the system can't.
bool ResetPeak()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.close();
    return static_cast<bool>(clearRefs);
}

// The high-water mark of the resident memory since the last reset, or -1.
double PeakSinceResetMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return -1.0;
}

void BM_OpenModelFile(benchmark::State& state)
{
    const int elements = static_cast<int>(state.range(0));
    const QString path = QDir::temp().filePath(QString("bench-model-%1.oxmodel").arg(elements));
    const qint64 fileBytes = oxbench::WriteModelFileApart(elements, path);
    if (fileBytes < 0)
    {
        state.SkipWithError("can't write the model file");
        return;
    }
    state.counters["file_MiB"] = static_cast<double>(fileBytes) / (1024.0 * 1024.0);
    if (!ResetPeak())
        state.SkipWithError("can't reset the peak resident memory");
    for (auto _ : state)
    {
        tolv::Document document;
        int version = 0;
        std::wstring error;
        if (!tolv::ModelFile::Read(path.toStdWString(), &document, version, error))
            state.SkipWithError("the model did not read");
        benchmark::DoNotOptimize(document.GetElementCount());
    }
    state.counters["peak_rss_MiB"] = PeakSinceResetMiB();
    state.counters["process_peak_MiB"] = ProcessPeakMiB();
    state.SetItemsProcessed(state.iterations() * elements);
    QFile::remove(path);
}
} // namespace

BENCHMARK(BM_OpenModelFile)
    ->Arg(20000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
