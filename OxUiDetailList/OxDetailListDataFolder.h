#pragma once

#include <QString>

#include <string>

namespace ox
{

// The directory of a file path, cut after its last separator ('/' or '\'), so that a file name can
// be appended directly; empty when the path holds no separator.
std::wstring GetDirectoryOfPath(const std::wstring& filePath);

// The directory of the running process's executable (the host's, not this library's), ending
// with a separator; empty when the executable cannot be found. The data folder "OxDetailList"
// lies there.
std::wstring GetExecutableDirectory();

// Makes sure the per-user folder holds a usable copy of the detail-list database: copies
// "OxDetailList/OxDetailList.db" of the executable directory to "OxDetailList.db" in the folder
// when the copy is missing, or is not a regular non-empty file. Failures are developer warnings.
void ProvisionDetailListDb(const QString& userDataLocation, const std::wstring& executableDirectory);

} // namespace ox
