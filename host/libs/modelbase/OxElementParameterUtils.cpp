/*
 * Reads a parameter from an element, falling back to its type element when it has no valid one
 * itself.
 */
#include "OxElementParameterUtils.h"

#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IParameter.h"

namespace ox
{
namespace
{

tolv::OwnerPtr<tolv::IParameter> FindOwnParameter(const tolv::IElement* pElement,
                                                  const tolv::UniIdentity& definitionUid)
{
    const tolv::IElementParameters* pParameters = pElement ? pElement->GetElementParameters() : nullptr;
    if (!pParameters)
        return nullptr;
    tolv::OwnerPtr<tolv::IParameter> opParameter = pParameters->GetParameterByUid(definitionUid);
    // An invalid parameter is treated as absent, so it does not hide a valid one on the type.
    if (!opParameter || !opParameter->IsValidParameter())
        return nullptr;
    return opParameter;
}

} // namespace

tolv::OwnerPtr<tolv::IParameter>
OxElementParameterUtils::FindParameter(const tolv::IElement* pElement, const tolv::UniIdentity& definitionUid)
{
    tolv::OwnerPtr<tolv::IParameter> opParameter = FindOwnParameter(pElement, definitionUid);
    // A null element leaves here, before it is dereferenced below. A valid own parameter wins even
    // if its value is empty or 0.
    if (opParameter || !pElement)
        return opParameter;
    const tolv::IElementBasicInformation* pInfo = pElement->GetBasicInformation();
    return FindOwnParameter(pInfo ? pInfo->GetTypeElement() : nullptr, definitionUid);
}

double OxElementParameterUtils::GetDouble(const tolv::IElement* pElement,
                                          const tolv::UniIdentity& definitionUid)
{
    tolv::OwnerPtr<tolv::IParameter> opParameter = FindParameter(pElement, definitionUid);
    // A stored 0 and a missing parameter look the same here; use FindParameter to tell them apart.
    return opParameter ? opParameter->GetValueAsDouble() : 0.0;
}

} // namespace ox
