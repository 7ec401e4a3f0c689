#pragma once

#include "PlatformExport.h"
#include "UniIdentity.h"

#include <string>
#include <vector>

namespace tolv
{

class IDocument;
class IParameterDefinition;

// The parameter definitions of a document. A definition id is its place in the library
// (0, 1, ...); -1 names none.
class TOLV_PLATFORM_EXPORT IParameterDefinitionLibrary
{
public:
    virtual ~IParameterDefinitionLibrary();

    // The library of `document`; null without a document.
    static IParameterDefinitionLibrary* Get(const IDocument* document);

    virtual int GetParameterDefinitionIdByUid(const UniIdentity& uid) const = 0;
    virtual const IParameterDefinition* GetParameterDefinitionById(int definitionId) const = 0;
    virtual const IParameterDefinition* GetParameterDefinitionByUid(const UniIdentity& uid) const = 0;
    // In the order they were added.
    virtual std::vector<const IParameterDefinition*> GetAllParameterDefinitions() const = 0;
    // Adds a definition, or answers the id of the one with this identity.
    virtual int AddParameterDefinition(const UniIdentity& uid, const std::wstring& name, int storageType,
                                       const UniIdentity& parameterTypeId) = 0;
};

} // namespace tolv
