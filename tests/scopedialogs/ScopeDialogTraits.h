/*
 * Two traits types with the same static members let one typed test suite run against both the
 * storey and the flow section dialog. Each names its builder, dialog and item view, and translates
 * between the builder's own selection container and plain names. Select and Clear change the
 * builder's selection in place through the reference its getter returns, so what they do is
 * cumulative until Clear is called.
 */
#pragma once

#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "Interaction/OxDetailListFlowSectionSettingBuilder.h"
#include "ScopeDialogTestDocument.h"
#include "UI/Dlg/OxDetailListFloorSettingDlg.h"
#include "UI/Dlg/OxDetailListFlowSectionSettingDlg.h"

#include <QListWidget>
#include <QTreeWidget>

#include <string>
#include <vector>

// What the tests common to both scope dialogs need to know of each: its builder, its item view,
// the first item that a user can tick, and the builder's selection as a flat list of names
// ("storey/section" for flow sections).
struct FloorDialogTraits
{
    using Builder = ox::OxDetailListFloorSettingBuilder;
    using Dialog = ox::OxDetailListFloorSettingDlg;
    static constexpr const char* ViewName = "m_pListWidget";

    static std::vector<std::wstring> Selection(Builder& builder) { return builder.GetSelectedFloors(); }
    // The section is accepted to keep the signature equal to that of the other traits. A storey
    // selected twice is stored twice.
    static void Select(Builder& builder, const std::wstring& storey, const std::wstring& /*section*/)
    {
        builder.GetSelectedFloors().push_back(storey);
    }
    static std::wstring Name(const std::wstring& storey, const std::wstring& /*section*/) { return storey; }
    static void Clear(Builder& builder) { builder.GetSelectedFloors().clear(); }
    static std::vector<std::wstring> All() { return {L"一层", L"二层", L"三层"}; }
    static QModelIndex FirstLeaf(QWidget* dialog)
    {
        auto list = dialog->findChild<QListWidget*>(ViewName);
        return list->model()->index(0, 0);
    }
};

struct FlowSectionDialogTraits
{
    using Builder = ox::OxDetailListFlowSectionSettingBuilder;
    using Dialog = ox::OxDetailListFlowSectionSettingDlg;
    static constexpr const char* ViewName = "m_pTreeWidget";

    // Flattens the map storey by storey, keeping the order of the sections in each: 一层 with 一段 and
    // 二段, then 二层 with 一段, gives the three names of All() in the same order.
    static std::vector<std::wstring> Selection(Builder& builder)
    {
        std::vector<std::wstring> names;
        for (const auto& storey : builder.GetSelectedFlowSections())
            for (const std::wstring& section : storey.second)
                names.push_back(Name(storey.first, section));
        return names;
    }
    static void Select(Builder& builder, const std::wstring& storey, const std::wstring& section)
    {
        // operator[] creates the storey's entry when its first section is added.
        builder.GetSelectedFlowSections()[storey].push_back(section);
    }
    static std::wstring Name(const std::wstring& storey, const std::wstring& section)
    {
        return storey + L"/" + section;
    }
    static void Clear(Builder& builder) { builder.GetSelectedFlowSections().clear(); }
    // 三层 has no sections and so adds no name. This list must stay in step with the storeys of
    // ScopeDialogTestDocument.
    static std::vector<std::wstring> All() { return {L"一层/一段", L"一层/二段", L"二层/一段"}; }
    static QModelIndex FirstLeaf(QWidget* dialog)
    {
        auto tree = dialog->findChild<QTreeWidget*>(ViewName);
        // The inner index is the first storey and serves as the parent; the outer one is its first
        // section.
        return tree->model()->index(0, 0, tree->model()->index(0, 0));
    }
};
