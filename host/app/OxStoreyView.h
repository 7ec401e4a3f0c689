#pragma once

#include <QTreeWidget>

namespace tolv
{
class IDocument;
}

namespace ox
{

// The model's storeys with their elevations and construction flow sections.
class OxStoreyView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit OxStoreyView(QWidget* parent = nullptr);

    void ShowDocument(const tolv::IDocument* pDoc);
};

} // namespace ox
