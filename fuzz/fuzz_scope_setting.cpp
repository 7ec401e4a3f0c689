// Feeds arbitrary bytes to the storey and flow-section builders as the scope setting text of a
// template. Whatever the text, a read either fails (keeping the selection) or gives a selection
// that is saved and read back unchanged.
#include "BuiltInCategoryUniIdentities.h"
#include "DebugMessageMgr.h"
#include "Document.h"
#include "IOxDetailListTemplate.h"
#include "IUserTransaction.h"
#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "Interaction/OxDetailListFlowSectionSettingBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeType.h"
#include "Level.h"
#include "StringUtil.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{

using Scope = ox::OxDetailListStatisticalScopeType;
constexpr int EditMode = 1;

struct Fixture
{
    tolv::Document document;
    ox::IOxDetailListTemplate* pTemplate = nullptr;

    Fixture()
    {
        document.CreateGenericElement(
            tolv::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION, L"1F",
            tolv::OwnerPtr<tolv::IExternalObject>(new ox::Level(L"1F", 0.0, {L"一段"})));
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
            tolv::IUserTransaction::Create(&document, L"fuzz", true);
        pTemplate = ox::IOxDetailListTemplate::CreateDetailListTemplate(&document, L"fuzz");
        opTransaction->Commit();
        if (!pTemplate)
            std::abort();
    }

    void Store(int type, const std::wstring& text)
    {
        pTemplate->SetStatisticalScopeType(type);
        pTemplate->SetStatisticalScopeSetting(text);
    }
};

// Reads `text` with a fresh builder; a selection read must survive a save and a second read.
template <typename Builder, typename Selection>
void CheckRoundTrip(Fixture& fixture, int type, const std::wstring& text, Selection& (Builder::*selection)())
{
    fixture.Store(type, text);
    const tolv::ElementId templateId = fixture.pTemplate->GetElementId();
    Builder first(&fixture.document, EditMode, templateId);
    if (!first.UpdateBuilderInfosByTemplateId(templateId))
    {
        if (!(first.*selection)().empty())
            std::abort();
        return;
    }
    if (!first.Save(templateId))
        std::abort();
    const std::wstring saved = fixture.pTemplate->GetStatisticalScopeSetting();
    Builder second(&fixture.document, EditMode, templateId);
    if ((second.*selection)() != (first.*selection)())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Fixture fixture;
    const std::wstring text =
        tolv::StringUtil::ToWString(std::string(reinterpret_cast<const char*>(data), size));
    CheckRoundTrip(fixture, Scope::Floor, text, &ox::OxDetailListFloorSettingBuilder::GetSelectedFloors);
    CheckRoundTrip(fixture, Scope::FlowSection, text,
                   &ox::OxDetailListFlowSectionSettingBuilder::GetSelectedFlowSections);
    // The warnings of bad texts would pile up over a run.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    return 0;
}
