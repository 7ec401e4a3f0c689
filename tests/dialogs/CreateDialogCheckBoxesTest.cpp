// The create dialog opens with its three boxes as the builder holds the flags, as a preset or a
// stored template leaves them.

#include "CreateDialogTestSupport.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "UI/Dlg/OxCreateDetailListDlg.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace
{

// Four dialogs are opened in turn, each on a fresh builder whose three flags were set beforehand,
// and the boxes are compared with those flags. The flags have to be set before the dialog is
// constructed, because the builder is moved into it there. The boxes are read straight after
// construction, without showing the dialog.
TEST_F(CreateDialogTest, EachBoxOpensAsItsFlagStandsInTheBuilder)
{
    struct Case
    {
        const char* name;
        bool onlyCommon;
        bool merge;
        bool totalRow;
    };
    // At most one flag is true per row, so a box tied to a neighbour's flag fails: for "merge same
    // lines", checkBox_merge must be checked and the other two clear.
    const Case cases[] = {{"none", false, false, false},
                          {"only common", true, false, false},
                          {"merge same lines", false, true, false},
                          {"display total lines", false, false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
        tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = MakeBuilder(pBuilder);
        opBuilder->GetCategoryAndParamBuilder()->SetOnlyDisplaySameParams(c.onlyCommon);
        opBuilder->GetSelectedParamBuilder()->SetIsMergeSameLines(c.merge);
        opBuilder->GetSelectedParamBuilder()->SetIsDisplayTotalLines(c.totalRow);
        ox::OxCreateDetailListDlg dialog(std::move(opBuilder), m_document.Get(), nullptr);
        EXPECT_EQ(dialog.findChild<QCheckBox*>("checkBox_commonAttribute")->isChecked(), c.onlyCommon);
        EXPECT_EQ(dialog.findChild<QCheckBox*>("checkBox_merge")->isChecked(), c.merge);
        EXPECT_EQ(dialog.findChild<QCheckBox*>("checkBox_total")->isChecked(), c.totalRow);
    }
}

} // namespace
