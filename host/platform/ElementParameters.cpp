/*
 * Reads and edits the parameter list in an element's state. Look-ups walk the list in order and
 * compare definition uids or names, and the first match wins. Edits find their entry first and
 * only then call BeginChange with ECF_Parameters, which gives the state to write to. Whatever can
 * refuse an edit or find it needless comes before that call, so such an edit begins no change.
 */
#include "ElementParameters.h"

#include "DebugMessageMgr.h"
#include "Document.h"
#include "Element.h"

#include <algorithm>

namespace tolv
{

namespace
{
void SetError(std::wstring* errorMessage, const std::wstring& text)
{
    if (errorMessage)
        *errorMessage = text;
}
} // namespace

const Parameter* ElementParameters::Find(const UniIdentity& definitionUid) const
{
    for (const Parameter& parameter : m_element.GetState().parameters)
        if (parameter.GetParameterDefinitionUid() == definitionUid)
            return &parameter;
    return nullptr;
}

std::vector<const IParameter*> ElementParameters::GetAllParameters() const
{
    std::vector<const IParameter*> parameters;
    FillAllParameters(parameters);
    return parameters;
}

void ElementParameters::FillAllParameters(std::vector<const IParameter*>& parameters) const
{
    // Cleared first, so a caller can use one vector again and again. The pointers lead into the
    // element's own list and may dangle once a parameter is added or removed.
    parameters.clear();
    parameters.reserve(m_element.GetState().parameters.size());
    for (const Parameter& parameter : m_element.GetState().parameters)
        parameters.push_back(&parameter);
}

OwnerPtr<IParameter> ElementParameters::GetParameterByUid(const UniIdentity& definitionUid) const
{
    const Parameter* parameter = Find(definitionUid);
    // The caller owns a copy, so altering it leaves the element as it was. When the uid isn't
    // found the result is a default-made Parameter, not an empty pointer.
    return parameter ? parameter->Clone() : MakeOwner<Parameter>();
}

OwnerPtr<IParameter> ElementParameters::GetParameterById(int definitionId) const
{
    // The id is only a way to the uid: the document's library translates it, and the element is
    // searched by uid.
    const IParameterDefinition* definition =
        m_element.GetOwnerDocument().GetParameterDefinitionLibrary().GetParameterDefinitionById(definitionId);
    return definition ? GetParameterByUid(definition->GetUid()) : MakeOwner<Parameter>();
}

const IParameter* ElementParameters::GetParameterByName(const std::wstring& name) const
{
    for (const Parameter& parameter : m_element.GetState().parameters)
        if (parameter.GetName() == name)
            return &parameter;
    return nullptr;
}

bool ElementParameters::HasParameter(const UniIdentity& definitionUid) const
{
    return Find(definitionUid) != nullptr;
}

bool ElementParameters::SetParameter(const IParameter* parameter, std::wstring* errorMessage)
{
    if (!parameter || !parameter->IsValidParameter())
    {
        SetError(errorMessage, L"invalid parameter");
        return false;
    }
    const Parameter* own = Find(parameter->GetParameterDefinitionUid());
    if (!own)
    {
        SetError(errorMessage, L"the element has no parameter " + parameter->GetName());
        return false;
    }
    // The value goes into a copy first, so that an equal one is noticed and counts as success
    // without a change being begun.
    Parameter updated = *own;
    updated.AssignValueFrom(*parameter);
    if (updated.IsEqual(*own))
        return true;
    // Worked out before BeginChange, because `own` points into the state as it was until then. For
    // the third parameter the index is 2.
    const auto index = static_cast<std::size_t>(own - m_element.GetState().parameters.data());
    m_element.BeginChange(ECF_Parameters).parameters[index] = std::move(updated);
    return true;
}

bool ElementParameters::SetParameterById(const IParameter* parameter, std::wstring* errorMessage)
{
    // No id is looked up here; the parameter's definition uid decides, as in SetParameter.
    return SetParameter(parameter, errorMessage);
}

bool ElementParameters::AddParameter(const IParameter* parameter)
{
    if (!parameter || !parameter->IsValidParameter())
    {
        TOLV_DEBUG_WARN(L"invalid parameter", L"platform", L"");
        return false;
    }
    // A uid already present has its value set instead, so adding can't produce a second entry for
    // it.
    if (HasParameter(parameter->GetParameterDefinitionUid()))
        return SetParameter(parameter, nullptr);
    // The document's library makes the parameter to be stored from the caller's one, which stays
    // the caller's. An invalid result ends the call before a change begins.
    Parameter added = m_element.GetOwnerDocument().GetParameterDefinitionLibrary().Adopt(*parameter);
    if (!added.IsValidParameter())
        return false;
    m_element.BeginChange(ECF_Parameters).parameters.push_back(std::move(added));
    return true;
}

bool ElementParameters::RemoveParameter(const UniIdentity& definitionUid)
{
    const Parameter* own = Find(definitionUid);
    if (!own)
        return false;
    const auto index = own - m_element.GetState().parameters.data();
    auto& parameters = m_element.BeginChange(ECF_Parameters).parameters;
    parameters.erase(parameters.begin() + index);
    return true;
}

} // namespace tolv
