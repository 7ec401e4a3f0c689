/*
 * Checks how a category identity becomes display text: two known identities go through the
 * document's library, and one the library does not know comes back as its own GUID text.
 */
#include "OxCategoryNameUtils.h"
#include "BuiltInCategoryUniIdentities.h"
#include "GuidUtils.h"
#include "StrovinCategoryUniIdentities.h"
#include "TestModel.h"

#include <gtest/gtest.h>

TEST(OxCategoryNameUtilsTest, DisplayNameFromTheDocumentsLibrary)
{
    oxtest::TestModel model;
    EXPECT_EQ(ox::OxCategoryNameUtils::GetName(&model.Doc(), tolv::BuiltInCategoryUniIdentities::BICU_COLUMN),
              QString::fromUtf8("柱"));
    // The library's "未分类柱" shows under its display name.
    EXPECT_EQ(ox::OxCategoryNameUtils::GetName(&model.Doc(),
                                               ox::StrovinCategoryUniIdentities::BICU_COLUMN_UNCATEGORY),
              QString::fromUtf8("其他柱"));
    const tolv::UniIdentity unknown(tolv::GuidUtils::FromString(L"{00000000-0000-0000-0000-0000000000AB}"));
    EXPECT_EQ(ox::OxCategoryNameUtils::GetName(&model.Doc(), unknown),
              QString::fromStdWString(unknown.GetGuidString()));
    // Without a document there is no library to ask, so a null document has to give the GUID text
    // too.
    EXPECT_EQ(ox::OxCategoryNameUtils::GetName(nullptr, unknown),
              QString::fromStdWString(unknown.GetGuidString()));
}
