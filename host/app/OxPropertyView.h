#pragma once

#include "ElementId.h"
#include "WeakReferenceable.h"

#include <QTableWidget>

namespace tolv
{
class IDocument;
class IElement;
} // namespace tolv

namespace ox
{

// The basic information and parameters of one element, shown as the detail lists show them:
// an enumeration by the name of its value, numbers formatted as in the lists and followed by
// their unit. Parameters the platform's groups filter orders come first, in its order.
class OxPropertyView : public QTableWidget
{
    Q_OBJECT

public:
    explicit OxPropertyView(QWidget* parent = nullptr);

    // Null empties the view.
    void ShowElement(const tolv::IElement* pElement);
    // Reads the shown element again, as a change of the model left it; empties the view when
    // the element is gone.
    void Refresh();

private:
    void AddRow(const QString& name, const QString& value);

    tolv::WeakPtr<const tolv::IDocument> m_document;
    tolv::ElementId m_elementId = tolv::ElementId::InvalidID;
};

} // namespace ox
