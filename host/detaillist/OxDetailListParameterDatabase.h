#pragma once

#include "OxDetailListParamInfo.h"
#include "UniIdentity.h"

#include <map>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ox
{

// The detail-list database file "OxDetailList.db", opened read-only: the parameters each
// category knows (table CategoryParameter) and the names hidden from the columns (table
// HiddenParameter, where the category "*" stands for every category). Answers are cached
// per category; the file is never written.
class OxDetailListParameterDatabase
{
public:
    // Opens the first of the files that opens as such a database; each one that does not gives
    // a developer warning, and when none does the database is empty. A file locked by another
    // process is waited for a moment first.
    explicit OxDetailListParameterDatabase(const std::vector<std::wstring>& paths);
    ~OxDetailListParameterDatabase();
    OxDetailListParameterDatabase(const OxDetailListParameterDatabase&) = delete;
    OxDetailListParameterDatabase& operator=(const OxDetailListParameterDatabase&) = delete;

    bool IsOpen() const { return m_db != nullptr; }
    // In the database's order (column Position).
    const std::vector<OxDetailListParamInfo>& GetParameters(const tolv::UniIdentity& categoryUid) const;
    // Names hidden for this category, the ones hidden for every category included.
    const std::set<std::wstring>& GetHiddenNames(const tolv::UniIdentity& categoryUid) const;

private:
    bool Open(const std::wstring& path);
    void Close();
    bool Prepare(const char* sql, sqlite3_stmt*& statement);
    std::vector<OxDetailListParamInfo> QueryParameters(const tolv::UniIdentity& categoryUid) const;
    std::set<std::wstring> QueryHiddenNames(const tolv::UniIdentity& categoryUid) const;
    // The reason defaults to SQLite's last error.
    void Warn(const std::wstring& what, std::wstring reason = std::wstring()) const;

    std::wstring m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_parametersQuery = nullptr;
    sqlite3_stmt* m_hiddenQuery = nullptr;
    mutable std::map<tolv::UniIdentity, std::vector<OxDetailListParamInfo>> m_parameters;
    mutable std::map<tolv::UniIdentity, std::set<std::wstring>> m_hiddenNames;
};

} // namespace ox
