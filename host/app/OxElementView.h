#pragma once

#include "ElementId.h"
#include "IPickerProvider.h"

#include <QWidget>

#include <functional>
#include <vector>

class QEventLoop;
class QFrame;
class QLabel;
class QTreeView;

namespace tolv
{
class IDocument;
}

namespace ox
{

class OxDocumentChangeNotifier;
class OxElementTreeModel;

// The elements of the open model by category (name, storey, flow section, type). It follows
// the document's committed transactions by itself, row by row. It is also the pick surface:
// while a pick runs, a prompt bar with finish and cancel sits above it and only the elements
// the pick filter admits can be selected.
class OxElementView : public QWidget
{
    Q_OBJECT

public:
    using ElementFilter = std::function<bool(const tolv::ElementId&)>;

    explicit OxElementView(QWidget* parent = nullptr);

    // Shows the document and follows its changes from now on; null shows none.
    void ShowDocument(tolv::IDocument* pDoc);
    std::vector<tolv::ElementId> GetSelectedElementIds() const;
    QTreeView* GetTreeView() const { return m_pTree; }

    // Runs a pick until the user finishes or cancels it. A pick while one runs fails at once.
    tolv::IPickerProvider::Outcome RunPick(const ElementFilter& allow, const QString& prompt, bool multiple);
    bool IsPicking() const { return m_pPickLoop != nullptr; }
    // Ends the running pick as the buttons do.
    void FinishPick();
    void CancelPick();

signals:
    void selectionChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BeginPickMode(const ElementFilter& allow, const QString& prompt, bool multiple);
    void EndPickMode();

    QFrame* m_pPromptBar = nullptr;
    QLabel* m_pPromptLabel = nullptr;
    QTreeView* m_pTree = nullptr;
    OxElementTreeModel* m_pModel = nullptr;
    OxDocumentChangeNotifier* m_pNotifier = nullptr;
    QEventLoop* m_pPickLoop = nullptr;
};

} // namespace ox
