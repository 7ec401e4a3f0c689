/*
 * Defines a compile-time table that ties each category identity to a name and to the top category
 * it is grouped under. The hierarchy has two levels: rows whose parent equals their own identity
 * come first, and the sub-category rows after them name one of those as parent. A reader can
 * therefore find the top category of a listed identity with one lookup and no climbing. The row
 * count is derived from the table itself, so loops over it follow when rows are added or removed.
 */
#pragma once

#include "BuiltInCategoryUniIdentities.h"
#include "StrovinCategoryUniIdentities.h"

#include <cstddef>

namespace ox
{

// Every category the model base knows: identity, display name and the top category it
// belongs to (a top category is its own parent). Model files carry this library.
struct CategoryCatalogueEntry
{
    // Key of the row. Each identity has one row, so a search by uid can stop at the first match.
    // It has the same type as parent, so swapping the two in an initializer would still compile
    // and silently turn the hierarchy round.
    tolv::UniIdentity uid;
    // Points to a wide string literal, which lives as long as the program, so nobody frees it and
    // copying an entry copies only the pointer. This is the stored name;
    // OxCategoryReplacementUtils swaps the three catch-all names for other wording on display, for
    // example L"未分类墙" becomes L"其他墙".
    const wchar_t* name;
    // Equal to uid for a top category, so testing parent == uid tells the two levels apart. There
    // is no null or invalid parent to handle. For a sub-category it names a row that is itself a
    // top category, never another sub-category.
    tolv::UniIdentity parent;
};

// Top categories use identities from tolv::BuiltInCategoryUniIdentities, sub-categories those from
// StrovinCategoryUniIdentities. The grouping is not always what the names suggest: the strip
// foundation and the raft foundation are top categories of their own, while the ramp raft L"坡道筏板"
// belongs to BICU_FOUNDATION. Selecting rows by parent BICU_FOUNDATION thus gives six: the
// category itself, independent foundation, pile cap, cushion, sump pit and ramp raft. A new
// sub-category needs a parent that has its own row here, or the two-level rule breaks.
inline constexpr CategoryCatalogueEntry kCategoryCatalogue[] = {
    {tolv::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION, L"楼层",
     tolv::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION},
    {tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW, L"明细表",
     tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TABLE_VIEW},
    {tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TEMPLATE, L"明细表模板",
     tolv::BuiltInCategoryUniIdentities::BICU_DETAILLIST_TEMPLATE},
    {tolv::BuiltInCategoryUniIdentities::BICU_WALL, L"墙", tolv::BuiltInCategoryUniIdentities::BICU_WALL},
    {tolv::BuiltInCategoryUniIdentities::BICU_BEAM, L"梁", tolv::BuiltInCategoryUniIdentities::BICU_BEAM},
    {tolv::BuiltInCategoryUniIdentities::BICU_COLUMN, L"柱", tolv::BuiltInCategoryUniIdentities::BICU_COLUMN},
    {tolv::BuiltInCategoryUniIdentities::BICU_COLUMN_CAP, L"柱帽",
     tolv::BuiltInCategoryUniIdentities::BICU_COLUMN_CAP},
    {tolv::BuiltInCategoryUniIdentities::BICU_COLUMN_SUPPORT, L"柱墩",
     tolv::BuiltInCategoryUniIdentities::BICU_COLUMN_SUPPORT},
    {tolv::BuiltInCategoryUniIdentities::BICU_AXILLARY_ANGLE, L"腋角",
     tolv::BuiltInCategoryUniIdentities::BICU_AXILLARY_ANGLE},
    {tolv::BuiltInCategoryUniIdentities::BICU_STRUCTURE_FLOOR, L"板",
     tolv::BuiltInCategoryUniIdentities::BICU_STRUCTURE_FLOOR},
    {tolv::BuiltInCategoryUniIdentities::BICU_NEW_ROOF, L"屋面",
     tolv::BuiltInCategoryUniIdentities::BICU_NEW_ROOF},
    {tolv::BuiltInCategoryUniIdentities::BICU_CORNICE, L"挑檐",
     tolv::BuiltInCategoryUniIdentities::BICU_CORNICE},
    {tolv::BuiltInCategoryUniIdentities::BICU_NEW_STAIR, L"楼梯",
     tolv::BuiltInCategoryUniIdentities::BICU_NEW_STAIR},
    {tolv::BuiltInCategoryUniIdentities::BICU_NEW_COMBINED_STAIR, L"组合楼梯",
     tolv::BuiltInCategoryUniIdentities::BICU_NEW_COMBINED_STAIR},
    {tolv::BuiltInCategoryUniIdentities::BICU_FOUNDATION, L"基础构件",
     tolv::BuiltInCategoryUniIdentities::BICU_FOUNDATION},
    {tolv::BuiltInCategoryUniIdentities::BICU_STRUCTURE_STRIP_FOUNDATION, L"条形基础",
     tolv::BuiltInCategoryUniIdentities::BICU_STRUCTURE_STRIP_FOUNDATION},
    {tolv::BuiltInCategoryUniIdentities::BICU_STRUCTURE_FOUNDATION, L"筏板基础",
     tolv::BuiltInCategoryUniIdentities::BICU_STRUCTURE_FOUNDATION},
    {tolv::BuiltInCategoryUniIdentities::BICU_NEW_DOOR, L"门",
     tolv::BuiltInCategoryUniIdentities::BICU_NEW_DOOR},
    {tolv::BuiltInCategoryUniIdentities::BICU_NEW_WINDOW, L"窗",
     tolv::BuiltInCategoryUniIdentities::BICU_NEW_WINDOW},
    {tolv::BuiltInCategoryUniIdentities::BICU_CONSTRUCTION_MACHINERY, L"施工机械",
     tolv::BuiltInCategoryUniIdentities::BICU_CONSTRUCTION_MACHINERY},
    {tolv::BuiltInCategoryUniIdentities::BICU_TEMPORARY_FACILITY, L"临时设施",
     tolv::BuiltInCategoryUniIdentities::BICU_TEMPORARY_FACILITY},
    {ox::StrovinCategoryUniIdentities::BICU_SHEAR_WALL, L"剪力墙",
     tolv::BuiltInCategoryUniIdentities::BICU_WALL},
    {ox::StrovinCategoryUniIdentities::BICU_WALL_UNCATEGORY, L"未分类墙",
     tolv::BuiltInCategoryUniIdentities::BICU_WALL},
    {ox::StrovinCategoryUniIdentities::BICU_FRAMED_BEAM, L"框架梁",
     tolv::BuiltInCategoryUniIdentities::BICU_BEAM},
    {ox::StrovinCategoryUniIdentities::BICU_LINK_BEAM, L"连梁",
     tolv::BuiltInCategoryUniIdentities::BICU_BEAM},
    {ox::StrovinCategoryUniIdentities::BICU_RING_BEAM, L"圈梁",
     tolv::BuiltInCategoryUniIdentities::BICU_BEAM},
    {ox::StrovinCategoryUniIdentities::BICU_LINTEL_BEAM, L"过梁",
     tolv::BuiltInCategoryUniIdentities::BICU_BEAM},
    {ox::StrovinCategoryUniIdentities::BICU_BEAM_UNCATEGORY, L"未分类梁",
     tolv::BuiltInCategoryUniIdentities::BICU_BEAM},
    {ox::StrovinCategoryUniIdentities::OX_DRAWING_RAMP_SLAB, L"坡道板",
     tolv::BuiltInCategoryUniIdentities::BICU_STRUCTURE_FLOOR},
    {ox::StrovinCategoryUniIdentities::BICU_FRAMED_COLUMN, L"框架柱",
     tolv::BuiltInCategoryUniIdentities::BICU_COLUMN},
    {ox::StrovinCategoryUniIdentities::BICU_CONTRSTUCTIONAL_COLUMN, L"构造柱",
     tolv::BuiltInCategoryUniIdentities::BICU_COLUMN},
    {ox::StrovinCategoryUniIdentities::BICU_COLUMN_UNCATEGORY, L"未分类柱",
     tolv::BuiltInCategoryUniIdentities::BICU_COLUMN},
    {ox::StrovinCategoryUniIdentities::BICU_STAIR_STEP, L"梯段",
     tolv::BuiltInCategoryUniIdentities::BICU_NEW_STAIR},
    {ox::StrovinCategoryUniIdentities::BICU_STAIR_PLATFORM, L"休息平台",
     tolv::BuiltInCategoryUniIdentities::BICU_NEW_STAIR},
    {ox::StrovinCategoryUniIdentities::BICU_STAIR_BEAM, L"梯梁",
     tolv::BuiltInCategoryUniIdentities::BICU_NEW_STAIR},
    {ox::StrovinCategoryUniIdentities::BICU_CONCRETE_INDEPENDENT_FOUNDATION, L"独立基础",
     tolv::BuiltInCategoryUniIdentities::BICU_FOUNDATION},
    {ox::StrovinCategoryUniIdentities::BICU_CONCRETE_PILE_FOUNDATION_CAP, L"桩承台",
     tolv::BuiltInCategoryUniIdentities::BICU_FOUNDATION},
    {ox::StrovinCategoryUniIdentities::BICU_CUSHION, L"垫层",
     tolv::BuiltInCategoryUniIdentities::BICU_FOUNDATION},
    {ox::StrovinCategoryUniIdentities::BICU_SUMP_PIT, L"集水坑",
     tolv::BuiltInCategoryUniIdentities::BICU_FOUNDATION},
    {ox::StrovinCategoryUniIdentities::OX_DRAWING_RAMP_RAFT_FLOOR, L"坡道筏板",
     tolv::BuiltInCategoryUniIdentities::BICU_FOUNDATION},
    {ox::StrovinCategoryUniIdentities::OX_TOWER_CRANE, L"塔吊",
     tolv::BuiltInCategoryUniIdentities::BICU_CONSTRUCTION_MACHINERY},
    {ox::StrovinCategoryUniIdentities::OX_CONSTRUCTION_ELEVATOR, L"施工电梯",
     tolv::BuiltInCategoryUniIdentities::BICU_CONSTRUCTION_MACHINERY},
    {ox::StrovinCategoryUniIdentities::OX_CONCRETE_PUMP_TRUCK, L"混凝土泵车",
     tolv::BuiltInCategoryUniIdentities::BICU_CONSTRUCTION_MACHINERY},
    {ox::StrovinCategoryUniIdentities::OX_SITE_ENCLOSURE, L"围挡",
     tolv::BuiltInCategoryUniIdentities::BICU_TEMPORARY_FACILITY},
    {ox::StrovinCategoryUniIdentities::OX_TEMPORARY_ROAD, L"临时道路",
     tolv::BuiltInCategoryUniIdentities::BICU_TEMPORARY_FACILITY},
    {ox::StrovinCategoryUniIdentities::OX_PREFAB_SITE_OFFICE, L"活动板房",
     tolv::BuiltInCategoryUniIdentities::BICU_TEMPORARY_FACILITY},
};

// Total bytes divided by the bytes of one row, which gives 46 for the 21 top categories and 25
// sub-categories above. The division works only on the array itself; applied to a pointer to its
// first row it would give a meaningless number, so code that passes the table on as a pointer
// needs this constant beside it.
inline constexpr std::size_t kCategoryCatalogueSize =
    sizeof(kCategoryCatalogue) / sizeof(kCategoryCatalogue[0]);

} // namespace ox
