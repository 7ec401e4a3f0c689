// The create dialog on the sample building, driven as a user drives it: the template its OK
// writes, updated by the schedule engine, gives the table its columns, sums, subtotals and
// scope describe. Every row is checked against a plain loop over the elements.

#include "CommandRecorder.h"
#include "CreateDialogTestSupport.h"
#include "DetailListTestTemplates.h"
#include "ICategory.h"
#include "ICategoryLibrary.h"
#include "ICommandManager.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "ILevel.h"
#include "IOxDetailListTable.h"
#include "IParameter.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "InteractivePicker.h"
#include "ModalDialogDriver.h"
#include "OxDetailListNumberFormat.h"
#include "OxDetailListUiUtils.h"
#include "ScriptedPickerProvider.h"
#include "UI/Command/OxCreateDetailListConfigDialogCmdBase.h"
#include "UI/Dlg/OxCreateDetailListDlg.h"
#include "UI/Dlg/OxDetailListScopeSettingDlgBase.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace
{

// The group-by values of a row: 类别, 类型名称.
using Key = std::pair<std::wstring, std::wstring>;

// What one merged row must show. The zeros matter: Expected reaches new entries through operator[]
// and adds to them at once.
struct Sums
{
    double volume = 0.0;
    int count = 0;
};

using Admits = std::function<bool(const tolv::IElement&)>;

// Every test runs the same way: OpenConfigured sets the dialog up through its widgets and fills
// m_chosen, the test may narrow the scope, OkAndMakeTable confirms and reads the resulting table,
// and ExpectTable compares it with Expected. Expected works from the elements alone, using
// m_chosen and the test's Admits predicate, so the dialog has to be configured first.
class SampleBuildingDialogTest : public SampleBuildingDialogFixture
{
protected:
    // A new list of the main structure: 类别 subtotalled, 类型名称, 体积 and 数量 summed, same
    // elements merged, with a total row.
    void OpenConfigured()
    {
        Open(tolv::OwnerPtr<ox::OxDetailListTemplateBuilder>(new ox::OxDetailListTemplateBuilder(
            m_pDoc, 2, 0, tolv::ElementId::InvalidID, tolv::ElementId::InvalidID)));
        ClickCategory(*m_opDialog->findChild<QTreeWidget*>("familyNameTree"), "+主体结构");
        QTreeWidget& params = *m_opDialog->findChild<QTreeWidget*>("paramtersTree");
        for (const char* column : {"类别", "类型名称", "体积", "数量"})
            DoubleClickItem(params, QString::fromUtf8(column));
        auto& list = *m_opDialog->findChild<QListWidget*>("selParamList");
        // Rows of the list, in the order of the double clicks above: 2 is 体积 and 3 is 数量, both
        // summed; 0 is 类别, which gets the subtotal.
        const std::pair<int, const char*> marks[] = {{2, "Btn_sum"}, {3, "Btn_sum"}, {0, "Btn_total"}};
        for (const auto& mark : marks)
        {
            list.setCurrentRow(mark.first);
            Button(mark.second).click();
        }
        m_opDialog->findChild<QCheckBox*>("checkBox_merge")->click();
        m_opDialog->findChild<QCheckBox*>("checkBox_total")->click();
        // Read back from the builder, so the expected rows rest on the categories the click really
        // chose.
        for (const tolv::UniIdentity& uid :
             m_pBuilder->GetCategoryAndParamBuilder()->GetSelectedCategoryUids())
            m_chosen.insert(uid.GetGuidString());
        ASSERT_FALSE(m_chosen.empty());
    }

    QPushButton& Button(const char* name) const { return *m_opDialog->findChild<QPushButton*>(name); }

    // OK in `dialog`, then the table of the template it handed over.
    detaillisttest::Grid OkAndMakeTable(QWidget* pDialog = nullptr)
    {
        ox::IOxDetailListTemplate* pTemplate = OkAndHandOver(pDialog);
        return pTemplate ? detaillisttest::ReadGrid(*detaillisttest::MakeTable(*m_pDoc, pTemplate))
                         : detaillisttest::Grid();
    }

    // Marks these items of the scope dialog that the edit button opens, then OK.
    void ChooseInScopeDialog(const char* editButton, const std::function<void(QWidget&)>& choose)
    {
        bool shown = false;
        // Has to be armed before the click, which opens the dialog and comes back only when it has
        // closed. The captured references are therefore still alive when the callback runs.
        oxtest::WhenModalShown(
            [&](QWidget* pScopeDialog)
            {
                shown = true;
                // An ASSERT failing inside choose returns from that lambda only, so OK is still
                // clicked and the dialog closes.
                choose(*pScopeDialog);
                pScopeDialog->findChild<QPushButton*>("m_pOkButton")->click();
            });
        Button(editButton).click();
        EXPECT_TRUE(shown) << editButton;
    }

    std::wstring StoreyName(const tolv::IElement& element) const
    {
        // From the element's level id to the level element, and from there to the ILevel it
        // carries. If a step gives nothing, the name is empty.
        const auto* pGeneric = tolv::quick_cast<tolv::IGenericElement>(
            m_pDoc->GetElement(element.GetBasicInformation()->GetLevelId()));
        const ox::ILevel* pLevel =
            pGeneric ? tolv::quick_cast<ox::ILevel>(pGeneric->GetExternalObject()) : nullptr;
        return pLevel ? pLevel->GetName() : std::wstring();
    }

    std::map<Key, Sums> Expected(const Admits& admits) const
    {
        const tolv::ICategoryLibrary* pLibrary = tolv::ICategoryLibrary::Get(m_pDoc);
        std::map<Key, Sums> rows;
        for (const tolv::IElement* pElement : m_pDoc->GetAllElements())
        {
            const tolv::IElementBasicInformation* pInfo = pElement->GetBasicInformation();
            // Instances only, of a chosen category and inside the scope; types and other elements
            // of the project make no row.
            if (!tolv::quick_cast<tolv::IInstance>(pElement) ||
                !m_chosen.count(pInfo->GetCategoryUid().GetGuidString()) || !admits(*pElement))
                continue;
            // The filter above compares the element's own category, but the row carries the name
            // of the top one, so sub-categories with equal type names fall into one row.
            const tolv::UniIdentity top = pLibrary->GetTopCategoryUid(pInfo->GetCategoryUid());
            const tolv::IElement* pType = pInfo->GetTypeElement();
            Sums& sums = rows[Key(pLibrary->GetCategory(top)->GetName(),
                                  pType ? pType->GetBasicInformation()->GetName() : std::wstring())];
            sums.volume += Volume(*pElement);
            ++sums.count;
        }
        return rows;
    }

    static double Volume(const tolv::IElement& element)
    {
        // The element comes before its type, and the first holder that has the parameter decides,
        // even with a value of 0. An absent type is passed over, and if neither has the parameter
        // the volume is 0.
        for (const tolv::IElement* pHolder :
             std::vector<const tolv::IElement*>{&element, element.GetBasicInformation()->GetTypeElement()})
        {
            const tolv::IParameter* pVolume =
                pHolder ? pHolder->GetElementParameters()->GetParameterByName(L"体积") : nullptr;
            if (pVolume)
                return pVolume->GetValueAsDouble();
        }
        return 0.0;
    }

    // Title, header, the rows of each category followed by its subtotal, and the total row.
    void ExpectTable(const detaillisttest::Grid& grid, const Admits& admits) const
    {
        const std::map<Key, Sums> expected = Expected(admits);
        ASSERT_FALSE(expected.empty());
        // Five rows are the least possible: title, header, one data row, its subtotal and the
        // total.
        ASSERT_GE(grid.size(), 5u);
        EXPECT_EQ(grid[0][0], m_pBuilder->GetName());
        ASSERT_EQ(grid[1].size(), 4u);
        EXPECT_EQ(grid[1][0], L"类别");
        EXPECT_EQ(grid[1][1], L"类型名称");
        EXPECT_EQ(grid[1][2].rfind(L"体积", 0), 0u);
        EXPECT_EQ(grid[1][3], L"数量");
        std::map<Key, Sums> seen;
        // run adds up the open category and starts anew after its subtotal; all goes on to the
        // last row. Both add the cells as shown.
        detaillisttest::ShownSum run, all;
        std::wstring runCategory;
        // Skips title and header and leaves out the last row, the total: with 5 rows r is 2 and 3.
        for (std::size_t r = 2; r + 1 < grid.size(); ++r)
        {
            const std::vector<std::wstring>& row = grid[r];
            // A subtotal counts only while a run is open and only for that run's category, so a
            // stray or repeated one falls through and fails as an unknown row.
            if (!runCategory.empty() && row[0] == runCategory + L" 小计")
            {
                ExpectShown(row, run, "subtotal in row " + std::to_string(r + 1));
                runCategory.clear();
                run = detaillisttest::ShownSum();
                continue;
            }
            EXPECT_TRUE(runCategory.empty() || runCategory == row[0]) << "row " << r + 1;
            runCategory = row[0];
            const Key key(row[0], row[1]);
            const auto found = expected.find(key);
            // A key may come once, since equal elements are merged. A row failing here is left out
            // of run and all.
            if (found == expected.end() || seen.count(key))
            {
                ADD_FAILURE() << "row " << r + 1 << " is no row of its own in the scope";
                continue;
            }
            ExpectSums(row, found->second, "row " + std::to_string(r + 1));
            seen.insert(*found);
            run.Add(row[2], row[3]);
            all.Add(row[2], row[3]);
        }
        EXPECT_TRUE(runCategory.empty()) << "the last run has no subtotal";
        // Each seen key is an expected one and none was entered twice, so equal sizes mean that no
        // expected row is missing.
        EXPECT_EQ(seen.size(), expected.size());
        EXPECT_EQ(grid.back()[0], L"合计");
        ExpectShown(grid.back(), all, "total");
    }

    // Subtotals and the total add up what their rows show, to the cent.
    static void ExpectShown(const std::vector<std::wstring>& row, const detaillisttest::ShownSum& shown,
                            const std::string& where)
    {
        // The sum of shown values can differ from the shown sum: two volumes of 0.004 show as 0.00
        // each, so their subtotal has to be 0.00 although 0.008 would round to 0.01.
        EXPECT_EQ(detaillisttest::ShownHundredths(row[2]), shown.hundredths) << where;
        EXPECT_EQ(row[3], std::to_wstring(shown.count)) << where;
    }

    static void ExpectSums(const std::vector<std::wstring>& row, const Sums& sums, const std::string& where)
    {
        // Categories without a volume leave the cell empty.
        double volume = 0.0;
        // An empty cell leaves volume at 0.0, which only matches an expected sum of about zero.
        EXPECT_TRUE(row[2].empty() || ox::OxDetailListNumberFormat::Parse(row[2], volume)) << where;
        // Rounding to two decimals moves a value by at most 0.005; the rest is room for
        // floating-point error.
        EXPECT_NEAR(volume, sums.volume, 0.0051) << where;
        EXPECT_EQ(row[3], std::to_wstring(sums.count)) << where;
    }

    std::set<std::wstring> m_chosen;
};

TEST_F(SampleBuildingDialogTest, TheWholeProjectGivesTheChosenColumnsSumsAndSubtotals)
{
    OpenConfigured();
    ExpectTable(OkAndMakeTable(), [](const tolv::IElement&) { return true; });
}

} // namespace

namespace
{

std::wstring ScopeName(const QVariant& data)
{
    return data.toString().toStdWString();
}

TEST_F(SampleBuildingDialogTest, OneStoreyGivesItsElementsOnly)
{
    OpenConfigured();
    m_opDialog->findChild<QRadioButton*>("radioButton_floor")->click();
    std::wstring storey;
    ChooseInScopeDialog("Btn_floor",
                        [&](QWidget& scopeDialog)
                        {
                            auto* pList = scopeDialog.findChild<QListWidget*>("m_pListWidget");
                            ASSERT_GE(pList->count(), 2);
                            QListWidgetItem* pItem = pList->item(1);
                            storey = ScopeName(
                                pItem->data(ox::OxDetailListScopeSettingDlgBase::ScopeItemNameRole));
                            pItem->setCheckState(Qt::Checked);
                            // setCheckState does not send itemClicked, so the test sends it as a
                            // mouse click would.
                            emit pList->itemClicked(pItem);
                        });
    // An empty name would also match every element without a storey, and it is what a failed
    // ASSERT in the lambda leaves.
    ASSERT_FALSE(storey.empty());
    ExpectTable(OkAndMakeTable(),
                [&](const tolv::IElement& element) { return StoreyName(element) == storey; });
}

TEST_F(SampleBuildingDialogTest, TwoFlowSectionsGiveTheirElementsOnly)
{
    OpenConfigured();
    m_opDialog->findChild<QRadioButton*>("radioButton_flowSection")->click();
    // Pairs, because a section name alone does not tell the storey; two storeys can each have a
    // section of the same name.
    std::set<std::pair<std::wstring, std::wstring>> chosen;
    ChooseInScopeDialog(
        "Btn_flowSection",
        [&](QWidget& scopeDialog)
        {
            auto* pTree = scopeDialog.findChild<QTreeWidget*>("m_pTreeWidget");
            ASSERT_GE(pTree->topLevelItemCount(), 2);
            // The first flow section of the first storey and the last of the second.
            for (int storey : {0, 1})
            {
                QTreeWidgetItem* pStorey = pTree->topLevelItem(storey);
                ASSERT_GT(pStorey->childCount(), 0);
                QTreeWidgetItem* pSection = pStorey->child(storey == 0 ? 0 : pStorey->childCount() - 1);
                chosen.emplace(
                    ScopeName(pStorey->data(0, ox::OxDetailListScopeSettingDlgBase::ScopeItemNameRole)),
                    ScopeName(pSection->data(0, ox::OxDetailListScopeSettingDlgBase::ScopeItemNameRole)));
                pSection->setCheckState(0, Qt::Checked);
                emit pTree->itemClicked(pSection, 0);
            }
        });
    ASSERT_EQ(chosen.size(), 2u);
    ExpectTable(OkAndMakeTable(),
                [&](const tolv::IElement& element) {
                    return chosen.count({StoreyName(element),
                                         element.GetBasicInformation()->GetFlowSectionName()}) > 0;
                });
}

TEST_F(SampleBuildingDialogTest, APickedSetGivesThePickedElementsOnly)
{
    OpenConfigured();
    // Every third element of the chosen categories, and one of another category that the filter
    // turns away.
    std::set<tolv::ElementId> picked;
    std::vector<tolv::ElementId> offered;
    for (const tolv::IElement* pElement : m_pDoc->GetAllElements())
    {
        if (!tolv::quick_cast<tolv::IInstance>(pElement))
            continue;
        const bool chosen =
            m_chosen.count(pElement->GetBasicInformation()->GetCategoryUid().GetGuidString()) > 0;
        // The place an element would take in offered decides: places 0, 3, 6 and so on are picked
        // if a chosen element lands there.
        if (chosen && offered.size() % 3 == 0)
            picked.insert(pElement->GetElementId());
        if (chosen || offered.size() == 1)
            offered.push_back(pElement->GetElementId());
    }
    ASSERT_GT(picked.size(), 1u);
    tolv::ScriptedPickerProvider picker;
    std::vector<tolv::ElementId> pickedInOrder;
    for (const tolv::ElementId& id : offered)
    {
        // An id from outside the chosen categories goes to the dialog as well, though picked does
        // not hold it.
        if (picked.count(id) ||
            !m_chosen.count(m_pDoc->GetElement(id)->GetBasicInformation()->GetCategoryUid().GetGuidString()))
            pickedInOrder.push_back(id);
    }
    picker.QueueOutcome(tolv::InteractivePicker::Finished, pickedInOrder);
    // The real command, not a recorder, since this test needs the dialog to open again and presses
    // OK there.
    ASSERT_TRUE(tolv::ICommandManager::Get()->RegisterCommand(
        L"Test", tolv::MakeOwner<ox::OxCreateDetailListConfigDialogCmdBase>()));
    detaillisttest::Grid grid;
    // The reopened dialog comes up in RunPendingCommands below; if it never does, grid stays empty
    // and ExpectTable fails.
    oxtest::WhenModalShown([&](QWidget* pReopened) { grid = OkAndMakeTable(pReopened); });
    m_opDialog->findChild<QRadioButton*>("radioButton_selection")->click();
    CommandRecorder::RunPendingCommands();
    // The command manager outlives the test, so the command is taken out again.
    tolv::ICommandManager::Get()->UnregisterCommand(L"oxCreateDetailListConfigDialog");
    ExpectTable(grid,
                [&](const tolv::IElement& element) { return picked.count(element.GetElementId()) > 0; });
}

} // namespace
