#pragma once

#include "DetailListTestModel.h"

namespace detaillisttest
{

// The small building of the schedule tests: storeys created as 10F, 2F, 1F (at 27 m, 3 m and
// 0 m); framed columns of the types KZ1 (grade C30 on the type) and KZ2 (C35) of the family
// 矩形柱, a shear wall Q1 with its own grade C40, and a door of type M1 (of the family 平开门,
// which has a family type M1) that only the door schedules count.
//
//   element  category  type  storey  flow section  体积   工程量 (text)
//   e1       框架柱    KZ1   2F      一段          1.5    "2"
//   e2       框架柱    KZ1   1F      一段          2.25   "abc"
//   e3       框架柱    KZ2   1F      二段          1.0    "1.5"
//   e4       剪力墙    Q1    10F                   3.0
//   e5       框架柱    KZ1   1F      一段          0.75
//   d1       门        M1    1F      一段
struct ScheduleModel
{
    static const tolv::UniIdentity QuantityText; // 工程量, a text parameter

    ScheduleModel();

    DetailListTestModel model;
    tolv::ElementId storey10F, storey2F, storey1F;
    tolv::ElementId e1, e2, e3, e4, e5, d1;
};

} // namespace detaillisttest
