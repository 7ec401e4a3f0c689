#pragma once

#include "WeakReferenceable.h"

#include <QMainWindow>

class QPlainTextEdit;
class QTabWidget;

namespace tolv
{
class IDocument;
}

namespace ox
{

class OxCommandMenu;
class OxDocumentChangeNotifier;
class OxElementView;
class OxModelViewDlg;
class OxPropertyView;
class OxStoreyView;

// The application window: the element view and the storey view in the middle, the
// model-view panel, the properties and the output around them, the File menu and the menu
// of every registered command. It shows one model at a time.
class OxHostMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit OxHostMainWindow(QWidget* parent = nullptr);
    ~OxHostMainWindow() override;

    // Opens the model and closes the one shown before; on failure tells the user and keeps it.
    bool OpenModel(const QString& filePath);
    bool SaveModel();
    bool SaveModelAs();
    // Closes the shown model without asking.
    void CloseModel();

    tolv::IDocument* GetDocument() const { return m_document.Get(); }
    OxElementView* GetElementView() const { return m_pElementView; }
    OxModelViewDlg* GetModelViewDlg() const { return m_pModelView; }
    OxCommandMenu* GetCommandMenu() const { return m_pCommandMenu; }
    OxPropertyView* GetPropertyView() const { return m_pPropertyView; }
    void ShowElementView();
    // A line in the output panel and the status bar.
    void ShowMessage(const QString& text);

signals:
    void messageShown(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateViews();
    void CreateMenus();
    void AttachLockableParts();
    void ShowDocument(tolv::IDocument* pDoc);
    void RefreshViews();
    void UpdateSelection();
    void UpdateTitle();
    bool SaveTo(const QString& filePath);
    bool ConfirmDiscardChanges();
    void OnOpenTriggered();

    QTabWidget* m_pViews = nullptr;
    OxElementView* m_pElementView = nullptr;
    OxStoreyView* m_pStoreyView = nullptr;
    OxModelViewDlg* m_pModelView = nullptr;
    OxPropertyView* m_pPropertyView = nullptr;
    QPlainTextEdit* m_pOutput = nullptr;
    OxCommandMenu* m_pCommandMenu = nullptr;
    OxDocumentChangeNotifier* m_pNotifier = nullptr;
    tolv::WeakPtr<tolv::IDocument> m_document;
};

} // namespace ox
