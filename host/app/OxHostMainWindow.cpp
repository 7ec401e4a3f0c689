/*
 * Main window of the host: it opens, shows and saves one model at a time and keeps its views, the
 * global selection and the title in line with it. Opening and closing both end in ShowDocument,
 * which hands the document or null to the views; committed changes arrive through the notifier and
 * go to RefreshViews. Selecting in the element view updates the global selection and the property
 * panel. Menu actions that could lose edits pass through ConfirmDiscardChanges first.
 */
#include "OxHostMainWindow.h"

#include "IDocument.h"
#include "IDocumentManager.h"
#include "ISelection.h"
#include "OxCommandMenu.h"
#include "OxDocumentChangeNotifier.h"
#include "OxElementView.h"
#include "OxHolletRibbonControl.h"
#include "OxModelViewDlg.h"
#include "OxPropertyView.h"
#include "OxSelectedDetailList.h"
#include "OxStoreyView.h"
#include "OxUiInteractionUtils.h"
#include "UiCommonDialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>

namespace ox
{
namespace
{

const wchar_t kModelFileFilter[] = L"模型文件 (*.oxmodel)";

QDockWidget* CreateDock(QMainWindow* window, const QString& title, const QString& objectName,
                        QWidget* content, Qt::DockWidgetArea area)
{
    auto dock = new QDockWidget(title, window);
    // AttachLockableParts finds the docks by this name, so the strings in both places must match.
    dock->setObjectName(objectName);
    dock->setWidget(content);
    window->addDockWidget(area, dock);
    return dock;
}

} // namespace

OxHostMainWindow::OxHostMainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("oxhostMainWindow");
    resize(1400, 860);
    CreateViews();
    CreateMenus();
    // Looks up the docks by name, so it must come after CreateViews.
    AttachLockableParts();
    m_pNotifier = new OxDocumentChangeNotifier(this);
    connect(m_pNotifier, &OxDocumentChangeNotifier::changed, this, &OxHostMainWindow::RefreshViews);
    UpdateTitle();
}

OxHostMainWindow::~OxHostMainWindow()
{
    // Done in the destructor's body because ShowDocument still uses the child widgets, which
    // QObject deletes only afterwards. Nothing is asked here; the question about unsaved changes
    // belongs to closeEvent.
    CloseModel();
}

void OxHostMainWindow::CreateViews()
{
    m_pViews = new QTabWidget(this);
    m_pElementView = new OxElementView(m_pViews);
    m_pStoreyView = new OxStoreyView(m_pViews);
    m_pViews->addTab(m_pElementView, QString::fromUtf8("构件"));
    m_pViews->addTab(m_pStoreyView, QString::fromUtf8("楼层"));
    setCentralWidget(m_pViews);

    m_pModelView = new OxModelViewDlg(OxSelectedDetailList::PanelId, this);
    m_pPropertyView = new OxPropertyView(this);
    m_pOutput = new QPlainTextEdit(this);
    m_pOutput->setObjectName("outputView");
    m_pOutput->setReadOnly(true);
    CreateDock(this, QString::fromUtf8("模型视图"), "modelViewDock", m_pModelView, Qt::LeftDockWidgetArea);
    CreateDock(this, QString::fromUtf8("属性"), "propertyDock", m_pPropertyView, Qt::RightDockWidgetArea);
    CreateDock(this, QString::fromUtf8("输出"), "outputDock", m_pOutput, Qt::BottomDockWidgetArea);

    connect(m_pElementView, &OxElementView::selectionChanged, this, &OxHostMainWindow::UpdateSelection);
}

void OxHostMainWindow::CreateMenus()
{
    QMenu* fileMenu = menuBar()->addMenu(QString::fromUtf8("文件(&F)"));
    fileMenu->addAction(QString::fromUtf8("打开(&O)..."), this, &OxHostMainWindow::OnOpenTriggered,
                        QKeySequence::Open);
    fileMenu->addAction(QString::fromUtf8("保存(&S)"), this, &OxHostMainWindow::SaveModel,
                        QKeySequence::Save);
    fileMenu->addAction(QString::fromUtf8("另存为(&A)..."), this, &OxHostMainWindow::SaveModelAs,
                        QKeySequence::SaveAs);
    fileMenu->addSeparator();
    // Goes through close, so that closeEvent can cancel a pick or ask about unsaved changes.
    fileMenu->addAction(QString::fromUtf8("退出(&X)"), this, &QWidget::close, QKeySequence::Quit);

    m_pCommandMenu = new OxCommandMenu(QString::fromUtf8("命令(&C)"), this);
    m_pCommandMenu->setObjectName("commandMenu");
    menuBar()->addMenu(m_pCommandMenu);
    connect(m_pCommandMenu, &OxCommandMenu::commandFailed, this,
            [this](const QString& commandId)
            { ShowMessage(QString::fromUtf8("命令没有执行：%1").arg(commandId)); });
}

void OxHostMainWindow::AttachLockableParts()
{
    OxUiInteractionUtils::AttachPanelWidget(OxUiPanelType_ModelView,
                                            findChild<QDockWidget*>("modelViewDock"));
    OxUiInteractionUtils::AttachPanelWidget(OxUiPanelType_Property, findChild<QDockWidget*>("propertyDock"));
    OxUiInteractionUtils::AttachPanelWidget(OxUiPanelType_Output, findChild<QDockWidget*>("outputDock"));
    OxUiInteractionUtils::AttachPanelWidget(OxUiPanelType_StatusBar, statusBar());
    OxUiInteractionUtils::AttachModelViewExceptUiView(m_pStoreyView);
    OxHolletRibbonControl::AttachRibbonWidget(menuBar());
}

bool OxHostMainWindow::OpenModel(const QString& filePath)
{
    std::wstring errorMessage;
    tolv::IDocumentManager* pManager = tolv::IDocumentManager::Get();
    // The new document is opened before the current one is closed, so a failed open leaves the
    // current model on screen. Unsaved changes are not asked about here; OnOpenTriggered does that
    // before it calls this.
    tolv::IDocument* pDoc = pManager->OpenDocument(filePath.toStdWString(), errorMessage);
    if (!pDoc)
    {
        ShowMessage(QString::fromStdWString(errorMessage));
        tolv::UiCommonDialog::ShowMessageBox(L"打开模型", errorMessage, tolv::UiCommonDialog::OkOnly);
        return false;
    }
    CloseModel();
    pManager->ActivateDocument(pDoc);
    ShowDocument(pDoc);
    ShowMessage(QString::fromUtf8("已打开 %1").arg(filePath));
    return true;
}

void OxHostMainWindow::CloseModel()
{
    // Null when there is no model, which makes a second call harmless. After CloseDocument the
    // pointer is not used again.
    tolv::IDocument* pDoc = m_document.Get();
    if (!pDoc)
        return;
    // Closed first, so that no view (nor the add-in's panel handlers) sees it again.
    tolv::IDocumentManager::Get()->CloseDocument(pDoc);
    ShowDocument(nullptr);
}

void OxHostMainWindow::ShowDocument(tolv::IDocument* pDoc)
{
    // Set first, because RefreshViews, UpdateTitle and UpdateSelection read the document from here
    // and not from a parameter.
    m_document = pDoc;
    // Replacing the rows resets the tree's selection without a selectionChanged signal, so
    // UpdateSelection does not run. The global selection and the property panel are therefore
    // emptied by hand.
    tolv::ISelection::Get()->Clear();
    m_pNotifier->Watch(pDoc);
    m_pModelView->SetDocument(pDoc);
    m_pPropertyView->ShowElement(nullptr);
    // It follows the document's changes by itself.
    m_pElementView->ShowDocument(pDoc);
    RefreshViews();
}

// Runs after each reported change and at the end of ShowDocument. The storey view is given the
// document again in full, and the title is redone because a change can turn the modified mark on.
void OxHostMainWindow::RefreshViews()
{
    const tolv::IDocument* pDoc = m_document.Get();
    m_pStoreyView->ShowDocument(pDoc);
    // What the transaction wrote into the shown element (such as a list's update) shows at once.
    m_pPropertyView->Refresh();
    UpdateTitle();
}

void OxHostMainWindow::UpdateSelection()
{
    const std::vector<tolv::ElementId> ids = m_pElementView->GetSelectedElementIds();
    tolv::ISelection::Get()->SetSelectedElements(ids);
    const tolv::IDocument* pDoc = m_document.Get();
    // With several elements selected the panel shows the first id in the list; with none, or
    // without a document, it is emptied.
    m_pPropertyView->ShowElement(pDoc && !ids.empty() ? pDoc->GetElement(ids.front()) : nullptr);
}

void OxHostMainWindow::UpdateTitle()
{
    const tolv::IDocument* pDoc = m_document.Get();
    QString title = QString::fromUtf8("oxhost");
    if (pDoc)
    {
        const QString path = QString::fromStdWString(pDoc->GetFilePath());
        // A modified model at D:/a/x.oxmodel gives "oxhost - D:\a\x.oxmodel *" on Windows. Without
        // a model the title is just "oxhost".
        title += " - " + (path.isEmpty() ? QString::fromUtf8("未命名") : QDir::toNativeSeparators(path));
        if (pDoc->IsModified())
            title += " *";
    }
    setWindowTitle(title);
}

bool OxHostMainWindow::SaveModel()
{
    const tolv::IDocument* pDoc = m_document.Get();
    if (!pDoc)
        return false;
    const QString path = QString::fromStdWString(pDoc->GetFilePath());
    // A model without a path has not been given a file yet, so the user is asked for one. The
    // result is false if that dialog is cancelled or the save fails, and ConfirmDiscardChanges
    // relies on this.
    return path.isEmpty() ? SaveModelAs() : SaveTo(path);
}

bool OxHostMainWindow::SaveModelAs()
{
    const tolv::IDocument* pDoc = m_document.Get();
    if (!pDoc)
        return false;
    const std::wstring path =
        tolv::UiCommonDialog::ShowSaveFileDialog(L"另存为", pDoc->GetFilePath(), kModelFileFilter, L"");
    // An empty path means that the dialog was cancelled; this counts as not saved but shows no
    // error.
    return !path.empty() && SaveTo(QString::fromStdWString(path));
}

bool OxHostMainWindow::SaveTo(const QString& filePath)
{
    std::wstring errorMessage;
    // Callers have already checked that there is a document.
    if (!tolv::IDocumentManager::Get()->SaveDocument(m_document.Get(), filePath.toStdWString(), errorMessage))
    {
        ShowMessage(QString::fromStdWString(errorMessage));
        tolv::UiCommonDialog::ShowMessageBox(L"保存模型", errorMessage, tolv::UiCommonDialog::OkOnly);
        return false;
    }
    ShowMessage(QString::fromUtf8("已保存 %1").arg(filePath));
    // Saving need not come with a change notice, so the path and the modified mark in the title
    // are brought up to date here.
    UpdateTitle();
    return true;
}

void OxHostMainWindow::OnOpenTriggered()
{
    // Asked before the file dialog, so cancelling the question ends the whole action.
    if (!ConfirmDiscardChanges())
        return;
    const tolv::IDocument* pDoc = m_document.Get();
    const std::wstring path = tolv::UiCommonDialog::ShowOpenFileDialog(
        L"打开模型",
        pDoc ? QFileInfo(QString::fromStdWString(pDoc->GetFilePath())).path().toStdWString() : L"",
        kModelFileFilter, false);
    if (!path.empty())
        OpenModel(QString::fromStdWString(path));
}

// True means that the caller may go on and drop the model.
bool OxHostMainWindow::ConfirmDiscardChanges()
{
    const tolv::IDocument* pDoc = m_document.Get();
    if (!pDoc || !pDoc->IsModified())
        return true;
    switch (tolv::UiCommonDialog::ShowMessageBox(L"oxhost", L"模型已修改，是否保存？",
                                                 tolv::UiCommonDialog::YesNoCancel))
    {
    case tolv::UiCommonDialog::Yes:
        // A failed or cancelled save returns false, so the caller stops and the edits are kept.
        return SaveModel();
    case tolv::UiCommonDialog::No:
        return true;
    // Cancel, and whatever else the box may return, stops the caller.
    default:
        return false;
    }
}

void OxHostMainWindow::ShowElementView()
{
    m_pViews->setCurrentWidget(m_pElementView);
}

void OxHostMainWindow::ShowMessage(const QString& text)
{
    m_pOutput->appendPlainText(text);
    // The status bar shows the text for ten seconds (10000 ms), while the output panel keeps it.
    statusBar()->showMessage(text, 10000);
    emit messageShown(text);
}

void OxHostMainWindow::closeEvent(QCloseEvent* event)
{
    // The pick's own loop must end first; the user closes again afterwards.
    if (m_pElementView->IsPicking())
    {
        // Only tells the loop to exit. RunPick is still on the call stack below this handler and
        // goes on using the view, so the window must stay open for now.
        m_pElementView->CancelPick();
        event->ignore();
        return;
    }
    if (!ConfirmDiscardChanges())
    {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace ox
