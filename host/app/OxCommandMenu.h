#pragma once

#include "CommandParameters.h"

#include <QMenu>

#include <string>

namespace ox
{

// The commands a user starts, in groups: the lists to make, what acts on the list selected in
// the model-view panel, the parameter exports; then any other registered command, in the order
// of registration. Each time the menu opens it is rebuilt, and each entry is enabled and
// visible as its command answers then; an entry that acts on a selected list or on selected
// elements is enabled only while there is one.
class OxCommandMenu : public QMenu
{
    Q_OBJECT

public:
    explicit OxCommandMenu(const QString& title, QWidget* parent = nullptr);

    void Rebuild();
    // The entry of a command, or null.
    QAction* FindAction(const std::wstring& commandId) const;

signals:
    // A command did not run (unknown or disabled by the time it was chosen, or what it acts on
    // is no longer selected).
    void commandFailed(const QString& commandId);

private:
    // What an entry acts on besides the current document.
    enum class Target
    {
        Document,
        // The selected list, handed to the command in its parameters.
        ListInParameters,
        // The same, when the list was made in the configuration dialog.
        ConfigurableListInParameters,
        // The selected list, which the command finds in the panel itself.
        ListInPanel,
        SelectedElements,
    };

    void AddEntry(const std::wstring& commandId, Target target);
    void RunCommand(const std::wstring& commandId, Target target);
    static bool IsAvailable(Target target);
    static bool MakeParameters(Target target, tolv::CommandParameters& parameters);
};

} // namespace ox
