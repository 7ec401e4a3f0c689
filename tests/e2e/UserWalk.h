#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace e2e
{

// One thing a user does when the application is ready for it: a window of the module shows,
// or the element view waits for a pick.
struct Step
{
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
};

// The next modal window not handled before.
Step OnModal(const std::string& what, std::function<void(QWidget*)> act);
// The element view in pick mode.
Step OnPick(const std::string& what, std::function<void()> act);

// Runs `start`, then does each step as it becomes ready, in order, until every step is done and
// the application is idle again: no queued command, no modal window, no pick. A step that never
// becomes ready fails the test with its name.
void Walk(const std::vector<Step>& steps, const std::function<void()>& start);

// The texts the spreadsheet of a viewer shows, row by row.
std::vector<QStringList> SheetTexts(QWidget* viewer);
// Clicks the push button of that object name in `window`; fails when there is none.
void Click(QWidget* window, const char* objectName);
// Saves a picture of the window into the test's folder.
void Grab(QWidget* window, const QString& fileName);

} // namespace e2e
