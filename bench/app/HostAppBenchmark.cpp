// The application on a generated model of 1,000,000 elements, beside its start-up check.
//
// BM_SmokePeak runs `oxhost --smoke MODEL` as a child process and reads the child's peak
// resident memory from wait4. Goal: under 1 KB per element.
//
// BM_WindowAfterListCommand opens the model in the main window (shown, drawn offscreen) and
// then, per iteration, does what a list command does to the document: the template written,
// its table made and updated, each in its own transaction. The time measured is the window's
// catching up afterwards: from the last commit until the element view shows the two new
// elements and the window is drawn again. Goal: under 0.2 s.
#include "ConcreteList.h"
#include "IDocument.h"
#include "ModelFileApart.h"
#include "OffscreenApplication.h"
#include "OxElementView.h"
#include "OxHostMainWindow.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>

namespace
{

constexpr int LargeModel = 1000000;

double SecondsSince(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The generated model file of that size, written once per run (before the application object
// exists, as the writer forks); empty when it could not be written.
QString ModelFileOf(int elements)
{
    static QTemporaryDir folder;
    static int written = 0;
    const QString path = QDir(folder.path()).filePath(QString("model-%1.oxmodel").arg(elements));
    if (written != elements)
    {
        if (!folder.isValid() || oxbench::WriteModelFileApart(elements, path) < 0)
            return QString();
        written = elements;
    }
    return path;
}

QString ApplicationPath()
{
    oxbench::EnsureApplication();
    return QDir(QCoreApplication::applicationDirPath()).filePath("oxhost");
}

// Runs the start-up check on the model; its exit code (-1 when it did not run to an end) and
// its peak resident memory in bytes.
std::pair<int, double> RunSmoke(const QString& application, const QString& model)
{
    const QByteArray applicationPath = application.toLocal8Bit();
    const QByteArray modelPath = model.toLocal8Bit();
    const pid_t child = fork();
    if (child == 0)
    {
        // Its step-by-step report would bury the benchmark's.
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        execl(applicationPath.constData(), "oxhost", "--smoke", modelPath.constData(), nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status))
        return {-1, 0.0};
    return {WEXITSTATUS(status), static_cast<double>(usage.ru_maxrss) * 1024.0};
}

void BM_SmokePeak(benchmark::State& state)
{
    const int elements = static_cast<int>(state.range(0));
    const QString model = ModelFileOf(elements);
    if (model.isEmpty())
    {
        state.SkipWithError("can't write the model file");
        return;
    }
    const QString application = ApplicationPath();
    double peakBytes = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        const std::pair<int, double> run = RunSmoke(application, model);
        state.SetIterationTime(SecondsSince(start));
        if (run.first != 0)
        {
            state.SkipWithError("oxhost --smoke failed; run it by hand on a model from modelgen");
            return;
        }
        peakBytes = std::max(peakBytes, run.second);
    }
    state.counters["peak_MiB"] = peakBytes / (1024.0 * 1024.0);
    state.counters["bytes_per_element"] = peakBytes / elements;
}

// The element rows the element view shows, over all its categories.
int ElementRows(const ox::OxHostMainWindow& window)
{
    const auto pTree = window.GetElementView()->findChild<QAbstractItemView*>("elementTree");
    const QAbstractItemModel* pModel = pTree ? pTree->model() : nullptr;
    int rows = 0;
    for (int category = 0; pModel && category < pModel->rowCount(); ++category)
        rows += pModel->rowCount(pModel->index(category, 0));
    return rows;
}

// What a list command writes: a template, its table, the table's update.
bool WriteList(tolv::IDocument* document)
{
    const tolv::ElementId templateId = oxbench::WriteConcreteTemplate(document);
    if (!templateId.IsValid())
        return false;
    oxbench::UpdateTable(document, oxbench::CreateConcreteTable(document, templateId));
    return true;
}

// Until the view shows `rows` element rows or gives up; then the window is drawn.
bool CatchUp(const ox::OxHostMainWindow& window, int rows)
{
    constexpr int Rounds = 1000;
    for (int round = 0; round < Rounds && ElementRows(window) != rows; ++round)
        QApplication::processEvents();
    QApplication::processEvents();
    return ElementRows(window) == rows;
}

void BM_WindowAfterListCommand(benchmark::State& state)
{
    const int elements = static_cast<int>(state.range(0));
    const QString model = ModelFileOf(elements);
    oxbench::EnsureApplication();
    ox::OxHostMainWindow window;
    if (model.isEmpty() || !window.OpenModel(model))
    {
        state.SkipWithError("can't open the model");
        return;
    }
    window.show();
    QApplication::processEvents();
    double fastest = 1e9;
    double commandSeconds = 0.0;
    for (auto _ : state)
    {
        const int rowsBefore = ElementRows(window);
        const auto commandStart = std::chrono::steady_clock::now();
        if (!WriteList(window.GetDocument()))
        {
            state.SkipWithError("the template was not written");
            return;
        }
        commandSeconds = SecondsSince(commandStart);
        const auto start = std::chrono::steady_clock::now();
        // The template and the table are elements of their own.
        const bool shown = CatchUp(window, rowsBefore + 2);
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        fastest = std::min(fastest, seconds);
        if (!shown)
        {
            state.SkipWithError("the element view does not show the new list");
            return;
        }
    }
    state.counters["fastest_ms"] = 1000.0 * fastest;
    state.counters["list_command_ms"] = 1000.0 * commandSeconds;
    window.CloseModel();
}

double Fastest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

} // namespace

BENCHMARK(BM_SmokePeak)->Arg(LargeModel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_WindowAfterListCommand)
    ->Arg(LargeModel)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->ComputeStatistics("min", Fastest);
