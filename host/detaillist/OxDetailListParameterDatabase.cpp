/*
 * Answers what parameters and hidden names a category has from a SQLite file, through two
 * statements prepared once at opening. The constructor tries the paths in turn; a failed Open
 * releases what it acquired, so m_db is either null or comes with both statements ready. The
 * getters look in their map first and run the query only for a category not met before, so an
 * answer, even an empty one, stays for the object's lifetime. Const getters still rebind the
 * shared statements and fill the maps without a lock, so threads sharing an object must take
 * turns.
 */
#include "OxDetailListParameterDatabase.h"

#include "DebugMessageMgr.h"
#include "FileSystem.h"
#include "GuidUtils.h"
#include "OxDetailListValueStorageType.h"
#include "StringUtil.h"

#include <sqlite3.h>

namespace ox
{

namespace
{
// How long a query waits for another process's write lock before it gives up.
constexpr int BusyTimeoutMilliseconds = 2000;
// QueryParameters reads the columns by position, 0 to 5, so a change to this list must be made
// there too.
constexpr const char* ParametersSql =
    "SELECT Name, ValueType, DefinitionGuid, IsTypeParameter, IsReadOnly, DriveExpression "
    "FROM CategoryParameter WHERE CategoryGuid = ?1 ORDER BY Position";
constexpr const char* HiddenSql =
    "SELECT Name FROM HiddenParameter WHERE CategoryGuid = ?1 OR CategoryGuid = '*'";

// A NULL column gives a null pointer, read here as empty text.
std::wstring ColumnText(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? tolv::StringUtil::ToWString(reinterpret_cast<const char*>(text)) : std::wstring();
}

// A missing or malformed GUID gives InvalidUid, and the record is still kept.
tolv::UniIdentity ColumnUid(sqlite3_stmt* statement, int column)
{
    tolv::GUID guid;
    return tolv::GuidUtils::TryParse(ColumnText(statement, column), guid) ? tolv::UniIdentity(guid)
                                                                          : tolv::UniIdentity::InvalidUid;
}

// Binds the category's identity text as the statement's only parameter.
bool BindCategory(sqlite3_stmt* statement, const tolv::UniIdentity& categoryUid)
{
    // SQLite refuses to bind to a statement that has been stepped and not reset.
    sqlite3_reset(statement);
    const std::string text = tolv::StringUtil::ToString(categoryUid.GetGuidString());
    // SQLITE_TRANSIENT makes SQLite copy the text, because the local string is gone before the
    // first step.
    return sqlite3_bind_text(statement, 1, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

// Relies on None being the lowest value and Text the highest; a type added outside that range
// would have its records skipped.
bool IsKnownValueType(int type)
{
    return type >= OxDetailListValueStorageTypes::None && type <= OxDetailListValueStorageTypes::Text;
}
} // namespace

OxDetailListParameterDatabase::OxDetailListParameterDatabase(const std::vector<std::wstring>& paths)
{
    if (paths.empty())
        TOLV_DEBUG_WARN(L"没有明细表数据库文件", L"", L"");
    for (std::size_t i = 0; i < paths.size(); ++i)
    {
        if (Open(paths[i]))
            return;
        // With two paths, a failure of the first announces the second; a failure of the last
        // announces nothing more.
        if (i + 1 < paths.size())
            TOLV_DEBUG_WARN(L"改用明细表数据库：" + paths[i + 1], L"", L"");
    }
}

bool OxDetailListParameterDatabase::Open(const std::wstring& path)
{
    // Set before the checks, because Warn names this path.
    m_path = path;
    std::wstring reason;
    // SQLite would open an empty name as a temporary database; a folder or device is no database.
    if (!tolv::FileSystem::CheckInputFile(path, 0, reason))
    {
        Warn(L"无法打开明细表数据库", reason);
        return false;
    }
    const std::string utf8 = tolv::StringUtil::ToString(path);
    if (sqlite3_open_v2(utf8.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        // Warn comes before Close: a failed open can still leave a handle, which holds the error
        // text and must be closed.
        Warn(L"无法打开明细表数据库");
        Close();
        return false;
    }
    // Must precede Prepare, whose reading of the schema can already meet a lock.
    sqlite3_busy_timeout(m_db, BusyTimeoutMilliseconds);
    // Preparing reads the schema, so a file that is not our database fails here already.
    if (!Prepare(ParametersSql, m_parametersQuery) || !Prepare(HiddenSql, m_hiddenQuery))
    {
        Close();
        return false;
    }
    return true;
}

OxDetailListParameterDatabase::~OxDetailListParameterDatabase()
{
    Close();
}

void OxDetailListParameterDatabase::Close()
{
    // Statements go first, since sqlite3_close refuses a connection that still has some. Null
    // pointers are accepted by all three calls, so a half-opened database closes the same way.
    sqlite3_finalize(m_parametersQuery);
    sqlite3_finalize(m_hiddenQuery);
    sqlite3_close(m_db);
    m_parametersQuery = nullptr;
    m_hiddenQuery = nullptr;
    m_db = nullptr;
}

bool OxDetailListParameterDatabase::Prepare(const char* sql, sqlite3_stmt*& statement)
{
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) == SQLITE_OK)
        return true;
    Warn(L"明细表数据库格式不正确");
    return false;
}

void OxDetailListParameterDatabase::Warn(const std::wstring& what, std::wstring reason) const
{
    // Without a connection there is no SQLite error to ask for, and the message ends with the
    // path.
    if (reason.empty() && m_db)
        reason = tolv::StringUtil::ToWString(sqlite3_errmsg(m_db));
    TOLV_DEBUG_WARN(what + L"：" + m_path + (reason.empty() ? L"" : L"（" + reason + L"）"), L"", L"");
}

const std::vector<OxDetailListParamInfo>&
OxDetailListParameterDatabase::GetParameters(const tolv::UniIdentity& categoryUid) const
{
    auto found = m_parameters.find(categoryUid);
    // References handed out stay valid, because a map does not move its entries when others are
    // added.
    if (found == m_parameters.end())
        found = m_parameters.emplace(categoryUid, QueryParameters(categoryUid)).first;
    return found->second;
}

const std::set<std::wstring>&
OxDetailListParameterDatabase::GetHiddenNames(const tolv::UniIdentity& categoryUid) const
{
    auto found = m_hiddenNames.find(categoryUid);
    if (found == m_hiddenNames.end())
        found = m_hiddenNames.emplace(categoryUid, QueryHiddenNames(categoryUid)).first;
    return found->second;
}

std::vector<OxDetailListParamInfo>
OxDetailListParameterDatabase::QueryParameters(const tolv::UniIdentity& categoryUid) const
{
    std::vector<OxDetailListParamInfo> parameters;
    // Without an open database the statement is null too, so it must not be bound.
    if (!m_db || !BindCategory(m_parametersQuery, categoryUid))
        return parameters;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(m_parametersQuery)) == SQLITE_ROW)
    {
        const std::wstring name = ColumnText(m_parametersQuery, 0);
        const int valueType = sqlite3_column_int(m_parametersQuery, 1);
        // One bad record is skipped with a warning and the rest are still read.
        if (name.empty() || !IsKnownValueType(valueType))
        {
            Warn(L"明细表数据库中有无效的参数记录：" + categoryUid.GetGuidString() + L" " + name);
            continue;
        }
        parameters.emplace_back(
            name, valueType, ColumnUid(m_parametersQuery, 2), sqlite3_column_int(m_parametersQuery, 3) != 0,
            sqlite3_column_int(m_parametersQuery, 4) != 0, ColumnText(m_parametersQuery, 5));
    }
    // The loop also ends on an error; the rows read until then are returned and cached.
    if (step != SQLITE_DONE)
        Warn(L"读取明细表数据库失败");
    // Ends the read, so that no lock on the file is held between queries.
    sqlite3_reset(m_parametersQuery);
    return parameters;
}

std::set<std::wstring>
OxDetailListParameterDatabase::QueryHiddenNames(const tolv::UniIdentity& categoryUid) const
{
    std::set<std::wstring> names;
    if (!m_db || !BindCategory(m_hiddenQuery, categoryUid))
        return names;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(m_hiddenQuery)) == SQLITE_ROW)
        names.insert(ColumnText(m_hiddenQuery, 0));
    if (step != SQLITE_DONE)
        Warn(L"读取明细表数据库失败");
    sqlite3_reset(m_hiddenQuery);
    return names;
}

} // namespace ox
