/*
 * Converts Qt JSON trees to jsoncpp ones by recursion, with IsWholeNumber deciding which doubles
 * become integers.
 */
#include "JsonConversion.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace tolv
{

bool IsWholeNumber(const QJsonValue& value, double minimum, double maximum)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // Infinity equals its own floor, so the finite test is needed to turn it away whatever the
    // bounds.
    return std::isfinite(number) && std::floor(number) == number && number >= minimum && number <= maximum;
}

Json::Value ToJsonCppValue(const QJsonValue& value)
{
    // Exact integers stay integers (2^53 is where doubles stop counting one by one).
    constexpr double kExactLimit = 9007199254740992.0;
    switch (value.type())
    {
    case QJsonValue::Bool:
        return Json::Value(value.toBool());
    case QJsonValue::Double:
        // 3.0 becomes the integer 3 and 2.5 stays a double. 1e300 is whole but beyond the limit,
        // so it stays a double and the cast remains in range.
        if (IsWholeNumber(value, -kExactLimit, kExactLimit))
            return Json::Value(static_cast<Json::Int64>(value.toDouble()));
        return Json::Value(value.toDouble());
    case QJsonValue::String:
        return Json::Value(value.toString().toStdString());
    case QJsonValue::Array:
    {
        // The explicit type makes an empty array come out as [] rather than null.
        Json::Value list(Json::arrayValue);
        for (const QJsonValue& item : value.toArray())
            list.append(ToJsonCppValue(item));
        return list;
    }
    case QJsonValue::Object:
    {
        Json::Value object(Json::objectValue);
        const QJsonObject source = value.toObject();
        for (auto it = source.begin(); it != source.end(); ++it)
            object[it.key().toStdString()] = ToJsonCppValue(it.value());
        return object;
    }
    default:
        return Json::Value();
    }
}

} // namespace tolv
