/*
 * Builds the documents that the table tests read. Values are first described as plain records,
 * with name and storage type looked up among the built-in parameters or given by the caller, and
 * become real parameters when they are set on an element. The constructor fills in the categories,
 * and the adding helpers return ids, so a caller makes storeys, families and types before the
 * instances that refer to them.
 */
#include "DetailListTestModel.h"

#include "BuiltInParameterUniIdentities.h"
#include "CategoryCatalogue.h"
#include "ICategoryLibrary.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IFamily.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "IInstanceType.h"
#include "IParameter.h"
#include "IParameterValueStorage.h"
#include "Level.h"

namespace detaillisttest
{

namespace
{
// Searches the table from the start and returns a copy of the first match. An unknown identity
// gets the name "?" and string storage, so SetParameters then writes the text member, which is
// empty for a value made by Number.
ox::BuiltInParameterEntry BuiltIn(const tolv::UniIdentity& uid)
{
    for (const ox::BuiltInParameterEntry& entry : ox::kBuiltInParameters)
        if (entry.uid == uid)
            return entry;
    return {uid, L"?", tolv::PST_String};
}
} // namespace

ParameterValue Number(const tolv::UniIdentity& uid, double value)
{
    const ox::BuiltInParameterEntry entry = BuiltIn(uid);
    return {uid, entry.name, entry.storageType, value, std::wstring()};
}

ParameterValue Text(const tolv::UniIdentity& uid, const std::wstring& value)
{
    const ox::BuiltInParameterEntry entry = BuiltIn(uid);
    return {uid, entry.name, entry.storageType, 0.0, value};
}

ParameterValue Custom(const tolv::UniIdentity& uid, const std::wstring& name, int storageType, double number,
                      const std::wstring& text)
{
    return {uid, name, storageType, number, text};
}

DetailListTestModel::DetailListTestModel()
{
    tolv::ICategoryLibrary* library = tolv::ICategoryLibrary::Get(&m_document);
    // The whole catalogue is loaded up front, so a test can use a category of it without adding it
    // first.
    for (const ox::CategoryCatalogueEntry& entry : ox::kCategoryCatalogue)
        library->AddCategory(entry.uid, entry.name, entry.parent);
}

void DetailListTestModel::SetParameters(tolv::IElement* element,
                                        const std::vector<ParameterValue>& parameters)
{
    for (const ParameterValue& value : parameters)
    {
        tolv::OwnerPtr<tolv::IParameter> parameter =
            tolv::IParameter::Create(value.uid, value.name, value.storageType);
        // Every storage type other than string goes through the double setter, so number has to
        // hold the value for all of them.
        if (value.storageType == tolv::PST_String)
            parameter->SetValueAsString(value.text);
        else
            parameter->SetValueAsDouble(value.number);
        element->GetElementParameters()->AddParameter(parameter.get());
    }
}

tolv::ElementId DetailListTestModel::AddStorey(const std::wstring& name,
                                               const std::vector<std::wstring>& flowSections,
                                               double elevation)
{
    // The name, elevation and flow sections sit in an ox::Level that is handed over to a generic
    // element. The element's category is what marks it as a storey.
    tolv::IGenericElement* storey = m_document.CreateGenericElement(
        tolv::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION, name,
        tolv::OwnerPtr<tolv::IExternalObject>(new ox::Level(name, elevation, flowSections)));
    return storey->GetElementId();
}

tolv::ElementId DetailListTestModel::AddFamily(const tolv::UniIdentity& category, const std::wstring& name)
{
    return m_document.CreateFamily(category, name)->GetElementId();
}

tolv::ElementId DetailListTestModel::AddType(const tolv::UniIdentity& category, const std::wstring& name,
                                             const std::vector<ParameterValue>& parameters,
                                             const tolv::ElementId& family)
{
    tolv::IInstanceType* type = m_document.CreateInstanceType(category, name);
    // The default id is invalid, and the link to a family is then left unset.
    if (family.IsValid())
        type->GetBasicInformation()->SetTypeElementId(family);
    SetParameters(type, parameters);
    return type->GetElementId();
}

tolv::ElementId DetailListTestModel::AddInstance(const tolv::UniIdentity& category,
                                                 const tolv::ElementId& type, const tolv::ElementId& storey,
                                                 const std::wstring& flowSection,
                                                 const std::vector<ParameterValue>& parameters)
{
    tolv::IInstance* instance = m_document.CreateInstance(category, std::wstring(), type);
    // Storey and flow section go into the basic information, not the parameter list. The storey id
    // is set as given, even when it is invalid as for the machines in FixedTemplateTest.
    instance->GetBasicInformation()->SetLevelId(storey);
    instance->GetBasicInformation()->SetFlowSectionName(flowSection);
    SetParameters(instance, parameters);
    return instance->GetElementId();
}

} // namespace detaillisttest
