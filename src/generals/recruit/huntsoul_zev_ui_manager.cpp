#include "generals/recruit/huntsoul_zev_ui_manager.h"

#include "api/generals/fight_soul_api.h"
#include "api/generals/recruit_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "gamedata/state/sys_info_rules.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/recruit/zev_hunt_soul_item_prop.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/sys_info.h"

namespace zev
{
const HuntWindowNames& huntsoulZevUIManager::Names() const
{
    static const HuntWindowNames names{"hunsoul",        "box/huntSoul/huntSoul", "huntsoul_nextBest",
                                       "huntanotherone", "huntanotherten",        "GoldHuntSoul_{0}"};
    return names;
}

HuntPrices huntsoulZevUIManager::Prices() const
{
    if (!myInitResp)
        return {};
    return {true, myInitResp->money, myInitResp->tenMoney, myInitResp->nextBest, myInitResp->nextFreeTime};
}

void huntsoulZevUIManager::LoadState()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    ZevInitHuntSoulResp(*facade,
                        WhileAlive(*this, [this](const Ref<ZevHuntSoulInitResp>& state) { myInitResp = state; }));
}

void huntsoulZevUIManager::SendHunt(int32_t count)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    DoHuntSoul(*facade, count,
               WhileAlive(*this,
                          [this, count](const Ref<ZevHuntSoulResp>& reply)
                          {
                              if (!reply || reply->type != ZevHuntSoulResp::Result_success)
                                  return;
                              resp = reply;
                              if (myInitResp && reply->resp && myInitResp != reply->resp)
                                  myInitResp->CopyFrom(reply->resp);
                              OnHuntSucceeded(count);
                          }),
               nullptr);
}

int32_t huntsoulZevUIManager::FightSoulMaxCount() const
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return 0;
    const Ref<ZevVIPLevelInfo> vip = CurrentVIPLevelInfo(facade->state);
    return vip ? vip->vipFightSoulNum : 0;
}

bool huntsoulZevUIManager::ZevCheckFightSoulCount(int32_t count) const
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && ZevZevFightSoulCount(*facade) + count <= FightSoulMaxCount();
}

bool huntsoulZevUIManager::CheckCapacity(int32_t count)
{
    if (ZevCheckFightSoulCount(count))
        return true;
    CityToast(CityLocFormat("huntsoulfull", FightSoulMaxCount()));
    return false;
}

int32_t huntsoulZevUIManager::ItemCount() const
{
    return resp ? static_cast<int32_t>(resp->items.Count()) : 0;
}

void huntsoulZevUIManager::AddCells()
{
    AttachCells(one, ten);
}

void huntsoulZevUIManager::BindCell(int32_t cell, int32_t item)
{
    if (!resp || item < 0 || item >= ItemCount())
        return;
    if (ZevHuntSoulItemProp* prop = CellOf(one, ten, cell))
        prop->BindValue(resp->items[item]);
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

ZEV_REGISTER_TYPE(huntsoulZevUIManager)
    .Base<HuntWindowBase>()
    .Handler("OngoldhuntsoulZevClick", &huntsoulZevUIManager::OngoldhuntsoulZevClick)
    .Handler("OngoldhuntsoultenZevClick", &huntsoulZevUIManager::OngoldhuntsoultenZevClick)
    .Handler("OnequipsoulZevClick", &huntsoulZevUIManager::OnequipsoulZevClick);
} // namespace zev
