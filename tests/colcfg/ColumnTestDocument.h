#pragma once

#include "InteractionTestSupport.h"
#include "OwnerPtr.h"

#include <string>
#include <vector>

namespace ox
{
class OxDetailListTemplateBuilder;
}

// The current document, with a catalogue of one group "主体结构" whose shear walls offer a
// numeric column "长度", a text column "截面" and the enumeration "混凝土强度等级" (stored as a
// number, shown as text); "未知列" is known to nobody.
class ColumnTestDocument
{
public:
    ColumnTestDocument();

    // A builder for a new list, as the configuration command makes it, with these columns.
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder>
    MakeBuilder(const std::vector<std::wstring>& columns) const;

    interactiontest::FakeCatalogue m_catalogue;
    interactiontest::OpenDocument m_document;
};
