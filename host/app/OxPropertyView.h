#pragma once

#include <QTableWidget>

namespace tolv
{
class IElement;
}

namespace ox
{

// The basic information and parameters of one element; parameters the platform's groups
// filter orders come first, in its order.
class OxPropertyView : public QTableWidget
{
    Q_OBJECT

public:
    explicit OxPropertyView(QWidget* parent = nullptr);

    // Null empties the view.
    void ShowElement(const tolv::IElement* pElement);

private:
    void AddRow(const QString& name, const QString& value);
};

} // namespace ox
