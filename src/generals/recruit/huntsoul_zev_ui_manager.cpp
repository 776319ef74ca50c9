/*
 * Supplies the soul-specific parts of a hunt window whose flow is inherited from the shared
 * template, and adds a bag limit to it. LoadState fills myInitResp for Prices, the click handlers
 * enter the inherited flow, and SendHunt passes the answer on to TakeReply. CheckCapacity refuses
 * a hunt whose souls would not fit, using a limit read from the player's VIP level at each call.
 */
#include "generals/recruit/huntsoul_zev_ui_manager.h"

#include "api/generals/fight_soul_api.h"
#include "api/generals/recruit_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "gamedata/state/sys_info_rules.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/recruit/hunt_window_of.h"
#include "generals/recruit/zev_hunt_soul_item_prop.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/sys_info.h"

namespace zev
{
const HuntWindowNames& huntsoulZevUIManager::Names() const
{
    // The {0} in the last entry takes the hunt count, so a ten-hunt is reported as
    // GoldHuntSoul_10.
    static const HuntWindowNames names{"hunsoul",        "box/huntSoul/huntSoul", "huntsoul_nextBest",
                                       "huntanotherone", "huntanotherten",        "GoldHuntSoul_{0}"};
    return names;
}

HuntPrices huntsoulZevUIManager::Prices() const
{
    // No state yet means an empty HuntPrices, without the leading true that marks loaded figures.
    if (!myInitResp)
        return {};
    return {true, myInitResp->money, myInitResp->tenMoney, myInitResp->nextBest, myInitResp->nextFreeTime};
}

void huntsoulZevUIManager::LoadState()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevInitHuntSoulResp(*facade,
                        WhileAlive(*this, [this](const Ref<ZevHuntSoulInitResp>& state) { myInitResp = state; }));
}

void huntsoulZevUIManager::SendHunt(int32_t count)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // WhileAlive guards the captured this, as the answer can arrive after the window is gone.
    DoHuntSoul(*facade, count,
               WhileAlive(*this, [this, count](const Ref<ZevHuntSoulResp>& reply) { TakeReply(reply, count); }),
               nullptr);
}

int32_t huntsoulZevUIManager::FightSoulMaxCount() const
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade, 0);
    // Looked up on each call and not stored, so a VIP level gained while the window is open counts
    // for the next click. Without level data the limit is 0 and no hunt fits.
    const Ref<ZevVIPLevelInfo> vip = CurrentVIPLevelInfo(facade->State());
    return vip ? vip->vipFightSoulNum : 0;
}

bool huntsoulZevUIManager::ZevCheckFightSoulCount(int32_t count) const
{
    const ZevHttpWrapper* facade = kit::Facade();
    // Exactly full is allowed: with a limit of 100, 90 held plus 10 fits, while 91 plus 10 makes
    // 101 and does not. Without a facade the answer is no.
    return facade && ZevZevFightSoulCount(*facade) + count <= FightSoulMaxCount();
}

bool huntsoulZevUIManager::CheckCapacity(int32_t count)
{
    // A refusal also shows a toast naming the limit, so this is more than a query; use
    // ZevCheckFightSoulCount to ask silently.
    if (ZevCheckFightSoulCount(count))
        return true;
    kit::ToastText(kit::LocFormat("huntsoulfull", FightSoulMaxCount()));
    return false;
}

void huntsoulZevUIManager::BindProp(ZevHuntSoulItemProp& prop, int32_t item)
{
    // The caller must pass an index below the number of items in the current reply.
    prop.BindValue(resp->items[item]);
}

void huntsoulZevUIManager::OpenEquipPage(wujiangdetailZevUIManager& detail)
{
    detail.ZevClickFightSoul();
}

void huntsoulZevUIManager::OngoldhuntsoulZevClick(const Variant&)
{
    OnHuntOneClick();
}

void huntsoulZevUIManager::OngoldhuntsoultenZevClick(const Variant&)
{
    OnHuntTenClick();
}

void huntsoulZevUIManager::OnequipsoulZevClick(const Variant& sender)
{
    OnEquipClick(sender);
}

// Needs the full definitions of the cell and message types included above, since the header only
// declares them.
template class HuntWindowOf<ZevHuntSoulItemProp, ZevHuntSoulInitResp, ZevHuntSoulResp>;

ZEV_REGISTER_TYPE(huntsoulZevUIManager)
    .Base<HuntWindowBase>()
    .Handler("OngoldhuntsoulZevClick", &huntsoulZevUIManager::OngoldhuntsoulZevClick)
    .Handler("OngoldhuntsoultenZevClick", &huntsoulZevUIManager::OngoldhuntsoultenZevClick)
    .Handler("OnequipsoulZevClick", &huntsoulZevUIManager::OnequipsoulZevClick);
} // namespace zev
