// Feeds arbitrary bytes to a table's update as its template's stored scope: the first byte less
// '0' is the scope type, the rest the setting text. Whatever they hold, an update either counts
// or keeps the table exactly as it was; an unknown type is never counted, and the scopes that
// store no text always are.
#include "BuiltInParameterUniIdentities.h"
#include "DebugMessageMgr.h"
#include "DetailListTestModel.h"
#include "DetailListTestTemplates.h"
#include "StringUtil.h"
#include "StrovinCategoryUniIdentities.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{

using namespace detaillisttest;
using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;

// Framed columns on two storeys, in two flow sections of the first, counted by storey and section.
struct Fixture
{
    DetailListTestModel model;
    ox::IOxDetailListTemplate* pTemplate = nullptr;
    ox::IOxDetailListTable* pTable = nullptr;

    Fixture()
    {
        const tolv::ElementId first = model.AddStorey(L"1F", {L"一段", L"二段"}, 0.0);
        const tolv::ElementId second = model.AddStorey(L"2F", {L"一段"}, 3000.0);
        const tolv::ElementId type = model.AddType(S::BICU_FRAMED_COLUMN, L"KZ1");
        model.AddInstance(S::BICU_FRAMED_COLUMN, type, first, L"一段", {Text(P::PARAM_STOREY, L"1F")});
        model.AddInstance(S::BICU_FRAMED_COLUMN, type, first, L"二段", {Text(P::PARAM_STOREY, L"1F")});
        model.AddInstance(S::BICU_FRAMED_COLUMN, type, second, L"一段", {Text(P::PARAM_STOREY, L"2F")});
        TemplateDefinition definition;
        definition.categories = {S::BICU_FRAMED_COLUMN};
        definition.columns = {
            {L"所属楼层", 4, P::PARAM_STOREY, false}, {L"流水段", 4, {}, false}, {L"数量", 2, {}, true}};
        pTemplate = WriteTemplate(model.Doc(), definition);
        pTable = MakeTable(model.Doc(), pTemplate);
    }

    bool Update(int type, const std::wstring& setting)
    {
        pTemplate->SetStatisticalScopeType(type);
        pTemplate->SetStatisticalScopeSetting(setting);
        return pTable->Update();
    }
};

bool StoresNoText(int type)
{
    return type == 0 || type == 2 || type == 4;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static Fixture fixture;
    // The whole project first, so that a kept table is told from a table that counts nothing.
    if (!fixture.Update(0, L""))
        std::abort();
    const Grid whole = ReadGrid(*fixture.pTable);
    const int type = static_cast<int>(data[0]) - '0';
    const std::wstring setting =
        tolv::StringUtil::ToWString(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    const bool counted = fixture.Update(type, setting);
    if (!counted && ReadGrid(*fixture.pTable) != whole)
        std::abort();
    const bool known = type >= 0 && type <= 4;
    if ((counted && !known) || (!counted && StoresNoText(type)))
        std::abort();
    // The warnings of bad texts would pile up over a run.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    return 0;
}
