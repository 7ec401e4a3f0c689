/*
 * Checks the dialog provider for runs without a user. It installs itself when constructed and puts
 * the former provider back when destroyed. In between it answers the platform's dialog calls at
 * once: message boxes with consent while noting their texts, input boxes with the proposed text,
 * open dialogs with nothing and save dialogs with a path in the given folder.
 */
#include "OxSmokeDialogProvider.h"
#include "UiCommonDialog.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using D = tolv::UiCommonDialog;

TEST(OxSmokeDialogProviderTest, AnswersEveryDialogSoThatTheRunGoesOn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Kept for the check after the inner block, whose end destroys the provider.
    tolv::IUiCommonDialogProvider* pBefore = D::GetProvider();
    {
        ox::OxSmokeDialogProvider dialogs(folder.path());
        EXPECT_EQ(D::GetProvider(), &dialogs);
        EXPECT_EQ(D::ShowMessageBox(L"标题", L"导出完成！", D::OkOnly), D::Ok);
        EXPECT_EQ(D::ShowMessageBox(L"标题", L"继续吗？", D::OkCancel), D::Ok);
        EXPECT_EQ(D::ShowMessageBox(L"标题", L"删除吗？", D::YesNo), D::Yes);
        std::wstring text = L"名称";
        EXPECT_EQ(D::ShowInputBox(L"标题", L"新名称", text), 1);
        EXPECT_EQ(text, L"名称");
        EXPECT_TRUE(D::ShowOpenFileDialog(L"标题", L"/", L"(*.xml)", false).empty());
        EXPECT_EQ(dialogs.GetMessages(),
                  (std::vector<std::wstring>{L"导出完成！", L"继续吗？", L"删除吗？"}));

        // The proposed name in the save folder; a name that points elsewhere stays inside it.
        const std::pair<std::wstring, QString> saves[] = {
            {L"施工机械明细表.xls", "施工机械明细表.xls"},
            {L"../../outside.xls", "outside.xls"},
            {L"", "smoke-export"},
        };
        // The start folder /tmp has no effect on the three paths, and an empty proposal gets a
        // name of its own.
        for (const auto& [proposed, expected] : saves)
            EXPECT_EQ(QString::fromStdWString(D::ShowSaveFileDialog(L"导出", L"/tmp", L"(*.xls)", proposed)),
                      QDir(folder.path()).filePath(expected));
        EXPECT_EQ(dialogs.GetSavedPaths().size(), 3u);
    }
    EXPECT_EQ(D::GetProvider(), pBefore);
}

TEST(OxSmokeDialogProviderTest, WithoutASaveFolderASaveIsCancelled)
{
    ox::OxSmokeDialogProvider dialogs{QString()};
    // An empty path means a cancelled save, and such a save is not listed as saved.
    EXPECT_TRUE(D::ShowSaveFileDialog(L"导出", L"/tmp", L"(*.xls)", L"a.xls").empty());
    EXPECT_TRUE(dialogs.GetSavedPaths().empty());
}

} // namespace
