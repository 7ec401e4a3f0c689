/*
 * Gets from a document element to the level object it carries, giving null as soon as a link is
 * missing.
 */
#include "OxLevelUtils.h"

#include "IExternalObject.h"
#include "IGenericElement.h"
#include "ILevel.h"

namespace ox
{

const ILevel* OxLevelUtils::GetLevel(const tolv::IElement* pElement)
{
    auto pGeneric = tolv::quick_cast<tolv::IGenericElement>(pElement);
    const tolv::IExternalObject* pObject = pGeneric ? pGeneric->GetExternalObject() : nullptr;
    // QueryObject is asked for ILevel's own class type, which is what makes the static_cast valid.
    return pObject ? static_cast<const ILevel*>(pObject->QueryObject(ILevel::ClassType())) : nullptr;
}

} // namespace ox
