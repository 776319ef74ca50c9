#pragma once

#include "core/text.h"

#include <cstdint>

namespace zev
{
struct WuJiangDetailAddVal;
struct ZevWuJiangAttrDetail;

/// The texts of the detail window's attribute panel, one member per label, from the breakdown and the
/// general's base attributes. The window assigns them to its labels of the same names. A flat-bonus label
/// without a bonus keeps the empty text.
struct WuJiangDetailLabels
{
    Text lifeAdd = Text("");
    Text hurtAdd = Text("");
    Text critAdd = Text("");
    Text dodgeAdd = Text("");
    Text hitAdd = Text("");
    Text normalDefenseAdd = Text("");
    Text magicDefenseAdd = Text("");
    Text detail_defAddVal = Text("");
    Text lifeAddVal;
    Text hurtAddval;
    Text atkTypeDesp;
    Text atkWu;
    Text defWu;
    Text atkWei;
    Text defWei;
    Text atkShu;
    Text defShu;
    Text atkQun;
    Text defQun;
    Text book_normalhurt;
    Text book_skillhurt;
    Text book_normalCrit;
    Text book_skillCrit;
    Text finalLifeAdd;
    Text nuqi;
    Text totalLifeL;
    Text totalHurtL;
    Text totalNormalDefenseL;
    Text totalMagicDefenseL;
    Text totalHitL;
    Text totalDodgeL;
    Text totalCritL;
    Text totalDeCritL;

    /// The texts of one breakdown over the base attributes `base`; `hurtType` 0 is a physical attacker.
    [[nodiscard]] static WuJiangDetailLabels Write(const WuJiangDetailAddVal& val, const ZevWuJiangAttrDetail& base,
                                                   int32_t hurtType);
    /// A percent bonus: "0" within a thousandth of zero, "+12%" for a whole number, else "+12.5%"; a negative
    /// bonus carries its minus sign instead of the plus ("-3%", "-3.5%").
    [[nodiscard]] static Text PercentText(float p);
    /// A points bonus: "+5", a negative one "-2".
    [[nodiscard]] static Text PointsText(int32_t v);
};
} // namespace zev
