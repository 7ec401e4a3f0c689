/*
 * Pins down the small value types the platform rests on: owning and weak pointers, element ids,
 * parameter values, paths, text conversion and the category tree. The tests are independent of
 * each other and need no document. Most of them fix what happens at the edges, such as moved-from
 * owners, numbers out of range, malformed UTF-8 and unknown ids.
 */
#include "CategoryLibrary.h"
#include "ElementId.h"
#include "FileInfo.h"
#include "FilePath.h"
#include "IParameter.h"
#include "IParameterValueStorage.h"
#include "OwnerPtr.h"
#include "StringUtil.h"
#include "WeakReferenceable.h"

#include <QString>

#include <gtest/gtest.h>

#include <unordered_set>

using namespace tolv;

namespace
{
struct Base
{
    virtual ~Base() = default;
    int tag = 0;
};
struct Other
{
    virtual ~Other() = default;
    int other = 0;
};
// Base is deliberately the second base, so a Base pointer to this object holds a different address
// from the Derived pointer. An owner that converted without adjusting the address, or deleted
// through the wrong one, would be found out.
struct Derived : Other, Base
{
    explicit Derived(int& deaths) : m_deaths(deaths) {}
    ~Derived() override { ++m_deaths; }
    // Refers to the test's counter, which must therefore outlive the object.
    int& m_deaths;
};
struct Watched : WeakReferenceable
{
};
} // namespace

TEST(OwnerPtrTest, OwnershipMovesAndTheWholeObjectDiesOnce)
{
    int deaths = 0;
    {
        OwnerPtr<Derived> derived = MakeOwner<Derived>(deaths);
        Derived* raw = derived.get();
        // Converting to an owner of the base also empties the source, so there is one owner at any
        // time.
        OwnerPtr<Base> base = std::move(derived);
        EXPECT_FALSE(derived);
        EXPECT_EQ(base.get(), static_cast<Base*>(raw));
        OwnerPtr<Base> moved;
        moved = std::move(base);
        EXPECT_TRUE(moved);
        EXPECT_EQ(deaths, 0);
    }
    // Three owners have gone out of scope but only the last still held the object, so it was
    // destroyed once.
    EXPECT_EQ(deaths, 1);

    OwnerPtr<Derived> released = MakeOwner<Derived>(deaths);
    // After release the pointer is the caller's to delete; the owner no longer does it.
    delete released.release();
    EXPECT_EQ(deaths, 2);
    released.reset(new Derived(deaths));
    released = nullptr;
    EXPECT_EQ(deaths, 3);
}

TEST(WeakPtrTest, ReadsNullOnceTheObjectIsGone)
{
    WeakPtr<Watched> weak;
    {
        Watched watched;
        weak = WeakPtr<Watched>(&watched);
        // Copying an object must not copy the weak pointers to it: the existing one stays with the
        // original, and the copy gets its own.
        Watched copy = watched;
        EXPECT_EQ(weak.Get(), &watched);
        WeakPtr<Watched> ofCopy(&copy);
        EXPECT_EQ(ofCopy.Get(), &copy);
    }
    EXPECT_EQ(weak.Get(), nullptr);
}

TEST(ElementIdTest, InvalidIsNegativeAndIdsHashAndOrder)
{
    EXPECT_LT(ElementId::InvalidID.AsInt64(), 0);
    EXPECT_FALSE(ElementId().IsValid());
    EXPECT_EQ(ElementId(), ElementId::InvalidID);
    // The two equal ids fall together, leaving 3 and 1.
    std::unordered_set<ElementId> ids{ElementId(3), ElementId(3), ElementId(1)};
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_LT(ElementId(1), ElementId(3));
}

TEST(ParameterTest, ValuesConvertBetweenStorageTypes)
{
    const UniIdentity uid(GUID{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}});
    struct Case
    {
        int storage;
        std::wstring input;
        int asInt;
        double asDouble;
        std::wstring asString;
    };
    // Reading as an integer rounds and stays in range: 12.6 gives 13, 2.5 gives 3, and 1e12 stops
    // at 2147483647, the largest 32-bit int. With integer storage this already happens when the
    // value is set, so the text read back is "13". Spaces around a number are ignored, and text
    // that is no number, such as C30, reads as 0 but is kept as text.
    const std::vector<Case> cases = {
        {PST_Int, L"12", 12, 12.0, L"12"},
        {PST_Int, L"12.6", 13, 13.0, L"13"},
        {PST_Int, L"1e12", 2147483647, 2147483647.0, L"2147483647"},
        {PST_Double, L" 2.5 ", 3, 2.5, L"2.5"},
        {PST_Double, L"-0.125", 0, -0.125, L"-0.125"},
        {PST_Bool, L"true", 1, 1.0, L"1"},
        {PST_Bool, L"0", 0, 0.0, L"0"},
        {PST_String, L"C30", 0, 0.0, L"C30"},
        {PST_String, L"7.5", 8, 7.5, L"7.5"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(QString::fromStdWString(c.input).toStdString());
        OwnerPtr<IParameter> parameter = IParameter::Create(uid, L"p", c.storage);
        parameter->SetValueAsString(c.input);
        EXPECT_EQ(parameter->GetParameterValueStorage()->GetParameterStorageType(), c.storage);
        EXPECT_EQ(parameter->GetValueAsInt(), c.asInt);
        EXPECT_DOUBLE_EQ(parameter->GetValueAsDouble(), c.asDouble);
        EXPECT_EQ(parameter->GetValueAsString(), c.asString);
        OwnerPtr<IParameter> clone = parameter->Clone();
        EXPECT_TRUE(clone->IsEqual(*parameter));
    }
    // A parameter with the invalid uid has no storage, so the 5 set below is dropped and reading
    // gives 0.
    OwnerPtr<IParameter> invalid = IParameter::Create(UniIdentity::InvalidUid, L"none", PST_Int);
    EXPECT_FALSE(invalid->IsValidParameter());
    EXPECT_EQ(invalid->GetParameterValueStorage(), nullptr);
    invalid->SetValueAsInt(5);
    EXPECT_EQ(invalid->GetValueAsInt(), 0);
}

TEST(FilePathTest, CombinesWithEitherSeparatorAndNeverGuessesTheWorkingDirectory)
{
    EXPECT_EQ(FilePath::Combine(L"/data", L"logs"), L"/data/logs");
    EXPECT_EQ(FilePath::Combine(L"C:\\data\\", L"logs"), L"C:\\data\\logs");
    // The second part is appended even if it begins with a separator; it does not replace the
    // first, and the separators don't double.
    EXPECT_EQ(FilePath::Combine(L"/data/", L"/logs"), L"/data/logs");
    EXPECT_EQ(FilePath::Combine(L"", L"logs"), L"logs");
    EXPECT_EQ(FilePath::Combine(L"/data", L""), L"/data");
    EXPECT_TRUE(FilePath::IsRelativePath(L"logs/a.txt"));
    EXPECT_FALSE(FilePath::IsRelativePath(L"/var/log"));
    EXPECT_FALSE(FilePath::IsRelativePath(L"\\\\server\\share"));
    EXPECT_FALSE(FilePath::IsRelativePath(L"D:/x"));
    // An empty path counts as not relative, so a caller can't take "not relative" to mean that
    // there is a usable absolute path.
    EXPECT_FALSE(FilePath::IsRelativePath(L""));
    EXPECT_FALSE(FileInfo(L"CMakeLists.txt").Exists());
    // Linux provides this path for each process, so the test needs no file of its own.
    EXPECT_TRUE(FileInfo(L"/proc/self/exe").Exists());
}

TEST(StringUtilTest, NarrowAndWideAreInverses)
{
    // A leading U+FEFF is a character of a stored text (a name, a parameter value), not a mark
    // to drop: reading it back must give the same text.
    for (const std::wstring& text : {std::wstring(L"混凝土 C30 (m³)"), std::wstring(L"\uFEFF梁"),
                                     std::wstring(L"\uFEFF\uFEFF\uFFFDul1F"), std::wstring(L"\uFEFF")})
        EXPECT_EQ(StringUtil::ToWString(StringUtil::ToString(text)), text);
    // The two leading marks survive, and each stray byte, B5 and FF, becomes one U+FFFD while the
    // text between them is kept.
    EXPECT_EQ(StringUtil::ToWString("\xEF\xBB\xBF\xEF\xBB\xBF\xB5ul1F\xFF"), L"\uFEFF\uFEFF\uFFFDul1F\uFFFD");
    // U+3000 is the wide space used in Chinese text, which a trim for ASCII blanks would leave in
    // place.
    EXPECT_EQ(StringUtil::TrimSpace(L" \t名称\u3000 "), L"名称");
}

TEST(StringUtilTest, WideTextIsWhatQtReadsFromTheUtf8)
{
    // Besides valid text of two to four bytes per character, the list has a sequence cut short, an
    // overlong form, an encoded surrogate, a value above U+10FFFF and the noncharacter U+FFFE.
    // Decoders differ in how many replacement characters they give for such input, so Qt's answer
    // is taken as the measure.
    for (const char* utf8 : {"二段", "混凝土 (m³)", "\xF0\x9F\x98\x80 x", "\xC3\xA9\xE2\x82\xAC",
                             "bad \xE6\xA2", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xEF\xBF\xBE"})
        EXPECT_EQ(StringUtil::ToWString(utf8), QString::fromUtf8(utf8).toStdWString()) << utf8;
}

TEST(CategoryLibraryTest, TopCategoryFollowsParents)
{
    const UniIdentity top(GUID{1, 0, 0, {}});
    const UniIdentity middle(GUID{2, 0, 0, {}});
    const UniIdentity leaf(GUID{3, 0, 0, {}});
    CategoryLibrary library;
    // A top category is entered as its own parent, which is where the walk upwards ends.
    EXPECT_TRUE(library.AddCategory(top, L"墙", top));
    EXPECT_TRUE(library.AddCategory(middle, L"剪力墙", top));
    EXPECT_TRUE(library.AddCategory(leaf, L"外墙", middle));
    // A uid that is already present is refused and the first entry stays, as the parent of leaf
    // further down confirms.
    EXPECT_FALSE(library.AddCategory(leaf, L"again", top));
    EXPECT_EQ(library.GetTopCategoryUid(leaf), top);
    EXPECT_EQ(library.GetTopCategoryUid(top), top);
    // An unknown uid gives the invalid one, not the uid that was asked for.
    EXPECT_EQ(library.GetTopCategoryUid(UniIdentity(GUID{9, 0, 0, {}})), UniIdentity::InvalidUid);
    EXPECT_EQ(library.GetUidTree().at(leaf), middle);
    EXPECT_EQ(library.GetCategory(middle)->GetName(), L"剪力墙");
}
