/*
 * Keeps a template's name and configuration and provides for changing, copying, saving and loading
 * them. The setters and adders call AboutToModify before their first write, and the lists grow in
 * call order without a check for duplicates. The three ways to add a parameter meet in Register,
 * the three ways to add a cell in AddCell. Save and Load leave the record format to
 * OxDetailListTemplateJson.
 */
#include "OxDetailListTemplate.h"

#include "BuiltInCategoryUniIdentities.h"
#include "DebugMessageMgr.h"
#include "IDocument.h"
#include "IElementBasicInformation.h"
#include "IGenericElement.h"
#include "OxDetailListTemplateJson.h"

#include <algorithm>

namespace ox
{

// Two parameters of the same name still differ when their kind, category or definition does, so a
// name alone does not identify one.
bool OxDetailListTemplateParameter::operator==(const OxDetailListTemplateParameter& other) const
{
    return kind == other.kind && topCategoryUid == other.topCategoryUid && categoryUid == other.categoryUid &&
           name == other.name && valueType == other.valueType && definitionUid == other.definitionUid &&
           expression == other.expression;
}

IOxDetailListTemplate::~IOxDetailListTemplate() = default;

IOxDetailListTemplate* IOxDetailListTemplate::CreateDetailListTemplate(tolv::IDocument* document,
                                                                       const std::wstring& name)
{
    if (!document)
    {
        TOLV_DEBUG_WARN(L"没有文档，无法创建明细表模板", L"", L"");
        return nullptr;
    }
    // Ownership moves into the call below; the raw pointer is kept only for the return value. The
    // caller must not delete what it gets.
    auto* created = new OxDetailListTemplate(name);
    tolv::IGenericElement* element =
        document->CreateGenericElement(tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TEMPLATE, name,
                                       tolv::OwnerPtr<tolv::IExternalObject>(created));
    // When no element was made, the object has already been given away, so it is neither deleted
    // here nor returned.
    return element ? created : nullptr;
}

const OxDetailListTemplate* OxDetailListTemplate::FromElement(const tolv::IElement* element)
{
    // Two tests in a row: the element has to be a generic one, and its external object has to be
    // of this class. Failing either gives null.
    const auto* generic = tolv::quick_cast<tolv::IGenericElement>(element);
    return generic ? dynamic_cast<const OxDetailListTemplate*>(generic->GetExternalObject()) : nullptr;
}

// Without an owner element only m_name changes.
void OxDetailListTemplate::SetName(const std::wstring& name)
{
    AboutToModify();
    m_name = name;
    // The element carries the same name, so that every view of the document shows it.
    if (tolv::IGenericElement* owner = GetOwnerElement())
        if (tolv::IElementBasicInformation* information = owner->GetBasicInformation())
            information->SetName(name);
}

// Gives InvalidID while there is no owner element.
tolv::ElementId OxDetailListTemplate::GetElementId() const
{
    const tolv::IGenericElement* owner = GetOwnerElement();
    return owner ? owner->GetElementId() : tolv::ElementId::InvalidID;
}

// The name stays; only the configuration returns to its defaults.
void OxDetailListTemplate::Reset()
{
    AboutToModify();
    m_configuration = OxDetailListTemplateConfiguration();
}

void OxDetailListTemplate::SetTemplateType(int type)
{
    AboutToModify();
    m_configuration.templateType = type;
}

void OxDetailListTemplate::SetTemplateState(int state)
{
    AboutToModify();
    m_configuration.templateState = state;
}

// Stores a copy, and null removes the status. A new object is made instead of changing the old
// one, because clones may share that one.
void OxDetailListTemplate::SetCheckBoxStatus(tolv::OwnerPtr<OxDetailListCheckBoxStatus> status)
{
    AboutToModify();
    m_configuration.checkBoxStatus =
        status ? std::make_shared<const OxDetailListCheckBoxStatus>(*status) : nullptr;
}

// AboutToModify runs when the reference is handed out, not when the caller writes through it, so
// fetch it again for each later round of changes.
std::vector<tolv::ElementId>& OxDetailListTemplate::GetSelectedElementIdsFW()
{
    AboutToModify();
    return m_configuration.selectedElementIds;
}

void OxDetailListTemplate::AddCategory(const tolv::UniIdentity& categoryUid)
{
    AboutToModify();
    m_configuration.categoryUids.push_back(categoryUid);
}

void OxDetailListTemplate::Register(const OxDetailListTemplateParameter& parameter)
{
    AboutToModify();
    m_configuration.parameters.push_back(parameter);
}

void OxDetailListTemplate::AddParameter(const std::wstring& name, OxDetailListValueStorageType valueType,
                                        const tolv::UniIdentity& definitionUid)
{
    // The values are positional: kind, top category, category, name, value type, definition,
    // expression. What a kind does not use stays empty.
    Register({OxDetailListTemplateParameter::Plain, {}, {}, name, valueType, definitionUid, {}});
}

void OxDetailListTemplate::AddCategoryParameter(const tolv::UniIdentity& topCategoryUid,
                                                const tolv::UniIdentity& categoryUid,
                                                const std::wstring& name,
                                                OxDetailListValueStorageType valueType,
                                                const tolv::UniIdentity& definitionUid)
{
    // Of the three kinds, this one fills in the two categories.
    Register({OxDetailListTemplateParameter::Category,
              topCategoryUid,
              categoryUid,
              name,
              valueType,
              definitionUid,
              {}});
}

void OxDetailListTemplate::AddFormulaParameter(const std::wstring& name,
                                               OxDetailListValueStorageType valueType,
                                               const std::wstring& expression)
{
    // A formula carries an expression where the other kinds carry a definition uid.
    Register({OxDetailListTemplateParameter::Formula, {}, {}, name, valueType, {}, expression});
}

// Lists names in the order of their first registration: A, B, A gives A, B. This way parameters
// that share a name across categories appear once.
std::vector<std::wstring> OxDetailListTemplate::GetParameterNames() const
{
    std::vector<std::wstring> names;
    for (const OxDetailListTemplateParameter& parameter : m_configuration.parameters)
        if (std::find(names.begin(), names.end(), parameter.name) == names.end())
            names.push_back(parameter.name);
    return names;
}

// Stored by name; whether a parameter of that name is registered is not checked here.
void OxDetailListTemplate::AddGroupParameter(const std::wstring& name)
{
    AboutToModify();
    m_configuration.groupParameters.push_back(name);
}

void OxDetailListTemplate::AddTotalParameter(const std::wstring& name)
{
    AboutToModify();
    m_configuration.totalParameters.push_back(name);
}

void OxDetailListTemplate::AddFilterGroup(const OxDetailListFilterGroupInfo& group)
{
    AboutToModify();
    m_configuration.filterGroups.push_back(group);
}

void OxDetailListTemplate::SetStatisticalScopeSetting(const std::wstring& setting)
{
    AboutToModify();
    m_configuration.scopeSetting = setting;
}

void OxDetailListTemplate::SetStatisticalScopeType(int type)
{
    AboutToModify();
    m_configuration.scopeType = type;
}

// Reports but does not refuse: a cell from row 3 to row 2 is stored and message is filled.
// Otherwise message is cleared, so that no earlier text is left in it.
void OxDetailListTemplate::AddCell(std::vector<OxDetailListDisplayCellInfo>& cells,
                                   const OxDetailListDisplayCellInfo& cell, std::wstring& message)
{
    AboutToModify();
    cells.push_back(cell);
    if (cell.lastRow < cell.firstRow || cell.lastColumn < cell.firstColumn)
        message = L"单元格的结束行或结束列在起始行或起始列之前，不会显示";
    else
        message.clear();
}

void OxDetailListTemplate::AddHeadCellInfo(const OxDetailListDisplayCellInfo& cell, std::wstring& message)
{
    AddCell(m_configuration.headCells, cell, message);
}

void OxDetailListTemplate::AddBodyCellInfo(const OxDetailListDisplayCellInfo& cell, std::wstring& message)
{
    AddCell(m_configuration.bodyCells, cell, message);
}

void OxDetailListTemplate::AddTotalCellInfo(const OxDetailListDisplayCellInfo& cell, std::wstring& message)
{
    AddCell(m_configuration.totalCells, cell, message);
}

// The index counts from 0. On false, cell keeps its former content.
bool OxDetailListTemplate::GetBodyCellInfo(int index, OxDetailListDisplayCellInfo& cell) const
{
    if (index < 0 || index >= GetBodyCellCount())
        return false;
    cell = m_configuration.bodyCells[static_cast<std::size_t>(index)];
    return true;
}

tolv::OwnerPtr<tolv::IExternalObject> OxDetailListTemplate::Clone() const
{
    auto* copy = new OxDetailListTemplate(m_name);
    // Copies the lists by value, while the check box status is shared with the copy; that works
    // because the shared object is const.
    copy->m_configuration = m_configuration;
    return tolv::OwnerPtr<tolv::IExternalObject>(copy);
}

void OxDetailListTemplate::Save(Json::Value& data) const
{
    OxDetailListTemplateJson::Save(m_name, m_configuration, data);
}

bool OxDetailListTemplate::Load(const Json::Value& data, std::wstring& errorMessage)
{
    // Read into locals first: a failed load fills errorMessage and leaves the template as it was.
    std::wstring name;
    OxDetailListTemplateConfiguration configuration;
    if (!OxDetailListTemplateJson::Load(data, name, configuration, errorMessage))
        return false;
    m_name = std::move(name);
    m_configuration = std::move(configuration);
    return true;
}

const void* OxDetailListTemplate::QueryObject(const tolv::ClassTypeId& classType) const
{
    // With two base classes the interface part may lie at another address than the object. A void
    // pointer cannot be adjusted afterwards, so the cast has to come before the conversion.
    if (classType == IOxDetailListTemplate::ClassType())
        return static_cast<const IOxDetailListTemplate*>(this);
    return tolv::IExternalObject::QueryObject(classType);
}

} // namespace ox
