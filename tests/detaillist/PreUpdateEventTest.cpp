/*
 * Checks the event raised before a detail list is filled: which handlers are told, what they are
 * told, and that a change they make reaches the table. Each test registers recording handlers with
 * the shared manager, writes a template over a small model and calls MakeTable, during which the
 * event runs. The handlers keep the arguments for later comparison and can run an action in the
 * middle of the event. A list scoped to a storey reports element ids, one over the whole project
 * reports categories instead.
 */
#include "BuiltInParameterUniIdentities.h"
#include "DetailListTestTemplates.h"
#include "IElementParameters.h"
#include "IOxDetailListPreUpdateEventArgs.h"
#include "IOxDetailListPreUpdateEventHandler.h"
#include "IOxDetailListPreUpdateEventMgr.h"
#include "IParameter.h"
#include "ScheduleModel.h"
#include "StrovinCategoryUniIdentities.h"

#include <gtest/gtest.h>

#include <functional>

using namespace detaillisttest;

namespace
{
using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;

// The stored arguments are those of the latest call, while the count adds up over all calls.
class RecordingHandler : public ox::IOxDetailListPreUpdateEventHandler
{
public:
    void OnPreUpdate(ox::IOxDetailListPreUpdateEventArgs* args) override
    {
        ++calls;
        document = args->GetDocument();
        ids = args->GetElementIds();
        categories = args->GetCategoryUids();
        templateId = args->GetTemplateId();
        // Runs after the arguments are stored, so they show the event as it arrived; without an
        // action the handler only records.
        if (action)
            action();
    }

    int calls = 0;
    tolv::IDocument* document = nullptr;
    std::vector<tolv::ElementId> ids;
    std::vector<tolv::UniIdentity> categories;
    tolv::ElementId templateId;
    std::function<void()> action;
};

class PreUpdateEventTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The manager is shared between tests but the handlers are members of the fixture, so one
        // left registered would dangle once the test ends. Either may already be removed, or never
        // have been added, by this point.
        ox::IOxDetailListPreUpdateEventMgr::GetInstance()->RemoveHandler(&m_first);
        ox::IOxDetailListPreUpdateEventMgr::GetInstance()->RemoveHandler(&m_second);
    }

    ox::IOxDetailListTemplate* Template(int scopeType, const std::wstring& setting)
    {
        TemplateDefinition definition;
        definition.categories = {S::BICU_FRAMED_COLUMN, S::BICU_SHEAR_WALL};
        definition.columns = {{L"类型名称", 4, {}, false}, {L"体积", 3, P::PARAM_VOLUME, true}};
        definition.scopeType = scopeType;
        definition.scopeSetting = setting;
        return WriteTemplate(m_building.model.Doc(), definition);
    }

    ScheduleModel m_building;
    RecordingHandler m_first;
    RecordingHandler m_second;
};

TEST_F(PreUpdateEventTest, HandlersHearOfTheElementsBeforeTheyAreCounted)
{
    ox::IOxDetailListPreUpdateEventMgr* manager = ox::IOxDetailListPreUpdateEventMgr::GetInstance();
    manager->AddHandler(&m_first);
    // Registering the same handler again brings no second call: the count expected below is 1.
    manager->AddHandler(&m_first);
    ox::IOxDetailListTemplate* t = Template(1, L"{\"统计楼层\":[\"1F\"]}");
    // The handler brings a value up to date; the table shows the new value.
    m_first.action = [this]
    {
        tolv::IElementParameters* parameters =
            m_building.model.Doc().GetElement(m_building.e3)->GetElementParameters();
        tolv::OwnerPtr<tolv::IParameter> volume = parameters->GetParameterByUid(P::PARAM_VOLUME);
        volume->SetValueAsDouble(10.0);
        // The changed parameter is handed back to the element here, while the event is still
        // running and before the volumes are summed.
        parameters->SetParameter(volume.get(), nullptr);
    };
    const ox::IOxDetailListTable* table = MakeTable(m_building.model.Doc(), t);

    EXPECT_EQ(m_first.calls, 1);
    EXPECT_EQ(m_first.document, &m_building.model.Doc());
    EXPECT_EQ(m_first.ids, (std::vector<tolv::ElementId>{m_building.e2, m_building.e3, m_building.e5}));
    EXPECT_TRUE(m_first.categories.empty());
    EXPECT_EQ(m_first.templateId, t->GetElementId());
    const Grid grid = ReadGrid(*table);
    // Title, headings, two type rows and the total. The total of 13.00 includes the new 10.00,
    // which leaves 3.00 for the other row.
    ASSERT_EQ(grid.size(), 5u);
    EXPECT_EQ(grid[3], (std::vector<std::wstring>{L"KZ2", L"10.00"}));
    EXPECT_EQ(grid[4], (std::vector<std::wstring>{L"合计", L"13.00"}));
}

TEST_F(PreUpdateEventTest, AHandlerRemovedWhileTheEventRunsIsNotTold)
{
    ox::IOxDetailListPreUpdateEventMgr* manager = ox::IOxDetailListPreUpdateEventMgr::GetInstance();
    manager->AddHandler(&m_first);
    manager->AddHandler(&m_second);
    // The first handler is registered first and removes the second before its turn comes, so the
    // second count stays at 0.
    m_first.action = [&] { manager->RemoveHandler(&m_second); };
    MakeTable(m_building.model.Doc(), Template(0, L""));
    EXPECT_EQ(m_first.calls, 1);
    EXPECT_EQ(m_second.calls, 0);
    // The whole project: the categories tell the elements.
    EXPECT_TRUE(m_first.ids.empty());
    EXPECT_EQ(m_first.categories,
              (std::vector<tolv::UniIdentity>{S::BICU_FRAMED_COLUMN, S::BICU_SHEAR_WALL}));

    // With its handler removed, another table leaves the count at 1.
    manager->RemoveHandler(&m_first);
    MakeTable(m_building.model.Doc(), Template(0, L""));
    EXPECT_EQ(m_first.calls, 1);
}

} // namespace
