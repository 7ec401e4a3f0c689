#pragma once

#include "Int64.h"

#include <map>
#include <string>

namespace tolv
{

// A value passed to a command.
class CommandParameterValue
{
public:
    CommandParameterValue() = default;
    CommandParameterValue(Int64 value) : m_value(value) {}

    Int64 AsInt64() const { return m_value; }
    bool operator==(const CommandParameterValue& other) const { return m_value == other.m_value; }

private:
    Int64 m_value = 0;
};

// Command parameters by name.
using CommandParameters = std::map<std::wstring, CommandParameterValue>;

} // namespace tolv
