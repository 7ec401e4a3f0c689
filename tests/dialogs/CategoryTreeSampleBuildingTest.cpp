// The category tree of the create dialog on the sample building with the shipped catalogue, as
// each command opens it: after the opening and after every click its marks show exactly the
// categories the list counts, and a click changes only the categories of the item clicked. Through
// OK and the schedule engine, clicks elsewhere leave a preset's list as the preset made it.

#include "BuiltInCategoryUniIdentities.h"
#include "CreateDialogTestSupport.h"
#include "DetailListTestTemplates.h"
#include "ICategory.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "IOxDetailListTemplate.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "StrovinCategoryUniIdentities.h"
#include "UI/Command/OxCreateCivilConstructionDetailListCmd.h"
#include "UI/Command/OxCreateDetailListConfigDialogCmdBase.h"
#include "UI/Command/OxCreateDoorOrWindowDetailListCommand.h"
#include "UI/Command/OxCreateFormworkContactAreaDetailListCmd.h"
#include "UI/Dlg/OxCreateDetailListDlg.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

namespace
{

using T = tolv::BuiltInCategoryUniIdentities;
using Builder = ox::OxDetailListTemplateBuilder;
using Guids = std::set<std::wstring>;

// The data role under which the tree keeps an item's category GUID.
constexpr int GuidRole = Qt::UserRole + 2;

// Opens the command's hook that fills a fresh builder.
template <typename Command> class Hooks : public Command
{
public:
    using Command::CustomizeTemplateBuilder;
};

// Starts without a template: both ids are invalid. Reopened passes 1 in place of the 0 here, along
// with the id of a written template.
tolv::OwnerPtr<Builder> NewBuilder(tolv::IDocument* pDoc)
{
    return tolv::OwnerPtr<Builder>(
        new Builder(pDoc, 2, 0, tolv::ElementId::InvalidID, tolv::ElementId::InvalidID));
}

// A fresh builder as the command fills it before its dialog opens.
template <typename Command> tolv::OwnerPtr<Builder> Opened(tolv::IDocument* pDoc)
{
    // Runs the command's hook alone, on a temporary command object, so the builder is filled
    // without going through the command's dialog.
    tolv::OwnerPtr<Builder> opBuilder = NewBuilder(pDoc);
    Hooks<Command>().CustomizeTemplateBuilder(opBuilder.get());
    return opBuilder;
}

// The builder with which the configuration command reopens the list `opWritten` writes.
tolv::OwnerPtr<Builder> Reopened(tolv::IDocument* pDoc, tolv::OwnerPtr<Builder> opWritten)
{
    // UpdateTemplate comes first, as the id read next belongs to the template it writes. The new
    // builder is given only the document and that id, so it has to read the list back and cannot
    // lean on opWritten.
    EXPECT_TRUE(opWritten->UpdateTemplate());
    return tolv::OwnerPtr<Builder>(
        new Builder(pDoc, 2, 1, opWritten->GetDetailListTemplateId(), tolv::ElementId::InvalidID));
}

// A list of these categories of the main structure, listed or not, and one column.
tolv::OwnerPtr<Builder> ListOf(tolv::IDocument* pDoc, const std::vector<tolv::UniIdentity>& categories)
{
    tolv::OwnerPtr<Builder> opBuilder = NewBuilder(pDoc);
    for (const tolv::UniIdentity& uid : categories)
        opBuilder->GetCategoryAndParamBuilder()->GetSelectedCategories()[L"主体结构"].emplace_back(uid);
    opBuilder->GetSelectedParamBuilder()->Add(L"数量");
    return opBuilder;
}

// A set drops order and duplicates; a test that cares about a category written twice has to
// compare sizes as well.
Guids SelectedGuids(Builder& builder)
{
    Guids guids;
    for (const tolv::UniIdentity& uid : builder.GetCategoryAndParamBuilder()->GetSelectedCategoryUids())
        guids.insert(uid.GetGuidString());
    return guids;
}

// What an item stands for: the categories of the items without children at or below it.
Guids Leaves(const QTreeWidgetItem& item)
{
    // An item with children is judged by them alone and its own GUID is not read. The children's
    // results are merged into a set, so a category found under two of them counts once. The set is
    // never empty, as each branch ends in an item without children.
    if (item.childCount() == 0)
        return {item.data(0, GuidRole).toString().toStdWString()};
    Guids leaves;
    for (int i = 0; i < item.childCount(); ++i)
    {
        const Guids below = Leaves(*item.child(i));
        leaves.insert(below.begin(), below.end());
    }
    return leaves;
}

// The categories in one set but not in the other.
Guids Changed(const Guids& before, const Guids& after)
{
    // Holds what was added as well as what was removed: {a, b} and {b, c} give {a, c}. The
    // algorithm needs sorted input, which std::set provides.
    Guids changed;
    std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(),
                                  std::inserter(changed, changed.end()));
    return changed;
}

// Climbs to the root first, so the names come out from the top down, as in 主体结构/门, the form the
// clicks use.
std::string PathOf(const QTreeWidgetItem& item)
{
    return (item.parent() ? PathOf(*item.parent()) + "/" : "") + item.text(0).toStdString();
}

// Ticked exactly when all it stands for is chosen, partly when some of it is; every chosen
// category has an item of its own.
void ExpectMarksShowSelection(QTreeWidget& tree, const Guids& selected, const std::string& when)
{
    Guids shown;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
    {
        const Guids leaves = Leaves(**it);
        if ((*it)->childCount() == 0)
            shown.insert(leaves.begin(), leaves.end());
        // With three categories below an item, none chosen means unchecked, one or two partly,
        // three checked. An item without children stands for one, so it is never expected partly
        // ticked.
        const auto chosen = std::count_if(leaves.begin(), leaves.end(),
                                          [&](const std::wstring& guid) { return selected.count(guid) > 0; });
        const Qt::CheckState expected = chosen == 0                                  ? Qt::Unchecked
                                        : chosen == static_cast<long>(leaves.size()) ? Qt::Checked
                                                                                     : Qt::PartiallyChecked;
        EXPECT_EQ((*it)->checkState(0), expected) << PathOf(**it) << " " << when;
    }
    // The loop above goes by the items and cannot notice a chosen category that has none.
    for (const std::wstring& guid : selected)
        EXPECT_EQ(shown.count(guid), 1u)
            << QString::fromStdWString(guid).toStdString() << " has no item " << when;
}

class CategoryTreeSampleTest : public SampleBuildingDialogFixture
{
protected:
    // Looked up anew on each call, as a test may open a second dialog.
    QTreeWidget& Tree() const { return *m_opDialog->findChild<QTreeWidget*>("familyNameTree"); }

    // Goes through the selection because the library is asked by identity and not by GUID text; a
    // GUID that is not selected gets no name.
    std::set<std::string> Names(const Guids& guids) const
    {
        const tolv::ICategoryLibrary* pLibrary = tolv::ICategoryLibrary::Get(m_pDoc);
        std::set<std::string> names;
        for (const tolv::UniIdentity& uid :
             m_pBuilder->GetCategoryAndParamBuilder()->GetSelectedCategoryUids())
        {
            if (guids.count(uid.GetGuidString()))
                names.insert(QString::fromStdWString(pLibrary->GetCategory(uid)->GetName()).toStdString());
        }
        return names;
    }
};

struct TreeCase
{
    const char* what;
    // A function and not a finished builder, as a builder needs the document the fixture holds
    // when the test runs.
    std::function<tolv::OwnerPtr<Builder>(tolv::IDocument*)> open;
    // The names of the categories chosen at the opening.
    std::set<std::string> opening;
    // The first character is the kind of click and the rest a name, or a path such as 门窗/窗 where
    // two items share a name. '=' marks a click that must change nothing. Each click starts from
    // the state the one before left.
    std::vector<std::string> clicks;
};

// An empty opening set states no expectation: the test then skips the check by name. Clicks given
// twice in a row test the way there and back.
const TreeCase TreeCases[] = {
    {"a new list",
     Opened<ox::OxCreateDetailListConfigDialogCmdBase>,
     {},
     {"+柱帽", "=主体结构", "+剪力墙", "+坡道板", "+板/板", "+板", "+主体结构", "+主体结构", "+门窗",
      "+主体结构/门", "+柱墩", "~剪力墙", "~主体结构", "~门窗/窗", "~门窗/窗"}},
    {"the concrete preset",
     Opened<ox::OxCreateCivilConstructionDetailListCmd>,
     {},
     {"=主体结构", "+剪力墙", "+剪力墙", "=条形基础", "+基础", "+板/板", "+坡道板", "+板", "+门窗/窗"}},
    {"the formwork preset",
     Opened<ox::OxCreateFormworkContactAreaDetailListCmd>,
     {},
     {"+剪力墙", "+剪力墙", "=主体结构", "=条形基础", "+坡道板", "+坡道板", "+板/板", "+板/板", "+楼梯",
      "~坡道板", "~板"}},
    {"the door-and-window preset",
     Opened<ox::OxCreateDoorOrWindowDetailListCommand>,
     {},
     {"=门窗", "+门窗/门", "+门窗/门", "+主体结构/窗", "+门窗", "+柱帽"}},
    {"a reopened door-and-window list",
     [](tolv::IDocument* pDoc)
     { return Reopened(pDoc, Opened<ox::OxCreateDoorOrWindowDetailListCommand>(pDoc)); },
     {},
     {"=门窗", "=主体结构", "+门窗/门", "+主体结构/门", "+门窗", "+主体结构"}},
    {"a list of slabs only",
     [](tolv::IDocument* pDoc) { return Reopened(pDoc, ListOf(pDoc, {T::BICU_STRUCTURE_FLOOR})); },
     {"板"},
     {"=主体结构", "+剪力墙", "=板", "+坡道板", "+板", "+板", "+板/板"}},
    {"a list of a category the catalogue lacks",
     [](tolv::IDocument* pDoc) {
         // Both categories go in under 主体结构, yet the one the catalogue lacks must still get an
         // item, or ExpectMarksShowSelection fails.
         return Reopened(pDoc,
                         ListOf(pDoc, {T::BICU_WALL, ox::StrovinCategoryUniIdentities::BICU_SHEAR_WALL}));
     },
     {"墙", "剪力墙"},
     {"=主体结构", "+其他墙", "+墙", "+墙", "=其他类别", "+其他类别/墙", "+其他类别/墙", "+其他类别"}},
};

void PrintTo(const TreeCase& c, std::ostream* os)
{
    *os << c.what;
}

class CategoryTreeClicksOnTheSample : public CategoryTreeSampleTest,
                                      public ::testing::WithParamInterface<TreeCase>
{
};

TEST_P(CategoryTreeClicksOnTheSample, MarksShowTheSelectionAndAClickChangesOnlyWhatWasClicked)
{
    const TreeCase& c = GetParam();
    SCOPED_TRACE(c.what);
    tolv::OwnerPtr<Builder> opBuilder = c.open(m_pDoc);
    // Read before the move, as opBuilder must not be used after it; from then on the fixture's
    // m_pBuilder is the one to ask.
    const Guids given = SelectedGuids(*opBuilder);
    Open(std::move(opBuilder));
    Guids selected = SelectedGuids(*m_pBuilder);
    EXPECT_EQ(selected, given) << "the dialog chose what the list did not";
    if (!c.opening.empty())
    {
        EXPECT_EQ(Names(selected), c.opening);
    }
    ExpectMarksShowSelection(Tree(), selected, "at the opening");
    for (const std::string& click : c.clicks)
    {
        QTreeWidgetItem* pItem = FindItem(Tree(), QString::fromStdString(click.substr(1)));
        ASSERT_NE(pItem, nullptr) << click;
        // Mark and leaves are read before the click, as the checks below compare with the state it
        // started from.
        const Qt::CheckState before = pItem->checkState(0);
        const Guids leaves = Leaves(*pItem);
        ClickCategory(Tree(), click);
        const Guids after = SelectedGuids(*m_pBuilder);
        ExpectMarksShowSelection(Tree(), after, "after " + click);
        for (const std::wstring& guid : Changed(selected, after))
            EXPECT_EQ(leaves.count(guid), 1u) << click << " changed another item's category";
        if (click[0] == '=')
        {
            EXPECT_EQ(after, selected) << click;
        }
        else
        {
            // A partly ticked item counts as not ticked: the click makes it fully checked, and
            // only a fully checked one is cleared.
            EXPECT_EQ(pItem->checkState(0), before == Qt::Checked ? Qt::Unchecked : Qt::Checked) << click;
        }
        selected = after;
    }
}

// The whole tree, every row in sight, into the build folder for a look: category_tree_<case>_<when>.png.
void SavePicture(QTreeWidget& tree, const std::string& name)
{
    int rows = 0;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        ++rows;
    // Makes the widget as tall as its rows, so that none is scrolled out of the picture: 30 rows
    // of 20 pixels with a frame of 1 give 600 + 2 + 4 = 606. The height of the first item stands
    // for all.
    tree.resize(260, rows * tree.visualItemRect(tree.topLevelItem(0)).height() + 2 * tree.frameWidth() + 4);
    // Lets the pending resize and layout take effect before the tree is grabbed.
    QCoreApplication::processEvents();
    const QString path =
        QString::fromUtf8(OX_TREE_PICTURE_DIR "/category_tree_%1.png").arg(QString::fromStdString(name));
    EXPECT_TRUE(tree.grab().save(path)) << path.toStdString();
}

TEST_P(CategoryTreeClicksOnTheSample, APictureOfTheTreeAtTheOpeningAndAfterTheClicks)
{
    Open(GetParam().open(m_pDoc));
    // The case's index serves as its name in the file. The search compares pointers, not text: it
    // works because the parameter is a copy of an entry in TreeCases and keeps its pointer.
    const std::string name = std::to_string(std::distance(
        std::begin(TreeCases), std::find_if(std::begin(TreeCases), std::end(TreeCases),
                                            [](const TreeCase& c) { return c.what == GetParam().what; })));
    SavePicture(Tree(), name + "_opening");
    for (const std::string& click : GetParam().clicks)
        ClickCategory(Tree(), click);
    SavePicture(Tree(), name + "_clicked");
}

INSTANTIATE_TEST_SUITE_P(SampleBuilding, CategoryTreeClicksOnTheSample, ::testing::ValuesIn(TreeCases));

// The data rows of the table, sorted: the same rows whatever order the categories take.
detaillisttest::Grid SortedRows(ox::IOxDetailListTemplate* pTemplate, tolv::IDocument& document)
{
    // An empty grid has no slab rows, so a missing template fails the count in the test below.
    if (!pTemplate)
        return {};
    detaillisttest::Grid grid = detaillisttest::ReadGrid(*detaillisttest::MakeTable(document, pTemplate));
    // Drops title and header; the min keeps a shorter grid from being erased past its end.
    grid.erase(grid.begin(), grid.begin() + std::min<std::size_t>(2, grid.size()));
    std::sort(grid.begin(), grid.end());
    return grid;
}

TEST_F(CategoryTreeSampleTest, TheFormworkListKeepsItsSlabRowsAfterClicksElsewhere)
{
    Open(Opened<ox::OxCreateFormworkContactAreaDetailListCmd>(m_pDoc));
    const auto plain = SortedRows(OkAndHandOver(), *m_pDoc);
    // Counts the rows in which a cell reads exactly 板. Without such rows the comparison at the end
    // would hold but tell nothing about slabs.
    const auto slabRows = std::count_if(plain.begin(), plain.end(),
                                        [](const std::vector<std::wstring>& row)
                                        { return std::find(row.begin(), row.end(), L"板") != row.end(); });
    EXPECT_GT(slabRows, 0);

    Open(Opened<ox::OxCreateFormworkContactAreaDetailListCmd>(m_pDoc));
    // The two clicks on 剪力墙 cancel out and the '=' ones change nothing, so the list must match the
    // untouched one row for row.
    for (const char* click : {"+剪力墙", "+剪力墙", "=主体结构", "=条形基础"})
        ClickCategory(Tree(), click);
    EXPECT_EQ(SortedRows(OkAndHandOver(), *m_pDoc), plain);
}

struct PresetCase
{
    const char* what;
    std::function<tolv::OwnerPtr<Builder>(tolv::IDocument*)> open;
    // Clicked twice. The item must start fully ticked or fully clear: a partly ticked one would go
    // to checked, then to unchecked, and not return to its start.
    const char* clicked;
};

void PrintTo(const PresetCase& c, std::ostream* os)
{
    *os << c.what;
}

class PresetClickedAndBack : public CategoryTreeSampleTest, public ::testing::WithParamInterface<PresetCase>
{
};

TEST_P(PresetClickedAndBack, WritesExactlyThePresetsCategories)
{
    SCOPED_TRACE(GetParam().what);
    tolv::OwnerPtr<Builder> opBuilder = GetParam().open(m_pDoc);
    const Guids preset = SelectedGuids(*opBuilder);
    Open(std::move(opBuilder));
    ClickCategory(Tree(), GetParam().clicked);
    ClickCategory(Tree(), GetParam().clicked);
    const ox::IOxDetailListTemplate* pTemplate = OkAndHandOver();
    ASSERT_NE(pTemplate, nullptr);
    Guids written;
    for (const tolv::UniIdentity& uid : pTemplate->GetCategoryUids())
        written.insert(uid.GetGuidString());
    EXPECT_EQ(written, preset);
    // The set hides repeats: two categories written as three entries would pass the check above
    // but not this one.
    EXPECT_EQ(pTemplate->GetCategoryUids().size(), preset.size()) << "a category written more than once";
}

const PresetCase PresetCases[] = {
    {"concrete", Opened<ox::OxCreateCivilConstructionDetailListCmd>, "+剪力墙"},
    {"formwork", Opened<ox::OxCreateFormworkContactAreaDetailListCmd>, "+剪力墙"},
    {"doors and windows", Opened<ox::OxCreateDoorOrWindowDetailListCommand>, "+门窗"},
};

INSTANTIATE_TEST_SUITE_P(SampleBuilding, PresetClickedAndBack, ::testing::ValuesIn(PresetCases));

} // namespace
