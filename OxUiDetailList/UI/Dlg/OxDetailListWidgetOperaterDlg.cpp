/*
 * Builds a window around one detail-list table and turns its button clicks into a table update, a
 * file export or a command. The constructor hands over to InitDlg, which creates the buttons and
 * the table widget and connects them to the slots. All slots work on the same table pointer, so
 * the table must outlive the window. An update changes the document first, inside a transaction,
 * and redraws the widget only after the commit. Reopening the configuration closes the window
 * first and then passes the table on by its ids.
 */
#include "OxDetailListWidgetOperaterDlg.h"

#include "CommandParameters.h"
#include "ICommandManager.h"
#include "IDocument.h"
#include "IElement.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "IUserTransaction.h"
#include "OxDocumentUtils.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"
#include "PexClientUtil.h"
#include "UI/Dlg/OxDetailListWidget.h"
#include "UiCommonDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ox
{

namespace
{

void LogUsage(const std::wstring& action)
{
    pex::PexClientUtil::InsertAnotherActionAndLog(action, L"noGroup", true, {}, {});
}

} // namespace

// The widget pointers start null because InitDlg can return before it creates them. m_pSettingBtn
// also stays null when the template offers no configuration.
OxDetailListWidgetOperaterDlg::OxDetailListWidgetOperaterDlg(IOxDetailListTable* pTable, QWidget* pParent)
    : QDialog(pParent, Qt::Window), m_pDetailListTableView(pTable), m_pCurDetailListWidget(nullptr),
      m_pUpdateBtn(nullptr), m_pExportBtn(nullptr), m_pSettingBtn(nullptr)
{
    InitDlg();
}

void OxDetailListWidgetOperaterDlg::InitDlg()
{
    resize(800, 600);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    auto* pMainLayout = new QVBoxLayout(this);
    // Without a table or a current document the window stays empty.
    if (!m_pDetailListTableView)
    {
        OX_UI_WARN(L"m_pDetailListTableView为空");
        return;
    }
    tolv::IDocument* pDocument = OxDocumentUtils::GetCurrentDocument();
    if (!pDocument)
    {
        OX_UI_WARN(L"pDoc为空");
        return;
    }
    auto* pButtonRow = new QHBoxLayout();
    pButtonRow->setSpacing(5);
    pMainLayout->addLayout(pButtonRow);
    m_pUpdateBtn = AddButton(pButtonRow, QStringLiteral("手动更新"));
    m_pExportBtn = AddButton(pButtonRow, QStringLiteral("导出明细表"));
    // A table whose template is gone is still shown; only its configuration cannot be reopened.
    if (HasConfigurableTemplate(pDocument))
    {
        m_pSettingBtn = AddButton(pButtonRow, QStringLiteral("设置"));
        connect(m_pSettingBtn, &QPushButton::clicked, this,
                &OxDetailListWidgetOperaterDlg::OnSettingBtnClick);
    }
    // The stretch takes the spare width, so the buttons stay together at the left. It has to
    // follow the last AddButton, since a button added later would land at the right edge.
    pButtonRow->addStretch();
    auto* pTableRow = new QHBoxLayout();
    pMainLayout->addLayout(pTableRow);
    m_pCurDetailListWidget = new OxDetailListWidget(m_pDetailListTableView, this);
    pTableRow->addWidget(m_pCurDetailListWidget);
    connect(m_pUpdateBtn, &QPushButton::clicked, this, &OxDetailListWidgetOperaterDlg::OnUpdateContent);
    connect(m_pExportBtn, &QPushButton::clicked, this, &OxDetailListWidgetOperaterDlg::OnExportExcelFile);
    setWindowTitle(QStringLiteral("明细表"));
}

// Finds the template through the id stored in the table: element, then generic element, then its
// external object. A break at either cast gives null, which warns and returns false. A template of
// type 0 also returns false, but without a warning.
bool OxDetailListWidgetOperaterDlg::HasConfigurableTemplate(tolv::IDocument* pDocument) const
{
    auto* pGenericElement = tolv::quick_cast<tolv::IGenericElement>(
        pDocument->GetElement(m_pDetailListTableView->GetTemplateId()));
    auto* pTemplate = pGenericElement
                          ? dynamic_cast<IOxDetailListTemplate*>(pGenericElement->GetExternalObject())
                          : nullptr;
    if (!pTemplate)
    {
        OX_UI_WARN(L"明细表模板为空");
        return false;
    }
    return pTemplate->GetTemplateType() != 0;
}

QPushButton* OxDetailListWidgetOperaterDlg::AddButton(QBoxLayout* pRow, const QString& text)
{
    auto* pButton = new QPushButton(text, this);
    // The caption doubles as the object name, so changing a caption also changes the name
    // findChild looks for.
    pButton->setObjectName(text);
    pRow->addWidget(pButton);
    return pButton;
}

void OxDetailListWidgetOperaterDlg::OnUpdateContent()
{
    if (!m_pDetailListTableView)
    {
        OX_UI_WARN(L"m_pDetailListTableView为空");
        return;
    }
    // The transaction belongs to the table's own document, which need not be the current one that
    // InitDlg checked.
    tolv::IDocument* pDocument = m_pDetailListTableView->GetDocument();
    if (!pDocument)
    {
        OX_UI_WARN(L"pDoc为空");
        return;
    }
    tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
        tolv::IUserTransaction::Create(pDocument, OxUiTableTr(L"更新明细表"), true);
    // Another transaction of the document is open: the table must not change outside one.
    if (!opTransaction)
    {
        OX_UI_WARN(L"opTransaction为空");
        return;
    }
    // A stored scope that cannot be read would count nothing: the table stays as it was.
    if (!m_pDetailListTableView->Update())
    {
        tolv::UiCommonDialog::ShowMessageBox(OxUiTableTr(L"更新明细表"),
                                             OxUiTableTr(L"无法读取明细表保存的统计范围，明细表未更新。"), 1);
        return;
    }
    // A refused update returns above without reaching this commit. The widget is refreshed only
    // afterwards, because UpdateWidget reads a table that is already regenerated.
    opTransaction->Commit();
    if (!m_pCurDetailListWidget)
    {
        OX_UI_WARN(L"m_pCurDetailListWidget为空");
        return;
    }
    m_pCurDetailListWidget->UpdateWidget();
}

void OxDetailListWidgetOperaterDlg::OnExportExcelFile()
{
    // Both actions are logged before the checks and before a file is chosen, so a cancelled export
    // is counted too.
    LogUsage(L"OxLogGeneralDerailListCmd");
    LogUsage(L"OxLogExportDetailListCmd");
    if (!m_pDetailListTableView)
    {
        OX_UI_WARN(L"m_pDetailListTableView为空");
        return;
    }
    if (!m_pCurDetailListWidget)
    {
        OX_UI_WARN(L"m_pCurDetailListWidget为空");
        return;
    }
    m_pCurDetailListWidget->ExportToChosenExcelFile();
}

void OxDetailListWidgetOperaterDlg::OnSettingBtnClick()
{
    // The configuration dialog takes the place of the window.
    accept();
    // accept() hides the window but does not end this slot, so the members can still be read here.
    // The returns below therefore leave the window closed with no command sent.
    LogUsage(L"OxLogDetailListSettingsCmd");
    if (!OxDocumentUtils::GetCurrentDocument())
    {
        OX_UI_WARN(L"pDoc为空");
        return;
    }
    if (!m_pDetailListTableView)
    {
        OX_UI_WARN(L"m_pDetailListTableView为空");
        return;
    }
    tolv::CommandParameters parameters;
    // The command receives the template and the table as 64-bit ids, not as pointers, so its
    // handler has to look both up again.
    parameters[L"DetailListTemplateId"] =
        tolv::CommandParameterValue(m_pDetailListTableView->GetTemplateId().AsInt64());
    parameters[L"DetailListTableId"] =
        tolv::CommandParameterValue(m_pDetailListTableView->GetElementId().AsInt64());
    tolv::ICommandManager* pCommandManager = tolv::ICommandManager::Get();
    if (!pCommandManager)
    {
        OX_UI_WARN(L"pCommandManager为空");
        return;
    }
    pCommandManager->SendCommand(L"oxCreateDetailListConfigDialog", parameters);
}

} // namespace ox
