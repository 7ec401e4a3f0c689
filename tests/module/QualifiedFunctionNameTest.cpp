/*
 * Checks that a compiler's function signature is cut down to the qualified name, and that a
 * warning raised through the macro carries that name along with its message and author.
 */
#include "OxUiDebugWarn.h"
#include "WarningLog.h"

#include <gtest/gtest.h>

namespace ox
{
namespace
{

struct Probe
{
    bool Warn() const
    {
        OX_UI_WARN(L"pDoc为空");
        return false;
    }
};

TEST(QualifiedFunctionName, CutsReturnTypeAndParameters)
{
    // The awkward shapes: a return type with spaces and commas inside its template arguments,
    // operator()(int), where only the second pair of parentheses is the parameter list, a lambda,
    // which is reported as its enclosing function, and a bare name.
    const struct
    {
        const char* signature;
        const char* name;
    } cases[] = {
        {"bool ox::OxDetailListParamInfoMapManager::IsSumParam(const tolv::IDocument*, const std::wstring&)",
         "ox::OxDetailListParamInfoMapManager::IsSumParam"},
        {"std::map<std::basic_string<wchar_t>, int> ox::A::Get() const", "ox::A::Get"},
        {"ox::CommandRegistrar<Command>::CommandRegistrar(const std::wstring&) [with Command = ox::C]",
         "ox::CommandRegistrar<Command>::CommandRegistrar"},
        {"void ox::{anonymous}::Fill(int)", "ox::{anonymous}::Fill"},
        {"void ox::A::operator()(int)", "ox::A::operator()"},
        {"ox::A::F()::<lambda(int)>", "ox::A::F"},
        {"main", "main"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QualifiedFunctionName(c.signature), c.name) << c.signature;
}

TEST(QualifiedFunctionName, WarningsCarryTheQualifiedName)
{
    WarningLog log;
    Probe().Warn();
    const auto& warnings = tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].function, "ox::{anonymous}::Probe::Warn");
    EXPECT_EQ(warnings[0].message, L"pDoc为空");
    EXPECT_EQ(warnings[0].author, L"OxUiTable");
}

} // namespace
} // namespace ox
