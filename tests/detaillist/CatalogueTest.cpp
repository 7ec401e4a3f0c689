/*
 * Tests the catalogue that tells which categories a detail list can cover and which parameters
 * each offers. Groups and categories come from an XML file, parameters and hidden names from the
 * first usable database in a list of paths. One test reads the catalogue already installed in the
 * process; the others write small files into a temporary folder and build a manager of their own
 * on them. Outcomes are judged by the returned infos and also by the number, order or text of the
 * warnings, which gather in one shared manager and so have to be cleared before they are counted.
 */
#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterUniIdentities.h"
#include "DebugMessageMgr.h"
#include "DetailListTestModel.h"
#include "IOxDetailListCategoryParamsManager.h"
#include "OxDetailListCategoryParamsManager.h"
#include "StringUtil.h"
#include "StrovinCategoryUniIdentities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <thread>

using namespace detaillisttest;

namespace
{
using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;

// Reduces the infos to their names in the order returned, so that one comparison checks content,
// order and absence of extras.
std::vector<std::wstring> Names(const std::vector<ox::OxDetailListParamInfo>& parameters)
{
    std::vector<std::wstring> names;
    for (const ox::OxDetailListParamInfo& p : parameters)
        names.push_back(p.GetName());
    return names;
}

// Counts everything reported since the last clearing, whoever reported it.
std::size_t WarningCount()
{
    return tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size();
}

class CatalogueFilesTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // folder. Clearing the warnings here lets a test count from zero.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    }

    // Writes the bytes as they are, so broken content can be produced too. Opening for writing
    // only truncates, so a name can be used again within a test. The file is closed when the
    // function returns, before anyone reads the path.
    std::wstring Write(const char* name, const std::string& content)
    {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
        return file.fileName().toStdWString();
    }

    // Runs a whole script, since sqlite3_exec accepts several statements in one string. The
    // connection is closed before the path is handed out, so the catalogue does not meet a lock
    // left by the setup.
    std::wstring Database(const char* name, const char* sql)
    {
        const QString path = m_dir.filePath(name);
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        return path.toStdWString();
    }

    // Only builds the path and creates nothing. Some tests make a folder under such a name later,
    // so the path need not stay unused.
    std::wstring Missing(const char* name) const { return m_dir.filePath(name).toStdWString(); }

    // Every test has its own fixture object and so its own folder, which is deleted with all its
    // files when the object goes.
    QTemporaryDir m_dir;
};

TEST(CatalogueTest, TheShippedCatalogueHoldsWhatThePresetsNeed)
{
    ox::IOxDetailListCategoryParamsManager* catalogue = ox::IOxDetailListCategoryParamsManager::Get();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->GetGroupNames(),
              (std::vector<std::wstring>{L"主体结构", L"基础", L"门窗", L"施工机械", L"临建设施"}));
    const auto has = [&](const std::wstring& group, const tolv::UniIdentity& category)
    {
        for (const ox::OxDetailListCategoryInfo& info : catalogue->GetCategoryInfosByGroupName(group))
            if (info.GetCategoryUid() == category)
                return true;
        return false;
    };
    // Checks only that these are present, so the group may hold more without failing. The group
    // names above are compared exactly, order included.
    for (const tolv::UniIdentity& uid : {S::BICU_SHEAR_WALL,        S::BICU_WALL_UNCATEGORY,
                                         S::BICU_FRAMED_BEAM,       S::BICU_LINK_BEAM,
                                         S::BICU_RING_BEAM,         S::BICU_LINTEL_BEAM,
                                         S::BICU_BEAM_UNCATEGORY,   T::BICU_AXILLARY_ANGLE,
                                         T::BICU_STRUCTURE_FLOOR,   T::BICU_NEW_ROOF,
                                         T::BICU_CORNICE,           S::OX_DRAWING_RAMP_SLAB,
                                         S::BICU_FRAMED_COLUMN,     S::BICU_CONTRSTUCTIONAL_COLUMN,
                                         S::BICU_COLUMN_UNCATEGORY, S::BICU_STAIR_STEP,
                                         S::BICU_STAIR_PLATFORM,    S::BICU_STAIR_BEAM,
                                         T::BICU_NEW_STAIR,         T::BICU_NEW_COMBINED_STAIR,
                                         T::BICU_NEW_DOOR,          T::BICU_NEW_WINDOW})
        EXPECT_TRUE(has(L"主体结构", uid)) << tolv::StringUtil::ToString(uid.GetGuidString());
    for (const tolv::UniIdentity& uid :
         {T::BICU_STRUCTURE_STRIP_FOUNDATION, T::BICU_STRUCTURE_FOUNDATION,
          S::BICU_CONCRETE_INDEPENDENT_FOUNDATION, S::BICU_CONCRETE_PILE_FOUNDATION_CAP, S::BICU_CUSHION,
          S::BICU_SUMP_PIT, S::OX_DRAWING_RAMP_RAFT_FLOOR})
        EXPECT_TRUE(has(L"基础", uid));
    EXPECT_TRUE(has(L"施工机械", S::OX_TOWER_CRANE));
    EXPECT_TRUE(has(L"临建设施", S::OX_SITE_ENCLOSURE));
    EXPECT_TRUE(catalogue->GetCategoryInfosByGroupName(L"没有的组").empty());

    // A sub-category knows its top category and its parameters.
    const std::vector<ox::OxDetailListCategoryInfo> structure =
        catalogue->GetCategoryInfosByGroupName(L"主体结构");
    // The order within a group is kept as well: the shear wall has to be the first category of its
    // group.
    EXPECT_EQ(structure.front().GetCategoryUid(), S::BICU_SHEAR_WALL);
    EXPECT_EQ(structure.front().GetTopCategoryUid(), T::BICU_WALL);
    DetailListTestModel model;
    const std::vector<ox::OxDetailListParamInfo> wall =
        catalogue->GetParamInfosByCategory(&model.Doc(), S::BICU_SHEAR_WALL, true);
    EXPECT_EQ(Names(wall),
              (std::vector<std::wstring>{L"所属楼层", L"混凝土强度等级", L"长度", L"宽度", L"高度", L"厚度",
                                         L"面积", L"体积", L"模板接触面积", L"材料"}));
    EXPECT_EQ(wall[0].GetParameterUid(), P::PARAM_STOREY);
    // Index 7 is 体积 in the list above. Its value type 3 is the one the volume column of the
    // building order test uses.
    EXPECT_EQ(wall[7].GetCellValueType(), 3);
    // With false only the category's own parameters are returned, and the shear wall has none. The
    // ten above are therefore those of its top category, the wall.
    EXPECT_TRUE(catalogue->GetParamInfosByCategory(&model.Doc(), S::BICU_SHEAR_WALL, false).empty());
    // No document is needed for a category that the catalogue itself describes.
    EXPECT_EQ(Names(catalogue->GetParamInfosByCategory(nullptr, T::BICU_NEW_DOOR, true)),
              (std::vector<std::wstring>{L"所属楼层", L"宽度", L"高度", L"面积", L"材料"}));
    EXPECT_TRUE(catalogue->IsParamDisplayable(&model.Doc(), S::OX_TOWER_CRANE, L"名称"));
    EXPECT_FALSE(catalogue->IsParamDisplayable(&model.Doc(), S::OX_TOWER_CRANE, L"统计类型"));
    // A name the catalogue does not know is displayable. Only an entry among the hidden names,
    // such as 统计类型 for the tower crane, rules one out.
    EXPECT_TRUE(catalogue->IsParamDisplayable(&model.Doc(), S::BICU_SHEAR_WALL, L"族里的参数"));
}

// A database with one parameter "A" of the shear wall.
constexpr const char* OneParameterSql =
    "CREATE TABLE CategoryParameter (CategoryGuid TEXT, Position INTEGER, Name TEXT, ValueType INTEGER,"
    " DefinitionGuid TEXT, IsTypeParameter INTEGER, IsReadOnly INTEGER, DriveExpression TEXT);"
    "CREATE TABLE HiddenParameter (CategoryGuid TEXT, Name TEXT);"
    "INSERT INTO CategoryParameter VALUES ('{E7478997-3D5F-5023-AB15-05D7BD9435C2}', 1, 'A', 4, '', 0, 0, "
    "'');";

TEST_F(CatalogueFilesTest, ABrokenPerUserCopyFallsBackToTheShippedDatabaseWithAWarning)
{
    const std::wstring shipped = Database("shipped.db", OneParameterSql);
    // Both paths exist but neither is a usable database: the first is a text file, the second
    // becomes a folder. SQLite reads the header of a file late, so foreign content may show only
    // at the first statement and not when the file is opened.
    for (const std::wstring& copy : {Write("copy.db", "not a database"), Missing("folder.db")})
    {
        // On the second pass the folder is already there and mkdir returns false, which changes
        // nothing.
        QDir(QString::fromStdWString(Missing(""))).mkdir(QStringLiteral("folder.db"));
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        // The XML file is missing as well, yet the parameters are still found: the two sources
        // load independently of each other.
        ox::OxDetailListCategoryParamsManager catalogue(Missing("none.xml"), {copy, shipped});
        EXPECT_EQ(Names(catalogue.GetParamInfosByCategory(nullptr, S::BICU_SHEAR_WALL, false)),
                  std::vector<std::wstring>{L"A"});
        const std::vector<tolv::DebugWarning>& warnings =
            tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings();
        ASSERT_EQ(warnings.size(), 3u); // the catalogue file, the copy, the fallback
        // Each message has to contain the path it is about, so that a reader can tell which file
        // failed and which one is used in its place.
        EXPECT_NE(warnings[1].message.find(copy), std::wstring::npos);
        EXPECT_NE(warnings[2].message.find(shipped), std::wstring::npos);
    }
}

TEST_F(CatalogueFilesTest, ADatabaseLockedForAMomentIsWaitedFor)
{
    const std::wstring path = Database("locked.db", OneParameterSql);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(tolv::StringUtil::ToString(path).c_str(), &other), SQLITE_OK);
    // An exclusive transaction keeps other connections from reading the database until it ends.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The thread uses the connection through a copied pointer, so it has to be joined before the
    // connection is closed.
    std::thread release(
        [other]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
    // Built while the lock is normally still held, about 300 ms. Finding "A" afterwards shows that
    // the catalogue waited and did not treat the busy database as a broken one.
    ox::OxDetailListCategoryParamsManager catalogue(Missing("none.xml"), {path});
    release.join();
    sqlite3_close(other);
    EXPECT_EQ(Names(catalogue.GetParamInfosByCategory(nullptr, S::BICU_SHEAR_WALL, false)),
              std::vector<std::wstring>{L"A"});
}

TEST_F(CatalogueFilesTest, AnInstalledCatalogueStandsInForTheShippedOneUntilItIsPutBack)
{
    ox::IOxDetailListCategoryParamsManager* shipped = ox::IOxDetailListCategoryParamsManager::Get();
    // A group takes its name from its XML element and exists even without categories, which is
    // enough to tell this catalogue from the shipped one.
    ox::OxDetailListCategoryParamsManager own(
        Write("own.xml", "<DetailListCategories><Own/></DetailListCategories>"),
        std::vector<std::wstring>{Missing("none.db")});
    // Install returns the catalogue that was in place before, so the calls here give shipped, own
    // and null in turn. It is handed the address of a local, so that object has to be taken out
    // again before the test ends.
    EXPECT_EQ(ox::IOxDetailListCategoryParamsManager::Install(&own), shipped);
    EXPECT_EQ(ox::IOxDetailListCategoryParamsManager::Get()->GetGroupNames(),
              (std::vector<std::wstring>{L"Own"}));
    EXPECT_EQ(ox::IOxDetailListCategoryParamsManager::Install(nullptr), &own);
    EXPECT_EQ(ox::IOxDetailListCategoryParamsManager::Get(), nullptr);
    // Puts the shipped catalogue back, because other tests in the process reach it through Get().
    EXPECT_EQ(ox::IOxDetailListCategoryParamsManager::Install(shipped), nullptr);
    EXPECT_EQ(ox::IOxDetailListCategoryParamsManager::Get(), shipped);
}

TEST_F(CatalogueFilesTest, HiddenNamesOfTheTopCategoryApplyToItsSubCategories)
{
    // The category has no ParentGuid here, so the catalogue cannot learn its top category from
    // this file.
    const std::wstring xml =
        Write("c.xml", "<DetailListCategories><G><C Guid=\"{E7478997-3D5F-5023-AB15-05D7BD9435C2}\"/>"
                       "</G></DetailListCategories>");
    // B is inserted before A although its position is 2, so insertion order and position order
    // differ. The second identity is the wall, the top category; it has its own "B" with type 3,
    // and the name "H" is hidden for it. The '*' row hides "X" for every category.
    const std::wstring db = Database(
        "p.db",
        "CREATE TABLE CategoryParameter (CategoryGuid TEXT, Position INTEGER, Name TEXT, ValueType INTEGER,"
        " DefinitionGuid TEXT, IsTypeParameter INTEGER, IsReadOnly INTEGER, DriveExpression TEXT);"
        "CREATE TABLE HiddenParameter (CategoryGuid TEXT, Name TEXT);"
        "INSERT INTO CategoryParameter VALUES ('{E7478997-3D5F-5023-AB15-05D7BD9435C2}', 2, 'B', 2, '', 1, "
        "1, 'x*2'),"
        " ('{E7478997-3D5F-5023-AB15-05D7BD9435C2}', 1, 'A', 4, 'junk', 0, 0, ''),"
        " ('{E7478997-3D5F-5023-AB15-05D7BD9435C2}', 3, '', 4, '', 0, 0, ''),"
        " ('{E7478997-3D5F-5023-AB15-05D7BD9435C2}', 4, 'C', 9, '', 0, 0, ''),"
        " ('{DC9E8AE6-89AE-580E-906E-B1D88CFFD41D}', 1, 'B', 3, '', 0, 0, ''),"
        " ('{DC9E8AE6-89AE-580E-906E-B1D88CFFD41D}', 2, 'D', 3, '', 0, 0, '');"
        "INSERT INTO HiddenParameter VALUES ('{DC9E8AE6-89AE-580E-906E-B1D88CFFD41D}', 'H'), ('*', 'X');");
    ox::OxDetailListCategoryParamsManager catalogue(xml, {db});
    DetailListTestModel model;
    const std::vector<ox::OxDetailListParamInfo> parameters =
        catalogue.GetParamInfosByCategory(&model.Doc(), S::BICU_SHEAR_WALL, true);
    // Position order; the nameless and the unknown-type rows are dropped with a warning; the
    // top category's "B" does not repeat the category's own.
    EXPECT_EQ(Names(parameters), (std::vector<std::wstring>{L"A", L"B", L"D"}));
    // An identity that does not read costs the parameter only its identity. The row itself stays,
    // and without a warning, as the count below shows.
    EXPECT_FALSE(parameters[0].GetParameterUid().IsValid());
    // Type 2, both flags and the expression are those of the category's own row. The wall's "B"
    // has type 3, so this also shows which of the two wins.
    EXPECT_EQ(parameters[1],
              ox::OxDetailListParamInfo(L"B", 2, tolv::UniIdentity::InvalidUid, true, true, L"x*2"));
    // One for the row without a name and one for type 9. The repeated "B" is dropped without a
    // warning.
    EXPECT_EQ(WarningCount(), 2u);
    EXPECT_FALSE(catalogue.IsParamDisplayable(&model.Doc(), S::BICU_SHEAR_WALL, L"H"));
    // "H" is hidden only through the top category, which here is known only from the document.
    // With the model it is refused; without a document the link is missing and the name counts as
    // displayable.
    EXPECT_TRUE(catalogue.IsParamDisplayable(nullptr, S::BICU_SHEAR_WALL, L"H"));
    // The '*' entry does not depend on the top category, so it applies without a document too.
    EXPECT_FALSE(catalogue.IsParamDisplayable(nullptr, S::BICU_SHEAR_WALL, L"X"));
    // A value that looks like SQL is only ever a value.
    EXPECT_TRUE(catalogue.GetParamInfosByCategory(nullptr, tolv::UniIdentity::InvalidUid, true).empty());
}

TEST_F(CatalogueFilesTest, MissingOrMalformedFilesGiveAnEmptyCatalogueAndWarnings)
{
    struct Case
    {
        const char* name;
        std::string xml;    // empty: no file
        std::string dbText; // written as a file in place of a database; empty: no file
    };
    // The third case has a well-formed group and category under the wrong root, so the root
    // element alone must be enough to reject the file.
    const Case cases[] = {
        {"no files", "", ""},
        {"truncated xml, text for a database", "<DetailListCategories><G>",
         "not a database at all, just text"},
        {"wrong root, empty database file",
         "<Other><G><C Guid=\"{E7478997-3D5F-5023-AB15-05D7BD9435C2}\"/></G></Other>", " "},
    };
    for (const Case& c : cases)
    {
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        const std::wstring xml = c.xml.empty() ? Missing("none.xml") : Write("bad.xml", c.xml);
        const std::wstring db = c.dbText.empty() ? Missing("none.db") : Write("bad.db", c.dbText);
        ox::OxDetailListCategoryParamsManager catalogue(xml, {db});
        EXPECT_TRUE(catalogue.GetGroupNames().empty()) << c.name;
        EXPECT_TRUE(catalogue.GetParamInfosByCategory(nullptr, S::BICU_SHEAR_WALL, true).empty()) << c.name;
        // Nothing is hidden when nothing could be loaded, so a failed catalogue does not make
        // parameters disappear.
        EXPECT_TRUE(catalogue.IsParamDisplayable(nullptr, S::BICU_SHEAR_WALL, L"体积")) << c.name;
        // One warning for the XML file and one for the database, in each of the cases.
        EXPECT_EQ(WarningCount(), 2u) << c.name;
    }
    // Only a regular file is read as the catalogue, and the warning says why another is not.
    QDir(QString::fromStdWString(Missing(""))).mkdir(QStringLiteral("folder.xml"));
    // /dev/zero can be opened and read without end, so the kind of file has to be checked before
    // its content is read.
    const std::pair<std::wstring, std::wstring> specialFiles[] = {{Missing("folder.xml"), L"is a folder"},
                                                                  {L"/dev/zero", L"not a regular file"}};
    for (const auto& [path, reason] : specialFiles)
    {
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        ox::OxDetailListCategoryParamsManager catalogue(path, {Missing("none.db")});
        EXPECT_TRUE(catalogue.GetGroupNames().empty());
        // Has to stop the test on failure, because front() on an empty list is undefined. The
        // first warning is the one about the XML file, reported before that about the missing
        // database.
        ASSERT_FALSE(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().empty());
        const std::wstring message =
            tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().front().message;
        EXPECT_NE(message.find(reason), std::wstring::npos) << tolv::StringUtil::ToString(message);
    }
    // A category whose identity does not read is skipped, the rest of the group stays.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    ox::OxDetailListCategoryParamsManager partly(
        Write("partly.xml",
              "<DetailListCategories><G><C Guid=\"nonsense\"/><C "
              "Guid=\"{E7478997-3D5F-5023-AB15-05D7BD9435C2}\""
              " ParentGuid=\"{DC9E8AE6-89AE-580E-906E-B1D88CFFD41D}\"/></G><H/></DetailListCategories>"),
        {Missing("none.db")});
    // A group without categories is kept, so H appears here although its category list is empty.
    EXPECT_EQ(partly.GetGroupNames(), (std::vector<std::wstring>{L"G", L"H"}));
    ASSERT_EQ(partly.GetCategoryInfosByGroupName(L"G").size(), 1u);
    // In contrast to the hidden names test, the top category comes from the ParentGuid in the
    // file, and no document is involved.
    EXPECT_EQ(partly.GetCategoryInfosByGroupName(L"G")[0].GetTopCategoryUid(), T::BICU_WALL);
    EXPECT_TRUE(partly.GetCategoryInfosByGroupName(L"H").empty());
    // One for the identity that does not read and one for the missing database. The empty group
    // causes none.
    EXPECT_EQ(WarningCount(), 2u);
}

} // namespace
