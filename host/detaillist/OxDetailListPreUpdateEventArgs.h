/*
 * Carries the data of one coming update to the handlers as a fixed snapshot. The two lists are
 * moved in and owned here, and their getters return references that live only as long as this
 * object. The document is a plain pointer that is not deleted here, so it must outlive the
 * arguments.
 */
#pragma once

#include "IOxDetailListPreUpdateEventArgs.h"

namespace ox
{

class OxDetailListPreUpdateEventArgs : public IOxDetailListPreUpdateEventArgs
{
public:
    OxDetailListPreUpdateEventArgs(tolv::IDocument* document, std::vector<tolv::ElementId> elementIds,
                                   std::vector<tolv::UniIdentity> categoryUids,
                                   const tolv::ElementId& templateId)
        : m_document(document), m_elementIds(std::move(elementIds)), m_categoryUids(std::move(categoryUids)),
          m_templateId(templateId)
    {
    }

    tolv::IDocument* GetDocument() const override { return m_document; }
    const std::vector<tolv::ElementId>& GetElementIds() const override { return m_elementIds; }
    const std::vector<tolv::UniIdentity>& GetCategoryUids() const override { return m_categoryUids; }
    tolv::ElementId GetTemplateId() const override { return m_templateId; }

private:
    tolv::IDocument* m_document;
    std::vector<tolv::ElementId> m_elementIds;
    std::vector<tolv::UniIdentity> m_categoryUids;
    tolv::ElementId m_templateId;
};

} // namespace ox
