#pragma once

#include "UniIdentity.h"

namespace ox
{

// One construction machine or temporary facility of the generated models, with the figures its
// list prices: a one-off cost per unit (delivery, erection and removal), a rental per unit and
// cycle, and for machines the rated power per unit in kVA.
struct StatisticalRecipe
{
    tolv::UniIdentity category;
    const wchar_t* name;
    // The machine's model, or the facility's material.
    const wchar_t* specification;
    const wchar_t* unit;
    double quantity;
    double unitPrice;
    double ratedPower;
    double cycleLength;
    const wchar_t* cycleUnit;
    double cycleUnitPrice;
};

} // namespace ox
