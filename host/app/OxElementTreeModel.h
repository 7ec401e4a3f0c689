#pragma once

#include "ElementId.h"
#include "OxDocumentChangeNotifier.h"
#include "UniIdentity.h"
#include "WeakReferenceable.h"

#include <QAbstractItemModel>

#include <functional>
#include <memory>
#include <vector>

namespace tolv
{
class IDocument;
class IElement;
} // namespace tolv

namespace ox
{

// The elements of a document by category: a row per category (in the order of their
// identities, each named with its count) over a row per element (name, storey, flow section,
// type, id) in document order. A category keeps only its elements' ids; what a row shows is
// read from the document when a view asks, so a category nobody expands costs next to nothing.
// Families and element types are shown through their instances.
class OxElementTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        NameColumn,
        StoreyColumn,
        FlowSectionColumn,
        TypeColumn,
        IdColumn,
        ColumnCount,
    };
    // The element id (qlonglong) of an element row, in the name column.
    static constexpr int ElementIdRole = Qt::UserRole + 1;
    using ElementFilter = std::function<bool(const tolv::ElementId&)>;

    explicit OxElementTreeModel(QObject* parent = nullptr);
    ~OxElementTreeModel() override;

    // Shows the document's elements as they are now; null shows none.
    void SetDocument(const tolv::IDocument* pDoc);
    // Follows committed transactions: rows of deleted elements go, rows of added ones come,
    // rows of changed ones are shown again, and nothing else moves.
    void ApplyChanges(const OxDocumentChangeNotifier::Changes& changes);
    // While a filter is set, only the elements it admits are enabled (and so selectable).
    void SetEnabledFilter(ElementFilter filter);
    // InvalidID for a category row.
    tolv::ElementId GetElementId(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Category;

    Category* CategoryOf(const QModelIndex& index) const;
    int RowOf(const Category* pCategory) const;
    QModelIndex CategoryIndex(const Category* pCategory, int column = NameColumn) const;
    // The category of the listed element's category identity, made when it is absent; null
    // for an element that is not listed.
    Category* CategoryFor(const tolv::IElement* pElement, bool make);
    QVariant ElementText(const tolv::ElementId& id, int column) const;
    void RemoveDeleted(std::vector<tolv::ElementId> deleted);
    void AppendAdded(const std::vector<tolv::ElementId>& added);
    void ShowChanged(const std::vector<tolv::ElementId>& changed);
    void ShowAllRowsAgain(int firstColumn, int lastColumn);
    void RemoveRuns(Category& category, const std::vector<tolv::ElementId>& sortedIds);
    void ShowCountAgain(const Category& category);

    tolv::WeakPtr<const tolv::IDocument> m_document;
    // Ordered by identity.
    std::vector<std::unique_ptr<Category>> m_categories;
    ElementFilter m_enabledFilter;
};

} // namespace ox
