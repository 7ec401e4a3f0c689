#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ox
{

// Int arguments made once each and kept, in blocks made on first use; null for a value
// beyond them (negative, or 2^24 and more). Making and dropping a QVariant per argument
// costs nearly as much as the control's own work for the request.
class OxSharedIntArguments
{
public:
    OxSharedIntArguments();

    // Columns, sheets, styles and rows: most arguments, found with one look-up in place (the
    // layout asks for several per request). Values of the first block, all but the rows, are
    // the most asked for and need no look-up of their block.
    const QVariant* Find(int value)
    {
        if (static_cast<unsigned>(value) < BlockSize)
            return &(*m_firstBlock)[static_cast<unsigned>(value)];
        const unsigned index = static_cast<unsigned>(value) / BlockSize;
        if (index < MaxBlocks && m_blocks[index])
            return &(*m_blocks[index])[static_cast<unsigned>(value) % BlockSize];
        return FindInNewBlock(value);
    }

private:
    static constexpr unsigned BlockSize = 1024;
    // Every value below 2^24: row numbers up to the control's million and colour values.
    static constexpr unsigned MaxBlocks = 16384;
    using Block = std::array<QVariant, BlockSize>;

    // Makes the block of a value within the blocks; null beyond them.
    const QVariant* FindInNewBlock(int value);

    // The first block (columns, sheets, styles) from the start, the others once needed; a
    // place for each from the start, so that finding one needs no check of how many there are.
    std::vector<std::unique_ptr<Block>> m_blocks;
    const Block* m_firstBlock = nullptr;
};

// The requests to the spreadsheet control that the widget and its windowless twin share,
// each sent by its signature text. AxContainer is the container that hosts the control;
// Derived is the class built on it, whose own SetCellAlign the selection loop uses.
template <typename Derived, typename AxContainer> class OxDetailListControlWrappers : public AxContainer
{
public:
    using AxContainer::AxContainer;

    void ClearArea(int a, int b, int c, int d, int e, int f);
    QVariant D(int column, int row, int sheet, double value);
    void DeleteSheet(int first, int count);
    void DeleteRow(int a, int b, int c);
    void DrawGridLine(int a, int b, int c, int d, int e, int f, int g);
    int FindColorIndex(int colorValue, int mode);
    int FindFontIndex(const QString& fontName, int mode);
    int GetCellAlign(int column, int row, int sheet);
    double GetCellDouble(int column, int row, int sheet);
    double GetCellDouble2(int column, int row, int sheet);
    int GetCellFontSize(int column, int row, int sheet);
    void GetCellFontStyle(int column, int row, int sheet, int& style);
    QString GetCellString(int column, int row, int sheet);
    QString GetCellString2(int column, int row, int sheet);
    int GetCellTextColor(int column, int row, int sheet);
    int GetColWidth(int a, int b, int c);
    int GetCols(int sheet);
    int GetCurSheet();
    int GetCurrentCol();
    int GetCurrentRow();
    bool GetFirstSelectedCell(int& column, int& row);
    std::wstring GetFontName(int fontIndex);
    int GetMergeRange(int a, int b, int c, int d, int e, int f);
    bool GetNextSelectedCell(int& column, int& row);
    int GetRowHeight(int a, int b, int c);
    int GetRows(int sheet);
    void GetSelectRange(int& firstColumn, int& firstRow, int& lastColumn, int& lastRow);
    void GetSheetLabel(int sheet, QString& label);
    int GetTotalSheets();
    void InsertCol(int a, int b, int c);
    void InsertRow(int a, int b, int c);
    void InsertSheet(int a, int b);
    QVariant MergeCells(int firstColumn, int firstRow, int lastColumn, int lastRow);
    void PrintRange(int a, int b, int c, int d);
    void Redo();
    bool ResetContent();
    QVariant S(int column, int row, int sheet, const QString& text);
    // The same with the text made an argument once, for a text that many cells show.
    QVariant S(int column, int row, int sheet, const QVariant& text);
    void SelectRange(int firstColumn, int firstRow, int lastColumn, int lastRow);
    QVariant SetCellBorder(int column, int row, int sheet, int side, int style);
    QVariant SetCellBorderClr(int a, int b, int c, int d);
    QVariant SetCellDateStyle(int a, int b, int c, int d);
    QVariant SetCellDouble(int column, int row, int sheet, double value);
    QVariant SetCellString(int column, int row, int sheet, const QString& text);
    void SetCellTextStyle(int a, int b, int c, int d);
    void SetColWidth(int unit, int width, int column, int sheet);
    void SetCurSheet(int sheet);
    int SetFormula(int column, int row, int sheet, const QString& formula);
    void SetRowHeight(int unit, int height, int row, int sheet);
    void ShowGridLine(int a, int b);
    void Undo();
    QVariant UnmergeCells(int firstColumn, int firstRow, int lastColumn, int lastRow);
    bool CanRedo();
    bool CanUndo();
    bool ExportExcelFileEx(const QString& path, int flag);
    void SetAllowCopy(bool allow);
    void SetAllowCut(bool allow);
    void SetAllowPaste(bool allow);

    void DeleteAllSheets();
    std::wstring GetCellFont(int column, int row, int sheet);
    QVariant SetCellBackColor(int column, int row, int sheet, const QColor& color);
    void SetCellTextColor(int column, int row, int sheet, const QColor& color);
    QVariant SetCellFont(int column, int row, int sheet, const QString& fontName);
    QVariant SetCellFontSize(int column, int row, int sheet, const QString& size);
    QVariant SetCellFontStyle(int column, int row, int sheet, int styleBit);
    void MergeSelectedCells();
    void UnmergeSelectedCells();
    void CopySelection();
    void CutSelection();
    void PasteToSelection(int a, int b, int c);
    void DisableUndo();
    void EnableUndo();
    bool SetCurSheetLabel(const QString& label);
    bool SetSheetLabel(int sheet, const QString& label);
    bool SetDroplistCell(int column, int row, const QStringList& items, int shownIndex, int mode);
    void SetSelectedCellsAlign(int alignment);
    void SetSelectedCellsBackColor(const QColor& color);
    void SetSelectedCellsFont(const QString& fontName);
    void SetSelectedCellsFontSize(const QString& size);
    void SetSelectedCellsFontStyle(int styleBit);

protected:
    // One request in the value form: each argument as a QVariant, the positions after them
    // invalid. A layout sends over a million requests, nearly all of them with row and column
    // numbers: those and the invalid values are made once and shared.
    template <typename... Args> QVariant Send(const char* signature, const Args&... args)
    {
        // Made on demand only: clearing a place for each argument would cost more than the rest.
        [[maybe_unused]] QVarLengthArray<QVariant, 8> made;
        std::array<const QVariant*, 8> places;
        places.fill(&NoArgument());
        [[maybe_unused]] std::size_t i = 0;
        ((places[i++] = PlaceOf(args, made)), ...);
        return this->dynamicCall(signature, *places[0], *places[1], *places[2], *places[3], *places[4],
                                 *places[5], *places[6], *places[7]);
    }

    // The control's largest row height or column width in pixels; it refuses larger sizes.
    static constexpr int MaxControlSize = 4096;

    QVariant SendCellAlign(int column, int row, int sheet, int alignment);
    // Best heights for the rows and best widths, plus the padding, for the columns of the range;
    // false without a request when the range is empty.
    bool FitRowsAndCols(int lastRow, int lastColumn, int firstRow, int firstColumn, int widthPadding);

private:
    static const QVariant& NoArgument()
    {
        static const QVariant none;
        return none;
    }
    const QVariant* SharedArgument(int value) { return m_intArguments.Find(value); }
    template <typename T> const QVariant* SharedArgument(const T&) { return nullptr; }
    static const QVariant* PlaceOf(const QVariant& value, QVarLengthArray<QVariant, 8>&) { return &value; }
    template <typename T> const QVariant* PlaceOf(const T& value, QVarLengthArray<QVariant, 8>& made)
    {
        if (const QVariant* shared = SharedArgument(value))
            return shared;
        return Made(QVariant(value), made);
    }
    static const QVariant* Made(QVariant&& value, QVarLengthArray<QVariant, 8>& made);

    // Sends one request whose only answer is what it writes to its int& parameters.
    QVariant CallWithReferences(const char* signature, QList<QVariant>& references);
    bool SelectedCell(const char* signature, int& column, int& row);
    void ApplyToSelectedRange(const char* signature);
    void SelectionThen(const char* signature);
    void SendUndoSwitch(int enabled);
    QVariant SendColorRequest(const char* signature, int column, int row, int sheet, const QColor& color);
    // Applies `apply` (column, row, sheet) to each selected cell of the current sheet.
    template <typename Apply> void ForEachSelectedCell(Apply apply);
    Derived& Self() { return static_cast<Derived&>(*this); }

    OxSharedIntArguments m_intArguments;
};

} // namespace ox
