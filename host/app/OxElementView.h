#pragma once

#include "ElementId.h"
#include "IPickerProvider.h"

#include <QWidget>

#include <functional>
#include <vector>

class QEventLoop;
class QFrame;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace tolv
{
class IDocument;
}

namespace ox
{

// The elements of the open model by category (name, storey, flow section, type). It is also
// the pick surface: while a pick runs, a prompt bar with finish and cancel sits above it and
// only the elements the pick filter admits can be selected.
class OxElementView : public QWidget
{
    Q_OBJECT

public:
    using ElementFilter = std::function<bool(const tolv::ElementId&)>;

    explicit OxElementView(QWidget* parent = nullptr);

    void ShowDocument(const tolv::IDocument* pDoc);
    std::vector<tolv::ElementId> GetSelectedElementIds() const;
    QTreeWidget* GetTreeWidget() const { return m_pTree; }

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
    std::vector<QTreeWidgetItem*> ElementItems() const;

    QFrame* m_pPromptBar = nullptr;
    QLabel* m_pPromptLabel = nullptr;
    QTreeWidget* m_pTree = nullptr;
    QEventLoop* m_pPickLoop = nullptr;
};

} // namespace ox
