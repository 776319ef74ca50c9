/*
 * Works out the figures and texts the horse page shows, without touching widgets or keeping state.
 * A grade comes from the posType cell, which picks the aptitudes to add, and the sum is then
 * placed in a band. The other functions turn plain numbers, talents and the stall's horses into
 * star counts, texts, fractions and material counts, and missing data mostly yields an empty text
 * or 0.
 */
#include "generals/equipment/horse_rules.h"

#include "core/format.h"
#include "core/parse.h"
#include "engine/base/log.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "gamedata/tables/zev_horse_talent_tab.h"
#include "protocol/messages/horses.h"

#include <charconv>

namespace zev
{
// The horse exists from the start, so a new value can be filled in without a null check.
ZevHorseItemVal::ZevHorseItemVal() : horse(MakeRef<ZevHorseBase>()) {}

// Each limit belongs to the band above it: 2399 is C and 2400 is B. The tests run upward, so their
// order matters.
Text HorseGradeOfSum(int32_t sum)
{
    if (sum <= 0)
        return Text("");
    if (sum < 2400)
        return Text("C");
    if (sum < 4000)
        return Text("B");
    if (sum < 6000)
        return Text("A");
    if (sum < 7200)
        return Text("S");
    if (sum < 8500)
        return Text("SS");
    return Text("SSS");
}

Text HorseGrade(const Ref<ZevHorseItemVal>& value)
{
    if (!value || !value->horse)
        return Text("");
    const ZevHorseBase& h = *value->horse;
    const Text cell = ResTableFullNameWrapper::GetItem(Text("horse"), h.horseName, Text("posType"));
    if (cell.IsNullOrEmpty())
    {
        LogInfo("战马表PosType列 未填值");
        return Text("");
    }
    int32_t p = 0;
    // A cell that is not a number or is negative gives no grade and, unlike an empty one, is not
    // logged.
    if (!TryParseInt32(cell, p) || p < 0)
        return Text("");
    int32_t sum = 0;
    // Type 0 counts the physical attack, type 1 the magical one, and any higher type a share of
    // both.
    if (p == 0)
        sum = h.phyHurtAptitude + h.lifeAptitude + h.critAptitude;
    else if (p == 1)
        sum = h.lifeAptitude + h.magHurtAptitude + h.critAptitude;
    else
    {
        // The table's formula is worked in 32-bit floats; the two attack aptitudes add as integers first.
        const float attack = static_cast<float>(h.magHurtAptitude + h.phyHurtAptitude) / 1.8f;
        const float s = static_cast<float>(h.critAptitude) + (static_cast<float>(h.lifeAptitude) + attack);
        // The cast drops the fraction: a lone physical aptitude of 1 gives about 0.56, so the sum
        // is 0 and there is no grade.
        sum = static_cast<int32_t>(s);
    }
    return HorseGradeOfSum(sum);
}

HorseBreakStars HorseBreakStarsOf(int32_t breakLevel)
{
    HorseBreakStars stars;
    const int32_t n = breakLevel + 1;
    if (n > 9)
    {
        stars.bigStar = true;
        stars.bigNumber = n;
        return stars;
    }
    stars.large = n / 10;
    stars.small = n % 10;
    // Break level 8 gives n = 9: no large stars, 9 small ones and a start of (0 - 1) * 30 + 25 =
    // -5.
    stars.smallStartX = static_cast<float>((stars.large - 1) * 30 + 25);
    return stars;
}

std::string HorseAptitudeText(int32_t aptitude, int32_t talentBonus, int32_t maximum)
{
    std::string text = std::to_string(aptitude);
    if (talentBonus >= 1)
        text += Format(Localization::Localize(Text("talentAddAptitude")), {FormatArg(talentBonus)});
    return text + "/" + std::to_string(maximum);
}

float HorseAptitudeFraction(int32_t aptitude, int32_t maximum)
{
    // The result is not clamped, so an aptitude above its maximum gives more than 1.
    return maximum > 0 ? static_cast<float>(aptitude) / static_cast<float>(maximum) : 0.f;
}

std::string HorseTalentDescription(const ZevHorseDetailPB& horse)
{
    std::string text;
    if (!horse.horseTalent)
        return text;
    const Text format = Localization::Localize(Text("horseTalentDescFormat"));
    for (const auto& talent : horse.horseTalent)
    {
        if (!talent || !talent->isGet)
            continue;
        const List<Text> cells = ZevHorseTalentTab::ZevGetTalentInfos(talent->talentId);
        // A missing row or a short one yields empty texts instead of an index past the end.
        const auto cell = [&cells](std::size_t i) { return cells && i < cells.Count() ? cells[i] : Text(""); };
        const std::string value = Format(cell(4), {FormatArg(talent->attributeNum)});
        text += Format(format, {FormatArg(cell(6)), FormatArg(cell(0)), FormatArg(value)});
    }
    return text;
}

int32_t HorseMaterialCount(const ZevInitHorseResp& resp, const ZevHorseDetailPB& horse)
{
    int32_t count = 0;
    if (!resp.horses)
        return count;
    for (const auto& h : resp.horses)
        if (h && h->horseName == horse.breakMaterialItem && h->level == 1 && !h->isAwake && h->owner.IsNullOrEmpty())
            ++count;
    return count;
}

std::string HorseMaterialText(int32_t count, int32_t need)
{
    // The count is not compared with the need, so 5 of 3 keeps the same colour as 2 of 3.
    return Format("[e52c2c]{0}[e2c9b7]/{1}[-]", {FormatArg(count), FormatArg(need)});
}

bool HorseBelowTarget(const HorseConciseTargets& current, const HorseConciseTargets& target)
{
    // One aptitude short is enough, and an equal value counts as reached.
    return current.life < target.life || current.phy < target.phy || current.mag < target.mag ||
           current.crit < target.crit;
}

int32_t HorseConciseCountOf(const std::string& text)
{
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Must come first, because value is left unchanged on overflow; only the leading minus tells
    // which limit applies.
    if (ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? 0 : 1000;
    // The whole text must be the number, so "7x" is 0 although 7 was read.
    if (ec != std::errc() || ptr != end)
        return 0;
    return value < 1 ? 0 : value > 1000 ? 1000 : static_cast<int32_t>(value);
}
} // namespace zev
