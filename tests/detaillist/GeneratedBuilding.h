#pragma once

#include "DetailListTestModel.h"
#include "DetailListTestTemplates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace detaillisttest
{

// A generated building of any size for cross-checks and benchmarks: twelve storeys, framed
// columns, shear walls, framed beams and slabs, five types of each (grades on the types,
// some instances with a grade of their own), volumes in eighths so that every sum is exact.
class GeneratedBuilding
{
public:
    struct Element
    {
        std::wstring storey;
        std::wstring grade;
        std::wstring category;    // top category name
        std::wstring subCategory; // the element's own category name
        std::wstring family;
        std::wstring type;
        double volume;
    };

    GeneratedBuilding(std::size_t elementCount, std::uint32_t seed);

    DetailListTestModel& Model() { return m_model; }
    // What each element was given, in document order.
    const std::vector<Element>& Elements() const { return m_elements; }

    // The concrete list: storey, grade, category, sub-category, family, type, volume (summed)
    // and count (summed), merged, with subtotals by storey, grade and category.
    static TemplateDefinition ConcreteSchedule();

private:
    DetailListTestModel m_model;
    std::vector<Element> m_elements;
};

} // namespace detaillisttest
