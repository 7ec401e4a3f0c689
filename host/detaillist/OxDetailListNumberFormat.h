#pragma once

#include "OxDetailListValueStorageType.h"

#include <string>

namespace ox
{

// How numbers read and look in a detail-list table, whatever the process locale: integers
// (counts) without decimals, other quantities with a fixed number of decimals.
class OxDetailListNumberFormat
{
public:
    static constexpr int Decimals = 2;

    // ASCII text of the value for a column of the given type; empty for a value that is not
    // finite. An integer column shows a value with a fraction with decimals all the same, so
    // that nothing is lost.
    static std::string Format(double value, OxDetailListValueStorageType type);
    // The value a number shows, whatever its column's type, counted in steps of the last
    // decimal: shown values of many rows add up exactly (to 2^64 steps) and never overflow.
    static long double ShownSteps(double value);
    // A count of steps as the number that shows it.
    static double FromSteps(long double steps);
    // The whole text, blanks around it aside, must be a decimal number.
    static bool Parse(const std::wstring& text, double& value);
};

} // namespace ox
