#pragma once

#include "ElementId.h"
#include "IObject.h"
#include "OwnerPtr.h"
#include "OxDetailListCheckBoxStatus.h"
#include "OxDetailListDisplayCellInfo.h"
#include "OxDetailListFilterGroupInfo.h"
#include "OxDetailListValueStorageType.h"
#include "UniIdentity.h"

#include <string>
#include <vector>

namespace tolv
{
class IDocument;
}

namespace ox
{

// A parameter that a template registers: a category parameter (for one category), a plain
// parameter (for every category) or a formula computed from other parameters.
struct OxDetailListTemplateParameter
{
    enum Kind
    {
        Plain = 0,
        Category = 1,
        Formula = 2
    };

    int kind = Plain;
    tolv::UniIdentity topCategoryUid;
    tolv::UniIdentity categoryUid;
    std::wstring name;
    OxDetailListValueStorageType valueType = OxDetailListValueStorageTypes::None;
    tolv::UniIdentity definitionUid;
    std::wstring expression;

    bool operator==(const OxDetailListTemplateParameter& other) const;
};

// The external object of a detail-list template element: the configuration from which a
// detail-list table is generated. Every value reads back as written; lists keep the order
// in which entries were added. Changes join the document's open transaction.
class IOxDetailListTemplate
{
public:
    static tolv::ClassTypeId ClassType() { return tolv::ClassTypeId{"ox::IOxDetailListTemplate"}; }

    // A new template element named `name` (category BICU_DETAILLIST_TEMPLATE), created in the
    // caller's transaction; null without a document.
    static IOxDetailListTemplate* CreateDetailListTemplate(tolv::IDocument* document,
                                                           const std::wstring& name);

    virtual ~IOxDetailListTemplate();

    virtual std::wstring GetName() const = 0;
    virtual void SetName(const std::wstring& name) = 0;
    virtual tolv::ElementId GetElementId() const = 0;

    // Empties the stored configuration; the name stays.
    virtual void Reset() = 0;

    // 0 until set.
    virtual int GetTemplateType() const = 0;
    virtual void SetTemplateType(int type) = 0;
    virtual int GetTemplateState() const = 0;
    virtual void SetTemplateState(int state) = 0;

    // Null until set.
    virtual const OxDetailListCheckBoxStatus* GetCheckBoxStatus() const = 0;
    virtual void SetCheckBoxStatus(tolv::OwnerPtr<OxDetailListCheckBoxStatus> status) = 0;

    // The picked elements of the selection scope.
    virtual const std::vector<tolv::ElementId>& GetSelectedElementIds() const = 0;
    // For writing: the list may be changed freely until the next call on the template.
    virtual std::vector<tolv::ElementId>& GetSelectedElementIdsFW() = 0;

    virtual const std::vector<tolv::UniIdentity>& GetCategoryUids() const = 0;
    virtual void AddCategory(const tolv::UniIdentity& categoryUid) = 0;

    virtual void AddParameter(const std::wstring& name, OxDetailListValueStorageType valueType,
                              const tolv::UniIdentity& definitionUid) = 0;
    virtual void AddCategoryParameter(const tolv::UniIdentity& topCategoryUid,
                                      const tolv::UniIdentity& categoryUid, const std::wstring& name,
                                      OxDetailListValueStorageType valueType,
                                      const tolv::UniIdentity& definitionUid) = 0;
    virtual void AddFormulaParameter(const std::wstring& name, OxDetailListValueStorageType valueType,
                                     const std::wstring& expression) = 0;
    // Every registration in the order added.
    virtual const std::vector<OxDetailListTemplateParameter>& GetParameters() const = 0;
    // The names registered as parameters, in order, each once.
    virtual std::vector<std::wstring> GetParameterNames() const = 0;

    // Columns whose equal values merge rows.
    virtual const std::vector<std::wstring>& GetGroupParameters() const = 0;
    virtual void AddGroupParameter(const std::wstring& name) = 0;
    // Columns that get a subtotal row after each run of equal values, outermost first.
    virtual const std::vector<std::wstring>& GetTotalParameters() const = 0;
    virtual void AddTotalParameter(const std::wstring& name) = 0;

    virtual const std::vector<OxDetailListFilterGroupInfo>& GetFilterGroups() const = 0;
    virtual void AddFilterGroup(const OxDetailListFilterGroupInfo& group) = 0;

    // JSON text of the storeys or flow sections of the scope.
    virtual std::wstring GetStatisticalScopeSetting() const = 0;
    virtual void SetStatisticalScopeSetting(const std::wstring& setting) = 0;
    // 0 project, 1 storeys, 2 picked elements, 3 flow sections, 4 condition.
    virtual int GetStatisticalScopeType() const = 0;
    virtual void SetStatisticalScopeType(int type) = 0;

    // Title and header cells, body cells (one per column) and total-row cells. `message`
    // tells why a cell cannot be shown (its last row or column lies before its first); such a
    // cell is kept but left out of the table. Otherwise it is emptied.
    virtual void AddHeadCellInfo(const OxDetailListDisplayCellInfo& cell, std::wstring& message) = 0;
    virtual void AddBodyCellInfo(const OxDetailListDisplayCellInfo& cell, std::wstring& message) = 0;
    virtual void AddTotalCellInfo(const OxDetailListDisplayCellInfo& cell, std::wstring& message) = 0;
    virtual const std::vector<OxDetailListDisplayCellInfo>& GetHeadCellInfos() const = 0;
    virtual const std::vector<OxDetailListDisplayCellInfo>& GetBodyCellInfos() const = 0;
    virtual const std::vector<OxDetailListDisplayCellInfo>& GetTotalCellInfos() const = 0;
    virtual int GetBodyCellCount() const = 0;
    // Fills `cell` with body cell `index`; false (and `cell` unchanged) for an index out of range.
    virtual bool GetBodyCellInfo(int index, OxDetailListDisplayCellInfo& cell) const = 0;
};

} // namespace ox
