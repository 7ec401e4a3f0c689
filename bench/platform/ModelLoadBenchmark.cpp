// Opening generated models of N elements from their files. Goal: 200,000 elements in under
// 2 s and under 1 GiB, the cost growing linearly with N. The peak resident memory of the
// process is reported as a counter.
#include "BuildingModelBuilder.h"
#include "Document.h"
#include "ModelFile.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>

namespace
{
std::string ModelTextOf(int elements)
{
    tolv::Document document;
    ox::BuildingModelBuilder(&document).BuildLarge(elements);
    return tolv::ModelFile::WriteText(&document);
}

double PeakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_OpenModelFile(benchmark::State& state)
{
    const int elements = static_cast<int>(state.range(0));
    const QString path = QDir::temp().filePath(QString("bench-model-%1.oxmodel").arg(elements));
    {
        const std::string text = ModelTextOf(elements);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        {
            state.SkipWithError("can't write the model file");
            return;
        }
        state.counters["file_MiB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    }
    for (auto _ : state)
    {
        tolv::Document document;
        int version = 0;
        std::wstring error;
        if (!tolv::ModelFile::Read(path.toStdWString(), &document, version, error))
            state.SkipWithError("the model did not read");
        benchmark::DoNotOptimize(document.GetElementCount());
    }
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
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
