/*
 * Checks the model file format by round trips and by faulty input. Round trips build a document in
 * code or from text, write it, read it back and compare the two as text, since the written form
 * covers the whole model at once. Faulty input must give an error that names the place and must
 * leave the receiving document empty. Tests of real files go through the shared document manager,
 * whose documents the fixture closes after each test, while tests of the text alone use ModelFile
 * with a Document of their own. Warnings gather in one shared manager too, so tests that count
 * them clear it first.
 */
#include "TestDocument.h"

#include "DebugMessageMgr.h"
#include "Document.h"
#include "GuidUtils.h"
#include "IDocumentManager.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "ILevel.h"
#include "IParameter.h"
#include "Level.h"
#include "ModelFile.h"
#include "ScopedFileSizeLimit.h"
#include "UnknownExternalObject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <limits>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace tolv;
using platformtest::Uids;

namespace
{
// A file that can't be opened reads as empty text, which the callers' comparisons with non-empty
// text reject.
std::string ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

// The assertion leaves only this helper, so the test goes on after a failure here, though it is
// marked as failed. The file is flushed and closed when the function returns, so the caller can
// open it at once.
void WriteAll(const QString& path, const std::string& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

class ModelFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // Runs before m_dir is destroyed, so the documents are closed while their folder still exists.
    void TearDown() override { IDocumentManager::Get()->CloseAllDocuments(); }
    std::wstring Path(const char* name) const { return m_dir.filePath(name).toStdWString(); }

    QTemporaryDir m_dir;
};

// The smallest valid model around one element, for the table of faults. Everything comes
// before the elements, as a saved file has it, so that a fault in them is met on the first
// reading and again on the careful one.
std::string Model(const std::string& element, const std::string& version = "2")
{
    // The element text goes in verbatim, so it may be broken, or be several elements joined by
    // commas. The one category names itself as its parent, which the reader accepts, unlike a
    // circle of two categories. The one definition, at index 0, takes a number.
    return R"({"format":"oxmodel","formatVersion":)" + version +
           R"(,"project":true,"categories":[)"
           R"({"uid":"{A0000002-1111-2222-0102-030405060708}","name":"墙","parent":"{A0000002-1111-2222-0102-030405060708}"}],)"
           R"("parameterDefinitions":[)"
           R"({"uid":"{A000000A-1111-2222-0102-030405060708}","name":"体积","storageType":5,"parameterType":"{A000000A-1111-2222-0102-030405060708}"}],)"
           R"("elements":[)" +
           element + "]}";
}

// The pair [0,1.5] is an index into parameterDefinitions and a value, so this wall has a 体积 of
// 1.5.
const char* const kWall =
    R"({"id":5,"kind":"instance","category":"{A0000002-1111-2222-0102-030405060708}","parameters":[[0,1.5]]})";

struct Fault
{
    // Also becomes part of the name of the file that holds the text.
    const char* name;
    std::string text;
    const char* place; // expected in the message
};
} // namespace

TEST_F(ModelFileTest, SavedAndReopenedModelIsEqual)
{
    IDocument* original = platformtest::CreateTestDocument();
    const std::wstring path = Path("model.oxmodel");
    std::wstring error;
    ASSERT_TRUE(IDocumentManager::Get()->SaveDocument(original, path, error))
        << QString::fromStdWString(error).toStdString();
    // A successful save clears the mark of unsaved changes. The test of failed saves checks that
    // it stays set there.
    EXPECT_FALSE(original->IsModified());
    IDocument* reopened = IDocumentManager::Get()->OpenDocument(path, error);
    ASSERT_TRUE(reopened) << QString::fromStdWString(error).toStdString();
    // ModelText gives the whole document as text, so a difference in any part that is written
    // shows here.
    EXPECT_EQ(platformtest::ModelText(reopened), platformtest::ModelText(original));
    EXPECT_EQ(reopened->GetFilePath(), path);

    // Spot checks that the text comparison rests on real values.
    IElement* wall = reopened->GetElementsByCategory(Uids::ShearWall).at(3);
    EXPECT_DOUBLE_EQ(wall->GetElementParameters()->GetParameterByUid(Uids::Volume)->GetValueAsDouble(), 3.75);
    EXPECT_EQ(wall->GetElementParameters()->GetParameterByUid(Uids::Remark)->GetValueAsString(),
              L"墙 \"甲\"");
    // The storey is reached through the reopened wall's own level id, so these checks also show
    // that the reference between the two elements survived, as does the type's name at the end.
    const ElementId levelId = wall->GetBasicInformation()->GetLevelId();
    auto* storey = quick_cast<IGenericElement>(reopened->GetElement(levelId));
    const ox::ILevel* level = quick_cast<ox::ILevel>(storey->GetExternalObject());
    ASSERT_TRUE(level);
    EXPECT_EQ(level->GetName(), L"2F");
    EXPECT_DOUBLE_EQ(level->GetElevation(), 3000.0);
    EXPECT_EQ(wall->GetBasicInformation()->GetTypeElement()->GetBasicInformation()->GetName(), L"剪力墙 200");
}

// JSON has no notation for infinity or NaN, so such a value written as it is would make a file
// that can't be read back.
TEST_F(ModelFileTest, NonFiniteNumbersInObjectsAreStoredAsZeroWithAWarningAndTheModelReopens)
{
    IDocument* original = platformtest::CreateTestDocument();
    original->CreateGenericElement(Uids::Storey, L"B1",
                                   tolv::MakeOwner<ox::Level>(L"B1", std::numeric_limits<double>::infinity(),
                                                              std::vector<std::wstring>{}));
    // Data of a type the program does not know is stored as JSON, so its numbers need the same
    // treatment as those of a known class. The finite 12.5 must come through unchanged.
    Json::Value data(Json::objectValue);
    data["widths"].append(std::numeric_limits<double>::quiet_NaN());
    data["widths"].append(-std::numeric_limits<double>::infinity());
    data["widths"].append(12.5);
    original->CreateGenericElement(Uids::Door, L"widths",
                                   tolv::MakeOwner<tolv::UnknownExternalObject>("someone.Widths", data));
    // Cleared after the document is built, so that the count below is of the save alone.
    DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();

    const std::wstring path = Path("model.oxmodel");
    std::wstring error;
    ASSERT_TRUE(IDocumentManager::Get()->SaveDocument(original, path, error));
    // One warning for the storey's elevation and two for the widths, NaN and minus infinity.
    EXPECT_EQ(DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size(), 3u);
    IDocument* reopened = IDocumentManager::Get()->OpenDocument(path, error);
    ASSERT_TRUE(reopened) << QString::fromStdWString(error).toStdString();
    const std::string text = platformtest::ModelText(reopened);
    EXPECT_NE(text.find(R"("elevation":0.0)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({"widths":[0.0,0.0,12.5]})"), std::string::npos) << text;
}

// A model file holds ids exactly up to 2^53, its numbers being doubles: a document whose ids
// are used up makes no further element, so that what it saves opens again.
TEST_F(ModelFileTest, ADocumentWhoseIdsAreUsedUpMakesNoElementAndStillReopens)
{
    const UniIdentity wallCategory(GuidUtils::FromString(L"{A0000002-1111-2222-0102-030405060708}"));
    // These are 2^53 - 1 and 2^53. After the first, one more element can be made, with the id
    // 2^53; after the second, none.
    for (const char* lastId : {"9007199254740991", "9007199254740992"})
    {
        SCOPED_TRACE(lastId);
        // The count of warnings below is exact, so those of the round before must go.
        DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        Document document;
        int version = 0;
        std::wstring error;
        ASSERT_TRUE(ModelFile::ReadText(
            Model(std::string(R"({"id":)") + lastId +
                  R"(,"kind":"instance","category":"{A0000002-1111-2222-0102-030405060708}"})"),
            L"text", &document, version, error));
        // lastId is a pointer to characters, so it is made a string first: comparing it directly
        // would compare addresses.
        const bool oneLeft = std::string(lastId) == "9007199254740991";
        IInstance* pNext = document.CreateInstance(wallCategory, L"墙", ElementId::InvalidID);
        EXPECT_EQ(pNext != nullptr, oneLeft);
        // The second request fails in both rounds, since at most one id was left.
        EXPECT_EQ(document.CreateInstance(wallCategory, L"墙", ElementId::InvalidID), nullptr);
        // Each refused element gives one warning: one refusal when an id was left, two when none
        // was.
        EXPECT_EQ(DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size(), oneLeft ? 1u : 2u);
        Document reopened;
        // In both rounds the highest id written is now 2^53, the largest a file may hold, and the
        // text must still open.
        EXPECT_TRUE(ModelFile::ReadText(ModelFile::WriteText(&document), L"text", &reopened, version, error))
            << QString::fromStdWString(error).toStdString();
        EXPECT_EQ(reopened.GetElementCount(), oneLeft ? 2u : 1u);
    }
}

TEST_F(ModelFileTest, UnknownExternalObjectsComeBackVerbatim)
{
    IDocument* original = platformtest::CreateTestDocument();
    const std::string text = platformtest::ModelText(original);
    EXPECT_NE(text.find(R"({"type":"someone.Else","data":{"kept":"as it was","list":[1]}})"),
              std::string::npos);
    // The text is read into a fresh document and written again. Equal texts mean that the object
    // of unknown type kept its type name and its data through both steps.
    Document reread;
    int version = 0;
    std::wstring error;
    ASSERT_TRUE(ModelFile::ReadText(text, L"text", &reread, version, error));
    EXPECT_EQ(platformtest::ModelText(&reread), text);
}

TEST_F(ModelFileTest, MalformedFilesGiveAnErrorNamingFileAndPlaceAndLoadNothing)
{
    const std::string valid = Model(kWall);
    // Indexes in the places count from 0 and point at the entry to blame. With the same wall twice
    // it is the second, elements[1].id, and with parameter 0 given twice in one element it is
    // parameters[1]. The pair [3,1] asks for definition 3 where only 0 exists. The 5000 nested
    // arrays must end in an error about depth rather than in deep recursion.
    const std::vector<Fault> faults = {
        {"empty", "", "not valid JSON"},
        {"truncated", valid.substr(0, valid.size() / 2), "line 1, column"},
        {"trailing garbage", valid + "x", "not valid JSON"},
        {"not an object", "[1,2]", "(top)"},
        {"not a model", R"({"format":"other","formatVersion":2})", "format"},
        {"no version", R"({"format":"oxmodel"})", "formatVersion"},
        {"newer version", Model(kWall, "3"), "newer program"},
        {"version zero", Model(kWall, "0"), "formatVersion"},
        {"no elements", R"({"format":"oxmodel","formatVersion":2,"categories":[],"parameterDefinitions":[]})",
         "elements"},
        {"element not an object", Model("7"), "elements[0]"},
        {"bad kind", Model(R"({"id":1,"kind":"wall","category":"{A0000002-1111-2222-0102-030405060708}"})"),
         "elements[0].kind"},
        {"negative id",
         Model(R"({"id":-4,"kind":"instance","category":"{A0000002-1111-2222-0102-030405060708}"})"),
         "elements[0].id"},
        {"duplicate id", Model(std::string(kWall) + "," + kWall), "elements[1].id"},
        {"bad category", Model(R"({"id":1,"kind":"instance","category":"{not-a-guid}"})"),
         "elements[0].category"},
        {"unknown definition",
         Model(
             R"({"id":1,"kind":"instance","category":"{A0000002-1111-2222-0102-030405060708}","parameters":[[3,1]]})"),
         "elements[0].parameters[0]"},
        {"text for a number",
         Model(
             R"({"id":1,"kind":"instance","category":"{A0000002-1111-2222-0102-030405060708}","parameters":[[0,"x"]]})"),
         "elements[0].parameters[0]"},
        {"parameter twice",
         Model(
             R"({"id":1,"kind":"instance","category":"{A0000002-1111-2222-0102-030405060708}","parameters":[[0,1],[0,2]]})"),
         "elements[0].parameters[1]"},
        {"bad storey",
         Model(
             R"({"id":1,"kind":"generic","category":"{A0000002-1111-2222-0102-030405060708}","object":{"type":"ox.Level","data":{"name":3}}})"),
         "elements[0].object.data"},
        {"object on an instance",
         Model(
             R"({"id":1,"kind":"instance","category":"{A0000002-1111-2222-0102-030405060708}","object":{"type":"x","data":{}}})"),
         "elements[0].object"},
        {"bad level reference",
         Model(
             R"({"id":1,"kind":"instance","category":"{A0000002-1111-2222-0102-030405060708}","level":"1F"})"),
         "elements[0].level"},
        {"deep nesting",
         Model(
             R"({"id":1,"kind":"generic","category":"{A0000002-1111-2222-0102-030405060708}","object":{"type":"x","data":)" +
             std::string(5000, '[') + std::string(5000, ']') + "}}"),
         "too deeply nested"},
    };
    for (const Fault& fault : faults)
    {
        SCOPED_TRACE(fault.name);
        // Spaces become hyphens, so "trailing garbage" is written to bad-trailing-garbage.oxmodel.
        const QString path = m_dir.filePath(QString("bad-%1.oxmodel").arg(fault.name).replace(' ', '-'));
        WriteAll(path, fault.text);
        // Compared with the count after the attempt: a failed open must not leave a document in
        // the manager.
        const std::size_t openBefore = IDocumentManager::Get()->GetDocuments().size();
        std::wstring error;
        EXPECT_EQ(IDocumentManager::Get()->OpenDocument(path.toStdWString(), error), nullptr);
        const QString message = QString::fromStdWString(error);
        // The message begins with the path, so the user can tell which file was refused.
        EXPECT_TRUE(message.startsWith(path)) << message.toStdString();
        EXPECT_TRUE(message.contains(fault.place)) << message.toStdString();
        EXPECT_EQ(IDocumentManager::Get()->GetDocuments().size(), openBefore);

        // The same text goes straight to the reader as well, because a failed open returns no
        // document to look into.
        Document document;
        int version = 0;
        EXPECT_FALSE(ModelFile::ReadText(fault.text, L"text", &document, version, error));
        // Holds also where the fault comes late: with the duplicate id a good element 0 precedes
        // it, and it must not stay in the document.
        EXPECT_TRUE(document.IsEmpty());
    }
    std::wstring error;
    // The file does not exist yet. Once it is written the same path must open, so a failed attempt
    // leaves nothing behind that blocks a later one. It also proves the base model valid, so the
    // faults above fail for their own reasons.
    EXPECT_TRUE(IDocumentManager::Get()->OpenDocument(Path("valid.oxmodel"), error) == nullptr);
    WriteAll(m_dir.filePath("valid.oxmodel"), valid);
    EXPECT_TRUE(IDocumentManager::Get()->OpenDocument(Path("valid.oxmodel"), error));
}

TEST_F(ModelFileTest, ReferencesThatDoNotResolveAndTextThatWouldChangeAreRefusedWithThePlace)
{
    const std::string wall =
        R"({"uid":"{A0000002-1111-2222-0102-030405060708}","name":"墙","parent":"{A0000002-1111-2222-0102-030405060708}"})";
    // The categories are a parameter here, because some cases need a wrong parent or a circle
    // among them.
    const auto model = [&](const std::string& categories, const std::string& elements)
    {
        return R"({"format":"oxmodel","formatVersion":2,"categories":[)" + categories +
               R"(],"parameterDefinitions":[],"elements":[)" + elements + "]}";
    };
    // The id is given as text and goes in without quotes. What is passed as more has to begin with
    // its own comma.
    const auto element = [](const std::string& id, const std::string& kind, const std::string& more = "")
    {
        return R"({"id":)" + id + R"(,"kind":")" + kind +
               R"(","category":"{A0000002-1111-2222-0102-030405060708}")" + more + "}";
    };
    struct Case
    {
        const char* name;
        std::string text;
        const char* place;
        const char* reason;
    };
    // References are given by id, places by index: "type":1 on the second element is reported at
    // elements[1].type. The cases "after one that is" or "that does" put a good reference first,
    // so that a remembered good answer can't pass for the next one. With storey 1 and walls 2, 3
    // and 4, walls 2 and 3 rightly name element 1, while wall 4 names wall 2 and is blamed at
    // elements[3].level. Faults in the text itself, such as a character cut after two of its three
    // bytes, give a line and column instead.
    const Case cases[] = {
        {"type that does not exist", model(wall, element("1", "instance", R"(,"type":99)")),
         "elements[0].type", "no element 99"},
        {"type of the wrong kind",
         model(wall, element("1", "instance") + "," + element("2", "instance", R"(,"type":1)")),
         "elements[1].type", "is of kind instance, not instanceType"},
        {"family of the wrong kind",
         model(wall, element("1", "instance") + "," + element("2", "instanceType", R"(,"type":1)")),
         "elements[1].type", "not family"},
        {"its own type", model(wall, element("1", "instance", R"(,"type":1)")), "elements[0].type",
         "is its own type"},
        {"storey that does not exist", model(wall, element("1", "instance", R"(,"level":42)")),
         "elements[0].level", "no element 42"},
        {"storey that is not one",
         model(wall, element("1", "instance") + "," + element("2", "instance", R"(,"level":1)")),
         "elements[1].level", "is not a storey"},
        {"storey that is not one after one that is",
         model(
             wall,
             element(
                 "1", "generic",
                 R"(,"object":{"type":"ox.Level","data":{"elevation":0.0,"flowSections":[],"name":"1F"}})") +
                 "," + element("2", "instance", R"(,"level":1)") + "," +
                 element("3", "instance", R"(,"level":1)") + "," + element("4", "instance", R"(,"level":2)")),
         "elements[3].level", "element 2 is not a storey"},
        {"linked element that does not exist", model(wall, element("1", "link", R"(,"linked":5)")),
         "elements[0].linked", "no element 5"},
        {"category that does not exist",
         model(wall, R"({"id":1,"kind":"instance","category":"{A0000009-1111-2222-0102-030405060708}"})"),
         "elements[0].category", "no category"},
        {"category that does not exist after one that does",
         model(wall, element("1", "instance") + "," +
                         R"({"id":2,"kind":"instance","category":"{A0000009-1111-2222-0102-030405060708}"})"),
         "elements[1].category", "no category"},
        {"parent category that does not exist",
         model(
             R"({"uid":"{A0000002-1111-2222-0102-030405060708}","name":"墙","parent":"{A0000009-1111-2222-0102-030405060708}"})",
             ""),
         "categories[0].parent", "no category"},
        {"categories in a circle",
         model(
             R"({"uid":"{A0000002-1111-2222-0102-030405060708}","name":"墙","parent":"{A0000003-1111-2222-0102-030405060708}"},)"
             R"({"uid":"{A0000003-1111-2222-0102-030405060708}","name":"剪力墙","parent":"{A0000002-1111-2222-0102-030405060708}"})",
             ""),
         "categories[0].parent", "go round in a circle"},
        {"invalid UTF-8 in a name", model(wall, element("1", "instance", ",\"name\":\"Q\xE4\xB8\"")),
         "line 1, column", "invalid UTF-8"},
        {"unpaired surrogate escape", model(wall, element("1", "instance", R"(,"name":"Q\ud800")")),
         "line 1, column", "unpaired surrogate"},
        {"key given twice in an element", model(wall, element("1", "instance", R"(,"name":"a","name":"b")")),
         "line 1, column", "a key given twice"},
        {"key given twice in object data",
         model(wall, element("1", "generic", R"(,"object":{"type":"x","data":{"k":1,"k":2}})")),
         "elements[0].object.data", "Duplicate key"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Document document;
        int version = 0;
        std::wstring error;
        EXPECT_FALSE(ModelFile::ReadText(c.text, L"text", &document, version, error));
        // A reference can be judged only when its target is known, so elements may have been read
        // by then. None of them may remain.
        EXPECT_TRUE(document.IsEmpty());
        const std::string message = QString::fromStdWString(error).toStdString();
        // Place and reason are both checked, because one place serves several faults:
        // elements[0].type is named for a missing type and for an element that is its own type.
        EXPECT_NE(message.find(c.place), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

TEST_F(ModelFileTest, OnlyARegularReadableFileOfASaneSizeIsRead)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    // No one writes to this pipe, so a plain open for reading would block and the test would hang
    // instead of failing.
    ASSERT_EQ(mkfifo(m_dir.filePath("pipe").toUtf8().constData(), 0600), 0);
    QFile huge(m_dir.filePath("huge.oxmodel"));
    // One byte over the limit, the nearest size that must be refused. Growing the file by resize
    // writes no data, so on common file systems it takes hardly any disk space.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(ModelFile::kMaxFileBytes + 1));
    huge.close();
    WriteAll(m_dir.filePath("locked.oxmodel"), Model(kWall));
    // Leaves the owner the right to write but not to read.
    QFile::setPermissions(m_dir.filePath("locked.oxmodel"), QFileDevice::WriteOwner);
    struct Case
    {
        std::wstring path;
        const wchar_t* reason;
    };
    // Each entry fails for a different cause or kind of file. /dev/zero has no end, so reading it
    // until the end would not finish.
    const Case cases[] = {
        {Path("folder"), L"is a folder"},
        {L"/dev/zero", L"not a regular file"},
        {Path("pipe"), L"not a regular file"},
        {Path("huge.oxmodel"), L"more than the 536870912 bytes"},
        {Path("absent.oxmodel"), L"No such file or directory"},
        {Path("locked.oxmodel"), L"Permission denied"},
    };
    for (const Case& c : cases)
    {
        // The superuser reads whatever the permissions say.
        if (geteuid() == 0 && std::wstring(c.reason) == L"Permission denied")
            continue;
        std::wstring error;
        EXPECT_EQ(IDocumentManager::Get()->OpenDocument(c.path, error), nullptr);
        // The path and the fixed words come first, then the reason, which is checked separately.
        EXPECT_NE(error.find(c.path + L": can't be read: "), std::wstring::npos)
            << QString::fromStdWString(error).toStdString();
        EXPECT_NE(error.find(c.reason), std::wstring::npos) << QString::fromStdWString(error).toStdString();
    }
}

TEST_F(ModelFileTest, FailedSaveSaysWhyAndLeavesWhatWasThere)
{
    IDocument* document = platformtest::CreateTestDocument();
    std::wstring error;
    // The folders on the way are not created, so the save fails.
    EXPECT_FALSE(
        IDocumentManager::Get()->SaveDocument(document, Path("missing/folder/model.oxmodel"), error));
    EXPECT_FALSE(error.empty());
    // The changes are still unsaved, so the document must go on saying so.
    EXPECT_TRUE(document->IsModified());

    // A folder where the file should go stays a folder.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("taken"));
    // Text left from the failure before would satisfy the check that an error was given.
    error.clear();
    EXPECT_FALSE(IDocumentManager::Get()->SaveDocument(document, Path("taken"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(QFileInfo(m_dir.filePath("taken")).isDir());

    // A write the system refuses names the system's reason; the file too large for the
    // process's limit stands in for a full disk, which takes the same path.
    WriteAll(m_dir.filePath("model.oxmodel"), "old content");
    {
        // The model is longer than 512 bytes, so the write is cut short. The inner block ends the
        // limit before the later save, which has to succeed.
        const ScopedFileSizeLimit limit(512);
        error.clear();
        EXPECT_FALSE(IDocumentManager::Get()->SaveDocument(document, Path("model.oxmodel"), error));
    }
    EXPECT_NE(error.find(L"File too large"), std::wstring::npos)
        << QString::fromStdWString(error).toStdString();
    EXPECT_EQ(ReadAll(m_dir.filePath("model.oxmodel")), "old content");

    // A successful save replaces the old content whole.
    WriteAll(m_dir.filePath("model.oxmodel"), "old content");
    ASSERT_TRUE(IDocumentManager::Get()->SaveDocument(document, Path("model.oxmodel"), error));
    EXPECT_EQ(ReadAll(m_dir.filePath("model.oxmodel")), platformtest::ModelText(document));
    // QDir::Files leaves out the folder "taken", so the one entry is the model itself.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1);

    // A model the user made read-only is kept, and the save says why.
    ASSERT_TRUE(QFile::setPermissions(m_dir.filePath("model.oxmodel"), QFileDevice::ReadOwner));
    error.clear();
    EXPECT_FALSE(IDocumentManager::Get()->SaveDocument(document, Path("model.oxmodel"), error));
    EXPECT_NE(error.find(L"can't be written: is read-only"), std::wstring::npos)
        << QString::fromStdWString(error).toStdString();
    // The owner may still read the file, so its content can be compared: it is that of the last
    // successful save.
    EXPECT_EQ(ReadAll(m_dir.filePath("model.oxmodel")), platformtest::ModelText(document));
}

// A model of many megabytes is written as it is made: the file is its text to the byte, and a
// write refused part-way leaves what was there.
TEST_F(ModelFileTest, ALargeModelIsSavedWholeOrNotAtAll)
{
    IDocument* document = platformtest::CreateTestDocument();
    for (int i = 0; i < 40000; ++i)
        document->CreateInstance(Uids::ShearWall, L"剪力墙 " + std::to_wstring(i) + L" 第一施工段北侧外墙",
                                 ElementId::InvalidID);
    const std::string text = platformtest::ModelText(document);
    // Makes sure the model is really large: 4u << 20 is 4194304 bytes, so the 40000 walls come to
    // about 105 bytes each or more.
    ASSERT_GT(text.size(), 4u << 20);
    std::wstring error;
    WriteAll(m_dir.filePath("model.oxmodel"), "old content");
    {
        // With half the size allowed, much of the text is accepted before the write is refused,
        // unlike the 512 bytes of the test above.
        const ScopedFileSizeLimit limit(text.size() / 2);
        EXPECT_FALSE(IDocumentManager::Get()->SaveDocument(document, Path("model.oxmodel"), error));
    }
    EXPECT_NE(error.find(L"File too large"), std::wstring::npos)
        << QString::fromStdWString(error).toStdString();
    // What was already written of the new text must not show under the model's name.
    EXPECT_EQ(ReadAll(m_dir.filePath("model.oxmodel")), "old content");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1);

    ASSERT_TRUE(IDocumentManager::Get()->SaveDocument(document, Path("model.oxmodel"), error));
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both texts, megabytes each, on a
    // difference.
    EXPECT_TRUE(ReadAll(m_dir.filePath("model.oxmodel")) == text);
}

TEST_F(ModelFileTest, MembersInAnyOrderReadIntoTheSameModel)
{
    const std::string head = R"("format":"oxmodel","formatVersion":2,"project":false)";
    const std::string categories =
        R"("categories":[{"uid":"{A0000002-1111-2222-0102-030405060708}","name":"墙","parent":"{A0000002-1111-2222-0102-030405060708}"}])";
    const std::string definitions =
        R"("parameterDefinitions":[{"uid":"{A000000A-1111-2222-0102-030405060708}","name":"体积","storageType":5,"parameterType":"{A000000A-1111-2222-0102-030405060708}"}])";
    const std::string elements =
        R"("elements":[{"parameters":[[0,1.5]],"id":5,"kind":"instance","category":"{A0000002-1111-2222-0102-030405060708}","name":"Q-1"}])";
    // The first order has the elements last. The second puts them before the categories and
    // definitions they refer to, so index 0 can't be resolved when it is met. The third has the
    // format and version after everything else and ends in a member the reader does not know,
    // which it must pass over. Inside the element the parameters come before the id as well.
    const std::vector<std::string> orders = {
        "{" + head + "," + categories + "," + definitions + "," + elements + "}",
        "{" + elements + "," + head + "," + categories + "," + definitions + "}",
        "{" + categories + "," + elements + "," + definitions + "," + head + R"(,"note":[1,{"a":2}]})",
    };
    std::string first;
    for (const std::string& text : orders)
    {
        Document document;
        int version = 0;
        std::wstring error;
        ASSERT_TRUE(ModelFile::ReadText(text, L"model", &document, version, error))
            << text << ": " << QString::fromStdWString(error).toStdString();
        EXPECT_FALSE(document.IsProjectDocument()) << text;
        const std::string written = ModelFile::WriteText(&document);
        // Without this check the three results could agree because each of them had lost the
        // parameter.
        EXPECT_NE(written.find("1.5"), std::string::npos) << written;
        // The result of the first order is the measure for the other two.
        if (first.empty())
            first = written;
        EXPECT_EQ(written, first) << text;
    }
}

TEST_F(ModelFileTest, ElementsSharingATextChangeOneAtATimeAndCopiesOutliveTheDocument)
{
    const std::string storey = "{A000000B-1111-2222-0102-030405060708}";
    const std::string volume = "{A000000A-1111-2222-0102-030405060708}";
    const std::string category = "{A0000002-1111-2222-0102-030405060708}";
    // Definition 0 holds the storey as text and definition 1 the volume as a number. Walls 5 and 6
    // have the same text "1F", and 6 lists its parameters in the other order. Wall 7 has an empty
    // text, which must stay apart from the others.
    const std::string text =
        R"({"format":"oxmodel","formatVersion":2,"categories":[{"uid":")" + category +
        R"(","name":"墙","parent":")" + category + R"("}],"parameterDefinitions":[{"uid":")" + storey +
        R"(","name":"楼层","storageType":6,"parameterType":")" + storey + R"("},{"uid":")" + volume +
        R"(","name":"体积","storageType":5,"parameterType":")" + volume + R"("}],"elements":[)" +
        R"({"id":5,"kind":"instance","category":")" + category + R"(","parameters":[[0,"1F"],[1,1.5]]},)" +
        R"({"id":6,"kind":"instance","category":")" + category + R"(","parameters":[[1,2],[0,"1F"]]},)" +
        R"({"id":7,"kind":"instance","category":")" + category + R"(","parameters":[[0,""]]}]})";
    // Held by pointer so that the test can destroy the document while it still has the copies.
    auto document = std::make_unique<Document>();
    int version = 0;
    std::wstring error;
    ASSERT_TRUE(ModelFile::ReadText(text, L"model", document.get(), version, error))
        << QString::fromStdWString(error).toStdString();
    const auto uidOf = [](const std::string& uid)
    { return UniIdentity(GuidUtils::FromString(QString::fromStdString(uid).toStdWString())); };
    const auto parametersOf = [&](Int64 id)
    { return document->GetElement(ElementId(id))->GetElementParameters(); };
    const auto storeyOf = [&](Int64 id)
    { return parametersOf(id)->GetParameterByUid(uidOf(storey))->GetValueAsString(); };

    // This is a copy that the caller owns, so setting "3F" on it does not touch wall 5.
    // SetParameter then puts the value into wall 6 alone, and the three walls read "1F", "3F" and
    // "".
    OwnerPtr<IParameter> changed = parametersOf(5)->GetParameterByUid(uidOf(storey));
    changed->SetValueAsString(L"3F");
    ASSERT_TRUE(parametersOf(6)->SetParameter(changed.get(), nullptr));
    EXPECT_EQ(storeyOf(5), L"1F");
    EXPECT_EQ(storeyOf(6), L"3F");
    EXPECT_EQ(storeyOf(7), L"");

    OwnerPtr<IParameter> number = parametersOf(5)->GetParameterByUid(uidOf(volume));
    // These pointers lead to the element's own parameters, so one is cloned before the document
    // goes and the list is not used afterwards. Index 1 is the storey, with the "3F" just set.
    const std::vector<const IParameter*> own = parametersOf(6)->GetAllParameters();
    ASSERT_EQ(own.size(), 2u);
    OwnerPtr<IParameter> ownCopy = own[1]->Clone();
    document.reset();
    // The copies hold their definitions and texts themselves.
    EXPECT_EQ(changed->GetName(), L"楼层");
    EXPECT_EQ(changed->GetValueAsString(), L"3F");
    EXPECT_EQ(changed->GetParameterValueStorage()->GetParameterStorageType(), PST_String);
    EXPECT_EQ(ownCopy->GetValueAsString(), L"3F");
    EXPECT_EQ(number->GetName(), L"体积");
    EXPECT_DOUBLE_EQ(number->GetValueAsDouble(), 1.5);
    // Cloning and comparing must work without the document too.
    EXPECT_TRUE(number->Clone()->IsEqual(*number));
}

TEST_F(ModelFileTest, TextsBeginningWithU_FEFFSurviveASaveAndReopen)
{
    // Escaped or written out, a leading U+FEFF is part of the text, not a mark to drop.
    for (const std::string& value : {std::string(R"(\uFEFF1F)"), std::string("\xEF\xBB\xBF"
                                                                             "1F")})
    {
        // One value reaches the reader as the six characters of a JSON escape, the other as the
        // three UTF-8 bytes EF BB BF. Those bytes stand in a literal of their own, because the hex
        // escape would otherwise take the following 1F as more of its digits.
        const std::string element =
            R"({"id":5,"kind":"instance","category":"{A0000002-1111-2222-0102-030405060708}","parameters":[[0,")" +
            value + R"("]]})";
        std::string text = Model(element);
        // The model's one definition holds text here.
        text.replace(text.find(R"("storageType":5)"), 15, R"("storageType":6)");
        // The first round reads the text made here and the second reads what WriteText made of it,
        // so a character lost in writing shows at reading 1.
        for (int reading = 0; reading < 2; ++reading)
        {
            Document document;
            int version = 0;
            std::wstring error;
            ASSERT_TRUE(ModelFile::ReadText(text, L"model", &document, version, error))
                << QString::fromStdWString(error).toStdString();
            const std::vector<const IParameter*> parameters =
                document.GetElement(ElementId(5))->GetElementParameters()->GetAllParameters();
            ASSERT_EQ(parameters.size(), 1u);
            EXPECT_EQ(parameters[0]->GetValueAsString(), L"\uFEFF1F") << value << " reading " << reading;
            text = ModelFile::WriteText(&document);
        }
    }
}
