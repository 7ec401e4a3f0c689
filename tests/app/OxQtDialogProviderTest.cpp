/*
 * Checks which buttons the Qt dialog provider's message boxes show and what they answer, and how
 * the add-in loader behaves when its library is not there. Showing a box blocks until a button is
 * pressed, so the answer is arranged beforehand as a callback.
 */
#include "OxQtDialogProvider.h"
#include "ModalDialogDriver.h"
#include "OxAddinLoader.h"
#include "UiCommonDialog.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Shows a message box of `buttonSet`, notes its buttons and presses `press`.
int AnswerMessageBox(int buttonSet, QMessageBox::StandardButton press, QMessageBox::StandardButtons* pShown)
{
    // Has to be set up before the box is shown, as ShowMessageBox returns only after the press.
    oxtest::WhenModalShown(
        [=](QWidget* modal)
        {
            auto box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            *pShown = box->standardButtons();
            box->button(press)->click();
        });
    return ox::OxQtDialogProvider().ShowMessageBox(L"警告", L"文本", buttonSet);
}

} // namespace

TEST(OxQtDialogProviderTest, MessageBoxesOfEachButtonSetAnswerAsThePlatformCountsThem)
{
    struct Case
    {
        int buttonSet;
        QMessageBox::StandardButtons expectedButtons;
        QMessageBox::StandardButton press;
        int expectedAnswer;
    };
    // Sets 5 and 10 offer two buttons each and appear twice, so that both answers are checked; set
    // 1 has just OK.
    const Case cases[] = {
        {1, QMessageBox::Ok, QMessageBox::Ok, tolv::UiCommonDialog::Ok},
        {5, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, tolv::UiCommonDialog::Cancel},
        {5, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, tolv::UiCommonDialog::Ok},
        {10, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, tolv::UiCommonDialog::No},
        {10, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, tolv::UiCommonDialog::Yes},
    };
    for (const Case& c : cases)
    {
        QMessageBox::StandardButtons shown;
        EXPECT_EQ(AnswerMessageBox(c.buttonSet, c.press, &shown), c.expectedAnswer) << c.buttonSet;
        EXPECT_EQ(shown, c.expectedButtons) << c.buttonSet;
    }
}

TEST(OxAddinLoaderTest, AMissingAddinIsReportedAndNothingIsLoaded)
{
    // The new folder is empty, so the path below names a file that does not exist.
    QTemporaryDir folder;
    ox::OxAddinLoader loader(folder.filePath("libOxUiDetailList.so"));
    QString message;
    EXPECT_FALSE(loader.Exists());
    EXPECT_FALSE(loader.Load(message));
    EXPECT_TRUE(message.contains("libOxUiDetailList.so"));
    EXPECT_FALSE(loader.IsLoaded());
    // Unloading after a failed load has to be accepted as well.
    loader.Unload();
}
