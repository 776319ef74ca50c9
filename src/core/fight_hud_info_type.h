#pragma once

#include <cstdint>

namespace zev
{
/// The kind of a floating battle number. `Enbuff` and `Debuff` carry a buff id as value; the others an amount.
enum class FightHUDInfoType : int32_t
{
    Miss = 0,
    Hit = 1,
    CritHit = 2,
    HealHp = 3,
    BiteHp = 4,
    Enbuff = 5,
    Debuff = 6,
    Interupted = 7,
};
} // namespace zev
