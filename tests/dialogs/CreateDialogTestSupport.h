#pragma once

#include "ElementId.h"
#include "InteractionTestSupport.h"
#include "OwnerPtr.h"

#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace tolv
{
class IDocument;
}

namespace ox
{
class IOxDetailListTemplate;
class OxCreateDetailListDlg;
class OxDetailListTemplateBuilder;
} // namespace ox

// A current project document and a small catalogue in place of the shipped one:
//   主体结构: 墙 (剪力墙, 未分类墙), 柱 (框架柱), 柱帽
//   基础: 基础构件 (独立基础), 条形基础
// 剪力墙 offers 长度 and 厚度, 框架柱 长度 and 截面 (text), 柱帽 体积 and 长度, 独立基础 体积.
class CreateDialogTest : public ::testing::Test
{
protected:
    CreateDialogTest();
    ~CreateDialogTest() override;

    // A builder as the configuration command makes it; `pBuilder` keeps watching it after the
    // dialog has taken it over.
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder>
    MakeBuilder(ox::OxDetailListTemplateBuilder*& pBuilder,
                const tolv::ElementId& templateId = tolv::ElementId::InvalidID);
    std::unique_ptr<ox::OxCreateDetailListDlg>
    MakeDialog(ox::OxDetailListTemplateBuilder*& pBuilder,
               const tolv::ElementId& templateId = tolv::ElementId::InvalidID);

    // A template written by a new builder with these categories of the first group and columns.
    tolv::ElementId AddTemplate(const std::wstring& name, const std::vector<tolv::UniIdentity>& categories,
                                const std::vector<std::wstring>& columns);

    // "主体结构: 剪力墙 柱帽; 基础: 独立基础", with the library's names of the categories.
    std::string SelectionText(ox::OxDetailListTemplateBuilder& builder) const;

    interactiontest::FakeCatalogue m_catalogue;
    interactiontest::OpenDocument m_document;
};

// The sample building opened as the current document, with the shipped catalogue, and a create
// dialog on it.
class SampleBuildingDialogFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows a dialog on the builder; `m_pBuilder` keeps watching it.
    void Open(tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder);
    // OK in `pDialog` (the open one when null), then the template it handed over to the viewer.
    ox::IOxDetailListTemplate* OkAndHandOver(QWidget* pDialog = nullptr) const;

    tolv::IDocument* m_pDoc = nullptr;
    ox::OxDetailListTemplateBuilder* m_pBuilder = nullptr;
    std::unique_ptr<ox::OxCreateDetailListDlg> m_opDialog;
};

// The detail-list templates of the document.
std::size_t TemplateCount(tolv::IDocument* pDoc);

// "a:0 b:2 ..." in tree order, from the check marks of column 0 (0 unchecked, 1 partial, 2 checked).
std::string TreeMarks(const QTreeWidget& tree);
// "通用字段[数量 类别] 构件属性[长度 -厚度]": the items in tree order, a disabled one after "-".
std::string TreeTexts(const QTreeWidget& tree);

// The first item of that text in tree order; "parent/text" names the one under that parent.
QTreeWidgetItem* FindItem(QTreeWidget& tree, const QString& path);
// "+name" clicks the category box of that item (Qt toggles it, then reports the click);
// "=name" clicks beside the box; "~name" makes the item current and presses Space, which toggles
// the box from the keyboard. "parent/name" names the item of that name under that parent.
void ClickCategory(QTreeWidget& tree, const std::string& step);
// Double-clicks the item of that text in the tree, as a user does.
void DoubleClickItem(QTreeWidget& tree, const QString& text);
