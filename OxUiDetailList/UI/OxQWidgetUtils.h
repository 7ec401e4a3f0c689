#pragma once

class QTreeWidget;
class QTreeWidgetItem;

namespace ox
{

// Helpers for the module's Qt widgets.
class OxQWidgetUtils
{
public:
    // Keeps the check marks of a tree of at most three levels consistent after a click on
    // `item`: its descendants take its state in `column`, and its parent and grandparent are
    // checked when all their children are, unchecked when none is, partially checked otherwise.
    // A top-level item passes its state down only. All marks are written in column 0.
    static void UpdataTreeWidgetItemCheckStatus(QTreeWidget* tree, QTreeWidgetItem* item, int column);

    // True when `item` is one of the tree's top-level items.
    static bool IsTopLevelItem(const QTreeWidget* tree, const QTreeWidgetItem* item);
};

} // namespace ox
