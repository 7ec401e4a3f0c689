#pragma once

#include "IExternalObject.h"

namespace tolv
{

// An external object whose type this program does not know: kept verbatim so that saving
// the model writes it back as it was read.
class TOLV_PLATFORM_EXPORT UnknownExternalObject : public IExternalObject
{
public:
    UnknownExternalObject(std::string typeName, Json::Value data);

    std::string GetTypeName() const override { return m_typeName; }
    OwnerPtr<IExternalObject> Clone() const override;
    void Save(Json::Value& data) const override { data = m_data; }
    bool Load(const Json::Value& data, std::wstring& errorMessage) override;

private:
    std::string m_typeName;
    Json::Value m_data;
};

} // namespace tolv
