#pragma once

#include <QString>

#include <functional>

class QAbstractItemView;
class QDialog;
class QModelIndex;
class QWidget;

namespace scopetest
{

// Runs `dialog` modally while `drive` acts on it once it is shown; the result of exec.
int ExecDriven(QDialog& dialog, std::function<void(QWidget*)> drive);

// Clicks the close button of the dialog's title bar.
void ClickTitleBarClose(QWidget* dialog);

// Sends a key press and release to the widget that has the focus in `dialog`.
void PressKey(QWidget* dialog, int key);

// Clicks with the mouse on the check box of the item at `index` (the view must be shown).
void ClickCheckBox(QAbstractItemView* view, const QModelIndex& index);

// A text as the user sees it, from UTF-8 source text.
inline QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace scopetest
