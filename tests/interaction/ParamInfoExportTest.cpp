// Loads a library that links the module's shared library and reaches the exported parameter
// registry through it, as another library of the host would.

#include "BuiltInCategoryUniIdentities.h"
#include "IDocument.h"
#include "InteractionTestSupport.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace interactiontest;

namespace
{

// The caller states the signature and nothing checks it against the library, so it must match the
// extern "C" function exactly. An unknown name gives a null pointer.
template <typename Function> Function Resolve(void* pLibrary, const char* name)
{
    return reinterpret_cast<Function>(dlsym(pLibrary, name));
}

TEST(ParamInfoExportTest, AnotherLibraryAsksTheModulesRegistry)
{
    FakeCatalogue catalogue;
    catalogue.AddGroup(L"结构",
                       {ox::OxDetailListCategoryInfo(tolv::BuiltInCategoryUniIdentities::BICU_WALL)});
    // 体积 with value type 3 is expected to count as a sum parameter and 名称 with 4 not.
    catalogue.SetParams(tolv::BuiltInCategoryUniIdentities::BICU_WALL, {Info(L"体积", 3), Info(L"名称", 4)});
    OpenDocument document;
    document.Activate();
    const long long runtimeId = document.Get()->GetRuntimeId().GetValue();

    // RTLD_NOW binds the client's references at load time, so a registry member that is not
    // exported fails here with a message instead of at the first call.
    void* pClient = dlopen(OX_PARAM_INFO_CLIENT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(pClient, nullptr) << dlerror();
    auto registry = Resolve<const void* (*)()>(pClient, "OxParamInfoClientRegistry");
    auto isSumParam = Resolve<bool (*)(long long, const wchar_t*)>(pClient, "OxParamInfoClientIsSumParam");
    auto countNames = Resolve<int (*)(long long)>(pClient, "OxParamInfoClientCountNames");
    ASSERT_TRUE(registry && isSumParam && countNames);

    EXPECT_NE(registry(), nullptr);
    EXPECT_EQ(registry(), registry());
    EXPECT_TRUE(isSumParam(runtimeId, L"体积"));
    EXPECT_FALSE(isSumParam(runtimeId, L"名称"));
    EXPECT_EQ(countNames(runtimeId), 2);
    // The three function pointers are invalid once the library is unloaded, so this comes last.
    EXPECT_EQ(dlclose(pClient), 0);
}

} // namespace
