#pragma once

#include "ElementId.h"
#include "IObject.h"
#include "OxDetailListTableCellInfo.h"
#include "OxDetailListTableSizeInfo.h"

#include <string>

namespace tolv
{
class IDocument;
class IElement;
} // namespace tolv

namespace ox
{

// The external object of a detail-list table element (category BICU_DETAILLIST_TABLE_VIEW):
// the cells generated from its template. Changes join the document's open transaction.
class IOxDetailListTable
{
public:
    static tolv::ClassTypeId ClassType() { return tolv::ClassTypeId{"ox::IOxDetailListTable"}; }

    // The table of a table element; null for any other element.
    static IOxDetailListTable* Get(tolv::IElement* element);
    // A new, empty table element, created in the caller's transaction; null without a
    // document.
    static IOxDetailListTable* Create(tolv::IDocument* document);

    virtual ~IOxDetailListTable();

    virtual tolv::ElementId GetTemplateId() const = 0;
    virtual void SetTemplateId(const tolv::ElementId& templateId) = 0;
    virtual std::wstring GetName() const = 0;
    virtual void SetName(const std::wstring& name) = 0;
    virtual tolv::IDocument* GetDocument() const = 0;
    virtual tolv::ElementId GetElementId() const = 0;

    // Regenerates the cells from the template and the document, in the caller's transaction,
    // after raising the pre-update event. A missing template or unusable stored data gives an
    // empty table and a developer warning. False, with a developer warning and the cells as
    // they were, when the template's stored statistical scope cannot be read: the table would
    // otherwise count nothing.
    virtual bool Update() = 0;

    virtual int GetCellCount() const = 0;
    virtual int GetRowCount() const = 0;
    virtual int GetColumnCount() const = 0;
    // Fills every field of `cell`; false (and `cell` unchanged) for an index out of range.
    virtual bool GetCellInfo(int index, OxDetailListTableCellInfo& cell) const = 0;
    // Unit codes of the sizes: 1 is pixels.
    virtual int GetColumnWidthUnit() const = 0;
    virtual int GetRowHeightUnit() const = 0;
    virtual OxDetailListTableSizeInfo GetSizeInfo() const = 0;
};

} // namespace ox
