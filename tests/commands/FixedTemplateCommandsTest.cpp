// The two fixed-template commands: each writes its whole template and table in one transaction
// and shows the table; the template is compared with a golden dump, the table computed on the
// sample building with what a plain loop over its elements gives.

#include "BuiltInParameterUniIdentities.h"
#include "CommandTestSupport.h"
#include "DebugMessageMgr.h"
#include "DetailListTestTemplates.h"
#include "IAction.h"
#include "ICategory.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IElement.h"
#include "IElementParameters.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "IParameter.h"
#include "IUserTransaction.h"
#include "ModelFile.h"
#include "OxStatisticalParametersUtils.h"
#include "PexClientUtil.h"
#include "RegisterSheetControls.h"
#include "ScopedTranslations.h"
#include "StatisticalParameterDefinitions.h"
#include "UI/Command/OxCreateConstructionMachineryDetailListCommand.h"
#include "UI/Command/OxCreateFixedDetailListCmdBase.h"
#include "UI/Command/OxCreateTemporaryFacilityDetailListCommand.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTextStream>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

namespace
{

using namespace commandtest;
using P = ox::BuiltInParameterUniIdentities;

// QString::toStdString gives UTF-8, so names in Chinese stay readable in the dumps and in the
// failure messages, whatever the width of wchar_t.
std::string Utf8(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}

std::string Uid(const tolv::UniIdentity& uid)
{
    return Utf8(uid.GetGuidString());
}

// Gives "?" when there is no library or the library does not know the category, so that a dump is
// still finished and shows the gap as a difference.
std::string CategoryName(const tolv::IDocument* pDoc, const tolv::UniIdentity& uid)
{
    const tolv::ICategoryLibrary* pLibrary = tolv::ICategoryLibrary::Get(pDoc);
    const tolv::ICategory* pCategory = pLibrary ? pLibrary->GetCategory(uid) : nullptr;
    return pCategory ? Utf8(pCategory->GetName()) : "?";
}

// The dump is compared with the golden file as one string, so the labels, the spaces and the order
// of the fields here are part of the golden format. A change to this line calls for new golden
// files for both lists.
void DumpCell(std::ostream& os, const char* row, const ox::OxDetailListDisplayCellInfo& c)
{
    os << row << " key=\"" << Utf8(c.key) << "\" text=\"" << Utf8(c.text) << "\" extra=\""
       << Utf8(c.extraText) << "\" type " << c.valueType << " row kind " << c.rowKind << " source "
       << c.sourceKind << " sum " << c.sumFlag << " rows " << c.firstRow << "-" << c.lastRow << " columns "
       << c.firstColumn << "-" << c.lastColumn << " layout " << c.layoutValue1 << " " << c.alignment << " "
       << c.layoutValue2 << " " << c.layoutValue3 << " " << c.layoutValue4 << " " << c.layoutValue5 << "\n";
}

// Everything a template holds, one entry a line, in stored order.
std::string DumpTemplate(const tolv::IDocument* pDoc, const ox::IOxDetailListTemplate& t)
{
    std::ostringstream os;
    // Of the switches the dump notes only whether there are any, and of the picked elements only
    // their number, so a difference inside either of them does not show up in the comparison.
    os << "template \"" << Utf8(t.GetName()) << "\" type " << t.GetTemplateType() << " state "
       << t.GetTemplateState() << " scope " << t.GetStatisticalScopeType() << " \""
       << Utf8(t.GetStatisticalScopeSetting()) << "\" switches " << (t.GetCheckBoxStatus() ? "set" : "none")
       << " picked " << t.GetSelectedElementIds().size() << "\n";
    for (const tolv::UniIdentity& uid : t.GetCategoryUids())
        os << "category " << Uid(uid) << " " << CategoryName(pDoc, uid) << "\n";
    for (const ox::OxDetailListTemplateParameter& p : t.GetParameters())
    {
        os << "parameter kind " << p.kind << " \"" << Utf8(p.name) << "\" type " << p.valueType;
        // A formula is described by its expression. A parameter of another kind is described by
        // the three identities it refers to: its definition, the top category and the category.
        if (p.kind == ox::OxDetailListTemplateParameter::Formula)
            os << " = \"" << Utf8(p.expression) << "\"\n";
        else
            os << " definition " << Uid(p.definitionUid) << " top " << Uid(p.topCategoryUid) << " category "
               << Uid(p.categoryUid) << "\n";
    }
    // The order of the groups and of their conditions is kept and not sorted, so a template with
    // the same conditions in another order counts as different. The indent shows which group a
    // condition belongs to.
    for (const ox::OxDetailListFilterGroupInfo& group : t.GetFilterGroups())
    {
        os << "filter group \"" << Utf8(group.name) << "\" number " << group.groupNumber << "\n";
        for (const ox::OxDetailListFilterConditionInfo& c : group.conditions)
            os << "  condition \"" << Utf8(c.parameterName) << "\" join " << c.joinKind << " value \""
               << Utf8(c.value) << "\" compare " << c.compareKind << " type " << c.valueType << "\n";
    }
    for (const std::wstring& name : t.GetGroupParameters())
        os << "group \"" << Utf8(name) << "\"\n";
    for (const std::wstring& name : t.GetTotalParameters())
        os << "subtotal \"" << Utf8(name) << "\"\n";
    for (const ox::OxDetailListDisplayCellInfo& cell : t.GetHeadCellInfos())
        DumpCell(os, "head", cell);
    for (const ox::OxDetailListDisplayCellInfo& cell : t.GetBodyCellInfos())
        DumpCell(os, "body", cell);
    for (const ox::OxDetailListDisplayCellInfo& cell : t.GetTotalCellInfos())
        DumpCell(os, "total", cell);
    return os.str();
}

// When the file can't be opened, the expectation fails and the text comes back empty. The dump
// then differs from it, so the caller also writes the actual dump. The file is opened without the
// text flag, so its line endings are compared as they are stored.
std::string ReadGolden(const QString& fileName)
{
    QFile file(QDir(OX_COMMANDS_GOLDEN_DIR).filePath(fileName));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll().toStdString();
}

// Where a differing dump is written, to compare with the golden file by hand.
void WriteActual(const QString& fileName, const std::string& dump)
{
    // A file that can't be opened is passed over without a word, since the caller reports the
    // difference in either case.
    QFile file(QDir(OX_COMMANDS_ACTUAL_DIR).filePath(fileName));
    if (file.open(QIODevice::WriteOnly))
        file.write(dump.c_str());
}

// The returned pointer belongs to holder and is valid only as long as the caller keeps holder
// unchanged. The result is null when the element has no parameters at all or lacks this one.
const tolv::IParameter* Parameter(const tolv::IElement* pElement, const tolv::UniIdentity& uid,
                                  tolv::OwnerPtr<tolv::IParameter>& holder)
{
    const tolv::IElementParameters* pParameters = pElement->GetElementParameters();
    holder = pParameters ? pParameters->GetParameterByUid(uid) : nullptr;
    return holder.get();
}

// A missing parameter reads as an empty text, so elements without it are grouped together with
// those whose text is empty.
std::wstring TextOf(const tolv::IElement* pElement, const tolv::UniIdentity& uid)
{
    tolv::OwnerPtr<tolv::IParameter> holder;
    const tolv::IParameter* pParameter = Parameter(pElement, uid, holder);
    return pParameter ? pParameter->GetValueAsString() : std::wstring();
}

// A missing parameter reads as 0. In a sum it adds nothing, and in a key column it appears as
// "0.00", for which the table must show a number too.
double NumberOf(const tolv::IElement* pElement, const tolv::UniIdentity& uid)
{
    tolv::OwnerPtr<tolv::IParameter> holder;
    const tolv::IParameter* pParameter = Parameter(pElement, uid, holder);
    return pParameter ? pParameter->GetValueAsDouble() : 0.0;
}

// A column of a fixed list as a quantity surveyor reads it off the elements: a text or number
// that tells rows apart, a value summed over the merged elements, or the serial number.
struct ExpectedColumn
{
    // KeyText and KeyNumber columns decide which elements are merged: two elements share a row
    // only when all these columns agree. A Summed column has no say in that, and a Serial column
    // takes nothing from the elements.
    enum Kind
    {
        Serial,
        KeyText,
        KeyNumber,
        Summed
    };
    Kind kind;
    // Read for the key columns only. Serial and Summed columns leave it empty.
    tolv::UniIdentity uid;
    // Called for Summed columns only, once for each element, before the results are added up. Key
    // and Serial columns leave it empty, and calling an empty function would throw.
    std::function<double(const tolv::IElement*)> value;
};

// Gives both sides of a comparison the same form: 12.5 and 12.500001 both become "12.50". Small
// floating-point differences and the table's own number format then play no part.
std::string Number(double value)
{
    return QString::number(value, 'f', 2).toStdString();
}

// Texts as UTF-8, numbers to two decimals, so that a difference reads plainly.
using Row = std::vector<std::string>;

double Quantity(const tolv::IElement* e)
{
    return NumberOf(e, P::PARAM_STATISTICAL_QUANTITY);
}

// The cycle cost belongs to a single unit and is multiplied by the quantity as well. For example,
// quantity 2, unit price 100, cycle length 3 and cycle unit price 10 give 2 * (100 + 3 * 10) =
// 260.
double TotalPrice(const tolv::IElement* e)
{
    return Quantity(e) * (NumberOf(e, P::PARAM_STATISTICAL_UNIT_PRICE) +
                          NumberOf(e, P::PARAM_STATISTICAL_CYCLE_LENGTH) *
                              NumberOf(e, P::PARAM_STATISTICAL_CYCLE_UNIT_PRICE));
}

struct ListCase
{
    const char* what;
    // Makes a fresh command at each call, so that a test can run the same case without state from
    // an earlier run.
    std::function<std::unique_ptr<ox::RilpCommandBase>()> make;
    // The text in the element's statistical type parameter that puts it in this list. ExpectedRows
    // selects by it alone, without looking at categories, so it is an independent check on the
    // template's own choice of elements.
    std::wstring tag;
    std::wstring tableName;
    QString goldenFile;
    std::vector<ExpectedColumn> columns;
    // How many elements of the sample building carry the tag. Without this number a tag that
    // matched nothing would give an empty expectation, and a table without data rows would pass.
    int elementCount;
};

std::vector<ListCase> ListCases()
{
    using C = ExpectedColumn;
    const auto quantity = [](const tolv::IElement* e) { return Quantity(e); };
    const auto price = [](const tolv::IElement* e) { return TotalPrice(e); };
    // The power column holds the rated power of the whole quantity, summed over the merged
    // elements, while the rated power of one unit stands beside it as a key column.
    const auto power = [](const tolv::IElement* e)
    { return NumberOf(e, P::PARAM_STATISTICAL_RATED_POWER) * Quantity(e); };
    // The columns stand in the order of the table, because rows are compared cell by cell. The
    // total price has to stay last in both lists: the test adds it up from the last cell of each
    // row and looks for the total in the last column.
    return {
        {"construction machinery",
         [] { return std::make_unique<ox::OxCreateConstructionMachineryDetailListCommand>(); },
         L"施工机械",
         L"施工机械明细表",
         "ConstructionMachineryTemplate.txt",
         {{C::Serial, {}, {}},
          {C::KeyText, P::PARAM_STATISTICAL_NAME, {}},
          {C::KeyText, P::PARAM_STATISTICAL_SPECIFICATION, {}},
          {C::KeyText, P::PARAM_STATISTICAL_UNIT, {}},
          {C::Summed, {}, quantity},
          {C::KeyNumber, P::PARAM_STATISTICAL_RATED_POWER, {}},
          {C::Summed, {}, power},
          {C::KeyNumber, P::PARAM_STATISTICAL_UNIT_PRICE, {}},
          {C::KeyNumber, P::PARAM_STATISTICAL_CYCLE_LENGTH, {}},
          {C::KeyText, P::PARAM_STATISTICAL_CYCLE_UNIT, {}},
          {C::KeyNumber, P::PARAM_STATISTICAL_CYCLE_UNIT_PRICE, {}},
          {C::Summed, {}, price}},
         6},
        {"temporary facilities",
         [] { return std::make_unique<ox::OxCreateTemporaryFacilityDetailListCommand>(); },
         L"临建设施",
         L"临建设施明细表",
         "TemporaryFacilityTemplate.txt",
         {{C::Serial, {}, {}},
          {C::KeyText, P::PARAM_STATISTICAL_NAME, {}},
          {C::KeyText, P::PARAM_STATISTICAL_MATERIAL, {}},
          {C::KeyText, P::PARAM_STATISTICAL_UNIT, {}},
          {C::Summed, {}, quantity},
          {C::KeyNumber, P::PARAM_STATISTICAL_UNIT_PRICE, {}},
          {C::KeyNumber, P::PARAM_STATISTICAL_CYCLE_LENGTH, {}},
          {C::KeyText, P::PARAM_STATISTICAL_CYCLE_UNIT, {}},
          {C::KeyNumber, P::PARAM_STATISTICAL_CYCLE_UNIT_PRICE, {}},
          {C::Summed, {}, price}},
         10},
    };
}

// The data rows of the list by a plain loop over the document's elements of its kind: equal
// key columns make one row, whose summed columns add up. The serial column stays empty.
std::vector<Row> ExpectedRows(const tolv::IDocument* pDoc, const ListCase& list, int& elementCount)
{
    // The map brings equal keys together. Its order has no meaning for the test, which sorts both
    // sides before comparing them.
    std::map<Row, std::vector<double>> sums;
    elementCount = 0;
    for (const tolv::IElement* pElement : pDoc->GetAllElements())
    {
        if (TextOf(pElement, P::PARAM_STATISTICAL_TYPE) != list.tag)
            continue;
        ++elementCount;
        Row key;
        std::vector<double> values;
        // Key cells and summed values are collected apart, each in column order, so that they can
        // be put back in their places later. Number keys enter as text with two decimals, so
        // values that agree to two decimals fall into one row.
        for (const ExpectedColumn& column : list.columns)
        {
            if (column.kind == ExpectedColumn::KeyText)
                key.push_back(Utf8(TextOf(pElement, column.uid)));
            else if (column.kind == ExpectedColumn::KeyNumber)
                key.push_back(Number(NumberOf(pElement, column.uid)));
            else if (column.kind == ExpectedColumn::Summed)
                values.push_back(column.value(pElement));
        }
        std::vector<double>& total = sums[key];
        // The first element of a key finds an empty vector, which is filled with zeros here; for
        // later elements the size is already right and nothing changes. Two elements of the same
        // key with quantities 2 and 3 thus end as one row with 5.
        total.resize(values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            total[i] += values[i];
    }
    std::vector<Row> rows;
    for (const auto& [key, total] : sums)
    {
        Row row;
        // Key and summed columns alternate, so each kind has its own position. In the machinery
        // list the quantity takes total[0], the rated power after it key[3], and the power column
        // after that total[1].
        std::size_t nextKey = 0, nextSum = 0;
        for (const ExpectedColumn& column : list.columns)
        {
            if (column.kind == ExpectedColumn::Serial)
                row.push_back(std::string());
            else if (column.kind == ExpectedColumn::Summed)
                row.push_back(Number(total[nextSum++]));
            else
                row.push_back(key[nextKey++]);
        }
        rows.push_back(row);
    }
    return rows;
}

// A data row of the table with its numbers read back to two decimals and the serial left out.
Row ActualRow(const std::vector<std::wstring>& cells, const ListCase& list)
{
    // The row must have at least as many cells as the list has columns. A key text is taken as it
    // stands even when it looks like a number, so "10" is not turned into "10.00".
    Row row;
    for (std::size_t k = 0; k < list.columns.size(); ++k)
    {
        const QString text = QString::fromStdWString(cells[k]);
        bool isNumber = false;
        const double value = text.toDouble(&isNumber);
        if (list.columns[k].kind == ExpectedColumn::Serial)
            row.push_back(std::string());
        else if (list.columns[k].kind == ExpectedColumn::KeyText)
            row.push_back(text.toStdString());
        else
            row.push_back(isNumber ? Number(value) : "not a number: " + text.toStdString());
    }
    return row;
}

// The sample building, current, with the spreadsheet controls and a log of its commits.
class SampleBuildingFixedListTest : public ::testing::Test
{
protected:
    // The log can be attached only once the document is open, and the warnings and recorded
    // actions are cleared last, so that opening the model leaves no trace in them. A failed
    // assertion here keeps the test body from running.
    void SetUp() override
    {
        oxsheet::RegisterSheetControls();
        std::wstring error;
        m_pDoc = tolv::IDocumentManager::Get()->OpenDocument(OX_SAMPLE_MODEL, error);
        ASSERT_NE(m_pDoc, nullptr) << Utf8(error);
        tolv::IDocumentManager::Get()->ActivateDocument(m_pDoc);
        m_commits.Watch(m_pDoc);
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        pex::PexClientUtil::ClearRecordedActions();
    }
    void TearDown() override
    {
        // RecordsTheUseThenWarns asserts that no document is current, so this fixture must not
        // leave its own open behind it.
        tolv::IDocumentManager::Get()->CloseDocument(m_pDoc);
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    }

    // As a member it outlives the document, which TearDown closes before the fixture is destroyed.
    CommitLog m_commits;
    tolv::IDocument* m_pDoc = nullptr;
};

// Follows the way from table to template: the table's template id gives an element, which must be
// a generic element, whose external object must be the template. The result is null when one of
// the two casts does not fit.
const ox::IOxDetailListTemplate* TemplateOf(const tolv::IDocument* pDoc, const ox::IOxDetailListTable& table)
{
    tolv::IElement* pElement = pDoc->GetElement(table.GetTemplateId());
    auto* pGeneric = tolv::quick_cast<tolv::IGenericElement>(pElement);
    return pGeneric ? dynamic_cast<const ox::IOxDetailListTemplate*>(pGeneric->GetExternalObject()) : nullptr;
}

TEST_F(SampleBuildingFixedListTest, EachListIsWrittenWholeInOneTransactionAndComputedAsAPlainLoopGives)
{
    for (const ListCase& list : ListCases())
    {
        SCOPED_TRACE(list.what);
        // Both lists run on the same open document, so the log and the actions are emptied for
        // each. The tables are not removed, which is why they are counted before the run and
        // compared with that count plus one.
        m_commits.Clear();
        pex::PexClientUtil::ClearRecordedActions();
        const std::size_t tablesBefore = TablesOf(m_pDoc).size();
        const std::unique_ptr<ox::RilpCommandBase> command = list.make();
        const std::optional<ViewerSeen> seen =
            RunSeeingViewer(m_pDoc, [&]() { EXPECT_EQ(command->ExecuteCommand({}).get(), nullptr); });

        ASSERT_EQ(m_commits.Commits().size(), 1u);
        EXPECT_EQ(m_commits.Commits()[0].transactionName, L"创建明细表");
        const std::vector<TableState> tables = TablesOf(m_pDoc);
        ASSERT_EQ(tables.size(), tablesBefore + 1);
        // The tables noted when the transaction ended equal those found after the command
        // returned, with their names, template ids and row counts. So the table was already filled
        // inside the transaction and not changed afterwards.
        EXPECT_EQ(m_commits.Commits()[0].tables, tables);
        const TableState& created = tables.back();
        EXPECT_EQ(created.name, list.tableName);
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->titleCell, QString::fromStdWString(list.tableName));
        // The viewer has to open after the commit; opened earlier, it would show a table that
        // could still be rolled back.
        EXPECT_FALSE(seen->insideTransaction);
        ASSERT_EQ(pex::PexClientUtil::GetRecordedActions().size(), 1u);
        EXPECT_EQ(pex::PexClientUtil::GetRecordedActions()[0].action, L"OxLogGeneralDerailListCmd");
        EXPECT_EQ(pex::PexClientUtil::GetRecordedActions()[0].group, L"noGroup");

        const ox::IOxDetailListTable* pTable =
            ox::IOxDetailListTable::Get(m_pDoc->GetElement(tolv::ElementId(created.id)));
        ASSERT_NE(pTable, nullptr);
        const ox::IOxDetailListTemplate* pTemplate = TemplateOf(m_pDoc, *pTable);
        ASSERT_NE(pTemplate, nullptr);
        const std::string dump = DumpTemplate(m_pDoc, *pTemplate);
        // A difference is reported without ending the test, so the computed rows are still checked
        // and one run shows both kinds of error.
        if (dump != ReadGolden(list.goldenFile))
        {
            WriteActual(list.goldenFile, dump);
            ADD_FAILURE() << "the template differs from golden/" << list.goldenFile.toStdString()
                          << "; it is written to " << OX_COMMANDS_ACTUAL_DIR;
        }

        int elementCount = 0;
        std::vector<Row> expected = ExpectedRows(m_pDoc, list, elementCount);
        EXPECT_EQ(elementCount, list.elementCount);
        const detaillisttest::Grid grid = detaillisttest::ReadGrid(*pTable);
        const std::size_t columnCount = list.columns.size();
        // Three rows come on top of the data: the title, the header and the total row. It is an
        // assertion because the loop below and the access to the last row rely on this shape.
        ASSERT_EQ(grid.size(), expected.size() + 3);
        ASSERT_EQ(pTable->GetColumnCount(), static_cast<int>(columnCount));
        std::vector<Row> actual;
        double totalPrice = 0.0;
        // Data rows start after the title and the header and end before the total. With 5 expected
        // rows the grid has 8, r runs from 2 to 6, and the serial numbers r - 1 run from 1 to 5.
        for (std::size_t r = 2; r + 1 < grid.size(); ++r)
        {
            EXPECT_EQ(grid[r][0], std::to_wstring(r - 1)) << "serial number of row " << r + 1;
            actual.push_back(ActualRow(grid[r], list));
            // Adds the prices as the rows show them, rounded to two decimals, so the total row is
            // compared with what a reader would get by adding up the column.
            totalPrice += QString::fromStdString(actual.back().back()).toDouble();
        }
        // Sorting removes the order of the rows from the comparison. It comes after the serial
        // numbers were checked, since those depend on the table's own order; ActualRow has already
        // blanked them.
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, expected);
        // The total row: its label over all columns but the last, the summed total price.
        EXPECT_EQ(grid.back()[0], L"合计");
        EXPECT_EQ(Number(QString::fromStdWString(grid.back()[columnCount - 1]).toDouble()),
                  Number(totalPrice));
        // The warnings are cleared in SetUp but not between the lists, so after the second list
        // this also speaks for the first.
        EXPECT_TRUE(WarningMessages().empty());
    }
}

// A plain project document, current, with every category of the model base.
class FixedListCommandTest : public CommandTest
{
protected:
    // Gives what the viewer showed, or nothing when none opened, so callers can use the result
    // directly as the answer to whether the table was shown.
    std::optional<ViewerSeen> Run(ox::RilpCommandBase& command)
    {
        return RunSeeingViewer(Doc(), [&]() { EXPECT_EQ(command.ExecuteCommand({}).get(), nullptr); });
    }

    std::size_t ElementCount() const { return Doc()->GetElementCount(); }
};

TEST_F(FixedListCommandTest, EveryRunMakesANewTemplateOfTheSameNameAndATableOfItsOwnName)
{
    ox::OxCreateConstructionMachineryDetailListCommand command;
    ASSERT_TRUE(Run(command));
    // The same command object is run again, so a run must not depend on state left by the one
    // before.
    ASSERT_TRUE(Run(command));
    const std::vector<TableState> tables = TablesOf(Doc());
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].name, L"施工机械明细表");
    // A table name already in use gets a number appended, while the template name is simply
    // repeated. The two templates are told apart by their ids alone.
    EXPECT_EQ(tables[1].name, L"施工机械明细表1");
    EXPECT_NE(tables[0].templateId, tables[1].templateId);
    for (const TableState& state : tables)
    {
        ox::IOxDetailListTable* pTable =
            ox::IOxDetailListTable::Get(Doc()->GetElement(tolv::ElementId(state.id)));
        EXPECT_EQ(TemplateOf(Doc(), *pTable)->GetName(), L"施工机械明细表模板");
        // The title keeps the name given at creation.
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
            tolv::IUserTransaction::Create(Doc(), L"改名", true);
        pTable->SetName(L"机械");
        pTable->Update();
        opTransaction->Commit();
        // The state was read before the renaming, so its name is still the one given at creation.
        // The title must match that and not the new name, even after the update has computed the
        // table again.
        EXPECT_EQ(detaillisttest::ReadGrid(*pTable)[0][0], state.name);
    }
    EXPECT_TRUE(WarningMessages().empty());
}

TEST_F(FixedListCommandTest, ItsOwnTextsAreTranslatedAndTheKeysAreNot)
{
    const ScopedTranslations translations{{L"施工机械明细表模板", L"Machinery template"},
                                          {L"施工机械明细表", L"Machinery"},
                                          {L"创建明细表", L"Create a detail list"},
                                          {L"序号", L"No."},
                                          {L"总价", L"Total price"},
                                          {L"合计", L"Total"}};
    ox::OxCreateConstructionMachineryDetailListCommand command;
    ASSERT_TRUE(Run(command));
    ASSERT_EQ(m_commits.Commits().size(), 1u);
    EXPECT_EQ(m_commits.Commits()[0].transactionName, L"Create a detail list");
    const std::vector<TableState> tables = TablesOf(Doc());
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].name, L"Machinery");
    ox::IOxDetailListTable* pTable =
        ox::IOxDetailListTable::Get(Doc()->GetElement(tolv::ElementId(tables[0].id)));
    const ox::IOxDetailListTemplate* pTemplate = TemplateOf(Doc(), *pTable);
    ASSERT_NE(pTemplate, nullptr);
    EXPECT_EQ(pTemplate->GetName(), L"Machinery template");
    const std::vector<ox::OxDetailListDisplayCellInfo>& head = pTemplate->GetHeadCellInfos();
    // One title cell and 12 column headers. Index 0 is therefore the title, index 1 the serial
    // column and index 12 the last column, the total price.
    ASSERT_EQ(head.size(), 13u);
    EXPECT_EQ(head[0].text, L"Machinery");
    EXPECT_EQ(head[1].text, L"No.");
    // A header taken from the parameter's definition is its name as it stands.
    EXPECT_EQ(head[2].text, L"名称");
    EXPECT_EQ(head[12].text, L"Total price");
    // The serial column's key is the engine's, never translated.
    EXPECT_EQ(pTemplate->GetBodyCellInfos().at(0).key, L"序号");
    EXPECT_EQ(pTemplate->GetTotalCellInfos().at(0).text, L"Total");
    EXPECT_EQ(detaillisttest::ReadGrid(*pTable).back()[0], L"Total");
}

TEST_F(FixedListCommandTest, WithoutAnyCategoryTheListIsStillWrittenWhole)
{
    // A project document whose category library knows no category at all.
    tolv::IDocument* pBare = tolv::IDocumentManager::Get()->CreateDocument();
    // The commands are run without being handed a document, so the bare one must be the current
    // document before the command runs. The fixture's own document is made current again at the
    // end.
    tolv::IDocumentManager::Get()->ActivateDocument(pBare);
    ox::OxCreateTemporaryFacilityDetailListCommand command;
    EXPECT_TRUE(RunSeeingViewer(pBare, [&]() { command.ExecuteCommand({}); }));
    const std::vector<TableState> tables = TablesOf(pBare);
    ASSERT_EQ(tables.size(), 1u);
    ox::IOxDetailListTable* pTable =
        ox::IOxDetailListTable::Get(pBare->GetElement(tolv::ElementId(tables[0].id)));
    const ox::IOxDetailListTemplate* pTemplate = TemplateOf(pBare, *pTable);
    ASSERT_NE(pTemplate, nullptr);
    // With no category to find, the list of categories stays empty, but the parameters, filter,
    // groups and cells do not depend on it and are written in full.
    EXPECT_TRUE(pTemplate->GetCategoryUids().empty());
    EXPECT_EQ(pTemplate->GetParameters().size(), 10u);
    EXPECT_EQ(pTemplate->GetFilterGroups().size(), 1u);
    // One for each key column of the temporary facility list: name, material, unit, unit price,
    // cycle length, cycle unit and cycle unit price. The serial column and the two summed ones do
    // not group.
    EXPECT_EQ(pTemplate->GetGroupParameters().size(), 7u);
    // The title and the 10 column headers; the body below has one cell per column and no title.
    EXPECT_EQ(pTemplate->GetHeadCellInfos().size(), 11u);
    EXPECT_EQ(pTemplate->GetBodyCellInfos().size(), 10u);
    EXPECT_EQ(pTemplate->GetTotalCellInfos().size(), 2u);
    // Title, header and the total row.
    EXPECT_EQ(pTable->GetRowCount(), 3);
    tolv::IDocumentManager::Get()->CloseDocument(pBare);
    tolv::IDocumentManager::Get()->ActivateDocument(Doc());
    EXPECT_TRUE(WarningMessages().empty());
}

TEST_F(FixedListCommandTest, AFailureWritesNothingShowsNothingAndOnlyWarns)
{
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<ox::RilpCommandBase>()> make;
        // Sets up the failure; what it returns undoes it.
        std::function<std::function<void()>(tolv::IDocument*)> prepare;
        std::wstring warning;
    };
    const auto otherTransaction = [](tolv::IDocument* pDoc)
    {
        // std::function needs a target that can be copied, so the transaction is held through a
        // shared pointer and the copies of the lambda refer to the same one. Resetting it drops
        // the transaction without a commit.
        auto opOther = std::make_shared<tolv::OwnerPtr<tolv::IUserTransaction>>(
            tolv::IUserTransaction::Create(pDoc, L"别的", true));
        return std::function<void()>([opOther]() { opOther->reset(); });
    };
    const auto noTableName = [](tolv::IDocument*)
    {
        // Translating both table names to an empty text leaves each command without a name for its
        // table. One helper thus serves both lists. The lambda is mutable because it resets its
        // own captured pointer.
        auto translations =
            std::make_shared<ScopedTranslations>(std::initializer_list<std::pair<std::wstring, std::wstring>>{
                {L"施工机械明细表", L""}, {L"临建设施明细表", L""}});
        return std::function<void()>([translations]() mutable { translations.reset(); });
    };
    const auto machinery = []
    { return std::make_unique<ox::OxCreateConstructionMachineryDetailListCommand>(); };
    const auto facilities = [] { return std::make_unique<ox::OxCreateTemporaryFacilityDetailListCommand>(); };
    const Case cases[] = {
        {"machinery while another transaction is open", machinery, otherTransaction, L"opTransaction为空"},
        {"facilities while another transaction is open", facilities, otherTransaction, L"opTransaction为空"},
        {"machinery without a table name", machinery, noTableName, L"明细表名称为空"},
        {"facilities without a table name", facilities, noTableName, L"明细表名称为空"},
    };
    // Taken once before all the cases, so an element left behind by one case also fails the cases
    // after it.
    const std::size_t elementsBefore = ElementCount();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        pex::PexClientUtil::ClearRecordedActions();
        const std::unique_ptr<ox::RilpCommandBase> command = c.make();
        const std::function<void()> undo = c.prepare(Doc());
        EXPECT_FALSE(Run(*command));
        EXPECT_EQ(ElementCount(), elementsBefore);
        undo();
        // Counted a second time because undoing may itself change the document: the first count is
        // made while the other transaction may still be open, the second after it was dropped.
        EXPECT_EQ(ElementCount(), elementsBefore);
        EXPECT_TRUE(m_commits.Commits().empty());
        const std::vector<std::wstring> warnings = WarningMessages();
        ASSERT_FALSE(warnings.empty());
        // Only the last warning is fixed, so others may come before it. The assertion above keeps
        // back() from being called on an empty list.
        EXPECT_EQ(warnings.back(), c.warning);
        // The use is recorded before anything is tried.
        EXPECT_EQ(pex::PexClientUtil::GetRecordedActions().size(), 1u);
    }
}

// A project document whose last element has this id, read from a model file: the ids after it,
// up to the largest a model file holds, are all that is left for new elements.
tolv::IDocument* DocumentWhoseLastIdIs(const std::string& lastId)
{
    const std::string wall = "{A0000002-1111-2222-0102-030405060708}";
    // A project with a single category, which is its own parent, and a single element. The id goes
    // into the text without quotes because it is a number there, so lastId must consist of digits
    // only.
    const std::string model =
        R"({"format":"oxmodel","formatVersion":2,"project":true,"categories":[{"uid":")" + wall +
        R"(","name":"墙","parent":")" + wall + R"("}],"parameterDefinitions":[],"elements":[{"id":)" +
        lastId + R"(,"kind":"instance","category":")" + wall + R"("}]})";
    tolv::IDocument* pDoc = tolv::IDocumentManager::Get()->CreateDocument();
    int version = 0;
    std::wstring error;
    EXPECT_TRUE(tolv::ModelFile::ReadText(model, L"model", pDoc, version, error))
        << QString::fromStdWString(error).toStdString();
    // The document is left current and open; the caller has to close it and make its own document
    // current again.
    tolv::IDocumentManager::Get()->ActivateDocument(pDoc);
    return pDoc;
}

// Has the signature that a parameter entry expects for looking up its definition, and answers as a
// lookup that finds nothing.
const tolv::IParameterDefinition* NoDefinition()
{
    return nullptr;
}

// A list of one column whose second parameter the statistics library does not define.
std::unique_ptr<ox::RilpCommandBase> ListWithAnUndefinedParameter()
{
    ox::OxFixedDetailListDefinition definition;
    definition.templateName = L"模板";
    definition.tableBaseName = L"明细表";
    definition.getCategories = &ox::OxStatisticalParametersUtils::GetConstructionMachineryCategorys;
    // The first parameter has a real definition, so the failure can come from the second one
    // alone. No column uses the second, which shows that an undefined parameter stops the list
    // even when nothing would display it.
    definition.parameters = {
        {L"StatisticalName", ox::OxDetailListValueStorageTypes::Text, &GetParamDef_StatisticalName},
        {L"Undefined", ox::OxDetailListValueStorageTypes::Text, &NoDefinition}};
    definition.columns = {{L"", L"StatisticalName", ox::OxDetailListValueStorageTypes::Text, 1, 0}};
    return std::make_unique<ox::OxCreateFixedDetailListCmdBase>(L"Test", definition);
}

// A document that takes no template, or the template but no table, and a parameter the
// statistics library does not define: nothing stays, no viewer opens, a warning says which.
TEST_F(FixedListCommandTest, AFailedCreationOrAnUndefinedParameterLeavesNothingAndShowsNothing)
{
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<ox::RilpCommandBase>()> make;
        // The last id of a document read for the case; empty for the test's document.
        std::string lastId;
        std::wstring warning;
    };
    const auto machinery = []
    { return std::make_unique<ox::OxCreateConstructionMachineryDetailListCommand>(); };
    const auto facilities = [] { return std::make_unique<ox::OxCreateTemporaryFacilityDetailListCommand>(); };
    // The ids steer how far a command gets. After 9007199254740992 no id is left, so the template
    // already fails. After 9007199254740991 exactly one is left: the template takes it and the
    // table fails.
    const Case cases[] = {
        {"machinery without an id for the template", machinery, "9007199254740992", L"明细表模板创建失败"},
        {"facilities without an id for the template", facilities, "9007199254740992", L"明细表模板创建失败"},
        {"machinery with an id for the template only", machinery, "9007199254740991", L"明细表创建失败"},
        {"facilities with an id for the template only", facilities, "9007199254740991", L"明细表创建失败"},
        {"a parameter without definition", ListWithAnUndefinedParameter, "", L"参数定义为空: Undefined"},
    };
    CommitLog commits;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        tolv::IDocument* pDoc = c.lastId.empty() ? Doc() : DocumentWhoseLastIdIs(c.lastId);
        commits.Watch(pDoc);
        commits.Clear();
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        pex::PexClientUtil::ClearRecordedActions();
        const std::size_t elementsBefore = pDoc->GetElementCount();
        const std::unique_ptr<ox::RilpCommandBase> command = c.make();
        EXPECT_FALSE(RunSeeingViewer(pDoc, [&]() { EXPECT_EQ(command->ExecuteCommand({}).get(), nullptr); }));
        // In the cases with one id left the template had already been created, so an unchanged
        // count shows that it was taken back together with the failed table.
        EXPECT_EQ(pDoc->GetElementCount(), elementsBefore);
        EXPECT_TRUE(commits.Commits().empty());
        // A command that fails must also end its transaction; one left open would block the next
        // command on this document.
        EXPECT_FALSE(tolv::IUserTransaction::IsInUserTransaction(pDoc, nullptr));
        const std::vector<std::wstring> warnings = WarningMessages();
        ASSERT_FALSE(warnings.empty());
        EXPECT_EQ(warnings.back(), c.warning);
        EXPECT_EQ(pex::PexClientUtil::GetRecordedActions().size(), 1u);
        // Documents read for a case are closed at once, and the fixture's document becomes current
        // again for the next case and for the teardown.
        if (pDoc != Doc())
        {
            tolv::IDocumentManager::Get()->CloseDocument(pDoc);
            tolv::IDocumentManager::Get()->ActivateDocument(Doc());
        }
    }
}

// Uses no fixture, because both fixtures in use here come with a document. The first assertion
// makes sure that no earlier test has left one current.
TEST(FixedListCommandWithoutDocumentTest, RecordsTheUseThenWarns)
{
    ASSERT_EQ(tolv::IDocumentManager::Get()->GetCurrentDocument(), nullptr);
    for (const ListCase& list : ListCases())
    {
        SCOPED_TRACE(list.what);
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        pex::PexClientUtil::ClearRecordedActions();
        EXPECT_EQ(list.make()->ExecuteCommand({}).get(), nullptr);
        ASSERT_EQ(pex::PexClientUtil::GetRecordedActions().size(), 1u);
        // The whole list of warnings is compared, so the missing document must be reported once
        // and nothing may be tried after it.
        EXPECT_EQ(WarningMessages(), std::vector<std::wstring>{L"pDoc为空"});
    }
}

} // namespace
