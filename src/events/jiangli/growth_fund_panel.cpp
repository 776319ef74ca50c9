/*
 * Draws the growth fund tab and carries a row's claim to the server and back. A load copies the
 * fetched fund into the panel's own growthFundResp, puts a purchase row in front and then binds
 * list, buy button and description from it. A clicked row comes back to the panel, which answers
 * by status and player level; only status 1 at a reached level sends a claim. The reply updates
 * the shown row, shows the gold gained and binds the list again from growthFundResp. Replies can
 * outlive the panel, so they reach it through a handle.
 */
#include "events/jiangli/growth_fund_panel.h"

#include "api/pay_gifts_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/services/services_widgets.h"
#include "core/format.h"
#include "core/parse.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "events/rows/row_widgets.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"

#include <string>
#include <utility>

namespace zev
{
using namespace jiangli;

namespace
{
// Falls back to 0 without a facade or player info, so rows with a positive level then count as not
// reached while the purchase row, level 0, still does.
int32_t PlayerLevel()
{
    const ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->Level : 0;
}

// Gives empty text for a null row or a column past its end. A negative index turns into a huge
// unsigned number in the cast and fails the same range check.
Text CellOf(const List<Text>& row, int32_t i)
{
    return row && static_cast<std::size_t>(i) < row.Count() ? row[i] : Text("");
}
} // namespace

// Rows

void ZevGrowthFundProp::Awake()
{
    // The indexes are positions among the row's labels, sprites and click parts, so they must
    // change together with the order in the row template.
    GameObject& root = gameObject();
    count = services::LabelAt(root, 0);
    desp = services::LabelAt(root, 1);
    btnDesp = services::LabelAt(root, 2);
    icon = services::SpriteAt(root, 0);
    frame = services::SpriteAt(root, 1);
    btnBg = services::SpriteAt(root, 2);
    onDetailZevClick = events::ClickAt(root, 0);
}

void ZevGrowthFundProp::ZevDoBindValue(const Ref<ZevGrowthFundLevelItem>& item)
{
    // A null item returns before any widget is touched, so the row keeps what it showed before.
    if (!item)
        return;
    // The table is keyed by the level as text: level 10 reads row "10" and the purchase row reads
    // "0". Column 0 is the description, 1 the icon's sprite name, 2 the frame number. A missing
    // table or row ends in empty texts and frame 0.
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("growthfund"));
    const List<Text> row = table ? table->GetRowAll(Text(std::to_string(item->level))) : List<Text>();
    events::SetText(desp, CellOf(row, 0));
    if (ui::Sprite* sprite = icon.Get())
        sprite->spriteName = CellOf(row, 1).str();
    ZevStarHelper::ZevBindItemFrame(frame.Get(), ParseInt32Or(CellOf(row, 2), 0), true);
    events::SetText(count, "x" + std::to_string(item->gold));
    // Status alone does not decide the look. A row of level 40 with status 1 still gets the
    // "cannot receive" button at player level 30, matching the toast its click gives.
    const bool reached = PlayerLevel() >= item->level;
    if (item->status == 1 && reached)
    {
        events::SetSprite(btnBg, "ui_com_anniu1", false);
        // Shown again explicitly, because the claimed state below hides this sprite and the same
        // row object can be bound to another item later.
        events::Show(btnBg, true);
        events::SetText(btnDesp, Loc("gift_CAN_RECEIVE"));
    }
    else if (item->status == 2 && reached)
    {
        events::Show(btnBg, false);
        events::SetText(btnDesp, Loc("gift_RECEIVED"));
    }
    else
    {
        // Takes status 0, statuses other than 1 and 2, and rows whose level is not reached yet.
        events::SetSprite(btnBg, "ui_com_anniu2", false);
        events::Show(btnBg, true);
        events::SetText(btnDesp, Loc("gift_CANNOT_RECEIVE"));
    }
}

// Reuses the row's component if it has one, so binding a row again does not stack a second one on
// it.
Component& ZevGrowthFundList::EnsureItem(GameObject& row)
{
    auto* prop = row.GetComponent<ZevGrowthFundProp>();
    return prop ? *prop : row.AddComponent<ZevGrowthFundProp>();
}

// Rows whose object is gone, or that carry no ZevGrowthFundProp, are passed over.
void ZevGrowthFundList::ZevplayFx()
{
    for (const Handle<GameObject>& row : ZevItems())
        if (GameObject* object = row.Get())
            if (auto* prop = object->GetComponent<ZevGrowthFundProp>())
                prop->ZevshowFx();
}

// The panel

void growthfundZevUIManager::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                                  std::function<void(GameObject*)> cacheObj)
{
    ZevShow(parent, obj, Text(PanelTemplate),
            [update = std::move(update), cacheObj = std::move(cacheObj)](growthfundZevUIManager& panel)
            {
                // The handle is taken before ZevShow runs, so cacheObj gets the object through it
                // and the panel reference is not used again after that call.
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
    // Created once here because the load's reply writes into this record without checking it for
    // null.
    growthFundResp = MakeRef<ZevGrowthFundResp>();
    GameObject& root = gameObject();
    fundDesp = services::LabelAt(root, 1);
    buyBtnLb = services::LabelAt(root, 2);
    if (GameObject* list = services::ObjectAt(root, 0).Get())
    {
        // The template may already carry the list component; adding one is the fallback. Without
        // the list object growthFundList stays empty and later steps skip it.
        auto* existing = list->GetComponent<ZevGrowthFundList>();
        growthFundList = Handle<ZevGrowthFundList>(existing ? *existing : list->AddComponent<ZevGrowthFundList>());
    }
    buyBtn = events::ClickAt(root, 0);
    OnClick(buyBtn, WhileAlive(*this, [this] { OnPayBtnZevClick(Variant()); }));
    // Has to follow the lookup above, since the click handler is set on the list itself.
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
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade)
        return;
    // The reply may arrive after the tab is closed, so the callback holds a handle and looks up
    // panel and facade afresh.
    const Handle<growthfundZevUIManager> self(*this);
    zev::ZevInitGrowthFund(*facade,
                           [self](const Ref<ZevGrowthFundResp>& fund)
                           {
                               growthfundZevUIManager* panel = self.Get();
                               ZevHttpWrapper* f = ZevHttpWrapper::instance();
                               if (!panel || !f)
                                   return;
                               Ref<ZevGrowthFundResp>& own = panel->growthFundResp;
                               // A null fund leaves an empty id, not bought and no levels, so the
                               // purchase row is then the sole row handed on.
                               own->id = fund ? fund->id : Text("");
                               own->isBought = fund && fund->isBought;
                               // A new list keeps the purchase row inserted below out of the
                               // received fund's own list; the level records themselves are
                               // shared, not cloned.
                               own->levelItems = List<Ref<ZevGrowthFundLevelItem>>::New();
                               if (fund && fund->levelItems)
                                   for (const Ref<ZevGrowthFundLevelItem>& item : fund->levelItems)
                                       own->levelItems.Add(item);
                               const Ref<ZevGiftItem> giftItem = ZevGetGrowthFundGiftItem(*f);
                               auto purchase = MakeRef<ZevGrowthFundLevelItem>();
                               // With a gift count of 300 this row is level 0 and 300 gold, at
                               // status 2 once bought and 0 before. It never has status 1, so a
                               // click on it toasts and cannot send a claim.
                               purchase->level = 0;
                               purchase->gold = giftItem ? giftItem->count : 0;
                               purchase->status = own->isBought ? 2 : 0;
                               own->levelItems->insert(own->levelItems->begin(), purchase);
                               panel->ZevBindGrowthFund(giftItem);
                           });
}

void growthfundZevUIManager::BindGrowthFundList(const Ref<ZevGrowthFundResp>& fund)
{
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    ZevGrowthFundList* list = growthFundList.Get();
    if (!facade || !list)
        return;
    // Rows are filled first and laid out second, as Reposition works on the rows UpdateList leaves
    // behind.
    list->UpdateList(ZevGetGrowthFundItems(*facade, fund), 0, false);
    list->Reposition();
}

void growthfundZevUIManager::ZevBindGrowthFund(const Ref<ZevGiftItem>& giftItem)
{
    // The button is enabled exactly while the fund is not bought. A missing gift item still gives
    // a full description, with price 0 and count 0.
    BindGrowthFundList(growthFundResp);
    const bool bought = growthFundResp && growthFundResp->isBought;
    GameObject* button = buyBtn ? &buyBtn->gameObject() : nullptr;
    ZevButtonHelper::ZevSetButtonEnabledOrange(button, !bought, false);
    events::SetText(buyBtnLb, Loc(bought ? "VIPGift_IsBuy" : "growthfund_pay"));
    events::SetText(fundDesp, Format(Loc("growthfunddesp"), {FormatArg(giftItem ? giftItem->price : 0.0f),
                                                             FormatArg(giftItem ? giftItem->count : 0)}));
}

void growthfundZevUIManager::OnGrowthFundItemZevClick(const Ref<ZevGrowthFundLevelItem>& item)
{
    if (!item)
        return;
    // Status is judged before level, so an unbought fund answers "not bought" even for a level out
    // of reach. Statuses other than 0, 1 and 2 end silently.
    switch (item->status)
    {
    case 0:
        Toast("growthfundnotbought");
        return;
    case 2:
        Toast("growthfundreceived");
        return;
    case 1:
        break;
    default:
        return;
    }
    if (PlayerLevel() < item->level)
    {
        Toast("growthfundlevelnotenough");
        return;
    }
    ZevHttpWrapper* facade = ZevHttpWrapper::instance();
    if (!facade || !growthFundResp)
        return;
    // Taken before the request goes out; the reply needs it for the report and for the names in
    // the received window.
    const ClaimNote note = NoteClaim();
    const Handle<growthfundZevUIManager> self(*this);
    // Copied out of the item because the reply may overwrite that record through CopyFrom before
    // the gold is shown.
    const int32_t level = item->level;
    const int32_t gold = item->gold;
    ZevRewardGrowthFund(
        *facade, growthFundResp->id, level,
        [self, note, level, gold](const Ref<ZevRewardGrowthFundResp>& resp)
        {
            if (!resp || !resp->success)
                return;
            // Comes before the panel lookup, so a successful claim is reported even when the tab
            // has closed meanwhile. Level 10 is reported as "GrowthFund_10".
            ReportGain(note, Format(Text("GrowthFund_{0}"), {FormatArg(level)}));
            growthfundZevUIManager* panel = self.Get();
            if (!panel)
                return;
            if (ZevGrowthFundList* list = panel->growthFundList.Get(); list && list->dataValues)
            {
                Ref<ZevGrowthFundLevelItem> shown;
                for (const Ref<ZevGrowthFundLevelItem>& row : list->dataValues)
                    if (row && row->level == level)
                    {
                        shown = row;
                        break;
                    }
                // Without a break the last matching row of the reply wins, while the search above
                // stops at the first shown one.
                Ref<ZevGrowthFundLevelItem> fresh;
                if (resp->resp && resp->resp->levelItems)
                    for (const Ref<ZevGrowthFundLevelItem>& row : resp->resp->levelItems)
                        if (row && row->level == level)
                            fresh = row;
                // The shown record is overwritten in place, so whoever else holds it sees the new
                // status too. The inequality check avoids copying a record onto itself.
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
            ShowReceived(panel->gameObject(), panel->viewObj, items, note.names, true);
            if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                bar->UpdateValueWithOutOther();
            // Updating the bar can close this window, so the panel is looked up again before its
            // members are used.
            if (!(panel = self.Get()))
                return;
            // Binding the whole list again, after the single row above, lets the claimed row move
            // to its new place in the order.
            panel->BindGrowthFundList(panel->growthFundResp);
            if (panel->onUpdate)
                panel->onUpdate();
        },
        nullptr);
}

void growthfundZevUIManager::OnPayBtnZevClick(const Variant&)
{
    // Without the top bar the click does nothing.
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->AddGold(Handle<GameObject>(gameObject()));
}

ZEV_REGISTER_TYPE(ZevGrowthFundProp);
ZEV_REGISTER_TYPE(ZevGrowthFundList);
ZEV_REGISTER_TYPE(growthfundZevUIManager);
} // namespace zev
