/*
 * Fills the horse page's labels, icons, bars and buttons from the current data. LoadHorse chooses
 * between the empty and the full view, and both finish in LoadBtnStatus. The full view draws what
 * ShownHorse returns, while RestAttribute and the buttons read the general's own horse. Aptitude
 * bars are either set at once or slid there by the doAniAptitude routine, which runs over several
 * frames and so must cope with the page being hidden or destroyed meanwhile.
 */
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/format.h"
#include "engine/time.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "generals/equipment/horse_page_parts.h"
#include "generals/equipment/horse_zev_ui_manager.h"
#include "generals/equipment/zev_horse_item.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"

#include <algorithm>
#include <string>

namespace zev
{
using namespace horseparts;
using HorsePage = HorseZevUIManager;

// The first flag is ignored, and aniAptitude matters only when there is a horse to show.
void HorsePage::LoadHorse(bool, bool aniAptitude)
{
    if (!HasHorse())
        doLoadEmptyHorse();
    else
        doLoadHorse(aniAptitude);
}

void HorsePage::doLoadHorse(bool aniAptitude)
{
    // Held as a Ref for the whole method, because h below is a plain reference into it.
    const Ref<ZevHorseDetailPB> shown = ShownHorse();
    if (!shown)
        return;
    const ZevHorseDetailPB& h = *shown;
    const HorseRow row = HorseRowOf(h.horseName);
    SetText(horseNameL, HorseNameText(h.horseName, h.star, h.isAwake));
    SetText(horsePos, row.posdesp.str());
    // HorseGrade takes an item value, so a temporary one is filled with the aptitudes just for
    // this call.
    auto value = MakeRef<ZevHorseItemVal>();
    CopyAptitudes(h, *value->horse);
    const std::string grade = HorseGrade(value).str();
    SetText(horseQuality, grade);
    SetText(horseQualityL, grade);
    ZevAtlasHelper::ZevBindSprite(horseIconSprite.Get(), row.atlasName, row.icon, true);
    ZevStarHelper::ZevBindItemFrame(horseFrameSprite.Get(), h.star, true);
    ShowHorseBreakStar(horseStarRootObj, bigStarObj, bigStarLabel, h.breakLevel);
    SetText(horseLevelL, std::to_string(h.level));
    // Without a server reply the maximum is 0, so a horse of level 5, say, takes the branch for a
    // full level: no experience text and a full bar.
    const int32_t maxLevel = horseResp ? horseResp->maxLevel : 0;
    if (h.level < maxLevel)
    {
        SetText(horseExpL, std::to_string(h.curExp) + "/" + std::to_string(h.nextExp));
        ShownLabel(horseExpL, true);
        // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0.
        // A nextExp of 0 shows an empty bar instead of dividing by zero.
        SetBar(horseExpSlider, h.nextExp > 0 ? static_cast<float>(h.curExp) / static_cast<float>(h.nextExp) : 0.f);
    }
    else
    {
        ShownLabel(horseExpL, false);
        SetBar(horseExpSlider, 1.f);
    }
    ShowTalentDescription(h);
    SetAttributeColour(starColor);
    ShowAttributeLabels(h);
    ShowAptitudeLabels(h);
    if (aniAptitude)
    {
        // The bars are not touched before this call, because the routine slides from the values
        // they show now. Setting them first would leave nothing to animate.
        StartRoutine("doAniAptitude", doAniAptitude(Handle<HorsePage>(*this)));
    }
    else
        for (const auto& [bar, fraction] : AptitudeBars(h))
            SetBar(*bar, fraction);
    LoadBtnStatus();
}

// Pairs each aptitude bar with the fraction it should show. The pointers lead to this page's own
// members, so a caller that keeps the list across frames must check that the page still exists
// before using it.
std::vector<std::pair<const Handle<ui::Slider>*, float>> HorsePage::AptitudeBars(const ZevHorseDetailPB& h) const
{
    return {{&horseLifeAptitudeSlider, HorseAptitudeFraction(h.lifeAptitude, h.lifeMaxAptitude)},
            {&horsePhyAptitudeSlider, HorseAptitudeFraction(h.phyHurtAptitude, h.phyHurtMaxAptitude)},
            {&horseMagAptitudeSlider, HorseAptitudeFraction(h.magHurtAptitude, h.magHurtMaxAptitude)},
            {&horseCritAptitudeSlider, HorseAptitudeFraction(h.critAptitude, h.critMaxAptitude)}};
}

// Resets the view for a general without a horse. Attributes read "0", while aptitudes, grade and
// description go blank.
void HorsePage::doLoadEmptyHorse()
{
    SetText(horseNameL, Localization::Localize(Text("horse_None")).str());
    ZevStarHelper::ZevBindHeadFrame(horseFrameSprite.Get(), 0, true);
    ZevAtlasHelper::ZevBindSprite(horseIconSprite.Get(), Text("atlas_general"), Text("ui_com_jiahao"), true);
    if (GameObject* root = horseStarRootObj.Get())
        ZevStarHelper::ZevClearStar(root);
    Shown(bigStarObj, false);
    SetText(horsePos, "");
    SetText(horseLevelL, "");
    ShownLabel(horseExpL, false);
    SetBar(horseExpSlider, 0.f);
    for (const auto& label : {horseLifeL, horsePhyHurtL, horseMagHurtL, horseCritL})
        SetText(label, "0");
    for (const auto& label :
         {horseQuality, horseQualityL, curHorseDesp, lifeAptitudeL, phyHurtAptitudeL, magHurtAptitudeL, critAptitudeL})
        SetText(label, "");
    for (const auto& bar :
         {horseLifeAptitudeSlider, horsePhyAptitudeSlider, horseMagAptitudeSlider, horseCritAptitudeSlider})
        SetBar(bar, 0.f);
    LoadBtnStatus();
}

// Puts the general's own horse back on display, passing over any pending refine result. Name,
// level, experience and buttons stay as they are. HasHorse has to come first, since wuJiang->horse
// is dereferenced right after it.
void HorsePage::RestAttribute()
{
    if (!HasHorse())
    {
        doLoadEmptyHorse();
        return;
    }
    const ZevHorseDetailPB& h = *wuJiang->horse;
    ShowAptitudeLabels(h);
    for (const auto& [bar, fraction] : AptitudeBars(h))
        SetBar(*bar, fraction);
    // The attribute numbers are written only while the page is active and enabled; everything else
    // here is updated even when it is hidden.
    if (gameObject().activeInHierarchy() && enabled())
        ShowAttributeLabels(h);
    SetText(horsePos, HorseRowOf(h.horseName).posdesp.str());
    ShowTalentDescription(h);
    SetAttributeColour(starColor);
}

// Each text combines the current aptitude, the talent's bonus and the maximum, so the three
// arguments must belong to the same aptitude.
void HorsePage::ShowAptitudeLabels(const ZevHorseDetailPB& h)
{
    SetText(lifeAptitudeL, HorseAptitudeText(h.lifeAptitude, h.talentAddLifeAptitude, h.lifeMaxAptitude));
    SetText(phyHurtAptitudeL, HorseAptitudeText(h.phyHurtAptitude, h.talentAddPhyHurtAptitude, h.phyHurtMaxAptitude));
    SetText(magHurtAptitudeL, HorseAptitudeText(h.magHurtAptitude, h.talentAddMagHurtAptitude, h.magHurtMaxAptitude));
    SetText(critAptitudeL, HorseAptitudeText(h.critAptitude, h.talentAddCritAptitude, h.critMaxAptitude));
}

void HorsePage::ShowAttributeLabels(const ZevHorseDetailPB& h)
{
    SetText(horseLifeL, std::to_string(h.life));
    SetText(horsePhyHurtL, std::to_string(h.phyHurt));
    SetText(horseMagHurtL, std::to_string(h.magHurt));
    SetText(horseCritL, std::to_string(h.crit));
}

void HorsePage::ShowTalentDescription(const ZevHorseDetailPB& h)
{
    const std::string text = HorseTalentDescription(h);
    SetText(curHorseDesp, text);
    // An empty description doubles as the sign that no talent is open, so the marker shows exactly
    // when the text is blank.
    Shown(talentUnOpen, text.empty());
}

void HorsePage::SetAttributeColour(ui::Color colour)
{
    for (const auto& label : {horseLifeL, horsePhyHurtL, horseMagHurtL, horseCritL})
        if (ui::Label* l = label.Get())
            l->color = colour;
}

// Slides the aptitude bars from what they show to the shown horse's values. The page comes as a
// handle, not as this, because it may be destroyed while the routine is suspended; the handle is
// therefore tested again after each wait.
Routine HorsePage::doAniAptitude(Handle<HorsePage> self)
{
    if (!self)
        co_return;
    // Lowered however the routine ends: at its end, stopped with the page's routines, or with the page.
    const BlockerGuard blocker;
    const Ref<ZevHorseDetailPB> shown = self->ShownHorse();
    if (!shown)
        co_return;
    // The targets are taken once, so a result that changes during the slide is not followed; a new
    // slide is needed for it.
    const auto bars = self->AptitudeBars(*shown);
    std::vector<float> starts;
    for (const auto& [bar, fraction] : bars)
        starts.push_back(BarValue(*bar));
    const float t0 = Time::realTime();
    // The handle is tested before Alive, which would otherwise be called on a page that is gone. A
    // slide time of 0 skips the loop, and with it the division below.
    while (self && self->Alive() && Time::realTime() - t0 < AptitudeSlideTime)
    {
        // The clock is read again after the loop's test and may have passed the end by now, so the
        // clamp keeps a bar from overshooting. Halfway from 0.5 to 0.75, a bar stands at 0.625.
        const float t = std::clamp((Time::realTime() - t0) / AptitudeSlideTime, 0.f, 1.f);
        for (std::size_t i = 0; i < bars.size(); ++i)
            SetBar(*bars[i].first, LocalUtils::Animations::MyTween::Linear(starts[i], bars[i].second, t));
        co_await NextFrame();
    }
    // The loop usually ends before t reaches exactly 1, so the final values are written here. A
    // page that was hidden or destroyed is left alone, as the bar pointers may no longer be valid.
    if (self && self->Alive())
        for (const auto& [bar, fraction] : bars)
            SetBar(*bar, fraction);
}

bool HorsePage::Alive() const
{
    return enabled() && gameObject().activeInHierarchy();
}

// Needs no horse: has comes first in each condition that reads wuJiang->horse, so the pointer is
// not followed without one. With no server reply the maximum level is 0, which keeps the feeding
// button disabled for levels of 0 and up.
void HorsePage::LoadBtnStatus()
{
    const bool has = HasHorse();
    const int32_t maxLevel = horseResp ? horseResp->maxLevel : 0;
    ZevButtonHelper::ZevSetButtonEnabledOrange(eatHorseBtn.Get(), has && wuJiang->horse->level < maxLevel, false);
    ZevButtonHelper::ZevSetButtonEnabledOrange(consiceBtn.Get(), has, false);
    // One button both equips and unloads, so either possibility enables it, and its label below
    // tells which one applies.
    ZevButtonHelper::ZevSetButtonEnabledOrange(equipHorseBtn.Get(), canEquipHorse() || canUnloadHorse(), false);
    ZevButtonHelper::ZevSetButtonEnabledOrange(changeHorseBtn.Get(), CanHorseChange(), false);
    if (GameObject* eat = eatHorseBtn.Get())
        if (auto* label = eat->GetComponentInChildren<ui::Label>(true))
            label->SetText(
                Localization::Localize(Text(has && wuJiang->horse->canBreakup ? "horse_break" : "EatFodder")).str());
    SetText(equipHorseBtnL,
             Localization::Localize(Text(has && canUnloadHorse() ? "Equip_Unload" : "Equip_Dress")).str());
    // The refine cost matters only in status 3, and the last line reads horseResp, so a missing
    // reply must also stop here.
    if (curHorseStatus != 3 || !horseResp)
        return;
    const Ref<ZevPackageItemInfo> stone = Stone();
    // A stone takes precedence over gold: with at least one, its count is shown and the price
    // hidden. A stone entry with a count of 0 is treated like no stone.
    if (stone && stone->count >= 1)
    {
        SetText(horseConciseNumL, std::to_string(stone->count));
        Shown(moneyConciseObj, false);
        Shown(horseConciseObj, true);
    }
    else
    {
        Shown(horseConciseObj, false);
        Shown(moneyConciseObj, true);
    }
    SetText(conciseMoneyL, kit::LocFormat("horseConcise_cost", horseResp->conciseMoney));
}

// Shows a break level either as one big star with a number or as a row of large and small stars.
// Each branch hides the other's object, so a page reused for another horse does not show both.
void HorsePage::ShowHorseBreakStar(const Handle<GameObject>& starRoot, const Handle<GameObject>& bigStar,
                                   const Handle<ui::Label>& starLabel, int32_t breakLevel)
{
    const HorseBreakStars stars = HorseBreakStarsOf(breakLevel);
    if (stars.bigStar)
    {
        Shown(starRoot, false);
        Shown(bigStar, true);
        SetText(starLabel, std::to_string(stars.bigNumber));
        return;
    }
    Shown(starRoot, true);
    Shown(bigStar, false);
    GameObject* root = starRoot.Get();
    if (!root)
        return;
    // The stars take the name label's depth, or 0 when the page has no such label.
    const int32_t depth = horseNameL ? horseNameL->depth : 0;
    ZevStarHelper::ZevShowStar(root, stars.large, depth, Vector3{0, 0, 0}, Vector3{30, 0, 0}, 30, false, false);
    ZevStarHelper::ZevShowStar(root, stars.small, depth, Vector3{stars.smallStartX, 0, 0}, Vector3{17, 0, 0}, 20, false,
                               true);
}

} // namespace zev
