/*
 * Maps element kinds to the words that stand for them and back. The way back searches through the
 * forward switch, so the two directions can't disagree on a spelling.
 */
#pragma once

#include "Element.h"

#include <string_view>

namespace tolv
{

// The name of each element kind in model files.
inline const char* ElementKindName(ElementKind kind)
{
    switch (kind)
    {
    case ElementKind::Instance:
        return "instance";
    case ElementKind::InstanceType:
        return "instanceType";
    case ElementKind::Family:
        return "family";
    case ElementKind::Generic:
        return "generic";
    case ElementKind::Link:
        return "link";
    }
    return "";
}

inline bool ElementKindFromName(std::string_view name, ElementKind& kind)
{
    // The switch above doesn't feed this list: a kind added only there would get a name that is
    // never recognised again.
    for (ElementKind candidate : {ElementKind::Instance, ElementKind::InstanceType, ElementKind::Family,
                                  ElementKind::Generic, ElementKind::Link})
        if (name == ElementKindName(candidate))
        {
            kind = candidate;
            return true;
        }
    // `kind` keeps the value the caller gave it when no name matches.
    return false;
}

} // namespace tolv
