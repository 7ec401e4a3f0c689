/*
 * Runs the concrete strength upgrade on documents built in memory and reads the grades back
 * afterwards. Elements get their grade through AddGraded and are read through GradeOf, both using
 * the parameter uid from GradeUid. WarningLog is shared by the tests, so it is cleared right
 * before a call whose messages are checked.
 */
#include "BuiltInParameterDefinitions.h"
#include "DocumentUpgrader/OxConcreteStrengthDocumentUpgrader.h"
#include "IDocument.h"
#include "IElementParameters.h"
#include "IInstance.h"
#include "IParameter.h"
#include "IParameterDefinition.h"
#include "ModuleTestDocument.h"
#include "StrovinCategoryUniIdentities.h"
#include "WarningLog.h"

#include <QString>
#include <gtest/gtest.h>

namespace
{

using S = ox::StrovinCategoryUniIdentities;

tolv::UniIdentity GradeUid()
{
    return GetParamDef_ConcreteStrengthGradeBuiltInParameter()->GetUid();
}

int GradeOf(const tolv::IElement* pElement)
{
    // Meant for elements that carry a grade; for others the lookup by uid yields a parameter that
    // is not valid.
    return pElement->GetElementParameters()->GetParameterByUid(GradeUid())->GetValueAsInt();
}

tolv::IInstance* AddGraded(ModuleTestDocument& document, const tolv::UniIdentity& categoryUid, int grade)
{
    tolv::IInstance* pInstance = document.AddInstance(categoryUid, L"构件");
    ModuleTestDocument::SetInt(pInstance, GradeUid(), L"混凝土强度等级", grade);
    return pInstance;
}

TEST(ConcreteStrengthDocUpgrade, ResetsGradesAbove17OfFoundationsCushionsAndStairFlights)
{
    struct Case
    {
        int grade;
        int upgraded;
    };
    // Grades 0 to 17 are kept and 18 is the first to be reset. The reset works below the range
    // too: -1 also becomes 0.
    const Case cases[] = {{0, 0}, {17, 17}, {18, 0}, {255, 0}, {-1, 0}};
    const tolv::UniIdentity upgradedCategories[] = {S::BICU_CONCRETE_INDEPENDENT_FOUNDATION,
                                                    S::BICU_CONCRETE_PILE_FOUNDATION_CAP, S::BICU_CUSHION,
                                                    S::BICU_STAIR_STEP};
    for (const tolv::UniIdentity& categoryUid : upgradedCategories)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message()
                         << QString::fromStdWString(categoryUid.GetGuidString()).toStdString() << " grade "
                         << c.grade);
            // A new document per case keeps each upgrade to a single element with a single grade.
            ModuleTestDocument document;
            const tolv::IInstance* pInstance = AddGraded(document, categoryUid, c.grade);
            WarningLog::Clear();
            ox::ConcreteStrengthDocUpgrade(document.Get());
            EXPECT_EQ(GradeOf(pInstance), c.upgraded);
            EXPECT_TRUE(WarningLog::Messages().empty());
        }
    }
}

TEST(ConcreteStrengthDocUpgrade, LeavesOtherCategoriesReadOnlyDocumentsAndUngradedElementsAlone)
{
    ModuleTestDocument document;
    const tolv::IInstance* pWall = AddGraded(document, S::BICU_SHEAR_WALL, 30);
    const tolv::IInstance* pColumn = AddGraded(document, S::BICU_FRAMED_COLUMN, 18);
    const tolv::IInstance* pUngraded = document.AddInstance(S::BICU_CUSHION, L"无等级垫层");
    const tolv::IInstance* pCushion = AddGraded(document, S::BICU_CUSHION, 20);

    // The cushion's grade of 20 would be reset in a writable document, as the second run shows, so
    // only the read-only flag can hold it back here.
    document.Get()->SetReadOnly(true);
    ox::ConcreteStrengthDocUpgrade(document.Get());
    EXPECT_EQ(GradeOf(pCushion), 20);

    document.Get()->SetReadOnly(false);
    WarningLog::Clear();
    ox::ConcreteStrengthDocUpgrade(document.Get());
    EXPECT_EQ(GradeOf(pCushion), 0);
    EXPECT_EQ(GradeOf(pWall), 30);
    EXPECT_EQ(GradeOf(pColumn), 18);
    // The upgrade must not add the parameter to a cushion that never had one.
    EXPECT_FALSE(pUngraded->GetElementParameters()->GetParameterByUid(GradeUid())->IsValidParameter());
    EXPECT_TRUE(WarningLog::Messages().empty());
}

TEST(ConcreteStrengthDocUpgrade, WithoutADocumentOnlyWarns)
{
    WarningLog::Clear();
    ox::ConcreteStrengthDocUpgrade(nullptr);
    EXPECT_EQ(WarningLog::Messages(), std::vector<std::wstring>{L"pDoc为空"});
}

} // namespace
