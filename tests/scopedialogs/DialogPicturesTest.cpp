/*
 * Saves pictures of four dialogs as PNG files for viewing by eye. Each test first checks for the
 * target folder and skips itself without one, then fills a dialog with sample data and passes it
 * to Grab. The builders that supply the scope dialogs live on the stack beside them.
 */
#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "Interaction/OxDetailListFlowSectionSettingBuilder.h"
#include "ScopeDialogTestDocument.h"
#include "UI/Dlg/OxDetailListFilterConditionSettingDlg.h"
#include "UI/Dlg/OxDetailListFloorSettingDlg.h"
#include "UI/Dlg/OxDetailListFlowSectionSettingDlg.h"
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
    // QPixmap does not create folders, so a folder that does not exist makes the save, and thereby
    // the test, fail.
    ASSERT_TRUE(dialog.grab().save(QDir(PictureFolder()).filePath(name + ".png")));
}

} // namespace

TEST(DialogPicturesTest, PromptAndConditionForm)
{
    // GTEST_SKIP returns from the test, so no dialog is built without a folder.
    if (PictureFolder().isEmpty())
        GTEST_SKIP() << "set OX_DIALOG_PICTURES to a folder to get the pictures";
    ox::OxDetailListSelectionPromptDlg prompt(L"取消将无法完成选择集选择，确认返回？", true, nullptr, true);
    Grab(prompt, "SelectionPromptDlg");
    ox::OxDetailListFilterConditionSettingDlg condition(nullptr, nullptr);
    Grab(condition, "FilterConditionSettingDlg");
}

TEST(DialogPicturesTest, StoreyAndFlowSectionDialogs)
{
    if (PictureFolder().isEmpty())
        GTEST_SKIP() << "set OX_DIALOG_PICTURES to a folder to get the pictures";
    ScopeDialogTestDocument doc;
    // The dialog receives a pointer to this builder; declared earlier, the builder is destroyed
    // after it.
    ox::OxDetailListFloorSettingBuilder floors(doc.Get(), 0, doc.TemplateId());
    floors.GetSelectedFloors() = {L"二层"};
    ox::OxDetailListFloorSettingDlg floorDialog(&floors, nullptr);
    Grab(floorDialog, "FloorSettingDlg");

    ox::OxDetailListFlowSectionSettingBuilder flowSections(doc.Get(), 0, doc.TemplateId());
    // Preselects one section, 二段, on one storey, 一层.
    flowSections.GetSelectedFlowSections() = {{L"一层", {L"二段"}}};
    ox::OxDetailListFlowSectionSettingDlg flowSectionDialog(&flowSections, nullptr);
    Grab(flowSectionDialog, "FlowSectionSettingDlg");
}
