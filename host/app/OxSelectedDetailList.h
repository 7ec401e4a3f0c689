#pragma once

#include "ElementId.h"

#include <Qt>

namespace ox
{

// The detail list selected in the application's model-view panel, read from the item data the
// module gives its items: exactly one selected item, and that one a table's.
class OxSelectedDetailList
{
public:
    // The identifier of the application's panel.
    static constexpr const wchar_t* PanelId = L"oxModelViewDlg";
    // Column 0 of a table's item holds its kind and the table element's id.
    static constexpr int ElementIdRole = Qt::UserRole + 1;
    static constexpr int ItemKindRole = Qt::UserRole + 100;
    static constexpr int TableItemKind = 11;

    // The table element's id; InvalidID when no single list is selected (or there is no panel).
    static tolv::ElementId GetTableId();
};

} // namespace ox
