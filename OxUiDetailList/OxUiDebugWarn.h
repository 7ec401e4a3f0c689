#pragma once

#include "DebugMessageMgr.h"

#include <string>

namespace ox
{

// The qualified name of a function ("ox::OxDetailListParamInfoMapManager::IsSumParam") from the
// compiler's full signature text: the return type and the parameter list are cut off.
inline std::string QualifiedFunctionName(const char* prettyFunction)
{
    const std::string signature(prettyFunction);
    std::string::size_type end = signature.find('(');
    if (end == std::string::npos)
        return signature;
    // "operator()" keeps its own parentheses.
    static const std::string callOperator = "operator";
    if (end >= callOperator.size() &&
        signature.compare(end - callOperator.size(), callOperator.size(), callOperator) == 0 &&
        signature.compare(end, 2, "()") == 0)
        end += 2;
    int depth = 0;
    std::string::size_type begin = 0;
    for (std::string::size_type i = 0; i < end; ++i)
    {
        const char c = signature[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (c == ' ' && depth == 0)
            begin = i + 1;
    }
    return signature.substr(begin, end - begin);
}

} // namespace ox

// The module's developer warnings: the host's debug message manager with the qualified function
// name and the module's tag.
#define OX_UI_WARN(message)                                                                                  \
    ::tolv::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(                                            \
        __FILE__, __LINE__, ::ox::QualifiedFunctionName(__PRETTY_FUNCTION__), (message), L"OxUiTable",       \
        L"2026-12-27")
