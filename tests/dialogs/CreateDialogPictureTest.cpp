// The create dialog on the sample building with the shipped catalogue, three columns chosen, one
// summed and one subtotalled, grabbed offscreen into the build folder (create_dialog.png) for a
// look at its texts, marks and layout.

#include "CreateDialogTestSupport.h"
#include "IAction.h"
#include "IDocumentManager.h"
#include "ModalDialogDriver.h"
#include "UI/Command/OxCreateDetailListConfigDialogCmdBase.h"

#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

// Opens the sample model, runs the configuration command and works the modal dialog from a
// callback, because ExecuteCommand returns only after that dialog has closed. The callback has to
// be set up before the command runs, and it must close the dialog itself. Its results, the picture
// and the column count, are checked after the document is closed.
TEST(CreateDialogPictureTest, SampleBuilding)
{
    std::wstring error;
    tolv::IDocument* pDoc = tolv::IDocumentManager::Get()->OpenDocument(OX_SAMPLE_MODEL, error);
    ASSERT_NE(pDoc, nullptr) << QString::fromStdWString(error).toStdString();
    ASSERT_TRUE(tolv::IDocumentManager::Get()->ActivateDocument(pDoc));

    QImage picture;
    int columns = 0;
    oxtest::WhenModalShown(
        [&](QWidget* pDialog)
        {
            QTreeWidget& categories = *pDialog->findChild<QTreeWidget*>("familyNameTree");
            ClickCategory(categories, "+主体结构");
            QTreeWidget& params = *pDialog->findChild<QTreeWidget*>("paramtersTree");
            DoubleClickItem(params, QString::fromUtf8("类别"));
            DoubleClickItem(params, QString::fromUtf8("数量"));
            DoubleClickItem(params, QString::fromUtf8("体积"));
            auto* pList = pDialog->findChild<QListWidget*>("selParamList");
            // Rows follow the order of the double clicks: 0 is 类别, 1 is 数量 and 2 is 体积, so 数量 gets
            // the sum and 类别 the subtotal.
            pList->setCurrentRow(1);
            pDialog->findChild<QPushButton*>("Btn_sum")->click();
            pList->setCurrentRow(0);
            pDialog->findChild<QPushButton*>("Btn_total")->click();
            columns = pList->count();
            picture = pDialog->grab().toImage();
            pDialog->close();
        });
    ox::OxCreateDetailListConfigDialogCmdBase command;
    command.ExecuteCommand({});
    tolv::IDocumentManager::Get()->CloseDocument(pDoc);

    EXPECT_EQ(columns, 3);
    // Also fails when no dialog came up, since the picture is then still empty.
    ASSERT_EQ(picture.size(), QSize(800, 560));
    EXPECT_TRUE(picture.save(OX_DIALOG_PICTURE));
}
