/*
 * Checks how the category catalogue is read from XML into named groups, and how parameters map to
 * value-type codes. Small builders compose the XML from numbered categories, and CatalogueFolder
 * writes it into a temporary data folder and reads it back through a fresh reader. Expected groups
 * are built from the same numbers, so both sides agree on the identities. The reader reports
 * trouble through warnings, so tests that count them clear the log just before the step they
 * check.
 */
#include "BuiltInCategoryUniIdentities.h"
#include "GuidUtils.h"
#include "IParameter.h"
#include "IParameterValueStorage.h"
#include "ParameterExport/OxDetailListCategoryOfParameters.h"
#include "StringUtil.h"
#include "WarningLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <gtest/gtest.h>

namespace
{
using ox::OxDetailListCategoryInfo;
using ox::OxDetailListCategoryOfParameters;
using Groups = OxDetailListCategoryOfParameters::CategoryGroups;

// Pads n to eight hexadecimal digits at the front of an otherwise fixed GUID: Uid(11) is
// {0000000b-0000-4000-8000-000000000000}. Different non-negative numbers therefore give different
// identities.
tolv::UniIdentity Uid(int n)
{
    return tolv::UniIdentity(tolv::GuidUtils::FromString(
        QString("{%1-0000-4000-8000-000000000000}").arg(n, 8, 16, QChar('0')).toStdWString()));
}

// Takes the text from the identity itself, so what is written to the XML reads back as the same
// Uid(n).
std::string GuidText(int n)
{
    return tolv::StringUtil::ToString(Uid(n).GetGuidString());
}

// An entry without ParentGuid is a top category.
std::string Top(int n)
{
    return "<Category Guid=\"" + GuidText(n) + "\"/>";
}

// The category's own number comes first and its parent's second, the reverse of the pairs given to
// Infos: Sub(11, 1) is expected there as {1, 11}.
std::string Sub(int n, int top)
{
    return "<Category Guid=\"" + GuidText(n) + "\" ParentGuid=\"" + GuidText(top) + "\"/>";
}

std::string Catalogue(const std::string& groups)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DetailListCategories>" + groups +
           "</DetailListCategories>\n";
}

// An executable directory in a temporary folder, with the data folder beside it.
class CatalogueFolder
{
public:
    // m_root is already constructed when this body runs, so the data folder can be made inside it.
    CatalogueFolder() { QDir().mkpath(DataFolder()); }

    bool IsValid() const { return m_root.isValid(); }
    // Ends with a separator, which DataFolder() relies on when it appends the folder's name.
    QString ExecutableDirectory() const { return m_root.path() + "/"; }
    QString DataFolder() const { return ExecutableDirectory() + "OxDetailList"; }

    void Write(const QByteArray& content) const
    {
        // The file is closed when this object goes out of scope, so the content is on disk once
        // Write returns. A failed ASSERT leaves just this method; the calling test goes on.
        QFile file(DataFolder() + "/DetailListCategories.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    Groups Read(const QString& executableDirectory) const
    {
        // The reader is a temporary, so the groups are returned by value and stay valid after it
        // is gone.
        return OxDetailListCategoryOfParameters(executableDirectory.toStdWString()).GetCategoryGroups();
    }
    Groups Read() const { return Read(ExecutableDirectory()); }

private:
    QTemporaryDir m_root;
};

// Builds the expected list from pairs of top category and category. A top category that is listed
// for itself appears twice in its pair, as in {2, 2}.
std::vector<OxDetailListCategoryInfo> Infos(std::initializer_list<std::pair<int, int>> topAndCategory)
{
    std::vector<OxDetailListCategoryInfo> infos;
    for (const auto& [top, category] : topAndCategory)
        infos.emplace_back(Uid(top), Uid(category));
    return infos;
}

TEST(CategoryOfParameters, ReadsGroupsOfTopAndSubCategories)
{
    struct Case
    {
        const char* name;
        std::string groups;
        Groups expected;
    };
    // A top category is held back until the next entry shows whether it has sub-categories. In the
    // first case 1 is followed by 11 and 12, so it gives {1, 11} and {1, 12} but no {1, 1}, while
    // 2 and 3 stand for themselves. In the third case 21 names top 2 while 1 is still pending, so
    // 1 disappears from the result.
    const Case cases[] = {
        {"a top category followed by its sub-categories is listed through them",
         "<主体结构>" + Top(1) + Sub(11, 1) + Sub(12, 1) + Top(2) + Top(3) + "</主体结构>",
         {{L"主体结构", Infos({{1, 11}, {1, 12}, {2, 2}, {3, 3}})}}},
        {"a lone top category, and an empty group",
         "<门窗>" + Top(4) + "</门窗><基础/>",
         {{L"门窗", Infos({{4, 4}})}, {L"基础", {}}}},
        {"a sub-category of another top drops the pending one",
         "<G>" + Top(1) + Sub(21, 2) + Top(3) + "</G>",
         {{L"G", Infos({{2, 21}, {3, 3}})}}},
        {"an empty ParentGuid, other attributes, text and deeper elements count for nothing",
         "<G>text<Category Guid=\"" + GuidText(1) + "\" ParentGuid=\"\" Name=\"板\"><Deeper Guid=\"" +
             GuidText(9) + "\"/></Category><!-- note --></G>",
         {{L"G", Infos({{1, 1}})}}},
        {"a later group of the same name replaces the earlier one",
         "<G>" + Top(1) + "</G><G>" + Top(2) + "</G>",
         {{L"G", Infos({{2, 2}})}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that no catalogue is left over from the one before.
        const CatalogueFolder folder;
        ASSERT_TRUE(folder.IsValid());
        folder.Write(QByteArray::fromStdString(Catalogue(c.groups)));
        WarningLog::Clear();
        EXPECT_EQ(folder.Read(), c.expected);
        EXPECT_TRUE(WarningLog::Messages().empty());
    }
}

TEST(CategoryOfParameters, GroupsAreInTheOrderOfTheirNames)
{
    const CatalogueFolder folder;
    // Written as B, then A, so that keeping the order of the file would fail the comparison.
    folder.Write(QByteArray::fromStdString(Catalogue("<B>" + Top(1) + "</B><A>" + Top(2) + "</A>")));
    std::vector<std::wstring> names;
    for (const auto& group : folder.Read())
        names.push_back(group.first);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"A", L"B"}));
}

TEST(CategoryOfParameters, EntriesWhoseIdentityDoesNotReadAreSkippedWithAWarning)
{
    const CatalogueFolder folder;
    folder.Write(QByteArray::fromStdString(Catalogue(
        "<G>" + Top(1) + "<Category Guid=\"not-a-guid\"/>" + Sub(11, 1) + "<Category Guid=\"" + GuidText(12) +
        "\" ParentGuid=\"{1234}\"/>" +
        "<Category Guid=\"{00000000-0000-0000-0000-000000000000}\"/><Category/>" + Top(2) + "</G>")));
    WarningLog::Clear();
    // The unreadable entry between top 1 and its sub-category 11 does not break their link, so the
    // result has {1, 11}. Entry 12 has a good Guid of its own but is dropped because its
    // ParentGuid does not read.
    EXPECT_EQ(folder.Read(), (Groups{{L"G", Infos({{1, 11}, {2, 2}})}}));
    const std::vector<std::wstring> warnings = WarningLog::Messages();
    // Four entries are skipped, with one warning for each: the text that is no GUID, the short
    // ParentGuid, the GUID of zeros and the entry without attributes.
    ASSERT_EQ(warnings.size(), 4u);
    for (const std::wstring& warning : warnings)
        EXPECT_NE(warning.find(L"无法识别的类别标识"), std::wstring::npos);
}

TEST(CategoryOfParameters, AnUnreadableCatalogueGivesNoGroupsAndAWarning)
{
    // The truncated cases cut this text by byte offsets. The tag <基础> takes 8 bytes in UTF-8, so
    // adding 8 cuts right behind it, after the first group is complete. ParentGuid, the equals
    // sign and the quote take 12, so adding 14 cuts two characters into the value.
    const std::string whole =
        Catalogue("<主体结构>" + Top(1) + Sub(11, 1) + "</主体结构><基础>" + Top(2) + "</基础>");
    struct Case
    {
        const char* name;
        // QByteArray() is null while QByteArray("") is empty but not null, and this keeps the
        // missing file apart from the empty one.
        QByteArray content; // null: no file
        std::wstring warning;
    };
    const Case cases[] = {
        {"missing file", QByteArray(), L"无法读取类别目录"},
        {"truncated after the first group",
         QByteArray::fromStdString(whole.substr(0, whole.find("<基础>") + 8)), L"无法读取类别目录"},
        {"truncated inside an attribute",
         QByteArray::fromStdString(whole.substr(0, whole.find("ParentGuid") + 14)), L"无法读取类别目录"},
        {"not XML", QByteArray("DetailListCategories"), L"无法读取类别目录"},
        {"empty file", QByteArray(""), L"无法读取类别目录"},
        {"wrong root",
         QByteArray::fromStdString("<DetailListCategorys><G>" + Top(1) + "</G></DetailListCategorys>"),
         L"类别目录的根元素不是DetailListCategories"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CatalogueFolder folder;
        if (!c.content.isNull())
            folder.Write(c.content);
        WarningLog::Clear();
        // Reading is all or nothing: even the cut that leaves the first group whole must not
        // return that group.
        EXPECT_TRUE(folder.Read().empty());
        const std::vector<std::wstring> warnings = WarningLog::Messages();
        ASSERT_EQ(warnings.size(), 1u);
        // Searching backwards from position 0 can match at the start alone, so this tests for a
        // prefix and lets the message go on with details.
        EXPECT_EQ(warnings[0].rfind(c.warning, 0), 0u) << tolv::StringUtil::ToString(warnings[0]);
    }
}

TEST(CategoryOfParameters, TheEncodingIsTakenFromTheFile)
{
    const CatalogueFolder folder;
    const QString text =
        QString::fromStdString("<?xml version=\"1.0\" encoding=\"utf-16\"?><DetailListCategories><门窗>" +
                               Top(4) + "</门窗></DetailListCategories>");
    QTextCodec* codec = QTextCodec::codecForName("UTF-16LE");
    // The two leading bytes are the byte-order mark of little-endian UTF-16. The group's name lies
    // outside ASCII, so it comes out right only if the text is decoded as such.
    folder.Write(QByteArray("\xFF\xFE") + codec->fromUnicode(text));
    EXPECT_EQ(folder.Read(), (Groups{{L"门窗", Infos({{4, 4}})}}));
}

TEST(CategoryOfParameters, TheCatalogueIsReadOnlyFromTheDataFolderBesideTheExecutable)
{
    const CatalogueFolder folder;
    folder.Write(QByteArray::fromStdString(Catalogue("<G>" + Top(1) + "</G>")));
    const Groups expected{{L"G", Infos({{1, 1}})}};
    EXPECT_EQ(folder.Read(folder.ExecutableDirectory()), expected);
    QString withoutSeparator = folder.ExecutableDirectory();
    // Removes the closing separator, so that the same directory is tried in both spellings.
    withoutSeparator.chop(1);
    EXPECT_EQ(folder.Read(withoutSeparator), expected);

    // An unknown or relative directory reads nothing, even where the working directory has a catalogue.
    const QString workingDirectory = QDir::currentPath();
    // The working directory now holds a readable catalogue, so a reader that fell back to a
    // relative path would find groups and fail the checks below.
    ASSERT_TRUE(QDir::setCurrent(folder.ExecutableDirectory()));
    for (const QString& directory : {QString(), QString("."), QString("./")})
    {
        WarningLog::Clear();
        EXPECT_TRUE(folder.Read(directory).empty()) << directory.toStdString();
        EXPECT_EQ(WarningLog::Messages().size(), 1u);
    }
    // The working directory belongs to the whole process, so it is put back for later tests. The
    // checks in the loop are EXPECTs, which do not return early and so cannot skip this line.
    QDir::setCurrent(workingDirectory);
}

TEST(CategoryOfParameters, TheShippedCatalogueIsFoundBesideTheRunningExecutable)
{
    WarningLog::Clear();
    const OxDetailListCategoryOfParameters catalogue;
    // Refers to data owned by the reader, which is why the reader is a named variable that lives
    // to the end of the test.
    const Groups& groups = catalogue.GetCategoryGroups();
    EXPECT_TRUE(WarningLog::Messages().empty());
    // An ASSERT, because at() below would throw if the group were missing.
    ASSERT_EQ(groups.count(L"门窗"), 1u);
    EXPECT_EQ(groups.at(L"门窗"),
              (std::vector<OxDetailListCategoryInfo>{
                  OxDetailListCategoryInfo(tolv::BuiltInCategoryUniIdentities::BICU_NEW_DOOR),
                  OxDetailListCategoryInfo(tolv::BuiltInCategoryUniIdentities::BICU_NEW_WINDOW)}));
    // Bound to the shipped catalogue: adding or removing a group there means changing this number.
    EXPECT_EQ(groups.size(), 5u);
}

// A parameter that answers what a test sets, to reach every branch of the value-type mapping.
class StoredParameter : public tolv::IParameter, public tolv::IParameterValueStorage
{
public:
    // The three values are what the object reports about itself. They can be combined freely, even
    // in ways that contradict each other, such as a storage type without a storage.
    StoredParameter(bool valid, bool hasStorage, int storageType)
        : m_valid(valid), m_hasStorage(hasStorage), m_storageType(storageType)
    {
    }
    tolv::OwnerPtr<tolv::IParameter> Clone() const override
    {
        return tolv::MakeOwner<StoredParameter>(m_valid, m_hasStorage, m_storageType);
    }
    std::wstring GetName() const override { return L"参数"; }
    tolv::UniIdentity GetParameterDefinitionUid() const override { return Uid(1); }
    const tolv::IParameterDefinition* GetParameterDefinition() const override { return nullptr; }
    bool IsValidParameter() const override { return m_valid; }
    const tolv::IParameterValueStorage* GetParameterValueStorage() const override
    {
        // The parameter serves as its own storage, so the pointer is valid for as long as the
        // parameter is.
        return m_hasStorage ? this : nullptr;
    }
    int GetParameterStorageType() const override { return m_storageType; }
    bool GetValueAsBool() const override { return false; }
    int GetValueAsInt() const override { return 0; }
    double GetValueAsDouble() const override { return 0.0; }
    std::wstring GetValueAsString() const override { return std::wstring(); }
    void SetValueAsBool(bool) override {}
    void SetValueAsInt(int) override {}
    void SetValueAsDouble(double) override {}
    void SetValueAsString(const std::wstring&) override {}
    bool IsEqual(const tolv::IParameter&) const override { return false; }

private:
    bool m_valid;
    bool m_hasStorage;
    int m_storageType;
};

TEST(CategoryOfParameters, ValueTypesOfParametersAndTheirTexts)
{
    struct Case
    {
        const char* name;
        tolv::OwnerPtr<tolv::IParameter> parameter;
        int expected;
        bool warned;
    };
    // The four basic storage types give 1 to 4 in turn, and a type outside them gives 0 without a
    // warning. A parameter that is null, invalid or without storage is treated as text, code 4,
    // and warned about, even where its storage type says decimal.
    Case cases[] = {
        {"yes/no", tolv::IParameter::Create(Uid(1), L"是否", tolv::PST_Bool), 1, false},
        {"integer", tolv::IParameter::Create(Uid(1), L"整数", tolv::PST_Int), 2, false},
        {"decimal", tolv::IParameter::Create(Uid(1), L"小数", tolv::PST_Double), 3, false},
        {"text", tolv::IParameter::Create(Uid(1), L"文字", tolv::PST_String), 4, false},
        {"another storage type", tolv::MakeOwner<StoredParameter>(true, true, 7), 0, false},
        {"no storage", tolv::MakeOwner<StoredParameter>(true, false, tolv::PST_Double), 4, true},
        {"invalid", tolv::MakeOwner<StoredParameter>(false, true, tolv::PST_Double), 4, true},
        {"null", tolv::OwnerPtr<tolv::IParameter>(), 4, true},
    };
    // The mapping needs no catalogue, so the reader is pointed at a directory that is not there.
    const OxDetailListCategoryOfParameters catalogue(std::wstring(L"/nonexistent/"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // This has to empty the list that DebugMessageMgr returns below as well, or a warning
        // about the missing catalogue would be counted in the first case.
        WarningLog::Clear();
        EXPECT_EQ(catalogue.GetParametertValueType(c.parameter), c.expected);
        const std::vector<tolv::DebugWarning> warnings =
            tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings();
        ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u);
        if (c.warned)
        {
            EXPECT_EQ(warnings[0].function, "ox::OxDetailListCategoryOfParameters::GetParametertValueType");
        }
    }
    // The codes 1 to 4 become their own digit and the other values tried become "0", including the
    // negative one and the first number past the range.
    for (const auto& [code, text] : std::vector<std::pair<int, std::wstring>>{
             {1, L"1"}, {2, L"2"}, {3, L"3"}, {4, L"4"}, {0, L"0"}, {5, L"0"}, {7, L"0"}, {-1, L"0"}})
        EXPECT_EQ(catalogue.GetValueTypeText(code), text) << code;
}

} // namespace
