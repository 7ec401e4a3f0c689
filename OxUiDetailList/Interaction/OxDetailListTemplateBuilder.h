#pragma once

#include "ElementId.h"
#include "OwnerPtr.h"

#include <string>

namespace tolv
{
class IDocument;
}

namespace ox
{

class IOxDetailListTemplate;
class OxDetailListCategoryAndParamBuilder;
class OxDetailListSelectedParamBuilder;
class OxDetailListStatisticalScopeBuilder;

// One detail-list configuration while it is edited (categories, columns, scope), and its writer
// into a detail-list template of the document.
class OxDetailListTemplateBuilder
{
public:
    // The template type that every creator passes; only it sets up the sub-builders.
    static constexpr int DetailListKind = 2;

    // Mode 0 configures a new template, mode 1 (DetailListEditMode) the template `templateId`.
    OxDetailListTemplateBuilder(tolv::IDocument* pDoc, int kind, int mode, const tolv::ElementId& templateId,
                                const tolv::ElementId& tableId);
    ~OxDetailListTemplateBuilder();
    OxDetailListTemplateBuilder(const OxDetailListTemplateBuilder&) = delete;
    OxDetailListTemplateBuilder& operator=(const OxDetailListTemplateBuilder&) = delete;

    void Init(int mode, const tolv::ElementId& templateId);
    // Creates the sub-builders and registers the pseudo-parameters of every list.
    void InitBuilder();
    // The name of the stored template.
    void UpdateBuilderInfosByTemplateId(const tolv::ElementId& templateId);
    // The unchanged name of the list being edited is valid although a list of that name exists.
    bool IsDetailListNameValid(const std::wstring& name, std::wstring& message);

    // Writes the whole configuration into the template (creating it the first time) in one
    // transaction, or in the caller's. False when anything could not be written: a transaction
    // of its own is then rolled back; a caller's is left to the caller.
    bool UpdateTemplate();
    // Categories and their parameters.
    bool AddSelectedParamToTemplate(IOxDetailListTemplate* pTemplate);
    // The only-common, merge and total-row flags.
    bool UpdateCheckBoxStatusToTemplate(IOxDetailListTemplate* pTemplate);
    // The title, header, body and total cells.
    bool AddDisplayCellInfoToTemplate(IOxDetailListTemplate* pTemplate);
    // The 1-based column of the selected parameter, or -1.
    int GetParamCellColIndex(const std::wstring& paramName) const;

    tolv::ElementId GetDetailListTemplateId() const { return m_templateId; }
    tolv::ElementId GetDetailListTableId() const { return m_tableId; }
    tolv::IDocument* GetDocument() const { return m_pDoc; }
    int GetMode() const { return m_mode; }

    const std::wstring& GetName() const { return m_name; }
    void SetName(const std::wstring& name) { m_name = name; }
    // Null unless the kind is DetailListKind; never replaced.
    OxDetailListCategoryAndParamBuilder* GetCategoryAndParamBuilder() const;
    OxDetailListSelectedParamBuilder* GetSelectedParamBuilder() const;
    OxDetailListStatisticalScopeBuilder* GetStatisticalScopeBuilder() const;

private:
    // Everything but the template's creation; false at the first part that cannot be written.
    bool WriteTemplate();

    std::wstring m_name;
    int m_kind;
    int m_mode;
    tolv::IDocument* m_pDoc;
    tolv::ElementId m_templateId;
    tolv::ElementId m_tableId;
    tolv::OwnerPtr<OxDetailListCategoryAndParamBuilder> m_opOxDetailListCategoryAndParamBuilder;
    tolv::OwnerPtr<OxDetailListSelectedParamBuilder> m_opOxDetailListSelectedParamBuilder;
    tolv::OwnerPtr<OxDetailListStatisticalScopeBuilder> m_opOxDetailListStatisticalScopeBuilder;
};

} // namespace ox
