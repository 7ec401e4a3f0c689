#pragma once

#include "IParameterDefinition.h"

namespace tolv
{

class TOLV_PLATFORM_EXPORT ParameterDefinition final : public IParameterDefinition
{
public:
    ParameterDefinition(const UniIdentity& uid, std::wstring name, int storageType,
                        const UniIdentity& parameterTypeId)
        : m_uid(uid), m_name(std::move(name)), m_storageType(storageType), m_parameterTypeId(parameterTypeId)
    {
    }

    UniIdentity GetUid() const override { return m_uid; }
    std::wstring GetName() const override { return m_name; }
    UniIdentity GetParameterTypeId() const override { return m_parameterTypeId; }
    int GetStorageType() const override { return m_storageType; }

    static bool IsStorageType(int storageType);

private:
    UniIdentity m_uid;
    std::wstring m_name;
    int m_storageType;
    UniIdentity m_parameterTypeId;
};

} // namespace tolv
