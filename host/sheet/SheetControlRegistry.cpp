/*
 * Keeps one table, shared by the whole process, from class identifiers to the factories that build
 * controls. Registering, unregistering and creating all pass the identifier through the same
 * normalisation, so spellings that differ in braces, case or surrounding spaces meet at one key.
 */
#include "SheetControlRegistry.h"

#include "SheetWarning.h"

#include <QRegularExpression>

namespace oxsheet
{

SheetControlRegistry& SheetControlRegistry::Get()
{
    static SheetControlRegistry instance;
    return instance;
}

bool SheetControlRegistry::Register(const QString& classId, Factory factory)
{
    const QString key = NormaliseClassId(classId);
    // An empty std::function is refused here because Create calls the factory it finds without
    // testing it.
    if (key.isEmpty() || !factory)
    {
        OXSHEET_WARN(QStringLiteral("cannot register a control under \"%1\"").arg(classId));
        return false;
    }
    m_factories.insert(key, std::move(factory));
    return true;
}

void SheetControlRegistry::Unregister(const QString& classId)
{
    // A malformed identifier becomes an empty key, which Register never stores, so nothing is
    // removed.
    m_factories.remove(NormaliseClassId(classId));
}

std::unique_ptr<ISheetControl> SheetControlRegistry::Create(const QString& classId) const
{
    const auto found = m_factories.constFind(NormaliseClassId(classId));
    if (found == m_factories.constEnd())
        return nullptr;
    return found.value()();
}

QString SheetControlRegistry::NormaliseClassId(const QString& classId)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^\\{?([0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12})\\}?$"));
    const QString trimmed = classId.trimmed();
    const QRegularExpressionMatch match = pattern.match(trimmed);
    // The pattern makes each brace optional by itself, so a lone brace would match; comparing both
    // ends rejects it.
    if (!match.hasMatch() || trimmed.startsWith(QLatin1Char('{')) != trimmed.endsWith(QLatin1Char('}')))
        return QString();
    return match.captured(1).toUpper();
}

} // namespace oxsheet
