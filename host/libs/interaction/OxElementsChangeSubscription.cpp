/*
 * Registers one handler object for four change types of a document, forwards their events to a
 * callback and undoes the registrations on destruction.
 */
#include "OxElementsChangeSubscription.h"

#include "IDocument.h"
#include "IElementsChangeEvent.h"

namespace ox
{
namespace
{

constexpr int kAllChangeTypes[] = {tolv::ECT_Added, tolv::ECT_ParametersChanged, tolv::ECT_DataChanged,
                                   tolv::ECT_Deleted};

} // namespace

OxElementsChangeSubscription::OxElementsChangeSubscription(tolv::IDocument* pDocument, Callback callback)
    : m_document(pDocument), m_callback(std::move(callback))
{
    // A null document registers nothing, and the destructor then has nothing to undo.
    if (pDocument)
        for (int changeType : kAllChangeTypes)
            pDocument->AddElementsChangeEventHandler(changeType, this);
}

OxElementsChangeSubscription::~OxElementsChangeSubscription()
{
    // The weak pointer gives null once the document is gone, so no call reaches a dead document.
    if (tolv::IDocument* pDocument = m_document.Get())
        for (int changeType : kAllChangeTypes)
            pDocument->RemoveElementsChangeEventHandler(changeType, this);
}

void OxElementsChangeSubscription::On(tolv::IElementsChangeEventArgs* pArgs)
{
    // The callback must not be empty: calling an empty std::function throws
    // std::bad_function_call.
    m_callback(pArgs);
}

} // namespace ox
