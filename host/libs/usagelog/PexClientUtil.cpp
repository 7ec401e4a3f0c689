/*
 * Records user actions in memory and, while a log path is set, also appends each one to that file.
 * Both the records and the path live in one process-wide state that the static methods share. An
 * action is stored first and written second, so a failed write loses only the line in the file.
 */
#include "PexClientUtil.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

namespace pex
{
namespace
{

struct UsageLogState
{
    std::vector<PexActionRecord> records;
    std::wstring logFilePath;
};

// Created on first use, so callers need no set-up step.
UsageLogState& State()
{
    static UsageLogState state;
    return state;
}

// Joins the pairs in key order, as the map sorts them: b=2 and a=1 give "a=1;b=2".
QString PropertiesText(const PexActionProperties& properties)
{
    QStringList pairs;
    for (const auto& [key, value] : properties)
        pairs << QString::fromStdWString(key) + "=" + QString::fromStdWString(value);
    return pairs.join(';');
}

// Opens and closes the file for each record. A line holds time, action, group, properties and
// extra properties, separated by tabs; logNow is not written.
bool AppendToLogFile(const std::wstring& path, const PexActionRecord& record)
{
    QFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    const QString line =
        QStringList{QDateTime::currentDateTime().toString(Qt::ISODate),
                    QString::fromStdWString(record.action), QString::fromStdWString(record.group),
                    PropertiesText(record.properties), PropertiesText(record.extraProperties)}
            .join('\t') +
        "\n";
    // QFile::write returns -1 on failure.
    return file.write(line.toUtf8()) >= 0;
}

} // namespace

// Returns true when no log file is set; false means that the line could not be written, though the
// record is kept.
bool PexClientUtil::InsertAnotherActionAndLog(const std::wstring& action, const std::wstring& group,
                                              bool logNow, const PexActionProperties& properties,
                                              const PexActionProperties& extraProperties)
{
    UsageLogState& state = State();
    state.records.push_back(PexActionRecord{action, group, logNow, properties, extraProperties});
    if (state.logFilePath.empty())
        return true;
    return AppendToLogFile(state.logFilePath, state.records.back());
}

// Refers to the live list, so later inserts and clears show through it.
const std::vector<PexActionRecord>& PexClientUtil::GetRecordedActions()
{
    return State().records;
}

void PexClientUtil::ClearRecordedActions()
{
    State().records.clear();
}

void PexClientUtil::SetLogFilePath(const std::wstring& path)
{
    State().logFilePath = path;
}

std::wstring PexClientUtil::GetLogFilePath()
{
    return State().logFilePath;
}

} // namespace pex
