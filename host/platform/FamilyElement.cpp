/*
 * Lists and adds the types of a family, which live in the element's state.
 */
#include "FamilyElement.h"

#include "Document.h"

namespace tolv
{

std::vector<const IFamilyType*> FamilyElement::GetFamilyTypes() const
{
    std::vector<const IFamilyType*> types;
    for (const FamilyType& type : GetState().familyTypes)
        types.push_back(&type);
    return types;
}

void FamilyElement::AddFamilyType(const std::wstring& name, const std::vector<const IParameter*>& parameters)
{
    ParameterDefinitionLibrary& library = GetOwnerDocument().GetParameterDefinitionLibrary();
    std::vector<Parameter> copies;
    // Null and invalid parameters are passed over without a word; the type is still added, if need
    // be with none.
    for (const IParameter* parameter : parameters)
        if (parameter && parameter->IsValidParameter())
            copies.push_back(library.Adopt(*parameter));
    // Begun only when the copies are complete. A name used twice gives two types, since nothing is
    // searched.
    BeginChange(ECF_Data).familyTypes.emplace_back(name, std::move(copies));
}

} // namespace tolv
