#pragma once

#include "OwnerPtr.h"
#include "PlatformExport.h"
#include "UniIdentity.h"

#include <string>
#include <vector>

namespace tolv
{

class IParameter;

// The parameters of one element. Readers see the element's own parameters; writers hand in
// a parameter (usually a copy from GetParameterByUid) whose value is written back, inside
// the open transaction. The second argument of the setters, when given, receives the reason
// of a failure.
class TOLV_PLATFORM_EXPORT IElementParameters
{
public:
    virtual ~IElementParameters();

    // In the element's order; the pointers stay valid until the element's parameters change.
    virtual std::vector<const IParameter*> GetAllParameters() const = 0;
    // The same, into a vector the caller keeps from element to element (no allocation once it
    // has grown).
    virtual void FillAllParameters(std::vector<const IParameter*>& parameters) const = 0;
    // A copy of the parameter, or an invalid parameter (never null) when the element has none.
    virtual OwnerPtr<IParameter> GetParameterByUid(const UniIdentity& definitionUid) const = 0;
    // By definition id of the document's IParameterDefinitionLibrary; as GetParameterByUid.
    virtual OwnerPtr<IParameter> GetParameterById(int definitionId) const = 0;
    // The element's own parameter of that name, or null.
    virtual const IParameter* GetParameterByName(const std::wstring& name) const = 0;
    virtual bool HasParameter(const UniIdentity& definitionUid) const = 0;

    // Writes the value of an existing parameter of the same definition; false when the element
    // has none or the parameter is invalid.
    virtual bool SetParameter(const IParameter* parameter, std::wstring* errorMessage) = 0;
    virtual bool SetParameterById(const IParameter* parameter, std::wstring* errorMessage) = 0;
    // Adds a parameter (or overwrites the one of the same definition); its definition joins the
    // document's library when missing.
    virtual bool AddParameter(const IParameter* parameter) = 0;
    virtual bool RemoveParameter(const UniIdentity& definitionUid) = 0;
};

} // namespace tolv
