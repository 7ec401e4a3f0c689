// The detail-list widget laying a schedule of about 20,000 rows and 8 columns into the real
// spreadsheet control, beside the control serving the very same requests sent straight to it,
// and the export of the laid-out table. Goals: layout under 1 s, export under 150 ms, and the
// widget adding under 20 % to the control's own cost.
#include "GeneratedBuilding.h"
#include "IOxDetailListTable.h"
#include "OffscreenApplication.h"
#include "QAxWidget.h"
#include "RegisterSheetControls.h"
#include "SheetCallArgs.h"
#include "SheetControl.h"
#include "SheetControlRegistry.h"
#include "UI/Dlg/OxDetailListWidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

using namespace detaillisttest;

namespace
{

// Elements of the generated building that give a list of about 20,000 rows unmerged.
constexpr std::size_t ElementCount = 19000;

// Every request a caller sent, with its arguments, in order.
struct RequestLog
{
    struct Request
    {
        const char* signature; // the caller's literal
        std::size_t firstArgument;
        int argumentCount;
    };
    std::vector<Request> requests;
    std::vector<QVariant> arguments;
};

// The real control, noting each request on its way in.
class LoggingSheetControl : public oxsheet::ISheetControl
{
public:
    explicit LoggingSheetControl(RequestLog& log) : m_log(log) {}

    QVariant Invoke(const char* signature, const oxsheet::SheetCallArgs& args) override
    {
        m_log.requests.push_back({signature, m_log.arguments.size(), args.Count()});
        for (int i = 0; i < args.Count(); ++i)
            m_log.arguments.push_back(args.Value(i));
        return m_control.Invoke(signature, args);
    }
    void SetProperty(const QByteArray& name, const QVariant& value) override
    {
        m_control.SetProperty(name, value);
    }
    QWidget* CreateView(QWidget* parent) override { return m_control.CreateView(parent); }

private:
    RequestLog& m_log;
    oxsheet::SheetControl m_control;
};

struct Fixture
{
    std::unique_ptr<GeneratedBuilding> building;
    ox::IOxDetailListTable* table = nullptr;
    RequestLog layout; // the requests of one UpdateWidget
};

Fixture& TheFixture()
{
    static Fixture fixture;
    if (fixture.building)
        return fixture;
    oxbench::EnsureApplication();
    fixture.building = std::make_unique<GeneratedBuilding>(ElementCount, 7u);
    tolv::Document& document = fixture.building->Model().Doc();
    TemplateDefinition definition = GeneratedBuilding::ConcreteSchedule();
    definition.merge = false;
    fixture.table = MakeTable(document, WriteTemplate(document, definition));
    // One layout through a logging control gives the requests the control is to serve alone.
    oxsheet::SheetControlRegistry::Get().Register(oxsheet::SpreadsheetControlClassId,
                                                  [&log = fixture.layout]()
                                                  { return std::make_unique<LoggingSheetControl>(log); });
    {
        ox::OxDetailListWidget widget(fixture.table, nullptr);
        fixture.layout = RequestLog();
        widget.UpdateWidget();
    }
    oxsheet::RegisterSheetControls();
    return fixture;
}

void Replay(QAxBase& control, const RequestLog& log)
{
    static const QVariant none;
    for (const RequestLog::Request& request : log.requests)
    {
        const QVariant* a[8];
        for (int i = 0; i < 8; ++i)
            a[i] = i < request.argumentCount
                       ? &log.arguments[request.firstArgument + static_cast<std::size_t>(i)]
                       : &none;
        control.dynamicCall(request.signature, *a[0], *a[1], *a[2], *a[3], *a[4], *a[5], *a[6], *a[7]);
    }
}

// The same requests from a caller that makes each argument afresh, as a plain caller of the
// value form does.
void ReplayWithFreshArguments(QAxBase& control, const RequestLog& log)
{
    for (const RequestLog::Request& request : log.requests)
    {
        std::array<QVariant, 8> a;
        for (int i = 0; i < request.argumentCount; ++i)
            a[static_cast<std::size_t>(i)] =
                log.arguments[request.firstArgument + static_cast<std::size_t>(i)];
        control.dynamicCall(request.signature, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    }
}

double Seconds(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The widget's layout, and the control serving the same requests straight, in each iteration,
// in turns; the fastest of each counts, as the machine is shared.
void BM_WidgetLayoutBesideTheControlAlone(benchmark::State& state)
{
    Fixture& fixture = TheFixture();
    ox::OxDetailListWidget widget(fixture.table, nullptr);
    QAxWidget control(nullptr, Qt::SubWindow);
    control.setControl(oxsheet::SpreadsheetControlClassId);
    const auto layOutThroughWidget = [&]() { widget.UpdateWidget(); };
    const auto layOutStraight = [&]() { Replay(control, fixture.layout); };
    const auto layOutFresh = [&]() { ReplayWithFreshArguments(control, fixture.layout); };
    const auto timed = [](const auto& layOut)
    {
        const auto start = std::chrono::steady_clock::now();
        layOut();
        // The view catches up once, as it would when control returns to the event loop.
        QApplication::processEvents();
        return Seconds(start);
    };
    double fastestWidget = 1e9;
    double fastestControl = 1e9;
    double fastestFresh = 1e9;
    bool widgetFirst = true;
    for (auto _ : state)
    {
        double widgetTime = 0.0;
        double controlTime = 0.0;
        if (widgetFirst)
        {
            widgetTime = timed(layOutThroughWidget);
            controlTime = timed(layOutStraight);
        }
        else
        {
            controlTime = timed(layOutStraight);
            widgetTime = timed(layOutThroughWidget);
        }
        widgetFirst = !widgetFirst;
        fastestFresh = std::min(fastestFresh, timed(layOutFresh));
        fastestWidget = std::min(fastestWidget, widgetTime);
        fastestControl = std::min(fastestControl, controlTime);
        state.SetIterationTime(widgetTime);
    }
    state.counters["rows"] = fixture.table->GetRowCount();
    state.counters["columns"] = fixture.table->GetColumnCount();
    state.counters["requests"] = static_cast<double>(fixture.layout.requests.size());
    state.counters["widget_fastest_ms"] = 1000.0 * fastestWidget;
    state.counters["control_alone_fastest_ms"] = 1000.0 * fastestControl;
    state.counters["control_fresh_arguments_fastest_ms"] = 1000.0 * fastestFresh;
    state.counters["widget_added_pct"] = 100.0 * (fastestWidget - fastestControl) / fastestControl;
    state.counters["widget_added_to_fresh_pct"] = 100.0 * (fastestWidget - fastestFresh) / fastestFresh;
}
BENCHMARK(BM_WidgetLayoutBesideTheControlAlone)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

void BM_WidgetExport(benchmark::State& state)
{
    Fixture& fixture = TheFixture();
    ox::OxDetailListWidget widget(fixture.table, nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("明细表.xls"));
    for (auto _ : state)
    {
        if (!widget.ExportExcelFileEx(path, 0))
            state.SkipWithError("export failed");
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_WidgetExport)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
