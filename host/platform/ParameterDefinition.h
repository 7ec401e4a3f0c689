#pragma once

#include "IParameterDefinition.h"
#include "IParameterValueStorage.h"

#include <atomic>

namespace tolv
{

// A definition is shared by every parameter of it. A document's library owns its definitions
// and its elements' parameters only point at them; a parameter that may outlive the document
// (a free-standing one, a copy handed out) holds one of the counted references.
class TOLV_PLATFORM_EXPORT ParameterDefinition final : public IParameterDefinition,
                                                       public IParameterValueStorage
{
public:
    ParameterDefinition(const UniIdentity& uid, std::wstring name, int storageType,
                        const UniIdentity& parameterTypeId)
        : m_uid(uid), m_name(std::move(name)), m_storageType(storageType), m_parameterTypeId(parameterTypeId)
    {
    }
    // A copy is a new definition: nothing refers to it yet.
    ParameterDefinition(const ParameterDefinition& other)
        : ParameterDefinition(other.m_uid, other.m_name, other.m_storageType, other.m_parameterTypeId)
    {
    }
    ParameterDefinition& operator=(const ParameterDefinition&) = delete;
    ~ParameterDefinition() override = default;

    UniIdentity GetUid() const override { return m_uid; }
    std::wstring GetName() const override { return m_name; }
    UniIdentity GetParameterTypeId() const override { return m_parameterTypeId; }
    int GetStorageType() const override { return m_storageType; }
    int GetParameterStorageType() const override { return m_storageType; }
    const UniIdentity& Uid() const { return m_uid; }
    const std::wstring& Name() const { return m_name; }

    static bool IsStorageType(int storageType);

    // Counted references to a definition made with new; the last one released deletes it.
    void AddReference() const { m_references.fetch_add(1, std::memory_order_relaxed); }
    void ReleaseReference() const
    {
        if (m_references.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }

private:
    UniIdentity m_uid;
    std::wstring m_name;
    int m_storageType;
    UniIdentity m_parameterTypeId;
    mutable std::atomic<int> m_references{0};
};

} // namespace tolv
