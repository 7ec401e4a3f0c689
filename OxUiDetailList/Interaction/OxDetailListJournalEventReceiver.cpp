/*
 * Decides which widgets the journal leaves out: the base receiver's refusal stands, and a widget
 * it would record is then refused only when it is a row of the chosen-column list.
 */
#include "OxDetailListJournalEventReceiver.h"

#include "IJournalUiObject.h"
#include "OxUiDebugWarn.h"
#include "UI/Dlg/OxParamListItemWidget.h"

#include <QObject>

namespace ox
{

bool OxDetailListJournalEventReceiver::ShouldIgnoreRecordQWidget(
    const tolv::IJournalUiObject* pUiObject) const
{
    if (OxJournalRecordEventReceiver::ShouldIgnoreRecordQWidget(pUiObject))
        return true;
    if (!pUiObject)
    {
        OX_UI_WARN(L"pUIObject为空");
        return false;
    }
    const tolv::Any uiObject = pUiObject->GetUiObject();
    QObject* pObject = uiObject.Is<QObject*>() ? uiObject.Cast<QObject*>() : nullptr;
    if (!pObject)
    {
        OX_UI_WARN(L"输入pIUIObject中存储的控件对象类型不是QObject");
        return false;
    }
    // The cast gives null for other widgets, so those are still recorded.
    return dynamic_cast<OxParamListItemWidget*>(pObject) != nullptr;
}

} // namespace ox
