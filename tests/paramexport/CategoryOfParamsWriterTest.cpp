// The parameter export's writer on a catalogue of the test's own: the tree it writes, the
// categories a list selects, and what makes it write nothing.

#include "BuiltInCategoryUniIdentities.h"
#include "DebugMessageMgr.h"
#include "IParameterValueStorage.h"
#include "ParamExportTestDocument.h"
#include "ParameterExport/OxDetailListCategoryOfParameters.h"
#include "ScopedFileSizeLimit.h"
#include "StrovinCategoryUniIdentities.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace paramexporttest;
using ox::OxDetailListCategoryInfo;

namespace
{

// References rather than copies: binding them at start-up does not read the identities, so it does
// not matter whether the library's constants are initialised before this file's.
const tolv::UniIdentity& Wall = tolv::BuiltInCategoryUniIdentities::BICU_WALL;
const tolv::UniIdentity& ShearWall = ox::StrovinCategoryUniIdentities::BICU_SHEAR_WALL;
const tolv::UniIdentity& UncategorizedWall = ox::StrovinCategoryUniIdentities::BICU_WALL_UNCATEGORY;
const tolv::UniIdentity& Door = tolv::BuiltInCategoryUniIdentities::BICU_NEW_DOOR;
// In the catalogue, unknown to the document's library.
const tolv::UniIdentity Unknown = Uid(77);

// One category element of the catalogue. The parent attribute is written only for a valid parent:
// Entry(Wall) has just a Guid, Entry(ShearWall, Wall) also has a ParentGuid.
QByteArray Entry(const tolv::UniIdentity& uid,
                 const tolv::UniIdentity& parent = tolv::UniIdentity::InvalidUid)
{
    QByteArray entry = "<Category Guid=\"" + QString::fromStdWString(uid.GetGuidString()).toUtf8() + "\"";
    if (parent.IsValid())
        entry += " ParentGuid=\"" + QString::fromStdWString(parent.GetGuidString()).toUtf8() + "\"";
    return entry + "/>";
}

// Doors and windows first in the file, the structure group first by name; the door in both.
QByteArray TestGroups()
{
    // The element names are the group names. The shear wall and the uncategorized wall hang under
    // the wall through their parent, and Unknown provides an entry whose lookup in the document
    // fails. The literals go into the file as bytes, so they must be compiled as UTF-8 to agree
    // with the file's XML declaration.
    return "<门窗>" + Entry(Door) + "</门窗><主体结构>" + Entry(Wall) + Entry(ShearWall, Wall) +
           Entry(UncategorizedWall, Wall) + Entry(Unknown) + Entry(Door) + "</主体结构>";
}

// A catalogue in the data folder of a temporary executable directory, and a file to export to.
class ExportFolder
{
public:
    // An empty `groups` still gives a catalogue file, with a root element and no group in it. The
    // file is closed when the constructor ends, so its content is on disk before a catalogue reads
    // it.
    explicit ExportFolder(const QByteArray& groups)
    {
        QDir().mkpath(m_root.path() + "/OxDetailList");
        QFile file(m_root.path() + "/OxDetailList/DetailListCategories.xml");
        if (file.open(QIODevice::WriteOnly))
            file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DetailListCategories>" + groups +
                       "</DetailListCategories>\n");
    }

    // Builds a new catalogue object on each call, so two exports from one folder share no object.
    // The slash is added because the temporary folder's path comes without one.
    ox::OxDetailListCategoryOfParameters Catalogue() const
    {
        return ox::OxDetailListCategoryOfParameters(m_root.path().toStdWString() + L"/");
    }
    QString ExportPath() const { return m_root.path() + "/参数.xml"; }
    // Opening for writing truncates, so earlier content is replaced. The ASSERT needs a void
    // function and leaves only this one: a caller goes on after a failure here.
    void WriteExportFile(const QByteArray& content) const
    {
        QFile file(ExportPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private:
    // Deletes the folder with everything in it when the ExportFolder goes, so results must be read
    // while the object is alive.
    QTemporaryDir m_root;
};

// What one export gave back: the result, the reason passed out through the pointer, and the
// warnings raised during that call alone.
struct Outcome
{
    bool saved;
    std::wstring reason;
    std::vector<std::wstring> warnings;
};

// The warnings are held by a shared manager, so they are cleared first; otherwise those of an
// earlier export would be counted again. An empty `categories` asks for the whole catalogue.
// `pDoc` is passed on unchecked, which lets a test hand over a null document.
Outcome Save(const ExportFolder& folder, tolv::IDocument* pDoc,
             const std::vector<OxDetailListCategoryInfo>& categories, const QString& path)
{
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    Outcome outcome;
    outcome.saved =
        folder.Catalogue().SaveCategoryOfParamsToXML(pDoc, path.toStdWString(), categories, &outcome.reason);
    for (const tolv::DebugWarning& warning : tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings())
        outcome.warnings.push_back(warning.message);
    return outcome;
}

// Looks for the text anywhere within a message, so wording around it does not matter. It tells
// nothing about how often the warning came.
bool HasWarning(const Outcome& outcome, const std::wstring& text)
{
    return std::any_of(outcome.warnings.begin(), outcome.warnings.end(),
                       [&text](const std::wstring& warning)
                       { return warning.find(text) != std::wstring::npos; });
}

TEST(CategoryOfParamsWriter, TheWholeCatalogueWithEveryPassOfEveryCategory)
{
    const ExportFolder folder(TestGroups());
    ParamExportTestDocument document(WallAndDoorCategories());
    AddWallsAndDoor(document);
    const Outcome outcome = Save(folder, document.Get(), {}, folder.ExportPath());
    ASSERT_TRUE(outcome.saved);
    // Compared byte for byte, so order, indentation and line ends all count. Well-formedness is
    // checked separately, which would also catch a golden file that was itself taken from broken
    // output.
    const QByteArray written = ReadFile(folder.ExportPath());
    EXPECT_EQ(written, Golden("whole_catalogue.xml"));
    EXPECT_TRUE(IsWellFormedXml(written));
    // The catalogue's category that the document does not know, and the door without a type.
    EXPECT_TRUE(HasWarning(outcome, L"curCategory为空"));
    EXPECT_TRUE(HasWarning(outcome, L"类型或其参数为空"));
}

TEST(CategoryOfParamsWriter, AListIsWrittenWholeInItsOrderUnderTheFirstGroup)
{
    const ExportFolder folder(TestGroups());
    ParamExportTestDocument document(WallAndDoorCategories());
    AddWallsAndDoor(document);
    // As the selection gives them, without top categories: the door of both groups, a category
    // the catalogue lists only with its top category, one it lacks, and two the library lacks.
    const Outcome outcome = Save(folder, document.Get(),
                                 {OxDetailListCategoryInfo(Door), OxDetailListCategoryInfo(ShearWall),
                                  OxDetailListCategoryInfo(Unknown), OxDetailListCategoryInfo(Wall),
                                  OxDetailListCategoryInfo(Uid(55))},
                                 folder.ExportPath());
    ASSERT_TRUE(outcome.saved);
    EXPECT_EQ(ReadFile(folder.ExportPath()), Golden("listed_categories.xml"));
    // Counts messages equal to this text: one for Uid(77), which the catalogue lists, and one for
    // Uid(55), which it does not. HasWarning could not tell one from two.
    EXPECT_EQ(std::count(outcome.warnings.begin(), outcome.warnings.end(), L"curCategory为空"), 2);
}

TEST(CategoryOfParamsWriter, AListTheLibraryDoesNotKnowStillWritesItsGroup)
{
    struct Case
    {
        const char* name;
        QByteArray groups;
        QByteArray written;
    };
    // Neither category is known to the document, so the group stays empty. The group is 主体结构
    // although 门窗 comes first in the file: by name, 主 (U+4E3B) sorts before 门 (U+95E8). Without
    // any group only the root element is written.
    const Case cases[] = {
        {"the catalogue's groups", TestGroups(),
         "<?xml version=\"1.0\"?>\n<OxDetailListCategoryOfParmeters>\n\t<主体结构 />\n"
         "</OxDetailListCategoryOfParmeters>\n"},
        {"no catalogue", "", "<?xml version=\"1.0\"?>\n<OxDetailListCategoryOfParmeters />\n"},
    };
    ParamExportTestDocument document(WallAndDoorCategories());
    AddWallsAndDoor(document);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ExportFolder folder(c.groups);
        const Outcome outcome =
            Save(folder, document.Get(),
                 {OxDetailListCategoryInfo(Unknown), OxDetailListCategoryInfo(Uid(55))}, folder.ExportPath());
        // Finding none of the listed categories counts as a successful export, not as a failure.
        EXPECT_TRUE(outcome.saved);
        EXPECT_EQ(ReadFile(folder.ExportPath()), c.written);
    }
}

TEST(CategoryOfParamsWriter, NothingIsWrittenAndNothingReplacedWhenTheExportFails)
{
    struct Case
    {
        const char* name;
        QByteArray groups;
        std::vector<OxDetailListCategoryInfo> categories;
        std::wstring reason;
    };
    // Left empty on purpose: an empty list selects the whole catalogue, so every group name gets
    // used.
    const std::vector<OxDetailListCategoryInfo> all;
    // Each name is refused for a different character or position. The middle dot is wrong only at
    // the start; inside a name it is accepted, as a later test shows. In the last row a usable
    // group comes before the bad one, so an export that stopped halfway would leave a partial
    // file.
    const Case cases[] = {
        {"a group name with a colon", "<主体:结构>" + Entry(Door) + "</主体:结构>", all,
         L"类别分组名称不能用作XML元素名：主体:结构"},
        {"a group name with a multiplication sign", "<门×窗>" + Entry(Door) + "</门×窗>", all,
         L"类别分组名称不能用作XML元素名：门×窗"},
        {"a group name with an ideographic space", "<门\u3000窗>" + Entry(Door) + "</门\u3000窗>", all,
         L"类别分组名称不能用作XML元素名：门\u3000窗"},
        {"a group name that starts with a middle dot", "<·门窗>" + Entry(Door) + "</·门窗>", all,
         L"类别分组名称不能用作XML元素名：·门窗"},
        {"a bad group name among good ones", "<A>" + Entry(Door) + "</A><B:C/>", all,
         L"类别分组名称不能用作XML元素名：B:C"},
    };
    ParamExportTestDocument document(WallAndDoorCategories());
    AddWallsAndDoor(document);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ExportFolder folder(c.groups);
        // Makes sure the catalogue was read in spite of its odd names. With no groups the export
        // would succeed, so the failure below has to come from the writer's own check of the
        // names.
        ASSERT_FALSE(folder.Catalogue().GetCategoryGroups().empty());
        // First round without an export file: a refused export must not create one. The round
        // after it starts with a file and expects its bytes unchanged.
        const Outcome missing = Save(folder, document.Get(), c.categories, folder.ExportPath());
        EXPECT_FALSE(missing.saved);
        EXPECT_EQ(missing.reason, c.reason);
        EXPECT_TRUE(HasWarning(missing, c.reason));
        EXPECT_FALSE(QFile::exists(folder.ExportPath()));

        folder.WriteExportFile("earlier export");
        EXPECT_FALSE(Save(folder, document.Get(), c.categories, folder.ExportPath()).saved);
        EXPECT_EQ(ReadFile(folder.ExportPath()), "earlier export");
    }
}

TEST(CategoryOfParamsWriter, ANameAnXmlFileCannotHoldWritesNothingAndSaysWhich)
{
    using tolv::BuiltInCategoryUniIdentities;
    struct Case
    {
        const char* name;
        std::wstring categoryName, familyTypeName, typeName, instanceName, parameterName;
        std::wstring reason;
    };
    // Built by length because a wide literal turned into a string ends at its first NUL. Joined
    // with it, the instance's name keeps all three characters, and the comparison of the reason
    // covers the NUL as well.
    const std::wstring nul(1, L'\0');
    // Each row spoils one of the five names, so the reason shows which name was checked. A \x
    // escape swallows every hex digit that follows it: 度 and 型 end it, while a letter from A to F
    // in their place would become part of the character.
    const Case cases[] = {
        {"a control character in a parameter's name", L"门", L"常规", L"M型", L"M1", L"宽\x01度",
         L"名称中含有XML文件不能保存的字符U+0001：宽\x01度"},
        {"U+FFFE in a family type's name", L"门", L"常\uFFFE规", L"M型", L"M1", L"宽度",
         L"名称中含有XML文件不能保存的字符U+FFFE：常\uFFFE规"},
        {"a NUL in an instance's name", L"门", L"常规", L"M型", L"M" + nul + L"1", L"宽度",
         L"名称中含有XML文件不能保存的字符U+0000：M" + nul + L"1"},
        {"an escape in a type's name", L"门", L"常规", L"M\x1B型", L"M1", L"宽度",
         L"名称中含有XML文件不能保存的字符U+001B：M\x1B型"},
        {"U+FFFF in a category's name", L"门\uFFFF", L"常规", L"M型", L"M1", L"宽度",
         L"名称中含有XML文件不能保存的字符U+FFFF：门\uFFFF"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ExportFolder folder("<门窗>" + Entry(Door) + "</门窗>");
        ParamExportTestDocument document({{Door, c.categoryName, Door}});
        // Family type, type and instance each get one parameter with a definition of its own, so
        // none is shared and every level has a name to write.
        document.AddFamily(Door, {{c.familyTypeName, {{1, L"高度", tolv::PST_Double}}}});
        const tolv::ElementId typeId = document.AddType(Door, c.typeName, {{2, L"编号", tolv::PST_Int}});
        document.AddInstance(Door, c.instanceName, typeId, {{3, c.parameterName, tolv::PST_Double}});
        const Outcome missing = Save(folder, document.Get(), {}, folder.ExportPath());
        EXPECT_FALSE(missing.saved);
        EXPECT_EQ(missing.reason, c.reason);
        EXPECT_FALSE(QFile::exists(folder.ExportPath()));

        folder.WriteExportFile("earlier export");
        // The second round selects the door through a list instead of the whole catalogue, so both
        // ways of choosing categories meet the bad name.
        EXPECT_FALSE(
            Save(folder, document.Get(), {OxDetailListCategoryInfo(Door)}, folder.ExportPath()).saved);
        EXPECT_EQ(ReadFile(folder.ExportPath()), "earlier export");
    }
}

TEST(CategoryOfParamsWriter, UnusualButValidGroupNamesAreWritten)
{
    // The counterpart to the refused names: a leading underscore, digits, hyphen and dot inside, a
    // letter beyond ASCII, and a middle dot that is not in first place.
    const ExportFolder folder("<_分组-1.a>" + Entry(Door) + "</_分组-1.a><Übersicht·2>" + Entry(Door) +
                              "</Übersicht·2>");
    // No elements are added, because only the group names matter here.
    ParamExportTestDocument document(WallAndDoorCategories());
    const Outcome outcome = Save(folder, document.Get(), {}, folder.ExportPath());
    EXPECT_TRUE(outcome.saved);
    const QByteArray written = ReadFile(folder.ExportPath());
    EXPECT_TRUE(IsWellFormedXml(written));
    EXPECT_TRUE(written.contains("<_分组-1.a>") && written.contains("<Übersicht·2>"));
}

TEST(CategoryOfParamsWriter, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept)
{
    const ExportFolder folder(TestGroups());
    ParamExportTestDocument document(WallAndDoorCategories());
    AddWallsAndDoor(document);

    // Never in the working directory, whatever it is.
    const Outcome relative = Save(folder, document.Get(), {}, QStringLiteral("参数.xml"));
    EXPECT_FALSE(relative.saved);
    // A path that is not absolute is turned down as invalid, with another message than a file that
    // cannot be written.
    EXPECT_EQ(relative.reason, L"文件路径无效：参数.xml");
    EXPECT_FALSE(QFile::exists(QStringLiteral("参数.xml")));

    // The added ".d" names a folder beside the export file that is never created, so the path is
    // absolute but cannot be opened.
    const QString inMissingFolder = folder.ExportPath() + ".d/参数.xml";
    const Outcome missingFolder = Save(folder, document.Get(), {}, inMissingFolder);
    EXPECT_FALSE(missingFolder.saved);
    // rfind from position 0 tests for a prefix. The text after the bracket gives the cause and is
    // left open here.
    EXPECT_EQ(missingFolder.reason.rfind(L"无法写入文件：" + inMissingFolder.toStdWString() + L"（", 0), 0u);
    EXPECT_FALSE(QFile::exists(inMissingFolder));

    folder.WriteExportFile("earlier export");
    Outcome tooLarge;
    {
        // The limit lives only in this block, so the export is the only write made under it. The
        // outcome is declared outside to survive the block.
        const ScopedFileSizeLimit limit(64);
        tooLarge = Save(folder, document.Get(), {}, folder.ExportPath());
    }
    EXPECT_FALSE(tooLarge.saved);
    EXPECT_NE(tooLarge.reason.find(L"无法写入文件："), std::wstring::npos);
    EXPECT_EQ(ReadFile(folder.ExportPath()), "earlier export");
    // Only the old export may be left. A temporary file forgotten beside it would make two; the
    // catalogue does not count, as it lies in a subfolder.
    EXPECT_EQ(QDir(QFileInfo(folder.ExportPath()).path()).entryList(QDir::Files).size(), 1);

    // A file the user made read-only is kept, whoever exports.
    ASSERT_TRUE(QFile::setPermissions(folder.ExportPath(), QFileDevice::ReadOwner));
    // The folder itself stays writable, so putting a new file in the old one's place could still
    // work. The refusal must therefore depend on the file's own permission.
    const Outcome readOnly = Save(folder, document.Get(), {}, folder.ExportPath());
    EXPECT_FALSE(readOnly.saved);
    EXPECT_EQ(readOnly.reason, L"无法写入文件：" + folder.ExportPath().toStdWString() + L"（is read-only）");
    EXPECT_EQ(ReadFile(folder.ExportPath()), "earlier export");
}

TEST(CategoryOfParamsWriter, WithoutADocumentNothingIsWritten)
{
    const ExportFolder folder(TestGroups());
    // The catalogue is complete, so the null document is the only thing that can stop this export.
    const Outcome outcome = Save(folder, nullptr, {}, folder.ExportPath());
    EXPECT_FALSE(outcome.saved);
    EXPECT_TRUE(HasWarning(outcome, L"pDoc为空"));
    EXPECT_FALSE(QFile::exists(folder.ExportPath()));
}

} // namespace
