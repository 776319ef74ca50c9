/*
 * Shows one combat number or word and computes its flight. ZevDoShow picks the label, wording and
 * colours from the passed values and stores the flight path; ZevDoCalcOffset and ZevDoUpdateOthers
 * then derive position and scale from the elapsed share of the total time. The labels are looked
 * up once, by whichever of Awake and ZevDoShow runs first.
 */
#include "battle/view/hud/zev_hud_decrease_blood_text.h"

#include "core/anim/my_tween.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "ui/template_containers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zev
{
namespace
{
using LocalUtils::Animations::MyTween;

int32_t DigitOf(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 0;
}

// Needs two characters from at onwards, which DecodeHudColour ensures by its length check. "80"
// gives 128 / 255, about 0.5; "ZZ" gives 16 * 35 + 35 = 595 and is clamped to 1.
float PairOf(const std::string& s, size_t at)
{
    const int32_t v = 16 * DigitOf(s[at]) + DigitOf(s[at + 1]);
    return std::min(1.0f, static_cast<float>(v) / 255.0f);
}

ui::Color Rgb(int32_t r, int32_t g, int32_t b)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
}

struct TextColours
{
    ui::Color top;
    ui::Color bottom;
    ui::Color outline;
};

void Show(ui::Label* label, bool shown)
{
    if (label)
        label->gameObject().SetActive(shown);
}

void Place(ui::Label* label, ui::Pivot pivot)
{
    if (!label)
        return;
    label->pivot = pivot;
    // Zeroed after the pivot is set, so the label ends at its parent's origin whatever the pivot
    // change did to its position.
    label->transform().SetLocalPosition({});
}
} // namespace

ui::Color DecodeHudColour(const Text& cell)
{
    const std::string s = cell.IsNull() ? std::string() : cell.str();
    // Only a short cell is refused; characters after the sixth are ignored.
    if (s.size() < 6)
    {
        LogWarning("colour cell \"" + s + "\" is shorter than six characters; white is used");
        return ui::Color::White();
    }
    return {PairOf(s, 0), PairOf(s, 2), PairOf(s, 4), 1};
}

void ZevHudDecreaseBloodText::Awake()
{
    TakeWidgets();
}

void ZevHudDecreaseBloodText::TakeWidgets()
{
    // The flag is set even when no labels are found, so the lookup is not repeated and the handles
    // stay empty; users of tip and crit therefore test for null.
    if (taken)
        return;
    taken = true;
    if (const auto* labels = GetComponent<UILabelContainer>())
    {
        if (labels->labels.size() > 0)
            tip = labels->labels[0];
        if (labels->labels.size() > 1)
            crit = labels->labels[1];
    }
}

float ZevHudDecreaseBloodText::ZevGetUpPos(float t, float total)
{
    return MyTween::EaseOutCubic(0, 60, t / total);
}

// Sideways flights move evenly in x, while y is a straight line minus a cubic curve. Both start at
// 10, so y begins at 0, rises while the line is ahead, and comes back to 80 - 70 = 10 at the end.
Vector3 ZevHudDecreaseBloodText::OffsetOf(FlyType fly, float time, float totalTime)
{
    // A zero duration counts as finished, which avoids the division and gives the end position.
    const float t = totalTime != 0 ? time / totalTime : 1;
    Vector3 offset;
    switch (fly)
    {
    case FlyType::flyUp:
        offset = {0, MyTween::EaseOutCubic(0, 60, t), 0};
        break;
    case FlyType::flyDownLeft:
    case FlyType::flyDownRight:
    {
        const float x = MyTween::Linear(0, 120, t);
        offset = {fly == FlyType::flyDownLeft ? -x : x, MyTween::Linear(10, 80, t) - MyTween::EaseInCubic(10, 70, t),
                  0};
        break;
    }
    }
    // The left path is not a plain mirror: it is shifted by 60 as a whole, so x runs from -60 to
    // -180, while the right path runs from 0 to 120.
    if (fly == FlyType::flyDownLeft)
        offset.x -= 60;
    return offset;
}

Vector3 ZevHudDecreaseBloodText::ZevDoCalcOffset(float time, float totalTime)
{
    return OffsetOf(flyType, time, totalTime);
}

void ZevHudDecreaseBloodText::ZevDoUpdateOthers(float time, float totalTime)
{
    // With the default fields the scale goes from 0.5 to 1.2. Nothing is written from totalTime
    // on, so the last scale set before it remains.
    if (time < totalTime && withScale)
    {
        const float s = MyTween::EaseOutBack(minScale * scalar, scalar * maxScale, time / totalTime);
        transform().SetLocalScale({s, s, s});
    }
}

void ZevHudDecreaseBloodText::ZevDoShow(const Pars& pars)
{
    TakeWidgets();
    // Index 9 is the highest one read below, so a shorter list is refused before any label or
    // stored kind changes.
    if (pars.Count() < 10)
    {
        LogError("a combat text needs ten values, got " + std::to_string(pars.Count()));
        return;
    }
    infoType = static_cast<FightHUDInfoType>(pars[0].AsInt());
    flyType = static_cast<FlyType>(pars[1].AsInt());
    const int32_t value = pars[4].AsInt();
    const bool leftToRight = pars[9].AsBool();
    // The same component can be shown again, so scale and label position are put back before the
    // new kind is applied.
    withScale = false;
    transform().SetLocalScale(Vector3::one());
    ui::Label* tipLabel = tip.Get();
    ui::Label* critLabel = crit.Get();
    if (tipLabel)
        tipLabel->transform().SetLocalPosition({});
    // A text flying left hangs from its right edge and the others from their left, so extra digits
    // extend outward in the direction of flight and not back over the start.
    const ui::Pivot byFlight = flyType == FlyType::flyDownLeft ? ui::Pivot::Right : ui::Pivot::Left;
    TextColours colours{};
    std::string shown;
    switch (infoType)
    {
    case FightHUDInfoType::CritHit:
        Show(tipLabel, false);
        Show(critLabel, true);
        Place(critLabel, byFlight);
        if (critLabel)
        {
            critLabel->SetText(std::to_string(value));
            critLabel->MakePixelPerfect();
        }
        // The critical label keeps its own font size and colours; the styling at the end applies
        // to tip alone.
        return;
    case FightHUDInfoType::Hit:
    case FightHUDInfoType::HealHp:
    case FightHUDInfoType::BiteHp:
        Show(tipLabel, true);
        Show(critLabel, false);
        Place(tipLabel, byFlight);
        // Damage is shown in orange to red; both healing kinds share one green set.
        colours = infoType == FightHUDInfoType::Hit
                      ? TextColours{Rgb(255, 130, 86), Rgb(254, 35, 35), Rgb(109, 44, 16)}
                      : TextColours{Rgb(104, 255, 127), Rgb(44, 213, 21), Rgb(20, 83, 33)};
        shown = std::to_string(value);
        break;
    default:
    {
        Show(tipLabel, true);
        Show(critLabel, false);
        scalar = 1;
        // Words take their side from the tenth value, not from the flight path as numbers do.
        Place(tipLabel, leftToRight ? ui::Pivot::Right : ui::Pivot::Left);
        if (infoType == FightHUDInfoType::Interupted)
        {
            shown = Localization::Localize(Text("battle_interrupt")).str();
            colours = {Rgb(255, 236, 180), Rgb(255, 209, 51), Rgb(134, 78, 17)};
        }
        else if (infoType == FightHUDInfoType::Miss)
        {
            shown = Localization::Localize(Text("battle_miss")).str();
            colours = {Rgb(247, 254, 255), Rgb(51, 166, 255), Rgb(17, 75, 134)};
        }
        else
        {
            // For the remaining kinds the value is a row key, not an amount: 12 shows the "tip"
            // cell of row "12" in that row's three colours. A missing table or row leaves an empty
            // text in white.
            const Text key(std::to_string(value));
            const Ref<IResTable> table = ResTableContainer::GetTable(Text("skill_buff_res"));
            if (!table || !table->GetRowAll(key))
            {
                LogWarning("skill_buff_res has no row " + key.str() + "; the buff text is empty");
                colours = {ui::Color::White(), ui::Color::White(), ui::Color::White()};
            }
            else
            {
                shown = table->Get(key, Text("tip")).str();
                colours = {DecodeHudColour(table->Get(key, Text("color"))),
                           DecodeHudColour(table->Get(key, Text("bcolor"))),
                           DecodeHudColour(table->Get(key, Text("outcolor")))};
            }
        }
        break;
    }
    }
    if (!tipLabel)
        return;
    tipLabel->SetFontSize(32);
    tipLabel->SetText(shown);
    tipLabel->gradientTop = colours.top;
    tipLabel->gradientBottom = colours.bottom;
    tipLabel->effectColor = colours.outline;
    tipLabel->MakePixelPerfect();
}

ZEV_REGISTER_TYPE(ZevHudDecreaseBloodText);
} // namespace zev
