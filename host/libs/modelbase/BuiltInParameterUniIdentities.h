/*
 * Defines the built-in parameters as compile-time constants: fixed identities, a table that gives
 * each identity a name, storage type and unit, and the list of concrete grades. Callers refer to a
 * parameter by its identity, and OxBuiltInParameterDefinitions searches kBuiltInParameters to turn
 * that identity into a definition or a unit. The identities and the table are matched by hand, so
 * a new identity needs a row as well before it can be found. The constants are inline, so many
 * source files can include them and still share one object each.
 */
#pragma once

#include "UniIdentity.h"

#include <cstddef>

namespace ox
{

// Identities of the built-in parameter definitions; stored in model files, never change them.
struct BuiltInParameterUniIdentities
{
    // 体积 C3FF685B-B73C-5EFF-B0DE-38B714C27F90
    static constexpr tolv::UniIdentity PARAM_VOLUME{
        tolv::GUID{0xC3FF685B, 0xB73C, 0x5EFF, {0xB0, 0xDE, 0x38, 0xB7, 0x14, 0xC2, 0x7F, 0x90}}};
    // 面积 4605145B-3EFE-5402-821D-162D8D5BE547
    static constexpr tolv::UniIdentity PARAM_AREA{
        tolv::GUID{0x4605145B, 0x3EFE, 0x5402, {0x82, 0x1D, 0x16, 0x2D, 0x8D, 0x5B, 0xE5, 0x47}}};
    // 长度 0125F8F8-7016-5468-8C35-70C532780B31
    static constexpr tolv::UniIdentity PARAM_LENGTH{
        tolv::GUID{0x0125F8F8, 0x7016, 0x5468, {0x8C, 0x35, 0x70, 0xC5, 0x32, 0x78, 0x0B, 0x31}}};
    // 宽度 29722BD4-0ED8-5B03-937C-EF99CFA9D4F0
    static constexpr tolv::UniIdentity PARAM_WIDTH{
        tolv::GUID{0x29722BD4, 0x0ED8, 0x5B03, {0x93, 0x7C, 0xEF, 0x99, 0xCF, 0xA9, 0xD4, 0xF0}}};
    // 高度 6471B5F4-A5B6-5F4B-B715-0A9B74BFC536
    static constexpr tolv::UniIdentity PARAM_HEIGHT{
        tolv::GUID{0x6471B5F4, 0xA5B6, 0x5F4B, {0xB7, 0x15, 0x0A, 0x9B, 0x74, 0xBF, 0xC5, 0x36}}};
    // 厚度 88DF5306-65AF-5F0E-BC03-C6A6CAAAFB68
    static constexpr tolv::UniIdentity PARAM_THICKNESS{
        tolv::GUID{0x88DF5306, 0x65AF, 0x5F0E, {0xBC, 0x03, 0xC6, 0xA6, 0xCA, 0xAA, 0xFB, 0x68}}};
    // 混凝土强度等级 71C29F38-73BD-5058-8E26-2351D2CC4A93
    static constexpr tolv::UniIdentity PARAM_CONCRETE_STRENGTH_GRADE{
        tolv::GUID{0x71C29F38, 0x73BD, 0x5058, {0x8E, 0x26, 0x23, 0x51, 0xD2, 0xCC, 0x4A, 0x93}}};
    // 模板接触面积 CC71B374-667C-5F69-BA35-7EACFE34FF9D
    static constexpr tolv::UniIdentity PARAM_FORMWORK_CONTACT_AREA{
        tolv::GUID{0xCC71B374, 0x667C, 0x5F69, {0xBA, 0x35, 0x7E, 0xAC, 0xFE, 0x34, 0xFF, 0x9D}}};
    // 楼层 E2C6A525-1246-5723-B746-3E4C7C3D51C4
    static constexpr tolv::UniIdentity PARAM_STOREY{
        tolv::GUID{0xE2C6A525, 0x1246, 0x5723, {0xB7, 0x46, 0x3E, 0x4C, 0x7C, 0x3D, 0x51, 0xC4}}};
    // 材料 EBD4D1AB-212D-5046-A339-E12D501BCF5E
    static constexpr tolv::UniIdentity PARAM_MATERIAL{
        tolv::GUID{0xEBD4D1AB, 0x212D, 0x5046, {0xA3, 0x39, 0xE1, 0x2D, 0x50, 0x1B, 0xCF, 0x5E}}};
    // 名称 76185BD8-D577-5F27-A862-779DFEED6D77
    static constexpr tolv::UniIdentity PARAM_STATISTICAL_NAME{
        tolv::GUID{0x76185BD8, 0xD577, 0x5F27, {0xA8, 0x62, 0x77, 0x9D, 0xFE, 0xED, 0x6D, 0x77}}};
    // 规格型号 E1A1420E-813C-51DC-98AC-84F8AE91D058
    static constexpr tolv::UniIdentity PARAM_STATISTICAL_SPECIFICATION{
        tolv::GUID{0xE1A1420E, 0x813C, 0x51DC, {0x98, 0xAC, 0x84, 0xF8, 0xAE, 0x91, 0xD0, 0x58}}};
    // 材质 46E1C80F-9BE6-5BB0-8428-8D4EB63CE080
    static constexpr tolv::UniIdentity PARAM_STATISTICAL_MATERIAL{
        tolv::GUID{0x46E1C80F, 0x9BE6, 0x5BB0, {0x84, 0x28, 0x8D, 0x4E, 0xB6, 0x3C, 0xE0, 0x80}}};
    // 单位 F11DB2CE-AB3B-5AFC-A43C-364D86B95507
    static constexpr tolv::UniIdentity PARAM_STATISTICAL_UNIT{
        tolv::GUID{0xF11DB2CE, 0xAB3B, 0x5AFC, {0xA4, 0x3C, 0x36, 0x4D, 0x86, 0xB9, 0x55, 0x07}}};
    // 单价 6408094F-C2E7-52A9-B808-78E39849381F
    static constexpr tolv::UniIdentity PARAM_STATISTICAL_UNIT_PRICE{
        tolv::GUID{0x6408094F, 0xC2E7, 0x52A9, {0xB8, 0x08, 0x78, 0xE3, 0x98, 0x49, 0x38, 0x1F}}};
    // 工程数量 BC5255AF-F6EF-5FC8-9364-F7533273EE0B
    static constexpr tolv::UniIdentity PARAM_STATISTICAL_QUANTITY{
        tolv::GUID{0xBC5255AF, 0xF6EF, 0x5FC8, {0x93, 0x64, 0xF7, 0x53, 0x32, 0x73, 0xEE, 0x0B}}};
    // 额定功率 CE464BB7-347C-514A-B75B-69A9EC0F99F2
    static constexpr tolv::UniIdentity PARAM_STATISTICAL_RATED_POWER{
        tolv::GUID{0xCE464BB7, 0x347C, 0x514A, {0xB7, 0x5B, 0x69, 0xA9, 0xEC, 0x0F, 0x99, 0xF2}}};
    // 周期 E8761138-7251-5B48-9F8E-BA03C06A59B9
    static constexpr tolv::UniIdentity PARAM_STATISTICAL_CYCLE_LENGTH{
        tolv::GUID{0xE8761138, 0x7251, 0x5B48, {0x9F, 0x8E, 0xBA, 0x03, 0xC0, 0x6A, 0x59, 0xB9}}};
    // 周期单位 5C3BBCDF-9B70-523F-B26F-CE6EEF2349FF
    static constexpr tolv::UniIdentity PARAM_STATISTICAL_CYCLE_UNIT{
        tolv::GUID{0x5C3BBCDF, 0x9B70, 0x523F, {0xB2, 0x6F, 0xCE, 0x6E, 0xEF, 0x23, 0x49, 0xFF}}};
    // 周期单价 72CB3535-7E26-5F52-8D8E-B8BB3072961E
    static constexpr tolv::UniIdentity PARAM_STATISTICAL_CYCLE_UNIT_PRICE{
        tolv::GUID{0x72CB3535, 0x7E26, 0x5F52, {0x8D, 0x8E, 0xB8, 0xBB, 0x30, 0x72, 0x96, 0x1E}}};
    // 统计类型 3C598D4C-9CB3-538B-A7B3-5F9C812328A5
    static constexpr tolv::UniIdentity PARAM_STATISTICAL_TYPE{
        tolv::GUID{0x3C598D4C, 0x9CB3, 0x538B, {0xA7, 0xB3, 0x5F, 0x9C, 0x81, 0x23, 0x28, 0xA5}}};
};

// Name, storage type (the platform's codes: 4 integer, 5 double, 6 text) and the unit of its
// numbers (empty for none) of each.
struct BuiltInParameterEntry
{
    // Key of the row. Find and GetUnit compare it row by row and stop at the first match, so it
    // must be unique: a second row with the same identity would never be reached.
    tolv::UniIdentity uid;
    // Name passed on to the definition and from there to the parameters created on elements. It is
    // a label and not a key: 材料 (PARAM_MATERIAL) and 材质 (PARAM_STATISTICAL_MATERIAL) are separate
    // parameters. The row only points to the text, so the text must outlive the table, as string
    // literals do.
    const wchar_t* name;
    // Passed unchanged to the definition and to IParameter::Create, so it fixes what kind of value
    // a new parameter holds. The strength grade is an integer because it stores a position in
    // kConcreteStrengthGrades: code 2 means C20 and code 17 means C95.
    int storageType;
    // Rows that leave it out get the empty text. It must not be null, because GetUnit builds a
    // std::wstring straight from this pointer.
    const wchar_t* unit = L"";
};

// One row for each identity above. Lookups go by uid, so the order of the rows only sets the order
// in which the definitions are built. An empty unit does not mean that the row is missing:
// PARAM_STATISTICAL_QUANTITY is a double without a unit, and GetUnit answers it just as it answers
// an unknown identity, whereas PARAM_AREA gives m². To tell the two cases apart, use Find, which
// gives null only for an identity without a row.
inline constexpr BuiltInParameterEntry kBuiltInParameters[] = {
    {BuiltInParameterUniIdentities::PARAM_VOLUME, L"体积", 5, L"m\u00B3"},
    {BuiltInParameterUniIdentities::PARAM_AREA, L"面积", 5, L"m\u00B2"},
    {BuiltInParameterUniIdentities::PARAM_LENGTH, L"长度", 5, L"m"},
    {BuiltInParameterUniIdentities::PARAM_WIDTH, L"宽度", 5, L"m"},
    {BuiltInParameterUniIdentities::PARAM_HEIGHT, L"高度", 5, L"m"},
    {BuiltInParameterUniIdentities::PARAM_THICKNESS, L"厚度", 5, L"m"},
    {BuiltInParameterUniIdentities::PARAM_CONCRETE_STRENGTH_GRADE, L"混凝土强度等级", 4},
    {BuiltInParameterUniIdentities::PARAM_FORMWORK_CONTACT_AREA, L"模板接触面积", 5, L"m\u00B2"},
    {BuiltInParameterUniIdentities::PARAM_STOREY, L"楼层", 6},
    {BuiltInParameterUniIdentities::PARAM_MATERIAL, L"材料", 6},
    {BuiltInParameterUniIdentities::PARAM_STATISTICAL_NAME, L"名称", 6},
    {BuiltInParameterUniIdentities::PARAM_STATISTICAL_SPECIFICATION, L"规格型号", 6},
    {BuiltInParameterUniIdentities::PARAM_STATISTICAL_MATERIAL, L"材质", 6},
    {BuiltInParameterUniIdentities::PARAM_STATISTICAL_UNIT, L"单位", 6},
    {BuiltInParameterUniIdentities::PARAM_STATISTICAL_UNIT_PRICE, L"单价", 5},
    {BuiltInParameterUniIdentities::PARAM_STATISTICAL_QUANTITY, L"工程数量", 5},
    {BuiltInParameterUniIdentities::PARAM_STATISTICAL_RATED_POWER, L"额定功率", 5},
    {BuiltInParameterUniIdentities::PARAM_STATISTICAL_CYCLE_LENGTH, L"周期", 5},
    {BuiltInParameterUniIdentities::PARAM_STATISTICAL_CYCLE_UNIT, L"周期单位", 6},
    {BuiltInParameterUniIdentities::PARAM_STATISTICAL_CYCLE_UNIT_PRICE, L"周期单价", 5},
    {BuiltInParameterUniIdentities::PARAM_STATISTICAL_TYPE, L"统计类型", 6},
};

// Taken from the array itself, so it follows when rows are added or removed; with the 21 rows
// above it is 21. The division works only on the array, not on a pointer to its first row.
inline constexpr std::size_t kBuiltInParametersSize =
    sizeof(kBuiltInParameters) / sizeof(kBuiltInParameters[0]);

// Concrete strength grades are stored as codes 0..17 into this list; other codes are stale.
inline constexpr const wchar_t* kConcreteStrengthGrades[] = {L"C10", L"C15", L"C20", L"C25", L"C30", L"C35",
                                                             L"C40", L"C45", L"C50", L"C55", L"C60", L"C65",
                                                             L"C70", L"C75", L"C80", L"C85", L"C90", L"C95"};

} // namespace ox
