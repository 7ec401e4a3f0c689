/*
 * Connects the module to its host when the add-in starts and disconnects it when the add-in ends.
 * InitializeAddin has the single manager create its handlers and hand them to the model-view panel
 * and the journal, then prepares the detail-list database. The manager owns the handlers while the
 * host works with plain pointers to them, so they have to be taken back before they are replaced
 * or deleted. m_bRegistered records which state holds and makes a repeated UnRegister harmless.
 */
#include "OxUiDetailList.h"

#include "Event/OxDetailListChangeEventElementFilter.h"
#include "Event/OxDetailListDocumentEventHandler.h"
#include "Event/OxDetailListModelViewDlgContextMenuEventHandler.h"
#include "Event/OxDetailListModelViewDlgDeleteKeyEventHandler.h"
#include "Event/OxDetailListModelViewDlgDoubleClickEventHandler.h"
#include "Event/OxDetailListModelViewDlgRefreshEventHandler.h"
#include "IModelViewDlg.h"
#include "Interaction/OxDetailListJournalEventReceiver.h"
#include "JournalUtils.h"
#include "OxDetailListDataFolder.h"
#include "OxUiDebugWarn.h"

#include <QStandardPaths>

namespace ox
{
namespace
{

const std::wstring ModelViewDlgId = L"oxModelViewDlg";
const std::wstring ChangeEventElementFilterName = L"OxDetailListChangeEventElementFilter";

IModelViewDlg* GetModelViewDlg()
{
    IModelViewDlg* pModelViewDlg = IModelViewDlg::Get(ModelViewDlgId);
    // Only a warning: Register and UnRegister both carry on with their remaining work when there
    // is no panel.
    if (!pModelViewDlg)
        OX_UI_WARN(L"模型视图面板oxModelViewDlg不存在");
    return pModelViewDlg;
}

void InitializeDetailListDb()
{
    // Qt builds this per-user path from the organisation and application names, so both must be
    // set before the add-in is initialized. Qt only names the folder and does not create it.
    ProvisionDetailListDb(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
                          GetExecutableDirectory());
}

} // namespace

OxUiDetailListRegisterManager* OxUiDetailListRegisterManager::Get()
{
    static OxUiDetailListRegisterManager s_manager;
    return &s_manager;
}

OxUiDetailListRegisterManager::OxUiDetailListRegisterManager() : m_bRegistered(false) {}

OxUiDetailListRegisterManager::~OxUiDetailListRegisterManager()
{
    // Deleting a handler the panel still holds would leave it a dangling pointer.
    if (m_bRegistered)
        UnRegister();
    m_changeEventElementFilterName.clear();
    m_opJournalEventReceiver.reset();
    m_opDeleteKeyEventHandler.reset();
    m_opDoubleClickEventHandler.reset();
    m_opContextMenuEventHandler.reset();
    m_opRefreshEventHandler.reset();
}

void OxUiDetailListRegisterManager::Register()
{
    // The new objects replace the old ones, which must not stay with the panel once deleted.
    if (m_bRegistered)
        UnRegister();

    m_opRefreshEventHandler.reset(new OxDetailListModelViewDlgRefreshEventHandler());
    m_opContextMenuEventHandler.reset(new OxDetailListModelViewDlgContextMenuEventHandler());
    m_opDoubleClickEventHandler.reset(new OxDetailListModelViewDlgDoubleClickEventHandler());
    m_opDeleteKeyEventHandler.reset(new OxDetailListModelViewDlgDeleteKeyEventHandler());
    if (IModelViewDlg* pModelViewDlg = GetModelViewDlg())
    {
        pModelViewDlg->AddRefreshEventHandler(m_opRefreshEventHandler.get());
        pModelViewDlg->AddContextMenuEventHandler(m_opContextMenuEventHandler.get());
        pModelViewDlg->AddDoubleClickEventHandler(m_opDoubleClickEventHandler.get());
        pModelViewDlg->AddDeleteKeyEventHandler(m_opDeleteKeyEventHandler.get());

        // The filter, unlike the handlers, passes into the panel's ownership. Its name is read
        // before the move because opFilter is empty afterwards, and the name is what UnRegister
        // uses to remove it.
        tolv::OwnerPtr<IOxChangeEventElementFilter> opFilter(
            new OxDetailListChangeEventElementFilter(pModelViewDlg, ChangeEventElementFilterName));
        m_changeEventElementFilterName = opFilter->GetFilterName();
        pModelViewDlg->AddChangeEventElementFilter(std::move(opFilter));
    }

    m_opJournalEventReceiver.reset(new OxDetailListJournalEventReceiver());
    tolv::JournalUtils::RegisterJournalRecordEventReceiver(m_opJournalEventReceiver.get());

    // Called for its effect alone; the returned object is not needed here.
    OxDetailListDocumentEventHandler::Get();
    // Set even when the panel was missing, because the journal receiver is registered in either
    // case and has to be taken back.
    m_bRegistered = true;
}

void OxUiDetailListRegisterManager::UnRegister()
{
    // The destructor may come here after UnInitializeAddin has already done the work; the flag
    // keeps the pointers from being removed twice.
    if (!m_bRegistered)
        return;
    IModelViewDlg* pModelViewDlg = GetModelViewDlg();
    if (pModelViewDlg)
    {
        pModelViewDlg->RemoveRefreshEventHandler(m_opRefreshEventHandler.get());
        pModelViewDlg->RemoveContextMenuEventHandler(m_opContextMenuEventHandler.get());
        pModelViewDlg->RemoveDoubleClickEventHandler(m_opDoubleClickEventHandler.get());
        pModelViewDlg->RemoveDeleteKeyEventHandler(m_opDeleteKeyEventHandler.get());
    }
    // Outside the panel check, since the journal registration does not depend on the panel.
    tolv::JournalUtils::UnregisterJournalRecordEventReceiver(m_opJournalEventReceiver.get());
    if (pModelViewDlg && !m_changeEventElementFilterName.empty())
        pModelViewDlg->RemoveChangeEventElementFilter(m_changeEventElementFilterName);
    m_bRegistered = false;
}

} // namespace ox

void InitializeAddin()
{
    ox::OxUiDetailListRegisterManager::Get()->Register();
    ox::InitializeDetailListDb();
}

void UnInitializeAddin()
{
    ox::OxUiDetailListRegisterManager::Get()->UnRegister();
}
