/*
 * Ties two factories to the lifetime of one file-level object: constructing it registers them,
 * destroying it takes them out again.
 */
#include "OxDetailListExternalObjectTypes.h"

#include "ExternalObjectRegistry.h"
#include "OxDetailListTable.h"
#include "OxDetailListTemplate.h"

namespace ox
{

namespace
{
// Nothing refers to this object; its constructor and destructor do the work as the library loads
// and unloads.
const OxDetailListExternalObjectTypes registration;
} // namespace

OxDetailListExternalObjectTypes::OxDetailListExternalObjectTypes()
{
    tolv::ExternalObjectRegistry* registry = tolv::ExternalObjectRegistry::Get();
    registry->RegisterFactory(OxDetailListTemplate::TypeName(), []
                              { return tolv::OwnerPtr<tolv::IExternalObject>(new OxDetailListTemplate()); });
    registry->RegisterFactory(OxDetailListTable::TypeName(),
                              [] { return tolv::OwnerPtr<tolv::IExternalObject>(new OxDetailListTable()); });
}

OxDetailListExternalObjectTypes::~OxDetailListExternalObjectTypes()
{
    // A factory left behind would point into unloaded code.
    tolv::ExternalObjectRegistry* registry = tolv::ExternalObjectRegistry::Get();
    registry->UnregisterFactory(OxDetailListTemplate::TypeName());
    registry->UnregisterFactory(OxDetailListTable::TypeName());
}

} // namespace ox
