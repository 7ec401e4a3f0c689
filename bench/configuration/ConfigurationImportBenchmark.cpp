// A configuration file of many columns (a quarter of them summed, a quarter subtotalled, none
// known to the model): read into a builder, and read by the create dialog's import, which then
// fills its chosen-column list. Goals: 100,000 columns read in under 1 s, a dialog filled with
// 3,000 columns in under 1 s; both grow linearly with the columns.
#include "BuiltInCategoryUniIdentities.h"
#include "CategoryCatalogue.h"
#include "DebugMessageMgr.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "Interaction/OxDetailListTemplateConfigXmlUtils.h"
#include "OffscreenApplication.h"
#include "ScriptedDialogProvider.h"
#include "StrovinCategoryUniIdentities.h"
#include "UI/Dlg/OxCreateDetailListDlg.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace
{

using Utils = ox::OxDetailListTemplateConfigXmlUtils;

// Creates one document for the whole run and fills its category library once, parents included. It
// is activated on every call, so it is the current document again even if something else was
// activated in between.
tolv::IDocument* CurrentDocument()
{
    static tolv::IDocument* pDoc = nullptr;
    if (!pDoc)
    {
        pDoc = tolv::IDocumentManager::Get()->CreateDocument();
        for (const ox::CategoryCatalogueEntry& entry : ox::kCategoryCatalogue)
            tolv::ICategoryLibrary::Get(pDoc)->AddCategory(entry.uid, entry.name, entry.parent);
    }
    tolv::IDocumentManager::Get()->ActivateDocument(pDoc);
    return pDoc;
}

// Each call gives a new builder on the shared document, so columns imported in one iteration are
// not still there in the next.
tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> NewBuilder()
{
    return tolv::OwnerPtr<ox::OxDetailListTemplateBuilder>(new ox::OxDetailListTemplateBuilder(
        CurrentDocument(), ox::OxDetailListTemplateBuilder::DetailListKind, 0, tolv::ElementId::InvalidID,
        tolv::ElementId::InvalidID));
}

// The file of that many columns, written once per size.
std::wstring FileOf(int columnCount)
{
    static QTemporaryDir folder;
    static std::map<int, std::wstring> files;
    // operator[] inserts an empty path for a new size, and that emptiness means "not written yet".
    // The reference stays valid while the map grows, so the assignment below also fills the cache.
    std::wstring& path = files[columnCount];
    if (!path.empty())
        return path;
    path = QDir(folder.path()).filePath(QString("columns-%1.xml").arg(columnCount)).toStdWString();
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = NewBuilder();
    opBuilder->SetName(L"多列");
    opBuilder->GetCategoryAndParamBuilder()->GetSelectedCategories()[L"主体结构"] = {
        ox::OxDetailListCategoryInfo(tolv::BuiltInCategoryUniIdentities::BICU_WALL,
                                     ox::StrovinCategoryUniIdentities::BICU_SHEAR_WALL)};
    ox::OxDetailListSelectedParamBuilder& params = *opBuilder->GetSelectedParamBuilder();
    // With 8 columns, 1 and 5 are summed, 2 and 6 are subtotalled, and 0, 3, 4 and 7 are only
    // chosen. The remainders differ, so no column is in both lists, and the index keeps the names
    // unique.
    for (int i = 0; i < columnCount; ++i)
    {
        const std::wstring name = L"外部列" + std::to_wstring(i);
        params.GetSelectedParamsFW().push_back(name);
        if (i % 4 == 1)
            params.GetSumWords().push_back(name);
        if (i % 4 == 2)
            params.GetTotalWords().push_back(name);
    }
    std::wstring message;
    // There is no benchmark state here to report to, and the path is already cached, so going on
    // would hand later calls a file that was not written.
    if (!Utils::ExportCofigFile(opBuilder.get(), path, message))
        std::abort();
    return path;
}

void ImportColumns(benchmark::State& state)
{
    // The file is written before the loop and stays untimed, whereas making the builder is part of
    // each measured iteration.
    const std::wstring path = FileOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = NewBuilder();
        std::wstring message;
        // SkipWithError only marks the run as failed; the rest of this iteration still executes.
        if (!Utils::ImportCofigFile(opBuilder.get(), path, message))
            state.SkipWithError("the file was refused");
        benchmark::DoNotOptimize(opBuilder->GetSelectedParamBuilder()->GetSelectedParams().data());
    }
    state.SetComplexityN(state.range(0));
}

// The import button of a shown dialog, up to the message that says it worked; the dialog is
// made and shown beforehand, untimed.
void ImportIntoDialog(benchmark::State& state)
{
    // Qt needs the application object before any widget is constructed.
    oxbench::EnsureApplication();
    const std::wstring path = FileOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        // Declared before the dialog, so it is destroyed after it and can answer message boxes for
        // the dialog's whole life.
        tolv::ScriptedDialogProvider dialogs;
        ox::OxCreateDetailListDlg dialog(NewBuilder(), CurrentDocument(), nullptr);
        dialog.show();
        QApplication::processEvents();
        // click() runs the import synchronously, so the file path and the message box answer must
        // be queued beforehand.
        dialogs.QueueOpenFilePath(path);
        dialogs.QueueMessageBoxAnswer(1);
        const auto start = std::chrono::steady_clock::now();
        dialog.findChild<QPushButton*>("Btn_import")->click();
        // Handles the events the import posted, so the layout and repainting they cause count in
        // the time.
        QApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The last recorded call has to be the success message. An empty list is tested first
        // because back() on it is undefined.
        if (dialogs.GetCalls().empty() || dialogs.GetCalls().back().text != L"导入明细表配置成功!")
            state.SkipWithError("the import failed");
        // The message manager is shared by the whole process, so warnings from this import would
        // otherwise pile up into the next size.
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

// Complexity() fits a growth curve to the times using the N set in each run, so the two sizes, a
// factor of ten apart, show whether reading stays linear.
BENCHMARK(ImportColumns)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
// Each size doubles the one before, so linear growth shows as doubled times. UseManualTime makes
// the SetIterationTime value count, and one fixed iteration avoids repeating the long untimed
// setup.
BENCHMARK(ImportIntoDialog)
    ->Arg(750)
    ->Arg(1500)
    ->Arg(3000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
