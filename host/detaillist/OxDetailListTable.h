/*
 * Declares the table object that answers the table interface from stored data. The getters for
 * cells, counts and widths read m_content and do not start a generation. The cells stay those of
 * the last Update or Load, whatever SetName or SetTemplateId change in between.
 */
#pragma once

#include "IExternalObject.h"
#include "IOxDetailListTable.h"
#include "OxDetailListTableContent.h"

namespace ox
{

class OxDetailListWarnings;

// The detail-list table as the external object of its element. Type name
// "ox.DetailListTable".
class OxDetailListTable : public tolv::IExternalObject, public IOxDetailListTable
{
public:
    static const char* TypeName() { return "ox.DetailListTable"; }

    tolv::ElementId GetTemplateId() const override { return m_templateId; }
    void SetTemplateId(const tolv::ElementId& templateId) override;
    std::wstring GetName() const override { return m_name; }
    void SetName(const std::wstring& name) override;
    // The qualified call picks the external object's version; an unqualified one would call this
    // override again without end.
    tolv::IDocument* GetDocument() const override { return tolv::IExternalObject::GetDocument(); }
    tolv::ElementId GetElementId() const override;
    bool Update() override;

    int GetCellCount() const override { return m_content.GetCellCount(); }
    int GetRowCount() const override { return m_content.GetRowCount(); }
    int GetColumnCount() const override { return m_content.GetColumnCount(); }
    bool GetCellInfo(int index, OxDetailListTableCellInfo& cell) const override
    {
        return m_content.GetCellInfo(index, cell);
    }
    int GetColumnWidthUnit() const override;
    int GetRowHeightUnit() const override;
    OxDetailListTableSizeInfo GetSizeInfo() const override;

    std::string GetTypeName() const override { return TypeName(); }
    tolv::OwnerPtr<tolv::IExternalObject> Clone() const override;
    void Save(Json::Value& data) const override;
    bool Load(const Json::Value& data, std::wstring& errorMessage) override;
    using tolv::IObject::QueryObject;
    const void* QueryObject(const tolv::ClassTypeId& classType) const override;

private:
    // Issues the warnings of an update that keeps the cells as they were; false.
    bool KeepContent(OxDetailListWarnings& warnings);

    // Handed to the engine as the table name, so a rename reaches the generated cells only with
    // the next Update.
    std::wstring m_name;
    // Only the id is kept and it is resolved anew in Update, so no pointer to a template can
    // outlive it.
    tolv::ElementId m_templateId;
    OxDetailListTableContent m_content;
};

} // namespace ox
