#pragma once

#include "ElementId.h"
#include "UniIdentity.h"

#include <string>

namespace tolv
{
class IDocument;
class IElement;
class IInstance;
} // namespace tolv

namespace ox
{
class IOxDetailListTable;
class IOxDetailListTemplate;
} // namespace ox

// A project document opened through the document manager (so that document events fire) with
// every category of the model base; closed when the object goes. Elements and parameters added
// here are made outside any transaction, as when a model is read.
class ModuleTestDocument
{
public:
    ModuleTestDocument();
    ~ModuleTestDocument();
    ModuleTestDocument(const ModuleTestDocument&) = delete;
    ModuleTestDocument& operator=(const ModuleTestDocument&) = delete;

    tolv::IDocument* Get() const { return m_pDocument; }

    tolv::IInstance* AddInstance(const tolv::UniIdentity& categoryUid, const std::wstring& name,
                                 const tolv::ElementId& typeId = tolv::ElementId::InvalidID);
    static void SetDouble(tolv::IElement* pElement, const tolv::UniIdentity& definitionUid,
                          const std::wstring& name, double value);
    static void SetInt(tolv::IElement* pElement, const tolv::UniIdentity& definitionUid,
                       const std::wstring& name, int value);
    static double GetDouble(const tolv::IElement* pElement, const tolv::UniIdentity& definitionUid);

    // A template and its table of that name, made in a committed transaction.
    struct DetailList
    {
        ox::IOxDetailListTemplate* pTemplate = nullptr;
        ox::IOxDetailListTable* pTable = nullptr;
    };
    DetailList AddDetailList(const std::wstring& name);

private:
    tolv::IDocument* m_pDocument;
};
