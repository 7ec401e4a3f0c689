/*
 * Builds the one small model that the schedule tests count, always with the same elements in the
 * same order. The constructor goes from the outside in: storeys, then families and types, then
 * instances, because each step needs ids that the earlier ones returned. Concrete grades sit on
 * the column types but on the wall instance itself, so a schedule has to look in both places.
 * Expected rows in the tests rest on these numbers and on the creation order, so a change here
 * changes them too.
 */
#include "ScheduleModel.h"

#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterUniIdentities.h"
#include "IFamily.h"
#include "IParameterValueStorage.h"
#include "StrovinCategoryUniIdentities.h"

namespace detaillisttest
{

using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;

const tolv::UniIdentity ScheduleModel::QuantityText{
    tolv::GUID{0x5E1A0001, 0x0001, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 1}}};

namespace
{
// The text goes in the last argument; the 0.0 only fills the number slot of a string parameter.
ParameterValue Quantity(const std::wstring& text)
{
    return Custom(ScheduleModel::QuantityText, L"工程量", tolv::PST_String, 0.0, text);
}
} // namespace

ScheduleModel::ScheduleModel()
{
    // The storeys are created from the top down. Neither this order nor plain text order, which
    // puts 10F before 2F, gives the building order 1F, 2F, 10F that the tests expect.
    storey10F = model.AddStorey(L"10F", {}, 27000.0);
    storey2F = model.AddStorey(L"2F", {L"一段"}, 3000.0);
    storey1F = model.AddStorey(L"1F", {L"一段", L"二段"}, 0.0);
    const tolv::ElementId family = model.AddFamily(T::BICU_COLUMN, L"矩形柱");
    const tolv::ElementId kz1 =
        model.AddType(S::BICU_FRAMED_COLUMN, L"KZ1", {Number(P::PARAM_CONCRETE_STRENGTH_GRADE, 4)}, family);
    const tolv::ElementId kz2 =
        model.AddType(S::BICU_FRAMED_COLUMN, L"KZ2", {Number(P::PARAM_CONCRETE_STRENGTH_GRADE, 5)}, family);
    // Q1 gets no family, so the family cell of e4 stays empty.
    const tolv::ElementId q1 = model.AddType(S::BICU_SHEAR_WALL, L"Q1");
    const tolv::ElementId m1 = model.AddType(T::BICU_NEW_DOOR, L"M1");
    // The door type names no family; the family 平开门 has a family type of its name.
    tolv::IFamily* doors =
        tolv::quick_cast<tolv::IFamily>(model.Doc().GetElement(model.AddFamily(T::BICU_NEW_DOOR, L"平开门")));
    doors->AddFamilyType(L"M0921", {});
    doors->AddFamilyType(L"M1", {});
    e1 = model.AddInstance(S::BICU_FRAMED_COLUMN, kz1, storey2F, L"一段",
                           {Text(P::PARAM_STOREY, L"2F"), Number(P::PARAM_VOLUME, 1.5), Quantity(L"2")});
    e2 = model.AddInstance(S::BICU_FRAMED_COLUMN, kz1, storey1F, L"一段",
                           {Text(P::PARAM_STOREY, L"1F"), Number(P::PARAM_VOLUME, 2.25), Quantity(L"abc")});
    e3 = model.AddInstance(S::BICU_FRAMED_COLUMN, kz2, storey1F, L"二段",
                           {Text(P::PARAM_STOREY, L"1F"), Number(P::PARAM_VOLUME, 1.0), Quantity(L"1.5")});
    e4 = model.AddInstance(S::BICU_SHEAR_WALL, q1, storey10F, L"",
                           {Text(P::PARAM_STOREY, L"10F"), Number(P::PARAM_VOLUME, 3.0),
                            Number(P::PARAM_CONCRETE_STRENGTH_GRADE, 6)});
    // Same type, storey and flow section as e2, so the two merge into one row: 2.25 + 0.75 = 3.00,
    // count 2.
    e5 = model.AddInstance(S::BICU_FRAMED_COLUMN, kz1, storey1F, L"一段",
                           {Text(P::PARAM_STOREY, L"1F"), Number(P::PARAM_VOLUME, 0.75)});
    d1 = model.AddInstance(T::BICU_NEW_DOOR, m1, storey1F, L"一段",
                           {Text(P::PARAM_STOREY, L"1F"), Number(P::PARAM_WIDTH, 900)});
}

} // namespace detaillisttest
