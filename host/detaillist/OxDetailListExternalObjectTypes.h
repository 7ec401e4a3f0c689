#pragma once

namespace ox
{

// Makes the model file able to recreate detail-list templates and tables: registers their
// types with the platform's external-object registry while the library is loaded.
class OxDetailListExternalObjectTypes
{
public:
    OxDetailListExternalObjectTypes();
    ~OxDetailListExternalObjectTypes();
    OxDetailListExternalObjectTypes(const OxDetailListExternalObjectTypes&) = delete;
    OxDetailListExternalObjectTypes& operator=(const OxDetailListExternalObjectTypes&) = delete;
};

} // namespace ox
