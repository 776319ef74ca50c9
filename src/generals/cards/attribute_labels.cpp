/*
 * Turns a finished bonus breakdown and a general's base attributes into display texts. Write fills
 * a fresh label set in one pass and keeps no state between calls. Signs, decimals and percent
 * marks come from the small formatters, while the totals are computed here from the raw numbers,
 * not from the texts.
 */
#include "generals/cards/attribute_labels.h"

#include "core/format.h"
#include "core/wrapping.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/attribute_breakdown.h"
#include "generals/cards/bonus_effects.h"
#include "protocol/messages/general_detail.h"

#include <cmath>
#include <string>

namespace zev
{
namespace
{
// One decimal even for a whole number, and no plus sign: 0 gives "0.0%", 2.25 gives "2.3%".
Text PercentF1(double v)
{
    return Text(Format("{0:F1}%", {v}));
}

Text PercentF1(float v)
{
    return Text(Format("{0:F1}%", {v}));
}

Text Decimal(int32_t v)
{
    return Text(std::to_string(v));
}

// whole(percent / 100 x base) in single precision.
int32_t PercentShare(float percent, int32_t base)
{
    // 12.5 percent of 10000 gives 1250; a fraction left over is cut off, not rounded.
    return detail::Whole(static_cast<double>(percent / 100.0f * static_cast<float>(base)));
}
} // namespace

Text WuJiangDetailLabels::PercentText(float p)
{
    const float magnitude = std::fabs(p);
    if (!(magnitude > 0.001f)) // NaN shows as no bonus too
        return Text("0");
    // The sign is written apart from the magnitude, so a negative value can't show two signs.
    const char* sign = p < 0 ? "-" : "+";
    // Truncation leaves the fraction for the test below: 100.0004 leaves about 0.0004 and prints
    // "+100%", 3.5 leaves 0.5 and keeps its decimal.
    const int32_t whole = detail::Whole(static_cast<double>(magnitude));
    if (magnitude - static_cast<float>(whole) < 0.001f)
        return Text(Format("{0}{1}%", {sign, whole}));
    return Text(Format("{0}{1:F1}%", {sign, magnitude}));
}

Text WuJiangDetailLabels::PointsText(int32_t v)
{
    return Text(v < 0 ? std::to_string(v) : "+" + std::to_string(v));
}

WuJiangDetailLabels WuJiangDetailLabels::Write(const WuJiangDetailAddVal& val, const ZevWuJiangAttrDetail& base,
                                               int32_t hurtType)
{
    WuJiangDetailLabels l;
    l.atkWu = PercentF1(val.atkWu);
    l.defWu = PercentF1(val.defWu);
    l.atkWei = PercentF1(val.atkWei);
    l.defWei = PercentF1(val.defWei);
    l.atkShu = PercentF1(val.atkShu);
    l.defShu = PercentF1(val.defShu);
    l.atkQun = PercentF1(val.atkQun);
    l.defQun = PercentF1(val.defQun);
    l.book_normalhurt = PercentF1(val.normalHurtAddVal);
    l.book_skillhurt = PercentF1(val.skillHurtAddVal);
    l.book_normalCrit = PercentF1(val.PhyCritDamAddVal);
    l.book_skillCrit = PercentF1(val.MagCritDamAddVal);
    l.finalLifeAdd = PercentF1(val.finalLifeVal);
    // Unlike the flat labels below, a negative value shows here as well.
    if (val.deCritVal != 0)
        l.detail_defAddVal = PointsText(val.deCritVal);
    // Below 1 the label stays empty, yet the totals still take the value.
    const auto flat = [](Text& label, int32_t v)
    {
        if (v >= 1)
            label = PointsText(v);
    };
    flat(l.lifeAdd, val.extraLife);
    flat(l.hurtAdd, val.extraHurt);
    flat(l.critAdd, val.critVal);
    flat(l.dodgeAdd, val.dodgeVal);
    flat(l.hitAdd, val.hitVal);
    flat(l.normalDefenseAdd, val.normalDefenseVal);
    flat(l.magicDefenseAdd, val.magicDefenseVal);
    l.lifeAddVal = PercentText(val.lifeVal);
    l.atkTypeDesp = Localization::Localize(Text(hurtType == 0 ? "normalAddVal" : "magiclAddVal"));
    l.hurtAddval = PercentText(val.hurtVal);
    l.nuqi = Text(Format("{0}", {val.nuqiVal}));
    // The percent applies to the base alone, not to the extra points: 1250 + 300 + 10000 = 11550.
    l.totalLifeL = Decimal(WrapAdd(WrapAdd(PercentShare(val.lifeVal, base.life), val.extraLife), base.life));
    l.totalHurtL = Decimal(WrapAdd(WrapAdd(PercentShare(val.hurtVal, base.hurt), val.extraHurt), base.hurt));
    l.totalNormalDefenseL = Decimal(WrapAdd(val.normalDefenseVal, base.normalDefense));
    l.totalMagicDefenseL = Decimal(WrapAdd(val.magicDefenseVal, base.magicDefense));
    l.totalHitL = Decimal(WrapAdd(val.hitVal, base.hitRate));
    l.totalDodgeL = Decimal(WrapAdd(val.dodgeVal, base.dodge));
    l.totalCritL = Decimal(WrapAdd(val.critVal, base.crit));
    l.totalDeCritL = Decimal(val.deCritVal);
    return l;
}
} // namespace zev
