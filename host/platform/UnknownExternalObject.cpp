/*
 * Carries the JSON of an object through cloning, loading and saving without interpreting it.
 */
#include "UnknownExternalObject.h"

namespace tolv
{

UnknownExternalObject::UnknownExternalObject(std::string typeName, Json::Value data)
    : m_typeName(std::move(typeName)), m_data(std::move(data))
{
}

OwnerPtr<IExternalObject> UnknownExternalObject::Clone() const
{
    return MakeOwner<UnknownExternalObject>(m_typeName, m_data);
}

// Any JSON is taken as it is, so no error text is set.
bool UnknownExternalObject::Load(const Json::Value& data, std::wstring&)
{
    AboutToModify();
    m_data = data;
    return true;
}

} // namespace tolv
