/*
 * Supplies the horse-specific parts of a hunt window whose flow is inherited from the shared
 * template: names, prices, requests and cell binding. LoadState fills myInitResp, which Prices
 * reads; the click handlers enter the inherited one- and ten-hunt flow, and SendHunt returns the
 * server's answer to it through TakeReply.
 */
#include "generals/recruit/hunthorse_zev_ui_manager.h"

#include "api/generals/recruit_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/recruit/hunt_window_of.h"
#include "generals/recruit/zev_hunt_horse_item_prop.h"
#include "protocol/messages/recruit.h"

namespace zev
{
const HuntWindowNames& hunthorseZevUIManager::Names() const
{
    // The last entry is the pattern for the spend report, where {0} takes the hunt count:
    // GoldHuntHorse_1 or GoldHuntHorse_10.
    static const HuntWindowNames names{"hunhorse",
                                       "box/huntHorse/huntHorse",
                                       "hunthorse_nextBest",
                                       "hunthorseanotherone",
                                       "hunthorseanotherten",
                                       "GoldHuntHorse_{0}"};
    return names;
}

HuntPrices hunthorseZevUIManager::Prices() const
{
    // Before the state has arrived an empty HuntPrices goes back; the leading true below
    // accompanies only figures read from a loaded record.
    if (!myInitResp)
        return {};
    return {true, myInitResp->money, myInitResp->tenMoney, myInitResp->nextBest, myInitResp->nextFreeTime};
}

void hunthorseZevUIManager::LoadState()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevInitHuntHorseResp(*facade,
                         WhileAlive(*this, [this](const Ref<ZevHuntHorseInitResp>& state) { myInitResp = state; }));
}

void hunthorseZevUIManager::SendHunt(int32_t count)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The requested count travels with the callback, because the number of items in a reply can
    // differ from it.
    DoHuntHorse(*facade, count,
                WhileAlive(*this, [this, count](const Ref<ZevHuntHorseResp>& reply) { TakeReply(reply, count); }),
                nullptr);
}

void hunthorseZevUIManager::BindProp(ZevHuntHorseItemProp& prop, int32_t item)
{
    // There is no bounds check here: resp must be set and item must be below the number of items
    // received.
    prop.ZevBindValue(resp->items[item]);
}

void hunthorseZevUIManager::OpenEquipPage(wujiangdetailZevUIManager& detail)
{
    detail.HorseClick();
}

void hunthorseZevUIManager::OngoldhunthorseZevClick(const Variant&)
{
    OnHuntOneClick();
}

void hunthorseZevUIManager::OngoldhunthorsetenZevClick(const Variant&)
{
    OnHuntTenClick();
}

void hunthorseZevUIManager::OnequiphorseZevClick(const Variant& sender)
{
    OnEquipClick(sender);
}

// The header only forward-declares the three argument types, so the template is instantiated here,
// where their full definitions are included.
template class HuntWindowOf<ZevHuntHorseItemProp, ZevHuntHorseInitResp, ZevHuntHorseResp>;

ZEV_REGISTER_TYPE(hunthorseZevUIManager)
    .Base<HuntWindowBase>()
    .Handler("OngoldhunthorseZevClick", &hunthorseZevUIManager::OngoldhunthorseZevClick)
    .Handler("OngoldhunthorsetenZevClick", &hunthorseZevUIManager::OngoldhunthorsetenZevClick)
    .Handler("OnequiphorseZevClick", &hunthorseZevUIManager::OnequiphorseZevClick);
} // namespace zev
