/*
 * Tests how OxDetailListUtil finds a free table name, checks a name the user gives and maps a
 * parameter's storage to a value type. The name tests put tables into a document of their own
 * through AddTable and then ask the helpers about it. A generated name has to pass the validity
 * check too, so both keep to the same limit of 64 characters. Warnings go to a shared manager,
 * which is why it is cleared before they are counted.
 */
#include "DebugMessageMgr.h"
#include "DetailListTestModel.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "IParameter.h"
#include "IParameterValueStorage.h"
#include "OxDetailListUtil.h"

#include <gtest/gtest.h>

using namespace detaillisttest;

namespace
{
void AddTable(tolv::IDocument& document, const std::wstring& name)
{
    ox::IOxDetailListTable::Create(&document)->SetName(name);
}

TEST(UtilTest, AvailableNamesTakeTheFirstNumberNoTableUses)
{
    DetailListTestModel model;
    tolv::Document& document = model.Doc();
    EXPECT_EQ(ox::OxDetailListUtil::GetAvailableTableName(&document, L"明细表"), L"明细表");
    // With the bare name and number 2 taken, the gap at 1 is filled first; once 1 is taken too,
    // the next free number is 3.
    AddTable(document, L"明细表");
    AddTable(document, L"明细表2");
    EXPECT_EQ(ox::OxDetailListUtil::GetAvailableTableName(&document, L"明细表"), L"明细表1");
    AddTable(document, L"明细表1");
    EXPECT_EQ(ox::OxDetailListUtil::GetAvailableTableName(&document, L"明细表"), L"明细表3");
    ox::OxDetailListUtil util;
    // The last argument goes between base and number, and 明细表-1 is still free although 明细表1 is
    // not.
    EXPECT_EQ(util.GenerateDefaultNameByBaseName(&document, L"明细表", L""), L"明细表3");
    EXPECT_EQ(util.GenerateDefaultNameByBaseName(&document, L"明细表", L"-"), L"明细表-1");
    // Templates do not count, only tables.
    ox::IOxDetailListTemplate::CreateDetailListTemplate(&document, L"模板");
    EXPECT_EQ(ox::OxDetailListUtil::GetAvailableTableName(&document, L"模板"), L"模板");

    // The result is always a valid name, however long the base.
    const std::wstring longBase(64, L'长');
    // The base already fills the limit of 64, so it loses its last character to make room for the
    // number: 63 + 1.
    AddTable(document, longBase);
    const std::wstring generated = ox::OxDetailListUtil::GetAvailableTableName(&document, longBase);
    EXPECT_EQ(generated, std::wstring(63, L'长') + L"1");
    std::wstring message;
    EXPECT_TRUE(ox::OxDetailListUtil::IsDetailListNameValid(&document, generated, message));

    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    EXPECT_EQ(ox::OxDetailListUtil::GetAvailableTableName(nullptr, L"明细表"), L"");
    EXPECT_EQ(ox::OxDetailListUtil::GetAvailableTableName(&document, L""), L"");
    EXPECT_EQ(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size(), 2u);
}

TEST(UtilTest, NamesAreCheckedWithAMessageForTheUser)
{
    DetailListTestModel model;
    AddTable(model.Doc(), L"已有");
    struct Case
    {
        std::wstring name;
        bool valid;
    };
    // Names are compared as they are, without trimming: 已有 with a space after it is new, yet a
    // name of spaces alone is refused. 64 characters pass, 65 do not.
    const Case cases[] = {
        {L"混凝土明细表", true},
        {L"", false},
        {L"   ", false},
        {L"已有", false},
        {L"已有 ", true},
        {std::wstring(64, L'a'), true},
        {std::wstring(65, L'a'), false},
        {L"a/b", false},
        {L"a\\b", false},
        {L"a:b", false},
        {L"a*b", false},
        {L"a?b", false},
        {L"a\"b", false},
        {L"a<b", false},
        {L"a>b", false},
        {L"a|b", false},
        {L"a\tb", false},
        {L"1F-2F（一段）", true},
        // Invisible or turning the text's direction: names that look alike or mislead.
        {L"混凝土\u200B明细表", false},
        {L"\uFEFF混凝土明细表", false},
        {L"a\u202Egpj.", false},
        {L"软\u00AD连字符", false},
        {L"标签\U000E0041", false},
        {L"连接\u200D符", false},
    };
    for (const Case& c : cases)
    {
        // The old text shows whether the check writes to the message: it must stay for a valid
        // name and be replaced for a refused one.
        std::wstring message = L"旧消息";
        EXPECT_EQ(ox::OxDetailListUtil::IsDetailListNameValid(&model.Doc(), c.name, message), c.valid);
        if (c.valid)
            EXPECT_EQ(message, L"旧消息");
        else
            EXPECT_NE(message, L"旧消息");
    }
    std::wstring message;
    EXPECT_FALSE(ox::OxDetailListUtil::IsDetailListNameValid(&model.Doc(), L"a\u202Egpj.", message));
    EXPECT_EQ(message, L"明细表名称不能包含不可见或改变文字方向的字符：U+202E");
    EXPECT_FALSE(ox::OxDetailListUtil::IsDetailListNameValid(nullptr, L"名称", message));
    EXPECT_FALSE(message.empty());
}

TEST(UtilTest, ValueTypesFollowTheStorageType)
{
    const std::pair<int, int> storages[] = {
        {tolv::PST_Bool, 1}, {tolv::PST_Int, 2}, {tolv::PST_Double, 3}, {tolv::PST_String, 4}};
    for (const auto& [storage, type] : storages)
    {
        // Identity and name stay the same, so the storage type alone decides the result.
        const tolv::OwnerPtr<tolv::IParameter> parameter =
            tolv::IParameter::Create(tolv::UniIdentity(tolv::GUID{0x77, 1, 1, {1}}), L"参数", storage);
        EXPECT_EQ(ox::OxDetailListUtil::GetParametertValueType(parameter.get()), type);
    }
    EXPECT_EQ(ox::OxDetailListUtil::GetParametertValueType(nullptr), 0);
    // The match is exact: one space at the end is enough to miss.
    EXPECT_TRUE(ox::OxDetailListUtil::IsEnumParamNeedDisplayAsString(L"混凝土强度等级"));
    EXPECT_FALSE(ox::OxDetailListUtil::IsEnumParamNeedDisplayAsString(L"混凝土强度等级 "));
    EXPECT_FALSE(ox::OxDetailListUtil::IsEnumParamNeedDisplayAsString(L"体积"));
}

} // namespace
