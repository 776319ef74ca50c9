/*
 * Runs the growth fund tab from load to claim, with the rows' drawing left to ZevGrowthFundList.
 * Each load rebuilds the contents of growthFundResp, adds a purchase row and binds the widgets
 * from it; a row's click returns here through the handler set in Awake. A claim's reply is handled
 * in two parts: the report, which needs no panel, and the display, which is skipped once the panel
 * is gone. Both the load and the claim end in BindGrowthFundList.
 */
#include "events/jiangli/growthfund_zev_ui_manager.h"

#include "api/shop/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "events/facade_reads.h"
#include "events/jiangli/panel_steps.h"
#include "events/jiangli/zev_growth_fund_list.h"
#include "events/rows/row_widgets.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "ui/items/zev_button_helper.h"

#include <cstdint>
#include <utility>

namespace zev
{
using namespace events;

using namespace jiangli;

// RowTemplate is passed along with the panel's own template, and the callback runs with the panel
// once it exists.
void growthfundZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                  std::function<void(GameObject*)> cacheObj)
{
    ZevShow(parent, obj, Text(PanelTemplate),
            [update = std::move(update), cacheObj = std::move(cacheObj)](growthfundZevUIManager& panel)
            {
                // Holding the object by handle lets cacheObj be called after ZevShow without
                // relying on the panel still being there.
                const Handle<GameObject> object(panel.gameObject());
                panel.ZevShow(update);
                if (cacheObj)
                    cacheObj(object.Get());
            },
            {RowTemplate});
}

void growthfundZevUIManager::Awake()
{
    ZevJiangLiUIBaseCore::Awake();
    // Must exist before the first load answers: the reply fills this record in and does not create
    // it.
    growthFundResp = MakeRef<ZevGrowthFundResp>();
    GameObject& root = gameObject();
    fundDesp = services::LabelAt(root, 1);
    buyBtnLb = services::LabelAt(root, 2);
    if (GameObject* list = services::ObjectAt(root, 0).Get())
    {
        // An existing list component is kept, so its settings survive; one is added just where the
        // object has none.
        auto* existing = list->GetComponent<ZevGrowthFundList>();
        growthFundList = Handle<ZevGrowthFundList>(existing ? *existing : list->AddComponent<ZevGrowthFundList>());
    }
    buyBtn = events::ClickAt(root, 0);
    // WhileAlive guards the captured this, since the click part could call back after the panel
    // has gone.
    OnClick(buyBtn, WhileAlive(*this, [this] { OnPayBtnZevClick(Variant()); }));
    if (ZevGrowthFundList* list = growthFundList.Get())
        list->SetOnDetailZevClick(Weak(*this, &growthfundZevUIManager::OnGrowthFundItemZevClick));
}

void growthfundZevUIManager::ZevLoadValue()
{
    ZevJiangLiUIBaseCore::ZevLoadValue();
    ZevInitGrowthFund();
}

void growthfundZevUIManager::ZevInitGrowthFund()
{
    ZevHttpWrapper* facade = kit::Facade();
    // A null facade ends the method here, before it is dereferenced for the request.
    ZEV_FAIL_NULL(facade);
    zev::ZevInitGrowthFund(*facade, WhileAlive(*this,
                                               [this](const Ref<ZevGrowthFundResp>& fund)
                                               {
                                                   // Asked for again, because the facade that sent the
                                                   // request need not be there when the reply comes.
                                                   ZevHttpWrapper* f = kit::Facade();
                                                   ZEV_FAIL_NULL(f);
                                                   Ref<ZevGrowthFundResp>& own = growthFundResp;
                                                   own->id = fund ? fund->id : Text("");
                                                   own->isBought = fund && fund->isBought;
                                                   // The level records are shared with the fund that
                                                   // came in, but the list is new, so the extra row
                                                   // does not end up in the fund's own list.
                                                   own->levelItems = List<Ref<ZevGrowthFundLevelItem>>::New();
                                                   if (fund && fund->levelItems)
                                                       for (const Ref<ZevGrowthFundLevelItem>& item : fund->levelItems)
                                                           own->levelItems.Add(item);
                                                   const Ref<ZevGiftItem> giftItem = ZevGetGrowthFundGiftItem(*f);
                                                   auto purchase = MakeRef<ZevGrowthFundLevelItem>();
                                                   // Stands for the gold granted at purchase. Bought
                                                   // gives status 2, which a click answers as already
                                                   // received; not bought gives 0, answered as not
                                                   // bought. Without a gift item the gold is 0.
                                                   purchase->level = 0;
                                                   purchase->gold = giftItem ? giftItem->count : 0;
                                                   purchase->status = own->isBought ? 2 : 0;
                                                   // Inserted before binding, as ZevBindGrowthFund
                                                   // reads growthFundResp and would otherwise show a
                                                   // list lacking this row.
                                                   own->levelItems->insert(own->levelItems->begin(), purchase);
                                                   ZevBindGrowthFund(giftItem);
                                               }));
}

void growthfundZevUIManager::BindGrowthFundList(const Ref<ZevGrowthFundResp>& fund)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZevGrowthFundList* list = growthFundList.Get();
    // A missing facade goes through the failure macro, while a missing list is an accepted state
    // and returns quietly.
    ZEV_FAIL_NULL(facade);
    if (!list)
        return;
    list->UpdateList(ZevGetGrowthFundItems(*facade, fund), 0, false);
    list->Reposition();
}

void growthfundZevUIManager::ZevBindGrowthFund(const Ref<ZevGiftItem>& giftItem)
{
    BindGrowthFundList(growthFundResp);
    const bool bought = growthFundResp && growthFundResp->isBought;
    // A missing buy button is passed on as a null object, and the two labels are still set.
    GameObject* button = buyBtn ? &buyBtn->gameObject() : nullptr;
    ZevButtonHelper::ZevSetButtonEnabledOrange(button, !bought, false);
    SetText(buyBtnLb, kit::Loc(bought ? "VIPGift_IsBuy" : "growthfund_pay"));
    SetText(fundDesp, Format(kit::Loc("growthfunddesp"), {FormatArg(giftItem ? giftItem->price : 0.0f),
                                                          FormatArg(giftItem ? giftItem->count : 0)}));
}

void growthfundZevUIManager::OnGrowthFundItemZevClick(const Ref<ZevGrowthFundLevelItem>& item)
{
    if (!item)
        return;
    // Only status 1 goes on to the level check. The order matters for the message: status 0 at
    // level 50 toasts "growthfundnotbought", whatever the player's level.
    switch (item->status)
    {
    case 0:
        kit::Toast("growthfundnotbought");
        return;
    case 2:
        kit::Toast("growthfundreceived");
        return;
    case 1:
        break;
    default:
        return;
    }
    // A player level equal to the row's is enough: level 10 may claim row 10, level 9 may not.
    if (PlayerLevel() < item->level)
    {
        kit::Toast("growthfundlevelnotenough");
        return;
    }
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!growthFundResp)
        return;
    const ClaimNote note = NoteClaim();
    // The reply works with these copies, so it still reports and shows the clicked row's values
    // after the record has been overwritten.
    const int32_t level = item->level;
    const int32_t gold = item->gold;
    // The part of the reply that needs the panel. It does not check resp for null, because the
    // callback below calls it just for a successful reply.
    auto show = WhileAlive(*this,
                           [this, note, level, gold](const Ref<ZevRewardGrowthFundResp>& resp)
                           {
                               if (ZevGrowthFundList* list = growthFundList.Get(); list && list->dataValues)
                               {
                                   // Finds the record on display by level, then the reply's record
                                   // for the same level. If the reply holds none, the row is
                                   // redrawn from its old values.
                                   Ref<ZevGrowthFundLevelItem> shown;
                                   for (const Ref<ZevGrowthFundLevelItem>& row : list->dataValues)
                                       if (row && row->level == level)
                                       {
                                           shown = row;
                                           break;
                                       }
                                   Ref<ZevGrowthFundLevelItem> fresh;
                                   if (resp->resp && resp->resp->levelItems)
                                       for (const Ref<ZevGrowthFundLevelItem>& row : resp->resp->levelItems)
                                           if (row && row->level == level)
                                               fresh = row;
                                   // Copying into the displayed record, not replacing it, keeps
                                   // the list's data and its row pointing at the same object.
                                   if (shown && fresh && shown != fresh)
                                       shown->CopyFrom(fresh);
                                   if (shown)
                                       list->ZevUpdateValue(shown);
                               }
                               auto money = MakeRef<ZevRewardItem>();
                               money->itemName = Text("money_gold");
                               money->count = gold;
                               auto items = List<Ref<ZevRewardItem>>::New();
                               items.Add(money);
                               ShowReceived(gameObject(), viewObj, items, note.names, true);
                               // The bar's update may close the window.
                               const auto updateBar = []
                               {
                                   if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                                       bar->UpdateValueWithOutOther();
                               };
                               // A closed panel ends the display here; the code below reads
                               // members and calls onUpdate, which belongs to it.
                               if (!StillAliveAfter(*this, updateBar))
                                   return;
                               // Rebinds everything, since a claimed row changes its place in the
                               // list and not just its look.
                               BindGrowthFundList(growthFundResp);
                               if (onUpdate)
                                   onUpdate();
                           });
    // This callback captures no panel, so ReportGain runs for a successful claim even after the
    // tab has closed. The show call then does nothing by itself if the panel is gone.
    ZevRewardGrowthFund(
        *facade, growthFundResp->id, level,
        [note, level, show](const Ref<ZevRewardGrowthFundResp>& resp)
        {
            if (!resp || !resp->success)
                return;
            ReportGain(note, Format(Text("GrowthFund_{0}"), {FormatArg(level)}));
            show(resp);
        },
        nullptr);
}

void growthfundZevUIManager::OnPayBtnZevClick(const Variant&)
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->AddGold(Handle<GameObject>(gameObject()));
}

ZEV_REGISTER_TYPE(growthfundZevUIManager);
} // namespace zev
