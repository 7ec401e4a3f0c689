#pragma once

#include <QJsonValue>

#include <json/value.h>

namespace tolv
{

// A Qt JSON value as jsoncpp's: whole numbers become integers, texts UTF-8.
Json::Value ToJsonCppValue(const QJsonValue& value);
// Whether `value` is a whole number in [minimum, maximum].
bool IsWholeNumber(const QJsonValue& value, double minimum, double maximum);

} // namespace tolv
