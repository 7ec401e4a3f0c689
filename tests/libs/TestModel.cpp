/*
 * Builds small documents for the tests. The constructor fills the category library from the
 * catalogue, and the Add methods then create storeys, types and instances in that document.
 * Numeric parameters are passed at creation, while text goes through SetText; both take name and
 * storage type from the built-in definition, so a test supplies only identity and value.
 */
#include "TestModel.h"

#include "CategoryCatalogue.h"
#include "IElementParameters.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "IInstanceType.h"
#include "IParameter.h"
#include "IParameterDefinition.h"
#include "Level.h"
#include "OxBuiltInParameterDefinitions.h"

namespace oxtest
{
namespace
{

// The identity must have a built-in definition, because the result of Find is used without a
// check.
tolv::OwnerPtr<tolv::IParameter> BuiltInParameter(const tolv::UniIdentity& uid)
{
    const tolv::IParameterDefinition* pDefinition = ox::OxBuiltInParameterDefinitions::Find(uid);
    return tolv::IParameter::Create(uid, pDefinition->GetName(), pDefinition->GetStorageType());
}

// Writes every value as a double, so it suits numeric parameters only; text belongs in SetText.
void AddParameters(tolv::IElement* pElement, const TestModel::ParameterValues& parameters)
{
    for (const auto& [uid, value] : parameters)
    {
        tolv::OwnerPtr<tolv::IParameter> opParameter = BuiltInParameter(uid);
        opParameter->SetValueAsDouble(value);
        pElement->GetElementParameters()->AddParameter(opParameter.get());
    }
}

} // namespace

// Lookups that walk the category tree or collect categories from the document depend on this step.
TestModel::TestModel()
{
    for (const ox::CategoryCatalogueEntry& entry : ox::kCategoryCatalogue)
        m_document.GetCategoryLibrary().AddCategory(entry.uid, entry.name, entry.parent);
}

// A storey is a generic element whose external object is a Level. That object carries the
// elevation and the flow sections, in the order given.
tolv::IGenericElement* TestModel::AddStorey(const std::wstring& name, double elevation,
                                            const std::vector<std::wstring>& flowSections)
{
    return m_document.CreateGenericElement(
        tolv::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION, name,
        tolv::OwnerPtr<tolv::IExternalObject>(new ox::Level(name, elevation, flowSections)));
}

tolv::IInstanceType* TestModel::AddType(const tolv::UniIdentity& categoryUid, const std::wstring& name,
                                        const ParameterValues& parameters)
{
    tolv::IInstanceType* pType = m_document.CreateInstanceType(categoryUid, name);
    AddParameters(pType, parameters);
    return pType;
}

// The values are put on the instance alone and typeId only names its type, so a test can leave a
// dimension to the type or override it.
tolv::IInstance* TestModel::AddInstance(const tolv::UniIdentity& categoryUid, const std::wstring& name,
                                        const ParameterValues& parameters, const tolv::ElementId& typeId)
{
    tolv::IInstance* pInstance = m_document.CreateInstance(categoryUid, name, typeId);
    AddParameters(pInstance, parameters);
    return pInstance;
}

// Also serves to overwrite: the statistics tests use it to replace a tag that the element already
// has.
void TestModel::SetText(tolv::IElement* pElement, const tolv::UniIdentity& uid, const std::wstring& value)
{
    tolv::OwnerPtr<tolv::IParameter> opParameter = BuiltInParameter(uid);
    opParameter->SetValueAsString(value);
    pElement->GetElementParameters()->AddParameter(opParameter.get());
}

} // namespace oxtest
