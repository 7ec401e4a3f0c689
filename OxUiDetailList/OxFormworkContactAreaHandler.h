#pragma once

#include "ElementId.h"
#include "IOxDetailListPreUpdateEventHandler.h"
#include "OwnerPtr.h"

#include <unordered_set>

namespace tolv
{
class IDocument;
class IElement;
} // namespace tolv

namespace ox
{

class IOxDetailListTemplate;

// Before a table that shows "模板接触面积" is regenerated, computes the formwork contact area of
// the concrete elements the update counts and stores it, rounded, in their built-in parameter.
// It writes inside the transaction of the update.
class OxFormworkContactAreaHandler : public IOxDetailListPreUpdateEventHandler
{
public:
    void OnPreUpdate(IOxDetailListPreUpdateEventArgs* pArgs) override;

    // True when there is something to compute; hands back the document and the elements.
    bool GetAllCalcElements(IOxDetailListPreUpdateEventArgs* pArgs, tolv::IDocument*& pDocument,
                            std::unordered_set<tolv::IElement*>& elements);
    bool CalcFormworkContactArea(tolv::IDocument* pDocument,
                                 const std::unordered_set<tolv::IElement*>& elements);
    IOxDetailListTemplate* GetTemplateFromDoc(tolv::IDocument* pDocument, const tolv::ElementId& templateId);
    bool IsNeedCalcObject(IOxDetailListTemplate* pTemplate);
};

// Keeps the one handler registered with the data library's pre-update event from library load to
// unload; the event manager holds it by plain pointer.
class FormworkContactAreaHandlerRegistrar
{
public:
    FormworkContactAreaHandlerRegistrar();
    ~FormworkContactAreaHandlerRegistrar();
    FormworkContactAreaHandlerRegistrar(const FormworkContactAreaHandlerRegistrar&) = delete;
    FormworkContactAreaHandlerRegistrar& operator=(const FormworkContactAreaHandlerRegistrar&) = delete;

private:
    tolv::OwnerPtr<OxFormworkContactAreaHandler> m_opHandler;
};

} // namespace ox
