// A large document is read in parts on threads of their own; whatever the parts, the table
// and its warnings must be those of one pass in document order.

#include "BuiltInParameterUniIdentities.h"
#include "DebugMessageMgr.h"
#include "GeneratedBuilding.h"
#include "IInstance.h"
#include "OxDetailListElementCollector.h"
#include "OxDetailListRowBuilder.h"
#include "OxDetailListScheduleEngine.h"
#include "OxDetailListTableContent.h"
#include "OxDetailListTextPool.h"
#include "OxDetailListWarnings.h"
#include "StrovinCategoryUniIdentities.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include <string>
#include <utility>
#include <vector>

using namespace detaillisttest;

namespace
{
using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using Value = ox::OxDetailListValue;

struct Generated
{
    Json::Value content;
    std::vector<std::wstring> warnings;
};

Generated GenerateIn(tolv::Document& document, const ox::IOxDetailListTemplate& t,
                     std::size_t elementsPerPart)
{
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    ox::OxDetailListWarnings warnings;
    ox::OxDetailListTableContent content;
    const ox::OxDetailListElementCollector collector(document, t, warnings);
    ox::OxDetailListScheduleEngine::Generate(document, t, L"表", collector, content, warnings,
                                             elementsPerPart);
    warnings.Issue(L"表");
    Generated generated;
    content.Save(generated.content);
    for (const tolv::DebugWarning& warning : tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings())
        generated.warnings.push_back(warning.message);
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    return generated;
}

// A generated building whose elements raise warnings early, late and in between, and whose
// last elements bring texts (a type, a storey value) that no earlier element has.
class PartedBuilding : public ::testing::Test
{
protected:
    PartedBuilding() : m_building(4000, 77u)
    {
        std::vector<tolv::IElement*> instances;
        for (tolv::IElement* element : Doc().GetAllElements())
            if (tolv::quick_cast<tolv::IInstance>(element))
                instances.push_back(element);
        // Grade codes without a name: each warns once, in the order first met.
        const std::pair<std::size_t, int> unnamedGrades[] = {{9, 99}, {3100, 40}, {3990, 77}, {3991, 99}};
        for (const auto& [index, code] : unnamedGrades)
            DetailListTestModel::SetParameters(instances.at(index),
                                               {Number(P::PARAM_CONCRETE_STRENGTH_GRADE, code)});
        const tolv::ElementId lateType = m_building.Model().AddType(
            S::BICU_FRAMED_COLUMN, L"KZ9", {Number(P::PARAM_CONCRETE_STRENGTH_GRADE, 3)});
        for (const double volume : {0.1, 0.2, 0.3})
            m_building.Model().AddInstance(S::BICU_FRAMED_COLUMN, lateType, tolv::ElementId::InvalidID, L"",
                                           {Text(P::PARAM_STOREY, L"屋面"), Number(P::PARAM_VOLUME, volume)});
    }

    tolv::Document& Doc() { return m_building.Model().Doc(); }

    // Warnings are compared too; the whole building raises at least three.
    void ExpectPartsChangeNothing(const TemplateDefinition& definition, std::size_t leastWarnings = 3)
    {
        const ox::IOxDetailListTemplate* t = WriteTemplate(Doc(), definition);
        ASSERT_NE(t, nullptr);
        const Generated single = GenerateIn(Doc(), *t, 0);
        ASSERT_GT(single.content["cells"].size(), 100u);
        ASSERT_GE(single.warnings.size(), leastWarnings);
        for (const std::size_t elementsPerPart : {std::size_t(1), std::size_t(333), std::size_t(1500)})
        {
            const Generated parted = GenerateIn(Doc(), *t, elementsPerPart);
            EXPECT_EQ(parted.content, single.content) << elementsPerPart << " elements per part";
            EXPECT_EQ(parted.warnings, single.warnings) << elementsPerPart << " elements per part";
        }
    }

    GeneratedBuilding m_building;
};

TEST_F(PartedBuilding, MergedListIsTheSameInAnyParts)
{
    ExpectPartsChangeNothing(GeneratedBuilding::ConcreteSchedule());
}

TEST_F(PartedBuilding, RowPerElementListIsTheSameInAnyParts)
{
    TemplateDefinition definition = GeneratedBuilding::ConcreteSchedule();
    definition.merge = false;
    ExpectPartsChangeNothing(definition);
}

// Each part admits through a copy of the scope: its caches (storey names) are its own.
TEST_F(PartedBuilding, ScopedListsAreTheSameInAnyParts)
{
    std::vector<tolv::ElementId> picked;
    const std::vector<tolv::IElement*> elements = Doc().GetAllElements();
    for (std::size_t i = 0; i < elements.size(); i += 3)
        picked.push_back(elements[i]->GetElementId());
    const struct
    {
        int type;
        std::wstring setting;
        std::vector<tolv::ElementId> picked;
    } scopes[] = {{1, L"{\"统计楼层\":[\"1F\",\"7F\",\"12F\"]}", {}},
                  {2, L"", picked},
                  {3, L"{\"流水段\":{\"2F\":[\"一段\"],\"9F\":[\"一段\",\"二段\"]}}", {}}};
    for (const auto& scope : scopes)
    {
        SCOPED_TRACE(scope.type);
        TemplateDefinition definition = GeneratedBuilding::ConcreteSchedule();
        definition.scopeType = scope.type;
        definition.scopeSetting = scope.setting;
        definition.picked = scope.picked;
        ExpectPartsChangeNothing(definition, 0);
    }
}

// Two builders over one text pool's copies: the whole sequence in one, or split between a
// builder for the elements before and a part merged after them.
class RowBuilderMerge : public ::testing::Test
{
protected:
    // Key in value slot 0, a free value in slot 1, a sum over source 2.
    static ox::OxDetailListRowBuilder::Plan MakePlan()
    {
        ox::OxDetailListRowBuilder::Plan plan;
        plan.valueSources = {0, 1};
        plan.sumSources = {2};
        plan.keySlots = {0};
        plan.orderSlots = {0};
        plan.levelCount = 0;
        plan.merge = true;
        return plan;
    }

    struct Element
    {
        const wchar_t* key;
        const wchar_t* free;
        double amount;
    };

    static std::vector<Value> ValuesOf(ox::OxDetailListTextPool& texts, const Element& element)
    {
        return {Value::OfText(texts.Intern(element.key)), Value::OfText(texts.Intern(element.free)),
                Value::OfNumber(element.amount)};
    }
};

// Sums follow the elements' order exactly ((0.1 + 0.2) + 0.3 is not 0.1 + (0.2 + 0.3)), and a
// value that differs only across the split still shows as varying.
TEST_F(RowBuilderMerge, SumsAndVaryingValuesAreThoseOfOnePass)
{
    const std::vector<Element> before = {
        {L"A", L"x", 0.1}, {L"B", L"x", 1.0}, {L"C", L"x", 1.0}, {L"C", L"y", 1.0}};
    const std::vector<Element> after = {
        {L"A", L"x", 0.2}, {L"A", L"x", 0.3}, {L"B", L"z", 1.0}, {L"D", L"new", 2.0}, {L"D", L"new", 2.0}};

    ox::OxDetailListWarnings warnings;
    ox::OxDetailListTextPool onePassTexts;
    ox::OxDetailListRowBuilder onePass(MakePlan(), onePassTexts, warnings);
    ox::OxDetailListTextPool texts;
    ox::OxDetailListRowBuilder split(MakePlan(), texts, warnings);
    for (const Element& element : before)
    {
        onePass.Add(ValuesOf(onePassTexts, element));
        split.Add(ValuesOf(texts, element));
    }
    ox::OxDetailListTextPool partTexts(texts);
    ox::OxDetailListRowBuilder part(MakePlan(), partTexts, warnings);
    part.DeferSums();
    for (const Element& element : after)
    {
        onePass.Add(ValuesOf(onePassTexts, element));
        part.Add(ValuesOf(partTexts, element));
    }
    split.Merge(part, texts.Adopt(partTexts, texts.GetCount()));
    onePass.Finish(nullptr);
    split.Finish(nullptr);

    ASSERT_EQ(split.GetRows().size(), onePass.GetRows().size());
    for (std::size_t r = 0; r < onePass.GetRows().size(); ++r)
    {
        const auto& expected = onePass.GetRows()[r];
        const auto& row = split.GetRows()[r];
        EXPECT_EQ(row.count, expected.count) << r;
        const Value& key = split.GetValue(row, 0);
        EXPECT_EQ(texts.GetText(key.text), onePassTexts.GetText(onePass.GetValue(expected, 0).text)) << r;
        const Value& free = split.GetValue(row, 1);
        const Value& expectedFree = onePass.GetValue(expected, 1);
        ASSERT_EQ(free.kind, expectedFree.kind) << r;
        if (free.kind == Value::Text)
        {
            EXPECT_EQ(texts.GetText(free.text), onePassTexts.GetText(expectedFree.text)) << r;
        }
        EXPECT_EQ(split.GetSum(row, 0).value, onePass.GetSum(expected, 0).value) << r;
    }
    // A varies nowhere, B only across the split, C before it; A's sum is the one-pass sum, bit for bit.
    EXPECT_EQ(split.GetValue(split.GetRows()[0], 1).kind, Value::Text);
    EXPECT_EQ(split.GetValue(split.GetRows()[1], 1).kind, Value::Varies);
    EXPECT_EQ(split.GetValue(split.GetRows()[2], 1).kind, Value::Varies);
    EXPECT_EQ(split.GetSum(split.GetRows()[0], 0).value, (0.1 + 0.2) + 0.3);
    EXPECT_EQ(split.GetTotal(0).value, onePass.GetTotal(0).value);
    EXPECT_EQ(split.GetTotalCount(), 9u);
}
} // namespace
