/*
 * Lets the user mark the selected columns for summing or for subtotals by editing two name lists
 * that belong to the builder. The constructor copies both lists, fills the list widget and only
 * then connects the signals. A click on a box goes through MarkCurrentColumn, which changes one
 * list, and UpdateCheckStatusForItem then derives both boxes from the lists again. The boxes
 * therefore hold no state of their own, and OK has nothing to write back. The Cancel button
 * assigns the saved copies to the builder's lists.
 */
#include "OxDetailListWordsSettingDlg.h"

#include "IDocument.h"
#include "Interaction/OxDetailListParamInfoMapManager.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "OxDetailListDialogFrame.h"
#include "OxDocumentUtils.h"
#include "OxUiDebugWarn.h"

#include <algorithm>

namespace ox
{

namespace
{

bool Contains(const std::vector<std::wstring>& names, const std::wstring& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Whether the registry of the current document knows the column as summable.
bool IsSummable(const std::wstring& name)
{
    const tolv::IDocument* pDoc = OxDocumentUtils::GetCurrentDocument();
    if (!pDoc)
    {
        OX_UI_WARN(L"pDoc为空");
        return false;
    }
    return OxDetailListParamInfoMapManager::Get()->IsSumParam(pDoc->GetRuntimeId(), name);
}

} // namespace

OxDetailListWordsSettingDlg::OxDetailListWordsSettingDlg(OxDetailListTemplateBuilder* pBuilder,
                                                         QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), m_pDetailListTemplateBuilder(pBuilder)
{
    form.setupUi(this);
    OxDetailListDialogFrame::ApplySettingsPalette(this);
    OxDetailListSelectedParamBuilder* pSelectedParamBuilder = SelectedParamBuilder();
    // Without the builder nothing is filled or connected. InitDialog relies on this check and uses
    // the pointer untested.
    if (!pSelectedParamBuilder)
        return;
    // These are copies, although the getters return references. They must be taken before the
    // first click can edit the lists.
    m_savedSumWords = pSelectedParamBuilder->GetSumWords();
    m_savedTotalWords = pSelectedParamBuilder->GetTotalWords();
    InitDialog();

    connect(form.rilp_title, &WyTitleBar::closeRequested, this, &QDialog::reject);
    connect(form.rilp_title, &WyTitleBar::moveRequested, this, &OxDetailListWordsSettingDlg::onMoveRequested);
    // The string form is resolved at run time: renaming a slot without changing its text here
    // still compiles, but the connection fails.
    connect(form.checkBox_sum, SIGNAL(clicked(bool)), this, SLOT(OnParamSumCheckBoxClicked(bool)));
    connect(form.checkBox_total, SIGNAL(clicked(bool)), this, SLOT(OnParamTotalCheckBoxClicked(bool)));
    connect(form.Btn_ok, SIGNAL(clicked()), this, SLOT(OnOkBtnClicked()));
    connect(form.Btn_cancel, SIGNAL(clicked()), this, SLOT(OnCancelBtnClicked()));
    connect(form.listWidget, SIGNAL(itemSelectionChanged()), this, SLOT(OnSelectedListItemChanged()));
}

OxDetailListWordsSettingDlg::~OxDetailListWordsSettingDlg() = default;

OxDetailListSelectedParamBuilder* OxDetailListWordsSettingDlg::SelectedParamBuilder() const
{
    if (!m_pDetailListTemplateBuilder)
    {
        OX_UI_WARN(L"m_pDetailListTemplateBuilder为空");
        return nullptr;
    }
    OxDetailListSelectedParamBuilder* pSelectedParamBuilder =
        m_pDetailListTemplateBuilder->GetSelectedParamBuilder();
    if (!pSelectedParamBuilder)
        OX_UI_WARN(L"pSelectedParamBuilder为空");
    return pSelectedParamBuilder;
}

void OxDetailListWordsSettingDlg::InitDialog()
{
    OxDetailListDialogFrame::ApplyStyleSheet(this);
    // The title is the same in every language.
    OxDetailListDialogFrame::InitTitleBar(form.rilp_title, QString::fromStdWString(L"字段设置"));
    for (const std::wstring& name : SelectedParamBuilder()->GetSelectedParams())
        form.listWidget->addItem(QString::fromStdWString(name));
    if (form.listWidget->count() == 0)
        return;
    form.listWidget->setCurrentRow(0);
    // The selection signal is not connected yet at this point, so the boxes of the first row have
    // to be set by hand.
    UpdateCheckStatusForItem(form.listWidget->item(0));
}

void OxDetailListWordsSettingDlg::UpdateCheckStatusForItem(QListWidgetItem* pItem)
{
    OxDetailListSelectedParamBuilder* pSelectedParamBuilder = SelectedParamBuilder();
    if (!pItem || !pSelectedParamBuilder)
        return;
    const std::wstring name = pItem->text().toStdWString();
    const bool inTotal = Contains(pSelectedParamBuilder->GetTotalWords(), name);
    // The total list wins when a name is in both: the sum box is then off and disabled, and the
    // total box is ticked. Once the total mark is removed, the next refresh shows the sum mark and
    // disables the total box instead.
    const bool inSum = !inTotal && Contains(pSelectedParamBuilder->GetSumWords(), name);
    // A summed column stays uncheckable even when it is no longer summable, so that a stored
    // mark can always be taken off.
    form.checkBox_sum->setEnabled(!inTotal && (inSum || IsSummable(name)));
    // setChecked does not emit clicked, so this refresh does not run the marking slots again.
    form.checkBox_sum->setChecked(inSum);
    form.checkBox_total->setEnabled(!inSum);
    form.checkBox_total->setChecked(inTotal);
}

// Takes the getter as a member pointer so that both boxes share this code. It does not look at the
// other list: a column stays out of both because UpdateCheckStatusForItem disables the opposite
// box.
void OxDetailListWordsSettingDlg::MarkCurrentColumn(
    std::vector<std::wstring>& (OxDetailListSelectedParamBuilder::*list)(), bool status,
    const std::wstring& missingWarning)
{
    OxDetailListSelectedParamBuilder* pSelectedParamBuilder = SelectedParamBuilder();
    if (!pSelectedParamBuilder)
        return;
    QListWidgetItem* pItem = form.listWidget->currentItem();
    if (!pItem)
    {
        OX_UI_WARN(L"pItem为空");
        return;
    }
    const std::wstring name = pItem->text().toStdWString();
    // Must stay a reference, since the edits below are meant for the builder's own list.
    std::vector<std::wstring>& names = (pSelectedParamBuilder->*list)();
    const auto found = std::find(names.begin(), names.end(), name);
    // A name is marked once, however often the box reports a check.
    if (found != names.end())
    {
        if (!status)
            names.erase(found);
    }
    else if (status)
        names.push_back(name);
    else
    {
        OX_UI_WARN(missingWarning + name);
        return;
    }
    UpdateCheckStatusForItem(pItem);
}

void OxDetailListWordsSettingDlg::onMoveRequested(const QPoint& /*cursorPos*/, const QPoint& offset)
{
    // The offset is added to the present position, so it counts as a step since the last move, not
    // as the distance from the start of the drag. From (100, 50) an offset of (5, -3) leads to
    // (105, 47).
    move(pos() + offset);
}

void OxDetailListWordsSettingDlg::OnParamSumCheckBoxClicked(bool status)
{
    MarkCurrentColumn(&OxDetailListSelectedParamBuilder::GetSumWords, status, L"求和参数中不存在：");
}

void OxDetailListWordsSettingDlg::OnParamTotalCheckBoxClicked(bool status)
{
    MarkCurrentColumn(&OxDetailListSelectedParamBuilder::GetTotalWords, status, L"小计参数中不存在：");
}

void OxDetailListWordsSettingDlg::OnOkBtnClicked()
{
    accept();
}

void OxDetailListWordsSettingDlg::OnCancelBtnClicked()
{
    if (OxDetailListSelectedParamBuilder* pSelectedParamBuilder = SelectedParamBuilder())
    {
        // Assigns through the returned references, which replaces the contents of the builder's
        // lists. This comes before reject() so that the lists are back when the dialog ends.
        pSelectedParamBuilder->GetSumWords() = m_savedSumWords;
        pSelectedParamBuilder->GetTotalWords() = m_savedTotalWords;
    }
    reject();
}

void OxDetailListWordsSettingDlg::OnSelectedListItemChanged()
{
    // With no current item the call returns at once and the boxes keep their last state.
    UpdateCheckStatusForItem(form.listWidget->currentItem());
}

} // namespace ox
