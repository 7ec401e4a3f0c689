#pragma once

#include <QString>

namespace ox
{

// The model oxhost opens when none is named: a copy of the sample building in the user's data
// folder, made from the sample on the first start and kept afterwards, so that saving changes
// the copy and never the sample.
class OxWorkingCopy
{
public:
    // Where the copy lives; empty when the platform names no data folder.
    static QString GetPath();
    // The copy's path, made from `samplePath` first when there is none yet; empty, with the
    // reason in `errorMessage`, when it cannot be made.
    static QString Prepare(const QString& samplePath, QString& errorMessage);
};

} // namespace ox
