/*
 * Stands in for the platform's common dialogs during an unattended check and answers each call at
 * once from fixed rules. The constructor swaps itself in and the destructor puts the earlier
 * provider back, so nested instances must end in reverse order. Every call prints one line, and
 * message texts and save paths are also collected for later comparison.
 */
#include "OxSmokeDialogProvider.h"

#include "UiCommonDialog.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace ox
{
namespace
{

// A name to save under when the caller proposes none.
const QString kUnnamedFile = QStringLiteral("smoke-export");

void Print(const char* kind, const std::wstring& title, const QString& detail)
{
    std::printf("smoke: %s \"%s\": %s\n", kind, QString::fromStdWString(title).toUtf8().constData(),
                detail.toUtf8().constData());
    // Flushed per line, so the output so far is kept if the process ends abruptly.
    std::fflush(stdout);
}

} // namespace

OxSmokeDialogProvider::OxSmokeDialogProvider(const QString& saveFolder)
    : m_saveFolder(saveFolder), m_pPrevious(tolv::UiCommonDialog::SetProvider(this))
{
}

OxSmokeDialogProvider::~OxSmokeDialogProvider()
{
    tolv::UiCommonDialog::SetProvider(m_pPrevious);
}

int OxSmokeDialogProvider::ShowMessageBox(const std::wstring& title, const std::wstring& text, int buttonSet)
{
    Print("message box", title, QString::fromStdWString(text));
    m_messages.push_back(text);
    // OK wins when both are offered: Yes with No gives Yes, while OK with Cancel gives OK.
    if (buttonSet & tolv::UiCommonDialog::Yes && !(buttonSet & tolv::UiCommonDialog::Ok))
        return tolv::UiCommonDialog::Yes;
    return tolv::UiCommonDialog::Ok;
}

int OxSmokeDialogProvider::ShowInputBox(const std::wstring& title, const std::wstring& prompt,
                                        std::wstring& text)
{
    Print("input box", title, QString::fromStdWString(prompt + L" " + text));
    // `text` is left as passed in, so the caller goes on with its own default value.
    return tolv::UiCommonDialog::Ok;
}

std::wstring OxSmokeDialogProvider::ShowSaveFileDialog(const std::wstring& title,
                                                       const std::wstring& /*directoryOrPath*/,
                                                       const std::wstring& /*filter*/,
                                                       const std::wstring& defaultFileName)
{
    if (m_saveFolder.isEmpty())
    {
        Print("save dialog", title, QStringLiteral("cancelled: no folder to save in"));
        return std::wstring();
    }
    // Only the bare name: a proposed name must not lead out of the save folder.
    const QString name = QFileInfo(QString::fromStdWString(defaultFileName)).fileName();
    // `../out/a.txt` is saved as `a.txt` in the folder. A proposal that is empty or ends in a
    // slash has no bare name and gets the fixed one, so repeated unnamed saves share one path.
    const QString path = QDir(m_saveFolder).filePath(name.isEmpty() ? kUnnamedFile : name);
    Print("save dialog", title, path);
    // Records the path handed out, before the caller has written anything there; an entry is no
    // proof that the file exists.
    m_savedPaths.push_back(path);
    return path.toStdWString();
}

std::wstring OxSmokeDialogProvider::ShowOpenFileDialog(const std::wstring& title,
                                                       const std::wstring& /*startDirectory*/,
                                                       const std::wstring& /*filter*/, bool /*multipleFiles*/)
{
    Print("open dialog", title, QStringLiteral("cancelled"));
    return std::wstring();
}

} // namespace ox
