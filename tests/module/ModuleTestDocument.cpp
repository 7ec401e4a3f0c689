/*
 * Opens a project document for a test and fills it with categories, instances, parameters and
 * detail lists. The constructor creates the document through the document manager and adds each
 * catalogue entry as a category; the destructor closes it, so pointers handed out must not be used
 * after that. Instances and parameters are written directly, while a detail list gets its own
 * transaction.
 */
#include "ModuleTestDocument.h"

#include "CategoryCatalogue.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IElementParameters.h"
#include "IInstance.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "IParameter.h"
#include "IParameterValueStorage.h"
#include "IUserTransaction.h"

namespace
{

// Serves both storage types: the value always travels as a double, which holds an int exactly.
void AddParameter(tolv::IElement* pElement, const tolv::UniIdentity& definitionUid, const std::wstring& name,
                  int storageType, double value)
{
    tolv::OwnerPtr<tolv::IParameter> opParameter = tolv::IParameter::Create(definitionUid, name, storageType);
    opParameter->SetValueAsDouble(value);
    pElement->GetElementParameters()->AddParameter(opParameter.get());
}

} // namespace

ModuleTestDocument::ModuleTestDocument() : m_pDocument(tolv::IDocumentManager::Get()->CreateDocument())
{
    tolv::ICategoryLibrary* pLibrary = tolv::ICategoryLibrary::Get(m_pDocument);
    for (const ox::CategoryCatalogueEntry& entry : ox::kCategoryCatalogue)
        pLibrary->AddCategory(entry.uid, entry.name, entry.parent);
}

ModuleTestDocument::~ModuleTestDocument()
{
    tolv::IDocumentManager::Get()->CloseDocument(m_pDocument);
}

tolv::IInstance* ModuleTestDocument::AddInstance(const tolv::UniIdentity& categoryUid,
                                                 const std::wstring& name, const tolv::ElementId& typeId)
{
    return m_pDocument->CreateInstance(categoryUid, name, typeId);
}

void ModuleTestDocument::SetDouble(tolv::IElement* pElement, const tolv::UniIdentity& definitionUid,
                                   const std::wstring& name, double value)
{
    AddParameter(pElement, definitionUid, name, tolv::PST_Double, value);
}

void ModuleTestDocument::SetInt(tolv::IElement* pElement, const tolv::UniIdentity& definitionUid,
                                const std::wstring& name, int value)
{
    AddParameter(pElement, definitionUid, name, tolv::PST_Int, value);
}

double ModuleTestDocument::GetDouble(const tolv::IElement* pElement, const tolv::UniIdentity& definitionUid)
{
    // The element must already have a parameter of this definition, as the lookup's result is used
    // unchecked.
    return pElement->GetElementParameters()->GetParameterByUid(definitionUid)->GetValueAsDouble();
}

ModuleTestDocument::DetailList ModuleTestDocument::AddDetailList(const std::wstring& name)
{
    tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
        tolv::IUserTransaction::Create(m_pDocument, L"明细表", true);
    DetailList list;
    list.pTemplate = ox::IOxDetailListTemplate::CreateDetailListTemplate(m_pDocument, name);
    list.pTable = ox::IOxDetailListTable::Create(m_pDocument);
    // The two are linked and named only if both were created. Otherwise the caller gets the struct
    // with a null member, and the transaction is still committed.
    if (list.pTemplate && list.pTable)
    {
        list.pTable->SetTemplateId(list.pTemplate->GetElementId());
        list.pTable->SetName(name);
    }
    // Without the commit, the end of the transaction would roll the new elements back.
    opTransaction->Commit();
    return list;
}
