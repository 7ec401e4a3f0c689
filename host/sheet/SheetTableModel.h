#pragma once

#include "SheetCell.h"

#include <QAbstractTableModel>

namespace oxsheet
{

class SheetControl;

// The current sheet of a control's workbook as a Qt table model. Changes of the workbook
// arrive in bursts (a layout sends thousands of requests); the model resets once per
// burst, when control returns to the event loop.
class SheetTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    SheetTableModel(SheetControl& control, QObject* parent);
    ~SheetTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The cell shown at an index (the first cell of its merge); null for a blank one.
    const SheetCell* ShownCell(const QModelIndex& index) const;
    QColor PaletteColor(int index, const QColor& automatic) const;
    SheetControl& Control() const { return m_control; }

private:
    void ScheduleReset();
    void ApplyReset();
    bool IsLive(const QModelIndex& index) const;

    SheetControl& m_control;
    int m_rows = 0;
    int m_cols = 0;
    bool m_resetPending = false;
};

} // namespace oxsheet
