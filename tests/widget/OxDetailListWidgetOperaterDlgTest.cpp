// The table viewer on a real detail list of the current document, with the real control:
// its buttons, the update in a transaction, the export through the common dialogs and the
// hand-over to the configuration dialog.
#include "UI/Dlg/OxDetailListWidgetOperaterDlg.h"
#include "BuiltInParameterUniIdentities.h"
#include "CommandBase.h"
#include "DetailListTestModel.h"
#include "DetailListTestTemplates.h"
#include "FakeDetailListTable.h"
#include "FileSystem.h"
#include "IAction.h"
#include "ICommandManager.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IInstance.h"
#include "IInstanceType.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "IUserTransaction.h"
#include "ModuleTestDocument.h"
#include "OxDocumentUtils.h"
#include "PexClientUtil.h"
#include "RegisterSheetControls.h"
#include "ScopedFileSizeLimit.h"
#include "ScriptedDialogProvider.h"
#include "StrovinCategoryUniIdentities.h"
#include "UI/Dlg/OxDetailListWidget.h"
#include "WarningLog.h"
#include "XlsReadBack.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>

namespace
{

using namespace detaillisttest;
using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using Scripted = tolv::ScriptedDialogProvider;

// Stands in for the configuration dialog's command: notes the parameters it runs with.
class ConfigDialogProbe : public tolv::CommandBase
{
public:
    // The probe keeps a reference to the caller's optional, so that optional must outlive the
    // registered command. The name given to the base class is the one the settings test later
    // passes to UnregisterCommand.
    explicit ConfigDialogProbe(std::optional<tolv::CommandParameters>& received)
        : CommandBase(L"oxCreateDetailListConfigDialog"), m_received(received)
    {
    }
    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters& parameters) override
    {
        // Turns the optional from empty to filled, so has_value() tells whether the command ran at
        // all, even with no parameters. The empty owner returned next means there is no action to
        // carry on with.
        m_received = parameters;
        return tolv::OwnerPtr<tolv::IAction>();
    }

private:
    std::optional<tolv::CommandParameters>& m_received;
};

// Returns the recorded actions in the order they were recorded, so a comparison with a list checks
// both order and number. The group is checked here for each record, which lets callers compare
// action names alone.
std::vector<std::wstring> UsageActions()
{
    std::vector<std::wstring> actions;
    for (const pex::PexActionRecord& record : pex::PexClientUtil::GetRecordedActions())
    {
        EXPECT_EQ(record.group, L"noGroup");
        actions.push_back(record.action);
    }
    return actions;
}

// Collects the texts in the order findChildren reports the buttons, and the tests compare that
// order too. It also checks that each button's object name equals its text, because Button() looks
// buttons up by object name.
QStringList ButtonTexts(const QWidget& window)
{
    QStringList texts;
    for (const QPushButton* pButton : window.findChildren<QPushButton*>())
    {
        EXPECT_EQ(pButton->objectName(), pButton->text());
        texts << pButton->text();
    }
    return texts;
}

// Finds a button through its object name, which ButtonTexts() checks against the visible text. The
// result is null when the window has no such button, so a caller that clicks it must name one that
// exists.
QPushButton* Button(const QWidget& window, const QString& text)
{
    return window.findChild<QPushButton*>(text);
}

// A column schedule of the current document: title, header, one row per type and storey,
// subtotals per storey and the total row.
class OperaterDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        oxsheet::RegisterSheetControls();
        // The window takes its document from the current one and stays empty without it, so the
        // document must be active before a test builds a window.
        tolv::IDocumentManager::Get()->ActivateDocument(m_document.Get());
        tolv::IDocument& document = *m_document.Get();
        const tolv::ElementId kz1 =
            document.CreateInstanceType(S::BICU_FRAMED_COLUMN, L"KZ1")->GetElementId();
        const tolv::ElementId kz2 =
            document.CreateInstanceType(S::BICU_FRAMED_COLUMN, L"KZ2")->GetElementId();
        // The volumes add up to 1.5 + 0.75 + 2.25 = 4.5. Tests that add a column of 4.0 rely on
        // this sum: the total then becomes 8.5.
        AddColumn(kz1, L"1F", 1.5);
        AddColumn(kz2, L"1F", 0.75);
        AddColumn(kz1, L"2F", 2.25);
        TemplateDefinition definition;
        definition.name = L"框架柱明细表";
        definition.categories = {S::BICU_FRAMED_COLUMN};
        // The column order matters to the tests: the storey is read as column 1 and the volume as
        // column 3 in the widget, which are columns 0 and 2 in the exported file.
        definition.columns = {{L"所属楼层", 4, P::PARAM_STOREY, false},
                              {L"类型名称", 4, {}, false},
                              {L"体积", 3, P::PARAM_VOLUME, true},
                              {L"数量", 2, {}, true}};
        definition.subtotals = {L"所属楼层"};
        // The template comes first because the table is made from it. Both pointers are only
        // borrowed here, and the fixture never deletes them.
        m_pTemplate = WriteTemplate(document, definition);
        m_pTable = MakeTable(document, m_pTemplate);
        // Recorded actions and warnings are shared by all tests, so whatever the setup or an
        // earlier test left is dropped here. From now on the lists hold only what the test itself
        // causes.
        pex::PexClientUtil::ClearRecordedActions();
        WarningLog::Clear();
    }
    void TearDown() override
    {
        // Commands sent by a test run now, not in the next one.
        QApplication::processEvents();
        WarningLog::Clear();
    }

    // Adds an element to the document only; the table keeps its old rows until it is updated.
    // Tests use this to make table and document differ. InvalidID as the type gives a column
    // without a type.
    void AddColumn(const tolv::ElementId& type, const std::wstring& storey, double volume)
    {
        tolv::IInstance* pInstance = m_document.AddInstance(S::BICU_FRAMED_COLUMN, L"", type);
        DetailListTestModel::SetParameters(pInstance,
                                           {Text(P::PARAM_STOREY, storey), Number(P::PARAM_VOLUME, volume)});
    }

    // Returns null when the window holds no table widget.
    static ox::OxDetailListWidget* WidgetOf(const QWidget& window)
    {
        return window.findChild<ox::OxDetailListWidget*>();
    }

    // Members are destroyed in reverse order, so the document, declared first, goes last. The
    // temporary directory goes first and takes the exported files with it.
    ModuleTestDocument m_document;
    ox::IOxDetailListTemplate* m_pTemplate = nullptr;
    ox::IOxDetailListTable* m_pTable = nullptr;
    Scripted m_dialogs;
    QTemporaryDir m_dir;
};

TEST_F(OperaterDlgTest, TheWindowShowsTheTableBelowItsThreeButtons)
{
    ox::OxDetailListWidgetOperaterDlg window(m_pTable, nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("明细表"));
    EXPECT_EQ(window.size(), QSize(800, 600));
    EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(ButtonTexts(window), (QStringList{"手动更新", "导出明细表", "设置"}));
    ox::OxDetailListWidget* pWidget = WidgetOf(window);
    ASSERT_NE(pWidget, nullptr);
    // The widget sits directly in the window, so its y() below is measured in window coordinates.
    EXPECT_EQ(pWidget->parentWidget(), &window);
    EXPECT_EQ(pWidget->GetCellString(1, 1, 0), QStringLiteral("框架柱明细表"));
    EXPECT_TRUE(WarningLog::Messages().empty());

    // The buttons sit left of the table, in one row above it.
    window.show();
    // Positions are compared only after the window is shown and pending events are handled,
    // because the layout places the children then.
    QApplication::processEvents();
    EXPECT_LT(Button(window, "手动更新")->x(), Button(window, "导出明细表")->x());
    EXPECT_LT(Button(window, "导出明细表")->x(), Button(window, "设置")->x());
    EXPECT_LT(Button(window, "设置")->geometry().bottom(), pWidget->y());
    // Saves a picture of the window only when the environment variable names a directory; a normal
    // run writes nothing.
    if (qEnvironmentVariableIsSet("OX_GRAB_DIR"))
        window.grab().save(
            QDir(qEnvironmentVariable("OX_GRAB_DIR")).filePath("OxDetailListWidgetOperaterDlg.png"));
}

TEST_F(OperaterDlgTest, ATemplateOfTypeZeroOrAMissingTemplateHasNoSettingsButton)
{
    // Type zero has to be set before the window is built, as the buttons are checked straight
    // after construction.
    m_pTemplate->SetTemplateType(0);
    {
        ox::OxDetailListWidgetOperaterDlg window(m_pTable, nullptr);
        EXPECT_EQ(ButtonTexts(window), (QStringList{"手动更新", "导出明细表"}));
        EXPECT_NE(WidgetOf(window), nullptr);
        EXPECT_TRUE(WarningLog::Messages().empty());
    }
    // The table of a deleted template still shows its cells and can be exported.
    m_pTable->SetTemplateId(tolv::ElementId(987654));
    ox::OxDetailListWidgetOperaterDlg window(m_pTable, nullptr);
    EXPECT_EQ(ButtonTexts(window), (QStringList{"手动更新", "导出明细表"}));
    ASSERT_NE(WidgetOf(window), nullptr);
    EXPECT_EQ(WidgetOf(window)->GetCellString(1, 1, 0), QStringLiteral("框架柱明细表"));
    EXPECT_EQ(WarningLog::Messages(), (std::vector<std::wstring>{L"明细表模板为空"}));
}

TEST(OperaterDlgWithoutDocumentTest, WithoutATableOrACurrentDocumentTheWindowIsEmpty)
{
    // This test uses no fixture, so no document is activated for it. The check stops the test if
    // one is still current, since the second case would then not reach its warning.
    ASSERT_EQ(ox::OxDocumentUtils::GetCurrentDocument(), nullptr);
    widgettest::FakeDetailListTable table;
    // A null table is reported before the document matters. The fake table gets past that first
    // check and so reaches the one for the missing document.
    const std::vector<std::pair<ox::IOxDetailListTable*, std::wstring>> cases{
        {nullptr, L"m_pDetailListTableView为空"}, {&table, L"pDoc为空"}};
    for (const auto& [pTable, warning] : cases)
    {
        WarningLog::Clear();
        ox::OxDetailListWidgetOperaterDlg window(pTable, nullptr);
        EXPECT_TRUE(ButtonTexts(window).isEmpty());
        EXPECT_EQ(window.findChild<ox::OxDetailListWidget*>(), nullptr);
        EXPECT_TRUE(window.windowTitle().isEmpty());
        // The size is set even when the window stays empty, while the title is not.
        EXPECT_EQ(window.size(), QSize(800, 600));
        EXPECT_EQ(WarningLog::Messages(), (std::vector<std::wstring>{warning}));
    }
    WarningLog::Clear();
}

TEST_F(OperaterDlgTest, UpdateRegeneratesTheTableInATransactionAndRebuildsTheWidget)
{
    ox::OxDetailListWidgetOperaterDlg window(m_pTable, nullptr);
    const int rowsBefore = m_pTable->GetRowCount();
    // A storey the table doesn't have yet adds two rows on update, its own and its subtotal, so
    // the row count must grow.
    AddColumn(tolv::ElementId::InvalidID, L"3F", 4.0);
    Button(window, "手动更新")->click();
    EXPECT_GT(m_pTable->GetRowCount(), rowsBefore);
    // The update must have ended its transaction by the time the click returns, or later changes
    // to the document would be blocked.
    EXPECT_FALSE(tolv::IUserTransaction::IsInUserTransaction(m_document.Get(), nullptr));
    // The widget is looked up after the click, so the pointer is right even if the update put a
    // new one in place.
    ox::OxDetailListWidget* pWidget = WidgetOf(window);
    // The widget has ten more rows than the table. With the fixture's rows plus the two for 3F the
    // table has 10 rows, so the widget has 20.
    EXPECT_EQ(pWidget->GetRows(0), m_pTable->GetRowCount() + 10);
    bool shown = false;
    // Searches every row, so the test doesn't depend on where the new storey is sorted in.
    for (int row = 1; row <= m_pTable->GetRowCount(); ++row)
        shown = shown || pWidget->GetCellString(1, row, 0) == QStringLiteral("3F");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(WarningLog::Messages().empty());
}

TEST_F(OperaterDlgTest, UpdateChangesNothingWhileTheDocumentIsInAnotherTransaction)
{
    ox::OxDetailListWidgetOperaterDlg window(m_pTable, nullptr);
    const int rowsBefore = m_pTable->GetRowCount();
    AddColumn(tolv::ElementId::InvalidID, L"3F", 4.0);
    // This transaction stays open until the test ends, so the one the update asks for cannot be
    // created. The update must then stop before it touches the table.
    tolv::OwnerPtr<tolv::IUserTransaction> opOther =
        tolv::IUserTransaction::Create(m_document.Get(), L"别的", true);
    ASSERT_TRUE(opOther);
    WarningLog::Clear();
    Button(window, "手动更新")->click();
    EXPECT_EQ(m_pTable->GetRowCount(), rowsBefore);
    // Looks only at the last warning, as others may be logged before it.
    EXPECT_EQ(WarningLog::Messages().back(), L"opTransaction为空");
}

TEST_F(OperaterDlgTest, AnUpdateThatCannotReadTheStoredScopeKeepsTheTableAndSaysSo)
{
    // The brackets are balanced, so this setting fails for its nesting of 2000 arrays and not for
    // its syntax. The other settings are a text cut off in the middle, a JSON null and an empty
    // text.
    const std::wstring deep = L"{\"统计楼层\":" + std::wstring(2000, L'[') + std::wstring(2000, L']') + L"}";
    const std::pair<int, std::wstring> damaged[] = {
        {1, deep}, {1, L"{\"统计楼层\":[\"1F\""}, {3, L"null"}, {7, L""}};
    ox::OxDetailListWidgetOperaterDlg window(m_pTable, nullptr);
    ox::OxDetailListWidget* pWidget = WidgetOf(window);
    const int rowsBefore = m_pTable->GetRowCount();
    // The last row is the total row and column 3 the volume, so this text changes as soon as an
    // update counts one of the added columns.
    const QString totalBefore = pWidget->GetCellString(3, rowsBefore, 0);
    ASSERT_FALSE(totalBefore.isEmpty());
    for (const auto& [type, setting] : damaged)
    {
        SCOPED_TRACE(type);
        m_pTemplate->SetStatisticalScopeType(type);
        m_pTemplate->SetStatisticalScopeSetting(setting);
        // Each round adds another column, so an update that went through by mistake would change
        // the rows or the total checked below.
        AddColumn(tolv::ElementId::InvalidID, L"3F", 4.0);
        // The answer must be queued before the click, because the message box opens and is
        // answered while click() runs.
        m_dialogs.QueueMessageBoxAnswer(1);
        Button(window, "手动更新")->click();
        ASSERT_EQ(m_dialogs.GetCalls().size(), 1u);
        const Scripted::Call& message = m_dialogs.GetCalls()[0];
        EXPECT_EQ(message.kind, Scripted::Kind::MessageBox);
        EXPECT_EQ(message.title, L"更新明细表");
        EXPECT_EQ(message.text, L"无法读取明细表保存的统计范围，明细表未更新。");
        EXPECT_EQ(message.buttonSet, 1);
        EXPECT_EQ(m_pTable->GetRowCount(), rowsBefore);
        EXPECT_EQ(pWidget->GetCellString(3, rowsBefore, 0), totalBefore);
        EXPECT_FALSE(tolv::IUserTransaction::IsInUserTransaction(m_document.Get(), nullptr));
        // Empties the list so that the next round again expects exactly one call.
        m_dialogs.ClearCalls();
    }
    WarningLog::Clear();
}

TEST_F(OperaterDlgTest, ExportWritesTheChosenFileAndSaysSo)
{
    ox::OxDetailListWidgetOperaterDlg window(m_pTable, nullptr);
    const QString path = m_dir.filePath(QStringLiteral("柱.xls"));
    // Both answers are queued in advance, since the save dialog and the message box open one after
    // the other within the click.
    m_dialogs.QueueSaveFilePath(path.toStdWString());
    m_dialogs.QueueMessageBoxAnswer(1);
    Button(window, "导出明细表")->click();

    ASSERT_EQ(m_dialogs.GetCalls().size(), 2u);
    const Scripted::Call& save = m_dialogs.GetCalls()[0];
    EXPECT_EQ(save.kind, Scripted::Kind::SaveFile);
    EXPECT_EQ(save.title, L"导出明细表");
    // For a save dialog the recorded text is the directory it starts in.
    EXPECT_EQ(save.text, tolv::FileSystem::GetAppDataDirPath());
    EXPECT_EQ(save.filter, L"(*.xls)");
    EXPECT_EQ(save.defaultFileName, L"框架柱明细表.xls");
    const Scripted::Call& message = m_dialogs.GetCalls()[1];
    EXPECT_EQ(message.kind, Scripted::Kind::MessageBox);
    EXPECT_EQ(message.title, L"导出明细表");
    EXPECT_EQ(message.text, L"导出完成！");
    EXPECT_EQ(message.buttonSet, 1);
    // One click records two actions, the general one first.
    EXPECT_EQ(UsageActions(),
              (std::vector<std::wstring>{L"OxLogGeneralDerailListCmd", L"OxLogExportDetailListCmd"}));
    // Row and column count from 0 in the file but from 1 in the widget, so cell (0, 0) is the
    // title that GetCellString(1, 1, 0) returns.
    const QJsonObject cell = xlsreadback::CellAt(xlsreadback::ReadSheets(path).first().toObject(), 0, 0);
    EXPECT_EQ(cell.value(QStringLiteral("value")).toString(), QStringLiteral("框架柱明细表"));
}

TEST_F(OperaterDlgTest, CancellingTheSaveDialogWritesNothingAndReportsNothing)
{
    ox::OxDetailListWidgetOperaterDlg window(m_pTable, nullptr);
    // An empty path is how the scripted dialog reports a cancel. No message box answer is queued,
    // as none may open.
    m_dialogs.QueueSaveFilePath(std::wstring());
    Button(window, "导出明细表")->click();
    ASSERT_EQ(m_dialogs.GetCalls().size(), 1u);
    EXPECT_EQ(m_dialogs.GetCalls()[0].kind, Scripted::Kind::SaveFile);
    // The same two actions are recorded as for a finished export, so recording doesn't depend on
    // the user choosing a file.
    EXPECT_EQ(UsageActions(),
              (std::vector<std::wstring>{L"OxLogGeneralDerailListCmd", L"OxLogExportDetailListCmd"}));
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(WarningLog::Messages().empty());
}

TEST_F(OperaterDlgTest, AnExportTheControlRefusesSaysItFailedAndWhy)
{
    const QString kept = m_dir.filePath(QStringLiteral("只读.xls"));
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    // The file is made read-only after it was written; its content is read again at the end to
    // show that the refused export left it alone.
    ASSERT_TRUE(QFile::setPermissions(kept, QFileDevice::ReadOwner));
    const QString full = m_dir.filePath(QStringLiteral("满.xls"));
    // Each case makes the export fail for another reason. The long name has 252 letters plus
    // ".xls", 256 characters, one more than the usual limit of 255. The last case allows files of
    // 512 bytes, less than the export needs.
    const struct Case
    {
        QString path;
        std::wstring reason;
        rlim_t sizeLimit;
    } cases[] = {
        {m_dir.filePath(QStringLiteral("没有的目录/柱.xls")), L"No such file or directory", RLIM_INFINITY},
        {m_dir.filePath(QString(252, QLatin1Char('n')) + ".xls"), L"File name too long", RLIM_INFINITY},
        {kept, L"is read-only", RLIM_INFINITY},
        // A full disk fails the write as a file beyond the process's size limit does.
        {full, L"File too large", 512},
    };
    ox::OxDetailListWidgetOperaterDlg window(m_pTable, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.reason);
        m_dialogs.ClearCalls();
        m_dialogs.QueueSaveFilePath(c.path.toStdWString());
        m_dialogs.QueueMessageBoxAnswer(1);
        {
            // The limit applies to the whole process, so it lives only in this block, around the
            // click. The checks after it run without the limit.
            std::optional<ScopedFileSizeLimit> limit;
            if (c.sizeLimit != RLIM_INFINITY)
                limit.emplace(c.sizeLimit);
            Button(window, "导出明细表")->click();
        }
        ASSERT_EQ(m_dialogs.GetCalls().size(), 2u);
        EXPECT_EQ(m_dialogs.GetCalls()[1].title, L"导出明细表");
        EXPECT_EQ(m_dialogs.GetCalls()[1].text, L"导出失败！\n" + c.path.toStdWString() + L"：" + c.reason);
    }
    QFile readBack(kept);
    ASSERT_TRUE(readBack.open(QIODevice::ReadOnly));
    EXPECT_EQ(readBack.readAll(), QByteArray("kept"));
    // A write that fails midway must not leave a partial file behind.
    EXPECT_FALSE(QFile::exists(full));
    WarningLog::Clear();
}

TEST_F(OperaterDlgTest, ATextLongerThanAFileCellHoldsIsCutAndTheMessageNamesItsCells)
{
    // 40000 characters are more than the 32767 a cell of the file can hold.
    const std::wstring longStorey(40000, L'楼');
    AddColumn(tolv::ElementId::InvalidID, longStorey, 4.0);
    // The table is updated before the window is built, so the widget already shows the long text
    // when it is first filled.
    m_pTable->Update();
    ox::OxDetailListWidgetOperaterDlg window(m_pTable, nullptr);
    std::vector<std::wstring> cutCells;
    for (int row = 1; row <= m_pTable->GetRowCount(); ++row)
    {
        // The widget still holds the whole text, as only the file is cut. That lets the test work
        // out the cell names itself: a long text in column 1 of row 7 would give "A7".
        if (WidgetOf(window)->GetCellString(1, row, 0).size() > 32767)
            cutCells.push_back(L"A" + std::to_wstring(row));
    }
    ASSERT_EQ(cutCells.size(), 2u); // the storey's row and its subtotal
    const QString path = m_dir.filePath(QStringLiteral("长文字.xls"));
    m_dialogs.QueueSaveFilePath(path.toStdWString());
    m_dialogs.QueueMessageBoxAnswer(1);
    Button(window, "导出明细表")->click();
    ASSERT_EQ(m_dialogs.GetCalls().size(), 2u);
    EXPECT_EQ(m_dialogs.GetCalls()[1].text,
              L"导出完成！\n以下单元格的文字超过32767个字符，已截断：" + cutCells[0] + L"、" + cutCells[1]);
    // The other cells are all there.
    const QJsonObject sheet = xlsreadback::ReadSheets(path).first().toObject();
    // GetRowCount() is also the number of the last row counted from 1, so the total row in the
    // file has the index lastRow - 1.
    const int lastRow = m_pTable->GetRowCount();
    EXPECT_EQ(xlsreadback::CellAt(sheet, lastRow - 1, 0).value(QStringLiteral("value")).toString(),
              QStringLiteral("合计"));
    // The total still includes the row with the cut text: 4.5 from the fixture plus 4.0 gives 8.5.
    EXPECT_DOUBLE_EQ(xlsreadback::CellAt(sheet, lastRow - 1, 2).value(QStringLiteral("value")).toDouble(),
                     8.5);
    WarningLog::Clear();
}

TEST_F(OperaterDlgTest, TheProposedFileNameHoldsNoCharacterAFileNameCannotHold)
{
    const std::vector<std::pair<std::wstring, std::wstring>> names{
        {L"梁/柱:明细*表?", L"梁_柱_明细_表_.xls"}, {L"a\\b\"c<d>e|f", L"a_b_c_d_e_f.xls"},
        {L"一层\t明细", L"一层_明细.xls"},          {L"已有后缀.XLS", L"已有后缀.XLS"},
        {L"v1.2 明细表", L"v1.2 明细表.xls"},       {L"a:b\u202Egpj.", L"a_b_gpj..xls"},
        {L"\uFEFF表\u200B", L"_表_.xls"},           {L"标签\U000E0041", L"标签_.xls"}};
    ox::OxDetailListWidgetOperaterDlg window(m_pTable, nullptr);
    for (const auto& [name, fileName] : names)
    {
        // The name changes while the window is open, so the proposal must be built at each click
        // and not once in the constructor.
        m_pTable->SetName(name);
        m_dialogs.ClearCalls();
        m_dialogs.QueueSaveFilePath(std::wstring());
        Button(window, "导出明细表")->click();
        ASSERT_EQ(m_dialogs.GetCalls().size(), 1u);
        EXPECT_EQ(m_dialogs.GetCalls()[0].defaultFileName, fileName);
    }
}

TEST_F(OperaterDlgTest, SettingsClosesTheWindowAndReopensTheConfigurationWithBothIds)
{
    // Declared before the command is registered, because the probe writes to it through a
    // reference.
    std::optional<tolv::CommandParameters> received;
    tolv::ICommandManager* pCommands = tolv::ICommandManager::Get();
    ASSERT_TRUE(pCommands->RegisterCommand(L"OxUiTable",
                                           tolv::OwnerPtr<tolv::ICommand>(new ConfigDialogProbe(received))));
    ox::OxDetailListWidgetOperaterDlg window(m_pTable, nullptr);
    // exec() blocks until the window closes, so the click is queued first and delivered by the
    // event loop that exec() runs.
    QMetaObject::invokeMethod(Button(window, "设置"), "click", Qt::QueuedConnection);
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    // The command is sent through the event loop, so pending events must be handled while the
    // probe is still registered.
    QApplication::processEvents();
    pCommands->UnregisterCommand(L"oxCreateDetailListConfigDialog");

    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->at(L"DetailListTemplateId").AsInt64(), m_pTemplate->GetElementId().AsInt64());
    EXPECT_EQ(received->at(L"DetailListTableId").AsInt64(), m_pTable->GetElementId().AsInt64());
    // Together with the two lookups above, this shows that nothing but the two ids is passed on.
    EXPECT_EQ(received->size(), 2u);
    EXPECT_EQ(UsageActions(), (std::vector<std::wstring>{L"OxLogDetailListSettingsCmd"}));
}

} // namespace
