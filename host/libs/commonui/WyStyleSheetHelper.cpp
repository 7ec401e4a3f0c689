#include "WyStyleSheetHelper.h"

namespace
{

// One light theme; the frame and the title bar only apply to dialogs that ask for them. It sets
// no sizes: the dialogs' forms place and size their widgets themselves.
const wchar_t kLightStyle[] = LR"QSS(
QDialog[use_rilp_title="true"] {
    background-color: #f0f0f0;
    border: 1px solid #2f5597;
    font-family: "微软雅黑", "Microsoft YaHei", "WenQuanYi Micro Hei";
    font-size: 9pt;
}
QDialog[use_rilp_title="true"] WyTitleBar {
    background-color: #2f5597;
}
QDialog[use_rilp_title="true"] WyTitleBar QLabel#titleText {
    color: #ffffff;
    font-weight: bold;
}
QDialog[use_rilp_title="true"] WyTitleBar QToolButton {
    border: none;
    padding: 2px;
}
QDialog[use_rilp_title="true"] WyTitleBar QToolButton:hover {
    background-color: #4a70b8;
}
)QSS";

} // namespace

WyStyleSheetHelper* WyStyleSheetHelper::Instance()
{
    static WyStyleSheetHelper instance;
    return &instance;
}

std::wstring WyStyleSheetHelper::GetCurrentStyleData() const
{
    return kLightStyle;
}
