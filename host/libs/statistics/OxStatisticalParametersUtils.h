#pragma once

#include "ElementId.h"
#include "OxLibExport.h"
#include "UniIdentity.h"

#include <set>
#include <string>
#include <vector>

namespace tolv
{
class IDocument;
class IElement;
} // namespace tolv

namespace ox
{

// One call of the upkeep: "Add", "Switch" or "Update", and the element's id.
struct OxStatisticalParametersCall
{
    std::wstring operation;
    tolv::ElementId elementId;
};

// Keeps the statistical parameters of construction machinery and temporary facilities:
// an element of such a category carries its kind's parameters, with "StatisticalType" set
// to its kind's tag. Call inside a transaction; nothing is written when nothing changes.
class OX_LIB_EXPORT OxStatisticalParametersUtils
{
public:
    // For a new element: adds its kind's missing parameters and sets its tag.
    static void AddParameters(tolv::IElement* pElement);
    // For a changed element whose tag no longer fits its category (the category changed):
    // gives it the parameters and tag of its new kind. False when there was nothing to switch.
    static bool SwitchParameters(tolv::IElement* pElement);
    // For a changed element: adds its kind's parameters that went missing.
    static void UpdateParameters(tolv::IElement* pElement);

    // All statistical parameters, in the order the parameter panel lists them.
    static std::vector<tolv::UniIdentity> GetOrderedParameterUids();
    // Categories of the document counted as construction machinery / temporary facilities.
    static std::set<tolv::UniIdentity> GetConstructionMachineryCategorys(const tolv::IDocument* pDoc);
    static std::set<tolv::UniIdentity> GetTemporaryFacilityCategorys(const tolv::IDocument* pDoc);

    // Every call of AddParameters, SwitchParameters and UpdateParameters with an element since
    // the last clear while recording was on, oldest first: how often the upkeep ran is otherwise
    // invisible, as it writes nothing when nothing changes.
    static const std::vector<OxStatisticalParametersCall>& GetRecordedCalls();
    static void ClearRecordedCalls();
    // Off unless switched on: a session would keep an entry per element of every transaction.
    static void SetRecordingCalls(bool record);
};

} // namespace ox
