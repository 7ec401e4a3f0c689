// Finding the template of a detail-list table, and each way it can fail.

#include "IDocument.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "IUserTransaction.h"
#include "ModuleTestDocument.h"
#include "OxDetailListUiUtils.h"
#include "StringUtil.h"
#include "WarningLog.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// An id that must not occur in the document. It serves both as a table id and as a dangling
// template id.
const tolv::ElementId NoSuchElement(987654);

// Makes the change in a transaction of its own and commits it, so the lookup that follows sees the
// new id.
void SetTemplateId(tolv::IDocument* pDocument, ox::IOxDetailListTable* pTable, const tolv::ElementId& id)
{
    tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
        tolv::IUserTransaction::Create(pDocument, L"改模板", true);
    pTable->SetTemplateId(id);
    opTransaction->Commit();
}

TEST(TableTemplateLookup, FindsTheTemplateOrWarnsAtTheStepThatFails)
{
    ModuleTestDocument document;
    const ModuleTestDocument::DetailList list = document.AddDetailList(L"A表");
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        bool withDocument;
        tolv::ElementId tableId;
        const wchar_t* warning; // empty: the template is found
    };
    // The order of the rows matters, because they share one document. The last two overwrite the
    // table's template id for good, so the rows that need it intact come first. The lambdas hold
    // references to document and list, which outlive the loop.
    const Case cases[] = {
        {"a table with its template", [] {}, true, list.pTable->GetElementId(), L""},
        {"no document", [] {}, false, list.pTable->GetElementId(), L"pDoc为空"},
        {"no element of the id", [] {}, true, NoSuchElement, L"明细表元素不存在"},
        {"an element that is no table", [] {}, true, list.pTemplate->GetElementId(), L"元素不是明细表"},
        {"a table without a template id",
         [&] { SetTemplateId(document.Get(), list.pTable, tolv::ElementId::InvalidID); }, true,
         list.pTable->GetElementId(), L"明细表的模板Id无效"},
        {"a table whose template is gone", [&] { SetTemplateId(document.Get(), list.pTable, NoSuchElement); },
         true, list.pTable->GetElementId(), L"明细表模板元素不存在"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Cleared after the preparation, so that the log holds the warnings of the lookup alone.
        WarningLog::Clear();
        const tolv::IElement* pFound =
            ox::DetailListUiUtils::GetTableTemplate(c.withDocument ? document.Get() : nullptr, c.tableId);
        if (*c.warning == L'\0')
        {
            EXPECT_EQ(pFound, document.Get()->GetElement(list.pTemplate->GetElementId()));
            EXPECT_TRUE(WarningLog::Messages().empty());
            continue;
        }
        EXPECT_EQ(pFound, nullptr);
        // Exactly one warning means that the lookup stops at the first step that fails and does
        // not stumble on through the later ones.
        ASSERT_EQ(WarningLog::Messages().size(), 1u);
        EXPECT_EQ(WarningLog::Messages()[0], c.warning);
        // The warning must also name the function that raised it, which WarningLog leaves out.
        EXPECT_EQ(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings()[0].function,
                  "ox::DetailListUiUtils::GetTableTemplate");
    }
}

} // namespace
