#include "CreateDialogTestSupport.h"

#include "BuiltInCategoryUniIdentities.h"
#include "CommandRecorder.h"
#include "DebugMessageMgr.h"
#include "ICategory.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "OxDetailListUiUtils.h"
#include "OxDetailListValueStorageType.h"
#include "StrovinCategoryUniIdentities.h"
#include "UI/Dlg/OxCreateDetailListDlg.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using S = ox::StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;
using interactiontest::Info;

// The warnings are cleared last, so that a test which counts them does not see those raised while
// the catalogue and the document were set up.
CreateDialogTest::CreateDialogTest()
{
    m_catalogue.AddGroup(L"主体结构", {ox::OxDetailListCategoryInfo(T::BICU_WALL, S::BICU_SHEAR_WALL),
                                       ox::OxDetailListCategoryInfo(T::BICU_WALL, S::BICU_WALL_UNCATEGORY),
                                       ox::OxDetailListCategoryInfo(T::BICU_COLUMN, S::BICU_FRAMED_COLUMN),
                                       ox::OxDetailListCategoryInfo(T::BICU_COLUMN_CAP)});
    m_catalogue.AddGroup(
        L"基础", {ox::OxDetailListCategoryInfo(T::BICU_FOUNDATION, S::BICU_CONCRETE_INDEPENDENT_FOUNDATION),
                  ox::OxDetailListCategoryInfo(T::BICU_STRUCTURE_STRIP_FOUNDATION)});
    // Parameters are keyed by the second identity of an entry that has two, and by the sole
    // identity of an entry that has one, as with BICU_COLUMN_CAP. The uncategorised wall and the
    // strip foundation are given none here.
    m_catalogue.SetParams(S::BICU_SHEAR_WALL, {Info(L"长度", 3), Info(L"厚度", 3)});
    m_catalogue.SetParams(S::BICU_FRAMED_COLUMN, {Info(L"长度", 3), Info(L"截面", 4)});
    m_catalogue.SetParams(T::BICU_COLUMN_CAP, {Info(L"体积", 3), Info(L"长度", 3)});
    m_catalogue.SetParams(S::BICU_CONCRETE_INDEPENDENT_FOUNDATION, {Info(L"体积", 3)});
    m_document.Activate();
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
}

CreateDialogTest::~CreateDialogTest() = default;

// The raw pointer handed out through pBuilder owns nothing and is valid only while the returned
// owner, or whoever takes it over, keeps the builder alive.
tolv::OwnerPtr<ox::OxDetailListTemplateBuilder>
CreateDialogTest::MakeBuilder(ox::OxDetailListTemplateBuilder*& pBuilder, const tolv::ElementId& templateId)
{
    // The mode follows from the identifier alone: InvalidID gives 0, any other value gives 1.
    // Nothing here checks that a template with that identifier exists, which lets a test ask for a
    // stale one.
    const int mode = templateId == tolv::ElementId::InvalidID ? 0 : 1;
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder(new ox::OxDetailListTemplateBuilder(
        m_document.Get(), 2, mode, templateId, tolv::ElementId::InvalidID));
    pBuilder = opBuilder.get();
    return opBuilder;
}

std::unique_ptr<ox::OxCreateDetailListDlg>
CreateDialogTest::MakeDialog(ox::OxDetailListTemplateBuilder*& pBuilder, const tolv::ElementId& templateId)
{
    // With a null parent no Qt object deletes the dialog, so the unique_ptr is its only owner.
    return std::make_unique<ox::OxCreateDetailListDlg>(MakeBuilder(pBuilder, templateId), m_document.Get(),
                                                       nullptr);
}

tolv::ElementId CreateDialogTest::AddTemplate(const std::wstring& name,
                                              const std::vector<tolv::UniIdentity>& categories,
                                              const std::vector<std::wstring>& columns)
{
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = MakeBuilder(pBuilder);
    // This is a reference into the builder's own selection, so the push_back below changes what
    // UpdateTemplate works from.
    std::vector<ox::OxDetailListCategoryInfo>& chosen =
        opBuilder->GetCategoryAndParamBuilder()->GetSelectedCategories()[L"主体结构"];
    // The outer loop runs over the catalogue, so the chosen categories come out in catalogue
    // order, not in the caller's. An identity outside this group is dropped silently, and one
    // passed twice is added twice.
    for (const ox::OxDetailListCategoryInfo& info :
         opBuilder->GetCategoryAndParamBuilder()->GetCategoriesByGroupName(L"主体结构"))
    {
        for (const tolv::UniIdentity& uid : categories)
        {
            if (info.GetCategoryUid() == uid)
                chosen.push_back(info);
        }
    }
    for (const std::wstring& column : columns)
        opBuilder->GetSelectedParamBuilder()->Add(column);
    opBuilder->SetName(name);
    opBuilder->UpdateTemplate();
    // Read after UpdateTemplate, because the builder started with InvalidID and has no template to
    // name before that.
    return opBuilder->GetDetailListTemplateId();
}

std::string CreateDialogTest::SelectionText(ox::OxDetailListTemplateBuilder& builder) const
{
    const tolv::ICategoryLibrary* pLibrary = tolv::ICategoryLibrary::Get(m_document.Get());
    std::string text;
    for (const auto& group : builder.GetCategoryAndParamBuilder()->GetSelectedCategories())
    {
        // The separator goes before every group but the first. A group without chosen categories
        // still appears, as its name and a colon.
        text += (text.empty() ? "" : "; ") + QString::fromStdWString(group.first).toStdString() + ":";
        for (const ox::OxDetailListCategoryInfo& info : group.second)
        {
            // An identity unknown to the library is written as "?", so that a wrong selection
            // shows up in the compared text.
            const tolv::ICategory* pCategory = pLibrary->GetCategory(info.GetCategoryUid());
            text += " " + QString::fromStdWString(pCategory ? pCategory->GetName() : L"?").toStdString();
        }
    }
    return text;
}

void SampleBuildingDialogFixture::SetUp()
{
    std::wstring error;
    m_pDoc = tolv::IDocumentManager::Get()->OpenDocument(OX_SAMPLE_MODEL, error);
    ASSERT_NE(m_pDoc, nullptr) << QString::fromStdWString(error).toStdString();
    ASSERT_TRUE(tolv::IDocumentManager::Get()->ActivateDocument(m_pDoc));
}

void SampleBuildingDialogFixture::TearDown()
{
    m_opDialog.reset();
    tolv::IDocumentManager::Get()->CloseDocument(m_pDoc);
}

void SampleBuildingDialogFixture::Open(tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder)
{
    m_pBuilder = opBuilder.get();
    m_opDialog = std::make_unique<ox::OxCreateDetailListDlg>(std::move(opBuilder), m_pDoc, nullptr);
    m_opDialog->show();
}

ox::IOxDetailListTemplate* SampleBuildingDialogFixture::OkAndHandOver(QWidget* pDialog) const
{
    CommandRecorder display(L"oxCreateDetailListDisplayDialog");
    (pDialog ? pDialog : m_opDialog.get())->findChild<QPushButton*>("okButton")->click();
    CommandRecorder::RunPendingCommands();
    if (display.Runs().size() != 1u)
    {
        ADD_FAILURE() << "no hand-over";
        return nullptr;
    }
    return ox::DetailListUiUtils::GetDetailListTemplate(m_pDoc, display.Runs()[0].templateId);
}

std::size_t TemplateCount(tolv::IDocument* pDoc)
{
    return pDoc->GetElementsByCategory(tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TEMPLATE).size();
}

std::string TreeMarks(const QTreeWidget& tree)
{
    std::string marks;
    // The iterator visits a parent before its children. It accepts only a non-const tree, hence
    // the const_cast; the loop itself only reads.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it)
        marks += (marks.empty() ? "" : " ") + (*it)->text(0).toStdString() + ":" +
                 std::to_string((*it)->checkState(0));
    return marks;
}

// Covers two levels only: an item below a child is not written. A top item without children gives
// "name[]".
std::string TreeTexts(const QTreeWidget& tree)
{
    std::string texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
    {
        const QTreeWidgetItem* pTop = tree.topLevelItem(i);
        texts += (texts.empty() ? "" : " ") + std::string(pTop->isDisabled() ? "-" : "") +
                 pTop->text(0).toStdString() + "[";
        // For children 长度 and a disabled 厚度, j = 0 adds "长度" and j = 1 adds a space, "-" and "厚度".
        for (int j = 0; j < pTop->childCount(); ++j)
            texts += std::string(j ? " " : "") + (pTop->child(j)->isDisabled() ? "-" : "") +
                     pTop->child(j)->text(0).toStdString();
        texts += "]";
    }
    return texts;
}

QTreeWidgetItem* FindItem(QTreeWidget& tree, const QString& path)
{
    const QStringList texts = path.split('/');
    for (QTreeWidgetItem* pItem : tree.findItems(texts.last(), Qt::MatchExactly | Qt::MatchRecursive))
    {
        if (texts.size() == 1 || (pItem->parent() && pItem->parent()->text(0) == texts.first()))
            return pItem;
    }
    return nullptr;
}

void ClickCategory(QTreeWidget& tree, const std::string& step)
{
    QTreeWidgetItem* pItem = FindItem(tree, QString::fromStdString(step.substr(1)));
    ASSERT_NE(pItem, nullptr) << step;
    if (step[0] == '~')
    {
        tree.setCurrentItem(pItem);
        QTest::keyClick(&tree, Qt::Key_Space);
        return;
    }
    if (step[0] == '+')
        pItem->setCheckState(0, pItem->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    emit tree.itemClicked(pItem, 0);
}

void DoubleClickItem(QTreeWidget& tree, const QString& text)
{
    QTreeWidgetItem* pItem = FindItem(tree, text);
    ASSERT_NE(pItem, nullptr) << text.toStdString();
    // The tree lays its items out lazily, from the event loop.
    tree.scrollToItem(pItem);
    QCoreApplication::processEvents();
    // The rectangle is in viewport coordinates, which is why the mouse events go to the viewport
    // and not to the tree. It is invalid for an item that is not laid out.
    const QRect rect = tree.visualItemRect(pItem);
    ASSERT_TRUE(rect.isValid()) << text.toStdString();
    const QPoint centre = rect.center();
    // As a user's double click arrives: a click, then the double click.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}
