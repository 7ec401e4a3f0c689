#include "UI/Dlg/OxDetailListFilterConditionSettingDlg.h"
#include "UI/Dlg/OxDetailListSelectionPromptDlg.h"

#include <QDir>
#include <QPixmap>
#include <gtest/gtest.h>

namespace
{

// Pictures of the dialogs for a person to look at: written only when OX_DIALOG_PICTURES names a
// folder, since nothing here can judge them.
QString PictureFolder()
{
    return qEnvironmentVariable("OX_DIALOG_PICTURES");
}

void Grab(QWidget& dialog, const QString& name)
{
    dialog.show();
    ASSERT_TRUE(dialog.grab().save(QDir(PictureFolder()).filePath(name + ".png")));
}

} // namespace

TEST(DialogPicturesTest, PromptAndConditionForm)
{
    if (PictureFolder().isEmpty())
        GTEST_SKIP() << "set OX_DIALOG_PICTURES to a folder to get the pictures";
    ox::OxDetailListSelectionPromptDlg prompt(L"取消将无法完成选择集选择，确认返回？", true, nullptr, true);
    Grab(prompt, "SelectionPromptDlg");
    ox::OxDetailListFilterConditionSettingDlg condition(nullptr, nullptr);
    Grab(condition, "FilterConditionSettingDlg");
}
