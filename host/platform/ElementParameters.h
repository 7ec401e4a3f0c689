/*
 * Gives access to the parameters of one element through a reference to it. It stores none itself,
 * so a call works on the element's state of that moment.
 */
#pragma once

#include "IElementParameters.h"

namespace tolv
{

class Element;
class Parameter;

class TOLV_PLATFORM_EXPORT ElementParameters final : public IElementParameters
{
public:
    explicit ElementParameters(Element& element) : m_element(element) {}

    std::vector<const IParameter*> GetAllParameters() const override;
    void FillAllParameters(std::vector<const IParameter*>& parameters) const override;
    OwnerPtr<IParameter> GetParameterByUid(const UniIdentity& definitionUid) const override;
    OwnerPtr<IParameter> GetParameterById(int definitionId) const override;
    const IParameter* GetParameterByName(const std::wstring& name) const override;
    bool HasParameter(const UniIdentity& definitionUid) const override;
    bool SetParameter(const IParameter* parameter, std::wstring* errorMessage) override;
    bool SetParameterById(const IParameter* parameter, std::wstring* errorMessage) override;
    bool AddParameter(const IParameter* parameter) override;
    bool RemoveParameter(const UniIdentity& definitionUid) override;

private:
    // Null when the element lacks the uid; otherwise a pointer into its state, good only until the
    // list changes.
    const Parameter* Find(const UniIdentity& definitionUid) const;
    // Borrowed: the element must outlive this object.
    Element& m_element;
};

} // namespace tolv
