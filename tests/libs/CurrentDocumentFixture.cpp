/*
 * Gives each test a newly created, activated document with its UI document, and closes it
 * afterwards.
 */
#include "CurrentDocumentFixture.h"

#include "DebugMessageMgr.h"
#include "IDocumentManager.h"
#include "IUiDocumentViewManager.h"

namespace oxtest
{

void CurrentDocumentFixture::SetUp()
{
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    m_pDoc = tolv::IDocumentManager::Get()->CreateDocument();
    ASSERT_NE(m_pDoc, nullptr);
    // GetCurrentUiDocument takes no argument, so activation must come first for m_pUiDoc to belong
    // to m_pDoc.
    tolv::IDocumentManager::Get()->ActivateDocument(m_pDoc);
    m_pUiDoc = tolv::IUiDocumentViewManager::Get()->GetCurrentUiDocument();
    ASSERT_NE(m_pUiDoc, nullptr);
}

void CurrentDocumentFixture::TearDown()
{
    tolv::IDocumentManager::Get()->CloseDocument(m_pDoc);
}

} // namespace oxtest
