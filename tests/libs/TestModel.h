#pragma once

#include "Document.h"
#include "ElementId.h"
#include "UniIdentity.h"

#include <string>
#include <utility>
#include <vector>

namespace tolv
{
class IGenericElement;
class IInstance;
class IInstanceType;
} // namespace tolv

namespace oxtest
{

// A small project document built in code: the model base's categories, and helpers that
// add storeys, types and instances with built-in parameters (outside any transaction).
class TestModel
{
public:
    using ParameterValues = std::vector<std::pair<tolv::UniIdentity, double>>;

    TestModel();

    tolv::Document& Doc() { return m_document; }
    tolv::IGenericElement* AddStorey(const std::wstring& name, double elevation,
                                     const std::vector<std::wstring>& flowSections);
    tolv::IInstanceType* AddType(const tolv::UniIdentity& categoryUid, const std::wstring& name,
                                 const ParameterValues& parameters = {});
    tolv::IInstance* AddInstance(const tolv::UniIdentity& categoryUid, const std::wstring& name,
                                 const ParameterValues& parameters = {},
                                 const tolv::ElementId& typeId = tolv::ElementId::InvalidID);
    // Adds (or overwrites) a built-in parameter of an element, valued as text.
    static void SetText(tolv::IElement* pElement, const tolv::UniIdentity& uid, const std::wstring& value);

private:
    tolv::Document m_document;
};

} // namespace oxtest
