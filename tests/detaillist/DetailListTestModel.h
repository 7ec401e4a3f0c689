#pragma once

#include "Document.h"
#include "ElementId.h"
#include "UniIdentity.h"

#include <string>
#include <vector>

namespace detaillisttest
{

// One parameter value to give an element.
struct ParameterValue
{
    tolv::UniIdentity uid;
    std::wstring name;
    int storageType;
    double number;
    std::wstring text;
};

// A built-in parameter (name and storage type from the model base) valued as given.
ParameterValue Number(const tolv::UniIdentity& uid, double value);
ParameterValue Text(const tolv::UniIdentity& uid, const std::wstring& value);
// A parameter of its own definition.
ParameterValue Custom(const tolv::UniIdentity& uid, const std::wstring& name, int storageType, double number,
                      const std::wstring& text = std::wstring());

// A small project document built in code, outside any transaction: every category of the
// model base, and helpers that add storeys, families, types and instances.
class DetailListTestModel
{
public:
    DetailListTestModel();

    tolv::Document& Doc() { return m_document; }
    // Elevation in millimetres.
    tolv::ElementId AddStorey(const std::wstring& name, const std::vector<std::wstring>& flowSections = {},
                              double elevation = 0.0);
    tolv::ElementId AddFamily(const tolv::UniIdentity& category, const std::wstring& name);
    // A type; with a family, the type names it as its own type.
    tolv::ElementId AddType(const tolv::UniIdentity& category, const std::wstring& name,
                            const std::vector<ParameterValue>& parameters = {},
                            const tolv::ElementId& family = tolv::ElementId::InvalidID);
    tolv::ElementId AddInstance(const tolv::UniIdentity& category, const tolv::ElementId& type,
                                const tolv::ElementId& storey, const std::wstring& flowSection,
                                const std::vector<ParameterValue>& parameters);

    static void SetParameters(tolv::IElement* element, const std::vector<ParameterValue>& parameters);

private:
    tolv::Document m_document;
};

} // namespace detaillisttest
