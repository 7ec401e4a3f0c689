#pragma once

#include "OxLibExport.h"

#include <string>

namespace tolv
{
class IElement;
}

namespace ox
{

// Asked by the model-view panel about each element a transaction changed; a filter that
// cares raises the panel's refresh flag and answers the flag. The panel owns its filters and
// removes them by name.
class OX_LIB_EXPORT IOxChangeEventElementFilter
{
public:
    explicit IOxChangeEventElementFilter(const std::wstring& filterName) : m_filterName(filterName) {}
    virtual ~IOxChangeEventElementFilter();

    const std::wstring& GetFilterName() const { return m_filterName; }
    virtual bool DoFilter(const tolv::IElement* pElement) = 0;

private:
    std::wstring m_filterName;
};

} // namespace ox
