/*
 * Joins two interfaces in one storey object: IExternalObject for copying and JSON, ILevel for
 * reading its values.
 */
#pragma once

#include "IExternalObject.h"
#include "ILevel.h"

namespace ox
{

// The platform's storey object. Type name "ox.Level".
class TOLV_PLATFORM_EXPORT Level : public tolv::IExternalObject, public ILevel
{
public:
    static const char* TypeName() { return "ox.Level"; }

    // Gives an empty name, elevation 0.0 and no flow sections, a state that Load can then fill.
    Level() = default;
    Level(std::wstring name, double elevation, std::vector<std::wstring> flowSectionNames);

    std::wstring GetName() const override { return m_name; }
    double GetElevation() const override { return m_elevation; }
    // Returns a copy, so a caller's list outlives later changes and editing it does not alter the
    // storey.
    std::vector<std::wstring> GetFlowSectionNames() const override { return m_flowSectionNames; }
    void SetName(const std::wstring& name);
    void SetElevation(double elevation);
    void SetFlowSectionNames(const std::vector<std::wstring>& names);

    std::string GetTypeName() const override { return TypeName(); }
    tolv::OwnerPtr<tolv::IExternalObject> Clone() const override;
    void Save(Json::Value& data) const override;
    bool Load(const Json::Value& data, std::wstring& errorMessage) override;

    using tolv::IObject::QueryObject;
    // Declaring this override would hide the other QueryObject overloads of IObject, hence the
    // using declaration above.
    const void* QueryObject(const tolv::ClassTypeId& classType) const override;

private:
    std::wstring m_name;
    double m_elevation = 0.0;
    std::vector<std::wstring> m_flowSectionNames;
};

} // namespace ox
