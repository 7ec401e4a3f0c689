/*
 * Checks that an object which installs Qt's own translations changes the texts of standard widgets
 * for as long as it lives, and that a language without a catalogue leaves them in English. The
 * texts are read from newly made widgets at each step: before, during and after the object's life.
 */
#include "OxQtTranslations.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// Texts of Qt's own that a user meets: message-box buttons, the first entry of a text field's
// context menu, the accept button of Qt's save dialog.
QStringList QtTexts()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
    QStringList texts;
    // The order here, then the menu entry and the dialog button, must match the order of the
    // expected lists.
    for (QMessageBox::StandardButton button :
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
        texts << box.button(button)->text();
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // The part after the tab is the shortcut: "&Undo\tCtrl+Z" gives "&Undo".
    texts << menu->actions().value(0)->text().section('\t', 0, 0);
    QFileDialog dialog;
    // A native dialog would have no Qt buttons to read.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    texts << (buttons.isEmpty() ? QString() : buttons.first()->text());
    return texts;
}

} // namespace

TEST(OxQtTranslationsTest, QtsOwnTextsFollowTheLanguageAndStayEnglishWithoutACatalogue)
{
    struct Case
    {
        const char* language;
        bool installed;
        QStringList texts;
    };
    const QStringList english = {"&Yes", "&No", "Cancel", "OK", "&Undo", "&Save"};
    const Case cases[] = {
        {ox::OxQtTranslations::UiLanguage,
         true,
         {QString::fromUtf8("是(&Y)"), QString::fromUtf8("否(&N)"), QString::fromUtf8("取消"),
          QString::fromUtf8("确定"), QString::fromUtf8("撤消(&U)"), QString::fromUtf8("保存(&S)")}},
        {"xx_XX", false, english},
    };
    // Establishes the starting point; a translation installed already would make the cases
    // meaningless.
    ASSERT_EQ(QtTexts(), english);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        {
            // The inner scope destroys the object before the English texts are checked again.
            ox::OxQtTranslations translations{QString::fromLatin1(c.language)};
            EXPECT_EQ(translations.IsInstalled(), c.installed);
            EXPECT_EQ(QtTexts().join('|').toStdString(), c.texts.join('|').toStdString());
        }
        // Gone with the object.
        EXPECT_EQ(QtTexts(), english);
    }
}
