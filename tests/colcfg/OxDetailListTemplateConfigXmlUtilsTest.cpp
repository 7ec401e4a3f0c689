/*
 * Exercises the export of a detail list configuration to XML and its import back, through real
 * files in a temporary folder. A configuration is described as a ConfigContent, poured into a
 * builder by Fill and compared as the text that Snapshot makes of it. Most refusal cases start
 * from the golden storey file, changed by Edited, and go through ExpectRefused, which wants a
 * reason in the message and an untouched builder. A change of the written format therefore means
 * new golden files, and the texts, line places and replacements used here have to follow it.
 */
#include "Interaction/OxDetailListTemplateConfigXmlUtils.h"
#include "BuiltInCategoryUniIdentities.h"
#include "ColumnTestDocument.h"
#include "ConfigSnapshot.h"
#include "IParameterValueStorage.h"
#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "ScopedFileSizeLimit.h"
#include "StrovinCategoryUniIdentities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTranslator>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using S = ox::StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;
using Utils = ox::OxDetailListTemplateConfigXmlUtils;
using Info = ox::OxDetailListCategoryInfo;

namespace
{

// Categories with their top category and one that is its own; marks and a few characters that
// XML escapes.
ConfigContent StoreyConfig()
{
    // The refusal cases replace exact pieces of the file this makes, so a changed name, column or
    // category here also changes the golden file and the texts those cases look for.
    ConfigContent content;
    content.name = L"混凝土 & <钢筋> \"表\"";
    content.groups = {{L"主体结构", {Info(T::BICU_WALL, S::BICU_SHEAR_WALL), Info(T::BICU_COLUMN_CAP)}},
                      {L"基础", {Info(T::BICU_FOUNDATION, S::BICU_CONCRETE_INDEPENDENT_FOUNDATION)}}};
    // Each column has a part in the refusal cases: 长度 and 数量 can be summed, 截面 is a text and
    // 混凝土强度等级 an enumeration, and neither of those two can.
    content.columns = {L"长度", L"截面", L"混凝土强度等级", L"数量"};
    content.scopeType = 1;
    content.floors = {L"二层", L"一层"};
    // Summed and subtotalled names must be columns, and no name may be in both lists, or the
    // importer refuses the file.
    content.sumWords = {L"长度", L"数量"};
    content.totalWords = {L"截面"};
    // mergeSameLines is left alone, so the three check marks are written as true, false, true and
    // a mix-up of neighbours shows.
    content.onlyCommon = true;
    content.displayTotalLines = true;
    return content;
}

ConfigContent FlowSectionConfig()
{
    // The counterpart of the storey configuration: flow sections instead of floors, no categories,
    // no sums, and the one check mark that the other leaves out.
    ConfigContent content;
    content.name = L"流水段表";
    content.columns = {L"数量"};
    content.scopeType = 3;
    // 一段 stands under both storeys, so a section is told apart only together with its storey.
    content.flowSections = {{L"一层", {L"二段", L"一段"}}, {L"二层", {L"一段"}}};
    content.mergeSameLines = true;
    return content;
}

std::string Utf8(const std::wstring& text)
{
    // Messages and names are wide strings, while the expected texts and the test output are
    // narrow, so both sides are compared in UTF-8.
    return QString::fromStdWString(text).toStdString();
}

// One faulty file and what the refusal must say. Both reason and place are looked for anywhere in
// the message; a case without a place passes that check, because an empty text is found at
// position 0.
struct BadFile
{
    const char* label;
    std::string content;
    const char* reason;
    // Where in the file the fault is, when the message says so.
    std::string place = std::string();
};

// Every test gets its own document, folder and builder, so files and settings of one test do not
// reach another.
class ConfigXmlTest : public ::testing::Test
{
protected:
    ConfigXmlTest() : m_opBuilder(m_document.MakeBuilder({})) {}

    // The result is a full path, which matters because import and export refuse a bare file name
    // as an invalid path.
    std::wstring Path(const char* name) const { return QDir(m_folder.path()).filePath(name).toStdWString(); }
    QByteArray Read(const std::wstring& path) const
    {
        QFile file(QString::fromStdWString(path));
        // A file that cannot be opened reads as a marker text, so it is not mistaken for an empty
        // one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    std::wstring Write(const char* name, const std::string& content) const
    {
        // Opened without text mode and written with an explicit length, so zero bytes and
        // malformed sequences reach the disk as given. The file is closed when the function
        // returns, before the importer opens it.
        QFile file(QString::fromStdWString(Path(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
        return Path(name);
    }
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> Builder(const ConfigContent& content) const
    {
        // A builder apart from m_opBuilder, so a test can export one configuration and import into
        // another.
        tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = m_document.MakeBuilder({});
        Fill(*opBuilder, content);
        return opBuilder;
    }

    // A configuration with picked elements, that a refused file must leave as it is.
    void HoldSomething()
    {
        // The held configuration differs from the storey file in name, scope and columns, so an
        // import that applied even part of a refused file would change it.
        Fill(*m_opBuilder, FlowSectionConfig());
        m_opBuilder->GetStatisticalScopeBuilder()->GetSelectedElementIds() = {tolv::ElementId(5)};
    }
    void ExpectRefused(const BadFile& bad);

    // The document is declared before the builder made from it, so it is constructed first and
    // destroyed last.
    ColumnTestDocument m_document;
    QTemporaryDir m_folder;
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> m_opBuilder;
    std::wstring m_message;
};

} // namespace

TEST_F(ConfigXmlTest, AConfigurationComesBackFromItsFileAsItWas)
{
    // Still holds the floors of the storey configuration under scope type 2, to show that a
    // selection of another scope type is not exported. The next one does the same with flow
    // sections under type 4.
    ConfigContent picked = StoreyConfig();
    picked.scopeType = 2;
    ConfigContent condition = FlowSectionConfig();
    condition.scopeType = 4;
    ConfigContent empty;
    empty.name = L"空";
    for (const ConfigContent& content : {StoreyConfig(), FlowSectionConfig(), picked, condition, empty})
    {
        SCOPED_TRACE(Utf8(content.name));
        tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opOriginal = Builder(content);
        // The same path serves each round, so from the second round on the export also has to
        // replace an existing file.
        ASSERT_TRUE(Utils::ExportCofigFile(opOriginal.get(), Path("round.xml"), m_message))
            << Utf8(m_message);
        // The reader starts with a column that no file holds. It must be gone afterwards, since an
        // import replaces the columns and does not add to them.
        tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opRead = m_document.MakeBuilder({L"旧列"});
        ASSERT_TRUE(Utils::ImportCofigFile(opRead.get(), Path("round.xml"), m_message)) << Utf8(m_message);
        // Only the selection of the file's scope type is written.
        if (content.scopeType != 1)
            opOriginal->GetStatisticalScopeBuilder()->GetFloorSettingBuilder()->GetSelectedFloors().clear();
        // The original is trimmed only after its export, to match what the file could carry. Scope
        // type 4 loses both selections here, type 3 keeps its flow sections and type 1 its floors.
        if (content.scopeType != 3)
            opOriginal->GetStatisticalScopeBuilder()
                ->GetFlowSectionSettingBuilder()
                ->GetSelectedFlowSections()
                .clear();
        EXPECT_EQ(Snapshot(*opRead), Snapshot(*opOriginal));
    }
}

TEST_F(ConfigXmlTest, TheFileIsPinnedToTheByte)
{
    // The second member is at once the golden file's name, the name of the written file and the
    // trace label.
    for (const auto& golden : {std::make_pair(StoreyConfig(), "storeys.xml"),
                               std::make_pair(FlowSectionConfig(), "flow-sections.xml")})
    {
        SCOPED_TRACE(golden.second);
        tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = Builder(golden.first);
        ASSERT_TRUE(Utils::ExportCofigFile(opBuilder.get(), Path(golden.second), m_message));
        const QByteArray written = Read(Path(golden.second));
        // Compared as bytes, so indentation, attribute order and line ends count as part of the
        // format.
        EXPECT_EQ(written.toStdString(),
                  Read(QDir(OX_COLCFG_GOLDEN_DIR).filePath(golden.second).toStdWString()).toStdString());
        // Spells out the root name as the format has it, Tempalte included; the importer refuses a
        // root spelled otherwise. It also fails if both reads above gave only the marker of a
        // missing file.
        EXPECT_TRUE(
            written.startsWith("<?xml version=\"1.0\"?>\n<OxDetailListTempalteCfg>\n\t<TemplateName"));
    }
}

TEST_F(ConfigXmlTest, PickedElementsStayWhenAFileOfTheSelectionScopeIsRead)
{
    ConfigContent content = StoreyConfig();
    content.scopeType = 2;
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opOriginal = Builder(content);
    // Element 7 is in the exporting builder and elements 3 and 4 in the importing one. Finding 3
    // and 4 afterwards shows that the file neither brings elements along nor clears those already
    // picked.
    opOriginal->GetStatisticalScopeBuilder()->GetSelectedElementIds() = {tolv::ElementId(7)};
    ASSERT_TRUE(Utils::ExportCofigFile(opOriginal.get(), Path("picked.xml"), m_message));
    m_opBuilder->GetStatisticalScopeBuilder()->GetSelectedElementIds() = {tolv::ElementId(3),
                                                                          tolv::ElementId(4)};
    ASSERT_TRUE(Utils::ImportCofigFile(m_opBuilder.get(), Path("picked.xml"), m_message));
    EXPECT_EQ(m_opBuilder->GetStatisticalScopeBuilder()->GetStatisticalScopeType(), 2);
    EXPECT_EQ(m_opBuilder->GetStatisticalScopeBuilder()->GetSelectedElementIds(),
              (std::vector<tolv::ElementId>{tolv::ElementId(3), tolv::ElementId(4)}));
}

namespace
{

// The golden storey file with every occurrence of each text replaced.
std::string Edited(const std::vector<std::pair<std::string, std::string>>& replacements)
{
    // Read from the golden folder at each call, so every case starts from the unedited text.
    QFile file(QDir(OX_COLCFG_GOLDEN_DIR).filePath("storeys.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::string text = file.readAll().toStdString();
    // The replacements run one after another on the same text, so a later one can look for what an
    // earlier one put in, and their order matters.
    for (const auto& replacement : replacements)
    {
        // Without this check a text that is no longer in the golden file would leave it unedited,
        // and the case would test nothing.
        EXPECT_NE(text.find(replacement.first), std::string::npos) << replacement.first;
        // The search goes on behind the inserted text. Doubling a SumWord element inserts the
        // searched text twice, and starting again at the same place would never end.
        for (std::string::size_type at = text.find(replacement.first); at != std::string::npos;
             at = text.find(replacement.first, at + replacement.second.size()))
            text.replace(at, replacement.first.size(), replacement.second);
    }
    return text;
}

// A message that announces a reason ends in it, never in the colon before an empty one.
void ExpectNamesItsReason(const std::wstring& message)
{
    // Has to stop here on an empty message, because back() needs at least one character.
    ASSERT_FALSE(message.empty());
    EXPECT_NE(message.back(), L'：') << Utf8(message);
}

} // namespace

// Imports one faulty file into m_opBuilder and compares the builder before and after. Callers fill
// the builder first with HoldSomething, as an empty one would hide a lost setting.
void ConfigXmlTest::ExpectRefused(const BadFile& bad)
{
    SCOPED_TRACE(bad.label);
    const std::string before = Snapshot(*m_opBuilder);
    // Cleared so that the message of the case before cannot satisfy the checks of this one.
    m_message.clear();
    EXPECT_FALSE(Utils::ImportCofigFile(m_opBuilder.get(), Write("bad.xml", bad.content), m_message));
    EXPECT_NE(Utf8(m_message).find(bad.reason), std::string::npos) << Utf8(m_message);
    EXPECT_NE(Utf8(m_message).find(bad.place), std::string::npos) << Utf8(m_message);
    ExpectNamesItsReason(m_message);
    EXPECT_EQ(Snapshot(*m_opBuilder), before);
}

TEST_F(ConfigXmlTest, ABadFileLeavesTheConfigurationAsItWasAndSaysWhy)
{
    // These texts are replaced wherever they stand. As whole elements they touch only the sum or
    // the subtotal and leave the column of the same name in place.
    const std::string sumOfLength = "<SumWord Name=\"长度\" />";
    const std::string totalOfSection = "<TotalWord Name=\"截面\" />";
    const std::string wallGuid = "Guid=\"{E7478997-3D5F-5023-AB15-05D7BD9435C2}\"";
    const std::string scope = "Scope=\"1\"";
    // Each case breaks one rule and avoids the others. To sum the text column 截面, its subtotal has
    // to go to 长度, or the file would be refused for a name both summed and subtotalled. Dropping
    // one check mark leaves eight of the nine children the root needs. A missing Name and an empty
    // one both count as the empty name, so the two nameless columns are reported as a duplicate,
    // and an empty value is shown as （空）.
    const BadFile badFiles[] = {
        {"not XML", Edited({{"</OxDetailListTempalteCfg>", ""}}), "文件不是有效的XML"},
        {"the root spelled otherwise", Edited({{"OxDetailListTempalteCfg", "OxDetailListTemplateCfg"}}),
         "文件不是明细表配置"},
        {"the leading four out of order", Edited({{"TemplateName", "TemplateNames"}}), "文件不是明细表配置"},
        {"eight children", Edited({{"\t<IsDisplayTotalChecked IsChecked=\"true\" />\n", ""}}),
         "文件不是明细表配置"},
        {"a column twice", Edited({{"<ParameterName Name=\"截面\" />", "<ParameterName Name=\"长度\" />"}}),
         "参数重复：长度"},
        {"a sum twice", Edited({{sumOfLength, sumOfLength + sumOfLength}}), "参数重复：长度"},
        {"a sum that is no column", Edited({{sumOfLength, "<SumWord Name=\"宽度\" />"}}),
         "求和或小计的参数不是明细表的列：宽度"},
        {"a subtotal that is no column", Edited({{totalOfSection, "<TotalWord Name=\"宽度\" />"}}),
         "求和或小计的参数不是明细表的列：宽度"},
        {"summed and subtotal", Edited({{totalOfSection, "<TotalWord Name=\"长度\" />"}}),
         "参数不能同时求和与小计：长度"},
        {"a text column summed",
         Edited(
             {{sumOfLength, "<SumWord Name=\"截面\" />"}, {totalOfSection, "<TotalWord Name=\"长度\" />"}}),
         "参数不能求和：截面"},
        {"an enumeration summed", Edited({{sumOfLength, "<SumWord Name=\"混凝土强度等级\" />"}}),
         "参数不能求和：混凝土强度等级"},
        {"a category that is no GUID", Edited({{wallGuid, "Guid=\"墙\""}}), "无法识别的类别标识：墙"},
        {"a top category that is no GUID", Edited({{"ParentGuid=\"{DC9E8AE6", "ParentGuid=\"{XC9E8AE6"}}),
         "无法识别的类别标识：{XC9E8AE6"},
        {"a top category without its category", Edited({{wallGuid, "Guid=\"\""}}),
         "无法识别的类别标识：（空）"},
        {"two columns without a name",
         Edited({{"<ParameterName Name=\"截面\" />", "<ParameterName />"},
                 {"<ParameterName Name=\"数量\" />", "<ParameterName Name=\"\" />"},
                 {totalOfSection, ""}}),
         "参数重复：（空）"},
        {"a sum without a name", Edited({{sumOfLength, "<SumWord />"}}),
         "求和或小计的参数不是明细表的列：（空）"},
        {"an empty scope type", Edited({{scope, "Scope=\"\""}}), "未知的统计范围类型：（空）"},
        {"the zero GUID", Edited({{wallGuid, "Guid=\"{00000000-0000-0000-0000-000000000000}\""}}),
         "无法识别的类别标识：{00000000"},
        {"scope type 7", Edited({{scope, "Scope=\"7\""}}), "未知的统计范围类型：7"},
        {"scope type -1", Edited({{scope, "Scope=\"-1\""}}), "未知的统计范围类型：-1"},
        {"a scope type that is no number", Edited({{scope, "Scope=\"storeys\""}}),
         "未知的统计范围类型：storeys"},
        {"a group name XML does not allow", Edited({{"基础>", "基\u3000础>"}}), "文件不是有效的XML", "第9行"},
        {"a control character in a name", Edited({{"Name=\"截面\"", "Name=\"截&#1;面\""}}),
         "Invalid character reference", "第15行"},
    };
    HoldSomething();
    const std::string before = Snapshot(*m_opBuilder);
    for (const BadFile& bad : badFiles)
        ExpectRefused(bad);
    // The first path is complete but leads to no file; the second is a bare name, refused for its
    // form even though a golden file is called that.
    for (const auto& path : {std::make_pair(Path("none.xml"), "文件不存在："),
                             std::make_pair(std::wstring(L"storeys.xml"), "文件路径无效：")})
    {
        SCOPED_TRACE(path.second);
        EXPECT_FALSE(Utils::ImportCofigFile(m_opBuilder.get(), path.first, m_message));
        // rfind with position 0 can match only at the very start, so this asks whether the message
        // begins with the text.
        EXPECT_EQ(Utf8(m_message).rfind(path.second, 0), 0u) << Utf8(m_message);
        EXPECT_EQ(Snapshot(*m_opBuilder), before);
    }
    // The golden file itself is good.
    EXPECT_TRUE(Utils::ImportCofigFile(m_opBuilder.get(), Write("good.xml", Edited({})), m_message));
}

namespace
{

// The golden storey file in an encoding of Qt's, without a byte-order mark.
QByteArray Encoded(const std::string& text, const char* encoding)
{
    // With IgnoreHeader the codec writes no byte-order mark, so a test that wants one puts it in
    // front itself.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString unicode = QString::fromStdString(text);
    return QTextCodec::codecForName(encoding)->fromUnicode(unicode.constData(), unicode.size(), &state);
}

std::string WithDeclaration(const std::string& text, const std::string& declaration)
{
    const std::string golden = "<?xml version=\"1.0\"?>";
    // The text may be edited already, but its declaration must still be the golden one, because it
    // is cut off by length.
    EXPECT_EQ(text.rfind(golden, 0), 0u);
    // The line break after the declaration stays. A one-line replacement therefore keeps all line
    // numbers, and one with a line break in it moves the rest down.
    return declaration + text.substr(golden.size());
}

// "字节偏移 N": where `bytes` first stand in `content`.
std::string ByteOffsetOf(const std::string& content, const std::string& bytes)
{
    // The offset counts bytes from 0, not characters; a Chinese character in UTF-8 takes three.
    // The first match is taken, so the bytes looked for must not occur earlier in the file.
    EXPECT_NE(content.find(bytes), std::string::npos);
    return "字节偏移" + std::to_string(content.find(bytes));
}

} // namespace

TEST_F(ConfigXmlTest, AFileIsReadAsExactlyWhatItSaysOrNotAtAll)
{
    // Three ways to break UTF-8: FF is never part of it, C0 BC would decode to 3C, the character
    // <, in two bytes where one is due, and ED A0 80 would decode to the surrogate U+D800.
    const std::string badUtf8 = Edited({{"Name=\"截面\"", "Name=\"截\xFF\xFE面\""}});
    const std::string overlong = Edited({{"Name=\"截面\"", "Name=\"截\xC0\xBC面\""}});
    const std::string surrogate = Edited({{"Name=\"截面\"", "Name=\"截\xED\xA0\x80面\""}});
    // The malformed bytes cannot pass through the codec, so a ~ holds their place and is replaced
    // after the conversion. 81 opens a two-byte character in GBK, but 20 cannot be its second
    // byte.
    const std::string gbk = Encoded(WithDeclaration(Edited({{"Name=\"截面\"", "Name=\"截~面\""}}),
                                                    "<?xml version=\"1.0\" encoding=\"GBK\"?>"),
                                    "GBK")
                                .replace("~", "\x81\x20")
                                .toStdString();
    const std::string laughs =
        "<!DOCTYPE OxDetailListTempalteCfg [<!ENTITY a \"哈哈哈哈哈哈哈哈\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>";
    // Well formed, unlike the identities of the test above, so the file gets as far as the lookup
    // in the category library and is refused there with another message.
    const std::string unknownGuid = "{12345678-1234-1234-1234-123456789ABC}";
    const BadFile badFiles[] = {
        {"a NUL that would cut a name", Edited({{"Name=\"截面\"", "Name=\"截&#0;面\""}}),
         "Invalid character reference", "第15行"},
        {"a NUL that would make a column another",
         Edited({{"<ParameterName Name=\"长度\" />", "<ParameterName Name=\"长度&#0;隐藏\" />"}}),
         "Invalid character reference", "第14行"},
        {"bytes that are no UTF-8", badUtf8, "不是有效的UTF-8编码", ByteOffsetOf(badUtf8, "\xFF")},
        {"an overlong <", overlong, "不是有效的UTF-8编码", ByteOffsetOf(overlong, "\xC0")},
        {"an encoded surrogate", surrogate, "不是有效的UTF-8编码", ByteOffsetOf(surrogate, "\xED")},
        {"bytes that are no GBK", gbk, "不是有效的GBK编码", ByteOffsetOf(gbk, "\x81\x20")},
        {"an encoding nobody knows",
         WithDeclaration(Edited({}), "<?xml version=\"1.0\" encoding=\"X-NOBODY\"?>"),
         "不支持的编码：X-NOBODY"},
        {"a control character", Edited({{"Name=\"截面\"", "Name=\"截\x01面\""}}), "XML不允许的字符U+0001",
         "第15行"},
        {"a noncharacter", Edited({{"Name=\"截面\"", "Name=\"截\xEF\xBF\xBE面\""}}), "XML不允许的字符U+FFFE",
         "第15行"},
        {"an attribute twice", Edited({{"<TemplateName Name=", "<TemplateName Name=\"别的\" Name="}}),
         "redefined", "第3行"},
        {"a second root element",
         Edited(
             {{"</OxDetailListTempalteCfg>\n", "</OxDetailListTempalteCfg>\n<OxDetailListTempalteCfg />\n"}}),
         "Extra content", "第34行"},
        {"an entity nobody declared", Edited({{"Name=\"截面\"", "Name=\"截&nbsp;面\""}}), "not declared",
         "第15行"},
        {"a document type that declares an entity",
         WithDeclaration(
             Edited({{"Name=\"截面\"", "Name=\"&截;\""}}),
             "<?xml version=\"1.0\"?>\n<!DOCTYPE OxDetailListTempalteCfg [<!ENTITY 截 \"截面\">]>"),
         "文档类型声明", "第2行"},
        {"entities that multiply",
         WithDeclaration(Edited({{"Name=\"截面\"", "Name=\"&c;&c;&c;&c;\""}}), laughs), "文档类型声明",
         "第1行"},
        {"a namespace prefix nobody declared", Edited({{"主体结构>", "x:主体结构>"}}), "Namespace prefix",
         "第5行"},
        {"a group name with a namespace prefix",
         Edited({{"<主体结构>", "<x:主体结构 xmlns:x=\"urn:x\">"}, {"</主体结构>", "</x:主体结构>"}}),
         "分组名称不能作为XML元素名：x:主体结构"},
        {"a category this document does not have",
         Edited({{"Guid=\"{E7478997-3D5F-5023-AB15-05D7BD9435C2}\"", "Guid=\"" + unknownGuid + "\""}}),
         "类别库中没有该类别：{12345678-1234-1234-1234-123456789ABC}", "主体结构"},
        {"a top category this document does not have",
         Edited({{"ParentGuid=\"{28B7F2A9-73FD-5FE2-80E6-D55E5B25428D}\"",
                  "ParentGuid=\"" + unknownGuid + "\""}}),
         "类别库中没有该类别：{12345678-1234-1234-1234-123456789ABC}", "基础"},
    };
    HoldSomething();
    for (const BadFile& bad : badFiles)
        ExpectRefused(bad);

    // In the application Qt's catalogue gives the parser's reasons in the user's language.
    QTranslator qtTexts;
    // Skipping ends the test here, but the cases above have already run and their failures still
    // count.
    if (!qtTexts.load("qtbase_zh_CN", QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        GTEST_SKIP() << "Qt's Chinese catalogue is not installed";
    QCoreApplication::installTranslator(&qtTexts);
    // The same doubled attribute as above, where the reason contained "redefined"; now it has to
    // come in Chinese with the same line.
    ExpectRefused({"in Chinese", Edited({{"<TemplateName Name=", "<TemplateName Name=\"别的\" Name="}}),
                   "属性“Name”已重新定义", "第3行"});
    // Later tests expect the English reasons. A failed check in ExpectRefused does not leave this
    // function, so the removal is reached in that case too.
    QCoreApplication::removeTranslator(&qtTexts);
}

TEST_F(ConfigXmlTest, AFileReadsTheSameInEveryEncodingItSays)
{
    const std::string golden = Edited({});
    ASSERT_TRUE(Utils::ImportCofigFile(m_opBuilder.get(), Write("golden.xml", golden), m_message));
    // What the plain golden file gives is the measure for every encoding below.
    const std::string expected = Snapshot(*m_opBuilder);
    // Only some of these files name their encoding. The UTF-16 ones keep the golden declaration
    // without an encoding, so they have to be recognised by their mark or, in the one without, by
    // the bytes themselves.
    const std::pair<const char*, QByteArray> files[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + QByteArray::fromStdString(golden)},
        {"UTF-8 declared in small letters",
         QByteArray::fromStdString(WithDeclaration(golden, "<?xml version=\"1.0\" encoding=\"utf-8\"?>"))},
        {"UTF-16LE with its mark", "\xFF\xFE" + Encoded(golden, "UTF-16LE")},
        {"UTF-16BE with its mark", "\xFE\xFF" + Encoded(golden, "UTF-16BE")},
        {"UTF-16LE without a mark", Encoded(golden, "UTF-16LE")},
        // As some writers declare a text they wrote to a file in UTF-8: the bytes say otherwise.
        {"UTF-8 declared as UTF-16",
         QByteArray::fromStdString(WithDeclaration(golden, "<?xml version=\"1.0\" encoding=\"utf-16\"?>"))},
        {"GBK", Encoded(WithDeclaration(golden, "<?xml version=\"1.0\" encoding=\"GBK\"?>"), "GBK")},
        {"GB18030", Encoded(WithDeclaration(golden, "<?xml version='1.0' encoding='GB18030'?>"), "GB18030")},
    };
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.first);
        // A new builder for each file, so that a reading that did nothing could not pass with the
        // result of the one before.
        tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opRead = m_document.MakeBuilder({});
        ASSERT_TRUE(
            Utils::ImportCofigFile(opRead.get(), Write("encoded.xml", file.second.toStdString()), m_message))
            << Utf8(m_message);
        EXPECT_EQ(Snapshot(*opRead), expected);
    }
}

TEST_F(ConfigXmlTest, OnlyARegularFileIsRead)
{
    HoldSomething();
    const std::string before = Snapshot(*m_opBuilder);
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("folder.xml"));
    const std::wstring pipe = Path("pipe.xml");
    // A named pipe has a path and can be opened like a file, but reading it waits for a writer.
    ASSERT_EQ(mkfifo(Utf8(pipe).c_str(), 0600), 0);
    // Held open for writing as well, so that a reader that opened it would not wait forever.
    const int heldOpen = open(Utf8(pipe).c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(heldOpen, 0);
    for (const auto& input :
         {std::make_pair(Path("folder.xml"), "is a folder"), std::make_pair(pipe, "is not a regular file")})
    {
        SCOPED_TRACE(input.second);
        EXPECT_FALSE(Utils::ImportCofigFile(m_opBuilder.get(), input.first, m_message));
        // The message must begin with the path and the system-independent reason, for example
        // 无法读取文件：, the path, then （is a folder.
        EXPECT_EQ(Utf8(m_message).rfind(Utf8(L"无法读取文件：" + input.first + L"（") + input.second, 0), 0u)
            << Utf8(m_message);
        EXPECT_EQ(Snapshot(*m_opBuilder), before);
    }
    // Closed only after the loop, since the descriptor is what keeps a reader from waiting.
    close(heldOpen);
}

TEST_F(ConfigXmlTest, AConfigurationAFileCannotCarryIsNotWrittenAtAll)
{
    // Each row has one fault, in the group or in the column, and the other name is good. Group
    // names become element names and must follow XML's rules for those, while column names are
    // attribute values, where only characters XML cannot hold are a problem.
    struct Case
    {
        const char* label;
        // The column with a NUL is built with its length of 3, as a plain literal would end at the
        // NUL and leave just 长.
        std::wstring group, column;
        const char* reason;
    } const cases[] = {
        {"a group name with a space", L"主体 结构", L"长度", "分组名称不能作为XML元素名：主体 结构"},
        {"a group name beginning with a digit", L"1号楼", L"长度", "分组名称不能作为XML元素名：1号楼"},
        {"a group name with markup", L"<基础>", L"长度", "分组名称不能作为XML元素名：<基础>"},
        {"a group name with a colon", L"主体:结构", L"长度", "分组名称不能作为XML元素名：主体:结构"},
        {"the empty group name", L"", L"长度", "分组名称不能作为XML元素名：（空）"},
        {"a control character", L"主体结构", L"长\x01度", "名称中含有XML文件不能保存的字符"},
        {"a NUL character", L"主体结构", std::wstring(L"长\0度", 3), "名称中含有XML文件不能保存的字符"},
    };
    const std::wstring existing = Write("existing.xml", "kept");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        ConfigContent content;
        content.groups[c.group] = {Info(S::BICU_SHEAR_WALL)};
        content.columns = {c.column};
        tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = Builder(content);
        // Tried on an existing file and on a new path, because a refusal must neither empty the
        // one nor create the other.
        for (const std::wstring& path : {existing, Path("new.xml")})
        {
            m_message.clear();
            EXPECT_FALSE(Utils::ExportCofigFile(opBuilder.get(), path, m_message));
            EXPECT_EQ(Utf8(m_message).rfind(c.reason, 0), 0u) << Utf8(m_message);
            ExpectNamesItsReason(m_message);
        }
        EXPECT_EQ(Read(existing), "kept");
        EXPECT_FALSE(QFile::exists(QString::fromStdWString(Path("new.xml"))));
    }
}

TEST_F(ConfigXmlTest, AnExportThatCannotWriteSaysWhyAndKeepsTheOldFile)
{
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = Builder(StoreyConfig());
    // The folder is missing, and the export does not create it.
    EXPECT_FALSE(Utils::ExportCofigFile(opBuilder.get(), Path("no-such-folder/a.xml"), m_message));
    EXPECT_EQ(Utf8(m_message).rfind("无法写入文件：", 0), 0u) << Utf8(m_message);
    EXPECT_FALSE(Utils::ExportCofigFile(opBuilder.get(), L"a.xml", m_message));
    EXPECT_EQ(Utf8(m_message).rfind("文件路径无效：", 0), 0u) << Utf8(m_message);
    // A null builder is refused in both directions; the check below shows that the export left no
    // file behind.
    EXPECT_FALSE(Utils::ExportCofigFile(nullptr, Path("a.xml"), m_message));
    EXPECT_FALSE(Utils::ImportCofigFile(nullptr, Path("a.xml"), m_message));
    EXPECT_FALSE(QFile::exists(QString::fromStdWString(Path("a.xml"))));

    // A folder where the file should go is not replaced.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("taken.xml"));
    EXPECT_FALSE(Utils::ExportCofigFile(opBuilder.get(), Path("taken.xml"), m_message));
    EXPECT_TRUE(QFileInfo(QString::fromStdWString(Path("taken.xml"))).isDir());

    // Nor a file the user made read-only, whoever exports.
    const std::wstring kept = Write("kept.xml", "kept");
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdWString(kept), QFileDevice::ReadOwner));
    // The permission itself has to be checked, because an attempt to write would succeed for a
    // user whom permissions do not bind.
    EXPECT_FALSE(Utils::ExportCofigFile(opBuilder.get(), kept, m_message));
    EXPECT_EQ(Utf8(m_message), Utf8(L"无法写入文件：" + kept + L"（is read-only）"));
    EXPECT_EQ(Read(kept), "kept");

    // Nor on a full disk, which a file beyond the process's size limit stands for: the system's
    // reason is said.
    const std::wstring onFullDisk = Write("full.xml", "kept");
    {
        // 64 bytes are too few for this configuration: the text up to <TemplateName alone takes
        // 62. The inner block ends the limit before the results are read and reported.
        ScopedFileSizeLimit limit(64);
        EXPECT_FALSE(Utils::ExportCofigFile(opBuilder.get(), onFullDisk, m_message));
    }
    EXPECT_EQ(Utf8(m_message), Utf8(L"无法写入文件：" + onFullDisk + L"（File too large）"));
    // The old content is intact although the new one could not be written in full.
    EXPECT_EQ(Read(onFullDisk), "kept");
}

TEST_F(ConfigXmlTest, ChildrenAfterTheFourthAreReadByPosition)
{
    // Filled first, so that the empty list and the group left empty have something to remove.
    Fill(*m_opBuilder, StoreyConfig());
    // The first four children are checked by name, but the later ones may be called anything: Sums
    // still gives the sums and Other the last check mark. The inserted Category has no identity,
    // and the added 基础 has no categories.
    const std::wstring path = Write("renamed.xml", Edited({{"SumWords", "Sums"},
                                                           {"<TotalWord Name=\"截面\" />", ""},
                                                           {"IsDisplayTotalChecked", "Other"},
                                                           {"<主体结构>", "<主体结构>\n<Category />"},
                                                           {"</基础>", "</基础><基础 />"}}));
    ASSERT_TRUE(Utils::ImportCofigFile(m_opBuilder.get(), path, m_message)) << Utf8(m_message);
    ox::OxDetailListSelectedParamBuilder& params = *m_opBuilder->GetSelectedParamBuilder();
    EXPECT_EQ(params.GetSumWords(), (std::vector<std::wstring>{L"长度", L"数量"}));
    // An empty list element empties the list.
    EXPECT_EQ(params.GetTotalWords(), std::vector<std::wstring>{});
    EXPECT_TRUE(params.IsDisplayTotalLines());
    // A category without identities is skipped; a second group of a name replaces the first, and a
    // group left empty is no group: a list of empty groups would count nothing, yet pass as chosen.
    const auto& groups = m_opBuilder->GetCategoryAndParamBuilder()->GetSelectedCategories();
    ASSERT_EQ(groups.count(L"主体结构"), 1u);
    // The two categories of the golden file; the one without an identity, put before them, is not
    // counted.
    EXPECT_EQ(groups.at(L"主体结构").size(), 2u);
    EXPECT_EQ(groups.count(L"基础"), 0u);
}

TEST_F(ConfigXmlTest, CheckMarksReadAsPugixmlReadsBooleans)
{
    // The first character decides: 1, t, T, y and Y mean true, anything else false. An empty value
    // and a missing attribute are false as well.
    const std::pair<const char*, bool> marks[] = {{"IsChecked=\"true\"", true},   {"IsChecked=\"1\"", true},
                                                  {"IsChecked=\"Yes\"", true},    {"IsChecked=\"t\"", true},
                                                  {"IsChecked=\"false\"", false}, {"IsChecked=\"\"", false},
                                                  {"IsChecked=\"0\"", false},     {"", false}};
    for (const auto& mark : marks)
    {
        SCOPED_TRACE(mark.first);
        // All three marks get the same value. The tabs and line breaks repeat the golden layout,
        // and the text replaced below has to match it exactly.
        const std::string flags = "<DisplayCommonAttributesChecked " + std::string(mark.first) +
                                  " />\n\t<IsMergeParamChecked " + mark.first +
                                  " />\n\t<IsDisplayTotalChecked " + mark.first + " />";
        const std::wstring path =
            Write("marks.xml",
                  Edited({{"<DisplayCommonAttributesChecked IsChecked=\"true\" />\n\t<IsMergeParamChecked "
                           "IsChecked=\"false\" />\n\t<IsDisplayTotalChecked IsChecked=\"true\" />",
                           flags}}));
        ASSERT_TRUE(Utils::ImportCofigFile(m_opBuilder.get(), path, m_message)) << Utf8(m_message);
        // DisplayCommonAttributesChecked is this flag, IsMergeParamChecked merges equal lines and
        // IsDisplayTotalChecked shows the total lines.
        EXPECT_EQ(m_opBuilder->GetCategoryAndParamBuilder()->IsOnlyDisplaySameParams(), mark.second);
        EXPECT_EQ(m_opBuilder->GetSelectedParamBuilder()->IsMergeSameLines(), mark.second);
        EXPECT_EQ(m_opBuilder->GetSelectedParamBuilder()->IsDisplayTotalLines(), mark.second);
    }
}

TEST_F(ConfigXmlTest, ASumOfAParameterThatOnlyTheModelsElementsCarryIsRead)
{
    // The parameter is a number, so it can be summed, and it sits on the type; the instance adds
    // no parameter of its own.
    const tolv::ElementId typeId =
        m_document.m_document.AddType(S::BICU_SHEAR_WALL, {{L"面积", tolv::PST_Double}});
    m_document.m_document.AddInstance(S::BICU_SHEAR_WALL, typeId, {});
    // The first replacement turns 截面 into 面积 both as a column and as a subtotal. The subtotal then
    // has to go, because 面积 is summed as well, and the last replacement finds it only under its
    // new name.
    const std::wstring path =
        Write("gathered.xml", Edited({{"Name=\"截面\"", "Name=\"面积\""},
                                      {"<SumWord Name=\"数量\" />", "<SumWord Name=\"面积\" />"},
                                      {"<TotalWord Name=\"面积\" />", ""}}));
    ASSERT_TRUE(Utils::ImportCofigFile(m_opBuilder.get(), path, m_message)) << Utf8(m_message);
    EXPECT_EQ(m_opBuilder->GetSelectedParamBuilder()->GetSumWords(),
              (std::vector<std::wstring>{L"长度", L"面积"}));
}

TEST_F(ConfigXmlTest, ColumnsSumsAndSubtotalsTheModelDoesNotKnowAreKeptAsTheFileHoldsThem)
{
    // From another project: a summed column, a subtotal and a plain column nobody here knows.
    const std::string foreign =
        Edited({{"Name=\"长度\"", "Name=\"外部面积\""},
                {"Name=\"截面\"", "Name=\"外部编号\""},
                {"<ParameterName Name=\"数量\" />", "<ParameterName Name=\"外部备注\" />"},
                {"\t\t<SumWord Name=\"数量\" />\n", ""}});
    ASSERT_TRUE(Utils::ImportCofigFile(m_opBuilder.get(), Write("foreign.xml", foreign), m_message))
        << Utf8(m_message);
    ox::OxDetailListSelectedParamBuilder& params = *m_opBuilder->GetSelectedParamBuilder();
    // A name the model does not know is accepted even as a sum, whereas a known text or
    // enumeration is refused there.
    EXPECT_EQ(params.GetSelectedParams(),
              (std::vector<std::wstring>{L"外部面积", L"外部编号", L"混凝土强度等级", L"外部备注"}));
    EXPECT_EQ(params.GetSumWords(), std::vector<std::wstring>{L"外部面积"});
    EXPECT_EQ(params.GetTotalWords(), std::vector<std::wstring>{L"外部编号"});
    ASSERT_TRUE(Utils::ExportCofigFile(m_opBuilder.get(), Path("again.xml"), m_message)) << Utf8(m_message);
    // The whole line of the dropped sum was cut, with its tabs and line break, so that the file
    // written again can equal the edited one byte for byte.
    EXPECT_EQ(Read(Path("again.xml")).toStdString(), foreign);
}
