/*
 * Checks that a tree view of a document's elements keeps up with transactions by updating single
 * rows instead of resetting its model. Each case builds a fresh small building, records the texts,
 * expanded categories and selection, makes one change and runs the event loop. The result is
 * compared with a second view opened on the same document, and changed texts must have been
 * announced through dataChanged. Two further tests cover a deleted selected element and a switch
 * to another document.
 */
#include "BuiltInParameterUniIdentities.h"
#include "IElementBasicInformation.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "IInstanceType.h"
#include "IUserTransaction.h"
#include "Level.h"
#include "OxElementTreeModel.h"
#include "OxElementView.h"
#include "StrovinCategoryUniIdentities.h"
#include "TestModel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace
{

using S = ox::StrovinCategoryUniIdentities;
using P = ox::BuiltInParameterUniIdentities;

// Every row as the view shows it, each category followed by its elements.
QStringList Rows(const ox::OxElementView& view)
{
    const QAbstractItemModel* pModel = view.GetTreeView()->model();
    QStringList rows;
    for (int category = 0; category < pModel->rowCount(); ++category)
    {
        const QModelIndex parent = pModel->index(category, 0);
        rows << parent.data().toString();
        for (int row = 0; row < pModel->rowCount(parent); ++row)
        {
            QStringList columns;
            // The column count is asked of the category, since the children of a row may have
            // another number of columns than the top level.
            for (int column = 0; column < pModel->columnCount(parent); ++column)
                columns << pModel->index(row, column, parent).data().toString();
            rows << "  " + columns.join(" | ");
        }
    }
    return rows;
}

QStringList Columns(const QModelIndex& row)
{
    // Takes any index of a row and reads the row's cells from column 0 on, through siblings under
    // the same parent.
    QStringList columns;
    for (int column = 0; column < row.model()->columnCount(row.parent()); ++column)
        columns << row.sibling(row.row(), column).data().toString();
    return columns;
}

// The rows of the view by what they stand for (an element's id, a category's name) and their
// texts; a new row counts as shown anew.
using RowTexts = std::map<QString, QStringList>;

QString CategoryName(const QModelIndex& category)
{
    const QString label = category.data().toString();
    // Cuts the label at its last " (", so "Beams (2)" and "Beams (3)" both give "category Beams"
    // and the row keeps its key when the suffix changes. A label without that suffix is kept
    // whole, as left(-1) returns the full string.
    return "category " + label.left(label.lastIndexOf(" ("));
}

template <typename Visit> void ForEachRow(const QAbstractItemModel& model, const Visit& visit)
{
    // Goes two levels deep, each category before its elements. Elements are keyed by id rather
    // than by name, so a renamed element is still matched with its earlier texts.
    for (int category = 0; category < model.rowCount(); ++category)
    {
        const QModelIndex parent = model.index(category, 0);
        visit(CategoryName(parent), parent);
        for (int row = 0; row < model.rowCount(parent); ++row)
        {
            const QModelIndex element = model.index(row, 0, parent);
            visit(element.data(ox::OxElementTreeModel::ElementIdRole).toString(), element);
        }
    }
}

RowTexts TextsOf(const QAbstractItemModel& model)
{
    RowTexts texts;
    ForEachRow(model, [&](const QString& key, const QModelIndex& row) { texts[key] = Columns(row); });
    return texts;
}

// The ranges of cells the model said changed, followed through later row moves.
class ChangedCells
{
public:
    explicit ChangedCells(const QAbstractItemModel& model)
    {
        // Has to be connected before the change under test, as signals sent earlier are not seen.
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight)
                         { m_ranges.emplace_back(topLeft, bottomRight); });
    }
    // True when one announced rectangle holds the cell, both corners included: rows 1 to 3 and
    // columns 0 to 2 cover row 2, column 2, but not row 4. The parents must match, because row
    // numbers start anew under each category. A range whose last row has since been removed ends
    // at row -1 and covers nothing.
    bool Cover(const QModelIndex& cell) const
    {
        for (const auto& range : m_ranges)
            if (range.first.parent() == cell.parent() && range.first.row() <= cell.row() &&
                cell.row() <= range.second.row() && range.first.column() <= cell.column() &&
                cell.column() <= range.second.column())
                return true;
        return false;
    }

private:
    // Persistent indexes move along when rows are inserted or removed above them; plain ones would
    // point at the wrong rows by the time Cover is asked.
    std::vector<std::pair<QPersistentModelIndex, QPersistentModelIndex>> m_ranges;
};

// A storey with two walls of one type and two beams; the view shows it, every category expanded
// and the second beam selected.
struct Building
{
    Building()
    {
        // The storey and the wall type come before the instances, because Add reads the ids of
        // both.
        pStorey = model.AddStorey(L"1F", 0.0, {L"一段", L"二段"});
        pWallType = model.AddType(S::BICU_SHEAR_WALL, L"Q-200");
        pWall = Add(S::BICU_SHEAR_WALL, L"Q1");
        Add(S::BICU_SHEAR_WALL, L"Q2");
        pBeam = Add(S::BICU_FRAMED_BEAM, L"KL1");
        pOtherBeam = Add(S::BICU_FRAMED_BEAM, L"KL2");
        view.ShowDocument(&model.Doc());
        // From here on the tester checks the model's signals and structure at each change, and a
        // violation aborts the run instead of being logged.
        tester = std::make_unique<QAbstractItemModelTester>(
            view.GetTreeView()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        view.GetTreeView()->expandAll();
        // Looks for the exact text "KL2" in column 0, categories and their children alike, and
        // selects the whole row. first() needs a hit, so the view must already show the document.
        // None of the cases in kChanges deletes this beam, which is why the selection can be
        // expected to survive them all.
        view.GetTreeView()->selectionModel()->select(view.GetTreeView()
                                                         ->model()
                                                         ->match(view.GetTreeView()->model()->index(0, 0),
                                                                 Qt::DisplayRole, "KL2", 1,
                                                                 Qt::MatchExactly | Qt::MatchRecursive)
                                                         .first(),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    tolv::IInstance* Add(const tolv::UniIdentity& category, const std::wstring& name)
    {
        // Walls get the common type, so renaming it must show in the rows of both; other
        // categories are added without a type.
        const bool isWall = category == S::BICU_SHEAR_WALL;
        tolv::IInstance* pInstance = model.AddInstance(
            category, name, {}, isWall ? pWallType->GetElementId() : tolv::ElementId::InvalidID);
        // Sharing one storey lets a single rename of it touch the rows of all four elements.
        pInstance->GetBasicInformation()->SetLevelId(pStorey->GetElementId());
        pInstance->GetBasicInformation()->SetFlowSectionName(L"一段");
        return pInstance;
    }

    // `change` in a transaction of its own, committed unless told otherwise.
    void InTransaction(const std::function<void()>& change, bool commit = true)
    {
        // Without the commit the transaction is destroyed at the end of this function while still
        // open, and the rollback case relies on its changes being undone then.
        tolv::OwnerPtr<tolv::IUserTransaction> transaction =
            tolv::IUserTransaction::Create(&model.Doc(), L"改", true);
        change();
        if (commit)
            transaction->Commit();
    }

    // Declared before the view and the tester, and so destroyed after them: the view shows this
    // model's document, and the tester watches the view's model.
    oxtest::TestModel model;
    tolv::IGenericElement* pStorey = nullptr;
    tolv::IInstanceType* pWallType = nullptr;
    tolv::IInstance* pWall = nullptr;
    tolv::IInstance* pBeam = nullptr;
    tolv::IInstance* pOtherBeam = nullptr;
    ox::OxElementView view;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

struct ChangeCase
{
    // Names the case in the failure messages, through SCOPED_TRACE.
    const char* name;
    std::function<void(Building&)> change;
};

const ChangeCase kChanges[] = {
    {"a wall added", [](Building& b) { b.InTransaction([&]() { b.Add(S::BICU_SHEAR_WALL, L"Q3"); }); }},
    {"a column added, the first of its category",
     [](Building& b) { b.InTransaction([&]() { b.Add(S::BICU_FRAMED_COLUMN, L"KZ1"); }); }},
    {"a column added, then deleted in the next transaction",
     [](Building& b)
     {
         // The id is carried over from the first transaction to the second. Both are finished
         // before the test runs the event loop, so the view may meet an added element that no
         // longer exists.
         tolv::ElementId columnId;
         b.InTransaction([&]() { columnId = b.Add(S::BICU_FRAMED_COLUMN, L"KZ1")->GetElementId(); });
         b.InTransaction([&]() { b.model.Doc().DeleteElement(columnId, 0); });
     }},
    {"a wall deleted", [](Building& b)
     { b.InTransaction([&]() { b.model.Doc().DeleteElement(b.pWall->GetElementId(), 0); }); }},
    {"both walls deleted, and with them their category",
     [](Building& b)
     {
         b.InTransaction(
             [&]()
             {
                 // The wall type was added under the same category, so the cast picks out the
                 // instances and leaves the type in place.
                 for (tolv::IElement* pWall : b.model.Doc().GetElementsByCategory(S::BICU_SHEAR_WALL))
                     if (tolv::quick_cast<tolv::IInstance>(pWall))
                         b.model.Doc().DeleteElement(pWall->GetElementId(), 0);
             });
     }},
    {"a beam renamed and moved to another flow section",
     [](Building& b)
     {
         b.InTransaction(
             [&]()
             {
                 // Two properties change in one transaction, so more than one cell of the same row
                 // has to be announced.
                 b.pBeam->GetBasicInformation()->SetName(L"KL1a");
                 b.pBeam->GetBasicInformation()->SetFlowSectionName(L"二段");
             });
     }},
    {"the storey renamed, as every element on it shows",
     [](Building& b)
     {
         b.InTransaction(
             [&]()
             {
                 // The level object is replaced as a whole. Elevation and flow sections are
                 // repeated unchanged, so the storey's name is the one difference, and the
                 // elements themselves are not edited.
                 b.pStorey->SetExternalObject(
                     tolv::OwnerPtr<tolv::IExternalObject>(new ox::Level(L"首层", 0.0, {L"一段", L"二段"})));
             });
     }},
    {"the wall type renamed, as every wall of it shows",
     [](Building& b) { b.InTransaction([&]() { b.pWallType->GetBasicInformation()->SetName(L"Q-250"); }); }},
    {"a parameter changed", [](Building& b)
     { b.InTransaction([&]() { oxtest::TestModel::SetText(b.pWall, P::PARAM_VOLUME, L"2.5"); }); }},
    {"a transaction rolled back",
     [](Building& b)
     {
         b.InTransaction(
             [&]()
             {
                 // One addition and one deletion are undone together, so neither a new column nor
                 // a missing beam may remain in the view.
                 b.Add(S::BICU_FRAMED_COLUMN, L"KZ1");
                 b.model.Doc().DeleteElement(b.pBeam->GetElementId(), 0);
             },
             false);
     }},
};

} // namespace

// After any change the view shows what a view opened on the document afresh shows, without
// starting over: the categories stay expanded and the selection stays.
TEST(OxElementViewChanges, TheViewFollowsEachTransactionRowByRow)
{
    for (const ChangeCase& change : kChanges)
    {
        SCOPED_TRACE(change.name);
        // A new building for each case keeps the cases independent of their order.
        Building building;
        const QAbstractItemModel* pModel = building.view.GetTreeView()->model();
        std::vector<QPersistentModelIndex> categories;
        // Held as persistent indexes, so they follow their categories when others are inserted,
        // and turn invalid when their own is removed.
        for (int category = 0; category < pModel->rowCount(); ++category)
            categories.emplace_back(pModel->index(category, 0));
        // The spy, the texts and the change recorder must all be in place before the change is
        // made.
        QSignalSpy resets(pModel, &QAbstractItemModel::modelReset);
        const RowTexts before = TextsOf(*pModel);
        const ChangedCells changedCells(*pModel);
        change.change(building);
        // Lets work queued for the event loop finish, so that an update the view has put off is in
        // before the rows are read.
        QCoreApplication::processEvents();

        // The views are told of every cell whose text changed.
        ForEachRow(*pModel,
                   [&](const QString& key, const QModelIndex& row)
                   {
                       const auto found = before.find(key);
                       // A row without earlier texts is new; its insertion has already told the
                       // views to read it.
                       if (found == before.end())
                           return;
                       const QStringList texts = Columns(row);
                       // A cell passes if its text is unchanged or a dataChanged range covers it.
                       // With the type renamed from "Q-200" to "Q-250", a wall's cell showing that
                       // name differs from the earlier text and so must be covered. Category
                       // labels are checked in the same way.
                       for (int column = 0; column < texts.size(); ++column)
                           EXPECT_TRUE(texts[column] == found->second[column] ||
                                       changedCells.Cover(row.sibling(row.row(), column)))
                               << key.toStdString() << " column " << column << " shows "
                               << texts[column].toStdString() << " untold";
                   });

        // Built from the final document alone, this view serves as the expected result, so the
        // cases need no row lists of their own.
        ox::OxElementView fresh;
        fresh.ShowDocument(&building.model.Doc());
        EXPECT_EQ(Rows(building.view), Rows(fresh));
        // A reset could produce the right rows too, but would lose the expansion and the
        // selection.
        EXPECT_EQ(resets.count(), 0);
        // An invalid index stands for a category that went with its last element; there is nothing
        // left to be expanded.
        for (const QPersistentModelIndex& category : categories)
            EXPECT_TRUE(!category.isValid() || building.view.GetTreeView()->isExpanded(category))
                << category.data().toString().toStdString();
        // Compared by element id, since the storey case may change the texts of the selected row.
        EXPECT_EQ(building.view.GetSelectedElementIds(),
                  (std::vector<tolv::ElementId>{building.pOtherBeam->GetElementId()}));
    }
}

TEST(OxElementViewChanges, ASelectedElementDeletedLeavesTheSelection)
{
    Building building;
    QSignalSpy selectionChanges(&building.view, &ox::OxElementView::selectionChanged);
    building.InTransaction([&]()
                           { building.model.Doc().DeleteElement(building.pOtherBeam->GetElementId(), 0); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(building.view.GetSelectedElementIds().empty());
    // At least one signal is asked for, not an exact number, as a removal may be reported in
    // several steps.
    EXPECT_GE(selectionChanges.count(), 1);
}

TEST(OxElementViewChanges, AnotherDocumentShownIsNoLongerFollowedForTheFirst)
{
    Building building;
    oxtest::TestModel other;
    other.AddInstance(S::BICU_FRAMED_COLUMN, L"KZ9");
    building.view.ShowDocument(&other.Doc());
    // Taken after the switch, so the comparison below shows whether a change in the first document
    // still reaches the view.
    const QStringList shown = Rows(building.view);
    building.InTransaction([&]() { building.Add(S::BICU_SHEAR_WALL, L"Q3"); });
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(building.view), shown);
}
