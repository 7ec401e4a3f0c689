#pragma once

#include <string>
#include <vector>

namespace ox
{

// Where the detail-list data files lie: the folder "OxDetailList" beside the executable,
// and the per-user copy of the database that the module provisions.
class OxDetailListDataFiles
{
public:
    // Each path is empty when the executable's folder is not known (never relative).
    // The data folder ends with a separator.
    static std::wstring GetDataFolderPath();
    static std::wstring GetCategoriesFilePath();
    // The database files to try in turn: the per-user copy when it exists, then the data
    // folder's file.
    static std::vector<std::wstring> GetDatabaseFilePaths();
};

} // namespace ox
