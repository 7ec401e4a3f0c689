/*
 * Checks how the program's directory is derived from its path and how the shipped detail list
 * database gets copied to the user's data location. ProvisioningFolder builds a throwaway host
 * folder with the shipped file in it. The provisioning cases change that folder, run
 * ProvisionDetailListDb on it, then compare the target file, the source file and the logged
 * warnings with what the case expects. Warnings are cleared after the preparation and before the
 * call, so that the log holds just the messages of the call.
 */
#include "OxDetailListDataFolder.h"
#include "WarningLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace
{

TEST(ExecutableDirectory, CutsAfterTheLastSeparatorOfEitherKind)
{
    struct Case
    {
        std::wstring path;
        std::wstring directory;
    };
    // The separator itself stays in the result, and the later one wins where both kinds occur:
    // "/opt/host\bin/oxhost" is cut after "bin/". A path without a separator has no directory part
    // and gives an empty string.
    const Case cases[] = {
        {L"/opt/host/bin/oxhost", L"/opt/host/bin/"},
        {L"C:\\Program Files\\Host\\host.exe", L"C:\\Program Files\\Host\\"},
        {L"/opt/host\\bin/oxhost", L"/opt/host\\bin/"},
        {L"/opt/host/bin/", L"/opt/host/bin/"},
        {L"/oxhost", L"/"},
        {L"oxhost", L""},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ox::GetDirectoryOfPath(c.path), c.directory)
            << QString::fromStdWString(c.path).toStdString();
}

TEST(ExecutableDirectory, IsTheRunningProgramsDirectoryWithATrailingSeparator)
{
    EXPECT_EQ(ox::GetExecutableDirectory(), (QCoreApplication::applicationDirPath() + "/").toStdWString());
}

// A host folder with the shipped database and a per-user data location, in a temporary folder.
class ProvisioningFolder
{
public:
    ProvisioningFolder()
    {
        // Only the host side is created. The user location stays absent until a case makes it,
        // which is what the case of the absent folder relies on.
        QDir().mkpath(m_root.filePath("bin/OxDetailList"));
        WriteFile(SourcePath(), Shipped);
    }

    bool IsValid() const { return m_root.isValid(); }
    QString Root() const { return m_root.path(); }
    QString ExecutableDirectory() const { return m_root.filePath("bin") + "/"; }
    QString SourcePath() const { return ExecutableDirectory() + "OxDetailList/OxDetailList.db"; }
    QString UserLocation() const { return m_root.filePath("home/.local/share/oxhost"); }
    QString TargetPath() const { return UserLocation() + "/OxDetailList.db"; }

    void Provision(const QString& executableDirectory) const
    {
        ox::ProvisionDetailListDb(UserLocation(), executableDirectory.toStdWString());
    }

    static void WriteFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened gives a null array, and QByteArray compares null equal to
        // empty, so this alone cannot tell a missing file from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The length is given because the text holds a zero byte, at which the constructor would
    // otherwise stop: 15 characters, the zero and 16 more make 32. The first 16 bytes are the
    // header of an SQLite 3 file.
    static inline const QByteArray Shipped = QByteArray("SQLite format 3\0shipped database", 32);

private:
    // Deletes the folder with its content when the object goes out of scope.
    QTemporaryDir m_root;
};

bool StartsWith(const std::wstring& text, const std::wstring& prefix)
{
    // A text shorter than the prefix compares unequal and gives false; starting at position 0 is
    // valid even for an empty text.
    return text.compare(0, prefix.size(), prefix) == 0;
}

TEST(DetailListDbProvisioning, CopiesOnlyWhatIsMissingOrUnusable)
{
    using Folder = ProvisioningFolder;
    // Has no SQLite header and must still be kept without a warning, so a target with content is
    // not judged by its header.
    const QByteArray ownCopy = "the user's own copy";
    const auto keepUsersCopy = [&](const Folder& f)
    {
        QDir().mkpath(f.UserLocation());
        Folder::WriteFile(f.TargetPath(), ownCopy);
    };
    const auto shippedDirectory = [](const Folder& f) { return f.ExecutableDirectory(); };
    struct Case
    {
        const char* name;
        std::function<void(const Folder&)> prepare;
        // A function and not a string, because the path depends on the temporary folder, which is
        // made anew for each case.
        std::function<QString(const Folder&)> executableDirectory;
        // What the target holds afterwards; null: it is no file.
        QByteArray expectedTarget;
        // Beginnings of the warnings, in order.
        std::vector<std::wstring> expectedWarnings;
    };
    const Case cases[] = {
        {"target present", keepUsersCopy, shippedDirectory, ownCopy, {}},
        {"target present, source absent",
         [&](const Folder& f)
         {
             // With a target in place the source is not needed, so its absence must not cause a
             // warning.
             keepUsersCopy(f);
             QFile::remove(f.SourcePath());
         },
         shippedDirectory,
         ownCopy,
         {}},
        {"target absent",
         [](const Folder& f) { QDir().mkpath(f.UserLocation()); },
         shippedDirectory,
         Folder::Shipped,
         {}},
        {"folder absent (with its parents)", [](const Folder&) {}, shippedDirectory, Folder::Shipped, {}},
        {"source absent",
         [](const Folder& f) { QFile::remove(f.SourcePath()); },
         shippedDirectory,
         QByteArray(),
         {L"OxDetailList.db数据库文件不存在"}},
        {"leftover empty target",
         [](const Folder& f)
         {
             QDir().mkpath(f.UserLocation());
             // Creates a file of zero bytes, which counts as unusable and is replaced after a
             // warning.
             Folder::WriteFile(f.TargetPath(), QByteArray(""));
         },
         shippedDirectory,
         Folder::Shipped,
         {L"OxDetailList.db副本不是有效的数据库文件"}},
        {"leftover empty folder as target",
         [](const Folder& f) { QDir().mkpath(f.TargetPath()); },
         shippedDirectory,
         Folder::Shipped,
         {L"OxDetailList.db副本不是有效的数据库文件"}},
        {"folder with content as target",
         [](const Folder& f)
         {
             // Unlike the empty folder in the case before, this one must not be deleted to make
             // room: the target stays a folder and a second warning says it could not be replaced.
             QDir().mkpath(f.TargetPath());
             Folder::WriteFile(f.TargetPath() + "/keep.txt", "kept");
         },
         shippedDirectory,
         QByteArray(),
         {L"OxDetailList.db副本不是有效的数据库文件", L"无法替换OxDetailList.db副本"}},
        {"executable directory with backslashes",
         [](const Folder&) {},
         [](const Folder& f) { return f.Root() + "\\bin\\"; },
         Folder::Shipped,
         {}},
        {"executable directory without a trailing separator",
         [](const Folder&) {},
         [](const Folder& f) { return f.Root() + "/bin"; },
         Folder::Shipped,
         {}},
        {"executable directory unknown",
         [](const Folder&) {},
         [](const Folder&) { return QString(); },
         QByteArray(),
         {L"可执行文件目录未知"}},
        {"relative executable directory",
         [](const Folder&) {},
         [](const Folder&) { return QString("bin/"); },
         QByteArray(),
         {L"可执行文件目录未知"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Folder folder;
        ASSERT_TRUE(folder.IsValid());
        c.prepare(folder);
        WarningLog::Clear();

        folder.Provision(c.executableDirectory(folder));

        const QFileInfo target(folder.TargetPath());
        // Tests for null, not for empty, since null is the mark for "no file at the target".
        if (c.expectedTarget.isNull())
        {
            EXPECT_FALSE(target.isFile());
        }
        else
        {
            EXPECT_EQ(Folder::ReadFile(folder.TargetPath()), c.expectedTarget);
        }
        // Provisioning must leave the shipped file as it was; the cases that removed it skip this
        // check.
        if (QFileInfo::exists(folder.SourcePath()))
        {
            EXPECT_EQ(Folder::ReadFile(folder.SourcePath()), Folder::Shipped);
        }
        const std::vector<std::wstring> warnings = WarningLog::Messages();
        // Stops the test on a different count, as the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(warnings.size(), c.expectedWarnings.size());
        for (size_t i = 0; i < warnings.size(); ++i)
            EXPECT_TRUE(StartsWith(warnings[i], c.expectedWarnings[i]))
                << QString::fromStdWString(warnings[i]).toStdString();
    }
}

TEST(DetailListDbProvisioning, AnEmptyLocationIsRefusedRatherThanTakenForTheRoot)
{
    WarningLog::Clear();
    // Appending "/OxDetailList.db" to an empty location would name a file in the root directory,
    // so the call has to end with one warning.
    ox::ProvisionDetailListDb(QString(), L"/opt/host/bin/");
    EXPECT_EQ(WarningLog::Messages().size(), 1u);
}

TEST(DetailListDbProvisioning, AFolderThatCannotBeCreatedIsReportedAndTheCopyStillTried)
{
    ProvisioningFolder folder;
    // The file named "home" blocks the creation of home/.local/share/oxhost. The copy then fails
    // for want of its folder, and the two warnings appear in the order of the steps.
    ASSERT_TRUE(folder.IsValid());
    // A file stands where the user folder's parent should be.
    ProvisioningFolder::WriteFile(folder.Root() + "/home", "not a folder");
    WarningLog::Clear();
    folder.Provision(folder.ExecutableDirectory());
    const std::vector<std::wstring> warnings = WarningLog::Messages();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], L"创建目录:" + folder.UserLocation().toStdWString() + L"失败!");
    EXPECT_EQ(warnings[1], L"拷贝OxDetailList.db数据库文件失败");
}

} // namespace
