// The roads a user walks in oxhost on the sample building, in one process with the module
// loaded from beside the executable as the application loads it: the command menu, the
// model-view panel (context menu, double click, Delete key), the module's dialogs and viewer,
// the common dialogs answered from a script, and the files read back by independent readers.

#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterUniIdentities.h"
#include "DebugMessageMgr.h"
#include "DetailListTestTemplates.h"
#include "IDocument.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "ILevel.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "IParameter.h"
#include "ISelection.h"
#include "IUserTransaction.h"
#include "JournalUtils.h"
#include "OxCommandMenu.h"
#include "OxElementTreeModel.h"
#include "OxElementView.h"
#include "OxHostMainWindow.h"
#include "OxHostSession.h"
#include "OxModelViewDlg.h"
#include "OxPropertyView.h"
#include "OxQtDialogProvider.h"
#include "OxQtTranslations.h"
#include "ScriptedDialogProvider.h"
#include "UiCommonDialog.h"
#include "UserWalk.h"
#include "XlsReadBack.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace
{

using e2e::Click;
using e2e::OnModal;
using e2e::OnPick;
using e2e::Walk;
using Grid = detaillisttest::Grid;

// Text of the panel's root item; PanelItem looks for lists among the direct children of this item.
const QString PanelRoot = QStringLiteral("明细表");
const char ExportButton[] = "导出明细表";
const char UpdateButton[] = "手动更新";
const char SettingsButton[] = "设置";

// The application, started once for all roads: loading the module twice in a process is no
// road of a user.
class HostEnvironment : public ::testing::Environment
{
public:
    // The data folder is redirected before the session exists, so that a look-up of the folder
    // during construction or loading already finds the temporary one. A fatal failure here keeps
    // googletest from running the tests, so they need not check the session pointer themselves.
    void SetUp() override
    {
        m_userData = std::make_unique<QTemporaryDir>();
        // The module provisions its database into the per-user folder: a fresh one here.
        qputenv("XDG_DATA_HOME", m_userData->path().toUtf8());
        s_pSession = new ox::OxHostSession();
        ASSERT_TRUE(s_pSession->LoadAddin());
        // Shown, so that the element view can be picked from as a user picks.
        s_pSession->GetMainWindow()->show();
    }
    // The session is shut down before it is deleted, and the pointer is cleared so that later code
    // finds null instead of a dead object. The data folder is a member of the environment and so
    // outlives the session that may still write into it.
    void TearDown() override
    {
        s_pSession->Shutdown();
        delete s_pSession;
        s_pSession = nullptr;
    }

    // Owned by the environment: made in SetUp, deleted in TearDown, and borrowed by the tests in
    // between. It is static because the fixture's static helpers reach it without holding the
    // environment object.
    static ox::OxHostSession* s_pSession;

private:
    // Held by pointer so that the folder is made in SetUp; the environment object itself is
    // constructed during static initialisation, before main runs.
    std::unique_ptr<QTemporaryDir> m_userData;
};

ox::OxHostSession* HostEnvironment::s_pSession = nullptr;
// Registers the environment before main starts. Googletest takes ownership of the object, so
// nothing here deletes it; the constant exists to give the registration call a place at namespace
// scope.
const ::testing::Environment* const Host = ::testing::AddGlobalTestEnvironment(new HostEnvironment);

// Each warning becomes one text of the form file:line message, for example "Grid.cpp:12 text".
// TearDown compares the whole vector with an empty one, so a failure prints what was raised and
// where. A test that looks for a certain message must search within the text because of the
// prefix.
std::vector<std::wstring> WarningMessages()
{
    std::vector<std::wstring> messages;
    for (const tolv::DebugWarning& warning : tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings())
        messages.push_back(QString("%1:%2 %3")
                               .arg(QString::fromStdString(warning.file))
                               .arg(warning.line)
                               .arg(QString::fromStdWString(warning.message))
                               .toStdWString());
    return messages;
}

// Matches the whole text of the first column at any depth. With several matches the first is
// taken, and with none value(0) yields null, which callers have to check before they use the item.
QTreeWidgetItem* FindItem(QTreeWidget& tree, const QString& text)
{
    return tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

// As a user's double click arrives: a click, then the double click.
void DoubleClick(QTreeWidget& tree, QTreeWidgetItem* pItem)
{
    // The rectangle of an item that is scrolled out or under a collapsed parent is of no use as a
    // click position. The item is therefore scrolled into view and pending layout events are run
    // before the rectangle is read. The item must not be null and its parents must be expanded.
    tree.scrollToItem(pItem);
    QCoreApplication::processEvents();
    const QPoint centre = tree.visualItemRect(pItem).center();
    // Mouse events of an item view are handled at its viewport, and visualItemRect is in viewport
    // coordinates, so the viewport is the target and not the tree itself.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

// Ticks a category group of the create dialog and double-clicks the columns in this order.
void ChooseCategoriesAndColumns(QWidget* pDialog, const QString& group, const QStringList& columns)
{
    // Needs an open create dialog with no columns chosen yet. The ASSERT macros leave this helper
    // alone and not the calling step, which goes on with the dialog after a failure.
    auto* pCategories = pDialog->findChild<QTreeWidget*>("familyNameTree");
    QTreeWidgetItem* pGroup = FindItem(*pCategories, group);
    ASSERT_NE(pGroup, nullptr) << group.toStdString();
    pGroup->setCheckState(0, Qt::Checked);
    // Setting the check state from code does not emit itemClicked as a user's click would, so the
    // signal is emitted by hand for handlers that listen to it.
    emit pCategories->itemClicked(pGroup, 0);
    auto* pParams = pDialog->findChild<QTreeWidget*>("paramtersTree");
    for (const QString& column : columns)
    {
        QTreeWidgetItem* pItem = FindItem(*pParams, column);
        ASSERT_NE(pItem, nullptr) << column.toStdString();
        DoubleClick(*pParams, pItem);
    }
    // Each double click must have added exactly one entry: three columns give a count of 3, while
    // a click that was lost or taken twice gives another number.
    EXPECT_EQ(pDialog->findChild<QListWidget*>("selParamList")->count(), columns.size());
}

// A new list of the main structure: 类别, 类型名称 and 数量 summed, same lines merged, with a
// total row.
void ConfigureMainStructureList(QWidget* pDialog, const QString& name)
{
    // The order of the columns matters to the next step, which addresses 数量 by its position in the
    // list.
    ChooseCategoriesAndColumns(pDialog, QStringLiteral("主体结构"), {"类别", "类型名称", "数量"});
    // Row 2 is 数量, after 类别 in row 0 and 类型名称 in row 1. It has to be current before Btn_sum is
    // pressed, for the button to act on that column.
    pDialog->findChild<QListWidget*>("selParamList")->setCurrentRow(2);
    Click(pDialog, "Btn_sum");
    pDialog->findChild<QLineEdit*>("lineEdit_name")->setText(name);
    // click() toggles, so this ticks the two boxes on the premise that a new list starts with both
    // unticked. Without the total row TotalCount would return -1 for the list.
    pDialog->findChild<QCheckBox*>("checkBox_merge")->click();
    pDialog->findChild<QCheckBox*>("checkBox_total")->click();
}

// The 数量 of the total row; -1 without one.
int TotalCount(const std::vector<QStringList>& texts)
{
    // Row 0 is the title and row 1 the headers, so fewer than two rows hold no header to search.
    if (texts.size() < 2)
        return -1;
    // The header has to equal 数量 exactly. With headers 类别, 类型名称, 数量 the index is 2, and a later
    // row 合计, empty, 25 makes the result 25. Without the header the index is -1, no row is
    // accepted and the result is -1.
    const int countColumn = texts[1].indexOf(QStringLiteral("数量"));
    for (const QStringList& row : texts)
        if (countColumn >= 0 && row.value(0) == QStringLiteral("合计"))
            return row.value(countColumn).toInt();
    return -1;
}

// The value of the total row ("合计") in the column whose header is `header`; NaN without one.
double TotalOf(const std::vector<QStringList>& texts, const QString& header)
{
    // Too few rows and an unknown header both end as column -1, which the loop's condition rejects
    // for each row, so both lead to the NaN below.
    const int column = texts.size() < 2 ? -1 : texts[1].indexOf(header);
    for (const QStringList& row : texts)
        if (column >= 0 && row.value(0) == QStringLiteral("合计"))
            return row.value(column).toDouble();
    // NaN equals nothing, not even itself, so a missing total row or column makes EXPECT_DOUBLE_EQ
    // fail where a default of 0 could match by chance.
    return std::nan("");
}

// The texts one row a line, for a failure message.
std::string Dump(const std::vector<QStringList>& texts)
{
    QString dump;
    for (const QStringList& row : texts)
        dump += row.join(QLatin1Char('|')) + QLatin1Char('\n');
    return dump.toStdString();
}

// Each road starts on a freshly opened sample model and a folder of its own, and ends with two
// demands that hold for all of them: no warning was left and no scripted answer stayed unused. The
// window and the loaded module are shared by the tests, so what a test changes outside the model
// must be put back by the test.
class UserRoads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared before the model is opened, so that a warning raised by the opening counts
        // against this test and one left by an earlier test does not.
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        ASSERT_TRUE(Window()->OpenModel(QString::fromUtf8(OX_SAMPLE_MODEL)));
        ASSERT_TRUE(m_folder.isValid());
    }
    void TearDown() override
    {
        // Also runs after a failed ASSERT in the test body. A test that provokes warnings on
        // purpose has to check and clear them itself before it ends.
        EXPECT_EQ(WarningMessages(), std::vector<std::wstring>());
        // An answer still queued means that a dialog the test expected was never asked for.
        EXPECT_EQ(m_dialogs.GetPendingAnswerCount(), 0u);
        Window()->CloseModel();
    }

    // This helper and most others are static so that lambdas without a capture can call them from
    // inside a walk's steps.
    static ox::OxHostMainWindow* Window() { return HostEnvironment::s_pSession->GetMainWindow(); }
    // Asked of the window at each call, because some roads close and open models midway; a
    // document pointer should not be kept across such a change.
    static tolv::IDocument* Doc() { return Window()->GetDocument(); }
    QString PathIn(const QString& fileName) const { return m_folder.filePath(fileName); }

    // Runs a command through its menu entry instead of calling it directly, so a command that is
    // missing, hidden or disabled fails the test.
    static void RunFromMenu(const std::wstring& commandId)
    {
        ox::OxCommandMenu* pMenu = Window()->GetCommandMenu();
        // Rebuilt first, so that the entry's state answers to the present document and selection.
        pMenu->Rebuild();
        QAction* pAction = pMenu->FindAction(commandId);
        ASSERT_NE(pAction, nullptr) << QString::fromStdWString(commandId).toStdString();
        // trigger() does nothing on a disabled action; without this check the walk would merely
        // miss its dialogs and the cause would be hidden.
        ASSERT_TRUE(pAction->isEnabled() && pAction->isVisible());
        pAction->trigger();
    }

    // The lists of the open document, in the order GetElementsByCategory gives them. Tests take
    // back() as the list made last and front() as the first, so they depend on that order. The
    // pointers belong to the document and must not be used after it is closed or the list is
    // deleted.
    static std::vector<const ox::IOxDetailListTable*> Tables()
    {
        std::vector<const ox::IOxDetailListTable*> tables;
        for (tolv::IElement* pElement :
             Doc()->GetElementsByCategory(tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW))
            if (const ox::IOxDetailListTable* pTable = ox::IOxDetailListTable::Get(pElement))
                tables.push_back(pTable);
        return tables;
    }
    // Returns the first list of that name, or null. Tests that make several lists give them
    // different names so that the result is unambiguous.
    static const ox::IOxDetailListTable* TableNamed(const std::wstring& name)
    {
        for (const ox::IOxDetailListTable* pTable : Tables())
            if (pTable->GetName() == name)
                return pTable;
        return nullptr;
    }
    // Follows the id stored in the table to the template's element and from there to its external
    // object. The result is null when the element is no generic element or its external object is
    // of another type.
    static const ox::IOxDetailListTemplate* TemplateOf(const ox::IOxDetailListTable& table)
    {
        auto* pGeneric = tolv::quick_cast<tolv::IGenericElement>(Doc()->GetElement(table.GetTemplateId()));
        return pGeneric ? dynamic_cast<const ox::IOxDetailListTemplate*>(pGeneric->GetExternalObject())
                        : nullptr;
    }

    // The viewer shows every cell the document's table holds, where the table holds it.
    static void ExpectViewerShows(const std::vector<QStringList>& texts, const ox::IOxDetailListTable& table)
    {
        const Grid grid = detaillisttest::ReadGrid(table);
        // The viewer may show more rows than the table holds, but not fewer; the check also keeps
        // texts[r] below within bounds.
        ASSERT_GE(texts.size(), grid.size());
        for (std::size_t r = 0; r < grid.size(); ++r)
            for (std::size_t c = 0; c < grid[r].size(); ++c)
            {
                // Cells that are empty in the table are passed over, so this helper makes no
                // statement about what the viewer shows there. A shown row that is too short
                // yields an empty text and is reported as a mismatch.
                if (!grid[r][c].empty())
                {
                    EXPECT_EQ(texts[r].value(static_cast<int>(c)).toStdWString(), grid[r][c])
                        << "row " << r + 1 << ", column " << c + 1;
                }
            }
    }

    // The viewer's export into `path`, answered as a user answers it.
    void ExportFromViewer(QWidget* pViewer, const QString& path)
    {
        // Earlier calls are dropped because ExpectExportReported demands exactly two. The answers
        // are queued before the click, since the export asks its questions while the click is
        // being handled: first the file path, then the message box.
        m_dialogs.ClearCalls();
        m_dialogs.QueueSaveFilePath(path.toStdWString());
        m_dialogs.QueueMessageBoxAnswer(1);
        Click(pViewer, ExportButton);
        ExpectExportReported();
    }
    void ExpectExportReported() const
    {
        // Call 0 is the file dialog and call 1 the message at the end. The count is asserted first
        // so that the index below is valid, and a further message, such as one about an error,
        // also fails here.
        ASSERT_EQ(m_dialogs.GetCalls().size(), 2u);
        EXPECT_EQ(m_dialogs.GetCalls()[1].text, L"导出完成！");
    }

    // What xlrd and xls2csv read from the file is what the table holds.
    static void ExpectFileHolds(const QString& path, const ox::IOxDetailListTable& table)
    {
        // Reads the file by means independent of the exporter and compares it cell by cell with
        // the document's table, not with what the viewer showed.
        const QJsonArray sheets = xlsreadback::ReadSheets(path, false);
        ASSERT_EQ(sheets.size(), 1) << path.toStdString();
        const QJsonObject sheet = sheets.first().toObject();
        const Grid grid = detaillisttest::ReadGrid(table);
        for (std::size_t r = 0; r < grid.size(); ++r)
            for (std::size_t c = 0; c < grid[r].size(); ++c)
            {
                const QString text = QString::fromStdWString(grid[r][c]);
                const QJsonValue read =
                    xlsreadback::CellAt(sheet, static_cast<int>(r), static_cast<int>(c)).value("value");
                bool isNumber = false;
                const double number = text.toDouble(&isNumber);
                if (isNumber)
                    EXPECT_DOUBLE_EQ(read.toDouble(), number) << "row " << r + 1 << ", column " << c + 1;
                else
                    EXPECT_EQ(read.toString(), text) << "row " << r + 1 << ", column " << c + 1;
            }
        // Guards grid[0][0], the title, which the second reader must also find somewhere in its
        // output.
        ASSERT_FALSE(grid.empty());
        EXPECT_TRUE(xlsreadback::ReadCsv(path).contains(QString::fromStdWString(grid[0][0])));
    }

    static QTreeWidget* PanelTree() { return Window()->GetModelViewDlg()->GetTreeWidget(); }
    // Searches the direct children of the root alone, so the same text elsewhere in the panel is
    // not taken for a list. Null means that the root or the list is absent.
    static QTreeWidgetItem* PanelItem(const std::wstring& name)
    {
        QTreeWidgetItem* pRoot = FindItem(*PanelTree(), PanelRoot);
        if (!pRoot)
            return nullptr;
        // A side effect that DoubleClick relies on: a child of a collapsed item has no rectangle
        // to click on.
        pRoot->setExpanded(true);
        for (int i = 0; i < pRoot->childCount(); ++i)
            if (pRoot->child(i)->text(0).toStdWString() == name)
                return pRoot->child(i);
        return nullptr;
    }
    // Leaves the named list as the sole selection, which the panel's commands and the list entries
    // of the command menu then act on. A missing list ends this helper with a failure but not the
    // calling test.
    static void SelectInPanel(const std::wstring& name)
    {
        PanelTree()->clearSelection();
        QTreeWidgetItem* pItem = PanelItem(name);
        ASSERT_NE(pItem, nullptr) << QString::fromStdWString(name).toStdString();
        PanelTree()->setCurrentItem(pItem);
        // Whether setCurrentItem also selects depends on the tree's selection mode, so the
        // selection is set explicitly.
        pItem->setSelected(true);
    }
    // The panel's context menu as it opens on the selected list, and the entry chosen in it.
    static void ChooseInContextMenu(const char* entry)
    {
        // The menu is filled by the panel's own handler but never shown, so no popup loop has to
        // be answered. It lives on the stack, so an entry has to be triggered before this function
        // returns.
        QMenu menu;
        Window()->GetModelViewDlg()->RaiseContextMenuEvent(&menu);
        for (QAction* pAction : menu.actions())
            if (pAction->text() == QString::fromUtf8(entry))
            {
                // Entries are compared by their full text, mnemonic included, so a caller passes
                // "复制(&C)" and not "复制".
                pAction->trigger();
                return;
            }
        ADD_FAILURE() << "no entry " << entry;
    }

    // A fixed-template list made from the menu, its viewer closed.
    static void MakeFixedList(const std::wstring& commandId)
    {
        // Fixed templates open the viewer at once with no create dialog before it, hence the
        // single step.
        Walk({OnModal("viewer", [](QWidget* pViewer) { pViewer->close(); })},
             [&]() { RunFromMenu(commandId); });
    }

    // The instances of the template's categories that `admits` lets through.
    static int CountInstances(const ox::IOxDetailListTemplate& listTemplate,
                              const std::function<bool(const tolv::IElement&)>& admits)
    {
        // Walks the whole document and applies three filters in turn: the element is an instance,
        // its category is one of the template's, and `admits` accepts it. As `admits` is called
        // last, it sees no element outside the template's categories; the formwork road uses this
        // to add up values while it counts. The template's own scope is not applied, so callers
        // have to express it in `admits`.
        const std::vector<tolv::UniIdentity>& uids = listTemplate.GetCategoryUids();
        int count = 0;
        for (const tolv::IElement* pElement : Doc()->GetAllElements())
            if (tolv::quick_cast<tolv::IInstance>(pElement) &&
                std::find(uids.begin(), uids.end(), pElement->GetBasicInformation()->GetCategoryUid()) !=
                    uids.end() &&
                admits(*pElement))
                ++count;
        return count;
    }
    static std::wstring StoreyOf(const tolv::IElement& element)
    {
        // Goes from the element's level id to the level's element and its external object. An
        // element without such a level gives an empty name, so a comparison with an empty storey
        // would match all of those; callers make sure that the wanted name is not empty.
        auto* pGeneric = tolv::quick_cast<tolv::IGenericElement>(
            Doc()->GetElement(element.GetBasicInformation()->GetLevelId()));
        auto* pLevel = pGeneric ? tolv::quick_cast<ox::ILevel>(pGeneric->GetExternalObject()) : nullptr;
        return pLevel ? pLevel->GetName() : std::wstring();
    }

    // Answers file dialogs, message boxes and input boxes from queues and records the calls. Being
    // a member it starts fresh for each test, with no answers queued and no calls recorded.
    tolv::ScriptedDialogProvider m_dialogs;
    // Removed with its files when the fixture is destroyed, so files that are to be compared have
    // to be read within the test.
    QTemporaryDir m_folder;
};

// One row of the test below. With `preset` set the command first opens the create dialog, which
// needs a step of its own before the viewer's.
struct ListCommand
{
    const wchar_t* commandId;
    bool preset;
};

// The model stays open over the five commands, so the lists pile up and each round checks for one
// more list instead of a fixed number: the fifth command finds 4 and must leave 5.
TEST_F(UserRoads, EachPresetAndFixedTemplateFromTheMenuShowsItsTableAndExportsIt)
{
    const ListCommand commands[] = {
        {L"OxCreatCivilConstructionDetailListCommand", true},
        {L"OxCreatDoorAndWindowDetailListCommand", true},
        {L"OxCreatFormworkContactAreaDetailListCmd", true},
        {L"OxConstructionMachineryDetailListCommand", false},
        {L"OxCreatTemporaryFacilityDetailListCommand", false},
    };
    for (const ListCommand& command : commands)
    {
        const QString id = QString::fromWCharArray(command.commandId);
        SCOPED_TRACE(id.toStdString());
        const std::size_t before = Tables().size();
        // Filled inside the viewer's step, since the viewer is closed by the time the comparisons
        // run.
        std::vector<QStringList> shown;
        const QString path = PathIn(id + ".xls");
        std::vector<e2e::Step> steps;
        if (command.preset)
            steps.push_back(
                OnModal("create dialog",
                        [&](QWidget* pDialog)
                        {
                            EXPECT_FALSE(pDialog->findChild<QLineEdit*>("lineEdit_name")->text().isEmpty());
                            e2e::Grab(pDialog, "create_dialog_" + id + ".png");
                            Click(pDialog, "okButton");
                        }));
        // The steps stand in the order in which the windows open, so the viewer's step is appended
        // after the optional create dialog.
        steps.push_back(OnModal("viewer",
                                [&](QWidget* pViewer)
                                {
                                    shown = e2e::SheetTexts(pViewer);
                                    e2e::Grab(pViewer, "viewer_" + id + ".png");
                                    // The export has to be pressed while the viewer is still open;
                                    // the file is compared once the walk is over.
                                    ExportFromViewer(pViewer, path);
                                    pViewer->close();
                                }));
        Walk(steps, [&]() { RunFromMenu(command.commandId); });
        ASSERT_EQ(Tables().size(), before + 1);
        const ox::IOxDetailListTable& table = *Tables().back();
        // Guards shown[0], the title row.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0].value(0).toStdWString(), table.GetName());
        // More than the title and the header: at least one row with content has to follow them.
        EXPECT_GT(table.GetRowCount(), 2);
        ExpectViewerShows(shown, table);
        ExpectFileHolds(path, table);
    }
}

// The road is one long walk: configure, choose a storey, view, change the model, update, reopen
// the settings, cancel, and view again. The totals read on the way are compared afterwards with a
// count taken from the model itself.
TEST_F(UserRoads, AListFromScratchOverOneStoreyFollowsAChangeOfTheModelAndReopensItsSettings)
{
    const QString name = QStringLiteral("一层结构明细表");
    std::wstring storey;
    std::vector<QStringList> first, updated;
    const auto chooseStorey = [&](QWidget* pScope)
    {
        auto* pList = pScope->findChild<QListWidget*>("m_pListWidget");
        ASSERT_GE(pList->count(), 2);
        // The second entry is taken, so the list needs at least two. Its name is kept because the
        // expected count is worked out from it later.
        QListWidgetItem* pItem = pList->item(1);
        storey = pItem->text().toStdWString();
        pItem->setCheckState(Qt::Checked);
        emit pList->itemClicked(pItem);
        e2e::Grab(pScope, "storey_dialog.png");
        Click(pScope, "m_pOkButton");
    };
    tolv::ElementId removed = tolv::ElementId::InvalidID;
    // The order inside this step carries the test: the texts before the change, the deletion, the
    // update, the texts after it, and last the settings button, which leads to the reopened create
    // dialog.
    const auto changeAndUpdate = [&](QWidget* pViewer)
    {
        first = e2e::SheetTexts(pViewer);
        // One element of the list is deleted elsewhere; the update counts one less.
        for (const tolv::IElement* pElement : Doc()->GetAllElements())
            if (tolv::quick_cast<tolv::IInstance>(pElement) && StoreyOf(*pElement) == storey &&
                QString::fromStdWString(pElement->GetBasicInformation()->GetName()).startsWith("KZ"))
            {
                // One element is enough, so the search stops at the first hit. It must lie on the
                // chosen storey, for otherwise the list's total would not change.
                removed = pElement->GetElementId();
                break;
            }
        ASSERT_NE(removed, tolv::ElementId::InvalidID);
        // The model is changed inside a transaction, and that is committed before the update is
        // pressed, so the update reads a finished state.
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
            tolv::IUserTransaction::Create(Doc(), L"删除构件", true);
        ASSERT_TRUE(Doc()->DeleteElement(removed, 0));
        opTransaction->Commit();
        Click(pViewer, UpdateButton);
        updated = e2e::SheetTexts(pViewer);
        Click(pViewer, SettingsButton);
    };
    Walk({OnModal("create dialog from scratch",
                  [&](QWidget* pDialog)
                  {
                      ConfigureMainStructureList(pDialog, name);
                      pDialog->findChild<QRadioButton*>("radioButton_floor")->click();
                      // The dialog this click raises is the next step of the walk, and the choice
                      // made there has to be in place for the list that okButton creates.
                      Click(pDialog, "Btn_floor");
                      e2e::Grab(pDialog, "create_dialog_from_scratch.png");
                      Click(pDialog, "okButton");
                  }),
          OnModal("storey dialog", chooseStorey), OnModal("viewer", changeAndUpdate),
          OnModal("create dialog reopened from the viewer",
                  [&](QWidget* pDialog)
                  {
                      // The settings are read back from the stored list, so name, scope and the
                      // three columns must be as entered. Cancel then leads to the viewer once
                      // more, which the last step closes.
                      EXPECT_EQ(pDialog->findChild<QLineEdit*>("lineEdit_name")->text(), name);
                      EXPECT_TRUE(pDialog->findChild<QRadioButton*>("radioButton_floor")->isChecked());
                      EXPECT_EQ(pDialog->findChild<QListWidget*>("selParamList")->count(), 3);
                      Click(pDialog, "cancelButton");
                  }),
          OnModal("viewer again after Cancel", [&](QWidget* pViewer) { pViewer->close(); })},
         [&]() { RunFromMenu(L"OxCreatCustomizeDetailListCommand"); });

    const ox::IOxDetailListTable* pTable = TableNamed(name.toStdWString());
    ASSERT_NE(pTable, nullptr);
    const ox::IOxDetailListTemplate* pTemplate = TemplateOf(*pTable);
    ASSERT_NE(pTemplate, nullptr);
    // The stored scope type is 1 for storeys; the road with the other scopes finds 3 for a flow
    // section and 2 for a picked selection.
    EXPECT_EQ(pTemplate->GetStatisticalScopeType(), 1);
    EXPECT_NE(pTemplate->GetStatisticalScopeSetting().find(storey), std::wstring::npos);
    // An empty name would make the search above succeed for any setting, since find returns 0 for
    // an empty text, and would make the count below take elements without a storey.
    ASSERT_FALSE(storey.empty());
    // Counted after the deletion, so it is the number the updated list must show. If 24 elements
    // remain, the total after the update is 24 and the one read before it is 25.
    const int onStorey = CountInstances(*pTemplate, [&](const tolv::IElement& element)
                                        { return StoreyOf(element) == storey; });
    EXPECT_GT(onStorey, 0);
    EXPECT_EQ(TotalCount(updated), onStorey) << Dump(updated);
    EXPECT_EQ(TotalCount(first), onStorey + 1) << Dump(first);
    ExpectViewerShows(updated, *pTable);
}

// A formwork list from the menu: the data library's pre-update event reaches the module's
// handler as the table is made and again at the viewer's update, and the table shows the areas
// computed then, in place of the zeros the model stores.
TEST_F(UserRoads, AFormworkListShowsTheContactAreasComputedAsItsTableIsMadeAndUpdated)
{
    const tolv::UniIdentity& contactArea = ox::BuiltInParameterUniIdentities::PARAM_FORMWORK_CONTACT_AREA;
    // Gives 0.0 for an element without the parameter as well, so such elements add nothing to a
    // sum.
    const auto storedArea = [&](const tolv::IElement& element)
    {
        const tolv::OwnerPtr<tolv::IParameter> opArea =
            element.GetElementParameters()->GetParameterByUid(contactArea);
        return opArea ? opArea->GetValueAsDouble() : 0.0;
    };
    // A slab of 6 m by 6 m, whose contact area is its own area.
    tolv::IElement* pSlab = nullptr;
    // The loop does not stop at a hit, so with several elements of that name the last one is used.
    for (tolv::IElement* pElement : Doc()->GetAllElements())
        if (pElement->GetBasicInformation()->GetName() == L"B-120-30")
            pSlab = pElement;
    ASSERT_NE(pSlab, nullptr);
    // The starting point of the test: as the model stores 0 here, a value found later was written
    // while the list was made.
    ASSERT_EQ(storedArea(*pSlab), 0.0);
    // What the list's elements hold, as the total row should add it up.
    const auto heldTotal = [&]()
    {
        double total = 0.0;
        CountInstances(*TemplateOf(*Tables().back()),
                       [&](const tolv::IElement& element)
                       {
                           total += storedArea(element);
                           return true;
                       });
        return total;
    };
    const QString header = QString::fromWCharArray(L"模板接触面积(m\u00B2)");
    std::vector<QStringList> made, updated;
    double slabMade = 0.0, heldMade = 0.0, heldUpdated = 0.0;
    // The stored values are read inside the viewer's step because they change during it: one set
    // belongs to the table as made, the other to the table after the update.
    Walk({OnModal("create dialog of the formwork preset",
                  [](QWidget* pDialog) { Click(pDialog, "okButton"); }),
          OnModal("viewer",
                  [&](QWidget* pViewer)
                  {
                      made = e2e::SheetTexts(pViewer);
                      slabMade = storedArea(*pSlab);
                      heldMade = heldTotal();
                      tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
                          tolv::IUserTransaction::Create(Doc(), L"改板", true);
                      tolv::OwnerPtr<tolv::IParameter> opArea =
                          pSlab->GetElementParameters()->GetParameterByUid(
                              ox::BuiltInParameterUniIdentities::PARAM_AREA);
                      opArea->SetValueAsDouble(40.4);
                      // The changed parameter is handed back to the element here; setting the
                      // value on the object fetched above is only the first half of the change.
                      pSlab->GetElementParameters()->SetParameterById(opArea.get(), nullptr);
                      opTransaction->Commit();
                      // The update is pressed after the commit, and both the viewer and the
                      // elements are read again after it, so the two can be compared for the same
                      // state.
                      Click(pViewer, UpdateButton);
                      updated = e2e::SheetTexts(pViewer);
                      heldUpdated = heldTotal();
                      pViewer->close();
                  })},
         []() { RunFromMenu(L"OxCreatFormworkContactAreaDetailListCmd"); });
    // The slab's own area, 6 times 6, which a double holds exactly, so plain equality is enough.
    EXPECT_EQ(slabMade, 36.0);
    // The plan area was set to 40.4 but the contact area is expected as 40.0, so the value is not
    // a mere copy of the area. This sets the 4.0 used below.
    EXPECT_EQ(storedArea(*pSlab), 40.0);
    // More than the slab's 36 shows that other elements of the list received an area too.
    EXPECT_GT(heldMade, 36.0);
    EXPECT_DOUBLE_EQ(TotalOf(made, header), heldMade) << Dump(made);
    // One element changed, from 36.0 to 40.0, so the sum over the list must grow by exactly 4.0.
    EXPECT_DOUBLE_EQ(heldUpdated, heldMade + 4.0);
    EXPECT_DOUBLE_EQ(TotalOf(updated, header), heldUpdated) << Dump(updated);
}

// Two lists are made one after the other in the same model, one scoped by a flow section and one
// by elements picked by hand. Each total is compared with a number the test finds on its own.
TEST_F(UserRoads, AFlowSectionAndAPickedSelectionScopeTheirLists)
{
    // Storey and section name together, because a section name alone need not identify one place:
    // the tree lists sections beneath each storey.
    std::pair<std::wstring, std::wstring> section;
    std::vector<QStringList> sectionTexts, pickedTexts;
    const auto chooseSection = [&](QWidget* pScope)
    {
        auto* pTree = pScope->findChild<QTreeWidget*>("m_pTreeWidget");
        ASSERT_GE(pTree->topLevelItemCount(), 1);
        QTreeWidgetItem* pStorey = pTree->topLevelItem(0);
        ASSERT_GT(pStorey->childCount(), 0);
        QTreeWidgetItem* pSection = pStorey->child(0);
        section = {pStorey->text(0).toStdWString(), pSection->text(0).toStdWString()};
        // The section is ticked, not its storey, so the scope must hold this one child.
        pSection->setCheckState(0, Qt::Checked);
        emit pTree->itemClicked(pSection, 0);
        e2e::Grab(pScope, "flow_section_dialog.png");
        Click(pScope, "m_pOkButton");
    };
    Walk({OnModal("create dialog",
                  [&](QWidget* pDialog)
                  {
                      ConfigureMainStructureList(pDialog, QStringLiteral("一段明细表"));
                      pDialog->findChild<QRadioButton*>("radioButton_flowSection")->click();
                      Click(pDialog, "Btn_flowSection");
                      Click(pDialog, "okButton");
                  }),
          OnModal("flow-section dialog", chooseSection),
          OnModal("viewer",
                  [&](QWidget* pViewer)
                  {
                      sectionTexts = e2e::SheetTexts(pViewer);
                      pViewer->close();
                  })},
         [&]() { RunFromMenu(L"OxCreatCustomizeDetailListCommand"); });

    std::set<tolv::ElementId> picked;
    // Goes through the two levels of the element view, categories and the elements beneath them,
    // until three ids are collected. The outer condition stops the walk over categories once the
    // inner loop has reached three.
    const auto pick = [&]()
    {
        // The first three elements the pick admits, selected in the element view, then done.
        ox::OxElementView* pView = Window()->GetElementView();
        QTreeView* pTree = pView->GetTreeView();
        const QAbstractItemModel* pModel = pTree->model();
        for (int category = 0; category < pModel->rowCount() && picked.size() < 3; ++category)
        {
            const QModelIndex parent = pModel->index(category, 0);
            for (int row = 0; row < pModel->rowCount(parent) && picked.size() < 3; ++row)
            {
                const QModelIndex element = pModel->index(row, 0, parent);
                // Rows the running pick does not admit are disabled, and a user could not select
                // them.
                if (!(element.flags() & Qt::ItemIsEnabled))
                    continue;
                // Select without Clear adds to what is already selected, so the three rows
                // accumulate; Rows extends each selection over all columns.
                pTree->selectionModel()->select(element,
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
                picked.insert(
                    tolv::ElementId(element.data(ox::OxElementTreeModel::ElementIdRole).toLongLong()));
            }
        }
        // Ends the pick, after which the create dialog comes back as the walk's next step.
        Click(pView, "pickFinishButton");
    };
    Walk({OnModal("create dialog",
                  [&](QWidget* pDialog)
                  {
                      ConfigureMainStructureList(pDialog, QStringLiteral("选择集明细表"));
                      // The step ends with this click and presses no OK: choosing the option is
                      // what starts the pick.
                      pDialog->findChild<QRadioButton*>("radioButton_selection")->click();
                  }),
          OnPick("pick in the element view", pick),
          OnModal("create dialog reopened after the pick",
                  [&](QWidget* pDialog)
                  {
                      // The dialog has to return with the choice still set, since it is OK in this
                      // second showing that makes the list.
                      EXPECT_TRUE(pDialog->findChild<QRadioButton*>("radioButton_selection")->isChecked());
                      Click(pDialog, "okButton");
                  }),
          OnModal("viewer",
                  [&](QWidget* pViewer)
                  {
                      pickedTexts = e2e::SheetTexts(pViewer);
                      pViewer->close();
                  })},
         [&]() { RunFromMenu(L"OxCreatCustomizeDetailListCommand"); });

    const ox::IOxDetailListTable* pSectionTable = TableNamed(L"一段明细表");
    const ox::IOxDetailListTable* pPickedTable = TableNamed(L"选择集明细表");
    // Both pointers are dereferenced below, so a list that was not made ends the test here.
    ASSERT_TRUE(pSectionTable && pPickedTable);
    EXPECT_EQ(TemplateOf(*pSectionTable)->GetStatisticalScopeType(), 3);
    EXPECT_EQ(TemplateOf(*pPickedTable)->GetStatisticalScopeType(), 2);
    // Repeats the scope in terms of the model: an instance counts when both its storey and its
    // section name match the chosen pair.
    const int inSection =
        CountInstances(*TemplateOf(*pSectionTable),
                       [&](const tolv::IElement& element)
                       {
                           return StoreyOf(element) == section.first &&
                                  element.GetBasicInformation()->GetFlowSectionName() == section.second;
                       });
    EXPECT_GT(inSection, 0);
    EXPECT_EQ(TotalCount(sectionTexts), inSection) << Dump(sectionTexts);
    // Without this a model that admits fewer elements would still pass, as the total is compared
    // with the size of the same set.
    EXPECT_EQ(picked.size(), 3u);
    EXPECT_EQ(TotalCount(pickedTexts), static_cast<int>(picked.size())) << Dump(pickedTexts);
    ExpectViewerShows(pickedTexts, *pPickedTable);
}

// The steps build on each other: the list is opened, copied, the copy is renamed, exported and
// deleted, and the first list is removed last. A selection is made before each menu choice,
// because the context menu acts on the selected list.
TEST_F(UserRoads, ThePanelOpensCopiesRenamesExportsAndDeletesAList)
{
    MakeFixedList(L"OxConstructionMachineryDetailListCommand");
    ASSERT_EQ(Tables().size(), 1u);
    const std::wstring name = Tables().front()->GetName();
    // Pending events are run before the panel is examined, so that a refresh still in the queue
    // can take place.
    QCoreApplication::processEvents();
    ASSERT_NE(PanelItem(name), nullptr);

    std::vector<QStringList> shown;
    Walk({OnModal("viewer from a double click",
                  [&](QWidget* pViewer)
                  {
                      shown = e2e::SheetTexts(pViewer);
                      pViewer->close();
                  })},
         [&]() { DoubleClick(*PanelTree(), PanelItem(name)); });
    ExpectViewerShows(shown, *TableNamed(name));

    SelectInPanel(name);
    // A walk without steps: the action is expected to raise no window of the module. Questions
    // that go to the dialog provider are answered from its queues instead.
    Walk({}, []() { ChooseInContextMenu("复制(&C)"); });
    ASSERT_EQ(Tables().size(), 2u);
    const std::wstring copyName = Tables().back()->GetName();
    EXPECT_NE(copyName, name);
    EXPECT_NE(PanelItem(copyName), nullptr);
    // Only the number of rows is compared, because the titles differ along with the names.
    EXPECT_EQ(detaillisttest::ReadGrid(*Tables().back()).size(),
              detaillisttest::ReadGrid(*Tables().front()).size());

    SelectInPanel(copyName);
    m_dialogs.QueueInputBoxAnswer(1, L"机械明细表副本");
    Walk({}, []() { ChooseInContextMenu("重命名(&R)"); });
    ASSERT_NE(TableNamed(L"机械明细表副本"), nullptr);
    EXPECT_NE(PanelItem(L"机械明细表副本"), nullptr);
    // The old name must be gone as well; otherwise a second copy under the new name would pass for
    // a renaming.
    EXPECT_EQ(PanelItem(copyName), nullptr);

    SelectInPanel(L"机械明细表副本");
    const QString path = PathIn("机械明细表副本.xls");
    // The renaming asked for a text, and that call would otherwise be counted among the two an
    // export makes.
    m_dialogs.ClearCalls();
    m_dialogs.QueueSaveFilePath(path.toStdWString());
    m_dialogs.QueueMessageBoxAnswer(1);
    Walk({}, []() { ChooseInContextMenu("导出excel表"); });
    ExpectExportReported();
    ExpectFileHolds(path, *TableNamed(L"机械明细表副本"));

    // The Delete key on the copy, then the context menu's removal on the first list.
    const tolv::ElementId copyTemplateId = TableNamed(L"机械明细表副本")->GetTemplateId();
    SelectInPanel(L"机械明细表副本");
    m_dialogs.QueueMessageBoxAnswer(1);
    // Cleared right before the key, so the journal may hold nothing but the id of the removal.
    tolv::JournalUtils::ClearRecordedCommands();
    // The key goes to the tree that holds the selected copy, as when a user presses it there.
    Walk({}, []() { QTest::keyClick(PanelTree(), Qt::Key_Delete); });
    // The journal keeps the removal the key asked for.
    EXPECT_EQ(tolv::JournalUtils::GetRecordedCommandIds(), std::vector<std::wstring>{L"oxRemoveDetailList"});
    EXPECT_EQ(TableNamed(L"机械明细表副本"), nullptr);
    // Deleting a list must also delete its template, whose id was read while the table still
    // existed.
    EXPECT_EQ(Doc()->GetElement(copyTemplateId), nullptr);
    EXPECT_EQ(PanelItem(L"机械明细表副本"), nullptr);

    SelectInPanel(name);
    m_dialogs.QueueMessageBoxAnswer(1);
    Walk({}, []() { ChooseInContextMenu("删除(&D)"); });
    EXPECT_TRUE(Tables().empty());
    // With the last list gone no template may remain either, so the document is back to having
    // none.
    EXPECT_TRUE(
        Doc()->GetElementsByCategory(tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TEMPLATE).empty());
    EXPECT_EQ(PanelItem(name), nullptr);
}

TEST_F(UserRoads, ListsSavedWithTheModelAreFoundAgainWhenItIsReopened)
{
    MakeFixedList(L"OxConstructionMachineryDetailListCommand");
    MakeFixedList(L"OxCreatTemporaryFacilityDetailListCommand");
    // The grids are copied by value, since the tables of the first document are gone once the
    // model is opened again. Lists of equal name would share an entry, which the size check below
    // would reveal.
    std::map<std::wstring, Grid> before;
    for (const ox::IOxDetailListTable* pTable : Tables())
        before[pTable->GetName()] = detaillisttest::ReadGrid(*pTable);
    ASSERT_EQ(before.size(), 2u);

    const QString path = PathIn("保存的模型.oxmodel");
    m_dialogs.QueueSaveFilePath(path.toStdWString());
    ASSERT_TRUE(Window()->SaveModelAs());
    // Opens the saved file in place of the running document, so what follows is read from disk and
    // not from memory.
    ASSERT_TRUE(Window()->OpenModel(path));
    std::map<std::wstring, Grid> after;
    for (const ox::IOxDetailListTable* pTable : Tables())
        after[pTable->GetName()] = detaillisttest::ReadGrid(*pTable);
    // Compares names and cell texts of both lists in one step, since the maps are ordered by name.
    EXPECT_EQ(after, before);
    QCoreApplication::processEvents();
    for (const auto& list : before)
        EXPECT_NE(PanelItem(list.first), nullptr);

    std::vector<QStringList> shown;
    Walk({OnModal("viewer of a reopened list",
                  [&](QWidget* pViewer)
                  {
                      shown = e2e::SheetTexts(pViewer);
                      pViewer->close();
                  })},
         [&]() { DoubleClick(*PanelTree(), PanelItem(before.begin()->first)); });
    ExpectViewerShows(shown, *TableNamed(before.begin()->first));
}

// Widths no control takes, as a damaged or foreign model file may hold them: the list still
// opens from the panel as stored, shows and exports.
TEST_F(UserRoads, AListWhoseStoredWidthsNoControlTakesIsShownAndExported)
{
    MakeFixedList(L"OxConstructionMachineryDetailListCommand");
    ASSERT_EQ(Tables().size(), 1u);
    const std::wstring name = Tables().front()->GetName();
    const QString path = PathIn("列宽.oxmodel");
    m_dialogs.QueueSaveFilePath(path.toStdWString());
    ASSERT_TRUE(Window()->SaveModelAs());
    // The model is saved by the application and then edited as text, so all but the widths is as
    // the application writes it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString model = QString::fromUtf8(file.readAll());
    file.close();
    // The negated class runs up to the first closing bracket and also matches line breaks, so the
    // array is found whether it is written on one line or several.
    const QRegularExpression widths(QStringLiteral("\"columnWidths\"\\s*:\\s*\\[[^\\]]*\\]"));
    // replace() changes all matches, so exactly one has to exist for the edit to touch this list
    // alone.
    ASSERT_EQ(model.count(widths), 1);
    // Two values exceed 2147483647, the largest 32-bit signed integer, and the middle one is
    // negative, so too large and invalid widths are both covered.
    model.replace(widths, QStringLiteral("\"columnWidths\":[1e12,-5e9,3e9]"));
    // Truncate drops the old content, as the new text may be shorter than the one it replaces.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(model.toUtf8());
    file.close();
    ASSERT_TRUE(Window()->OpenModel(path));
    QCoreApplication::processEvents();
    ASSERT_NE(PanelItem(name), nullptr);

    const QString exported = PathIn("列宽.xls");
    std::vector<QStringList> shown;
    Walk({OnModal("viewer of the list with damaged widths",
                  [&](QWidget* pViewer)
                  {
                      shown = e2e::SheetTexts(pViewer);
                      e2e::Grab(pViewer, "viewer_damaged_widths.png");
                      ExportFromViewer(pViewer, exported);
                      pViewer->close();
                  })},
         [&]() { DoubleClick(*PanelTree(), PanelItem(name)); });
    ExpectViewerShows(shown, *TableNamed(name));
    ExpectFileHolds(exported, *TableNamed(name));
    const QJsonObject written = xlsreadback::ReadSheets(exported).first().toObject();
    // The widths are keyed by the column's index as text, "0" to "2".
    const QJsonObject columns = written.value(QStringLiteral("widths")).toObject();
    // The widest the control takes, then the best fit of the column, which holds its texts.
    EXPECT_GT(columns.value(QStringLiteral("0")).toInt(), columns.value(QStringLiteral("1")).toInt());
    // 1e12 and 3e9 are both cut to the same upper limit, so columns 0 and 2 end equally wide,
    // while column 1, whose stored width is negative, gets a smaller width above 0.
    EXPECT_EQ(columns.value(QStringLiteral("0")).toInt(), columns.value(QStringLiteral("2")).toInt());
    EXPECT_GT(columns.value(QStringLiteral("1")).toInt(), 0);
    const std::vector<std::wstring> warnings = WarningMessages();
    // One warning for each column, in column order. The count is asserted before the texts are
    // indexed.
    ASSERT_EQ(warnings.size(), 3u);
    // Searched for within the text, because WarningMessages puts file and line in front.
    EXPECT_NE(warnings[0].find(L"第1列的列宽1e+12超出控件的范围"), std::wstring::npos);
    EXPECT_NE(warnings[1].find(L"第2列的列宽-5e+09无效"), std::wstring::npos);
    EXPECT_NE(warnings[2].find(L"第3列的列宽3e+09超出控件的范围"), std::wstring::npos);
    // These warnings were expected and are checked by now; left in place they would fail TearDown.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
}

TEST_F(UserRoads, AConfigurationExportedFromOneListIsImportedIntoTheNextOneAlike)
{
    const QString file = PathIn("明细表配置.xml");
    const auto closeViewer = [](QWidget* pViewer) { pViewer->close(); };
    // Queued before the walk, because the export happens inside the create dialog's step, while
    // the walk is running.
    m_dialogs.QueueSaveFilePath(file.toStdWString());
    m_dialogs.QueueMessageBoxAnswer(1);
    Walk({OnModal("create dialog exporting its configuration",
                  [&](QWidget* pDialog)
                  {
                      ConfigureMainStructureList(pDialog, QStringLiteral("导出配置的明细表"));
                      // The configuration is exported from the open dialog, before OK makes the
                      // list, so file and list come from the same settings.
                      Click(pDialog, "Btn_export");
                      Click(pDialog, "okButton");
                  }),
          OnModal("viewer", closeViewer)},
         []() { RunFromMenu(L"OxCreatCustomizeDetailListCommand"); });
    ASSERT_EQ(m_dialogs.GetCalls().size(), 2u);
    EXPECT_EQ(m_dialogs.GetCalls()[1].text, L"导出明细表至文件" + file.toStdWString() + L"成功!");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The element's name is matched exactly as the file spells it, so a change of spelling in the
    // writer shows up here.
    EXPECT_TRUE(written.readAll().contains("<OxDetailListTempalteCfg"));

    // The calls of the export are dropped, so the import is again checked against a count of two.
    m_dialogs.ClearCalls();
    m_dialogs.QueueOpenFilePath(file.toStdWString());
    m_dialogs.QueueMessageBoxAnswer(1);
    Walk({OnModal("create dialog importing the configuration",
                  [&](QWidget* pDialog)
                  {
                      Click(pDialog, "Btn_import");
                      // The three columns must come from the file, as nothing was chosen by hand
                      // in this dialog.
                      EXPECT_EQ(pDialog->findChild<QListWidget*>("selParamList")->count(), 3);
                      // Gives the second list a name of its own, without which TableNamed could
                      // not tell the two apart.
                      pDialog->findChild<QLineEdit*>("lineEdit_name")
                          ->setText(QStringLiteral("导入配置的明细表"));
                      Click(pDialog, "okButton");
                  }),
          OnModal("viewer", closeViewer)},
         []() { RunFromMenu(L"OxCreatCustomizeDetailListCommand"); });
    ASSERT_EQ(m_dialogs.GetCalls().size(), 2u);
    EXPECT_EQ(m_dialogs.GetCalls()[1].text, L"导入明细表配置成功!");

    const ox::IOxDetailListTable* pExported = TableNamed(L"导出配置的明细表");
    const ox::IOxDetailListTable* pImported = TableNamed(L"导入配置的明细表");
    ASSERT_TRUE(pExported && pImported);
    // Alike but for the title.
    Grid exported = detaillisttest::ReadGrid(*pExported);
    Grid imported = detaillisttest::ReadGrid(*pImported);
    // Title, header and total row make three, so more than three means that there are content rows
    // to compare.
    ASSERT_GT(exported.size(), 3u);
    ASSERT_EQ(imported.size(), exported.size());
    // Row 0 holds the title, which differs by name. All other rows, header and total included,
    // must be equal.
    exported.erase(exported.begin());
    imported.erase(imported.begin());
    EXPECT_EQ(imported, exported);
}

// What a parameter export wrote: its category names in file order and the elements named by
// its instance parameters.
struct ParameterExport
{
    // A list keeps order and repeats, so a category written twice can be noticed; the instance
    // names are a set, since one name may occur with many parameters.
    QStringList categories;
    std::set<QString> instanceNames;
};

ParameterExport ReadParameterExport(const QString& path)
{
    // The checks are EXPECT and not ASSERT because the function returns a value, which the fatal
    // macros do not allow. After a failure the caller gets what had been read until then.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader reader(&file);
    ParameterExport written;
    // Moves to the root element, whose name is checked before the loop visits the elements beneath
    // it.
    EXPECT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name().toString(), QStringLiteral("OxDetailListCategoryOfParmeters"));
    while (!reader.atEnd())
    {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("Category"))
            written.categories << reader.attributes().value("Name").toString();
        else if (reader.name() == QLatin1String("InstanceParameter"))
            written.instanceNames.insert(reader.attributes().value("InstanceName").toString());
    }
    // atEnd is also true after an error, so malformed or cut-off XML ends the loop quietly and is
    // noticed only by this check.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return written;
}

// Instance parameters belong to instances: none of them names a type or a family.
void ExpectOnlyInstancesNamed(const ParameterExport& written, const tolv::IDocument& document)
{
    std::set<QString> instances;
    for (const tolv::IElement* pElement : document.GetAllElements())
        if (tolv::quick_cast<tolv::IInstance>(pElement))
            instances.insert(QString::fromStdWString(pElement->GetBasicInformation()->GetName()));
    // With no names at all the loop below would check nothing and pass.
    EXPECT_FALSE(written.instanceNames.empty());
    for (const QString& name : written.instanceNames)
        EXPECT_EQ(instances.count(name), 1u) << name.toStdString() << " is no instance";
}

// The first export needs no selection, while the second depends on what is selected in the element
// view, so the door is selected between the two.
TEST_F(UserRoads, TheTwoParameterExportsWriteTheWholeCatalogueAndTheSelectedCategories)
{
    const QString wholePath = PathIn("所有参数.xml");
    m_dialogs.QueueSaveFilePath(wholePath.toStdWString());
    Walk({}, []() { RunFromMenu(L"OxDetailListExportParams"); });
    const ParameterExport whole = ReadParameterExport(wholePath);
    EXPECT_GT(whole.categories.size(), 10);
    ExpectOnlyInstancesNamed(whole, *Doc());

    // A door selected in the element view.
    QTreeView* pElements = Window()->GetElementView()->GetTreeView();
    // Searches from the first row through all levels and stops at one hit; the name only has to
    // start with the given text.
    const QModelIndexList doors =
        pElements->model()->match(pElements->model()->index(0, 0), Qt::DisplayRole, "M0921", 1,
                                  Qt::MatchStartsWith | Qt::MatchRecursive);
    ASSERT_FALSE(doors.isEmpty());
    // Cleared first, since the select call below adds to the selection and would keep earlier
    // elements in it.
    pElements->clearSelection();
    pElements->selectionModel()->select(doors.first(),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QString selectedPath = PathIn("选中构件参数.xml");
    m_dialogs.QueueSaveFilePath(selectedPath.toStdWString());
    Walk({}, []() { RunFromMenu(L"OxDetailListExportSelectedElementParams"); });
    // The door's category, once.
    const ParameterExport selected = ReadParameterExport(selectedPath);
    // Compared with a list of one entry, so a second category fails and so does the same one
    // written twice.
    EXPECT_EQ(selected.categories, QStringList{QStringLiteral("门")});
    ExpectOnlyInstancesNamed(selected, *Doc());
}

// Where a user stands when opening the command menu.
enum class MenuState
{
    // The numeric value of a state is the index into MenuEntry::enabled, from 0 for this one to 3
    // for the last. A new state needs a value in each entry and a longer array.
    NoDocument,
    NoLists,
    // A door-and-window list selected in the model-view panel and a door in the element view.
    ListSelected,
    // The same with a construction-machinery list, which is made in code, not in the dialog.
    FixedListSelected,
};

// What the menu must show for one command, and the states in which it may be run. For example
// {false, false, true, false} means enabled in ListSelected and in no other state.
struct MenuEntry
{
    const wchar_t* commandId;
    const char* label;
    // Enabled in each state, in the order of MenuState.
    bool enabled[4];
};

// Visits 12 entries in 4 states, 48 rounds in all. Label, visibility and enabled state are checked
// in each; the 30 combinations marked true are also run and judged by their effect.
TEST_F(UserRoads, EachEnabledEntryOfTheCommandMenuDoesWhatItsLabelSays)
{
    const MenuEntry entries[] = {
        {L"OxCreatCivilConstructionDetailListCommand", "混凝土工程量明细表", {false, true, true, true}},
        {L"OxCreatDoorAndWindowDetailListCommand", "门窗明细表", {false, true, true, true}},
        {L"OxCreatFormworkContactAreaDetailListCmd", "模板接触面积明细表", {false, true, true, true}},
        {L"OxConstructionMachineryDetailListCommand", "施工机械明细表", {false, true, true, true}},
        {L"OxCreatTemporaryFacilityDetailListCommand", "临建设施明细表", {false, true, true, true}},
        {L"OxCreatCustomizeDetailListCommand", "自定义明细表", {false, true, true, true}},
        {L"oxCreateDetailListDisplayDialog", "显示明细表", {false, false, true, true}},
        {L"oxCreateDetailListConfigDialog", "明细表设置", {false, false, true, false}},
        {L"oxExportDetailList", "导出明细表", {false, false, true, true}},
        {L"oxRemoveDetailList", "删除明细表", {false, false, true, true}},
        {L"OxDetailListExportParams", "导出类别参数", {false, true, true, true}},
        {L"OxDetailListExportSelectedElementParams", "导出选中构件参数", {false, false, true, true}},
    };
    // Name of the list selected by `enter`; it stays empty in the two states without a list.
    std::wstring listName;
    // Builds the state anew from the sample model for each round, so that a list made or removed
    // in one round does not influence the next.
    const auto enter = [&](MenuState state)
    {
        Window()->CloseModel();
        listName.clear();
        if (state == MenuState::NoDocument)
            return;
        ASSERT_TRUE(Window()->OpenModel(QString::fromUtf8(OX_SAMPLE_MODEL)));
        if (state == MenuState::NoLists)
            return;
        if (state == MenuState::FixedListSelected)
            Walk({OnModal("viewer of the machinery list", [](QWidget* pViewer) { pViewer->close(); })},
                 []() { RunFromMenu(L"OxConstructionMachineryDetailListCommand"); });
        else
            Walk({OnModal("create dialog of the door-and-window list",
                          [](QWidget* pDialog) { Click(pDialog, "okButton"); }),
                  OnModal("its viewer", [](QWidget* pViewer) { pViewer->close(); })},
                 []() { RunFromMenu(L"OxCreatDoorAndWindowDetailListCommand"); });
        // Exactly one list exists in the states with a selection, so the checks below may take
        // front() as the selected one.
        ASSERT_EQ(Tables().size(), 1u);
        listName = Tables().front()->GetName();
        QCoreApplication::processEvents();
        SelectInPanel(listName);
        for (const tolv::IElement* pElement : Doc()->GetAllElements())
            if (tolv::quick_cast<tolv::IInstance>(pElement) &&
                QString::fromStdWString(pElement->GetBasicInformation()->GetName()).startsWith("M0921"))
            {
                // The door is selected after the list, through the selection service. Both
                // selections have to stand when the menu is rebuilt, since some entries look for a
                // list and another for elements.
                tolv::ISelection::Get()->SetSelectedElements({pElement->GetElementId()});
                break;
            }
        ASSERT_FALSE(tolv::ISelection::Get()->GetGraphicsNodeReferences().empty());
    };
    const auto closeViewer = [](QWidget* pViewer) { pViewer->close(); };
    // Returns a function that triggers the entry later, from within Walk. The id is captured by
    // value because the argument may be gone by then. The menu is not rebuilt here: the loop has
    // just done so and checked the entry.
    const auto run = [](const std::wstring& commandId)
    { return [commandId]() { Window()->GetCommandMenu()->FindAction(commandId)->trigger(); }; };

    // What each entry must do, as its label says; run in the state just entered.
    const auto makesAPresetList = [&](const MenuEntry& entry)
    {
        // The state may already hold a list, so the check is for one more than before.
        const std::size_t before = Tables().size();
        QString name;
        Walk({OnModal("create dialog with the preset",
                      [&](QWidget* pDialog)
                      {
                          // The proposed name is read while the dialog is open; the list made from
                          // it must carry the same name, which begins with the entry's label.
                          name = pDialog->findChild<QLineEdit*>("lineEdit_name")->text();
                          EXPECT_GT(pDialog->findChild<QListWidget*>("selParamList")->count(), 0);
                          Click(pDialog, "okButton");
                      }),
              OnModal("viewer of the new list", closeViewer)},
             run(entry.commandId));
        EXPECT_TRUE(name.startsWith(QString::fromUtf8(entry.label))) << name.toStdString();
        ASSERT_EQ(Tables().size(), before + 1);
        EXPECT_EQ(QString::fromStdWString(Tables().back()->GetName()), name);
    };
    const auto makesAFixedList = [&](const MenuEntry& entry)
    {
        const std::size_t before = Tables().size();
        QString title;
        Walk({OnModal("viewer of the new list",
                      [&](QWidget* pViewer)
                      {
                          // at(0) throws if the viewer shows no row, whereas value(0) would give
                          // an empty title for an empty row.
                          title = e2e::SheetTexts(pViewer).at(0).value(0);
                          pViewer->close();
                      })},
             run(entry.commandId));
        ASSERT_EQ(Tables().size(), before + 1);
        EXPECT_EQ(title.toStdWString(), Tables().back()->GetName());
        EXPECT_TRUE(title.startsWith(QString::fromUtf8(entry.label))) << title.toStdString();
    };
    const auto opensAnEmptyConfiguration = [&](const MenuEntry& entry)
    {
        const std::size_t before = Tables().size();
        Walk({OnModal("create dialog of a new list",
                      [&](QWidget* pDialog)
                      {
                          // No columns are preset here, in contrast to the preset commands, and
                          // Cancel must leave the number of lists as it was.
                          EXPECT_EQ(pDialog->findChild<QListWidget*>("selParamList")->count(), 0);
                          Click(pDialog, "cancelButton");
                      })},
             run(entry.commandId));
        EXPECT_EQ(Tables().size(), before);
    };
    const auto showsTheSelectedList = [&](const MenuEntry& entry)
    {
        std::vector<QStringList> shown;
        Walk({OnModal("viewer of the selected list",
                      [&](QWidget* pViewer)
                      {
                          shown = e2e::SheetTexts(pViewer);
                          // A virtual display draws no close button: Escape closes the viewer.
                          QTest::keyClick(pViewer, Qt::Key_Escape);
                      })},
             run(entry.commandId));
        ASSERT_EQ(Tables().size(), 1u);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0].value(0).toStdWString(), listName);
        ExpectViewerShows(shown, *Tables().front());
    };
    const auto opensTheSelectedListsSettings = [&](const MenuEntry& entry)
    {
        Walk({OnModal("create dialog of the selected list",
                      [&](QWidget* pDialog)
                      {
                          // Showing the selected list's own name proves that the dialog opened on
                          // that list and not on a new one.
                          EXPECT_EQ(pDialog->findChild<QLineEdit*>("lineEdit_name")->text().toStdWString(),
                                    listName);
                          EXPECT_GT(pDialog->findChild<QListWidget*>("selParamList")->count(), 0);
                          Click(pDialog, "cancelButton");
                      }),
              OnModal("viewer of the list after Cancel", closeViewer)},
             run(entry.commandId));
        EXPECT_EQ(Tables().size(), 1u);
    };
    const auto exportsTheSelectedList = [&](const MenuEntry& entry)
    {
        const QString path = PathIn("选中的明细表.xls");
        // One provider serves all rounds of this test, so calls of earlier rounds have to be
        // dropped before the count of two.
        m_dialogs.ClearCalls();
        m_dialogs.QueueSaveFilePath(path.toStdWString());
        m_dialogs.QueueMessageBoxAnswer(1);
        Walk({}, run(entry.commandId));
        ASSERT_EQ(m_dialogs.GetCalls().size(), 2u);
        // rfind with position 0 looks at the start of the text only, so a result of 0 means that
        // the proposed file name begins with the list's name.
        EXPECT_EQ(m_dialogs.GetCalls()[0].defaultFileName.rfind(listName, 0), 0u);
        ExpectExportReported();
        ExpectFileHolds(path, *Tables().front());
    };
    const auto removesTheSelectedList = [&](const MenuEntry& entry)
    {
        m_dialogs.QueueMessageBoxAnswer(1);
        Walk({}, run(entry.commandId));
        EXPECT_TRUE(Tables().empty());
        EXPECT_EQ(PanelItem(listName), nullptr);
    };
    const auto exportsTheParameters = [&](const MenuEntry& entry)
    {
        const QString path = PathIn("参数.xml");
        // The folder lasts for the whole test and the path is the same in each round, so a file
        // from an earlier round could pass for the result of an export that wrote nothing.
        QFile::remove(path);
        m_dialogs.QueueSaveFilePath(path.toStdWString());
        Walk({}, run(entry.commandId));
        const ParameterExport written = ReadParameterExport(path);
        // The id is turned into a string because comparing two character pointers would compare
        // addresses.
        if (entry.commandId == std::wstring(L"OxDetailListExportParams"))
            EXPECT_GT(written.categories.size(), 10);
        else
            EXPECT_EQ(QSet<QString>(written.categories.begin(), written.categories.end()),
                      QSet<QString>{QStringLiteral("门")});
    };
    // Links each command to the check of its effect. The ids must match those in `entries`: at()
    // throws for an entry without a check.
    const std::map<std::wstring, std::function<void(const MenuEntry&)>> does = {
        {L"OxCreatCivilConstructionDetailListCommand", makesAPresetList},
        {L"OxCreatDoorAndWindowDetailListCommand", makesAPresetList},
        {L"OxCreatFormworkContactAreaDetailListCmd", makesAPresetList},
        {L"OxConstructionMachineryDetailListCommand", makesAFixedList},
        {L"OxCreatTemporaryFacilityDetailListCommand", makesAFixedList},
        {L"OxCreatCustomizeDetailListCommand", opensAnEmptyConfiguration},
        {L"oxCreateDetailListDisplayDialog", showsTheSelectedList},
        {L"oxCreateDetailListConfigDialog", opensTheSelectedListsSettings},
        {L"oxExportDetailList", exportsTheSelectedList},
        {L"oxRemoveDetailList", removesTheSelectedList},
        {L"OxDetailListExportParams", exportsTheParameters},
        {L"OxDetailListExportSelectedElementParams", exportsTheParameters},
    };

    for (const MenuState state :
         {MenuState::NoDocument, MenuState::NoLists, MenuState::ListSelected, MenuState::FixedListSelected})
        for (const MenuEntry& entry : entries)
        {
            // Names state and entry in each failure message, as the same lines run for all 48
            // rounds.
            SCOPED_TRACE(QString("state %1, %2").arg(static_cast<int>(state)).arg(entry.label).toStdString());
            enter(state);
            ox::OxCommandMenu* pMenu = Window()->GetCommandMenu();
            pMenu->Rebuild();
            QAction* pAction = pMenu->FindAction(entry.commandId);
            ASSERT_NE(pAction, nullptr);
            EXPECT_EQ(pAction->text(), QString::fromUtf8(entry.label));
            EXPECT_TRUE(pAction->isVisible());
            const bool enabled = entry.enabled[static_cast<int>(state)];
            EXPECT_EQ(pAction->isEnabled(), enabled);
            // Both conditions are needed: an entry whose state differs from the table has already
            // been reported and is not run, since its effect could not be judged.
            if (enabled && pAction->isEnabled())
                does.at(entry.commandId)(entry);
        }
}

// The value the property panel shows in the row of that name; empty without one.
QString PropertyValue(const QTableWidget& panel, const QString& name)
{
    // Rows without a name item are passed over and the first match wins. A row that has a name
    // must also have an item in column 1.
    for (int row = 0; row < panel.rowCount(); ++row)
        if (panel.item(row, 0) && panel.item(row, 0)->text() == name)
            return panel.item(row, 1)->text();
    return QString();
}

TEST_F(UserRoads, ThePropertyPanelShowsWhatAListShowsAndWhatItsUpdateWroteOnceTheUpdateEnds)
{
    using P = ox::BuiltInParameterUniIdentities;
    struct Case
    {
        // The column as the list's template defines it; its name is also the name of the row
        // looked up in the panel.
        detaillisttest::ColumnSpec column;
        QString unit;
    };
    // The order here is the order of the list's columns, so case c belongs to cell c of the row.
    // The unit is what the panel adds to the listed text: a listed 0.75 of volume has to appear
    // there as "0.75 m³".
    const Case cases[] = {
        {{L"混凝土强度等级", 4, P::PARAM_CONCRETE_STRENGTH_GRADE, false}, QString()},
        {{L"体积", 3, P::PARAM_VOLUME, true}, QString::fromUtf8(" m³")},
        {{L"模板接触面积", 3, P::PARAM_FORMWORK_CONTACT_AREA, true}, QString::fromUtf8(" m²")},
    };
    // A framed column of an upper storey, shown in the panel as when it is selected.
    tolv::IElement* pColumn = nullptr;
    for (tolv::IElement* pElement : Doc()->GetAllElements())
        if (tolv::quick_cast<tolv::IInstance>(pElement) &&
            QString::fromStdWString(pElement->GetBasicInformation()->GetName()).startsWith("KZ-500"))
            pColumn = pElement;
    ASSERT_NE(pColumn, nullptr);
    ox::OxPropertyView* pPanel = Window()->GetPropertyView();
    // Shown before the list exists. The test never shows the element again, so the values read at
    // the end depend on the panel having refreshed itself.
    pPanel->ShowElement(pColumn);
    const QString areaBefore = PropertyValue(*pPanel, QString::fromUtf8("模板接触面积"));

    // A list of that column alone, its quantities summed as the preset lists sum them: its update
    // writes the formwork area into the element.
    detaillisttest::TemplateDefinition definition;
    definition.name = L"一根柱的明细表";
    definition.categories = {pColumn->GetBasicInformation()->GetCategoryUid()};
    for (const Case& c : cases)
        definition.columns.push_back(c.column);
    definition.merge = false;
    definition.totalRow = false;
    // Scope type 2 is the picked selection, here made of the one column, so no other element of
    // its category enters the list.
    definition.scopeType = 2;
    definition.picked = {pColumn->GetElementId()};
    tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
        tolv::IUserTransaction::Create(Doc(), L"创建明细表", true);
    // Template and table are made within the same open transaction, and the commit below closes
    // both as one change.
    const ox::IOxDetailListTable* pTable =
        detaillisttest::MakeTable(*Doc(), detaillisttest::WriteTemplate(*Doc(), definition));
    ASSERT_TRUE(opTransaction->Commit());
    // A walk with no steps and an empty action, placed between the commit and the first look at
    // the panel.
    Walk({}, []() {});

    const Grid grid = detaillisttest::ReadGrid(*pTable);
    // Merging and the total row are off, so one element gives exactly three rows and grid[2] below
    // is the element's own.
    ASSERT_EQ(grid.size(), 3u) << "title, header and the column's row";
    for (std::size_t c = 0; c < std::size(cases); ++c)
    {
        const QString name = QString::fromStdWString(cases[c].column.name);
        SCOPED_TRACE(name.toStdString());
        const QString listed = QString::fromStdWString(grid[2][c]);
        EXPECT_FALSE(listed.isEmpty());
        EXPECT_EQ(PropertyValue(*pPanel, name).toStdString(), (listed + cases[c].unit).toStdString());
    }
    // Shows that the area really changed; without it an update that wrote nothing could still
    // leave list and panel in agreement.
    EXPECT_NE(PropertyValue(*pPanel, QString::fromUtf8("模板接触面积")), areaBefore);
}

// The texts of a question's or a file dialog's buttons, in the order they show.
QStringList ButtonTexts(QWidget* pDialog)
{
    QStringList texts;
    if (auto* pBox = qobject_cast<QMessageBox*>(pDialog))
        for (QAbstractButton* pButton : pBox->buttons())
            texts << pButton->text();
    else if (auto* pButtons = pDialog->findChild<QDialogButtonBox*>())
        for (QAbstractButton* pButton : pButtons->buttons())
            texts << pButton->text();
    // The order of buttons on screen varies with the platform's style, so the texts are sorted by
    // character code and expectations have to be written the same way: 取消, then 否(&N), then 是(&Y).
    texts.sort();
    return texts;
}

TEST_F(UserRoads, QtsQuestionsAndFileDialogsSpeakTheApplicationsLanguage)
{
    // The application's own dialogs and translations, in place of the scripted answers.
    const ox::OxQtTranslations translations;
    // The object installs the translations, so it has to stay alive for as long as dialogs are
    // opened below.
    ASSERT_TRUE(translations.IsInstalled());
    ox::OxQtDialogProvider qtDialogs;
    // SetProvider hands back the provider it replaces, which is kept so that it can be put back at
    // the end.
    tolv::IUiCommonDialogProvider* pScripted = tolv::UiCommonDialog::SetProvider(&qtDialogs);
    Walk({OnModal("create dialog", [](QWidget* pDialog) { Click(pDialog, "okButton"); }),
          OnModal("viewer", [](QWidget* pViewer) { pViewer->close(); })},
         []() { RunFromMenu(L"OxCreatDoorAndWindowDetailListCommand"); });
    ASSERT_EQ(Tables().size(), 1u);
    const std::wstring name = Tables().front()->GetName();
    QCoreApplication::processEvents();

    // Makes a walk step that checks a message box's buttons and presses one. The lambda captures
    // by value because it runs after this function has returned; `picture` is passed as a literal
    // and so stays valid. The button is found by its standard role, not by its text, so a wrong
    // translation fails the comparison but does not stop the walk.
    const auto answer = [](const char* picture, const QStringList& buttons, QMessageBox::StandardButton press)
    {
        return OnModal(picture,
                       [=](QWidget* pBox)
                       {
                           e2e::Grab(pBox, QString::fromUtf8(picture) + ".png");
                           EXPECT_EQ(ButtonTexts(pBox).join('|').toStdString(),
                                     buttons.join('|').toStdString());
                           qobject_cast<QMessageBox*>(pBox)->button(press)->click();
                       });
    };
    const QStringList okCancel = {QString::fromUtf8("取消"), QString::fromUtf8("确定")};
    SelectInPanel(name);
    Walk({answer("delete_question", okCancel, QMessageBox::Cancel)},
         []() { RunFromMenu(L"oxRemoveDetailList"); });
    // Cancel was pressed, so the list must still be there; the export that follows needs it.
    EXPECT_EQ(Tables().size(), 1u);

    SelectInPanel(name);
    const QString path = PathIn("门窗明细表.xls");
    Walk({OnModal("export dialog",
                  [&](QWidget* pDialog)
                  {
                      auto* pFileDialog = qobject_cast<QFileDialog*>(pDialog);
                      ASSERT_NE(pFileDialog, nullptr);
                      e2e::Grab(pDialog, "export_dialog.png");
                      EXPECT_EQ(ButtonTexts(pDialog).join('|').toStdString(),
                                QString::fromUtf8("保存(&S)|取消").toStdString());
                      pFileDialog->selectFile(path);
                      // accept() is protected in QFileDialog but public in QDialog, hence the
                      // cast. The function is virtual, so the file dialog's own version still
                      // runs.
                      static_cast<QDialog*>(pFileDialog)->accept();
                  }),
          answer("export_done", {QString::fromUtf8("确定")}, QMessageBox::Ok)},
         []() { RunFromMenu(L"oxExportDetailList"); });
    EXPECT_TRUE(QFile::exists(path));

    // The list made the model changed: closing asks, and Cancel keeps the window open.
    ASSERT_TRUE(Doc()->IsModified());
    // The window is really asked to close here. Cancel has to make close() return false, and the
    // shared window must survive for the tests that follow.
    Walk({answer("unsaved_changes_question",
                 {QString::fromUtf8("取消"), QString::fromUtf8("否(&N)"), QString::fromUtf8("是(&Y)")},
                 QMessageBox::Cancel)},
         []() { EXPECT_FALSE(Window()->close()); });
    EXPECT_TRUE(Window()->isVisible());
    // The scripted provider is put back while qtDialogs still exists, since that object ends with
    // this test's body.
    tolv::UiCommonDialog::SetProvider(pScripted);
}

} // namespace
