/*
 * Declares the class that joins two views of one template: callers read and edit its settings
 * through the template interface, while the external-object side clones, saves and loads the same
 * state. The list getters return references into m_configuration, so a reference held by a caller
 * shows later changes as well.
 */
#pragma once

#include "IElement.h"
#include "IExternalObject.h"
#include "IOxDetailListTemplate.h"
#include "OxDetailListTemplateConfiguration.h"

namespace ox
{

// The detail-list template as the external object of its element. Type name
// "ox.DetailListTemplate".
class OxDetailListTemplate : public tolv::IExternalObject, public IOxDetailListTemplate
{
public:
    // GetTypeName returns this same string, so the name can be had with or without an object.
    static const char* TypeName() { return "ox.DetailListTemplate"; }

    // Gives an empty name and the default configuration, a blank state that Load can fill.
    OxDetailListTemplate() = default;
    // Sets the name without calling AboutToModify or touching an element, which suits objects that
    // are just being made, as in Clone.
    explicit OxDetailListTemplate(const std::wstring& name) : m_name(name) {}

    // The template of a template element, or null.
    static const OxDetailListTemplate* FromElement(const tolv::IElement* element);

    // Returns the template's own copy of the name; the owner element is not asked.
    std::wstring GetName() const override { return m_name; }
    void SetName(const std::wstring& name) override;
    tolv::ElementId GetElementId() const override;
    void Reset() override;
    int GetTemplateType() const override { return m_configuration.templateType; }
    void SetTemplateType(int type) override;
    int GetTemplateState() const override { return m_configuration.templateState; }
    void SetTemplateState(int state) override;
    // Null when no status is set. Do not keep the pointer across SetCheckBoxStatus, Reset or Load,
    // which replace the object.
    const OxDetailListCheckBoxStatus* GetCheckBoxStatus() const override
    {
        return m_configuration.checkBoxStatus.get();
    }
    void SetCheckBoxStatus(tolv::OwnerPtr<OxDetailListCheckBoxStatus> status) override;
    // For reading only; it does not call AboutToModify, so use GetSelectedElementIdsFW for
    // changes.
    const std::vector<tolv::ElementId>& GetSelectedElementIds() const override
    {
        return m_configuration.selectedElementIds;
    }
    std::vector<tolv::ElementId>& GetSelectedElementIdsFW() override;
    const std::vector<tolv::UniIdentity>& GetCategoryUids() const override
    {
        return m_configuration.categoryUids;
    }
    void AddCategory(const tolv::UniIdentity& categoryUid) override;
    void AddParameter(const std::wstring& name, OxDetailListValueStorageType valueType,
                      const tolv::UniIdentity& definitionUid) override;
    void AddCategoryParameter(const tolv::UniIdentity& topCategoryUid, const tolv::UniIdentity& categoryUid,
                              const std::wstring& name, OxDetailListValueStorageType valueType,
                              const tolv::UniIdentity& definitionUid) override;
    void AddFormulaParameter(const std::wstring& name, OxDetailListValueStorageType valueType,
                             const std::wstring& expression) override;
    // Holds parameters of all kinds in the order they were added, repeated names included.
    const std::vector<OxDetailListTemplateParameter>& GetParameters() const override
    {
        return m_configuration.parameters;
    }
    std::vector<std::wstring> GetParameterNames() const override;
    const std::vector<std::wstring>& GetGroupParameters() const override
    {
        return m_configuration.groupParameters;
    }
    void AddGroupParameter(const std::wstring& name) override;
    const std::vector<std::wstring>& GetTotalParameters() const override
    {
        return m_configuration.totalParameters;
    }
    void AddTotalParameter(const std::wstring& name) override;
    const std::vector<OxDetailListFilterGroupInfo>& GetFilterGroups() const override
    {
        return m_configuration.filterGroups;
    }
    void AddFilterGroup(const OxDetailListFilterGroupInfo& group) override;
    std::wstring GetStatisticalScopeSetting() const override { return m_configuration.scopeSetting; }
    void SetStatisticalScopeSetting(const std::wstring& setting) override;
    int GetStatisticalScopeType() const override { return m_configuration.scopeType; }
    void SetStatisticalScopeType(int type) override;
    // The cell is added in any case; message is an output that ends up empty when there is nothing
    // to report.
    void AddHeadCellInfo(const OxDetailListDisplayCellInfo& cell, std::wstring& message) override;
    void AddBodyCellInfo(const OxDetailListDisplayCellInfo& cell, std::wstring& message) override;
    void AddTotalCellInfo(const OxDetailListDisplayCellInfo& cell, std::wstring& message) override;
    const std::vector<OxDetailListDisplayCellInfo>& GetHeadCellInfos() const override
    {
        return m_configuration.headCells;
    }
    const std::vector<OxDetailListDisplayCellInfo>& GetBodyCellInfos() const override
    {
        return m_configuration.bodyCells;
    }
    const std::vector<OxDetailListDisplayCellInfo>& GetTotalCellInfos() const override
    {
        return m_configuration.totalCells;
    }
    // An int, to match the index that GetBodyCellInfo takes; valid indexes run from 0 to one less
    // than this.
    int GetBodyCellCount() const override { return static_cast<int>(m_configuration.bodyCells.size()); }
    bool GetBodyCellInfo(int index, OxDetailListDisplayCellInfo& cell) const override;

    std::string GetTypeName() const override { return TypeName(); }
    tolv::OwnerPtr<tolv::IExternalObject> Clone() const override;
    void Save(Json::Value& data) const override;
    // On false, the name and the configuration are unchanged.
    bool Load(const Json::Value& data, std::wstring& errorMessage) override;
    using tolv::IObject::QueryObject;
    // This override would hide the other QueryObject overloads of IObject; the using-declaration
    // above keeps them callable.
    const void* QueryObject(const tolv::ClassTypeId& classType) const override;

private:
    // Common end of the three methods that add a parameter.
    void Register(const OxDetailListTemplateParameter& parameter);
    // The list passed as cells must be one of this template's own, since the change is announced
    // for this object.
    void AddCell(std::vector<OxDetailListDisplayCellInfo>& cells, const OxDetailListDisplayCellInfo& cell,
                 std::wstring& message);

    // SetName keeps it equal to the name of the owner element.
    std::wstring m_name;
    // Held by value, so that Reset, Clone and Load can replace it as a whole.
    OxDetailListTemplateConfiguration m_configuration;
};

} // namespace ox
