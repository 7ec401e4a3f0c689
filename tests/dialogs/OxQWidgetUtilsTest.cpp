// The tree check-state utility on a small three-level tree, driven as the trees' click handlers
// drive it: Qt toggles the clicked box first (or not, for a click beside it), then the utility
// runs on the clicked item.

#include "UI/OxQWidgetUtils.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// G ( A (a1, a2), B (b1, b2) ), H ( C, D ): category groups over top categories over
// sub-categories, and a storey over flow sections.
class CheckTree
{
public:
    CheckTree()
    {
        QTreeWidgetItem* g = AddTop("G");
        AddChild(AddChild(AddChild(g, "A"), "a1")->parent(), "a2");
        AddChild(AddChild(AddChild(g, "B"), "b1")->parent(), "b2");
        QTreeWidgetItem* h = AddTop("H");
        AddChild(h, "C");
        AddChild(h, "D");
    }

    // "+x" clicks the box of x (Qt toggles it: checked becomes unchecked, anything else checked);
    // "=x" clicks beside the box, leaving its state.
    void Click(const std::string& step)
    {
        QTreeWidgetItem* item = Find(step.substr(1));
        if (step[0] == '+')
            item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        ox::OxQWidgetUtils::UpdataTreeWidgetItemCheckStatus(&m_tree, item, 0);
    }

    // "G:1 A:2 a1:2 ..." in tree order; 0 unchecked, 1 partially checked, 2 checked.
    std::string Marks() const
    {
        std::string marks;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&m_tree)); *it; ++it)
            marks += (marks.empty() ? "" : " ") + (*it)->text(0).toStdString() + ":" +
                     std::to_string((*it)->checkState(0));
        return marks;
    }

    QTreeWidgetItem* Find(const std::string& name)
    {
        return m_tree.findItems(QString::fromStdString(name), Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }

    QTreeWidget m_tree;

private:
    QTreeWidgetItem* AddTop(const char* name)
    {
        auto* item = new QTreeWidgetItem(&m_tree, {name});
        item->setCheckState(0, Qt::Unchecked);
        return item;
    }
    static QTreeWidgetItem* AddChild(QTreeWidgetItem* parent, const char* name)
    {
        auto* item = new QTreeWidgetItem(parent, {name});
        item->setCheckState(0, Qt::Unchecked);
        return item;
    }
};

struct ClickCase
{
    const char* what;
    std::vector<std::string> clicks;
    std::string marks;
};

class CheckStateClicks : public ::testing::TestWithParam<ClickCase>
{
};

TEST_P(CheckStateClicks, MarksAfterTheClicks)
{
    SCOPED_TRACE(GetParam().what);
    CheckTree tree;
    for (const std::string& click : GetParam().clicks)
        tree.Click(click);
    EXPECT_EQ(tree.Marks(), GetParam().marks);
}

const ClickCase ClickCases[] = {
    {"checking a group checks all its descendants", {"+G"}, "G:2 A:2 a1:2 a2:2 B:2 b1:2 b2:2 H:0 C:0 D:0"},
    {"unchecking a group unchecks them", {"+G", "+G"}, "G:0 A:0 a1:0 a2:0 B:0 b1:0 b2:0 H:0 C:0 D:0"},
    {"a partially checked group passes nothing down",
     {"+a1", "=G"},
     "G:1 A:1 a1:2 a2:0 B:0 b1:0 b2:0 H:0 C:0 D:0"},
    {"one sub-category of a top category", {"+a1"}, "G:1 A:1 a1:2 a2:0 B:0 b1:0 b2:0 H:0 C:0 D:0"},
    {"all sub-categories of one top category", {"+a1", "+a2"}, "G:1 A:2 a1:2 a2:2 B:0 b1:0 b2:0 H:0 C:0 D:0"},
    {"every sub-category of the group",
     {"+a1", "+a2", "+b1", "+b2"},
     "G:2 A:2 a1:2 a2:2 B:2 b1:2 b2:2 H:0 C:0 D:0"},
    {"unchecking the last sub-category clears its top category and group",
     {"+a1", "+a1"},
     "G:0 A:0 a1:0 a2:0 B:0 b1:0 b2:0 H:0 C:0 D:0"},
    // An unticked sub-category under A must keep the group from counting as wholly chosen.
    {"a checked top category beside a partial one leaves the group partial",
     {"+a1", "+B"},
     "G:1 A:1 a1:2 a2:0 B:2 b1:2 b2:2 H:0 C:0 D:0"},
    {"clicking a partial top category checks all its sub-categories",
     {"+a1", "+A"},
     "G:1 A:2 a1:2 a2:2 B:0 b1:0 b2:0 H:0 C:0 D:0"},
    {"a click beside a top category's box re-applies its state below",
     {"+G", "+a1", "=a2", "+A", "+A", "=A"},
     "G:1 A:0 a1:0 a2:0 B:2 b1:2 b2:2 H:0 C:0 D:0"},
    {"storey: first section", {"+C"}, "G:0 A:0 a1:0 a2:0 B:0 b1:0 b2:0 H:1 C:2 D:0"},
    {"storey: both sections", {"+C", "+D"}, "G:0 A:0 a1:0 a2:0 B:0 b1:0 b2:0 H:2 C:2 D:2"},
    {"storey: one section unchecked again",
     {"+C", "+D", "+C"},
     "G:0 A:0 a1:0 a2:0 B:0 b1:0 b2:0 H:1 C:0 D:2"},
    {"storey: no section", {"+C", "+D", "+C", "+D"}, "G:0 A:0 a1:0 a2:0 B:0 b1:0 b2:0 H:0 C:0 D:0"},
};

INSTANTIATE_TEST_SUITE_P(OxQWidgetUtils, CheckStateClicks, ::testing::ValuesIn(ClickCases));

TEST(OxQWidgetUtils, AnItemOutsideTheTreeWithoutParentPassesItsStateOneLevelDown)
{
    QTreeWidgetItem orphan({"o"});
    auto* child = new QTreeWidgetItem(&orphan, {"c"});
    auto* grandchild = new QTreeWidgetItem(child, {"g"});
    child->setCheckState(0, Qt::Unchecked);
    grandchild->setCheckState(0, Qt::Unchecked);
    orphan.setCheckState(0, Qt::Checked);

    CheckTree other;
    ox::OxQWidgetUtils::UpdataTreeWidgetItemCheckStatus(&other.m_tree, &orphan, 0);
    EXPECT_EQ(child->checkState(0), Qt::Checked);
    EXPECT_EQ(grandchild->checkState(0), Qt::Unchecked);

    // Without a tree even a top-level item counts as an inner one.
    CheckTree tree;
    QTreeWidgetItem* group = tree.Find("G");
    group->setCheckState(0, Qt::Checked);
    ox::OxQWidgetUtils::UpdataTreeWidgetItemCheckStatus(nullptr, group, 0);
    EXPECT_EQ(tree.Marks(), "G:2 A:2 a1:0 a2:0 B:2 b1:0 b2:0 H:0 C:0 D:0");
}

TEST(OxQWidgetUtils, DownwardStateComesFromTheGivenColumn)
{
    CheckTree tree;
    tree.m_tree.setColumnCount(2);
    QTreeWidgetItem* a = tree.Find("A");
    a->setCheckState(1, Qt::Checked);
    ox::OxQWidgetUtils::UpdataTreeWidgetItemCheckStatus(&tree.m_tree, a, 1);
    // The children take column 1's state; the parent follows column 0, still unchecked.
    EXPECT_EQ(tree.Marks(), "G:0 A:0 a1:2 a2:2 B:0 b1:0 b2:0 H:0 C:0 D:0");
}

TEST(OxQWidgetUtils, IsTopLevelItem)
{
    CheckTree tree;
    CheckTree other;
    EXPECT_TRUE(ox::OxQWidgetUtils::IsTopLevelItem(&tree.m_tree, tree.Find("H")));
    EXPECT_FALSE(ox::OxQWidgetUtils::IsTopLevelItem(&tree.m_tree, tree.Find("A")));
    EXPECT_FALSE(ox::OxQWidgetUtils::IsTopLevelItem(&tree.m_tree, other.Find("G")));
    EXPECT_FALSE(ox::OxQWidgetUtils::IsTopLevelItem(nullptr, tree.Find("G")));
    EXPECT_FALSE(ox::OxQWidgetUtils::IsTopLevelItem(&tree.m_tree, nullptr));
}

} // namespace
