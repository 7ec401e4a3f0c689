/*
 * Lists the parameters of a family type as pointers into its own vector, which the type must keep
 * meanwhile.
 */
#include "FamilyType.h"

namespace tolv
{

std::vector<const IParameter*> FamilyType::GetParameters() const
{
    std::vector<const IParameter*> parameters;
    parameters.reserve(m_parameters.size());
    for (const Parameter& parameter : m_parameters)
        parameters.push_back(&parameter);
    return parameters;
}

} // namespace tolv
