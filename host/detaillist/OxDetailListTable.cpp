/*
 * Keeps a detail-list table as the external object of a generic element and regenerates its cells
 * on demand. An update resolves the template by its id, collects the elements in scope, announces
 * them to the pre-update handlers, then resolves and collects once more and lets the schedule
 * engine fill a local content. That content replaces the stored one only at the end, after the
 * warnings are issued and AboutToModify has been called. Saving and loading go through JSON with a
 * format number, and loading likewise works on locals before it touches a member.
 */
#include "OxDetailListTable.h"

#include "BuiltInCategoryUniIdentities.h"
#include "DebugMessageMgr.h"
#include "IDocument.h"
#include "IElementBasicInformation.h"
#include "IGenericElement.h"
#include "IOxDetailListPreUpdateEventMgr.h"
#include "OxDetailListElementCollector.h"
#include "OxDetailListJsonReader.h"
#include "OxDetailListPreUpdateEventArgs.h"
#include "OxDetailListScheduleEngine.h"
#include "OxDetailListTableLayout.h"
#include "OxDetailListTemplate.h"
#include "OxDetailListWarnings.h"

namespace ox
{

namespace
{
constexpr int FormatVersion = 1;

// The template element's template in the document, or null with a warning.
const OxDetailListTemplate* FindTemplate(const tolv::IDocument* document, const tolv::ElementId& templateId,
                                         OxDetailListWarnings& warnings)
{
    if (!document)
    {
        warnings.Add(L"明细表不在文档中");
        return nullptr;
    }
    const OxDetailListTemplate* found = OxDetailListTemplate::FromElement(document->GetElement(templateId));
    if (!found)
        warnings.Add(L"找不到明细表模板（元素" + std::to_wstring(templateId.AsInt64()) + L"）");
    return found;
}

// Tells the handlers which elements the update counts: the admitted ones for a restricted
// scope, or the template's categories when the whole project counts.
void RaisePreUpdateEvent(tolv::IDocument* document, const OxDetailListTemplate& found,
                         const tolv::ElementId& templateId, const OxDetailListElementCollector& collector)
{
    std::vector<tolv::ElementId> ids;
    std::vector<tolv::UniIdentity> categories;
    // Only one of the two lists is filled; a whole-project scope sends its categories with an
    // empty id list, so Collect is not called for the event.
    if (collector.IsWholeProject())
        categories = found.GetCategoryUids();
    else
        for (const tolv::IElement* element : collector.Collect())
            ids.push_back(element->GetElementId());
    // The arguments live on this stack frame, so a handler must not keep the pointer after the
    // event.
    OxDetailListPreUpdateEventArgs args(document, std::move(ids), std::move(categories), templateId);
    IOxDetailListPreUpdateEventMgr::GetInstance()->RaiseEvent(&args);
}
} // namespace

IOxDetailListTable::~IOxDetailListTable() = default;

IOxDetailListTable* IOxDetailListTable::Get(tolv::IElement* element)
{
    // Null comes out for an element that is not generic as well as for one whose external object
    // is of another class. The dynamic_cast crosses from one base of the table object to the
    // other.
    auto* generic = tolv::quick_cast<tolv::IGenericElement>(element);
    return generic ? dynamic_cast<IOxDetailListTable*>(generic->GetExternalObject()) : nullptr;
}

IOxDetailListTable* IOxDetailListTable::Create(tolv::IDocument* document)
{
    if (!document)
    {
        TOLV_DEBUG_WARN(L"没有文档，无法创建明细表", L"", L"");
        return nullptr;
    }
    auto* created = new OxDetailListTable();
    // The OwnerPtr takes the object over, so `created` is only a borrowed pointer from here on. It
    // is returned only when an element came back, as otherwise nothing would own what it points
    // to.
    tolv::IGenericElement* element =
        document->CreateGenericElement(tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW,
                                       std::wstring(), tolv::OwnerPtr<tolv::IExternalObject>(created));
    return element ? created : nullptr;
}

void OxDetailListTable::SetTemplateId(const tolv::ElementId& templateId)
{
    // The notice comes before the first write to a member, here as in SetName and Update; sent
    // later, it would find the new value already in place.
    AboutToModify();
    m_templateId = templateId;
}

void OxDetailListTable::SetName(const std::wstring& name)
{
    AboutToModify();
    m_name = name;
    // The element's own name follows the table's. A table without an owner element just keeps
    // m_name.
    if (tolv::IGenericElement* owner = GetOwnerElement())
        if (tolv::IElementBasicInformation* information = owner->GetBasicInformation())
            information->SetName(name);
}

tolv::ElementId OxDetailListTable::GetElementId() const
{
    const tolv::IGenericElement* owner = GetOwnerElement();
    return owner ? owner->GetElementId() : tolv::ElementId::InvalidID;
}

bool OxDetailListTable::Update()
{
    OxDetailListWarnings warnings;
    OxDetailListTableContent content;
    tolv::IDocument* document = GetDocument();
    if (const OxDetailListTemplate* found = FindTemplate(document, m_templateId, warnings))
    {
        // This first collector serves the scope check and the event only; the engine gets the
        // second one, built after the handlers have run.
        const OxDetailListElementCollector announced(*document, *found, warnings);
        if (!announced.IsScopeReadable())
            return KeepContent(warnings);
        RaisePreUpdateEvent(document, *found, m_templateId, announced);
        // A handler may have changed the document; the template and the scope are read again.
        if ((found = FindTemplate(document, m_templateId, warnings)))
        {
            const OxDetailListElementCollector collector(*document, *found, warnings);
            if (!collector.IsScopeReadable())
                return KeepContent(warnings);
            OxDetailListScheduleEngine::Generate(*document, *found, m_name, collector, content, warnings);
        }
    }
    // Also reached with an empty content when no template was found, before or after the event.
    // The old cells are then replaced by none and the result is still true, with the reason among
    // the warnings.
    warnings.Issue(m_name);
    AboutToModify();
    m_content = std::move(content);
    return true;
}

bool OxDetailListTable::KeepContent(OxDetailListWarnings& warnings)
{
    // Neither AboutToModify nor m_content is touched on this path, so the table stays unmodified.
    warnings.Add(L"明细表未更新");
    warnings.Issue(m_name);
    return false;
}

int OxDetailListTable::GetColumnWidthUnit() const
{
    return OxDetailListTableLayout::WidthUnitPixels;
}

int OxDetailListTable::GetRowHeightUnit() const
{
    // Rows share the unit of the columns: the default height of 20.0 in GetSizeInfo means 20
    // pixels.
    return OxDetailListTableLayout::WidthUnitPixels;
}

OxDetailListTableSizeInfo OxDetailListTable::GetSizeInfo() const
{
    // rowHeights stays empty, which by the struct's convention gives every row the default height.
    OxDetailListTableSizeInfo size;
    size.defaultRowHeight = OxDetailListTableLayout::RowHeight;
    size.columnWidths = m_content.GetColumnWidths();
    return size;
}

tolv::OwnerPtr<tolv::IExternalObject> OxDetailListTable::Clone() const
{
    // The members are copied one by one, so a new field has to be added here, and to Save and Load
    // if it is to be stored.
    auto* copy = new OxDetailListTable();
    copy->m_name = m_name;
    copy->m_templateId = m_templateId;
    copy->m_content = m_content;
    return tolv::OwnerPtr<tolv::IExternalObject>(copy);
}

void OxDetailListTable::Save(Json::Value& data) const
{
    data = Json::Value(Json::objectValue);
    data["version"] = FormatVersion;
    data["name"] = OxDetailListJsonReader::Text(m_name);
    // The cast names the JSON library's own 64-bit type, so the id is not narrowed and the
    // constructor is not ambiguous.
    data["templateId"] = Json::Int64(m_templateId.AsInt64());
    m_content.Save(data["content"]);
}

bool OxDetailListTable::Load(const Json::Value& data, std::wstring& errorMessage)
{
    OxDetailListJsonReader reader;
    int version = 0;
    std::wstring name;
    std::int64_t templateId = 0;
    if (reader.ReadInt(data, "version", version) && version != FormatVersion)
        reader.Fail("unknown detail-list table format " + std::to_string(version));
    OxDetailListTableContent content;
    if (!reader.ReadString(data, "name", name) || !reader.ReadInt64(data, "templateId", templateId) ||
        !data.isMember("content"))
    {
        reader.Fail("missing member \"content\"");
        errorMessage = L"明细表数据有误：" + reader.GetError();
        return false;
    }
    if (!content.Load(data["content"], errorMessage))
        return false;
    // Members are written only after all the reads have succeeded, so a failed Load leaves the
    // table as it was.
    m_name = std::move(name);
    m_templateId = tolv::ElementId(templateId);
    m_content = std::move(content);
    return true;
}

const void* OxDetailListTable::QueryObject(const tolv::ClassTypeId& classType) const
{
    // The static_cast matters: the interface is the second base and may lie at another address
    // than the object itself, an offset that can no longer be worked out from a const void*.
    if (classType == IOxDetailListTable::ClassType())
        return static_cast<const IOxDetailListTable*>(this);
    return tolv::IExternalObject::QueryObject(classType);
}

} // namespace ox
