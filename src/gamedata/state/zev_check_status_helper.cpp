/*
 * Decides whether an action may go ahead and, when asked, shows the player why not. The checks
 * return a CheckResult built by small helpers for a pass, a quiet refusal, a toast or a VIP offer,
 * and display nothing themselves. ShowRefusal picks the display from the result's offer, and the
 * VIP alert and the buy alert both lead to one VIP-up route. Texts are localized when the check
 * runs, but the route reads the player's fields when the button is pressed. Nothing is kept here
 * between calls: what a later press needs travels in the result.
 */
#include "gamedata/state/zev_check_status_helper.h"

#include "core/format.h"
#include "gamedata/state/player_state.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/transport/platform_hooks.h"

#include <string>

namespace zev
{
namespace
{
Text Loc(const char* key)
{
    return Localization::Localize(Text(key));
}

Text LocFormat(const char* key, std::initializer_list<FormatArg> args)
{
    return Text(Format(Loc(key), args));
}

CheckResult Pass()
{
    CheckResult r;
    r.ok = true;
    return r;
}

CheckResult Quiet()
{
    // The default result has ok false and a null text, and that null text is what keeps
    // ShowRefusal silent.
    return {};
}

CheckResult Toast(const char* key, Text text)
{
    CheckResult r;
    r.reason = Text(key);
    r.text = std::move(text);
    return r;
}

CheckResult Toast(const char* key)
{
    return Toast(key, Loc(key));
}

CheckResult VipOffer(const PlayerState& s, const char* key, Text text, std::function<void()> onUpdate)
{
    CheckResult r;
    r.reason = Text(key);
    r.text = std::move(text);
    r.offer = CheckOffer::Vip;
    r.onUpdate = std::move(onUpdate);
    // Holds the record, not copies of its fields, so a level gained before the press is the one
    // reported.
    r.player = s.playerInfo;
    return r;
}

CheckResult VipOffer(const PlayerState& s, const char* key, std::function<void()> onUpdate)
{
    return VipOffer(s, key, Loc(key), std::move(onUpdate));
}

int32_t VipLevel(const PlayerState& s)
{
    return s.playerInfo ? s.playerInfo->VipLevel : 0;
}

// The buy-count rule over one field of the VIP buy-count rows.
CheckResult CheckBuyCount(const PlayerState& s, int32_t buyCount, const std::function<void()>& onUpdate,
                          int32_t ZevBuyCount::*field, const char* exhaustedKey, const char* modeKey)
{
    const Ref<ZevBuyCount> row = CurrentVIPBuyCount(s);
    // Without a row for the player's own VIP level, naming the level at which purchases open could name one he
    // has already passed: the allowance counts as used up.
    if (!row)
        return VipOffer(s, exhaustedKey, onUpdate);
    const int32_t allowance = (*row).*field;
    // Zero means the mode is not open at this VIP level, which gets its own text below. Otherwise
    // `buyCount` is what was bought already: an allowance of 3 passes at 2 and refuses at 3.
    if (allowance != 0)
        return buyCount < allowance ? Pass() : VipOffer(s, exhaustedKey, onUpdate);
    Ref<ZevBuyCount> open;
    if (s.sysInfo)
        for (const auto& r : s.sysInfo->buyCountList)
            if (r && (*r).*field > 0)
            {
                // The first match in list order is named, so the rows must be sorted by VIP level
                // for it to be the lowest. Allowances 0, 0, 5 at VIP 0, 1, 2 name VIP 2.
                open = r;
                break;
            }
    // No level allows purchases of this mode: the exhausted text is all there is to say.
    if (!open)
        return VipOffer(s, exhaustedKey, onUpdate);
    return VipOffer(s, "buycountnotopen", LocFormat("buycountnotopen", {Loc(modeKey), open->vip}), onUpdate);
}

CheckResult CheckVip(const PlayerState& s, int32_t needVip, const char* key, const std::function<void()>& onUpdate)
{
    // Without a player record the level is 0, so a need of 0 still passes.
    if (VipLevel(s) >= needVip)
        return Pass();
    return VipOffer(s, key, LocFormat(key, {needVip}), onUpdate);
}
} // namespace

Ref<ZevPackageItemInfo> ZevCheckStatusHelper::Zevsaodangling(const PlayerState& state)
{
    return state.wuJCache ? state.wuJCache->ZevFindPackageItem(SaodanglingId) : nullptr;
}

CheckResult ZevCheckStatusHelper::ZevCheckSaodanglingEnough(const PlayerState& state, int32_t needCount)
{
    const Ref<ZevPackageItemInfo> tickets = Zevsaodangling(state);
    // The item must be in the package even when `needCount` is 0; an entry with count 0 is then
    // enough.
    return tickets && tickets->count >= needCount ? Pass() : Quiet();
}

CheckResult ZevCheckStatusHelper::ZevCheckSaodangling(const PlayerState& state, Action onUpdate,
                                                      int32_t saodanglingCount)
{
    if (ZevCheckSaodanglingEnough(state, saodanglingCount))
        return Pass();
    // Built as a VIP offer to get the text, refresh action and player, then turned into a buy
    // offer. The player is still needed, because the buy alert has a VIP-up button too.
    CheckResult r = VipOffer(state, "saodanglingnotenough", std::move(onUpdate));
    r.offer = CheckOffer::Buy;
    r.buyItemId = SaodanglingId;
    return r;
}

CheckResult ZevCheckStatusHelper::ZevCheckThreeStar(int32_t star)
{
    return star > 2 ? Pass() : Toast("saodangthreestar");
}

CheckResult ZevCheckStatusHelper::ZevCheckLeaveCount(int32_t leaveCount)
{
    return leaveCount > 0 ? Pass() : Toast("leavecountnotenough");
}

CheckResult ZevCheckStatusHelper::ZevCheckPVEBuyCount(const PlayerState& state, int32_t buyCount, Action onUpdate)
{
    return CheckBuyCount(state, buyCount, onUpdate, &ZevBuyCount::pveGuanQiaCount, "buycountnotenough", "ZhuXian");
}

CheckResult ZevCheckStatusHelper::ZevCheckLieZhuanBuyCount(const PlayerState& state, int32_t buyCount, Action onUpdate)
{
    return CheckBuyCount(state, buyCount, onUpdate, &ZevBuyCount::liezhuanGuanQiaCount, "buycountnotenough",
                         "LieZhuan");
}

CheckResult ZevCheckStatusHelper::ZevCheckPVPBuyCount(const PlayerState& state, int32_t buyCount, Action onUpdate)
{
    return CheckBuyCount(state, buyCount, onUpdate, &ZevBuyCount::pvpCount, "buypvpcountnotenough", "LeiTai");
}

CheckResult ZevCheckStatusHelper::ZevCheckWangZheBuyCount(const PlayerState& state, int32_t buyCount, Action onUpdate)
{
    return CheckBuyCount(state, buyCount, onUpdate, &ZevBuyCount::wangZheCount, "buywangzhecountnotenough", "WangZhe");
}

CheckResult ZevCheckStatusHelper::ZevCheckSaoDangVIP(const PlayerState& state, Action onUpdate)
{
    // Without the rule record the required level is unknown, so the check refuses quietly.
    if (!state.sysInfo)
        return Quiet();
    return CheckVip(state, state.sysInfo->saodangVIPLevel, "saodangvip", onUpdate);
}

CheckResult ZevCheckStatusHelper::ZevCheckExploreVIP(const PlayerState& state, Action onUpdate, int32_t needVip)
{
    return CheckVip(state, needVip, "explorevip", onUpdate);
}

CheckResult ZevCheckStatusHelper::ZevCheckExploreVisitVIP(const PlayerState& state, int32_t needVip)
{
    return CheckVip(state, needVip, "explorevisitvip", nullptr);
}

CheckResult ZevCheckStatusHelper::ZevCheckFormationWuJiang(const Ref<ZevFormation>& formation)
{
    // Counts entries, blank ones included: two empty names pass here but are refused by the list
    // overload.
    if (formation && formation->wuJiangs.Count() > 0)
        return Pass();
    return Toast("chooseformationwujiang");
}

CheckResult ZevCheckStatusHelper::ZevCheckFormationWuJiang(const List<Text>& wuJiangs)
{
    for (const auto& name : wuJiangs)
        if (!name.IsNullOrEmpty())
            return Pass();
    return Toast("chooseformationwujiang");
}

CheckResult ZevCheckStatusHelper::ZevCheckAddSilver(const PlayerState& state)
{
    if (!state.sysInfo || !state.playerInfo)
        return Quiet();
    const ZevSysInfo& rules = *state.sysInfo;
    // The level comes first, so a player who misses both limits is told of the level alone.
    if (state.playerInfo->Level < rules.cashcowLevel)
        return Toast("cashcowUnlock", LocFormat("cashcowUnlock", {rules.cashcowLevel}));
    if (state.CurrentLevelId() < rules.cashcowLevelId)
        return Toast("cashcowUnlockLevelId", LocFormat("cashcowUnlockLevelId", {ZevLevelTitle(rules.cashcowLevelId)}));
    return Pass();
}

CheckResult ZevCheckStatusHelper::ZevCheckRobPower(int32_t robPower)
{
    return robPower > 0 ? Pass() : Toast("hubaorobpowernotenough");
}

CheckResult ZevCheckStatusHelper::ZevCheckTavernBuyCount(const PlayerState& state, int32_t buyCount)
{
    const Ref<ZevBuyCount> row = CurrentVIPBuyCount(state);
    // A missing row, an allowance of 0 and a used-up one all end in the same offer.
    if (row && buyCount < row->tavernTalkCount)
        return Pass();
    return VipOffer(state, "buytavernvipcountnotenough", nullptr);
}

CheckResult ZevCheckStatusHelper::ZevCheckRefreshLockCount(const PlayerState& state, int32_t lockCount)
{
    if (!state.sysInfo)
        return Quiet();
    for (const auto& row : state.sysInfo->horseLockInfos)
    {
        if (!row)
            continue;
        // This test must precede the count test. With rows of 1 lock at VIP 0 and 2 locks at VIP
        // 3, a VIP 2 player with 1 locked would otherwise pass on the second row.
        if (row->VIPLimit > VipLevel(state))
            return VipOffer(state, "horseTalentRefreshLockCountNotEnough", nullptr);
        if (row->lockNum > lockCount)
            return Pass();
    }
    // No row asks for a higher VIP level and none allows more locks, so an upgrade would not help
    // and a toast is enough. An empty list ends here as well.
    return Toast("horseTalent_lockMaxTips");
}

void ZevCheckStatusHelper::ShowRefusal(const CheckResult& result)
{
    if (result.ok || result.text.IsNull())
        return;
    switch (result.offer)
    {
    case CheckOffer::None:
        StateHooks::showFloat(result.text, 2.0f, 0.5f);
        return;
    case CheckOffer::Vip:
        ZevShowVip(result.text, result.onUpdate, result.player);
        return;
    case CheckOffer::Buy:
        break;
    }
    // Buying comes first (the cancel position); the VIP upgrade is the other way to lift the limit.
    auto buy = [onUpdate = result.onUpdate, itemId = result.buyItemId]
    {
        StateHooks::openWindow(Text("ui_win_buyConsumeGood"), false, onUpdate, itemId);
    };
    // The captures are copies because the alert's buttons are pressed after `result` may be gone.
    auto vipUp = [onUpdate = result.onUpdate, player = result.player] { VipUpRoute(onUpdate, player); };
    AlertHooks::showAlertView(Loc("tip"), result.text, Loc("sure"), buy, Loc("vipup"), vipUp, false, false, false,
                              nullptr);
}

bool ZevCheckStatusHelper::Passes(const CheckResult& result)
{
    ShowRefusal(result);
    return result.ok;
}

void ZevCheckStatusHelper::ZevShowVip(const Text& tip, Action onUpdate, Ref<ZevPlayerInfo> player)
{
    auto vipUp = [onUpdate, player] { VipUpRoute(onUpdate, player); };
    AlertHooks::showAlertView(Loc("tip"), tip, Loc("cancel"), nullptr, Loc("vipup"), vipUp, false, false, false,
                              nullptr);
}

void ZevCheckStatusHelper::VipUpRoute(const Action& onUpdate, const Ref<ZevPlayerInfo>& player)
{
    ZevPaySdk* sdk = StateHooks::paySdk;
    // Hiding wins over the external route: when the SDK reports both, the press does nothing.
    if (sdk && sdk->HideSubmit())
        return;
    // The external route takes no refresh action, so `onUpdate` is not used on this path.
    if (sdk && sdk->is3rdSubmit())
    {
        const Text zoneId = PlatformHooks::serverDbName();
        const Text zoneName = StateHooks::serverName();
        const ZevPlayerInfo* p = player.get();
        sdk->submit(zoneId, zoneName, p ? p->playerId : Text(), p ? p->nickName : Text(), p ? p->Level : 0,
                    p ? p->VipLevel : 0);
        return;
    }
    StateHooks::openWindow(Text("ui_win_pay"), true, onUpdate, Text());
}

Text ZevCheckStatusHelper::ZevLevelTitle(int32_t levelId)
{
    // Stages count from 1 with ten to a chapter, so 1 is taken off first: 10 becomes 1-10 and 11
    // becomes 2-1. The 64-bit type keeps the subtraction from overflowing at the smallest levelId.
    const int64_t id = static_cast<int64_t>(levelId) - 1;
    const auto chapter = static_cast<int32_t>(id / 10 + 1);
    // The remainder keeps the sign of `id`, so levelId 0 gives chapter 1, stage 0.
    const auto stage = static_cast<int32_t>(id % 10 + 1);
    const Text daGuanKey = ZevPVEHelper::GetDaGuanKey(chapter);
    const Text xiaoGuanKey = ZevPVEHelper::GetXiaoGuanKey(chapter, stage);
    // The numbers shown come from the tables' ID column; chapter and stage serve to build the
    // keys.
    const Text c = ResTableFullNameWrapper::GetItem(Text("pve_daguan"), daGuanKey, Text("ID"));
    const Text s = ResTableFullNameWrapper::GetItem(Text("pve_xiaoguan"), xiaoGuanKey, Text("ID"));
    const Text t = ResTableFullNameWrapper::GetItem(Text("pve_xiaoguan"), xiaoGuanKey, Text("title"));
    return Text(Format("{0}-{1}  {2}", {c, s, t}));
}
} // namespace zev
