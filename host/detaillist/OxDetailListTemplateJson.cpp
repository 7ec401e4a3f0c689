/*
 * Writes a template's name and configuration as one JSON object and reads them back. Saving and
 * loading mirror each other, so a member has to keep the same key and type on both sides, down to
 * parameters, filter conditions and cells. One reader object is passed through the loading helpers
 * and carries the error text; a helper returns false at its first fault and its callers stop
 * there. Load fills a local configuration and hands it over only when it is complete, so
 * half-filled lists never reach the caller.
 */
#include "OxDetailListTemplateJson.h"

#include "OxDetailListJsonReader.h"

namespace ox
{

namespace
{
// Save writes this number and Load reports any other as unknown. It belongs to the record layout,
// including the order and number of the fields in CellNumbers.
constexpr int FormatVersion = 1;

// The integer fields of a cell, in record order.
std::vector<int*> CellNumbers(OxDetailListDisplayCellInfo& c)
{
    return {&c.valueType,    &c.rowKind,      &c.sourceKind,   &c.sumFlag,      &c.firstRow,
            &c.lastRow,      &c.firstColumn,  &c.lastColumn,   &c.layoutValue1, &c.alignment,
            &c.layoutValue2, &c.layoutValue3, &c.layoutValue4, &c.layoutValue5};
}

bool LoadCell(OxDetailListJsonReader& reader, const Json::Value& data, OxDetailListDisplayCellInfo& cell)
{
    if (!reader.ReadString(data, "key", cell.key) || !reader.ReadString(data, "text", cell.text) ||
        !reader.ReadString(data, "extraText", cell.extraText))
        return false;
    const Json::Value* numbers = reader.Array(data, "numbers");
    std::vector<int*> fields = CellNumbers(cell);
    // The count must match exactly. There are 14 fields, so an array of 13 or 15 numbers is
    // refused instead of being filled in or cut; this also keeps fields[i] in range below.
    if (!numbers || numbers->size() != fields.size())
        return reader.Fail("a cell does not have its numbers");
    for (Json::ArrayIndex i = 0; i < numbers->size(); ++i)
    {
        // Also refuses numbers outside the range of int, so that asInt below can convert the
        // entry.
        if (!(*numbers)[i].isInt())
            return reader.Fail("a cell number is not an integer");
        *fields[i] = (*numbers)[i].asInt();
    }
    return true;
}

// Appends the cells in stored order. A faulty cell ends the loop with the earlier ones already in
// the list, so the caller has to discard the list on false.
bool LoadCells(OxDetailListJsonReader& reader, const Json::Value& data, const char* key,
               std::vector<OxDetailListDisplayCellInfo>& cells)
{
    const Json::Value* list = reader.Array(data, key);
    if (!list)
        return false;
    for (const Json::Value& item : *list)
    {
        OxDetailListDisplayCellInfo cell;
        if (!LoadCell(reader, item, cell))
            return false;
        cells.push_back(cell);
    }
    return true;
}

Json::Value SaveCells(const std::vector<OxDetailListDisplayCellInfo>& cells)
{
    Json::Value list(Json::arrayValue);
    for (const OxDetailListDisplayCellInfo& cell : cells)
        list.append(OxDetailListTemplateJson::SaveCell(cell));
    return list;
}

// Writes all the fields whatever the kind is, because LoadParameter asks for each of them; a plain
// parameter has an empty expression in its record.
Json::Value SaveParameter(const OxDetailListTemplateParameter& p)
{
    Json::Value data(Json::objectValue);
    data["kind"] = p.kind;
    data["topCategory"] = OxDetailListJsonReader::Uid(p.topCategoryUid);
    data["category"] = OxDetailListJsonReader::Uid(p.categoryUid);
    data["name"] = OxDetailListJsonReader::Text(p.name);
    data["valueType"] = p.valueType;
    data["definition"] = OxDetailListJsonReader::Uid(p.definitionUid);
    data["expression"] = OxDetailListJsonReader::Text(p.expression);
    return data;
}

// The chain stops at the first member that cannot be read, leaving the later fields at their
// defaults.
bool LoadParameter(OxDetailListJsonReader& reader, const Json::Value& data, OxDetailListTemplateParameter& p)
{
    return reader.ReadInt(data, "kind", p.kind) && reader.ReadUid(data, "topCategory", p.topCategoryUid) &&
           reader.ReadUid(data, "category", p.categoryUid) && reader.ReadString(data, "name", p.name) &&
           reader.ReadInt(data, "valueType", p.valueType) &&
           reader.ReadUid(data, "definition", p.definitionUid) &&
           reader.ReadString(data, "expression", p.expression);
}

// The conditions form an array inside the group, which keeps their order.
Json::Value SaveFilterGroup(const OxDetailListFilterGroupInfo& group)
{
    Json::Value data(Json::objectValue);
    data["name"] = OxDetailListJsonReader::Text(group.name);
    data["groupNumber"] = group.groupNumber;
    Json::Value conditions(Json::arrayValue);
    for (const OxDetailListFilterConditionInfo& c : group.conditions)
    {
        Json::Value condition(Json::objectValue);
        condition["parameterName"] = OxDetailListJsonReader::Text(c.parameterName);
        condition["joinKind"] = c.joinKind;
        condition["value"] = OxDetailListJsonReader::Text(c.value);
        condition["compareKind"] = c.compareKind;
        condition["valueType"] = c.valueType;
        conditions.append(condition);
    }
    data["conditions"] = conditions;
    return data;
}

// On false the group may hold some of its conditions; LoadLists then drops it, since it adds a
// group only after a full read.
bool LoadFilterGroup(OxDetailListJsonReader& reader, const Json::Value& data,
                     OxDetailListFilterGroupInfo& group)
{
    if (!reader.ReadString(data, "name", group.name) ||
        !reader.ReadInt(data, "groupNumber", group.groupNumber))
        return false;
    const Json::Value* conditions = reader.Array(data, "conditions");
    if (!conditions)
        return false;
    for (const Json::Value& item : *conditions)
    {
        OxDetailListFilterConditionInfo c;
        if (!reader.ReadString(item, "parameterName", c.parameterName) ||
            !reader.ReadInt(item, "joinKind", c.joinKind) || !reader.ReadString(item, "value", c.value) ||
            !reader.ReadInt(item, "compareKind", c.compareKind) ||
            !reader.ReadInt(item, "valueType", c.valueType))
            return false;
        group.conditions.push_back(c);
    }
    return true;
}

bool LoadCheckBoxStatus(OxDetailListJsonReader& reader, const Json::Value& data,
                        std::shared_ptr<const OxDetailListCheckBoxStatus>& status)
{
    // Null is the stored form of "no status" and counts as success; status keeps the value it came
    // with, which is null in the new configuration that Load passes.
    if (data.isNull())
        return true;
    bool onlySame = false;
    bool merge = false;
    bool totals = false;
    if (!reader.ReadBool(data, "onlyDisplaySameParams", onlySame) ||
        !reader.ReadBool(data, "mergeSameLines", merge) ||
        !reader.ReadBool(data, "displayTotalLines", totals))
        return false;
    // Built through a non-const pointer because the setters need one; the assignment to status
    // then makes it read-only.
    auto loaded = std::make_shared<OxDetailListCheckBoxStatus>();
    loaded->SetOnlyDisplaySameParams(onlySame);
    loaded->SetIsMergeSameLines(merge);
    loaded->SetIsDisplayTotalLines(totals);
    status = loaded;
    return true;
}

bool LoadLists(OxDetailListJsonReader& reader, const Json::Value& data, OxDetailListTemplateConfiguration& c)
{
    // The three arrays are looked up before anything is added, so a missing one is found early.
    // The pointers lead into data.
    const Json::Value* ids = reader.Array(data, "selectedElementIds");
    const Json::Value* parameters = reader.Array(data, "parameters");
    const Json::Value* filterGroups = reader.Array(data, "filterGroups");
    if (!ids || !parameters || !filterGroups || !reader.ReadUidList(data, "categories", c.categoryUids))
        return false;
    for (const Json::Value& id : *ids)
    {
        // Ids are 64-bit and are tested as such; isInt would refuse an id such as 3000000000.
        if (!id.isInt64())
            return reader.Fail("a selected element id is not an integer");
        c.selectedElementIds.emplace_back(id.asInt64());
    }
    for (const Json::Value& item : *parameters)
    {
        OxDetailListTemplateParameter parameter;
        if (!LoadParameter(reader, item, parameter))
            return false;
        c.parameters.push_back(parameter);
    }
    for (const Json::Value& item : *filterGroups)
    {
        OxDetailListFilterGroupInfo group;
        if (!LoadFilterGroup(reader, item, group))
            return false;
        c.filterGroups.push_back(group);
    }
    // Plain string lists and cells come last. The && chain stops at the first list that fails.
    return reader.ReadStringList(data, "groupParameters", c.groupParameters) &&
           reader.ReadStringList(data, "totalParameters", c.totalParameters) &&
           LoadCells(reader, data, "headCells", c.headCells) &&
           LoadCells(reader, data, "bodyCells", c.bodyCells) &&
           LoadCells(reader, data, "totalCells", c.totalCells);
}
} // namespace

Json::Value OxDetailListTemplateJson::SaveCell(const OxDetailListDisplayCellInfo& cell)
{
    Json::Value data(Json::objectValue);
    data["key"] = OxDetailListJsonReader::Text(cell.key);
    data["text"] = OxDetailListJsonReader::Text(cell.text);
    data["extraText"] = OxDetailListJsonReader::Text(cell.extraText);
    Json::Value numbers(Json::arrayValue);
    // CellNumbers needs a cell it could write to, so it gets a copy; the numbers are only read
    // from it.
    OxDetailListDisplayCellInfo copy = cell;
    for (const int* field : CellNumbers(copy))
        numbers.append(*field);
    data["numbers"] = numbers;
    return data;
}

void OxDetailListTemplateJson::Save(const std::wstring& name, const OxDetailListTemplateConfiguration& c,
                                    Json::Value& data)
{
    // Starts from a new object, so members that data held before are gone.
    data = Json::Value(Json::objectValue);
    data["version"] = FormatVersion;
    data["name"] = OxDetailListJsonReader::Text(name);
    data["templateType"] = c.templateType;
    data["templateState"] = c.templateState;
    // The member is written in both cases, as null when there is no status, because Load refuses a
    // record without it.
    if (c.checkBoxStatus)
    {
        Json::Value status(Json::objectValue);
        status["onlyDisplaySameParams"] = c.checkBoxStatus->IsOnlyDisplaySameParams();
        status["mergeSameLines"] = c.checkBoxStatus->IsMergeSameLines();
        status["displayTotalLines"] = c.checkBoxStatus->IsDisplayTotalLines();
        data["checkBoxStatus"] = status;
    }
    else
    {
        data["checkBoxStatus"] = Json::Value(Json::nullValue);
    }
    Json::Value ids(Json::arrayValue);
    // The cast selects the signed 64-bit JSON number, the type that LoadLists tests for with
    // isInt64.
    for (const tolv::ElementId& id : c.selectedElementIds)
        ids.append(Json::Int64(id.AsInt64()));
    data["selectedElementIds"] = ids;
    Json::Value categories(Json::arrayValue);
    for (const tolv::UniIdentity& uid : c.categoryUids)
        categories.append(OxDetailListJsonReader::Uid(uid));
    data["categories"] = categories;
    Json::Value parameters(Json::arrayValue);
    for (const OxDetailListTemplateParameter& parameter : c.parameters)
        parameters.append(SaveParameter(parameter));
    data["parameters"] = parameters;
    data["groupParameters"] = OxDetailListJsonReader::TextList(c.groupParameters);
    data["totalParameters"] = OxDetailListJsonReader::TextList(c.totalParameters);
    Json::Value filterGroups(Json::arrayValue);
    for (const OxDetailListFilterGroupInfo& group : c.filterGroups)
        filterGroups.append(SaveFilterGroup(group));
    data["filterGroups"] = filterGroups;
    data["scopeSetting"] = OxDetailListJsonReader::Text(c.scopeSetting);
    data["scopeType"] = c.scopeType;
    data["headCells"] = SaveCells(c.headCells);
    data["bodyCells"] = SaveCells(c.bodyCells);
    data["totalCells"] = SaveCells(c.totalCells);
}

bool OxDetailListTemplateJson::Load(const Json::Value& data, std::wstring& name,
                                    OxDetailListTemplateConfiguration& configuration,
                                    std::wstring& errorMessage)
{
    OxDetailListJsonReader reader;
    // Receives everything that is read; name and configuration are not written before the whole
    // record has passed.
    OxDetailListTemplateConfiguration c;
    std::wstring readName;
    int version = 0;
    // The result of Fail is not used here, so refusing another version depends on the reader's
    // error state making the reads below fail.
    if (reader.ReadInt(data, "version", version) && version != FormatVersion)
        reader.Fail("unknown detail-list template format " + std::to_string(version));
    // The order matters for checkBoxStatus: a missing member would read as null, which means "no
    // status", so isMember is asked first.
    const bool ok =
        reader.ReadString(data, "name", readName) && reader.ReadInt(data, "templateType", c.templateType) &&
        reader.ReadInt(data, "templateState", c.templateState) &&
        reader.ReadString(data, "scopeSetting", c.scopeSetting) &&
        reader.ReadInt(data, "scopeType", c.scopeType) && data.isMember("checkBoxStatus") &&
        LoadCheckBoxStatus(reader, data["checkBoxStatus"], c.checkBoxStatus) && LoadLists(reader, data, c);
    if (!ok)
    {
        // Reached on every failure, although only a missing checkBoxStatus gets here without an
        // error from the reader. It therefore depends on Fail keeping an error that is already
        // set.
        reader.Fail("missing member \"checkBoxStatus\"");
        errorMessage = L"明细表模板数据有误：" + reader.GetError();
        return false;
    }
    name = readName;
    configuration = std::move(c);
    return true;
}

} // namespace ox
