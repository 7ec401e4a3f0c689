/*
 * Turns a command identifier into its menu text through a fixed table, built on the first call; an
 * identifier without an entry is returned as it is.
 */
#include "OxCommandLabels.h"

#include <map>

namespace ox
{

QString OxCommandLabels::GetLabel(const std::wstring& commandId)
{
    // Keys are compared exactly, case included: `oxExportDetailList` finds its text,
    // `OxExportDetailList` would come back unchanged. The texts must be UTF-8, as fromUtf8 reads
    // them.
    static const std::map<std::wstring, const char*> labels = {
        {L"OxDetailListExportParams", "导出类别参数"},
        {L"OxDetailListExportSelectedElementParams", "导出选中构件参数"},
        {L"OxCreatCivilConstructionDetailListCommand", "混凝土工程量明细表"},
        {L"OxConstructionMachineryDetailListCommand", "施工机械明细表"},
        {L"OxCreatCustomizeDetailListCommand", "自定义明细表"},
        {L"oxCreateDetailListConfigDialog", "明细表设置"},
        {L"oxCreateDetailListDisplayDialog", "显示明细表"},
        {L"OxCreatDoorAndWindowDetailListCommand", "门窗明细表"},
        {L"OxCreatFormworkContactAreaDetailListCmd", "模板接触面积明细表"},
        {L"OxCreatTemporaryFacilityDetailListCommand", "临建设施明细表"},
        {L"oxExportDetailList", "导出明细表"},
        {L"oxRemoveDetailList", "删除明细表"},
    };
    auto it = labels.find(commandId);
    return it == labels.end() ? QString::fromStdWString(commandId) : QString::fromUtf8(it->second);
}

} // namespace ox
