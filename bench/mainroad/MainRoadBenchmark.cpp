// The main road of a detail list on generated models of 100,000 and 1,000,000 elements: a
// concrete list configured as a user would (merged lines grouped by storey, flow section, grade,
// category, type and length; volume and count summed; a subtotal per storey; the total row), its
// table updated, laid into the spreadsheet control and exported to an .xls file. Each step is
// measured alone, then the three in a row. Goals: 100,000 elements from update to exported file
// under 1 s; ten times the elements in at most twelve times the time.
#include "BuildingModelBuilder.h"
#include "BuiltInParameterUniIdentities.h"
#include "ConcreteCategories.h"
#include "ConcreteList.h"
#include "DebugMessageMgr.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IInstance.h"
#include "IOxDetailListTable.h"
#include "IParameter.h"
#include "OffscreenApplication.h"
#include "RegisterSheetControls.h"
#include "UI/Dlg/OxDetailListWidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using P = ox::BuiltInParameterUniIdentities;

constexpr int BaseModel = 100000;
constexpr int LargeModel = 1000000;

// The parameters behind the storey, grade and length columns.
const std::vector<tolv::UniIdentity> GroupingParameters = {P::PARAM_STOREY, P::PARAM_CONCRETE_STRENGTH_GRADE,
                                                           P::PARAM_LENGTH};

std::wstring ValueOf(const tolv::IElement& element, const tolv::UniIdentity& definition)
{
    const tolv::OwnerPtr<tolv::IParameter> parameter =
        element.GetElementParameters()->GetParameterByUid(definition);
    return parameter ? parameter->GetValueAsString() : std::wstring();
}

// The rows the grouping gives: title, header, a line per distinct group-by values, a subtotal
// per storey and the total row. The category and the type stand for the category, sub-category,
// family and type columns.
int ExpectedRowCount(const tolv::IDocument& document)
{
    std::set<std::wstring> lines;
    std::set<std::wstring> storeys;
    for (const tolv::UniIdentity& category : oxbench::ConcreteCategories())
    {
        for (const tolv::IElement* element : document.GetElementsByCategory(category))
        {
            if (!tolv::quick_cast<tolv::IInstance>(element))
                continue;
            const tolv::IElementBasicInformation* info = element->GetBasicInformation();
            std::wstring line = category.GetGuidString() + L'|' + info->GetFlowSectionName() + L'|' +
                                std::to_wstring(info->GetTypeElementId().AsInt64());
            for (const tolv::UniIdentity& parameter : GroupingParameters)
                line += L'|' + ValueOf(*element, parameter);
            lines.insert(line);
            storeys.insert(ValueOf(*element, P::PARAM_STOREY));
        }
    }
    return static_cast<int>(lines.size() + storeys.size()) + 3;
}

double SecondsSince(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool IsCompoundFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("\xD0\xCF\x11\xE0", 4);
}

// A generated model with its concrete list, walked once from update to exported file.
class MainRoad
{
public:
    explicit MainRoad(int elements) : m_document(tolv::IDocumentManager::Get()->CreateDocument())
    {
        tolv::IDocumentManager::Get()->ActivateDocument(m_document);
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        ox::BuildingModelBuilder(m_document).BuildLarge(elements);
        const auto start = std::chrono::steady_clock::now();
        const tolv::ElementId templateId = oxbench::WriteConcreteTemplate(m_document);
        m_configureSeconds = SecondsSince(start);
        if (!templateId.IsValid())
        {
            m_error = "the template was not written";
            return;
        }
        m_table = oxbench::CreateConcreteTable(m_document, templateId);
        m_widget = std::make_unique<ox::OxDetailListWidget>(m_table, nullptr);
        m_path = m_folder.filePath(QStringLiteral("混凝土工程量明细表.xls"));
        Walk();
        CheckWalk();
    }
    ~MainRoad()
    {
        m_widget.reset();
        tolv::IDocumentManager::Get()->CloseDocument(m_document);
    }
    MainRoad(const MainRoad&) = delete;
    MainRoad& operator=(const MainRoad&) = delete;

    // As the viewer's update button: the table regenerated in a transaction of its own.
    void Update() { oxbench::UpdateTable(m_document, m_table); }
    // The view catches up once, as it does when control returns to the event loop.
    void LayOut()
    {
        m_widget->UpdateWidget();
        QApplication::processEvents();
    }
    void Export()
    {
        if (!m_widget->ExportExcelFileEx(m_path, 0))
            m_error = "the export failed";
    }
    void Walk()
    {
        Update();
        LayOut();
        Export();
    }

    // Empty while the table and the file are what the configuration gives.
    const std::string& Error() const { return m_error; }
    int Rows() const { return m_table ? m_table->GetRowCount() : 0; }
    // Ticking the categories and pressing OK in the configuration dialog, once.
    double ConfigureSeconds() const { return m_configureSeconds; }
    qint64 FileBytes() const { return QFile(m_path).size(); }

private:
    void CheckWalk()
    {
        if (!m_error.empty())
            return;
        const std::vector<tolv::DebugWarning>& warnings =
            tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings();
        if (!warnings.empty())
        {
            m_error =
                "a developer warning: " + QString::fromStdWString(warnings.front().message).toStdString();
            return;
        }
        const int expected = ExpectedRowCount(*m_document);
        if (Rows() != expected)
            m_error = "the table has " + std::to_string(Rows()) + " rows, the grouping gives " +
                      std::to_string(expected);
        else if (!IsCompoundFile(m_path))
            m_error = "no .xls file was written";
    }

    tolv::IDocument* m_document;
    ox::IOxDetailListTable* m_table = nullptr;
    std::unique_ptr<ox::OxDetailListWidget> m_widget;
    QTemporaryDir m_folder;
    QString m_path;
    std::string m_error;
    double m_configureSeconds = 0.0;
};

// One model at a time: the benchmarks of a size run together, and two large models would not
// fit beside each other on a shared machine.
MainRoad& RoadOf(int elements)
{
    // Made before the road, the application and the document manager go after it at exit.
    oxbench::EnsureApplication();
    tolv::IDocumentManager::Get();
    static std::unique_ptr<MainRoad> road;
    static int roadElements = 0;
    if (!road || roadElements != elements)
    {
        road.reset();
        oxsheet::RegisterSheetControls();
        road = std::make_unique<MainRoad>(elements);
        roadElements = elements;
    }
    return *road;
}

// The fastest iteration of each step on the base model (over all repetitions), for the ratio
// of the larger ones.
std::map<std::string, double>& BaseModelSeconds()
{
    static std::map<std::string, double> seconds;
    return seconds;
}

using Step = void (MainRoad::*)();

// The fastest iteration counts besides the mean, as the machine is shared.
void Measure(benchmark::State& state, const std::string& step, Step walk)
{
    const int elements = static_cast<int>(state.range(0));
    MainRoad& road = RoadOf(elements);
    if (!road.Error().empty())
    {
        state.SkipWithError(road.Error().c_str());
        return;
    }
    double fastest = 1e9;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        (road.*walk)();
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        fastest = std::min(fastest, seconds);
    }
    if (!road.Error().empty())
        state.SkipWithError(road.Error().c_str());
    if (elements == BaseModel)
    {
        const auto known = BaseModelSeconds().emplace(step, fastest).first;
        known->second = std::min(known->second, fastest);
    }
    const auto base = BaseModelSeconds().find(step);
    if (elements != BaseModel && base != BaseModelSeconds().end())
        state.counters["per_100k"] = fastest / base->second;
    state.counters["fastest_ms"] = 1000.0 * fastest;
    state.counters["rows"] = road.Rows();
    state.counters["configure_once_ms"] = 1000.0 * road.ConfigureSeconds();
    state.counters["file_bytes"] = static_cast<double>(road.FileBytes());
}

double Fastest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

// Registered size by size, so that each model is generated once.
bool RegisterMainRoad()
{
    const std::pair<const char*, Step> steps[] = {{"Update", &MainRoad::Update},
                                                  {"Layout", &MainRoad::LayOut},
                                                  {"Export", &MainRoad::Export},
                                                  {"UpdateLayoutExport", &MainRoad::Walk}};
    for (const int elements : {BaseModel, LargeModel})
    {
        for (const auto& step : steps)
        {
            const std::string name = std::string("BM_MainRoad/") + step.first;
            benchmark::RegisterBenchmark(name.c_str(), [step](benchmark::State& state)
                                         { Measure(state, step.first, step.second); })
                ->Arg(elements)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(elements == BaseModel ? 10 : 3)
                ->ComputeStatistics("min", Fastest);
        }
    }
    return true;
}

[[maybe_unused]] const bool Registered = RegisterMainRoad();

} // namespace
