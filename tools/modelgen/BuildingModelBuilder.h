#pragma once

#include "ElementId.h"
#include "ElementRecipe.h"
#include "IDocument.h"
#include "OwnerPtr.h"
#include "StatisticalRecipe.h"

#include <map>
#include <string>
#include <vector>

namespace tolv
{
class IElement;
class IFamily;
class IInstanceType;
class IParameter;
} // namespace tolv

namespace ox
{

// Fills an empty document with a building: the model base's categories and parameter
// definitions, a basement and three storeys with two flow sections each, then elements with
// their types and the families of the types (created on first use). Values depend only on the
// element's place, so the same call gives the same model.
class BuildingModelBuilder
{
public:
    explicit BuildingModelBuilder(tolv::IDocument* document);

    // The sample building: foundations in the basement, walls, beams, columns, slabs,
    // stairs, doors and windows on every storey, a roof, construction machinery and
    // temporary facilities (a few hundred elements).
    void BuildSample();
    // `count` building elements of the same schema, spread over the storeys and flow sections.
    void BuildLarge(int count);

private:
    struct Storey
    {
        tolv::ElementId id;
        std::wstring name;
        double height;
    };

    void AddLibraries();
    void AddStoreys();
    tolv::IInstanceType* FindType(const std::wstring& name) const;
    tolv::IInstanceType* NewType(const tolv::UniIdentity& category, const std::wstring& name);
    tolv::ElementId TypeOf(const ElementRecipe& recipe);
    tolv::ElementId FamilyOf(const ElementRecipe& recipe);
    void AddElement(const ElementRecipe& recipe, const Storey& storey, const std::wstring& flowSection,
                    int serial);
    void AddElements(const std::vector<ElementRecipe>& recipes, const Storey& storey, int perFlowSection);
    void AddStatisticalElements(const std::vector<StatisticalRecipe>& recipes, bool machinery);
    void SetValue(tolv::IElement* element, const tolv::UniIdentity& uid, double value);
    void SetText(tolv::IElement* element, const tolv::UniIdentity& uid, const std::wstring& text);
    tolv::IParameter& Prototype(const tolv::UniIdentity& uid);

    tolv::IDocument* m_document;
    std::vector<Storey> m_storeys;
    std::map<std::wstring, tolv::IInstanceType*> m_types;
    std::map<std::wstring, tolv::IFamily*> m_families;
    std::map<tolv::UniIdentity, tolv::OwnerPtr<tolv::IParameter>> m_prototypes;
};

} // namespace ox
