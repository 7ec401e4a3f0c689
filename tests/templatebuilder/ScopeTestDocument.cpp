/*
 * Fills a test document with one detail-list template and, on request, storeys, then lets a test
 * store a scope directly, without a scope builder. The template is added once, in the constructor,
 * and the later calls reach it through m_list.
 */
#include "ScopeTestDocument.h"

#include "BuiltInCategoryUniIdentities.h"
#include "IDocument.h"
#include "IGenericElement.h"
#include "IOxDetailListTemplate.h"
#include "IUserTransaction.h"
#include "Level.h"

ScopeTestDocument::ScopeTestDocument() : m_list(AddDetailList(L"明细表1")) {}

tolv::IGenericElement* ScopeTestDocument::AddStorey(const std::wstring& name,
                                                    const std::vector<std::wstring>& flowSections)
{
    return Get()->CreateGenericElement(
        tolv::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION, name,
        tolv::OwnerPtr<tolv::IExternalObject>(new ox::Level(name, 0.0, flowSections)));
}

void ScopeTestDocument::AddThreeStoreys()
{
    AddStorey(L"1F", {L"流水段1", L"流水段2"});
    AddStorey(L"2F", {L"一段", L"二段"});
    AddStorey(L"3F");
}

tolv::ElementId ScopeTestDocument::TemplateId() const
{
    return m_list.pTemplate->GetElementId();
}

void ScopeTestDocument::StoreScope(int type, const std::wstring& setting)
{
    tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
        tolv::IUserTransaction::Create(Get(), L"范围", true);
    // Type and text are written as given, with no check here that they match, and become permanent
    // together at the commit.
    m_list.pTemplate->SetStatisticalScopeType(type);
    m_list.pTemplate->SetStatisticalScopeSetting(setting);
    opTransaction->Commit();
}
