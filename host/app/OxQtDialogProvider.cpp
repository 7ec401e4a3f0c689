/*
 * Shows the platform's message, input and file dialogs with Qt and turns the results back into the
 * platform's values. Message boxes use one table in both directions, from the requested button set
 * to Qt buttons and from the clicked button to an answer. Each call blocks until the user is done,
 * and a cancelled file dialog comes back as an empty string.
 */
#include "OxQtDialogProvider.h"

#include "UiCommonDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include <utility>

namespace ox
{
namespace
{

using Answer = tolv::UiCommonDialog::Answer;

// The answers of the platform and the buttons that stand for them, in button order.
const std::pair<Answer, QMessageBox::StandardButton> kButtons[] = {
    {tolv::UiCommonDialog::Ok, QMessageBox::Ok},
    {tolv::UiCommonDialog::Yes, QMessageBox::Yes},
    {tolv::UiCommonDialog::No, QMessageBox::No},
    {tolv::UiCommonDialog::Cancel, QMessageBox::Cancel},
};

QWidget* DialogParent()
{
    // An open modal dialog comes first, so a dialog raised from within it stacks above it and not
    // behind. With no active window either, the result is null and the dialog has no parent.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

QMessageBox::StandardButtons ButtonsOf(int buttonSet)
{
    QMessageBox::StandardButtons buttons;
    // The set is a bit mask: Yes and No together pick those two table rows.
    for (const auto& [answer, button] : kButtons)
        if (buttonSet & answer)
            buttons |= button;
    // A set that matches no row still gets an OK button, so the box can be answered.
    return buttons ? buttons : QMessageBox::Ok;
}

int AnswerOf(int clicked)
{
    for (const auto& [answer, button] : kButtons)
        if (clicked == button)
            return answer;
    // Reached when the result of exec() is none of the table's buttons.
    return tolv::UiCommonDialog::Closed;
}

QString StartPath(const std::wstring& directoryOrPath, const std::wstring& defaultFileName)
{
    const QString start = QString::fromStdWString(directoryOrPath);
    // Only an existing folder gets the default name added: folder `/tmp` with `a.txt` gives
    // `/tmp/a.txt`. Anything else is taken as a full path and returned unchanged, without the
    // default name.
    if (defaultFileName.empty() || !QFileInfo(start).isDir())
        return start;
    return QDir(start).filePath(QString::fromStdWString(defaultFileName));
}

} // namespace

int OxQtDialogProvider::ShowMessageBox(const std::wstring& title, const std::wstring& text, int buttonSet)
{
    const QMessageBox::StandardButtons buttons = ButtonsOf(buttonSet);
    // The icon follows the set: information for a plain notice, a question mark for any other
    // choice of buttons.
    QMessageBox box(buttonSet == tolv::UiCommonDialog::OkOnly ? QMessageBox::Information
                                                              : QMessageBox::Question,
                    QString::fromStdWString(title), QString::fromStdWString(text), buttons, DialogParent());
    return AnswerOf(box.exec());
}

int OxQtDialogProvider::ShowInputBox(const std::wstring& title, const std::wstring& prompt,
                                     std::wstring& text)
{
    bool confirmed = false;
    const QString entered =
        QInputDialog::getText(DialogParent(), QString::fromStdWString(title), QString::fromStdWString(prompt),
                              QLineEdit::Normal, QString::fromStdWString(text), &confirmed);
    // The flag, not the text, tells a cancel from a confirmed empty entry. On cancel the caller's
    // text stays untouched.
    if (!confirmed)
        return 0;
    text = entered.toStdWString();
    return 1;
}

std::wstring OxQtDialogProvider::ShowSaveFileDialog(const std::wstring& title,
                                                    const std::wstring& directoryOrPath,
                                                    const std::wstring& filter,
                                                    const std::wstring& defaultFileName)
{
    return QFileDialog::getSaveFileName(DialogParent(), QString::fromStdWString(title),
                                        StartPath(directoryOrPath, defaultFileName),
                                        QString::fromStdWString(filter))
        .toStdWString();
}

std::wstring OxQtDialogProvider::ShowOpenFileDialog(const std::wstring& title,
                                                    const std::wstring& startDirectory,
                                                    const std::wstring& filter, bool multipleFiles)
{
    const QString caption = QString::fromStdWString(title);
    const QString start = QString::fromStdWString(startDirectory);
    const QString filters = QString::fromStdWString(filter);
    // Several files share one string, so a path that itself contains `;` cannot be told apart from
    // two paths. The filter goes to Qt as it is and must already be in Qt's form, such as `Text
    // (*.txt)`.
    if (multipleFiles)
        return QFileDialog::getOpenFileNames(DialogParent(), caption, start, filters)
            .join(';')
            .toStdWString();
    return QFileDialog::getOpenFileName(DialogParent(), caption, start, filters).toStdWString();
}

} // namespace ox
