// Exporting and importing the configuration from the create dialog: where the file dialogs
// start, what the user is told, and the dialog refilled after a whole import only.

#include "BuiltInCategoryUniIdentities.h"
#include "CreateDialogTestSupport.h"
#include "DebugMessageMgr.h"
#include "FilePath.h"
#include "FilePathManager.h"
#include "IOxDetailListTemplate.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "Interaction/OxDetailListTemplateConfigXmlUtils.h"
#include "RilpUiPlatformUtils.h"
#include "ScriptedDialogProvider.h"
#include "StrovinCategoryUniIdentities.h"
#include "UI/Dlg/OxCreateDetailListDlg.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

using S = ox::StrovinCategoryUniIdentities;
using Call = tolv::ScriptedDialogProvider::Call;
using Kind = tolv::ScriptedDialogProvider::Kind;

// Exports and imports real XML files in a temporary folder while a scripted provider answers the
// file dialogs and message boxes. Each test queues its answers, clicks a button, then checks the
// recorded calls, the widgets and the builder. Answers have to be queued before the click that
// uses them, and recorded calls are cleared before a second action whose calls are to be counted
// alone. Open supplies either a configured dialog to export from or an untouched one to import
// into.
class ConfigFileTest : public CreateDialogTest
{
protected:
    // A constructor cannot use googletest's fatal ASSERT macros, so an unusable folder is reported
    // as a non-fatal failure.
    ConfigFileTest() { EXPECT_TRUE(m_folder.isValid()); }

    // Joins the names without touching the disk, so it also serves for files and folders that do
    // not exist.
    std::wstring PathOf(const char* fileName) const
    {
        return m_folder.filePath(QString::fromUtf8(fileName)).toStdWString();
    }

    // A dialog on a new list; `configure` chooses shear walls and two marked columns.
    std::unique_ptr<ox::OxCreateDetailListDlg> Open(ox::OxDetailListTemplateBuilder*& pBuilder,
                                                    bool configure)
    {
        // pBuilder keeps pointing to the builder after the move below, so callers may use it as
        // long as they hold the returned dialog.
        tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = MakeBuilder(pBuilder);
        if (configure)
        {
            ox::OxDetailListCategoryAndParamBuilder* pCategories = opBuilder->GetCategoryAndParamBuilder();
            // The selection stores whole category infos rather than ids, so the shear wall entry
            // is searched for in its group and copied.
            for (const ox::OxDetailListCategoryInfo& info :
                 pCategories->GetCategoriesByGroupName(L"主体结构"))
            {
                if (info.GetCategoryUid() == S::BICU_SHEAR_WALL)
                    pCategories->GetSelectedCategories()[L"主体结构"].push_back(info);
            }
            ox::OxDetailListSelectedParamBuilder* pColumns = opBuilder->GetSelectedParamBuilder();
            pColumns->Add(L"长度");
            pColumns->Add(L"厚度");
            pColumns->GetSumWords() = {L"长度"};
            pColumns->GetTotalWords() = {L"厚度"};
            // Merge, the name and the two marks differ from an untouched builder, so an import
            // that skips one of them can be noticed.
            pColumns->SetIsMergeSameLines(true);
            opBuilder->SetName(L"导出的表");
        }
        return std::make_unique<ox::OxCreateDetailListDlg>(std::move(opBuilder), m_document.Get(), nullptr);
    }

    static void Click(QWidget& dialog, const char* button)
    {
        dialog.findChild<QPushButton*>(button)->click();
    }

    // The calls of one kind, in order.
    std::vector<Call> Calls(Kind kind) const
    {
        // Returns copies, so a result stays usable after ClearCalls().
        std::vector<Call> calls;
        for (const Call& call : m_dialogs.GetCalls())
        {
            if (call.kind == kind)
                calls.push_back(call);
        }
        return calls;
    }

    // The one message box shown: "title | text".
    std::wstring Message() const
    {
        // Counts the boxes since the last ClearCalls(), so a test that triggers a second box must
        // clear the calls in between.
        const std::vector<Call> boxes = Calls(Kind::MessageBox);
        EXPECT_EQ(boxes.size(), 1u);
        // An empty result makes the caller's comparison fail instead of reading the last element
        // of an empty vector.
        if (boxes.empty())
            return std::wstring();
        EXPECT_EQ(boxes.back().buttonSet, 1);
        return boxes.back().title + L" | " + boxes.back().text;
    }

    // "长度$ 厚度#": the rows of the chosen-column list with their marks.
    static std::string Rows(QWidget& dialog)
    {
        std::string text;
        auto* pList = dialog.findChild<QListWidget*>("selParamList");
        for (int i = 0; i < pList->count(); ++i)
        {
            QWidget* pRow = pList->itemWidget(pList->item(i));
            // The space goes before every row but the first, so the text has no trailing blank.
            // The marks are tested with isHidden(), which also works on a dialog that was never
            // shown.
            text += (i ? " " : "") + pList->item(i)->text().toStdString() +
                    (pRow && !pRow->findChild<QPushButton*>("Btn_sum")->isHidden() ? "$" : "") +
                    (pRow && !pRow->findChild<QPushButton*>("Btn_total")->isHidden() ? "#" : "");
        }
        return text;
    }

    // Deletes the folder and the files written into it when the fixture is destroyed.
    QTemporaryDir m_folder;
    tolv::ScriptedDialogProvider m_dialogs;
};

TEST_F(ConfigFileTest, ExportStartsInTheDocumentsFolderAndNamesTheFile)
{
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = Open(pBuilder, true);
    const std::wstring path = PathOf("配置.xml");
    // One click uses both answers: the path for the save dialog, then the answer for the message
    // that reports the result.
    m_dialogs.QueueSaveFilePath(path);
    m_dialogs.QueueMessageBoxAnswer(1);
    Click(*dialog, "Btn_export");

    const std::vector<Call> saves = Calls(Kind::SaveFile);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].title, L"导出明细表配置");
    // The suggested name is part of the starting path, which is why the separate default file name
    // is expected to be empty.
    EXPECT_EQ(saves[0].text,
              tolv::FilePath::Combine(ox::RilpUiPlatformUtils::GetDefaultUserDocumentsPath(), L"明细表配置"));
    EXPECT_EQ(saves[0].filter, L"XML文件(*.XML)");
    EXPECT_TRUE(saves[0].defaultFileName.empty());
    EXPECT_EQ(Message(), L"导出配置提示 | 导出明细表至文件" + path + L"成功!");
    // The message alone would not prove that anything was written.
    EXPECT_TRUE(QFile::exists(QString::fromStdWString(path)));
}

TEST_F(ConfigFileTest, AnExportThatDoesNotHappenSaysSoAndWhy)
{
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = Open(pBuilder, true);
    // An empty path stands for a cancelled save dialog. The message then has no reason attached,
    // unlike the failed write further down.
    m_dialogs.QueueSaveFilePath(L"");
    m_dialogs.QueueMessageBoxAnswer(1);
    Click(*dialog, "Btn_export");
    EXPECT_EQ(Message(), L"导出配置提示 | 导出明细表配置失败!");

    m_dialogs.ClearCalls();
    // The folder in this path is never created, so the file cannot be opened for writing.
    const std::wstring unwritable = PathOf("没有的文件夹/配置.xml");
    m_dialogs.QueueSaveFilePath(unwritable);
    m_dialogs.QueueMessageBoxAnswer(1);
    Click(*dialog, "Btn_export");
    const std::wstring message = Message();
    // rfind with position 0 is a prefix test. The line break in the prefix shows that a reason
    // follows, and the next check wants the path in it.
    EXPECT_EQ(message.rfind(L"导出配置提示 | 导出明细表配置失败!\n", 0), 0u)
        << QString::fromStdWString(message).toStdString();
    EXPECT_NE(message.find(unwritable), std::wstring::npos);
}

TEST_F(ConfigFileTest, AnImportRefillsTheDialogButKeepsTheNameField)
{
    const std::wstring path = PathOf("配置.xml");
    {
        // The inner block destroys the exporting dialog before the importing one opens, so the
        // settings can reach the second dialog through the file only.
        ox::OxDetailListTemplateBuilder* pExporter = nullptr;
        auto exporter = Open(pExporter, true);
        // Chosen through the widget, so the export must pick up a change made after the dialog was
        // opened.
        exporter->findChild<QRadioButton*>("radioButton_floor")->click();
        m_dialogs.QueueSaveFilePath(path);
        m_dialogs.QueueMessageBoxAnswer(1);
        Click(*exporter, "Btn_export");
    }
    m_dialogs.ClearCalls();

    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = Open(pBuilder, false);
    // Differs from the exported name 导出的表, so the last check can tell a kept name from an imported
    // one.
    dialog->findChild<QLineEdit*>("lineEdit_name")->setText(QString::fromUtf8("我的名字"));
    m_dialogs.QueueOpenFilePath(path);
    m_dialogs.QueueMessageBoxAnswer(1);
    Click(*dialog, "Btn_import");

    // Nothing was chosen yet, so nothing is asked first.
    const std::vector<Call> opens = Calls(Kind::OpenFile);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].title, L"导入明细表配置");
    // The import starts in the logs folder, whereas the export starts in the user's documents.
    EXPECT_EQ(opens[0].text, tolv::FilePathManager::Get()->GetLogsFolderPath().GetFullPath());
    EXPECT_EQ(opens[0].filter, L"XML文件(*.XML)");
    EXPECT_EQ(Message(), L"导入明细表配置提示 | 导入明细表配置成功!");
    EXPECT_EQ(Rows(*dialog), "长度$ 厚度#");
    // Read from the builder, while the rows, boxes and tree marks around it come from widgets; the
    // import has to refresh both sides.
    EXPECT_EQ(SelectionText(*pBuilder), "主体结构: 剪力墙");
    EXPECT_TRUE(dialog->findChild<QCheckBox*>("checkBox_merge")->isChecked());
    EXPECT_TRUE(dialog->findChild<QRadioButton*>("radioButton_floor")->isChecked());
    EXPECT_FALSE(dialog->findChild<QPushButton*>("Btn_floor")->isHidden());
    const std::string marks = TreeMarks(*dialog->findChild<QTreeWidget*>("familyNameTree"));
    EXPECT_NE(marks.find("剪力墙:2"), std::string::npos) << marks;
    EXPECT_EQ(dialog->findChild<QLineEdit*>("lineEdit_name")->text(), QString::fromUtf8("我的名字"));
}

TEST_F(ConfigFileTest, AnImportOverAChoiceAsksFirst)
{
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = Open(pBuilder, true);
    // No path is queued for the open dialog, because this answer must end the import before a file
    // is asked for.
    m_dialogs.QueueMessageBoxAnswer(4);
    Click(*dialog, "Btn_import");
    const std::vector<Call> boxes = Calls(Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, L"注意");
    EXPECT_EQ(boxes[0].text,
              L"导入新的配置，您刚刚进行的配置将不被保存!\n您可以通过创建或导出的方式来进行保存。");
    EXPECT_EQ(boxes[0].buttonSet, 5);
    EXPECT_TRUE(Calls(Kind::OpenFile).empty());
}

TEST_F(ConfigFileTest, AFailedImportSaysWhyAndChangesNothing)
{
    QFile broken(QString::fromStdWString(PathOf("坏的.xml")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The elements are left unclosed, so the file exists and can be read but is not well-formed
    // XML.
    broken.write("<OxDetailListTempalteCfg><TemplateName>半个");
    // Closing flushes the text to disk before the dialog reads the file.
    broken.close();
    struct Case
    {
        const char* what;
        std::wstring path;
        // Whether text explaining the failure must follow the fixed sentence; cancelling gives the
        // sentence alone.
        bool reason;
    };
    for (const Case& c : {Case{"cancelled", L"", false}, Case{"missing", PathOf("没有.xml"), true},
                          Case{"broken", PathOf("坏的.xml"), true}})
    {
        SCOPED_TRACE(c.what);
        ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
        auto dialog = Open(pBuilder, true);
        m_dialogs.ClearCalls();
        // The answers follow the course of the click: the question about the existing choice, the
        // file path, then the failure message. That makes two message boxes, and the second is the
        // one examined.
        m_dialogs.QueueMessageBoxAnswer(1);
        m_dialogs.QueueOpenFilePath(c.path);
        m_dialogs.QueueMessageBoxAnswer(1);
        Click(*dialog, "Btn_import");
        const std::vector<Call> boxes = Calls(Kind::MessageBox);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].title, L"导入明细表配置提示");
        const std::wstring failure = L"导入明细表配置失败!";
        // The sentence has 10 characters, so a text with a reason needs at least 12: one for a
        // separator and one or more for the reason.
        if (c.reason)
            EXPECT_GT(boxes[1].text.size(), failure.size() + 1)
                << QString::fromStdWString(boxes[1].text).toStdString();
        else
            EXPECT_EQ(boxes[1].text, failure);
        EXPECT_EQ(boxes[1].text.rfind(failure, 0), 0u);
        // The builder was configured before the import, so rows, selection and name must all still
        // be those set by Open, even after the broken file was read.
        EXPECT_EQ(Rows(*dialog), "长度$ 厚度#");
        EXPECT_EQ(SelectionText(*pBuilder), "主体结构: 剪力墙");
        EXPECT_EQ(pBuilder->GetName(), L"导出的表");
    }
}

TEST_F(ConfigFileTest, WhatThisProjectDoesNotKnowGoesOutAndComesBackUnchanged)
{
    // A list of shear walls and beams, a category the catalogue lacks, with a summed column that
    // no parameter of this model has.
    const ox::IOxDetailListTemplate* pTemplate = interactiontest::AddTemplate(
        m_document.Get(), {S::BICU_SHEAR_WALL, tolv::BuiltInCategoryUniIdentities::BICU_BEAM});
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto reopened = MakeDialog(pBuilder, pTemplate->GetElementId());
    EXPECT_EQ(SelectionText(*pBuilder), "主体结构: 剪力墙; 其他类别: 梁");
    // Added to the builder behind the open dialog's back. The column still reaches the file, so
    // the export works from the builder and not from the list widget.
    pBuilder->GetSelectedParamBuilder()->Add(L"外部面积");
    pBuilder->GetSelectedParamBuilder()->GetSumWords() = {L"外部面积"};
    const std::wstring path = PathOf("外来.xml");
    m_dialogs.QueueSaveFilePath(path);
    m_dialogs.QueueMessageBoxAnswer(1);
    Click(*reopened, "Btn_export");
    EXPECT_EQ(Message(), L"导出配置提示 | 导出明细表至文件" + path + L"成功!");
    // Message() expects a single box, so the export's box must be gone before the import reports
    // its own.
    m_dialogs.ClearCalls();

    ox::OxDetailListTemplateBuilder* pImporter = nullptr;
    auto dialog = Open(pImporter, false);
    m_dialogs.QueueOpenFilePath(path);
    m_dialogs.QueueMessageBoxAnswer(1);
    Click(*dialog, "Btn_import");
    EXPECT_EQ(Message(), L"导入明细表配置提示 | 导入明细表配置成功!");
    EXPECT_EQ(SelectionText(*pImporter), "主体结构: 剪力墙; 其他类别: 梁");
    const std::string marks = TreeMarks(*dialog->findChild<QTreeWidget*>("familyNameTree"));
    EXPECT_NE(marks.find("其他类别:2 梁:2"), std::string::npos) << marks;
    // Shown as any column the registry does not know: marked, but its mark cannot be changed.
    EXPECT_EQ(Rows(*dialog), "外部面积$");
    // The button state belongs to the current column, so the row is selected before the button is
    // checked.
    dialog->findChild<QListWidget*>("selParamList")->setCurrentRow(0);
    EXPECT_FALSE(dialog->findChild<QPushButton*>("Btn_sum")->isEnabled());

    m_dialogs.ClearCalls();
    const std::wstring again = PathOf("再次.xml");
    m_dialogs.QueueSaveFilePath(again);
    m_dialogs.QueueMessageBoxAnswer(1);
    Click(*dialog, "Btn_export");
    QFile first(QString::fromStdWString(path));
    QFile second(QString::fromStdWString(again));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    // Comparing the complete contents catches whatever the import dropped, reordered or altered,
    // including values that no widget shows.
    EXPECT_EQ(second.readAll().toStdString(), first.readAll().toStdString());
}

TEST_F(ConfigFileTest, ColumnsThisModelDoesNotKnowFillTheListQuietly)
{
    const std::wstring path = PathOf("外来列.xml");
    {
        ox::OxDetailListTemplateBuilder* pExporter = nullptr;
        auto exporter = Open(pExporter, true);
        ox::OxDetailListSelectedParamBuilder& params = *pExporter->GetSelectedParamBuilder();
        // Replaces the columns set by Open with a mix in which the known 长度 stands between unknown
        // ones, so the import must keep the order as well as the marks.
        params.GetSelectedParamsFW() = {L"外部甲", L"长度", L"外部乙", L"外部丙"};
        params.GetSumWords() = {L"外部甲", L"长度"};
        params.GetTotalWords() = {L"外部丙"};
        std::wstring message;
        // Calls the export function directly instead of clicking, so no save path or message
        // answer has to be queued here.
        ASSERT_TRUE(ox::OxDetailListTemplateConfigXmlUtils::ExportCofigFile(pExporter, path, message));
    }
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = Open(pBuilder, false);
    dialog->show();
    // Cleared after the dialog has opened and just before the import, so the final check counts
    // only what the import and the reads after it cause.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    m_dialogs.QueueOpenFilePath(path);
    m_dialogs.QueueMessageBoxAnswer(1);
    Click(*dialog, "Btn_import");
    EXPECT_EQ(Message(), L"导入明细表配置提示 | 导入明细表配置成功!");
    EXPECT_EQ(Rows(*dialog), "外部甲$ 长度$ 外部乙 外部丙#");
    auto* pList = dialog->findChild<QListWidget*>("selParamList");
    // Four columns were imported, and the last of them, index 3, must be current; the two button
    // checks below refer to it.
    EXPECT_EQ(pList->currentRow(), 3);
    // The last column is a subtotal nobody here knows: it can be neither summed nor made a
    // subtotal again by mistake, yet its mark can be taken off.
    EXPECT_FALSE(dialog->findChild<QPushButton*>("Btn_sum")->isEnabled());
    EXPECT_TRUE(dialog->findChild<QPushButton*>("Btn_total")->isEnabled());
    // The streamed text is evaluated only when the check fails, that is when there is at least one
    // warning, so front() and size() - 1 are valid there.
    EXPECT_TRUE(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().empty())
        << QString::fromStdWString(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().front().message)
               .toStdString()
        << " and " << tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size() - 1 << " more";
}

} // namespace
