/*
 * Checks which model file a session opens at the start and where it saves. Without a named model,
 * the session works on a copy in the user data folder, keeps using that copy at the next start and
 * leaves the sample untouched; a named model is used directly, and a missing one gives an error
 * message. The fixture redirects the data folder through an environment variable and supplies its
 * own sample file, so the tests run entirely within a temporary folder.
 */
#include "OxWorkingCopy.h"
#include "IDocument.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IInstance.h"
#include "IUserTransaction.h"
#include "OxHostMainWindow.h"
#include "OxHostSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty one, so the caller has
    // to check for that before comparing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

tolv::IElement* FirstInstance(tolv::IDocument& document)
{
    // Returns the first instance in the document's own order, or null if there is none. Both
    // sessions below rely on that order to find the same element again after saving and loading.
    for (tolv::IElement* pElement : document.GetAllElements())
        if (tolv::quick_cast<tolv::IInstance>(pElement))
            return pElement;
    return nullptr;
}

// A user data folder of the test's own, and a copy of the sample building standing for the
// one in the source tree, so that no run of the test can touch the real ones.
class OxWorkingCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_previousDataHome = qgetenv("XDG_DATA_HOME");
        // Has to be set before the working copy's path is asked for, as that path is expected to
        // lie under this folder. The old value is kept for TearDown, because the variable belongs
        // to the whole process.
        qputenv("XDG_DATA_HOME", m_folder.filePath("data").toUtf8());
        ASSERT_TRUE(QDir().mkpath(m_folder.filePath("sample")));
        m_sample = m_folder.filePath("sample/building.oxmodel");
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(OX_SAMPLE_MODEL), m_sample));
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", m_previousDataHome); }

    QTemporaryDir m_folder;
    QByteArray m_previousDataHome;
    QString m_sample;
};

} // namespace

TEST_F(OxWorkingCopyTest, TwoStartsOnTheDefaultModelSaveIntoTheWorkingCopyAndLeaveTheSampleAsItWas)
{
    const QByteArray sampleBytes = ReadAll(m_sample);
    // Two failed reads would compare equal at the end, so an empty result has to stop the test
    // here.
    ASSERT_FALSE(sampleBytes.isEmpty());
    const QString copyPath = ox::OxWorkingCopy::GetPath();
    // Guards the steps that follow: if the redirection did not work, the save below would write
    // into the user's real data folder.
    ASSERT_TRUE(copyPath.startsWith(m_folder.filePath("data")));
    const std::wstring savedName = L"改过名的构件";
    {
        ox::OxHostSession session;
        // The empty first argument means that no model was named, which leads to the working copy
        // instead of the sample itself.
        ASSERT_TRUE(session.OpenStartModel(QString(), m_sample));
        ox::OxHostMainWindow* pWindow = session.GetMainWindow();
        tolv::IDocument* pDoc = pWindow->GetDocument();
        EXPECT_EQ(pDoc->GetFilePath(), copyPath.toStdWString());
        EXPECT_TRUE(pWindow->windowTitle().contains(QDir::toNativeSeparators(copyPath)))
            << pWindow->windowTitle().toStdString();
        tolv::IElement* pElement = FirstInstance(*pDoc);
        ASSERT_NE(pElement, nullptr);
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
            tolv::IUserTransaction::Create(pDoc, L"改名", true);
        pElement->GetBasicInformation()->SetName(savedName);
        // The rename has to be committed before the save for the file to contain it.
        ASSERT_TRUE(opTransaction->Commit());
        ASSERT_TRUE(pWindow->SaveModel());
        session.Shutdown();
    }
    {
        ox::OxHostSession session;
        // The same call as before, but now the working copy exists. Copying the sample over it
        // again would lose the saved name, which the check below would show.
        ASSERT_TRUE(session.OpenStartModel(QString(), m_sample));
        tolv::IDocument* pDoc = session.GetMainWindow()->GetDocument();
        EXPECT_EQ(pDoc->GetFilePath(), copyPath.toStdWString());
        tolv::IElement* pElement = FirstInstance(*pDoc);
        ASSERT_NE(pElement, nullptr);
        EXPECT_EQ(pElement->GetBasicInformation()->GetName(), savedName);
        session.Shutdown();
    }
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not the bytes of
    // both files.
    EXPECT_TRUE(ReadAll(m_sample) == sampleBytes) << "the sample changed";
}

TEST_F(OxWorkingCopyTest, ANamedModelIsOpenedItselfAndAMissingOneIsReported)
{
    struct Case
    {
        QString named;
        QString expectedPath;
        bool reported;
    };
    // Nothing creates this file, so naming it is the failing case: an empty path and a message
    // that contains the name.
    const QString missing = m_folder.filePath("sample/none.oxmodel");
    const Case cases[] = {
        {m_sample, m_sample, false},
        {missing, QString(), true},
    };
    for (const Case& c : cases)
    {
        QString errorMessage;
        EXPECT_EQ(ox::OxHostSession::ChooseStartModel(c.named, m_sample, errorMessage).toStdString(),
                  c.expectedPath.toStdString());
        // Checks both directions: the missing file must be named in the message, and the existing
        // one must not be.
        EXPECT_EQ(errorMessage.contains(c.named), c.reported) << errorMessage.toStdString();
    }
    // Naming a model makes no working copy.
    EXPECT_FALSE(QFile::exists(ox::OxWorkingCopy::GetPath()));
}
