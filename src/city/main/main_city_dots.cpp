/*
 * Decides which hint marks of the main screen are lit. LoadHint pairs each mark with a
 * parameterless static check, and the checks defined here fetch the facade anew and answer from
 * its cached player state. When the facade is missing, such a check reports the failure and
 * answers false. The wise skill mark takes a separate path, because its call is handed the mark
 * itself instead of returning an answer.
 */
#include "api/city/hint_checks.h"
#include "api/city/inventory_api.h"
#include "api/generals/wise_skill_api.h"
#include "api/shop/gift_hints_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/fail.h"
#include "engine/game_object.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"

namespace zev
{
namespace
{
using kit::Facade;

// The three donate events share one reply shape; the hint waits for a running event with a reward to take or
// a donate item in the bag.
template <typename Reply> bool DonateEventHint(const Ref<Reply>& reply)
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    // This comes before the reward and bag checks, so an event that isn't running shows nothing,
    // even with five donate items held.
    if (!reply || !reply->timesup)
        return false;
    // One reward with status 1 is enough: statuses 2 and 1 light the mark at the second entry,
    // while a lone 2 falls through to the bag check. Null entries are skipped.
    for (const auto& reward : reply->rewards)
        if (reward && reward->status == 1)
            return true;
    for (const auto& entry : reply->singleReward)
    {
        if (!entry)
            continue;
        const Ref<ZevPackageItemInfo> held = ZevGetPackageItem(*facade, entry->donateItem);
        // The count is tested as well as the pointer, because the bag can hold a stack whose count
        // is 0.
        if (held && held->count != 0)
            return true;
    }
    return false;
}
} // namespace

// Runs the base class's marks first, then its own. The checks are passed as plain function
// pointers, so they must stay static and can't read members of this screen.
void mainZevUIManager::LoadHint()
{
    BaseZevUIManager::LoadHint();
    LoadHintItem(taskHint, &ZevTaskHint);
    LoadHintItem(dailyRewardHint, &ZevLoginRewardHint);
    LoadHintItem(jiangLiHint, &ZevJiangLiHint);
    LoadHintItem(vipHint, &ZevhasVipReward);
    LoadHintItem(jianianhuaHint, &ZevhasJiaNianhuaHint);
    LoadHintItem(goaltaskHint, &ZevhasGoaltaskHint);
    LoadHintItem(snowmanHit, &snowmanHint);
    LoadHintItem(caoChuanJieJianHint, &CaoChuanJieJianHint);
    LoadHintItem(daYanSanJuntHint, &DaYanSanJunHint);
    LoadHintItem(monthCardHint, &ZevhasMonthCardHint);
    LoadHintItem(mailHint, &ZevMailHint);
    LoadHintItem(huntSoulHint, &ZevHasHunSoulHint);
    LoadHintItem(leiJiLoginHint, &ZevHasLeiJiLoginHint);
    LoadHintItem(conditionGiftHint, &ZevHasConditionGiftHint);
    LoadHintItem(lifetimeCardHint, &ZevhasLifetimeCardHint);
    LoadHintItem(firstPayHint, &ZevhasFirstPayHint);
    LoadHintItem(therionBossHint, &ZevTherionBossHint);
}

bool mainZevUIManager::ZevTaskHint()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevHasTask(*facade);
}

bool mainZevUIManager::ZevLoginRewardHint()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevHasLoginReward(*facade);
}

bool mainZevUIManager::ZevJiangLiHint()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevHasJiangLi(*facade);
}

bool mainZevUIManager::ZevhasVipReward()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return hasUnRewardVipLevelGiftItem(*facade);
}

bool mainZevUIManager::ZevHasLeiJiLoginHint()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevLeiJiLoginHint(*facade);
}

bool mainZevUIManager::ZevHasConditionGiftHint()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevConditionGiftHint(*facade);
}

bool mainZevUIManager::ZevhasFirstPayHint()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevFirstPayHint(*facade);
}

// Reads a flag already stored in the player fields, so the mark is as fresh as the last write to
// that flag followed by a LoadHint.
bool mainZevUIManager::ZevhasJiaNianhuaHint()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return facade->PlayerFields().ZevJiaNianHuaHint;
}

bool mainZevUIManager::ZevhasGoaltaskHint()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return facade->PlayerFields().ZevGoalTaskHint;
}

// The type of the cached field selects the DonateEventHint instance. A field that was never filled
// is a null reply and gives false.
bool mainZevUIManager::snowmanHint()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return DonateEventHint(facade->PlayerFields().SnowmanHint);
}

bool mainZevUIManager::CaoChuanJieJianHint()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return DonateEventHint(facade->PlayerFields().CaoChuanJieJianHint);
}

bool mainZevUIManager::DaYanSanJunHint()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return DonateEventHint(facade->PlayerFields().DaYanSanJunHint);
}

bool mainZevUIManager::ZevMailHint()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevHasMail(*facade);
}

bool mainZevUIManager::ZevHasHunSoulHint()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevHuntSoulHint(*facade);
}

bool mainZevUIManager::ZevTherionBossHint()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    return ZevShowTherionHint(*facade);
}

void mainZevUIManager::ZevLoadWiseskillHintItem()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The player info, the system info and the mark are all needed below; if one is absent, the
    // mark is left as it was.
    if (!info || !sysInfo || !wiseskillHint)
        return;
    // Both limits are inclusive and both must be met. With an unlock level of 20, level 20 passes
    // and 19 does not, however far levelId has come. Below the limits the mark isn't touched, so
    // this never turns it off by itself.
    if (info->Level >= sysInfo->unlockWiseskillLevel && levelId >= sysInfo->unlockWiseskillLevelId)
        ZevCheckWiseSkillResp(*facade, wiseskillHint);
}
} // namespace zev
