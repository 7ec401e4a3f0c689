#pragma once

#include "ModuleTestDocument.h"

#include <string>
#include <vector>

namespace tolv
{
class IGenericElement;
}

// A project document with storeys and one detail-list template whose stored scope the tests set.
class ScopeTestDocument : public ModuleTestDocument
{
public:
    ScopeTestDocument();

    tolv::IGenericElement* AddStorey(const std::wstring& name,
                                     const std::vector<std::wstring>& flowSections = {});
    // Storeys 1F (流水段1, 流水段2), 2F (一段, 二段) and 3F (none), in that order.
    void AddThreeStoreys();

    ox::IOxDetailListTemplate* Template() const { return m_list.pTemplate; }
    tolv::ElementId TemplateId() const;
    // Stores a scope type and setting text in the template, in a committed transaction.
    void StoreScope(int type, const std::wstring& setting);

private:
    DetailList m_list;
};
