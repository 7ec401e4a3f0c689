/*
 * Builds the frameless settings dialog and connects its title bar and buttons. A derived
 * constructor drives it: initDialog creates the title bar, the widgets and then the layouts,
 * completeDialog adds the derived item widget and the texts, and initConnect follows once these
 * exist. The three selection buttons differ just in the function they pass to setCheckMarks, which
 * the derived dialog applies to its items. OK and Cancel end the dialog after writing or restoring
 * the builder's selection.
 */
#include "OxDetailListScopeSettingDlgBase.h"

#include "Interaction/OxDetailListScopeSettingBuilderBase.h"
#include "OxDetailListDialogFrame.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"
#include "WyTitleBar.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ox
{
namespace
{

// Translated once, when the library loads.
const std::wstring StatisticalScopeSettingTitle = OxUiTableTr(L"统计范围设置");

// The button gets no text here; setWidgetTexts adds it later. The fixed vertical policy keeps its
// height at the size hint when the layout has room to spare.
QPushButton* CreateButton(QWidget* parent, const char* objectName)
{
    auto button = new QPushButton(parent);
    button->setObjectName(objectName);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A newly made policy has this flag off, so the button's own value is carried over before the
    // policy is replaced.
    policy.setHeightForWidth(button->sizePolicy().hasHeightForWidth());
    button->setSizePolicy(policy);
    QFont font;
    font.setFamily(QString::fromUtf8("微软雅黑"));
    font.setPointSize(9);
    button->setFont(font);
    button->setStyleSheet(QString());
    return button;
}

} // namespace

// Only stores the builder. The pure virtual initItemWidget has no override to run at this stage,
// so the derived constructor must start initDialog itself.
OxDetailListScopeSettingDlgBase::OxDetailListScopeSettingDlgBase(
    OxDetailListScopeSettingBuilderBase* pScopeSettingBuilder, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), m_pScopeSettingBuilder(pScopeSettingBuilder)
{
}

OxDetailListScopeSettingDlgBase::~OxDetailListScopeSettingDlgBase() = default;

void OxDetailListScopeSettingDlgBase::updateOkButtonStatus()
{
    if (m_pScopeSettingBuilder == nullptr)
    {
        OX_UI_WARN(L"m_pScopeSettingBuilder为空");
        return;
    }
    // Needs the button from createWidgets, and a builder that already holds the current marks.
    // Without a builder the button keeps its present state.
    m_pOkButton->setEnabled(!m_pScopeSettingBuilder->IsSelectionEmpty());
}

void OxDetailListScopeSettingDlgBase::initDialog()
{
    // A name set before this call is kept.
    if (objectName().isEmpty())
        setObjectName("OxDetailListScopeSettingDlgBase");
    setWindowModality(Qt::NonModal);
    setEnabled(true);
    // The fixed positions below are measured for this size: the title bar is 531 wide, the two
    // areas span x 10 to 520, and the bottom strip ends at y 370. The dialog itself has no layout,
    // so enlarging it does not stretch them.
    resize(531, 372);
    setMaximumSize(786, 606);
    setAcceptDrops(false);
    setSizeGripEnabled(false);
    setModal(false);
    initStyle();
    // This general title stands until completeDialog puts the derived dialog's own in its place.
    initTitleBar(StatisticalScopeSettingTitle);
    createWidgets();
    initLayouts();
}

void OxDetailListScopeSettingDlgBase::initConnect()
{
    // The window has no system frame, so closing and moving reach the dialog through the title
    // bar's signals.
    connect(m_pRilpTitle, &WyTitleBar::closeRequested, this, &QDialog::reject);
    connect(m_pRilpTitle, &WyTitleBar::moveRequested, this,
            &OxDetailListScopeSettingDlgBase::onMoveRequested);
    connect(m_pOkButton, &QPushButton::clicked, this, &OxDetailListScopeSettingDlgBase::OnApply);
    connect(m_pCancelButton, &QPushButton::clicked, this, &OxDetailListScopeSettingDlgBase::OnCancle);
    connect(m_pPushButtonSelAll, &QPushButton::clicked, this, &OxDetailListScopeSettingDlgBase::OnSelectAll);
    connect(m_pPushButtonUnSelAll, &QPushButton::clicked, this,
            &OxDetailListScopeSettingDlgBase::OnUnSelectAll);
    connect(m_pPushButtonInvertSel, &QPushButton::clicked, this,
            &OxDetailListScopeSettingDlgBase::OnInvertSelect);
}

void OxDetailListScopeSettingDlgBase::initStyle()
{
    OxDetailListDialogFrame::ApplySettingsPalette(this);
    OxDetailListDialogFrame::ApplyStyleSheet(this);
}

void OxDetailListScopeSettingDlgBase::initTitleBar(const std::wstring& title)
{
    m_pRilpTitle = new WyTitleBar(this);
    m_pRilpTitle->setObjectName("m_pRilpTitle");
    m_pRilpTitle->setGeometry(0, 0, 531, 35);
    m_pRilpTitle->setCursor(Qt::ArrowCursor);
    OxDetailListDialogFrame::InitTitleBar(m_pRilpTitle, QString::fromStdWString(title));
}

void OxDetailListScopeSettingDlgBase::createWidgets()
{
    m_pHorizontalLayoutWidget = new QWidget(this);
    m_pHorizontalLayoutWidget->setObjectName("m_pHorizontalLayoutWidget");
    m_pHorizontalLayoutWidget->setGeometry(10, 320, 511, 51);
    // Made with its container as parent, this layout is installed at once; initLayouts fills it
    // later. The grid layout does not exist before initLayouts.
    m_pHorizontalLayout = new QHBoxLayout(m_pHorizontalLayoutWidget);
    m_pOkButton = CreateButton(m_pHorizontalLayoutWidget, "m_pOkButton");
    m_pCancelButton = CreateButton(m_pHorizontalLayoutWidget, "m_pCancelButton");

    m_pGridLayoutWidget = new QWidget(this);
    m_pGridLayoutWidget->setObjectName("m_pGridLayoutWidget");
    // This area covers y 40 to 320 and the bottom strip starts at 320, so they share one pixel
    // row. raiseWidgets decides which lies on top.
    m_pGridLayoutWidget->setGeometry(10, 40, 511, 281);
    m_pPushButtonSelAll = CreateButton(m_pGridLayoutWidget, "m_pPushButtonSelAll");
    m_pPushButtonUnSelAll = CreateButton(m_pGridLayoutWidget, "m_pPushButtonUnSelAll");
    m_pPushButtonInvertSel = CreateButton(m_pGridLayoutWidget, "m_pPushButtonInvertSel");

    // Enter confirms the dialog, whichever button was clicked last: a selection button that
    // kept the focus must not take Enter over.
    m_pOkButton->setDefault(true);
    for (QPushButton* selectionButton : {m_pPushButtonSelAll, m_pPushButtonUnSelAll, m_pPushButtonInvertSel})
        selectionButton->setAutoDefault(false);
}

void OxDetailListScopeSettingDlgBase::initLayouts()
{
    m_pHorizontalLayout->setObjectName("m_pHorizontalLayout");
    m_pHorizontalLayout->setSizeConstraint(QLayout::SetDefaultConstraint);
    m_pHorizontalLayout->setContentsMargins(0, 0, 0, 0);
    // The expanding spacer takes up the free width and pushes OK and Cancel to the right edge.
    m_pHorizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pHorizontalLayout->addWidget(m_pOkButton);
    m_pHorizontalLayout->addWidget(m_pCancelButton);

    m_pGridLayout = new QGridLayout(m_pGridLayoutWidget);
    m_pGridLayout->setObjectName("m_pGridLayout");
    m_pGridLayout->setContentsMargins(0, 0, 0, 0);

    m_pVerticalLayout = new QVBoxLayout();
    m_pVerticalLayout->setObjectName("m_pVerticalLayout");
    m_pVerticalLayout->addWidget(m_pPushButtonSelAll);
    m_pVerticalLayout->addWidget(m_pPushButtonUnSelAll);
    m_pVerticalLayout->addWidget(m_pPushButtonInvertSel);
    // The spacer below the buttons takes up the free height, so they stay together at the top.
    m_pVerticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The buttons take column 1; column 0 stays free for the item widget that placeItemWidget
    // adds.
    m_pGridLayout->addLayout(m_pVerticalLayout, 0, 1, 1, 1);
}

void OxDetailListScopeSettingDlgBase::raiseWidgets()
{
    // Each raise puts its widget above the earlier ones, so the grid area ends on top, and the
    // item widget inside it comes along.
    m_pHorizontalLayoutWidget->raise();
    m_pRilpTitle->raise();
    m_pGridLayoutWidget->raise();
}

// The title must arrive translated, as it is shown unchanged; the button texts are translated
// here.
void OxDetailListScopeSettingDlgBase::setWidgetTexts(const std::wstring& title)
{
    m_pOkButton->setText(OxUiTableTrQ(L"确定"));
    m_pCancelButton->setText(OxUiTableTrQ(L"取消"));
    m_pPushButtonSelAll->setText(OxUiTableTrQ(L"全选"));
    m_pPushButtonUnSelAll->setText(OxUiTableTrQ(L"全不选"));
    m_pPushButtonInvertSel->setText(OxUiTableTrQ(L"反选"));
    m_pRilpTitle->setText(title);
}

void OxDetailListScopeSettingDlgBase::completeDialog(const std::wstring& title)
{
    // The item widget is created first, so it already exists when its container is raised.
    // initDialog of the base must have run, since all three steps use what it creates.
    initItemWidget();
    raiseWidgets();
    setWidgetTexts(title);
}

void OxDetailListScopeSettingDlgBase::placeItemWidget(QAbstractItemView* pItemWidget, const char* objectName)
{
    pItemWidget->setObjectName(objectName);
    pItemWidget->setMouseTracking(false);
    pItemWidget->setFrameShape(QFrame::Box);
    pItemWidget->setLineWidth(1);
    pItemWidget->setAlternatingRowColors(true);
    // Without a grid layout the widget keeps its look but gets no place in the dialog.
    if (m_pGridLayout == nullptr)
    {
        OX_UI_WARN(L"m_pGridLayout为空");
        return;
    }
    m_pGridLayout->addWidget(pItemWidget, 0, 0, 1, 1);
}

void OxDetailListScopeSettingDlgBase::onCheckMarksChanged()
{
    // The builder must be written first, because updateOkButtonStatus asks the builder and not the
    // items.
    updateScopeSettingBuilder();
    updateOkButtonStatus();
}

Qt::CheckState OxDetailListScopeSettingDlgBase::InvertedCheckState(Qt::CheckState state)
{
    switch (state)
    {
    case Qt::Checked:
        return Qt::Unchecked;
    case Qt::Unchecked:
        return Qt::Checked;
    case Qt::PartiallyChecked:
        break;
    }
    // A partial mark comes through unchanged, since a mixed group stays mixed when inverted: one
    // ticked of three becomes two of three.
    return state;
}

void OxDetailListScopeSettingDlgBase::onMoveRequested(const QPoint& /*cursorPos*/, const QPoint& offset)
{
    // The offset is added to the present position, so it counts as a step and not as a distance
    // from where the drag began.
    move(pos() + offset);
}

void OxDetailListScopeSettingDlgBase::OnApply()
{
    // Writes the marks once more, so that the builder matches what is shown when accept ends the
    // dialog.
    updateScopeSettingBuilder();
    accept();
}

// The selection is restored before reject, because reject emits signals whose receivers may read
// the builder.
void OxDetailListScopeSettingDlgBase::OnCancle()
{
    // Cancel closes whatever happens: without a builder there is nothing to restore.
    if (m_pScopeSettingBuilder == nullptr)
        OX_UI_WARN(L"m_pScopeSettingBuilder为空");
    else
        m_pScopeSettingBuilder->RestoreSelection();
    reject();
}

void OxDetailListScopeSettingDlgBase::OnInvertSelect()
{
    setCheckMarks(InvertedCheckState);
}

void OxDetailListScopeSettingDlgBase::OnSelectAll()
{
    // The current mark is ignored, so partial items become checked as well.
    setCheckMarks([](Qt::CheckState) { return Qt::Checked; });
}

void OxDetailListScopeSettingDlgBase::OnUnSelectAll()
{
    // For the flow-section dialog this leaves the builder's selection map empty.
    setCheckMarks([](Qt::CheckState) { return Qt::Unchecked; });
}

} // namespace ox
