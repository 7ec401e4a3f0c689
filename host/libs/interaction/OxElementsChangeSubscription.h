#pragma once

#include "IElementsChangeEventHandler.h"
#include "OxLibExport.h"
#include "WeakReferenceable.h"

#include <functional>

namespace tolv
{
class IDocument;
}

namespace ox
{

// Passes every committed element change of a document (all change types) to a callback
// while it lives; it unregisters itself when it goes, if the document still lives.
class OX_LIB_EXPORT OxElementsChangeSubscription : public tolv::IElementsChangeEventHandler
{
public:
    using Callback = std::function<void(tolv::IElementsChangeEventArgs*)>;

    OxElementsChangeSubscription(tolv::IDocument* pDocument, Callback callback);
    ~OxElementsChangeSubscription() override;

    void On(tolv::IElementsChangeEventArgs* pArgs) override;

private:
    tolv::WeakPtr<tolv::IDocument> m_document;
    Callback m_callback;
};

} // namespace ox
