#pragma once

#include <QMenu>

#include <string>

namespace ox
{

// A menu with every command of the command manager, in registration order. Each time it
// opens it is rebuilt, and each entry is enabled and visible as its command answers then.
class OxCommandMenu : public QMenu
{
    Q_OBJECT

public:
    explicit OxCommandMenu(const QString& title, QWidget* parent = nullptr);

    void Rebuild();
    // The entry of a command, or null.
    QAction* FindAction(const std::wstring& commandId) const;

signals:
    // A command did not run (unknown or disabled by the time it was chosen).
    void commandFailed(const QString& commandId);

private:
    void RunCommand(const std::wstring& commandId);
};

} // namespace ox
