#pragma once

#include "CommandBase.h"
#include "CommandParameters.h"
#include "ElementId.h"

#include <string>
#include <vector>

// Stands in for a command the dialogs hand over to: registered under its id while it lives, it
// notes the template and table ids of every run.
class CommandRecorder
{
public:
    struct Run
    {
        tolv::ElementId templateId = tolv::ElementId::InvalidID;
        tolv::ElementId tableId = tolv::ElementId::InvalidID;
        bool operator==(const Run& other) const
        {
            return templateId == other.templateId && tableId == other.tableId;
        }
    };

    explicit CommandRecorder(const std::wstring& commandId);
    ~CommandRecorder();
    CommandRecorder(const CommandRecorder&) = delete;
    CommandRecorder& operator=(const CommandRecorder&) = delete;

    // Runs what was sent; the command manager queues it until the event loop gets to it.
    static void RunPendingCommands();

    const std::vector<Run>& Runs() const { return m_runs; }

private:
    class Command;

    std::wstring m_commandId;
    std::vector<Run> m_runs;
};
