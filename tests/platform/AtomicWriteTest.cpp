// The writer every saved file goes through (models, spreadsheets, configurations, parameter
// exports): what it refuses to replace, the names it takes, and what killed writes leave.
#include "FileSystem.h"
#include "StringUtil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace
{

using tolv::FileSystem;

using Names = std::set<std::string>;

std::string Utf8(const std::wstring& text)
{
    return tolv::StringUtil::ToString(text);
}

// The left operand is taken by value, so the caller's set stays as it was, and a name present in
// both sets is held once.
Names operator+(Names names, const Names& more)
{
    names.insert(more.begin(), more.end());
    return names;
}

// A name that is in less but not in names is passed over, since erasing an absent key does
// nothing.
Names operator-(Names names, const Names& less)
{
    for (const std::string& name : less)
        names.erase(name);
    return names;
}

class AtomicWriteTest : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    std::string Native(const QString& name) const { return Path(name).toStdString(); }

    // A file that can't be opened gives the text "(unreadable)", so a comparison with the expected
    // content fails with a telling value.
    static std::string Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(unreadable)");
    }
    bool Write(const QString& path, const std::string& content, std::wstring& reason) const
    {
        return FileSystem::WriteFileAtomically(path.toStdWString(), content, reason);
    }
    // The folder's entries, as UTF-8 names.
    Names Entries() const
    {
        Names names;
        // QDir leaves out pipes and device nodes unless System is given, and dot names unless
        // Hidden is. Both are needed for a temporary file under such a name to be noticed.
        for (const QString& name :
             QDir(m_dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
            names.insert(name.toStdString());
        return names;
    }

    QTemporaryDir m_dir;
};

// A writer of another process, stopped by its file-size limit halfway through its write.
class ChildWriter
{
public:
    // The helper program is looked for beside the test's own executable. The check is an EXPECT
    // because a fatal assertion can't be used in a constructor.
    ChildWriter(const QString& target, const char* mode)
    {
        m_process.start(QDir(QCoreApplication::applicationDirPath()).filePath("atomic_write_child"),
                        {target, QString::fromLatin1(mode)});
        EXPECT_TRUE(m_process.waitForStarted());
    }
    // A "stuck" child does not end by itself, so it is killed before the wait. This also holds
    // when an assertion leaves the test early.
    ~ChildWriter()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Killed by the signal, as an application that does not ignore it is.
    bool WasKilled() { return m_process.waitForFinished() && m_process.exitStatus() == QProcess::CrashExit; }
    // Waits for the end as well, so that the child is gone when the caller makes its next write.
    void Kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

// Waits until the folder holds an entry it did not hold before, and gives the new ones.
Names NewEntriesOnceThere(const std::function<Names()>& entries, const Names& before)
{
    // 1000 rounds of 10 ms give the child about ten seconds. After that the empty set is returned,
    // which the caller's check for one entry reports.
    for (int round = 0; round < 1000; ++round)
    {
        const Names added = entries() - before;
        if (!added.empty())
            return added;
        QThread::msleep(10);
    }
    return {};
}

TEST_F(AtomicWriteTest, WhatTheUserProtectedIsNotReplaced)
{
    // Root may write any file, so the writer looks at the mode itself.
    {
        QFile file(Path("protected.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    ASSERT_EQ(chmod(Native("protected.xml").c_str(), 0444), 0);
    ASSERT_EQ(symlink(Native("protected.xml").c_str(), Native("link-to-protected.xml").c_str()), 0);
    ASSERT_EQ(mkfifo(Native("pipe.xls").c_str(), 0666), 0);
    // A node of the null device of our own: replacing the real one would harm the machine.
    const bool haveDevice = mknod(Native("null.xls").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    // Making a device node needs a privilege that an ordinary user lacks. Without it the two
    // device cases are skipped and the other three still run.
    if (haveDevice)
    {
        ASSERT_EQ(symlink(Native("null.xls").c_str(), Native("link-to-null.xls").c_str()), 0);
    }
    struct Case
    {
        const char* name;
        const char* reason;
        bool needsDevice;
    } const cases[] = {
        {"protected.xml", "read-only", false},
        {"link-to-protected.xml", "read-only", false},
        {"pipe.xls", "not a regular file", false},
        {"null.xls", "not a regular file", true},
        {"link-to-null.xls", "not a regular file", true},
    };
    const Names before = Entries();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.needsDevice && !haveDevice)
            continue;
        // stat follows links, so for a link these are the inode and mode of its target. Replacing
        // either the link or the target by a new file would show as another inode, even with equal
        // content.
        struct stat statusBefore = {};
        ASSERT_EQ(stat(Native(c.name).c_str(), &statusBefore), 0);
        std::wstring reason;
        EXPECT_FALSE(Write(Path(c.name), "new", reason));
        EXPECT_NE(Utf8(reason).find(c.reason), std::string::npos) << Utf8(reason);
        struct stat statusAfter = {};
        ASSERT_EQ(stat(Native(c.name).c_str(), &statusAfter), 0);
        EXPECT_EQ(statusAfter.st_ino, statusBefore.st_ino);
        EXPECT_EQ(statusAfter.st_mode, statusBefore.st_mode);
    }
    EXPECT_EQ(Read(Path("protected.xml")), "kept");
    EXPECT_EQ(Entries(), before);
}

TEST_F(AtomicWriteTest, EveryLegalNameIsWritten)
{
    // The names are 245, 254, 255 and 255 bytes long, and 255 is the usual limit for one name on
    // Linux. A temporary name made by adding a suffix to the longest ones would not fit.
    const QString names[] = {
        QString(241, QLatin1Char('a')) + ".xls",
        QString(246, QLatin1Char('b')) + ".oxmodel",
        QString(251, QLatin1Char('c')) + ".xml",
        // 255 bytes of three-byte characters.
        QString(85, QChar(0x697C)),
    };
    for (const QString& name : names)
    {
        SCOPED_TRACE(name.toUtf8().size());
        // The first round creates the file and the second replaces it.
        for (const std::string content : {"first", "second"})
        {
            std::wstring reason;
            EXPECT_TRUE(Write(Path(name), content, reason)) << Utf8(reason);
            EXPECT_EQ(Read(Path(name)), content);
        }
        // Nothing but the file itself may remain, so a temporary file left by either round fails
        // here.
        EXPECT_EQ(Entries(), Names{name.toStdString()});
        QFile::remove(Path(name));
    }
}

// Three children leave three kinds of file: one of a dead writer of this target, one of a dead
// writer of another target, and one of a writer still alive. Only the first may go with the next
// write.
TEST_F(AtomicWriteTest, TheNextWriteRemovesWhatKilledWritesOfItsFileLeftAndNothingElse)
{
    for (const QString& name : {QStringLiteral("model.oxmodel"), QString(85, QChar(0x697C))})
    {
        SCOPED_TRACE(name.toUtf8().size());
        const auto entries = [this] { return Entries(); };
        ChildWriter killed(Path(name), "killed");
        ASSERT_TRUE(killed.WasKilled());
        const Names killedLeft = Entries();
        ASSERT_EQ(killedLeft.size(), 1);
        // Cutting to 40 characters keeps the other name legal: 6 + 40 * 3 = 126 bytes for the
        // second name, where the whole of it would make 261.
        ChildWriter otherKilled(Path("other-" + name.left(40)), "killed");
        ASSERT_TRUE(otherKilled.WasKilled());
        const Names otherLeft = Entries() - killedLeft;
        ASSERT_EQ(otherLeft.size(), 1);
        ChildWriter live(Path(name), "stuck");
        // The constructor returns once the process has started, which may be before it has made
        // its file, so the test polls for it.
        const Names liveWriting = NewEntriesOnceThere(entries, killedLeft + otherLeft);
        ASSERT_EQ(liveWriting.size(), 1);

        std::wstring reason;
        ASSERT_TRUE(Write(Path(name), "saved", reason)) << Utf8(reason);
        EXPECT_EQ(Entries(), otherLeft + liveWriting + Names{name.toStdString()});

        // With its writer dead, the entry that had to stay a moment ago becomes a leftover, and
        // the following write must clear it.
        live.Kill();
        ASSERT_TRUE(Write(Path(name), "saved again", reason)) << Utf8(reason);
        EXPECT_EQ(Entries(), otherLeft + Names{name.toStdString()});
        EXPECT_EQ(Read(Path(name)), "saved again");
        // Empties the folder, because the next name's counts of one entry start from nothing.
        for (const std::string& entry : Entries())
            QFile::remove(Path(QString::fromStdString(entry)));
    }
}

} // namespace
