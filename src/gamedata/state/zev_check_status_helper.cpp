#include "gamedata/state/zev_check_status_helper.h"

#include "core/format.h"
#include "core/hook_registry.h"
#include "core/sys_delegate.h"
#include "gamedata/state/player_state.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"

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

void Toast(const Text& text)
{
    StateHooks::showFloat(text, 2.0f, 0.5f);
}

int32_t VipLevel()
{
    const PlayerState* s = ZevCheckStatusHelper::state;
    return s && s->playerInfo ? s->playerInfo->VipLevel : 0;
}

// The buy-count rule over one field of the VIP buy-count rows.
bool CheckBuyCount(int32_t buyCount, const std::function<void()>& onUpdate, int32_t ZevBuyCount::*field,
                   const char* exhaustedKey, const char* modeKey)
{
    const PlayerState* s = ZevCheckStatusHelper::state;
    if (!s)
        return false;
    const Ref<ZevBuyCount> row = CurrentVIPBuyCount(*s);
    // Without a row for the player's own VIP level, naming the level at which purchases open could name one he
    // has already passed: the allowance counts as used up.
    if (!row)
    {
        ZevCheckStatusHelper::ZevShowVip(Loc(exhaustedKey), onUpdate);
        return false;
    }
    const int32_t allowance = (*row).*field;
    if (allowance != 0)
    {
        if (buyCount < allowance)
            return true;
        ZevCheckStatusHelper::ZevShowVip(Loc(exhaustedKey), onUpdate);
        return false;
    }
    Ref<ZevBuyCount> open;
    if (s->sysInfo)
        for (const auto& r : s->sysInfo->buyCountList)
            if (r && (*r).*field > 0)
            {
                open = r;
                break;
            }
    // No level allows purchases of this mode: the exhausted text is all there is to say.
    if (!open)
        ZevCheckStatusHelper::ZevShowVip(Loc(exhaustedKey), onUpdate);
    else
        ZevCheckStatusHelper::ZevShowVip(LocFormat("buycountnotopen", {Loc(modeKey), open->vip}), onUpdate);
    return false;
}

bool CheckVip(int32_t needVip, const char* key, const std::function<void()>& onUpdate)
{
    if (!ZevCheckStatusHelper::state)
        return false;
    if (VipLevel() >= needVip)
        return true;
    ZevCheckStatusHelper::ZevShowVip(LocFormat(key, {needVip}), onUpdate);
    return false;
}
} // namespace

Ref<ZevPackageItemInfo> ZevCheckStatusHelper::Zevsaodangling()
{
    return state ? state->wuJCache->ZevFindPackageItem(SaodanglingId) : nullptr;
}

bool ZevCheckStatusHelper::ZevCheckSaodanglingEnough(int32_t needCount)
{
    const Ref<ZevPackageItemInfo> tickets = Zevsaodangling();
    return tickets && tickets->count >= needCount;
}

bool ZevCheckStatusHelper::ZevCheckSaodangling(Action onUpdate, int32_t saodanglingCount)
{
    if (ZevCheckSaodanglingEnough(saodanglingCount))
        return true;
    if (SysDelegate::showAlertView)
    {
        auto buy = [onUpdate]
        {
            if (StateHooks::openWindow)
                StateHooks::openWindow(Text("ui_win_buyConsumeGood"), false, onUpdate, SaodanglingId);
        };
        auto vipUp = [onUpdate] { VipUpRoute(onUpdate); };
        SysDelegate::showAlertView(Loc("tip"), Loc("saodanglingnotenough"), Loc("sure"), buy, Loc("vipup"), vipUp,
                                   false, false, false, nullptr);
    }
    return false;
}

bool ZevCheckStatusHelper::ZevCheckThreeStar(int32_t star)
{
    if (star > 2)
        return true;
    Toast(Loc("saodangthreestar"));
    return false;
}

bool ZevCheckStatusHelper::ZevCheckLeaveCount(int32_t leaveCount)
{
    if (leaveCount > 0)
        return true;
    Toast(Loc("leavecountnotenough"));
    return false;
}

bool ZevCheckStatusHelper::ZevCheckPVEBuyCount(int32_t buyCount, Action onUpdate)
{
    return CheckBuyCount(buyCount, onUpdate, &ZevBuyCount::pveGuanQiaCount, "buycountnotenough", "ZhuXian");
}

bool ZevCheckStatusHelper::ZevCheckLieZhuanBuyCount(int32_t buyCount, Action onUpdate)
{
    return CheckBuyCount(buyCount, onUpdate, &ZevBuyCount::liezhuanGuanQiaCount, "buycountnotenough", "LieZhuan");
}

bool ZevCheckStatusHelper::ZevCheckPVPBuyCount(int32_t buyCount, Action onUpdate)
{
    return CheckBuyCount(buyCount, onUpdate, &ZevBuyCount::pvpCount, "buypvpcountnotenough", "LeiTai");
}

bool ZevCheckStatusHelper::ZevCheckWangZheBuyCount(int32_t buyCount, Action onUpdate)
{
    return CheckBuyCount(buyCount, onUpdate, &ZevBuyCount::wangZheCount, "buywangzhecountnotenough", "WangZhe");
}

bool ZevCheckStatusHelper::ZevCheckSaoDangVIP(Action onUpdate)
{
    if (!state || !state->sysInfo)
        return false;
    return CheckVip(state->sysInfo->saodangVIPLevel, "saodangvip", onUpdate);
}

bool ZevCheckStatusHelper::ZevCheckExploreVIP(Action onUpdate, int32_t needVip)
{
    return CheckVip(needVip, "explorevip", onUpdate);
}

bool ZevCheckStatusHelper::ZevCheckExploreVisitVIP(int32_t needVip)
{
    return CheckVip(needVip, "explorevisitvip", nullptr);
}

bool ZevCheckStatusHelper::ZevCheckFormationWuJiang(const Ref<ZevFormation>& formation)
{
    if (formation && formation->wuJiangs.Count() > 0)
        return true;
    Toast(Loc("chooseformationwujiang"));
    return false;
}

bool ZevCheckStatusHelper::ZevCheckFormationWuJiang(const List<Text>& wuJiangs)
{
    for (const auto& name : wuJiangs)
        if (!name.IsNullOrEmpty())
            return true;
    Toast(Loc("chooseformationwujiang"));
    return false;
}

bool ZevCheckStatusHelper::ZevCheckAddSilver()
{
    if (!state || !state->sysInfo || !state->playerInfo)
        return false;
    const ZevSysInfo& rules = *state->sysInfo;
    if (state->playerInfo->Level < rules.cashcowLevel)
    {
        Toast(LocFormat("cashcowUnlock", {rules.cashcowLevel}));
        return false;
    }
    if (state->CurrentLevelId() < rules.cashcowLevelId)
    {
        Toast(LocFormat("cashcowUnlockLevelId", {ZevLevelTitle(rules.cashcowLevelId)}));
        return false;
    }
    return true;
}

bool ZevCheckStatusHelper::ZevCheckRobPower(int32_t robPower)
{
    if (robPower > 0)
        return true;
    Toast(Loc("hubaorobpowernotenough"));
    return false;
}

bool ZevCheckStatusHelper::ZevCheckTavernBuyCount(int32_t buyCount)
{
    if (!state)
        return false;
    const Ref<ZevBuyCount> row = CurrentVIPBuyCount(*state);
    if (row && buyCount < row->tavernTalkCount)
        return true;
    ZevShowVip(Loc("buytavernvipcountnotenough"), nullptr);
    return false;
}

bool ZevCheckStatusHelper::ZevCheckRefreshLockCount(int32_t lockCount)
{
    if (!state || !state->sysInfo)
        return false;
    for (const auto& row : state->sysInfo->horseLockInfos)
    {
        if (!row)
            continue;
        if (row->VIPLimit > VipLevel())
        {
            ZevShowVip(Loc("horseTalentRefreshLockCountNotEnough"), nullptr);
            return false;
        }
        if (row->lockNum > lockCount)
            return true;
    }
    Toast(Loc("horseTalent_lockMaxTips"));
    return false;
}

void ZevCheckStatusHelper::ZevShowVip(const Text& tip, Action onUpdate)
{
    if (!SysDelegate::showAlertView)
        return;
    auto vipUp = [onUpdate] { VipUpRoute(onUpdate); };
    SysDelegate::showAlertView(Loc("tip"), tip, Loc("cancel"), nullptr, Loc("vipup"), vipUp, false, false, false,
                               nullptr);
}

void ZevCheckStatusHelper::VipUpRoute(const Action& onUpdate)
{
    ZevPaySdk* sdk = StateHooks::paySdk;
    if (sdk && sdk->HideSubmit())
        return;
    if (sdk && sdk->is3rdSubmit())
    {
        const Text zoneId = StateHooks::serverDbName();
        const Text zoneName = StateHooks::serverName();
        const ZevPlayerInfo* p = state && state->playerInfo ? state->playerInfo.get() : nullptr;
        sdk->submit(zoneId, zoneName, p ? p->playerId : Text(), p ? p->nickName : Text(), p ? p->Level : 0,
                    p ? p->VipLevel : 0);
        return;
    }
    if (StateHooks::openWindow)
        StateHooks::openWindow(Text("ui_win_pay"), true, onUpdate, Text());
}

Text ZevCheckStatusHelper::ZevLevelTitle(int32_t levelId)
{
    const int64_t id = static_cast<int64_t>(levelId) - 1;
    const auto chapter = static_cast<int32_t>(id / 10 + 1);
    const auto stage = static_cast<int32_t>(id % 10 + 1);
    const Text daGuanKey = ZevPVEHelper::GetDaGuanKey(chapter);
    const Text xiaoGuanKey = ZevPVEHelper::GetXiaoGuanKey(chapter, stage);
    const Text c = ResTableFullNameWrapper::GetItem(Text("pve_daguan"), daGuanKey, Text("ID"));
    const Text s = ResTableFullNameWrapper::GetItem(Text("pve_xiaoguan"), xiaoGuanKey, Text("ID"));
    const Text t = ResTableFullNameWrapper::GetItem(Text("pve_xiaoguan"), xiaoGuanKey, Text("title"));
    return Text(Format("{0}-{1}  {2}", {c, s, t}));
}

namespace
{
// The player state a facade set under one Engine is not seen by the next.
struct CheckStateHooks
{
    static auto Members() { return ZEV_HOOKS(ZevCheckStatusHelper::state); }
};
[[maybe_unused]] const bool checkStateResets = ResetWithEngine<CheckStateHooks>("ZevCheckStatusHelper");
} // namespace
} // namespace zev
