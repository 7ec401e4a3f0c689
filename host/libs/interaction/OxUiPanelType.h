#pragma once

namespace ox
{

// The application's panels that can be locked while the user picks in the element view.
enum OxUiPanelType
{
    OxUiPanelType_ModelView = 0,
    OxUiPanelType_Property = 1,
    OxUiPanelType_Output = 2,
    OxUiPanelType_StatusBar = 3,
    OxUiPanelType_ToolBar = 4,
};

} // namespace ox
