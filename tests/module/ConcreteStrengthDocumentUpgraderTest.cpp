/*
 * Runs the concrete grade upgrade on small in-memory documents and checks the grades and warnings
 * it leaves. Graded instances are added first, the upgrade runs over the document, and the grade
 * is read back through the same parameter uid that wrote it. Two stub classes and a forwarding
 * document put an instance that cannot be upgraded between ordinary ones, which shows where the
 * upgrade stops. The warning log is shared between cases, so it is cleared right before each run
 * whose messages are checked.
 */
#include "BuiltInParameterDefinitions.h"
#include "DocumentUpgrader/OxConcreteStrengthDocumentUpgrader.h"
#include "IDocument.h"
#include "IElementParameters.h"
#include "IExternalObject.h"
#include "IInstance.h"
#include "IParameter.h"
#include "IParameterDefinition.h"
#include "IParameterValueStorage.h"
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
    // The uid comes from the built-in definition, so writing in AddGraded and reading in GradeOf
    // address the same parameter.
    return GetParamDef_ConcreteStrengthGradeBuiltInParameter()->GetUid();
}

int GradeOf(const tolv::IElement* pElement)
{
    return pElement->GetElementParameters()->GetParameterByUid(GradeUid())->GetValueAsInt();
}

// Adds an instance of the category and gives it the grade as an integer parameter. The document
// keeps the instance, so the returned pointer is for use only while the document lives.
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
    // Grades 0 to 17 are kept and anything outside becomes 0: 17 is the last value that stays, 18
    // the first that is reset. The -1 row covers the lower end, so a check for values above 17
    // alone would fail here.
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
            // A new document for each combination means that exactly one graded element is
            // present, so a result cannot come from an earlier row.
            ModuleTestDocument document;
            const tolv::IInstance* pInstance = AddGraded(document, categoryUid, c.grade);
            WarningLog::Clear();
            ox::ConcreteStrengthDocUpgrade(document.Get());
            EXPECT_EQ(GradeOf(pInstance), c.upgraded);
            // A reset is a normal outcome of the upgrade and must not be reported as a warning.
            EXPECT_TRUE(WarningLog::Messages().empty());
        }
    }
}

TEST(ConcreteStrengthDocUpgrade, LeavesOtherCategoriesReadOnlyDocumentsAndUngradedElementsAlone)
{
    ModuleTestDocument document;
    const tolv::IInstance* pWall = AddGraded(document, S::BICU_SHEAR_WALL, 30);
    // 18 is the lowest grade that would be reset in an upgraded category. Its survival here shows
    // that the category decides, not the value.
    const tolv::IInstance* pColumn = AddGraded(document, S::BICU_FRAMED_COLUMN, 18);
    // A cushion is in an upgraded category, but this one never gets a grade. The upgrade has to
    // pass over it without a warning and without adding the parameter.
    const tolv::IInstance* pUngraded = document.AddInstance(S::BICU_CUSHION, L"无等级垫层");
    const tolv::IInstance* pCushion = AddGraded(document, S::BICU_CUSHION, 20);

    // Set only after the elements are in place. The cushion with grade 20 would be reset in a
    // writable document, so its unchanged value shows that the read-only state stops the upgrade.
    document.Get()->SetReadOnly(true);
    ox::ConcreteStrengthDocUpgrade(document.Get());
    EXPECT_EQ(GradeOf(pCushion), 20);

    document.Get()->SetReadOnly(false);
    WarningLog::Clear();
    // The same document again, now writable: the cushion goes from 20 to 0, which proves that the
    // first run was held back by the read-only state alone.
    ox::ConcreteStrengthDocUpgrade(document.Get());
    EXPECT_EQ(GradeOf(pCushion), 0);
    EXPECT_EQ(GradeOf(pWall), 30);
    EXPECT_EQ(GradeOf(pColumn), 18);
    // An absent parameter is still returned as an object, and IsValidParameter tells it apart from
    // a real one.
    EXPECT_FALSE(pUngraded->GetElementParameters()->GetParameterByUid(GradeUid())->IsValidParameter());
    EXPECT_TRUE(WarningLog::Messages().empty());
}

// Parameters that give a grade of 30 and refuse every write.
class RefusingParameters : public tolv::IElementParameters
{
public:
    std::vector<const tolv::IParameter*> GetAllParameters() const override { return {}; }
    void FillAllParameters(std::vector<const tolv::IParameter*>& parameters) const override
    {
        parameters.clear();
    }
    // Builds a new parameter on each call and hands it to the caller, so changes made to it never
    // come back here. It answers any uid with the same grade.
    tolv::OwnerPtr<tolv::IParameter> GetParameterByUid(const tolv::UniIdentity& uid) const override
    {
        tolv::OwnerPtr<tolv::IParameter> opGrade =
            tolv::IParameter::Create(uid, L"混凝土强度等级", tolv::PST_Int);
        // 30 lies above 17, so the upgrade has a reason to write and reaches the refusal in
        // SetParameter. A grade from 0 to 17 would leave the failure path untested.
        opGrade->SetValueAsInt(30);
        return opGrade;
    }
    tolv::OwnerPtr<tolv::IParameter> GetParameterById(int) const override { return nullptr; }
    const tolv::IParameter* GetParameterByName(const std::wstring&) const override { return nullptr; }
    bool HasParameter(const tolv::UniIdentity&) const override { return true; }
    // Returns false without filling the error text, so a caller has only the return value to go
    // by.
    bool SetParameter(const tolv::IParameter*, std::wstring*) override { return false; }
    bool SetParameterById(const tolv::IParameter*, std::wstring*) override { return false; }
    bool AddParameter(const tolv::IParameter*) override { return false; }
    bool RemoveParameter(const tolv::UniIdentity&) override { return false; }
};

// An instance as the platform may give one: without parameters, or with parameters that
// cannot be written.
class StubbornInstance : public tolv::IInstance
{
public:
    explicit StubbornInstance(tolv::IElementParameters* pParameters) : m_pParameters(pParameters) {}

    const void* QueryObject(const tolv::ClassTypeId& classType) const override
    {
        // The cast to IInstance comes before the conversion to void pointer, so the address is
        // that of the IInstance part, which is what the receiver will take it for. Any other class
        // type gets null.
        return classType == tolv::IInstance::ClassType() ? static_cast<const tolv::IInstance*>(this)
                                                         : nullptr;
    }
    tolv::ElementId GetElementId() const override { return tolv::ElementId(999999); }
    tolv::IDocument* GetDocument() const override { return nullptr; }
    tolv::IElementBasicInformation* GetBasicInformation() override { return nullptr; }
    const tolv::IElementBasicInformation* GetBasicInformation() const override { return nullptr; }
    tolv::IElementParameters* GetElementParameters() override { return m_pParameters; }
    const tolv::IElementParameters* GetElementParameters() const override { return m_pParameters; }

private:
    // Not owned, and null in the case without parameters. Both getters return it as it is.
    tolv::IElementParameters* m_pParameters;
};

// A real document whose cushions, as it hands them over, are followed by a stubborn instance.
class DocumentWithAStubbornCushion : public tolv::IDocument
{
public:
    DocumentWithAStubbornCushion(tolv::IDocument& real, tolv::IElement& stubborn)
        : m_real(real), m_stubborn(stubborn)
    {
    }

    // The only method that differs from the real document. The extra instance does not appear in
    // GetAllElements, GetElementCount or GetElement, so it is met only by asking for the cushion
    // category.
    std::vector<tolv::IElement*> GetElementsByCategory(const tolv::UniIdentity& categoryUid) const override
    {
        std::vector<tolv::IElement*> elements = m_real.GetElementsByCategory(categoryUid);
        // Appended last, so any real cushions are handed over before it.
        if (categoryUid == S::BICU_CUSHION)
            elements.push_back(&m_stubborn);
        return elements;
    }
    tolv::IElement* GetElement(const tolv::ElementId& id) const override { return m_real.GetElement(id); }
    std::vector<tolv::IElement*> GetAllElements() const override { return m_real.GetAllElements(); }
    std::size_t GetElementCount() const override { return m_real.GetElementCount(); }
    tolv::IElement* GetElementAt(std::size_t index) const override { return m_real.GetElementAt(index); }
    bool DeleteElement(const tolv::ElementId& id, int flags) override
    {
        return m_real.DeleteElement(id, flags);
    }
    tolv::RuntimeId GetRuntimeId() const override { return m_real.GetRuntimeId(); }
    bool IsProjectDocument() const override { return m_real.IsProjectDocument(); }
    bool IsReadOnly() const override { return m_real.IsReadOnly(); }
    void SetProjectDocument(bool isProject) override { m_real.SetProjectDocument(isProject); }
    void SetReadOnly(bool isReadOnly) override { m_real.SetReadOnly(isReadOnly); }
    std::wstring GetFilePath() const override { return m_real.GetFilePath(); }
    bool IsModified() const override { return m_real.IsModified(); }
    void AddElementsChangeEventHandler(int changeType, tolv::IElementsChangeEventHandler* handler) override
    {
        m_real.AddElementsChangeEventHandler(changeType, handler);
    }
    void RemoveElementsChangeEventHandler(int changeType, tolv::IElementsChangeEventHandler* handler) override
    {
        m_real.RemoveElementsChangeEventHandler(changeType, handler);
    }
    tolv::IInstance* CreateInstance(const tolv::UniIdentity& categoryUid, const std::wstring& name,
                                    const tolv::ElementId& typeId) override
    {
        return m_real.CreateInstance(categoryUid, name, typeId);
    }
    tolv::IInstanceType* CreateInstanceType(const tolv::UniIdentity& categoryUid,
                                            const std::wstring& name) override
    {
        return m_real.CreateInstanceType(categoryUid, name);
    }
    tolv::IFamily* CreateFamily(const tolv::UniIdentity& categoryUid, const std::wstring& name) override
    {
        return m_real.CreateFamily(categoryUid, name);
    }
    tolv::IGenericElement* CreateGenericElement(const tolv::UniIdentity& categoryUid,
                                                const std::wstring& name,
                                                tolv::OwnerPtr<tolv::IExternalObject> object) override
    {
        return m_real.CreateGenericElement(categoryUid, name, std::move(object));
    }
    tolv::ILinkElementProxy* CreateLinkElementProxy(const tolv::UniIdentity& categoryUid,
                                                    const std::wstring& name,
                                                    const tolv::ElementId& linkedId) override
    {
        return m_real.CreateLinkElementProxy(categoryUid, name, linkedId);
    }

private:
    // Both are plain references: the real document and the stubborn instance must outlive this
    // wrapper.
    tolv::IDocument& m_real;
    tolv::IElement& m_stubborn;
};

// A missing parameter set or a failed write stops the upgrade there: the foundation before
// the stubborn cushion is upgraded, the stair flight after it is not.
TEST(ConcreteStrengthDocUpgrade, StopsAtAnInstanceWithoutParametersOrWhoseGradeCannotBeWritten)
{
    RefusingParameters refusing;
    struct Case
    {
        const char* what;
        tolv::IElementParameters* pParameters;
        std::wstring warning;
    };
    // A null parameter set fails before any grade is read. The refusing set is read first, gives
    // 30, and fails only when the new grade is written.
    const Case cases[] = {{"no parameters", nullptr, L"pElementParameters为空"},
                          {"a write refused", &refusing, L"混凝土等级设置失败"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ModuleTestDocument document;
        // Grade 20 on both neighbours would normally become 0, so each value afterwards tells
        // whether the upgrade got that far.
        const tolv::IInstance* pFoundation = AddGraded(document, S::BICU_CONCRETE_INDEPENDENT_FOUNDATION, 20);
        const tolv::IInstance* pFlight = AddGraded(document, S::BICU_STAIR_STEP, 20);
        StubbornInstance stubborn(c.pParameters);
        // Declared after the document and the stub it refers to, so it is destroyed before them.
        DocumentWithAStubbornCushion handedOver(*document.Get(), stubborn);
        WarningLog::Clear();
        ox::ConcreteStrengthDocUpgrade(&handedOver);
        // What was upgraded before the stop is kept: the foundation stays at 0 and is not put back
        // to 20.
        EXPECT_EQ(GradeOf(pFoundation), 0);
        EXPECT_EQ(GradeOf(pFlight), 20);
        // Exactly one message: the run ends at the first failure and adds no second warning on its
        // way out.
        EXPECT_EQ(WarningLog::Messages(), std::vector<std::wstring>{c.warning});
    }
}

TEST(ConcreteStrengthDocUpgrade, WithoutADocumentOnlyWarns)
{
    WarningLog::Clear();
    // A null document must be survived, with a single warning as the only trace.
    ox::ConcreteStrengthDocUpgrade(nullptr);
    EXPECT_EQ(WarningLog::Messages(), std::vector<std::wstring>{L"pDoc为空"});
}

} // namespace
