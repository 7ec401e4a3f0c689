/*
 * A name with the parameters that belong to it, both taken over when built; the class offers no
 * setters for them.
 */
#pragma once

#include "IFamilyType.h"
#include "Parameter.h"

#include <vector>

namespace tolv
{

class TOLV_PLATFORM_EXPORT FamilyType final : public IFamilyType
{
public:
    FamilyType(std::wstring name, std::vector<Parameter> parameters)
        : m_name(std::move(name)), m_parameters(std::move(parameters))
    {
    }

    std::wstring GetName() const override { return m_name; }
    // Builds a new vector of pointers on each call; GetOwnParameters gives the stored parameters
    // without that cost.
    std::vector<const IParameter*> GetParameters() const override;
    const std::vector<Parameter>& GetOwnParameters() const { return m_parameters; }

private:
    std::wstring m_name;
    std::vector<Parameter> m_parameters;
};

} // namespace tolv
