// Templates written by the builder, one per statistical scope, updated by the schedule engine on
// the sample building: every cell is checked against a plain loop over the elements.
#include "DetailListTestTemplates.h"
#include "ICategory.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "ILevel.h"
#include "IParameter.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "Interaction/OxDetailListFlowSectionSettingBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeType.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "OxDetailListNumberFormat.h"
#include "TemplateBuilderTestSupport.h"

#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace templatebuildertest;
using Scope = ox::OxDetailListStatisticalScopeType;

namespace
{

// Shear walls, frame beams, frame columns and isolated footings, under their two groups.
const std::vector<std::pair<std::wstring, std::wstring>> ChosenCategories = {
    {L"主体结构", L"{E7478997-3D5F-5023-AB15-05D7BD9435C2}"},
    {L"主体结构", L"{00A3D46B-CD9F-5BF7-8081-E683F2A9E081}"},
    {L"主体结构", L"{45E4FC45-9F97-5C47-BDAA-3C44EEF2796B}"},
    {L"基础", L"{FDA30357-088D-504D-83F7-06E844B1AA08}"}};

// The group-by values of a row: 类别, 二级类别, 类型名称, 流水段.
using Key = std::tuple<std::wstring, std::wstring, std::wstring, std::wstring>;

// What a body row should show: the volume before any rounding and the number of elements.
struct Sums
{
    double volume = 0.0;
    int count = 0;
};

// What a scope admits, in terms of an element's storey name, flow section and id.
using Admits =
    std::function<bool(const std::wstring& storey, const std::wstring& flowSection, tolv::ElementId)>;

// Compares tables made from the builder's templates with Expected. A test takes ConcreteBuilder,
// sets its scope and passes ExpectTable a predicate that describes the same scope in plain terms;
// the two are stated separately and must agree. Each test opens the model in SetUp and closes it
// in TearDown.
class SampleBuildingScopeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::wstring error;
        m_pDoc = tolv::IDocumentManager::Get()->OpenDocument(OX_SAMPLE_MODEL, error);
        ASSERT_NE(m_pDoc, nullptr) << QString::fromStdWString(error).toStdString();
        tolv::IDocumentManager::Get()->ActivateDocument(m_pDoc);
        // Category ids are compared as text, so both sides are put in upper case, here and in
        // IsChosen.
        for (const auto& chosen : ChosenCategories)
            m_categoryUids.insert(QString::fromStdWString(chosen.second).toUpper().toStdWString());
    }
    void TearDown() override { tolv::IDocumentManager::Get()->CloseDocument(m_pDoc); }

    bool IsChosen(const tolv::UniIdentity& uid) const
    {
        return m_categoryUids.count(QString::fromStdWString(uid.GetGuidString()).toUpper().toStdWString()) >
               0;
    }

    // The builder as the create dialog leaves it for these categories and columns.
    std::unique_ptr<ox::OxDetailListTemplateBuilder> ConcreteBuilder()
    {
        std::unique_ptr<ox::OxDetailListTemplateBuilder> opBuilder = NewBuilder(m_pDoc);
        ox::OxDetailListCategoryAndParamBuilder* pCategories = opBuilder->GetCategoryAndParamBuilder();
        // The [] access creates a group's entry with its first chosen category, so this loop adds
        // no entry for a group without one.
        for (const std::wstring& group : pCategories->GetGroupNames())
            for (const ox::OxDetailListCategoryInfo& info : pCategories->GetCategoriesByGroupName(group))
                if (IsChosen(info.GetCategoryUid()))
                    pCategories->GetSelectedCategories()[group].push_back(info);
        // ExpectTable reads cells by position, 0 to 5 in this order, and Key takes the first four;
        // a change of columns has to be made there too.
        SetColumns(*opBuilder, {{L"类别", L"二级类别", L"类型名称", L"流水段", L"体积", L"数量"},
                                {L"体积", L"数量"},
                                {L"类别"},
                                true,
                                true});
        return opBuilder;
    }

    // The rows a plain loop over the document's elements gives.
    std::map<Key, Sums> Expected(const Admits& admits) const
    {
        const tolv::ICategoryLibrary* pLibrary = tolv::ICategoryLibrary::Get(m_pDoc);
        std::map<Key, Sums> rows;
        for (const tolv::IElement* pElement : m_pDoc->GetAllElements())
        {
            const tolv::IElementBasicInformation* pInfo = pElement->GetBasicInformation();
            // Elements that are not instances are left out even if their category is chosen.
            if (!tolv::quick_cast<tolv::IInstance>(pElement) || !IsChosen(pInfo->GetCategoryUid()))
                continue;
            if (!admits(StoreyName(pInfo->GetLevelId()), pInfo->GetFlowSectionName(),
                        pElement->GetElementId()))
                continue;
            // A category that is its own top has no second level: its key gets the name as 类别 and
            // an empty 二级类别. A deeper one gets the name of its top and then its own.
            const tolv::UniIdentity own = pInfo->GetCategoryUid();
            const tolv::UniIdentity top = pLibrary->GetTopCategoryUid(own);
            const tolv::IElement* pType = pInfo->GetTypeElement();
            const Key key(pLibrary->GetCategory(top)->GetName(),
                          top == own ? std::wstring() : pLibrary->GetCategory(own)->GetName(),
                          pType ? pType->GetBasicInformation()->GetName() : std::wstring(),
                          pInfo->GetFlowSectionName());
            // A new key starts from zero sums, so an element with no volume still makes a row and
            // is counted in it.
            Sums& sums = rows[key];
            sums.volume += Volume(pElement);
            ++sums.count;
        }
        return rows;
    }

    // Follows the id to the element, its external object and the storey behind it. The name is
    // empty where that object is not a storey, so such elements match no named storey.
    std::wstring StoreyName(const tolv::ElementId& levelId) const
    {
        const auto* pGeneric = tolv::quick_cast<tolv::IGenericElement>(m_pDoc->GetElement(levelId));
        const ox::ILevel* pLevel =
            pGeneric ? tolv::quick_cast<ox::ILevel>(pGeneric->GetExternalObject()) : nullptr;
        return pLevel ? pLevel->GetName() : std::wstring();
    }

    // The element's own parameter wins over its type's, even when its value is 0; the type is
    // asked only if the element has none. Where neither has one the volume is 0, and the element
    // still counts.
    static double Volume(const tolv::IElement* pElement)
    {
        for (const tolv::IElement* pHolder :
             std::vector<const tolv::IElement*>{pElement, pElement->GetBasicInformation()->GetTypeElement()})
        {
            const tolv::IParameter* pVolume =
                pHolder ? pHolder->GetElementParameters()->GetParameterByName(L"体积") : nullptr;
            if (pVolume)
                return pVolume->GetValueAsDouble();
        }
        return 0.0;
    }

    // Writes the builder's template, makes its table and checks every cell of it.
    void ExpectTable(ox::OxDetailListTemplateBuilder& builder, const Admits& admits)
    {
        // The template has to be written first: the table is made from the one found in the
        // document under the builder's id.
        ASSERT_TRUE(builder.UpdateTemplate());
        const ox::IOxDetailListTable* pTable =
            detaillisttest::MakeTable(*m_pDoc, FindTemplate(m_pDoc, builder.GetDetailListTemplateId()));
        ASSERT_NE(pTable, nullptr);
        const detaillisttest::Grid grid = detaillisttest::ReadGrid(*pTable);
        const std::map<Key, Sums> expected = Expected(admits);
        ASSERT_FALSE(expected.empty());
        // Title, column heads, at least one body row and the total.
        ASSERT_GE(grid.size(), 4u);

        EXPECT_EQ(grid[0][0], builder.GetName());
        EXPECT_EQ(grid[1], (std::vector<std::wstring>{L"类别", L"二级类别", L"类型名称", L"流水段",
                                                      L"体积(m\u00B3)", L"数量"}));
        std::map<Key, Sums> seen;
        // Sums stay here after a subtotal. If a category came back in a second run, its second
        // subtotal would be compared with the rows of both runs.
        std::map<std::wstring, detaillisttest::ShownSum> categoryRun;
        detaillisttest::ShownSum all;
        // The category whose rows are being read; empty before the first row and after a subtotal,
        // when no run is open.
        std::wstring runCategory;
        // Body rows and subtotals lie between the two head rows and the total, which is the last
        // row and is checked after the loop.
        for (std::size_t r = 2; r + 1 < grid.size(); ++r)
        {
            const std::vector<std::wstring>& row = grid[r];
            const std::wstring subtotal = runCategory + L" 小计";
            if (!runCategory.empty() && row[0] == subtotal)
            {
                ExpectShown(row, categoryRun[runCategory], "subtotal of row " + std::to_string(r + 1));
                runCategory.clear();
                continue;
            }
            const Key key(row[0], row[1], row[2], row[3]);
            EXPECT_EQ(seen.count(key), 0u) << "row " << r + 1 << " twice";
            // Another category may start only after the subtotal of the one before; otherwise a
            // subtotal is missing or the rows of two categories are mixed.
            EXPECT_TRUE(runCategory.empty() || runCategory == row[0])
                << "row " << r + 1 << " inside another run";
            runCategory = row[0];
            const auto found = expected.find(key);
            if (found == expected.end())
            {
                // The row is reported and left out of the sums, so the subtotal is then compared
                // with the admitted rows alone.
                ADD_FAILURE() << "row " << r + 1 << " counts nothing the scope admits";
                continue;
            }
            ExpectSums(row, found->second, "row " + std::to_string(r + 1));
            seen[key] = found->second;
            // Adds the texts shown, not the exact sums: two rows of 1.004 show 1.00 each and their
            // subtotal is 2.00, while the exact sum 2.008 would show 2.01.
            categoryRun[row[0]].Add(row[4], row[5]);
            all.Add(row[4], row[5]);
        }
        EXPECT_TRUE(runCategory.empty()) << "the last run has no subtotal";
        // The map holds expected keys alone, so equal sizes mean that no expected row is missing
        // from the table.
        EXPECT_EQ(seen.size(), expected.size());
        EXPECT_EQ(grid.back()[0], L"合计");
        ExpectShown(grid.back(), all, "total");
    }

    static void ExpectSums(const std::vector<std::wstring>& row, const Sums& sums, const std::string& where)
    {
        double volume = 0.0;
        EXPECT_TRUE(ox::OxDetailListNumberFormat::Parse(row[4], volume)) << where;
        // Rounding to two decimals moves a value by at most 0.005; the rest leaves room for
        // floating-point error. 12.3456 shown as 12.35 is off by 0.0044.
        EXPECT_NEAR(volume, sums.volume, 0.0051) << where;
        EXPECT_EQ(row[5], std::to_wstring(sums.count)) << where;
    }

    // Subtotals and the total add up what their rows show, to the cent.
    static void ExpectShown(const std::vector<std::wstring>& row, const detaillisttest::ShownSum& shown,
                            const std::string& where)
    {
        EXPECT_EQ(detaillisttest::ShownHundredths(row[4]), shown.hundredths) << where;
        EXPECT_EQ(row[5], std::to_wstring(shown.count)) << where;
    }

    tolv::IDocument* m_pDoc = nullptr;
    std::set<std::wstring> m_categoryUids;
};

TEST_F(SampleBuildingScopeTest, TheWholeProjectAndTheConditionCountEveryElement)
{
    // The test sets no condition, so the condition scope has to admit what the whole project does.
    // Each pass takes a new builder, so nothing set for one scope reaches the other.
    for (int type : std::vector<int>{Scope::Project, Scope::Condition})
    {
        std::unique_ptr<ox::OxDetailListTemplateBuilder> opBuilder = ConcreteBuilder();
        opBuilder->GetStatisticalScopeBuilder()->SetStatisticalScopeType(type);
        ExpectTable(*opBuilder,
                    [](const std::wstring&, const std::wstring&, tolv::ElementId) { return true; });
    }
}

TEST_F(SampleBuildingScopeTest, ChosenStoreysCountTheirElementsOnly)
{
    std::unique_ptr<ox::OxDetailListTemplateBuilder> opBuilder = ConcreteBuilder();
    ox::OxDetailListFloorSettingBuilder* pFloors =
        opBuilder->GetStatisticalScopeBuilder()->GetFloorSettingBuilder();
    ASSERT_GE(pFloors->GetAllFloors().size(), 3u);
    // The same names select the floors and decide in the predicate. Taking the first and the third
    // leaves out the one between, which a scope treated as a range would count.
    const std::set<std::wstring> storeys = {pFloors->GetAllFloors()[0], pFloors->GetAllFloors()[2]};
    pFloors->GetSelectedFloors().assign(storeys.begin(), storeys.end());
    opBuilder->GetStatisticalScopeBuilder()->SetStatisticalScopeType(Scope::Floor);
    ExpectTable(*opBuilder, [&](const std::wstring& storey, const std::wstring&, tolv::ElementId)
                { return storeys.count(storey) > 0; });
}

TEST_F(SampleBuildingScopeTest, ChosenFlowSectionsCountTheirElementsOnly)
{
    std::unique_ptr<ox::OxDetailListTemplateBuilder> opBuilder = ConcreteBuilder();
    ox::OxDetailListFlowSectionSettingBuilder* pFlows =
        opBuilder->GetStatisticalScopeBuilder()->GetFlowSectionSettingBuilder();
    const auto& all = pFlows->GetAllFlowSections();
    ASSERT_GE(all.size(), 2u);
    // The first flow section of the first storey, the last one of the second.
    auto storey = all.begin();
    ox::OxDetailListFlowSectionSettingBuilder::FlowSectionMap chosen = {
        {storey->first, {storey->second.front()}}};
    ++storey;
    chosen[storey->first] = {storey->second.back()};
    pFlows->GetSelectedFlowSections() = chosen;
    opBuilder->GetStatisticalScopeBuilder()->SetStatisticalScopeType(Scope::FlowSection);
    // A section is admitted together with its storey: one chosen for the first storey does not
    // count on another storey that has a section of the same name, unless it is chosen there too.
    ExpectTable(*opBuilder,
                [&](const std::wstring& storeyName, const std::wstring& flowSection, tolv::ElementId)
                {
                    const auto found = chosen.find(storeyName);
                    return found != chosen.end() && std::find(found->second.begin(), found->second.end(),
                                                              flowSection) != found->second.end();
                });
}

TEST_F(SampleBuildingScopeTest, APickedSelectionCountsThePickedElementsOnly)
{
    std::unique_ptr<ox::OxDetailListTemplateBuilder> opBuilder = ConcreteBuilder();
    std::set<tolv::ElementId> picked;
    // A reference into the builder, so the ids pushed below become its selection directly.
    std::vector<tolv::ElementId>& ids = opBuilder->GetStatisticalScopeBuilder()->GetSelectedElementIds();
    std::size_t index = 0;
    for (const tolv::IElement* pElement : m_pDoc->GetAllElements())
    {
        if (!tolv::quick_cast<tolv::IInstance>(pElement) ||
            !IsChosen(pElement->GetBasicInformation()->GetCategoryUid()))
            continue;
        // The index moves on for chosen instances alone, as it stands after the filter. Of seven
        // such elements, those at 0, 3 and 6 are picked.
        if (index++ % 3 == 0)
        {
            ids.push_back(pElement->GetElementId());
            picked.insert(pElement->GetElementId());
        }
    }
    opBuilder->GetStatisticalScopeBuilder()->SetStatisticalScopeType(Scope::Selection);
    ExpectTable(*opBuilder, [&](const std::wstring&, const std::wstring&, tolv::ElementId id)
                { return picked.count(id) > 0; });
}

} // namespace
