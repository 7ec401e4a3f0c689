#pragma once

#include "OxDetailListDisplayCellInfo.h"
#include "OxDetailListValueStorageType.h"
#include "UniIdentity.h"

#include <set>
#include <string>
#include <vector>

namespace tolv
{
class IDocument;
class IParameterDefinition;
} // namespace tolv

namespace ox
{

// What a fixed-template command writes: a complete detail list of the statistics library's
// elements of one kind. Texts are source texts; the command translates those it shows.
struct OxFixedDetailListDefinition
{
    // A statistical parameter the template registers, with its definition in the statistics
    // library.
    struct Parameter
    {
        std::wstring name;
        OxDetailListValueStorageType valueType;
        const tolv::IParameterDefinition* (*getDefinition)();
    };
    struct Formula
    {
        std::wstring name;
        std::wstring expression;
    };
    // A column: its header and its body cell.
    struct Column
    {
        // Translated; empty for the name of the body's parameter definition.
        std::wstring header;
        std::wstring bodyName;
        OxDetailListValueStorageType valueType;
        int sourceKind;
        int sumFlag;
    };

    std::wstring templateName;
    std::wstring tableBaseName;
    std::set<tolv::UniIdentity> (*getCategories)(const tolv::IDocument*);
    std::wstring statisticalTypeTag;
    std::vector<Parameter> parameters;
    std::vector<Formula> formulas;
    std::vector<std::wstring> groupParameters;
    std::vector<Column> columns;

    // Every fixed list computes its total price, and sums it in the last column of the total row.
    static constexpr const wchar_t* TotalPrice = L"TotalPrice";
    static constexpr const wchar_t* TotalPriceExpression =
        L"StatisticalQuantity * ( StatisticalUnitPrice + "
        L"StatisticalCycleLength * StatisticalCycleUnitPrice )";
};

} // namespace ox
