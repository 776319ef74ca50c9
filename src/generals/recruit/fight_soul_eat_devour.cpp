// The devour side of the fight-soul screen: eating checked souls or experience souls, the preview of the
// level they would give, the level-up panel and the rising fight power.

#include "api/generals/fight_soul_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "generals/recruit/eatsoul_zev_ui_manager.h"
#include "generals/recruit/fight_soul_rules.h"
#include "generals/recruit/zev_fight_soul_list_item.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/sys_info.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/items/zev_star_helper.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
using EatSoulWindow = eatsoulZevUIManager;
using namespace page_widgets;

namespace
{
// Type number of experience souls, the same 6 that FightSoulPageSouls tests. PanelValue uses it as
// a boundary, not as an exact match.
constexpr int32_t DevourExpType = 6;

using kit::Facade;

// Gives 0 while the facade or its system info is missing. ZevupdateLevel then finds any level of 0
// or more at the cap and draws no preview.
int32_t ServerCap()
{
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->fightSoulMaxLevel : 0;
}

// Type 3 with sub-type 2 gives "fightSoulValTitle_3_2". The localized text under this key is a
// format that takes the soul's value or values.
std::string ValueKey(const FightSoulItem& soul)
{
    return "fightSoulValTitle_" + std::to_string(soul.type) + "_" + std::to_string(soul.subType);
}

/// The value text of the level-up panel: one value below type 6, two from there on.
std::string PanelValue(const FightSoulItem& soul)
{
    Localization* loc = Localization::instance();
    const Text key(ValueKey(soul));
    if (!loc)
        return key.str();
    if (soul.type < DevourExpType)
        return loc->GetString(key, {FormatArg(soul.addVal)}).str();
    return loc->GetString(key, {FormatArg(soul.addVal), FormatArg(soul.addVal_1)}).str();
}
} // namespace

// Adds up the experience of the checked rows, shows it, and passes it to ZevupdateLevel for the
// preview. Without a worn soul, or with a checked row while the worn soul is at maxLevel, it shows
// a notice and leaves the preview untouched.
void EatSoulWindow::ZevShowEatExp()
{
    const Ref<FightSoul> worn = Worn();
    if (!worn)
    {
        SetText(eatExp, kit::Loc("fightsoul_eatnotexistsoul"));
        return;
    }
    bool anyChecked = false;
    // Summed in 64 bits and clamped below, because two souls of 1,500,000,000 would already
    // overflow an int32_t; they count as 2,147,483,647.
    int64_t sum = 0;
    for (const Row& r : rows)
        if (r && r->soulItem && r->isChecked)
        {
            anyChecked = true;
            sum += r->soulItem->totalExp;
        }
    if (anyChecked && worn->soulItem->level >= maxLevel)
    {
        SetText(eatExp, kit::Loc("fightsoul_maxlevel"));
        return;
    }
    const auto eaten = static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
    if (anyChecked && eaten > 0)
    {
        SetText(eatExp, kit::LocFormat("fightsoul_eatexp", FormatArg(eaten)));
        ZevupdateLevel(eaten);
        return;
    }
    SetText(eatExp, "");
    // Zero eaten experience draws the real state again, so unchecking the last row removes the
    // earlier preview. With 20 of 100 the text returns to "20/100".
    ZevupdateLevel(0);
}

// Draws the level, bar and values the worn soul would have after gaining eatExpSum. The soul
// itself is not changed; the numbers come from FightSoulPreviewLevel and the value table.
void EatSoulWindow::ZevupdateLevel(int32_t eatExpSum)
{
    const Ref<FightSoul> worn = Worn();
    const int32_t cap = ServerCap();
    // At the cap nothing is redrawn, so the bar and labels keep whatever they showed before.
    if (!worn || worn->soulItem->level >= cap)
        return;
    const FightSoulItem& soul = *worn->soulItem;
    const FightSoulPreview preview =
        FightSoulPreviewLevel(FightSoulNeedColumn(soul.star), soul.level, worn->curExp, worn->needExp, eatExpSum, cap);
    // A full preview fills the bar and empties the text beside it. The test on need avoids a
    // division by zero; 20 of 100 gives 0.2.
    if (ui::Slider* s = expSlider.Get())
        s->SetValue(preview.full       ? 1.f
                    : preview.need > 0 ? static_cast<float>(preview.exp) / static_cast<float>(preview.need)
                                       : 0.f);
    SetText(expValue, preview.full ? std::string() : std::to_string(preview.exp) + "/" + std::to_string(preview.need));
    SetText(levelText, ZevStarHelper::ZevLevelFormat(preview.level).str());
    // The values are looked up for the previewed level, since the soul's own addVal still belongs
    // to its current level. If the table has no entry, the old attribute text stays.
    const std::vector<Text> values = FightSoulAddValues(soul.type, preview.level, soul.subType, soul.star);
    if (values.empty())
        return;
    Localization* loc = Localization::instance();
    const Text key(ValueKey(soul));
    if (!loc)
        return;
    SetText(attr, values.size() > 1 ? loc->GetString(key, {FormatArg(values[0]), FormatArg(values[1])}).str()
                                    : loc->GetString(key, {FormatArg(values[0])}).str());
}

// One checked row is enough to choose Zeveatsoul, which collects the whole selection itself. With
// none checked, the button feeds experience souls instead.
void EatSoulWindow::OnEatBtnZevClick()
{
    for (const Row& r : rows)
        if (r && r->isChecked)
        {
            Zeveatsoul();
            return;
        }
    ZevautoEatExp();
}

// Sends the checked souls as food for the worn one. FightSoulEatAlert decides whether the request
// goes out at once or only after the player confirms.
void EatSoulWindow::Zeveatsoul()
{
    const Ref<FightSoul> worn = Worn();
    ZevHttpWrapper* facade = Facade();
    if (!worn || !facade || !wuJiang)
        return;
    auto ids = List<int32_t>::New();
    std::vector<int32_t> stars;
    for (const Row& r : rows)
        if (r && r->soulItem && r->isChecked)
        {
            ids.Add(r->soulItem->id);
            stars.push_back(r->soulItem->star);
        }
    // Copied now because the dialog may be answered later: the request must still go to the
    // general and position that were shown when the button was pressed.
    const Text name = wuJiang->name;
    const int32_t at = pos;
    // There are two waits, one for the player's answer and one for the server's reply. Each
    // callback uses this, so each has its own WhileAlive guard against the window closing in the
    // meantime.
    auto send =
        WhileAlive(*this,
                   [this, facade, name, at, ids]
                   {
                       ZeveatFightSoul(*facade, name, at, ids,
                                       WhileAlive(*this,
                                                  [this, facade, ids](bool success, bool levelled)
                                                  {
                                                      // The souls are gone only when the server took them.
                                                      if (success && facade->ZevPlayerInfo())
                                                      {
                                                          const ZevPlayerInfo& player = *facade->ZevPlayerInfo();
                                                          for (int32_t id : ids)
                                                              WuJiangDetailHooks::useItem(
                                                                  facade->ZevServerDbName(), facade->ZevServerName(),
                                                                  player.playerId, player.nickName, Text(""),
                                                                  Text("FightSoul_" + std::to_string(id)), Text(""), 1);
                                                      }
                                                      if (levelled)
                                                          ZevShowSuccess();
                                                      if (success)
                                                          PlayExpEffect();
                                                      // Runs after a failed request too, unlike
                                                      // AfterExpEat, which stops at a failure and reloads
                                                      // nothing.
                                                      ZevLoadDetail();
                                                      ReloadPage();
                                                      if (onUpdate)
                                                          onUpdate();
                                                  }),
                                       nullptr);
                   });
    const Text alert = FightSoulEatAlert(stars, worn->soulItem->star);
    if (alert.IsNullOrEmpty())
    {
        send();
        return;
    }
    // The alert is a localization key, not finished text. Only the confirm button carries send;
    // cancel has no action, so the souls stay uneaten.
    ZevShowAlertView(kit::Loc("tip"), kit::Loc(alert.str()), kit::Loc("cancel"), nullptr, kit::Loc("sure"), send,
                     false);
}

// Asks the server to feed experience souls to the worn soul without naming any of them. The
// maxLevel check comes first, so a finished soul costs no request.
void EatSoulWindow::ZevautoEatExp()
{
    const Ref<FightSoul> worn = Worn();
    ZevHttpWrapper* facade = Facade();
    if (!worn || !facade || !wuJiang)
        return;
    if (worn->soulItem->level >= maxLevel)
    {
        kit::Toast("fightsoul_maxlevel");
        return;
    }
    ZevautoEatFightSoulExp(
        *facade, wuJiang->name, pos,
        WhileAlive(*this, [this](bool success, bool levelled, const List<Ref<FightSoulItem>>& items)
                   { AfterExpEat(success, levelled, std::vector<Ref<FightSoulItem>>(items.begin(), items.end())); }),
        nullptr);
}

// Feeds from a single tapped stack. The request names the stack by its star, not by its id, and
// the one returned soul is wrapped in a list so that AfterExpEat can serve both ways of eating.
void EatSoulWindow::EatOneExp(const Row& row)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang || !row || !row->soulItem)
        return;
    ZeveatFightSoulExp(*facade, wuJiang->name, pos, row->soulItem->star,
                       WhileAlive(*this, [this](bool success, bool levelled, const Ref<FightSoulItem>& item)
                                  { AfterExpEat(success, levelled, {item}); }),
                       nullptr);
}

// Common ending of both experience requests. It redraws single rows where it can and reloads the
// page when a row may have to disappear or cannot be found.
void EatSoulWindow::AfterExpEat(bool success, bool levelled, const std::vector<Ref<FightSoulItem>>& changed)
{
    if (levelled)
        ZevShowSuccess();
    if (!success)
    {
        kit::Toast("FightSoul_eatExpFail");
        return;
    }
    PlayExpEffect();
    ZevLoadDetail();
    // A reply that names no changed souls gives nothing to redraw by row, so the whole page is
    // loaded again.
    bool reload = changed.empty();
    // A stack going from 7 to 6 keeps its row and is redrawn. One going from 1 to 0, a null entry
    // or a soul without a row asks for a reload, and one such entry is enough.
    for (const auto& soul : changed)
    {
        // The cache refreshed a known soul in place: its row only needs drawing again.
        const Row row = soul && soul->count > 0 ? FindRow(soul->id) : nullptr;
        if (row)
            RebindRow(row);
        else
            reload = true;
    }
    if (reload)
        ReloadPage();
    ZevcheckEatBtnStatus();
    if (onUpdate)
        onUpdate();
}

// Fills one half of the level-up panel. ZevShowSuccess calls it for the soul before eating and
// again for the worn soul.
void EatSoulWindow::BindSide(const FightSoulSuccessSide& side, const FightSoulItem& soul)
{
    SetText(side.levelNum, std::to_string(soul.level));
    SetText(side.levelText, ZevStarHelper::ZevLevelFormat(soul.level).str());
    SetText(side.value, PanelValue(soul));
    ZevFightSoulHelper::BindIconSprite(side.icon.Get(), soul.type, soul.star, soul.subType, true);
    if (ui::Sprite* f = side.frame.Get())
        f->spriteName = ZevFightSoulHelper::ZevfightSoulFrameSpriteName(soul.star).str();
}

// Opens the level-up panel with the old state from fromSoul beside the current one from Worn().
// Both fromSoul and its soulItem must be set before the call, and they must be a separate copy: if
// they were the worn object, both halves would show the same level.
void EatSoulWindow::ZevShowSuccess()
{
    SetActive(successPanel, true);
    if (SkeletonPlayer* anim = levelUpAnim.Get())
        SkeletonReplay::For(*anim).playAnimation(false);
    ZevFightAdd();
    const FightSoulItem& before = *fromSoul->soulItem;
    SetText(successType, kit::Loc("fightsoul_" + std::to_string(before.type) + "_" + std::to_string(before.subType)));
    if (ui::Label* t = successType.Get())
        t->color = ZevFightSoulHelper::ZevTypeColor(before.type, false);
    BindSide(from, before);
    if (const Ref<FightSoul> now = Worn())
        BindSide(to, *now->soulItem);
}

void EatSoulWindow::PlayExpEffect()
{
    if (UI3DFX* fx = expEffect.Get())
        fx->Play();
}

// Starts the rising number only when the fight power differs from oldFightVal, which FightAdd
// brings up to date when it finishes.
void EatSoulWindow::ZevFightAdd()
{
    const int32_t now = FightNow();
    if (now == oldFightVal)
        return;
    StartRoutine("FightAdd", FightAdd(Handle<EatSoulWindow>(*this), oldFightVal, now));
}

// Shows the difference for one second while the panel rises. It takes a handle instead of using
// this because the window can be destroyed during any co_await, so self is tested again after each
// one.
Routine EatSoulWindow::FightAdd(Handle<EatSoulWindow> self, int32_t oldVal, int32_t finalVal)
{
    if (!self)
        co_return;
    // The difference of two int32_t values may not fit in one, hence 64 bits. From 1200 to 1350
    // the label reads "+150"; a loss gets its minus sign from to_string.
    const int64_t d = static_cast<int64_t>(finalVal) - oldVal;
    SetActive(self->fightAddPanel, true);
    SetText(self->fightAdd, (d >= 0 ? "+" : "") + std::to_string(d));
    const float t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 1.0f)
    {
        // The loop lasts one second, so the elapsed seconds serve directly as the tween's progress
        // from 0 to 1. The height goes from 0 to 80, passing 80 slightly before it settles.
        if (GameObject* panel = self->fightAddPanel.Get())
            panel->transform().SetLocalPosition(
                Vector3{0, LocalUtils::Animations::MyTween::EaseOutBack(0, 80, Time::realTime() - t0), 0});
        co_await NextFrame();
    }
    // The loop also ends when the window is gone, so self must be checked before it is used again.
    if (!self)
        co_return;
    // Reads the power afresh instead of storing finalVal, so a change made during the animation
    // becomes part of the new baseline.
    self->oldFightVal = self->FightNow();
    SetActive(self->fightAddPanel, false);
}
} // namespace zev
