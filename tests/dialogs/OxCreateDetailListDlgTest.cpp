// The create dialog on a builder: its form and frame, the category tree with its marks and the
// builder's selection, the parameter tree and the columns added by double click.

#include "UI/Dlg/OxCreateDetailListDlg.h"
#include "BuiltInCategoryUniIdentities.h"
#include "CreateDialogTestSupport.h"
#include "DebugMessageMgr.h"
#include "GuidUtils.h"
#include "ICategoryLibrary.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "ScopedTranslations.h"
#include "StrovinCategoryUniIdentities.h"
#include "WyStyleSheetHelper.h"
#include "ui_OxCreateDetailListDlg.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

using S = ox::StrovinCategoryUniIdentities;

// Finds a child widget by its object name. A missing one is reported under that name, but the
// function still returns null, since a fatal gtest assertion cannot be used in a function that
// returns a value.
template <typename W> W* Child(const QWidget& dialog, const char* name)
{
    W* pWidget = dialog.findChild<W*>(name);
    EXPECT_NE(pWidget, nullptr) << name;
    return pWidget;
}

QTreeWidget& CategoryTree(const QWidget& dialog)
{
    return *Child<QTreeWidget>(dialog, "familyNameTree");
}

QTreeWidget& ParamTree(const QWidget& dialog)
{
    // The lookup compares the object name exactly, so the spelling here has to match the one in
    // the form.
    return *Child<QTreeWidget>(dialog, "paramtersTree");
}

// The chosen columns as the list shows them, from the top row down.
std::vector<std::string> ListTexts(const QWidget& dialog)
{
    std::vector<std::string> texts;
    const auto* pList = Child<QListWidget>(dialog, "selParamList");
    for (int i = 0; i < pList->count(); ++i)
        texts.push_back(pList->item(i)->text().toStdString());
    return texts;
}

// The general fields as TreeTexts writes them while none is chosen; a chosen field gets a dash in
// front. Tests append the "构件属性" part, which depends on the ticked categories.
const char* const GeneralFields = "通用字段[数量 类别 二级类别 族名称 类型名称 流水段]";

// --- the form ---

TEST(CreateDetailListFormTest, TextsGoThroughTheTranslatorAndSizesAreFixed)
{
    QDialog dialog;
    dialog.setObjectName("named");
    Ui::CreateDetailListUI form;
    {
        // The translations exist only while setupUi runs. The later checks still find "OK" and
        // "Create", so the texts are looked up once during setup and then kept in the widgets.
        const ScopedTranslations translations{{L"确定", L"OK"}, {L"创建明细表", L"Create"}};
        form.setupUi(&dialog);
    }
    // The name was given before setupUi, which must leave a name that is already set alone.
    EXPECT_EQ(dialog.objectName(), "named");
    EXPECT_EQ(dialog.size(), QSize(800, 560));
    // With minimum and maximum both equal to the size, the user cannot resize the dialog; the
    // fixed geometries checked below rely on that.
    EXPECT_EQ(dialog.minimumSize(), QSize(800, 560));
    EXPECT_EQ(dialog.maximumSize(), QSize(800, 560));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), "Create");
    EXPECT_EQ(form.okButton->text(), "OK");
    EXPECT_TRUE(form.okButton->isDefault());

    struct Text
    {
        QString shown;
        const char* expected;
    };
    // None of these texts has an entry in the translations above, so each must come through
    // unchanged. The title of groupBox_3 is meant to be empty.
    const Text texts[] = {
        {form.groupBox_2->title(), "可选类别与字段"},
        {form.checkBox_commonAttribute->text(), "仅显示共同属性"},
        {form.groupBox_5->title(), "明细表字段"},
        {form.groupBox_3->title(), ""},
        {form.moveUpBtn->toolTip(), "向上移动一格"},
        {form.moveDownBtn->toolTip(), "向下移动一格"},
        {form.moveDelBtn->toolTip(), "删除"},
        {form.Btn_sum->toolTip(), "对当前字段进行汇总统计"},
        {form.Btn_total->toolTip(), "对当前字段进行小计"},
        {form.Btn_fieldSetting->text(), "字段设置"},
        {form.groupBox->title(), "设置统计范围"},
        {form.radioButton_project->text(), "整个项目"},
        {form.radioButton_floor->text(), "楼层"},
        {form.radioButton_flowSection->text(), "流水段"},
        {form.radioButton_selection->text(), "选择集"},
        {form.radioButton_condition->text(), "条件过滤"},
        {form.Btn_floor->text(), "编辑"},
        {form.Btn_selection->text(), "选择"},
        {form.Btn_export->text(), "导出"},
        {form.Btn_import->text(), "导入"},
        {form.cancelButton->text(), "取消"},
        {form.label_name->text(), "明细表名称："},
        {form.checkBox_total->text(), "显示汇总行"},
        {form.checkBox_total->toolTip(), "适用于所有可统计的字段"},
        {form.checkBox_merge->text(), "合并相同构件"},
        {form.checkBox_merge->toolTip(), "相同字段单元格将会合并"},
    };
    for (const Text& text : texts)
        EXPECT_EQ(text.shown, QString::fromUtf8(text.expected));
    EXPECT_EQ(form.familyNameTree->geometry(), QRect(11, 20, 171, 371));
    EXPECT_EQ(form.selParamList->geometry(), QRect(10, 30, 179, 319));
    EXPECT_TRUE(form.paramtersTree->isHeaderHidden());
}

TEST(CreateDetailListFormTest, ListButtonsShowTheirFirstImageNormallyAndTheSecondWhenActive)
{
    QDialog dialog;
    Ui::CreateDetailListUI form;
    form.setupUi(&dialog);
    struct Button
    {
        QPushButton* pButton;
        const char* folder;
    };
    for (const Button& b : {Button{form.moveUpBtn, "TopAscending"}, Button{form.moveDownBtn, "TopDescending"},
                            Button{form.moveDelBtn, "TopDelete"}, Button{form.Btn_sum, "TopSummary"},
                            Button{form.Btn_total, "TopSubtotal"}})
    {
        SCOPED_TRACE(b.folder);
        // One arg() call replaces both places marked %1, so "TopDelete" gives
        // ":/TopDelete/images/TopDelete/".
        const QString base = QString(":/%1/images/%1/").arg(b.folder);
        const QImage hovered = QPixmap(base + "hovered40x40.png").toImage();
        const QImage selected = QPixmap(base + "selected40x40.png").toImage();
        // A missing resource loads as a null image, and two null images are equal. Without these
        // checks the icon comparisons below could pass with no pictures at all.
        ASSERT_FALSE(hovered.isNull());
        ASSERT_FALSE(selected.isNull());
        // If the two pictures were the same, the test could not tell the normal icon from the
        // active one.
        EXPECT_NE(hovered, selected);
        EXPECT_EQ(b.pButton->iconSize(), QSize(24, 24));
        EXPECT_EQ(b.pButton->maximumSize(), QSize(19, 19));
        // Enter in the name field must never reach a list button.
        EXPECT_FALSE(b.pButton->autoDefault());
        // Both states are asked for, so the picture depends only on whether the button is active
        // and not on whether it is checked.
        for (QIcon::State state : {QIcon::Off, QIcon::On})
        {
            const QIcon icon = b.pButton->icon();
            // The icon is requested at 40x40, the size in the file names, so that no scaling gets
            // in the way of an exact comparison.
            EXPECT_EQ(icon.pixmap(40, 40, QIcon::Normal, state).toImage(), hovered);
            EXPECT_EQ(icon.pixmap(40, 40, QIcon::Active, state).toImage(), selected);
        }
    }
}

// --- construction and frame ---

TEST_F(CreateDialogTest, FrameAndInitialState)
{
    const ScopedTranslations translations{{L"明细表设置", L"Settings"}};
    // MakeDialog points this at the builder behind the dialog. The test does not own it and uses
    // it to compare what the dialog shows with what the builder holds.
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = MakeDialog(pBuilder);
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog->property("use_rilp_title").toBool(), true);
    EXPECT_EQ(dialog->styleSheet(),
              QString::fromStdWString(WyStyleSheetHelper::Instance()->GetCurrentStyleData()));
    auto* pTitle = Child<WyTitleBar>(*dialog, "rilp_title");
    // A translation for this text is in force while the dialog is built, yet the source text is
    // expected: the title does not go through the translator.
    EXPECT_EQ(pTitle->text(), QString::fromUtf8("明细表设置"));
    EXPECT_EQ(pTitle->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(pTitle->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // Needed before the visibility checks: in a window not yet shown every child counts as not
    // visible, so the checks for hidden widgets would prove nothing and the one for
    // radioButton_selection would fail.
    dialog->show();
    std::vector<QString> visibleTitleButtons;
    for (const QToolButton* pButton : pTitle->findChildren<QToolButton*>())
    {
        if (pButton->isVisible())
            visibleTitleButtons.push_back(pButton->objectName());
    }
    EXPECT_EQ(visibleTitleButtons.size(), 1u) << "only the close button";
    EXPECT_FALSE(pTitle->findChild<QLabel*>("titleIcon")->isVisible());
    EXPECT_FALSE(Child<QRadioButton>(*dialog, "radioButton_condition")->isVisible());
    EXPECT_TRUE(Child<QRadioButton>(*dialog, "radioButton_selection")->isVisible());
    // These buttons act on the current column, and a new list has none.
    for (const char* name : {"moveDelBtn", "moveUpBtn", "moveDownBtn", "Btn_sum", "Btn_total"})
        EXPECT_FALSE(Child<QPushButton>(*dialog, name)->isEnabled()) << name;
    EXPECT_EQ(Child<QLineEdit>(*dialog, "lineEdit_name")->text(),
              QString::fromStdWString(pBuilder->GetName()));
    EXPECT_FALSE(pBuilder->GetName().empty());
    EXPECT_EQ(dialog->GetDetailListTemplateName(), pBuilder->GetName());
    EXPECT_EQ(dialog->GetTemplateId(), tolv::ElementId::InvalidID);
    // The designer samples are gone; the trees show the catalogue.
    EXPECT_EQ(ListTexts(*dialog), std::vector<std::string>{});
    // With no category ticked there are no component parameters to offer, but the general fields
    // are there all the same.
    EXPECT_EQ(TreeTexts(ParamTree(*dialog)), std::string(GeneralFields) + " 构件属性[]");
    // Each warning becomes a failure of its own, so the log names the function and message instead
    // of only a count.
    for (const tolv::DebugWarning& warning : tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings())
        ADD_FAILURE() << warning.function << ": " << QString::fromStdWString(warning.message).toStdString();
}

TEST_F(CreateDialogTest, NameFieldReachesTheBuilderUntrimmedWhenItLosesTheFocus)
{
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = MakeDialog(pBuilder);
    auto* pName = Child<QLineEdit>(*dialog, "lineEdit_name");
    // The spaces around the first name must survive. The empty text comes second, so it must
    // overwrite a name that is already set rather than be ignored.
    for (const char* typed : {"  一层墙 ", ""})
    {
        pName->setText(QString::fromUtf8(typed));
        // The event is sent straight to the field, so the test needs neither a shown window nor
        // the real keyboard focus.
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(pName, &focusOut);
        EXPECT_EQ(pBuilder->GetName(), QString::fromUtf8(typed).toStdWString());
    }
}

TEST_F(CreateDialogTest, TitleBarMovesAndClosesTheDialog)
{
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = MakeDialog(pBuilder);
    dialog->move(100, 100);
    auto* pTitle = Child<WyTitleBar>(*dialog, "rilp_title");
    // Only the second point counts, as an offset: (100, 100) plus (7, -3) gives (107, 97). The
    // first point has no effect on the new position.
    emit pTitle->moveRequested(QPoint(500, 500), QPoint(7, -3));
    EXPECT_EQ(dialog->pos(), QPoint(107, 97));
    dialog->show();
    emit pTitle->closeRequested();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(CreateDialogTest, EnterInTheNameFieldPressesOkAndNoListButton)
{
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = MakeDialog(pBuilder);
    dialog->show();
    // Qt gives the keyboard focus only to a widget in the active window, so without this call
    // setFocus below might not take effect.
    QApplication::setActiveWindow(dialog.get());
    ClickCategory(CategoryTree(*dialog), "+剪力墙");
    // Two columns are needed for the check to mean anything: the second becomes the current row,
    // so the move-up button is enabled and a press would swap the two.
    DoubleClickItem(ParamTree(*dialog), "长度");
    DoubleClickItem(ParamTree(*dialog), "厚度");
    QSignalSpy okClicks(Child<QPushButton>(*dialog, "okButton"), &QPushButton::clicked);
    QSignalSpy moveUpClicks(Child<QPushButton>(*dialog, "moveUpBtn"), &QPushButton::clicked);
    auto* pName = Child<QLineEdit>(*dialog, "lineEdit_name");
    pName->setFocus();
    // A line edit lets Return pass on to the dialog, which then clicks its default button.
    QTest::keyClick(pName, Qt::Key_Return);
    EXPECT_EQ(okClicks.count(), 1);
    EXPECT_EQ(moveUpClicks.count(), 0);
    // The order is still that of the double clicks, so no column was moved or deleted on the way.
    EXPECT_EQ(ListTexts(*dialog), (std::vector<std::string>{"长度", "厚度"}));
}

// --- the category tree ---

struct CategoryClicks
{
    const char* what;
    // "+x" is a click on the box of x and "=x" a click beside it; they are carried out in the
    // order given.
    std::vector<std::string> clicks;
    std::string marks;
    // What the builder holds: each group with its chosen categories, and "; " between groups.
    std::string selection;
    std::string offered; // the children of "构件属性"
};

class CategoryTreeClicks : public CreateDialogTest, public ::testing::WithParamInterface<CategoryClicks>
{
};

// After all the clicks three views of one choice must agree: the marks in the tree, the selection
// in the builder and the parameters offered.
TEST_P(CategoryTreeClicks, MarksSelectionAndOfferedParameters)
{
    SCOPED_TRACE(GetParam().what);
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = MakeDialog(pBuilder);
    for (const std::string& click : GetParam().clicks)
        ClickCategory(CategoryTree(*dialog), click);
    EXPECT_EQ(TreeMarks(CategoryTree(*dialog)), GetParam().marks);
    EXPECT_EQ(SelectionText(*pBuilder), GetParam().selection);
    EXPECT_EQ(TreeTexts(ParamTree(*dialog)),
              std::string(GeneralFields) + " 构件属性[" + GetParam().offered + "]");
}

// The offered parameters are the union over the chosen categories, each named once: 剪力墙 has 长度 and
// 厚度, 框架柱 has 长度 and 截面, so both together offer 长度 厚度 截面. The selection lists the lowest items
// only; ticking 柱 selects 框架柱, while 柱帽, with nothing below it, is selected itself. The item 其他墙
// appears in the selection as 未分类墙.
const CategoryClicks CategoryClickCases[] = {
    {"nothing chosen: nothing ticked",
     {},
     "主体结构:0 墙:0 剪力墙:0 其他墙:0 柱:0 框架柱:0 柱帽:0 基础:0 基础构件:0 独立基础:0 条形基础:0",
     "",
     ""},
    {"one sub-category",
     {"+剪力墙"},
     "主体结构:1 墙:1 剪力墙:2 其他墙:0 柱:0 框架柱:0 柱帽:0 基础:0 基础构件:0 独立基础:0 条形基础:0",
     "主体结构: 剪力墙",
     "长度 厚度"},
    {"a whole group",
     {"+主体结构"},
     "主体结构:2 墙:2 剪力墙:2 其他墙:2 柱:2 框架柱:2 柱帽:2 基础:0 基础构件:0 独立基础:0 条形基础:0",
     "主体结构: 剪力墙 未分类墙 框架柱 柱帽",
     "长度 厚度 截面 体积"},
    {"a group unticked again",
     {"+主体结构", "+主体结构"},
     "主体结构:0 墙:0 剪力墙:0 其他墙:0 柱:0 框架柱:0 柱帽:0 基础:0 基础构件:0 独立基础:0 条形基础:0",
     "",
     ""},
    {"a partly ticked group is ticked whole by a click on its box",
     {"+剪力墙", "+主体结构"},
     "主体结构:2 墙:2 剪力墙:2 其他墙:2 柱:2 框架柱:2 柱帽:2 基础:0 基础构件:0 独立基础:0 条形基础:0",
     "主体结构: 剪力墙 未分类墙 框架柱 柱帽",
     "长度 厚度 截面 体积"},
    {"one category unticked in a whole group leaves the others",
     {"+主体结构", "+剪力墙"},
     "主体结构:1 墙:1 剪力墙:0 其他墙:2 柱:2 框架柱:2 柱帽:2 基础:0 基础构件:0 独立基础:0 条形基础:0",
     "主体结构: 未分类墙 框架柱 柱帽",
     "长度 截面 体积"},
    {"a top category selects its sub-categories",
     {"+柱"},
     "主体结构:1 墙:0 剪力墙:0 其他墙:0 柱:2 框架柱:2 柱帽:0 基础:0 基础构件:0 独立基础:0 条形基础:0",
     "主体结构: 框架柱",
     "长度 截面"},
    {"two groups, walked in the order of their names",
     {"+独立基础", "+框架柱"},
     "主体结构:1 墙:0 剪力墙:0 其他墙:0 柱:2 框架柱:2 柱帽:0 基础:1 基础构件:2 独立基础:2 条形基础:0",
     "主体结构: 框架柱; 基础: 独立基础",
     "长度 截面 体积"},
    {"clicks beside boxes change nothing",
     {"+独立基础", "=条形基础", "=基础", "=独立基础", "=主体结构"},
     "主体结构:0 墙:0 剪力墙:0 其他墙:0 柱:0 框架柱:0 柱帽:0 基础:1 基础构件:2 独立基础:2 条形基础:0",
     "基础: 独立基础",
     "体积"},
    {"a checked top category beside a partial one",
     {"+剪力墙", "+柱"},
     "主体结构:1 墙:1 剪力墙:2 其他墙:0 柱:2 框架柱:2 柱帽:0 基础:0 基础构件:0 独立基础:0 条形基础:0",
     "主体结构: 剪力墙 框架柱",
     "长度 厚度 截面"},
};

INSTANTIATE_TEST_SUITE_P(CreateDialog, CategoryTreeClicks, ::testing::ValuesIn(CategoryClickCases));

TEST_F(CreateDialogTest, CommonAttributesOfferOnlyWhatEveryChosenCategoryHas)
{
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = MakeDialog(pBuilder);
    dialog->show();
    ClickCategory(CategoryTree(*dialog), "+剪力墙");
    ClickCategory(CategoryTree(*dialog), "+柱帽");
    // 厚度 belongs to 剪力墙 but not to 柱帽, so this chosen column is one that the common-attributes box
    // will take out of the tree.
    DoubleClickItem(ParamTree(*dialog), "厚度");
    auto* pCommon = Child<QCheckBox>(*dialog, "checkBox_commonAttribute");
    pCommon->click();
    EXPECT_TRUE(pBuilder->GetCategoryAndParamBuilder()->IsOnlyDisplaySameParams());
    // 剪力墙 has 长度 and 厚度, 柱帽 has 长度 and 体积, so 长度 is all they share. The general fields are not
    // filtered.
    EXPECT_EQ(TreeTexts(ParamTree(*dialog)), std::string(GeneralFields) + " 构件属性[长度]");
    // The chosen column stays although it is no longer offered.
    EXPECT_EQ(ListTexts(*dialog), std::vector<std::string>{"厚度"});
    pCommon->click();
    // The full union is back, and 厚度 returns with its dash because it is still a chosen column.
    EXPECT_EQ(TreeTexts(ParamTree(*dialog)), std::string(GeneralFields) + " 构件属性[长度 -厚度 体积]");
}

TEST_F(CreateDialogTest, DoubleClicksAddColumnsOnce)
{
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = MakeDialog(pBuilder);
    dialog->show();
    // These two ticks offer 长度 and 截面 from 框架柱 and add 体积 from 柱帽, which stays unchosen to the
    // end.
    ClickCategory(CategoryTree(*dialog), "+柱");
    ClickCategory(CategoryTree(*dialog), "+柱帽");
    struct Step
    {
        const char* item;
        std::vector<std::string> columns;
        // The state of the two buttons after the step. It follows the column added last, which is
        // the current row, so 数量 turns the sum button on again after 截面 turned it off.
        bool sumEnabled, totalEnabled;
    };
    const Step steps[] = {
        {"长度", {"长度"}, true, true},
        {"长度", {"长度"}, true, true},          // already chosen: disabled, adds nothing
        {"构件属性", {"长度"}, true, true},      // a heading
        {"截面", {"长度", "截面"}, false, true}, // text: never summed
        {"数量", {"长度", "截面", "数量"}, true, true},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.item);
        DoubleClickItem(ParamTree(*dialog), QString::fromUtf8(step.item));
        EXPECT_EQ(ListTexts(*dialog), step.columns);
        std::vector<std::string> chosen;
        // The builder must hold the same columns in the same order as the list, also after the
        // double clicks that add nothing.
        for (const std::wstring& name : pBuilder->GetSelectedParamBuilder()->GetSelectedParams())
            chosen.push_back(QString::fromStdWString(name).toStdString());
        EXPECT_EQ(chosen, step.columns);
        const auto* pList = Child<QListWidget>(*dialog, "selParamList");
        // The last row is the current one after every step, including those that leave the list
        // unchanged.
        EXPECT_EQ(pList->currentRow(), pList->count() - 1);
        EXPECT_EQ(Child<QPushButton>(*dialog, "Btn_sum")->isEnabled(), step.sumEnabled);
        EXPECT_EQ(Child<QPushButton>(*dialog, "Btn_total")->isEnabled(), step.totalEnabled);
        // All three are enabled from the first column on, even while a single row has nowhere to
        // move.
        for (const char* name : {"moveDelBtn", "moveUpBtn", "moveDownBtn"})
            EXPECT_TRUE(Child<QPushButton>(*dialog, name)->isEnabled()) << name;
    }
    EXPECT_EQ(TreeTexts(ParamTree(*dialog)),
              "通用字段[-数量 类别 二级类别 族名称 类型名称 流水段] 构件属性[-长度 -截面 体积]");
}

TEST_F(CreateDialogTest, WithoutCategoryGroupsTheParameterTreeIsEmpty)
{
    // The catalogue is passed to nobody: it takes effect by being constructed, so it has to exist
    // before the dialog is made.
    interactiontest::FakeCatalogue emptyCatalogue;
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = MakeDialog(pBuilder);
    EXPECT_EQ(CategoryTree(*dialog).topLevelItemCount(), 0);
    // Not even the general fields appear, unlike in a dialog that has groups of which none is
    // ticked.
    EXPECT_EQ(ParamTree(*dialog).topLevelItemCount(), 0);
}

TEST_F(CreateDialogTest, AnExistingListShowsItsChoice)
{
    const tolv::ElementId templateId =
        AddTemplate(L"墙柱表", {S::BICU_SHEAR_WALL, S::BICU_FRAMED_COLUMN}, {L"长度"});
    ASSERT_NE(templateId, tolv::ElementId::InvalidID);
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = MakeDialog(pBuilder, templateId);
    EXPECT_EQ(Child<QLineEdit>(*dialog, "lineEdit_name")->text(), QString::fromUtf8("墙柱表"));
    EXPECT_EQ(dialog->GetTemplateId(), templateId);
    // 框架柱 is the only item below 柱, so 柱 is ticked whole, while 墙 is partial because 其他墙 is
    // missing.
    EXPECT_EQ(
        TreeMarks(CategoryTree(*dialog)),
        "主体结构:1 墙:1 剪力墙:2 其他墙:0 柱:2 框架柱:2 柱帽:0 基础:0 基础构件:0 独立基础:0 条形基础:0");
    EXPECT_EQ(ListTexts(*dialog), std::vector<std::string>{"长度"});
    EXPECT_EQ(TreeTexts(ParamTree(*dialog)), std::string(GeneralFields) + " 构件属性[-长度 厚度 截面]");
    // No click is needed: a list that opens with a column has all five buttons ready, where a new
    // list starts with all five off.
    for (const char* name : {"moveDelBtn", "moveUpBtn", "moveDownBtn", "Btn_sum", "Btn_total"})
        EXPECT_TRUE(Child<QPushButton>(*dialog, name)->isEnabled()) << name;
}

TEST_F(CreateDialogTest, AWholeGroupOfAnExistingListIsChecked)
{
    // These four are all the lowest items below 主体结构. The template stores only them, so the full
    // marks on 墙, 柱 and the group must be worked out from below.
    const tolv::ElementId templateId =
        AddTemplate(L"主体",
                    {S::BICU_SHEAR_WALL, S::BICU_WALL_UNCATEGORY, S::BICU_FRAMED_COLUMN,
                     tolv::BuiltInCategoryUniIdentities::BICU_COLUMN_CAP},
                    {});
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = MakeDialog(pBuilder, templateId);
    EXPECT_EQ(
        TreeMarks(CategoryTree(*dialog)),
        "主体结构:2 墙:2 剪力墙:2 其他墙:2 柱:2 框架柱:2 柱帽:2 基础:0 基础构件:0 独立基础:0 条形基础:0");
}

TEST_F(CreateDialogTest, CategoriesTheLibraryLacksOrNamesTwice)
{
    // A valid GUID that is never added to the library, so looking it up finds no category.
    const tolv::UniIdentity unknown(tolv::GuidUtils::FromString(L"{0A000000-0000-0000-0000-000000000001}"));
    const tolv::UniIdentity secondWall(
        tolv::GuidUtils::FromString(L"{0A000000-0000-0000-0000-000000000002}"));
    // A different identity with the name of the built-in wall category, to show what happens when
    // two categories share a name.
    tolv::ICategoryLibrary::Get(m_document.Get())->AddCategory(secondWall, L"墙", secondWall);
    using T = tolv::BuiltInCategoryUniIdentities;
    interactiontest::FakeCatalogue catalogue;
    // Each entry is a top category with an optional sub-category. In turn they are a normal pair,
    // an unknown top over a known sub, a known top over an unknown sub, and the second 墙 with no
    // sub-category.
    catalogue.AddGroup(L"组", {ox::OxDetailListCategoryInfo(T::BICU_WALL, S::BICU_SHEAR_WALL),
                               ox::OxDetailListCategoryInfo(unknown, S::BICU_FRAMED_COLUMN),
                               ox::OxDetailListCategoryInfo(T::BICU_BEAM, unknown),
                               ox::OxDetailListCategoryInfo(secondWall)});
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    auto dialog = MakeDialog(pBuilder);
    std::vector<std::wstring> warnings;
    for (const tolv::DebugWarning& warning : tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings())
        warnings.push_back(warning.message);
    // One warning for each failed lookup: the first from the unknown top category, the second from
    // the unknown sub-category. The repeated name gives none.
    EXPECT_EQ(warnings, (std::vector<std::wstring>{L"pTopCategory为空", L"pCategory为空"}));
    // What the library lacks goes by its GUID. The second "墙" is filed under the first one's
    // item, with an item of its own beside the first one's sub-category.
    const std::string unknownName = QString::fromStdWString(unknown.GetGuidString()).toStdString();
    EXPECT_EQ(TreeMarks(CategoryTree(*dialog)),
              "组:0 墙:0 剪力墙:0 墙:0 " + unknownName + ":0 框架柱:0 梁:0 " + unknownName + ":0");
    // The click reaches the upper 墙 and ticks both items below it, one from each of the two
    // categories of that name.
    ClickCategory(CategoryTree(*dialog), "+墙");
    EXPECT_EQ(SelectionText(*pBuilder), "组: 剪力墙 墙");
    // The path picks the inner 墙, which the name alone would not single out. It was ticked by the
    // click before, so this one unticks it and 剪力墙 is left.
    ClickCategory(CategoryTree(*dialog), "+墙/墙");
    EXPECT_EQ(SelectionText(*pBuilder), "组: 剪力墙");
    ClickCategory(CategoryTree(*dialog), "+组");
    // The group was partly ticked, so the click ticks all of it. The selection follows the order
    // of the catalogue entries, which puts the second 墙 last although the tree shows it next to
    // 剪力墙; "?" is the sub-category the library lacks.
    EXPECT_EQ(SelectionText(*pBuilder), "组: 剪力墙 框架柱 ? 墙");
    EXPECT_EQ(TreeMarks(CategoryTree(*dialog)),
              "组:2 墙:2 剪力墙:2 墙:2 " + unknownName + ":2 框架柱:2 梁:2 " + unknownName + ":2");
}

TEST_F(CreateDialogTest, AGroupWithAnEmptyChoiceShowsNoMark)
{
    ox::OxDetailListTemplateBuilder* pBuilder = nullptr;
    // The builder is made separately here, because its selection has to be changed before the
    // dialog takes it over and fills the tree from it.
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = MakeBuilder(pBuilder);
    // This creates the key 基础 with no categories under it. Such a group must look the same as one
    // that is absent from the selection, not ticked or partly ticked.
    opBuilder->GetCategoryAndParamBuilder()->GetSelectedCategories()[L"基础"] = {};
    ox::OxCreateDetailListDlg dialog(std::move(opBuilder), m_document.Get(), nullptr);
    EXPECT_EQ(
        TreeMarks(CategoryTree(dialog)),
        "主体结构:0 墙:0 剪力墙:0 其他墙:0 柱:0 框架柱:0 柱帽:0 基础:0 基础构件:0 独立基础:0 条形基础:0");
}

} // namespace
