// A stored storey or flow-section setting is outside input: a model file can hold anything in
// it. An update that cannot read it keeps the table as it was and says so.
#include "BuiltInParameterUniIdentities.h"
#include "DebugMessageMgr.h"
#include "DetailListTestTemplates.h"
#include "IOxDetailListPreUpdateEventHandler.h"
#include "IOxDetailListPreUpdateEventMgr.h"
#include "ScheduleModel.h"
#include "StringUtil.h"
#include "StrovinCategoryUniIdentities.h"

#include <gtest/gtest.h>

using namespace detaillisttest;

namespace
{
using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;

// Counts the announcements made before an update. Nothing resets the count, so it runs on through
// a whole test: zero after the unreadable settings, one after the setting that can be read.
class CountingHandler : public ox::IOxDetailListPreUpdateEventHandler
{
public:
    void OnPreUpdate(ox::IOxDetailListPreUpdateEventArgs*) override { ++calls; }
    int calls = 0;
};

// Puts `depth` opening and then as many closing brackets between head and tail: depth 2 gives
// {"统计楼层":[[]]}. The brackets balance, so the text is well-formed JSON and only its depth and
// shape are wrong.
std::wstring Nested(const std::wstring& head, int depth, const std::wstring& tail)
{
    return head + std::wstring(static_cast<std::size_t>(depth), L'[') +
           std::wstring(static_cast<std::size_t>(depth), L']') + tail;
}

std::wstring AllWarnings()
{
    std::wstring text;
    for (const tolv::DebugWarning& warning : tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings())
        text += warning.message + L"\n";
    return text;
}

class StoredScopeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The table starts out limited to storey 1F, so a fallback to the whole building would
        // show as extra rows.
        TemplateDefinition definition;
        definition.categories = {S::BICU_FRAMED_COLUMN, S::BICU_SHEAR_WALL};
        definition.columns = {{L"所属楼层", 4, P::PARAM_STOREY, false},
                              {L"类型名称", 4, {}, false},
                              {L"体积", 3, P::PARAM_VOLUME, true}};
        definition.scopeType = 1;
        definition.scopeSetting = L"{\"统计楼层\":[\"1F\"]}";
        m_template = WriteTemplate(m_building.model.Doc(), definition);
        m_table = MakeTable(m_building.model.Doc(), m_template);
        // Both steps come last, so warnings or announcements from building the table are not taken
        // for those of the test.
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        ox::IOxDetailListPreUpdateEventMgr::GetInstance()->AddHandler(&m_handler);
    }
    // The manager outlives the fixture and was given a pointer to a member of it, so the pointer
    // must be taken back before m_handler is destroyed.
    void TearDown() override { ox::IOxDetailListPreUpdateEventMgr::GetInstance()->RemoveHandler(&m_handler); }

    ScheduleModel m_building;
    ox::IOxDetailListTemplate* m_template = nullptr;
    ox::IOxDetailListTable* m_table = nullptr;
    CountingHandler m_handler;
};

TEST_F(StoredScopeTest, ASettingThatCannotBeReadKeepsTheTableAsItWasAndSaysSo)
{
    const Grid before = ReadGrid(*m_table);
    ASSERT_EQ(before.size(), 5u); // title, header, KZ1, KZ2, total
    // The type goes with the member the setting holds: 1 with 统计楼层, 3 with 流水段.
    const struct Case
    {
        const char* what;
        int type;
        std::wstring setting;
    } cases[] = {
        {"storeys: truncated", 1, L"{\"统计楼层\":[\"1F\""},
        {"storeys: not JSON", 1, L"{oops"},
        {"storeys: null", 1, L"null"},
        {"storeys: empty text", 1, L""},
        {"storeys: a list, not an object", 1, L"[\"1F\"]"},
        {"storeys: the member missing", 1, L"{\"楼层\":[\"1F\"]}"},
        {"storeys: the member a text", 1, L"{\"统计楼层\":\"1F\"}"},
        {"storeys: a number for a name", 1, L"{\"统计楼层\":[1]}"},
        {"storeys: nested 2,000 deep", 1, Nested(L"{\"统计楼层\":", 2000, L"}")},
        {"flow sections: truncated", 3, L"{\"流水段\":{\"1F\":[\"一段\"]"},
        {"flow sections: null", 3, L"null"},
        {"flow sections: the member a list", 3, L"{\"流水段\":[\"一段\"]}"},
        {"flow sections: a storey's sections a text", 3, L"{\"流水段\":{\"1F\":\"一段\"}}"},
        {"flow sections: nested 2,000 deep", 3, Nested(L"{\"流水段\":{\"1F\":", 2000, L"}}")},
        {"scope type 7", 7, L"{\"统计楼层\":[\"1F\"]}"},
        {"scope type -1", -1, L""},
    };
    // The cases share one table, and each is compared with the grid read before the first, so
    // damage done by one would also show in the next.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_template->SetStatisticalScopeType(c.type);
        m_template->SetStatisticalScopeSetting(c.setting);
        // Without this, the warning of the case before would satisfy the check below.
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        EXPECT_FALSE(m_table->Update());
        EXPECT_EQ(ReadGrid(*m_table), before);
        EXPECT_NE(AllWarnings().find(L"统计范围无法读取"), std::wstring::npos)
            << tolv::StringUtil::ToString(AllWarnings());
        // Nothing is counted, so nothing is announced.
        EXPECT_EQ(m_handler.calls, 0);
    }

    // Mended, the setting counts again.
    m_template->SetStatisticalScopeType(1);
    // 2F and not 1F, so that the new grid differs from the kept one: title, header, one row and
    // the total make four, and after[2] is the one data row.
    m_template->SetStatisticalScopeSetting(L"{\"统计楼层\":[\"2F\"]}");
    EXPECT_TRUE(m_table->Update());
    const Grid after = ReadGrid(*m_table);
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[2], (std::vector<std::wstring>{L"2F", L"KZ1", L"1.50"}));
    EXPECT_EQ(m_handler.calls, 1);
}

} // namespace
