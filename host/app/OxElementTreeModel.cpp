/*
 * Presents a document as a two-level Qt tree and keeps it in step with later changes without
 * rebuilding it. SetDocument builds the sorted category nodes with their id lists; ApplyChanges
 * then edits those lists, wrapping each insertion or removal in Qt's begin and end calls, and
 * emits dataChanged for rows that need repainting. An index carries a null internal pointer for a
 * category row and a Category pointer for an element row, and the navigation and data methods tell
 * the two levels apart by that.
 */
#include "OxElementTreeModel.h"

#include "IDocument.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IFamily.h"
#include "IInstanceType.h"
#include "ILevel.h"
#include "OxCategoryNameUtils.h"
#include "OxLevelUtils.h"

#include <algorithm>
#include <map>
#include <utility>

namespace ox
{

// Each node is held by unique_ptr, so its address stays the same while m_categories shifts.
// Element indexes carry that address, and AppendAdded keeps it while further categories are
// inserted.
struct OxElementTreeModel::Category
{
    // The sort key of m_categories. It must not change while the node is in the list, or the
    // binary search in CategoryFor would miss it.
    tolv::UniIdentity uid;
    QString name;
    // In document order.
    std::vector<tolv::ElementId> ids;
};

namespace
{

using Run = std::pair<int, int>; // first and last row

// Used both when the tree is built and when changes are applied, so the two agree on which
// elements have a row.
bool IsListed(const tolv::IElement* pElement)
{
    return !tolv::quick_cast<tolv::IFamily>(pElement) && !tolv::quick_cast<tolv::IInstanceType>(pElement);
}

// Storeys and element types are named in the rows of other elements.
bool IsNamedByOthers(const tolv::IElement* pElement)
{
    return OxLevelUtils::GetLevel(pElement) || tolv::quick_cast<tolv::IInstanceType>(pElement);
}

// Empty when the id leads to no level.
QString StoreyName(const tolv::IDocument* pDoc, const tolv::ElementId& storeyId)
{
    const ILevel* pLevel = OxLevelUtils::GetLevel(pDoc->GetElement(storeyId));
    return pLevel ? QString::fromStdWString(pLevel->GetName()) : QString();
}

// Empty when the element has no type element or the type has no basic information.
QString TypeName(const tolv::IElementBasicInformation* pInfo)
{
    const tolv::IElement* pType = pInfo->GetTypeElement();
    const tolv::IElementBasicInformation* pTypeInfo = pType ? pType->GetBasicInformation() : nullptr;
    return pTypeInfo ? QString::fromStdWString(pTypeInfo->GetName()) : QString();
}

// The runs of consecutive rows whose ids are among `sortedIds`, first to last.
std::vector<Run> RunsOf(const std::vector<tolv::ElementId>& rows,
                        const std::vector<tolv::ElementId>& sortedIds)
{
    // `sortedIds` must be sorted because each row is looked up by binary search; `rows` may be in
    // any order. Rows {3, 9, 5, 7} with ids {5, 7, 9} give the single run (1, 3); with ids {3, 5}
    // they give (0, 0) and (2, 2).
    std::vector<Run> runs;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    {
        if (!std::binary_search(sortedIds.begin(), sortedIds.end(), rows[static_cast<std::size_t>(row)]))
            continue;
        if (!runs.empty() && runs.back().second == row - 1)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    return runs;
}

// Indexed by Column, so the texts must stay in the order of that enum.
const char* const kHeaders[OxElementTreeModel::ColumnCount] = {"名称", "楼层", "流水段", "类型", "编号"};

} // namespace

OxElementTreeModel::OxElementTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

OxElementTreeModel::~OxElementTreeModel() = default;

void OxElementTreeModel::SetDocument(const tolv::IDocument* pDoc)
{
    // Existing indexes hold raw Category pointers that the clear below frees. The reset makes
    // views drop those indexes, so it has to surround the whole rebuild.
    beginResetModel();
    m_document = pDoc;
    m_categories.clear();
    // The map hands its entries over in ascending identity order, which is the order CategoryFor's
    // binary search relies on.
    std::map<tolv::UniIdentity, std::unique_ptr<Category>> byUid;
    Category* pLast = nullptr;
    for (std::size_t i = 0, count = pDoc ? pDoc->GetElementCount() : 0; i < count; ++i)
    {
        const tolv::IElement* pElement = pDoc->GetElementAt(i);
        const tolv::IElementBasicInformation* pInfo = pElement ? pElement->GetBasicInformation() : nullptr;
        if (!pInfo || !IsListed(pElement))
            continue;
        // Elements come mostly in runs of one category.
        const tolv::UniIdentity uid = pInfo->GetCategoryUid();
        // The map is searched only when the category differs from that of the previous listed
        // element. pLast stays valid because the nodes live on the heap and none is dropped during
        // the loop.
        if (!pLast || pLast->uid != uid)
        {
            std::unique_ptr<Category>& pCategory = byUid[uid];
            if (!pCategory)
                pCategory.reset(new Category{uid, OxCategoryNameUtils::GetName(pDoc, uid), {}});
            pLast = pCategory.get();
        }
        pLast->ids.push_back(pElement->GetElementId());
    }
    for (auto& entry : byUid)
    {
        // Growing by push_back leaves spare capacity, which is given back here because the lists
        // stay for as long as the document is shown.
        entry.second->ids.shrink_to_fit();
        m_categories.push_back(std::move(entry.second));
    }
    endResetModel();
}

void OxElementTreeModel::ApplyChanges(const OxDocumentChangeNotifier::Changes& changes)
{
    // The helpers below use the document without a null check of their own, so this test has to
    // come first.
    if (!m_document.Get())
        return;
    // Deleted first: an element added and deleted since the last changes is gone from both.
    RemoveDeleted(changes.deleted);
    AppendAdded(changes.added);
    // Comes after the additions, so that an id in both lists already has its row.
    ShowChanged(changes.dataChanged);
}

// Takes its own copy of the ids because RunsOf needs them sorted.
void OxElementTreeModel::RemoveDeleted(std::vector<tolv::ElementId> deleted)
{
    if (deleted.empty())
        return;
    std::sort(deleted.begin(), deleted.end());
    // Goes from the last category to the first, so erasing one does not shift the rows still to be
    // visited.
    for (int row = static_cast<int>(m_categories.size()) - 1; row >= 0; --row)
    {
        Category& category = *m_categories[static_cast<std::size_t>(row)];
        const std::vector<Run> runs = RunsOf(category.ids, deleted);
        if (runs.empty())
            continue;
        // A single run from the first row to the last means that nothing is left. With 4 ids that
        // is the run (0, 3).
        if (runs.front() == Run(0, static_cast<int>(category.ids.size()) - 1))
        {
            // A category without elements is not shown.
            beginRemoveRows(QModelIndex(), row, row);
            m_categories.erase(m_categories.begin() + row);
            endRemoveRows();
            continue;
        }
        // Ids {3, 5, 7, 9, 11} with 5, 7 and 11 deleted give the runs (1, 2) and (4, 4). Row 4
        // goes first, then rows 1 to 2, which leaves {3, 9}.
        const QModelIndex parent = CategoryIndex(&category);
        // From the last run, so that the rows of the ones before stay where they are.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        {
            beginRemoveRows(parent, run->first, run->second);
            // Runs include their last row while erase excludes its end, hence the + 1.
            category.ids.erase(category.ids.begin() + run->first, category.ids.begin() + run->second + 1);
            endRemoveRows();
        }
        ShowCountAgain(category);
    }
}

void OxElementTreeModel::AppendAdded(const std::vector<tolv::ElementId>& added)
{
    const tolv::IDocument* pDoc = m_document.Get();
    // New elements come last in document order, so they come last in their category.
    std::vector<std::pair<Category*, std::vector<tolv::ElementId>>> newRows;
    for (const tolv::ElementId& id : added)
    {
        // May insert a new, still empty category row at once. Its element rows follow in the
        // second loop, since one begin/end pair can only describe rows under one parent.
        Category* pCategory = CategoryFor(pDoc->GetElement(id), true);
        if (!pCategory)
            continue;
        auto found = std::find_if(newRows.begin(), newRows.end(),
                                  [pCategory](const auto& entry) { return entry.first == pCategory; });
        if (found == newRows.end())
            found = newRows.insert(newRows.end(), {pCategory, {}});
        found->second.push_back(id);
    }
    for (auto& entry : newRows)
    {
        Category& category = *entry.first;
        const int first = static_cast<int>(category.ids.size());
        // The parent index is worked out here and not while grouping, because categories made in
        // between may have moved this one down. With 5 ids present and 2 new ones, rows 5 to 6 are
        // announced.
        beginInsertRows(CategoryIndex(&category), first, first + static_cast<int>(entry.second.size()) - 1);
        category.ids.insert(category.ids.end(), entry.second.begin(), entry.second.end());
        endInsertRows();
        ShowCountAgain(category);
    }
}

void OxElementTreeModel::ShowChanged(const std::vector<tolv::ElementId>& changed)
{
    const tolv::IDocument* pDoc = m_document.Get();
    bool namedByOthers = false;
    std::map<Category*, std::vector<tolv::ElementId>> changedIds;
    for (const tolv::ElementId& id : changed)
    {
        const tolv::IElement* pElement = pDoc->GetElement(id);
        if (!pElement)
            continue;
        // Checked before the listing test in CategoryFor, because an element type has no row
        // itself and yet its name appears in the rows of its instances.
        namedByOthers = namedByOthers || IsNamedByOthers(pElement);
        if (Category* pCategory = CategoryFor(pElement, false))
            changedIds[pCategory].push_back(id);
    }
    for (auto& entry : changedIds)
    {
        std::sort(entry.second.begin(), entry.second.end());
        const QModelIndex parent = CategoryIndex(entry.first);
        for (const Run& run : RunsOf(entry.first->ids, entry.second))
            emit dataChanged(index(run.first, 0, parent), index(run.second, ColumnCount - 1, parent));
    }
    // A new storey or type name can show in any category, and which rows use it is not tracked, so
    // these columns are repainted throughout. The range also takes in the flow section column that
    // lies between them.
    if (namedByOthers)
        ShowAllRowsAgain(StoreyColumn, TypeColumn);
}

void OxElementTreeModel::SetEnabledFilter(ElementFilter filter)
{
    m_enabledFilter = std::move(filter);
    // The filter affects only flags, which views do not ask for again by themselves; dataChanged
    // makes them repaint.
    ShowAllRowsAgain(0, ColumnCount - 1);
}

void OxElementTreeModel::ShowAllRowsAgain(int firstColumn, int lastColumn)
{
    for (const std::unique_ptr<Category>& pCategory : m_categories)
    {
        // Without elements the last row would be -1, which gives no valid index.
        if (pCategory->ids.empty())
            continue;
        const QModelIndex parent = CategoryIndex(pCategory.get());
        emit dataChanged(index(0, firstColumn, parent),
                         index(static_cast<int>(pCategory->ids.size()) - 1, lastColumn, parent));
    }
}

void OxElementTreeModel::ShowCountAgain(const Category& category)
{
    const QModelIndex categoryIndex = CategoryIndex(&category);
    // The count is part of the name column's display text, so that one cell is enough. Call this
    // after the id list has changed, as data reads its size.
    emit dataChanged(categoryIndex, categoryIndex, {Qt::DisplayRole});
}

// Finds the node by binary search on the identity. With `make` it also changes the model, so it
// must not be called between another begin/end pair.
OxElementTreeModel::Category* OxElementTreeModel::CategoryFor(const tolv::IElement* pElement, bool make)
{
    const tolv::IElementBasicInformation* pInfo = pElement ? pElement->GetBasicInformation() : nullptr;
    if (!pInfo || !IsListed(pElement))
        return nullptr;
    const tolv::UniIdentity uid = pInfo->GetCategoryUid();
    const auto found = std::lower_bound(m_categories.begin(), m_categories.end(), uid,
                                        [](const std::unique_ptr<Category>& pCategory,
                                           const tolv::UniIdentity& key) { return pCategory->uid < key; });
    if (found != m_categories.end() && (*found)->uid == uid)
        return found->get();
    if (!make)
        return nullptr;
    // lower_bound stops at the first category not less than `uid`, so inserting there keeps the
    // list sorted. With identities A, C and D, a new B goes to row 1.
    const int row = static_cast<int>(found - m_categories.begin());
    beginInsertRows(QModelIndex(), row, row);
    const auto made =
        m_categories.insert(found, std::unique_ptr<Category>(new Category{
                                       uid, OxCategoryNameUtils::GetName(m_document.Get(), uid), {}}));
    endInsertRows();
    return made->get();
}

tolv::ElementId OxElementTreeModel::GetElementId(const QModelIndex& index) const
{
    // An invalid index has a null internal pointer too, so it also ends in InvalidID.
    const auto pCategory = static_cast<const Category*>(index.internalPointer());
    if (!index.isValid() || !pCategory)
        return tolv::ElementId::InvalidID;
    return pCategory->ids[static_cast<std::size_t>(index.row())];
}

OxElementTreeModel::Category* OxElementTreeModel::CategoryOf(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    // For an element row this is the category it belongs to; a category row has no pointer and is
    // found by its row number.
    if (auto pCategory = static_cast<Category*>(index.internalPointer()))
        return pCategory;
    return m_categories[static_cast<std::size_t>(index.row())].get();
}

// A linear search, because a stored row number would go stale whenever a category is inserted or
// removed. The category must be in the list; otherwise the result is one past the last row.
int OxElementTreeModel::RowOf(const Category* pCategory) const
{
    const auto found =
        std::find_if(m_categories.begin(), m_categories.end(),
                     [pCategory](const std::unique_ptr<Category>& p) { return p.get() == pCategory; });
    return static_cast<int>(found - m_categories.begin());
}

QModelIndex OxElementTreeModel::CategoryIndex(const Category* pCategory, int column) const
{
    return createIndex(RowOf(pCategory), column, nullptr);
}

QModelIndex OxElementTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex checks against rowCount and columnCount. As an element row has no children, a valid
    // parent that gets past this is a category row.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    // Element rows know their category; category rows know nothing.
    return createIndex(row, column, parent.isValid() ? CategoryOf(parent) : nullptr);
}

QModelIndex OxElementTreeModel::parent(const QModelIndex& child) const
{
    const auto pCategory = static_cast<const Category*>(child.internalPointer());
    // The parent is given in the name column, the one column under which rowCount reports
    // children.
    return child.isValid() && pCategory ? CategoryIndex(pCategory) : QModelIndex();
}

int OxElementTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(m_categories.size());
    // Element rows have none; neither has any column but the first.
    if (parent.internalPointer() || parent.column() != NameColumn)
        return 0;
    return static_cast<int>(CategoryOf(parent)->ids.size());
}

int OxElementTreeModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant OxElementTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const tolv::ElementId id = GetElementId(index);
    // An invalid id marks a category row, which has text in the name column only, such as "Walls
    // (12)" for 12 ids.
    if (!id.IsValid())
    {
        const Category* pCategory = CategoryOf(index);
        if (role == Qt::DisplayRole && index.column() == NameColumn)
            return QString("%1 (%2)")
                .arg(pCategory->name)
                .arg(static_cast<qulonglong>(pCategory->ids.size()));
        return QVariant();
    }
    if (role == ElementIdRole && index.column() == NameColumn)
        return QVariant::fromValue<qlonglong>(id.AsInt64());
    return role == Qt::DisplayRole ? ElementText(id, index.column()) : QVariant();
}

QVariant OxElementTreeModel::ElementText(const tolv::ElementId& id, int column) const
{
    // Answered from the id alone, so this column needs neither the document nor the element.
    if (column == IdColumn)
        return QString::number(id.AsInt64());
    const tolv::IDocument* pDoc = m_document.Get();
    const tolv::IElement* pElement = pDoc ? pDoc->GetElement(id) : nullptr;
    const tolv::IElementBasicInformation* pInfo = pElement ? pElement->GetBasicInformation() : nullptr;
    // Leaves the cell blank when the document or the element can no longer be found.
    if (!pInfo)
        return QVariant();
    switch (column)
    {
    case NameColumn:
        return QString::fromStdWString(pInfo->GetName());
    case StoreyColumn:
        return StoreyName(pDoc, pInfo->GetLevelId());
    case FlowSectionColumn:
        return QString::fromStdWString(pInfo->GetFlowSectionName());
    case TypeColumn:
        return TypeName(pInfo);
    default:
        return QVariant();
    }
}

Qt::ItemFlags OxElementTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const tolv::ElementId id = GetElementId(index);
    // Category rows stay enabled whatever the filter says but can't be selected, so a selection
    // holds element rows only.
    if (!id.IsValid())
        return Qt::ItemIsEnabled;
    if (m_enabledFilter && !m_enabledFilter(id))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant OxElementTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The range check also guards the array access below.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QVariant();
    return QString::fromUtf8(kHeaders[section]);
}

} // namespace ox
