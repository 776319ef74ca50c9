#include "generals/recruit/hunthorse_zev_ui_manager.h"

#include "api/generals/recruit_api.h"
#include "api/zev_http_wrapper.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/recruit/zev_hunt_horse_item_prop.h"
#include "protocol/messages/recruit.h"

namespace zev
{
const HuntWindowNames& hunthorseZevUIManager::Names() const
{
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
    if (!myInitResp)
        return {};
    return {true, myInitResp->money, myInitResp->tenMoney, myInitResp->nextBest, myInitResp->nextFreeTime};
}

void hunthorseZevUIManager::LoadState()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    ZevInitHuntHorseResp(*facade,
                         WhileAlive(*this, [this](const Ref<ZevHuntHorseInitResp>& state) { myInitResp = state; }));
}

void hunthorseZevUIManager::SendHunt(int32_t count)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    DoHuntHorse(*facade, count,
                WhileAlive(*this,
                           [this, count](const Ref<ZevHuntHorseResp>& reply)
                           {
                               if (!reply || reply->type != ZevHuntHorseResp::Result_success)
                                   return;
                               resp = reply;
                               if (myInitResp && reply->resp && myInitResp != reply->resp)
                                   myInitResp->CopyFrom(reply->resp);
                               OnHuntSucceeded(count);
                           }),
                nullptr);
}

int32_t hunthorseZevUIManager::ItemCount() const
{
    return resp ? static_cast<int32_t>(resp->items.Count()) : 0;
}

void hunthorseZevUIManager::AddCells()
{
    AttachCells(one, ten);
}

void hunthorseZevUIManager::BindCell(int32_t cell, int32_t item)
{
    if (!resp || item < 0 || item >= ItemCount())
        return;
    if (ZevHuntHorseItemProp* prop = CellOf(one, ten, cell))
        prop->ZevBindValue(resp->items[item]);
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

ZEV_REGISTER_TYPE(hunthorseZevUIManager)
    .Base<HuntWindowBase>()
    .Handler("OngoldhunthorseZevClick", &hunthorseZevUIManager::OngoldhunthorseZevClick)
    .Handler("OngoldhunthorsetenZevClick", &hunthorseZevUIManager::OngoldhunthorsetenZevClick)
    .Handler("OnequiphorseZevClick", &hunthorseZevUIManager::OnequiphorseZevClick);
} // namespace zev
