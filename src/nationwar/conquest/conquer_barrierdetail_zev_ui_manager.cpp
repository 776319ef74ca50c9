/*
 * Shows one open barrier with its team, power, boss and drops, and lets the player fight, change
 * the formation or buy more fights. ZevDoInitShow stores the six parameters and ZevLoadValue draws
 * them once the drops are cached. Both fight buttons first check fightlimit and end in NoFightLeft
 * when nothing remains. A purchase replaces fightlimit, updates the label and reports the new
 * count to the barrier window through resetTimes.
 */
#include "nationwar/conquest/conquer_barrierdetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/nationwar/conquer_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/stages/stage_checks.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace zev
{
namespace
{
using ConquerBarrierdetailWindow = ConquerBarrierdetailZevUIManager;

using kit::Facade;

// A null formation is rated as one without skills, so both power displays still get a coefficient.
float Coefficient(const Ref<ZevFormation>& formation)
{
    return WiseSkillRules::GetWiseskillFightAddCoefficient(formation ? formation->wiseSkillIds : List<Text>());
}
} // namespace

// Multiplies in float and drops the fraction: 1001 at 1.5 is 1501.5 and gives 1501. Float keeps
// about seven digits, so 16777217 at 1.0 gives 16777216. An infinite or NaN product gives 0.
int64_t ConquerBarrierdetailWindow::FightOf(int64_t formationFight, float coefficient)
{
    const float value = static_cast<float>(formationFight) * coefficient;
    if (!std::isfinite(value))
        return 0;
    // Truncation toward zero, kept inside the 64-bit range a float can reach.
    constexpr float Max = 9.2233715e18f;
    // Max is the largest float below 2^63. Casting a float outside the 64-bit range is undefined
    // in C++, so the limits are returned before the cast is reached.
    if (value >= Max)
        return std::numeric_limits<int64_t>::max();
    if (value <= -Max)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// Same product as FightOf, but held to 32 bits: 3000000000 at 1.0 gives 2147483647 here and
// 3000000000 there. An infinite product also differs: it saturates here, while FightOf gives 0.
int32_t ConquerBarrierdetailWindow::FightOf32(int64_t formationFight, float coefficient)
{
    const float value = static_cast<float>(formationFight) * coefficient;
    if (std::isnan(value))
        return 0;
    // The bound is 2^31 because 2147483647 has no exact float; the nearest one is 2147483648,
    // already too large to cast.
    if (value >= 2147483648.0f)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

void ConquerBarrierdetailWindow::ZevInitOther()
{
    // The shared stage widgets are bound first, then this window's own. The numbers below are
    // positions in the template's lists, so reordering those lists binds other widgets without an
    // error.
    InitStageDetail();
    const GameObject& root = gameObject();
    star1 = At(root, &ObjectListContainer::pars, 6);
    star2 = At(root, &ObjectListContainer::pars, 7);
    star3 = At(root, &ObjectListContainer::pars, 8);
    activityObj = At(root, &ObjectListContainer::pars, 9);
    daguanName = At(root, &UILabelContainer::labels, 0);
    myFightCapacity = At(root, &UILabelContainer::labels, 1);
    leaveCount = At(root, &UILabelContainer::labels, 3);
    saodang = ButtonObjectAt(root, 0);
    tiaozhan = ButtonObjectAt(root, 1);
    zhenrong = ButtonObjectAt(root, 2);
    reset = ButtonObjectAt(root, 3);
}

// The order mirrors the one in which the barrier window's OnBarrierZevClick adds its parameters;
// change both together. Missing entries become null, which the methods below check for.
void ConquerBarrierdetailWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const std::size_t count = pars ? pars.Count() : 0;
    barrierDso = count > 0 ? pars[0].AsShared<ZevBarrierDso>() : nullptr;
    barrier = count > 1 ? pars[1].AsShared<ZevBarrier>() : nullptr;
    barrierItem = count > 2 ? pars[2].AsShared<ZevBarrierItem>() : nullptr;
    formation = count > 3 ? pars[3].AsShared<ZevFormation>() : nullptr;
    fightlimit = count > 4 ? pars[4].AsShared<ZevZlzyFightLimit>() : nullptr;
    resetTimes = count > 5 ? ConquerZevUIManager::ParRefresh(pars[5]) : nullptr;
    // The drawing step reads the members when it runs, after the caching, and not when it is
    // queued here.
    CacheDropsThen([this] { ZevLoadValue(barrierDso, formation); }, std::move(onFinished));
}

void ConquerBarrierdetailWindow::ZevDoEnable()
{
    // Takes the top bar's update slot while the window is enabled. ZevChangeValue has an empty
    // body in this class, so such an update changes nothing here; ZevDeActive clears the slot.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(Weak(*this, &ConquerBarrierdetailWindow::ZevChangeValue));
}

void ConquerBarrierdetailWindow::ZevDeActive()
{
    StageDetailWindow::ZevDeActive();
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(nullptr);
}

void ConquerBarrierdetailWindow::ZevAfterReloadValue()
{
    // Its allowance and formation came from before the reload: the window closes rather than show stale ones.
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// The status argument is ignored; name, allowance and drops come from the members, while skills,
// power and team come from the formation passed in. Missing data leaves the name and count labels
// as they are, but empties the team and the drops.
void ConquerBarrierdetailWindow::ZevLoadValue(const Ref<ZevBarrierDso>&, const Ref<ZevFormation>& team)
{
    ZevHttpWrapper* facade = Facade();
    ZevInitWiseSkillData(team ? team->wiseSkillDatas : List<Ref<ZevWiseSkillData>>(), List<Ref<ZevWiseSkillData>>(),
                         ZevWiseskillDesPanelOffset::PveXiaoguan);
    // The boss comes from the cached formation, as it does in the battle request, and not from the
    // team argument.
    const Ref<ZevFormation> cached = facade ? BattleFormation(*facade) : nullptr;
    BindBossItemSprite(cached ? cached->bossID : Text(""));
    if (barrier)
        SetText(daguanName,
                Format("【{0}】{1}", {FormatArg(kit::Loc("conquerDifficult_" + std::to_string(barrier->difficulty))),
                                      FormatArg(barrier->name)}));
    if (fightlimit)
        SetText(leaveCount, CountText(fightlimit->leaveFightCount, fightlimit->totalFightCount));
    // The opening uses the 64-bit form; ZevUpdateFight writes the same label through the 32-bit
    // one, so very large powers can read differently after a refresh.
    SetText(myFightCapacity, std::to_string(FightOf(facade ? FormationFight(*facade) : 0, Coefficient(team))));
    if (ZevDropItemList* list = itemList.Get())
    {
        list->UpdateList(barrierItem ? barrierItem->dropItems : List<Text>::New(), 0, false);
        list->Reposition();
    }
    BindTeam(team ? team->wuJiangs : List<Text>());
}

void ConquerBarrierdetailWindow::ZevUpdateFight()
{
    const ZevHttpWrapper* facade = Facade();
    SetText(myFightCapacity, std::to_string(FightOf32(facade ? FormationFight(*facade) : 0, Coefficient(formation))));
}

void ConquerBarrierdetailWindow::OnTiaoZhanZevClick(const Variant&)
{
    // A missing allowance counts as no fights left, so the battle cannot start without one.
    if (!fightlimit || fightlimit->leaveFightCount <= 0)
    {
        NoFightLeft();
        return;
    }
    FightWithTeam(formation);
}

void ConquerBarrierdetailWindow::OnZhenRongZevClick(const Variant&)
{
    if (!fightlimit || fightlimit->leaveFightCount < 1)
    {
        NoFightLeft();
        return;
    }
    OpenFormation(formation);
}

// Wraps the whole array in one list Variant, the payload kind that the barrier window's
// StartFightClick accepts.
void ConquerBarrierdetailWindow::ZevOnFormationFight(const VariantList& obj)
{
    FightThroughCover(2, Variant(obj));
}

// Picks one of three answers. A purchasable allowance offers the purchase; otherwise a player
// below the highest VIP level gets a warning, and one at that level a toast. With a highest level
// of 12, level 3 gets the warning and level 12 the toast; if both records are missing, 0 < 0 is
// false and the toast appears.
void ConquerBarrierdetailWindow::NoFightLeft()
{
    const ZevHttpWrapper* facade = Facade();
    if (fightlimit && fightlimit->isCanBuy)
    {
        ZevShowBuyCountAlertView(kit::Loc("tip"), kit::Loc("conquerBarrier_leavecountnotenough"), fightlimit->costGold,
                                 kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                                 Weak(*this, &ConquerBarrierdetailWindow::ZevRestTimes), false, Text("ui_com_yuanbao"));
        return;
    }
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    const Ref<ZevSysInfo> sys = facade ? facade->ZevSysInfo() : nullptr;
    if ((player ? player->VipLevel : 0) < (sys ? sys->maxVipLevel : 0))
        ZevShowWarning(kit::Loc("BuyTitle"), kit::Loc("countnotenough"), kit::Loc("sure"), nullptr, false);
    else
        kit::Toast("conquerBarrier_TodayNoTimes");
}

// Runs when the purchase is confirmed. The cost checked against the player's gold is also the cost
// sent, and nothing is requested if the check fails.
void ConquerBarrierdetailWindow::ZevRestTimes()
{
    const int32_t cost = fightlimit ? fightlimit->costGold : 0;
    if (!stages::CheckGold(cost))
        return;
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevBuyConquerFightTimes(*facade, cost,
                            WhileAlive(*this,
                                       [this](const Ref<ZevZlzyFightLimit>& reply)
                                       {
                                           if (!reply)
                                               return;
                                           // Replaced as a whole, so the next press of a fight
                                           // button tests the bought count. A null reply leaves
                                           // the old allowance and label in place.
                                           fightlimit = reply;
                                           kit::Toast("conquerBarrier_buycount");
                                           SetText(leaveCount, std::to_string(reply->leaveFightCount) + "/" +
                                                                   std::to_string(reply->totalFightCount));
                                           // Reaches the barrier window's Zevreset, which keeps
                                           // its copy of the remaining count in step.
                                           if (resetTimes)
                                               resetTimes(reply->leaveFightCount);
                                       }),
                            nullptr);
}

ZEV_REGISTER_TYPE(ConquerBarrierdetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnCloseBtnZevClick", &ConquerBarrierdetailZevUIManager::OnCloseBtnZevClick)
    .Handler("OnTiaoZhanZevClick", &ConquerBarrierdetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnZhenRongZevClick", &ConquerBarrierdetailZevUIManager::OnZhenRongZevClick);
} // namespace zev
