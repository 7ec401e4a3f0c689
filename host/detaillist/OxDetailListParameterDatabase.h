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
    // A file that is missing or not such a database gives a developer warning and an empty
    // database.
    explicit OxDetailListParameterDatabase(const std::wstring& path);
    ~OxDetailListParameterDatabase();
    OxDetailListParameterDatabase(const OxDetailListParameterDatabase&) = delete;
    OxDetailListParameterDatabase& operator=(const OxDetailListParameterDatabase&) = delete;

    bool IsOpen() const { return m_db != nullptr; }
    // In the database's order (column Position).
    const std::vector<OxDetailListParamInfo>& GetParameters(const tolv::UniIdentity& categoryUid) const;
    // Names hidden for this category, the ones hidden for every category included.
    const std::set<std::wstring>& GetHiddenNames(const tolv::UniIdentity& categoryUid) const;

private:
    void Close();
    bool Prepare(const char* sql, sqlite3_stmt*& statement);
    std::vector<OxDetailListParamInfo> QueryParameters(const tolv::UniIdentity& categoryUid) const;
    std::set<std::wstring> QueryHiddenNames(const tolv::UniIdentity& categoryUid) const;
    void Warn(const std::wstring& what) const;

    std::wstring m_path;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_parametersQuery = nullptr;
    sqlite3_stmt* m_hiddenQuery = nullptr;
    mutable std::map<tolv::UniIdentity, std::vector<OxDetailListParamInfo>> m_parameters;
    mutable std::map<tolv::UniIdentity, std::set<std::wstring>> m_hiddenNames;
};

} // namespace ox
