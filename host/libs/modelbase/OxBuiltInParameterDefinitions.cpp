/*
 * Turns the constant table kBuiltInParameters into platform definition objects and answers lookups
 * by identity, both with a linear search. Units are read from the table directly, because the
 * definitions are built without them.
 */
#include "OxBuiltInParameterDefinitions.h"

#include "BuiltInParameterUniIdentities.h"
#include "ParameterDefinition.h"
#include "ParameterTypeIds.h"

#include <vector>

namespace ox
{
namespace
{

std::vector<tolv::ParameterDefinition> BuildDefinitions()
{
    std::vector<tolv::ParameterDefinition> definitions;
    for (const BuiltInParameterEntry& entry : kBuiltInParameters)
        definitions.emplace_back(entry.uid, entry.name, entry.storageType, tolv::GetParameterTypeId_None());
    return definitions;
}

} // namespace

const tolv::IParameterDefinition* OxBuiltInParameterDefinitions::Find(const tolv::UniIdentity& uid)
{
    // Built on the first call and never changed afterwards, so the pointers handed out stay valid
    // and repeated lookups give the same object.
    static const std::vector<tolv::ParameterDefinition> definitions = BuildDefinitions();
    for (const tolv::ParameterDefinition& definition : definitions)
        if (definition.GetUid() == uid)
            return &definition;
    return nullptr;
}

std::wstring OxBuiltInParameterDefinitions::GetUnit(const tolv::UniIdentity& uid)
{
    for (const BuiltInParameterEntry& entry : kBuiltInParameters)
        if (entry.uid == uid)
            return entry.unit;
    return std::wstring();
}

} // namespace ox
