#pragma once

#include <QString>

class QWidget;
class WyTitleBar;

namespace ox
{

// The frame that every dialog of the module shares: the application's style sheet for dialogs
// with their own title bar, the title bar itself, and the palette of the settings dialogs.
class OxDetailListDialogFrame
{
public:
    // The style sheet of dialogs framed by WyTitleBar, and the property that selects it.
    static void ApplyStyleSheet(QWidget* pDialog);
    // Title text only: no icon, no maximise or minimise button; as high as its content.
    static void InitTitleBar(WyTitleBar* pTitleBar, const QString& title);
    // White base, grey window; all grey when disabled.
    static void ApplySettingsPalette(QWidget* pDialog);
};

} // namespace ox
