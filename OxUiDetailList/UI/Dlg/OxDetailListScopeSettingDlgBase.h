#pragma once

#include <QDialog>
#include <QPoint>

#include <functional>
#include <string>

class QAbstractItemView;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class WyTitleBar;

namespace ox
{

class OxDetailListScopeSettingBuilderBase;

// The frame of the storey and flow-section scope dialogs: the derived dialog's check list on the
// left, select all / none / invert on the right, OK and Cancel below. Every change of the marks
// goes into the builder at once; Cancel brings back the selection the builder saved before the
// dialog opened. The builder is not owned.
class OxDetailListScopeSettingDlgBase : public QDialog
{
    Q_OBJECT

public:
    OxDetailListScopeSettingDlgBase(OxDetailListScopeSettingBuilderBase* pScopeSettingBuilder,
                                    QWidget* parent);
    ~OxDetailListScopeSettingDlgBase() override;

    // OK only while something is selected.
    void updateOkButtonStatus();

    // The item data role that keeps the name as the builder holds it: item texts may be
    // translations, and only the raw name may go back into the builder.
    static constexpr int ScopeItemNameRole = Qt::UserRole;

protected:
    virtual void initItemWidget() = 0;
    // Writes the current check marks into the builder.
    virtual void updateScopeSettingBuilder() = 0;
    virtual void initDialog();
    virtual void initConnect();

    void initStyle();
    void initTitleBar(const std::wstring& title);
    void createWidgets();
    void initLayouts();
    void raiseWidgets();
    void setWidgetTexts(const std::wstring& title);
    // The derived dialog's part of initDialog: its item widget, the stacking, the texts.
    void completeDialog(const std::wstring& title);
    // The look the item widgets share, and their place left of the selection buttons.
    void placeItemWidget(QAbstractItemView* pItemWidget, const char* objectName);
    // Gives every item the mark `newState` makes of its current one, then writes the builder.
    using CheckStateChange = std::function<Qt::CheckState(Qt::CheckState)>;
    virtual void setCheckMarks(const CheckStateChange& newState) = 0;
    // After the marks changed: into the builder, then the OK button.
    void onCheckMarksChanged();
    // The mark "反选" gives: checked and unchecked swap, a partial mark stays.
    static Qt::CheckState InvertedCheckState(Qt::CheckState state);

    QGridLayout* m_pGridLayout = nullptr;
    QWidget* m_pGridLayoutWidget = nullptr;
    QWidget* m_pHorizontalLayoutWidget = nullptr;
    WyTitleBar* m_pRilpTitle = nullptr;
    QHBoxLayout* m_pHorizontalLayout = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QVBoxLayout* m_pVerticalLayout = nullptr;
    QPushButton* m_pPushButtonSelAll = nullptr;
    QPushButton* m_pPushButtonUnSelAll = nullptr;
    QPushButton* m_pPushButtonInvertSel = nullptr;
    OxDetailListScopeSettingBuilderBase* m_pScopeSettingBuilder = nullptr;

protected slots:
    void onMoveRequested(const QPoint& cursorPos, const QPoint& offset);
    virtual void OnApply();
    virtual void OnCancle();
    virtual void OnInvertSelect();
    virtual void OnSelectAll();
    virtual void OnUnSelectAll();
};

} // namespace ox
