#pragma once

#include "ElementId.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "ILevel.h"
#include "OxDetailListUiUtils.h"

namespace tolv
{
class IDocument;
}

namespace ox
{

// The common model behind the storey and flow-section scope dialogs: what the document offers,
// what is chosen, and a copy of the choice taken at the last (re)load that Cancel brings back.
class OxDetailListScopeSettingBuilderBase
{
public:
    virtual ~OxDetailListScopeSettingBuilderBase() = default;

    // Reloads what the document offers and, when editing, the selection stored in the template
    // (a non-empty selection held already stays); then saves a copy of the selection. False when
    // a step failed.
    virtual bool UpdateBuilderInfosByTemplateId(const tolv::ElementId& templateId) = 0;
    // Writes the selection as the template's statistical-scope setting text.
    virtual bool Save(const tolv::ElementId& templateId) = 0;
    virtual void RestoreSelection() = 0;
    virtual bool IsSelectionEmpty() const = 0;

protected:
    OxDetailListScopeSettingBuilderBase(tolv::IDocument* pDoc, int mode) : m_pDoc(pDoc), m_mode(mode) {}

    bool IsEditMode() const { return m_mode == DetailListEditMode; }

    // The storey object of a storey element, or null.
    static const ILevel* GetLevel(const tolv::IElement* pElement)
    {
        const tolv::IGenericElement* pGenericElement = tolv::quick_cast<tolv::IGenericElement>(pElement);
        const tolv::IExternalObject* pObject =
            pGenericElement ? pGenericElement->GetExternalObject() : nullptr;
        return tolv::quick_cast<ILevel>(pObject);
    }

    tolv::IDocument* m_pDoc;
    int m_mode;
};

} // namespace ox
