#pragma once

#include "ISheetControl.h"
#include "OxSheetExport.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace oxsheet
{

// Control factories by class identifier, the way the system registry maps a class
// identifier to a control. Identifiers match with or without braces, in any case.
class OXSHEET_EXPORT SheetControlRegistry
{
public:
    using Factory = std::function<std::unique_ptr<ISheetControl>()>;

    static SheetControlRegistry& Get();

    // Registers (or replaces) the factory of a class identifier; false for a malformed one.
    bool Register(const QString& classId, Factory factory);
    void Unregister(const QString& classId);
    // A new control, or null when nothing is registered under the identifier.
    std::unique_ptr<ISheetControl> Create(const QString& classId) const;

    // "{01e85c96-...}" -> "01E85C96-..."; empty when the text is no class identifier.
    static QString NormaliseClassId(const QString& classId);

private:
    SheetControlRegistry() = default;

    QHash<QString, Factory> m_factories;
};

} // namespace oxsheet
