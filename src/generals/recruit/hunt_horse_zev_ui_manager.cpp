/*
 * Supplies the horse-specific parts of the hunt window: its names, prices, requests and result
 * cells, while the base class drives the flow. LoadState fetches the state that Prices reads.
 * SendHunt stores a successful reply, updates that state and reports to the base, after which
 * BindCell can fill cells from the stored items. The button handlers only pass on to the base.
 */
#include "generals/recruit/hunt_horse_zev_ui_manager.h"

#include "api/zev_http_wrapper.h"
#include "engine/type_registry.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/wujiang_detail_window.h"
#include "generals/recruit/hunt_cells.h"
#include "protocol/messages/recruit.h"

namespace zev
{
const HuntWindowNames& hunthorseZevUIManager::Names() const
{
    // Built once and kept for the whole run, so the returned reference stays valid.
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
    // Before the state has arrived, an empty value is returned; the leading true below marks real
    // prices.
    if (!myInitResp)
        return {};
    return {true, myInitResp->money, myInitResp->tenMoney, myInitResp->nextBest, myInitResp->nextFreeTime};
}

void hunthorseZevUIManager::LoadState()
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    // The reply may come after the window is gone; the handle then yields null and the reply is
    // dropped.
    const Handle<hunthorseZevUIManager> self(*this);
    facade->ZevInitHuntHorseResp(
        [self](const Ref<ZevHuntHorseInitResp>& state)
        {
            if (hunthorseZevUIManager* window = self.Get())
                window->myInitResp = state;
        });
}

void hunthorseZevUIManager::SendHunt(int32_t count)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    const Handle<hunthorseZevUIManager> self(*this);
    facade->DoHuntHorse(
        count,
        [self, count](const Ref<ZevHuntHorseResp>& reply)
        {
            hunthorseZevUIManager* window = self.Get();
            // Anything but a success leaves the last result and the state untouched.
            if (!window || !reply || reply->type != ZevHuntHorseResp::Result_success)
                return;
            window->resp = reply;
            // Copies into the held state instead of swapping the reference, so other holders of
            // that object see the new prices too. Copying is skipped when both are the same
            // object.
            if (window->myInitResp && reply->resp && window->myInitResp != reply->resp)
                window->myInitResp->CopyFrom(reply->resp);
            // Comes last, so that the base finds the new items and prices in place.
            window->OnHuntSucceeded(count);
        },
        nullptr);
}

int32_t hunthorseZevUIManager::ItemCount() const
{
    return resp ? static_cast<int32_t>(resp->items.Count()) : 0;
}

void hunthorseZevUIManager::AddCells()
{
    one = page_widgets::Attach<ZevHuntHorseItemProp>(oneObj);
    // Cleared first, so that a repeated call keeps ten index for index in step with tenObjs.
    ten.clear();
    for (const auto& cell : tenObjs)
        ten.push_back(page_widgets::Attach<ZevHuntHorseItemProp>(cell));
}

void hunthorseZevUIManager::BindCell(int32_t cell, int32_t item)
{
    if (!resp || item < 0 || item >= ItemCount())
        return;
    // A negative cell means the single-result cell, 0 and up index the ten. BindCell(-1, 0) puts
    // the first item into one; an index past the end gives an empty handle and binds nothing.
    const Handle<ZevHuntHorseItemProp>& target =
        cell < 0 ? one : (static_cast<size_t>(cell) < ten.size() ? ten[cell] : Handle<ZevHuntHorseItemProp>());
    if (ZevHuntHorseItemProp* prop = target.Get())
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

// Handlers are registered under text names, so renaming a method does not change the name it is
// looked up by.
ZEV_REGISTER_TYPE(hunthorseZevUIManager)
    .Base<HuntWindowBase>()
    .Handler("OngoldhunthorseZevClick", &hunthorseZevUIManager::OngoldhunthorseZevClick)
    .Handler("OngoldhunthorsetenZevClick", &hunthorseZevUIManager::OngoldhunthorsetenZevClick)
    .Handler("OnequiphorseZevClick", &hunthorseZevUIManager::OnequiphorseZevClick);
} // namespace zev
