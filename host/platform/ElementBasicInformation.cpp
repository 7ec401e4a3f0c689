/*
 * Gives read and write access to an element's name, type, level and flow section, all kept in the
 * element's state rather than here. Setters compare first and then write through BeginChange, so
 * the document hears of a change before it is made.
 */
#include "ElementBasicInformation.h"

#include "Document.h"
#include "Element.h"

namespace tolv
{

UniIdentity ElementBasicInformation::GetCategoryUid() const
{
    return m_element.GetCategoryUid();
}

std::wstring ElementBasicInformation::GetName() const
{
    return m_element.GetState().name;
}

IElement* ElementBasicInformation::GetTypeElement() const
{
    // Only the id is stored, so the type element is looked up in the document on each call.
    return m_element.GetOwnerDocument().GetElement(m_element.GetState().typeId);
}

ElementId ElementBasicInformation::GetTypeElementId() const
{
    return m_element.GetState().typeId;
}

ElementId ElementBasicInformation::GetLevelId() const
{
    return m_element.GetState().levelId;
}

std::wstring ElementBasicInformation::GetFlowSectionName() const
{
    return m_element.GetState().flowSectionName;
}

void ElementBasicInformation::SetName(const std::wstring& name)
{
    // Setting "A" on an element already named "A" reports nothing; setting "B" reports ECF_Data
    // and then writes. The other setters follow the same pattern.
    if (name != GetName())
        m_element.BeginChange(ECF_Data).name = name;
}

void ElementBasicInformation::SetTypeElementId(const ElementId& typeId)
{
    if (typeId != GetTypeElementId())
        m_element.BeginChange(ECF_Data).typeId = typeId;
}

void ElementBasicInformation::SetLevelId(const ElementId& levelId)
{
    if (levelId != GetLevelId())
        m_element.BeginChange(ECF_Data).levelId = levelId;
}

void ElementBasicInformation::SetFlowSectionName(const std::wstring& name)
{
    if (name != GetFlowSectionName())
        m_element.BeginChange(ECF_Data).flowSectionName = name;
}

} // namespace tolv
