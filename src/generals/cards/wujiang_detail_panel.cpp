/*
 * Writes a general's figures into the detail window's widgets and orders its destiny list. The
 * functions keep no state: they read the general, the server's rules and the game tables, and
 * write to the window passed in. Fill covers the main panel and the attribute breakdown, while
 * Favorability separately handles the favour and sworn buttons. Both leave the window untouched
 * when the rules or the general's part they need are missing. SortDestinyList touches no widget
 * and reorders the caller's own list.
 */
#include "generals/cards/wujiang_detail_panel.h"

#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/attribute_breakdown.h"
#include "generals/cards/attribute_labels.h"
#include "generals/cards/wujiang_detail_checks.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/cards/zev_wu_jiang_grade_helper.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang_state_source.h"
#include "resources/zev_asset_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
// An empty name is written too, which is why Fill tests the country sprite's name before calling
// this.
void SetSprite(const Handle<ui::Sprite>& sprite, const std::string& name)
{
    if (sprite)
        sprite->spriteName = name;
}

// Looks up one column of the general's row in the actor table, keyed by the general's name.
Text Actor(const Text& name, const char* column)
{
    return ResTableFullNameWrapper::GetItem(Text("actor"), name, Text(column));
}

// The breakdown labels' texts in member order (the breakdown panel's label list).
constexpr std::array<Text WuJiangDetailLabels::*, 33> BreakdownMembers = {
    &WuJiangDetailLabels::lifeAdd,
    &WuJiangDetailLabels::hurtAdd,
    &WuJiangDetailLabels::critAdd,
    &WuJiangDetailLabels::dodgeAdd,
    &WuJiangDetailLabels::hitAdd,
    &WuJiangDetailLabels::normalDefenseAdd,
    &WuJiangDetailLabels::magicDefenseAdd,
    &WuJiangDetailLabels::detail_defAddVal,
    &WuJiangDetailLabels::lifeAddVal,
    &WuJiangDetailLabels::hurtAddval,
    &WuJiangDetailLabels::atkTypeDesp,
    &WuJiangDetailLabels::atkWu,
    &WuJiangDetailLabels::defWu,
    &WuJiangDetailLabels::atkWei,
    &WuJiangDetailLabels::defWei,
    &WuJiangDetailLabels::atkShu,
    &WuJiangDetailLabels::defShu,
    &WuJiangDetailLabels::atkQun,
    &WuJiangDetailLabels::defQun,
    &WuJiangDetailLabels::book_normalhurt,
    &WuJiangDetailLabels::book_skillhurt,
    &WuJiangDetailLabels::book_normalCrit,
    &WuJiangDetailLabels::book_skillCrit,
    &WuJiangDetailLabels::finalLifeAdd,
    &WuJiangDetailLabels::nuqi,
    &WuJiangDetailLabels::totalLifeL,
    &WuJiangDetailLabels::totalHurtL,
    &WuJiangDetailLabels::totalNormalDefenseL,
    &WuJiangDetailLabels::totalMagicDefenseL,
    &WuJiangDetailLabels::totalHitL,
    &WuJiangDetailLabels::totalDodgeL,
    &WuJiangDetailLabels::totalCritL,
    &WuJiangDetailLabels::totalDeCritL,
};
} // namespace

// An unknown country gives an empty name, and Fill then leaves the present sprite as it is.
std::string WuJiangDetailPanel::CountrySprite(int32_t county)
{
    switch (county)
    {
    case 0:
        return "ui_com_wei1";
    case 1:
        return "ui_com_shu1";
    case 2:
        return "ui_com_wu1";
    case 3:
        return "ui_com_qun1";
    default:
        return {};
    }
}

// Both numbers are made float before dividing, since whole numbers would give 0 for anything short
// of full. 30 of 120 gives 0.25; a maximum of 0 or less gives 0 instead of a division by zero. The
// result is not clamped.
float WuJiangDetailPanel::FavorFill(int32_t curDegree, int32_t maxDegree)
{
    if (maxDegree <= 0)
        return 0;
    return static_cast<float>(curDegree) / static_cast<float>(maxDegree);
}

void WuJiangDetailPanel::Fill(wujiangdetailZevUIManager& w, const ZevWuJiang& wuJiang, const ZevHttpWrapper& facade)
{
    const ZevSysInfo* rules = facade.ZevSysInfo().get();
    const ZevWuJiangAttrDetail* detail = wuJiang.detail.get();
    // Without the rules or the details nothing is written, so the widgets keep what they showed
    // before.
    if (!rules || !detail)
        return;
    SetSprite(w.detail_talent, ZevAssetHelper::ZevTalentIcon(wuJiang.name).str());
    SetSprite(w.detail_pos, wuJiang.posType == 0 ? "ui_com_qian1" : "ui_com_hou1");
    // At the level cap there is no next level to count towards, so the text is emptied and the bar
    // filled. Below it, 50 of 200 shows "50 / 200" and a bar at 0.25.
    const bool atTop = detail->level >= rules->maxWuJiangLevel;
    SetText(w.detail_exp,
            atTop ? std::string() : std::to_string(wuJiang.currentExp) + " / " + std::to_string(wuJiang.nextLevelExp));
    if (ui::Slider* bar = w.detail_expSlider.Get())
        bar->SetValue(atTop ? 1.0f
                            : (wuJiang.nextLevelExp > 0
                                   ? static_cast<float>(wuJiang.currentExp) / static_cast<float>(wuJiang.nextLevelExp)
                                   : 0.0f));
    // Both loops hide as well as show, so going from a 5-star to a 3-star general leaves no star
    // over. With a cap of 7 and 3 stars, seven back stars are shown and the first three are lit.
    for (std::size_t i = 0; i < w.backStars.size(); ++i)
        SetActive(w.backStars[i], static_cast<int32_t>(i) < rules->maxWuJiangStar);
    for (std::size_t i = 0; i < w.stars.size(); ++i)
        SetActive(w.stars[i], static_cast<int32_t>(i) < detail->star);
    SetText(w.detail_level, kit::LocFormat("equipupgrade_level", detail->level));
    SetText(w.pos, kit::LocFormat("wujiangdetail_dingwei1", Actor(wuJiang.name, "orientation")));
    SetSprite(w.qualityIcon, Actor(wuJiang.name, "qualityIcon").str());
    SetText(w.qualityLv, Actor(wuJiang.name, "quality"));
    const WuJiangStateSource& source = facade.WuJiangSource();
    SetText(w.detail_fight, std::to_string(wuJiang.GetFight(source)));
    SetText(w.detail_life, std::to_string(detail->life));
    SetText(w.detail_hurt, std::to_string(detail->hurt));
    SetText(w.detail_normalDefense, std::to_string(detail->normalDefense));
    SetText(w.detail_magicDefense, std::to_string(detail->magicDefense));
    SetText(w.detail_hitRate, std::to_string(detail->hitRate));
    SetText(w.detail_dodge, std::to_string(detail->dodge));
    SetText(w.detail_crit, std::to_string(detail->crit));
    SetText(w.detail_defCrit, std::string("0"));
    // Counts places, not filled grades: a null grade still uses up its label, so later grades keep
    // their position. Grades beyond the last label are dropped.
    std::size_t g = 0;
    for (const auto& grade : wuJiang.fightGrades)
    {
        if (g >= w.grateInfoLabels.size())
            break;
        if (grade)
            SetText(w.grateInfoLabels[g],
                    kit::LocFormat("fightGrade_" + std::to_string(grade->type),
                                   ZevWuJiangGradeHelper::ZevGetFightGrade(grade->percent / 100)));
        ++g;
    }
    if (const std::string country = CountrySprite(wuJiang.county); !country.empty())
        SetSprite(w.detail_country, country);
    SetText(w.hurtDespL, Localization::Localize(Text(wuJiang.hurtType != 0 ? "maghurt" : "phyhurt")));
    // The breakdown is summed only when the window has labels for it.
    if (!w.breakdownLabels.empty())
    {
        const WuJiangDetailAddVal sum = WuJiangDetailBreakdown::ZevLoadDetailAddVal(wuJiang, wuJiang, w.bonus);
        const WuJiangDetailLabels texts = WuJiangDetailLabels::Write(sum, *detail, wuJiang.hurtType);
        // Text and label are paired by position alone, so the member table and the window's label
        // list must keep the same order; moving one entry shifts every text after it. The shorter
        // of the two ends the loop.
        for (std::size_t i = 0; i < BreakdownMembers.size() && i < w.breakdownLabels.size(); ++i)
            SetText(w.breakdownLabels[i], texts.*BreakdownMembers[i]);
    }
    const bool awakened = wuJiang.wujiangAwakeInfo && wuJiang.wujiangAwakeInfo->ZevWuJiangIsAwake();
    // The awakening text appears for an awakened general and also from 7 stars on; 6 stars still
    // show the star-up text.
    SetText(w.starUpL, Localization::Localize(Text(awakened || detail->star > 6 ? "wujiangAwakeup_1" : "StarUp")));
    // The break level is part of the key: an awakened general at break level 5 uses
    // "breakcolorAwake_5", with the title from the actor table filled in.
    SetText(w.wuJiangNameLabel, kit::LocFormat(std::string(awakened ? "breakcolorAwake_" : "breakcolorwhite_") +
                                                   std::to_string(wuJiang.CurBreakLevel()),
                                               Actor(wuJiang.name, "title")));
    SetActive(w.killTitleObj, wuJiang.killLevel >= 1);
    // Level 0 has no title, so the table is read only from level 1 on.
    if (wuJiang.killLevel >= 1)
    {
        const Text key(std::to_string(wuJiang.killLevel));
        const Text title = ResTableFullNameWrapper::GetItem(Text("wujiangkill"), key, Text("title"));
        const Text color = ResTableFullNameWrapper::GetItem(Text("wujiangkill"), key, Text("color"));
        // The colour stands in brackets before the title, and "[-]" ends it so that it does not
        // run on.
        SetText(w.wujiangTitle, "[" + color.str() + "]" + title.str() + "[-]");
    }
}

// Shows one of three states: both buttons hidden while the feature is locked, the sworn button
// once sworn, otherwise the favour button with its fill and percentage.
void WuJiangDetailPanel::Favorability(wujiangdetailZevUIManager& w, const ZevWuJiang& wuJiang,
                                      const ZevHttpWrapper& facade)
{
    const ZevSysInfo* rules = facade.ZevSysInfo().get();
    const ZevFavorInfo* favor = wuJiang.favorInfo.get();
    if (!rules || !favor)
        return;
    const WuJiangDetailChecks checks(facade.WuJiangSource());
    if (!checks.Unlocked(rules->unlockSwornLevel, rules->unlockSwornLevelId))
    {
        SetActive(w.Favorability_Btn, false);
        SetActive(w.Sworn_Btn, false);
        return;
    }
    SetActive(w.Favorability_Btn, !favor->isSworn);
    SetActive(w.Sworn_Btn, favor->isSworn);
    if (favor->isSworn)
    {
        SetSprite(w.Sworn, favor->sex != 0 ? "ui_jc_fudi" : "ui_jc_jiuguan");
        // A sworn general has no progress to show, so the effect, fill and percentage below are
        // not updated.
        return;
    }
    const bool full = favor->curDegree == favor->maxDegree;
    if (UI3DFX* effect = w.fx.Get())
    {
        if (!full)
            effect->Stop();
        else if (!effect->IsPlaying())
            effect->Play();
    }
    const float fill = FavorFill(favor->curDegree, favor->maxDegree);
    if (ui::Sprite* sprite = w.degreeOfFavorability_Sprite.Get())
        sprite->SetFillAmount(fill);
    if (ui::Label* label = w.percent.Get())
    {
        label->gameObject().SetActive(!full);
        // Rounded down, so 199 of 200 reads 99% and not 100%. At full favour the label is hidden,
        // though its text is still set.
        label->SetText(std::to_string(static_cast<int32_t>(std::floor(fill * 100))) + "%");
    }
}
// Puts the destinies that can level up first and orders each group by rising id. Ids 5 (no), 3
// (yes), 2 (no), 9 (yes) become 3, 9, 2, 5. The list returned is the one passed in, and a null
// list comes back as it is.
List<Ref<ZevDestiny>>& WuJiangDetailPanel::SortDestinyList(List<Ref<ZevDestiny>>& destinies,
                                                           const DestinyCheckSource& source)
{
    if (!destinies)
        return destinies;
    // Judged once each: the test reads the general cache per member.
    std::vector<std::pair<bool, Ref<ZevDestiny>>> keyed;
    // A null entry is kept and counts as one that cannot level up, so the list's length does not
    // change.
    for (const Ref<ZevDestiny>& destiny : destinies)
        keyed.emplace_back(destiny && destiny->CanlevelUp(source), destiny);
    // Stable, so entries with the same state and id keep their earlier order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b)
                     {
                         if (a.first != b.first)
                             return a.first;
                         // A null entry sorts as id 0, which keeps the comparison free of null
                         // access.
                         const int32_t ida = a.second ? a.second->id : 0;
                         const int32_t idb = b.second ? b.second->id : 0;
                         return ida < idb;
                     });
    // In place: holders of the list see the new order.
    ListItems<Ref<ZevDestiny>>& items = *destinies;
    // There is one key for each entry, so every index fits and each slot is overwritten exactly
    // once.
    for (std::size_t i = 0; i < keyed.size(); ++i)
        items[i] = std::move(keyed[i].second);
    return destinies;
}
} // namespace zev
