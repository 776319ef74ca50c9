/*
 * Drives the tavern window from one server state, `myResp`. ZevInitOther gathers the widgets,
 * ZevInitValue requests the opening state, and ZevLoadValue redraws from `myResp`. A refresh goes
 * from a drink or feast button through a money check and a confirm prompt to the server. A visitor
 * click stores `curItem`, then leads to a notice, a chat purchase or the chat panel, whose confirm
 * button sends the talk. Successful replies update `myResp` first and redraw afterwards, so the
 * order of those two steps matters.
 */
#include "generals/recruit/tavern_invite_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/recruit_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/recruit/lookfor_parts.h"
#include "generals/recruit/opening_reply.h"
#include "generals/recruit/tavern_chat_reward_prop.h"
#include "generals/recruit/tavern_invite_event_prop.h"
#include "generals/recruit/tavern_rules.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{

namespace
{
using kit::Facade;

// Without the top bar (tests, early scenes) the check is the plain comparison.
bool CheckMoney(int32_t need, bool gold)
{
    // With the bar present a failed check can also raise its own "not enough" alert, so callers
    // simply stop on false and show nothing themselves.
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        return gold ? bar->CheckGold(need) : bar->CheckSilver(need);
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    // A missing player counts as having no money. The exact amount is enough: a need of 20 passes
    // with 20 gold and fails with 19.
    return player && (gold ? player->gold : player->silver) >= need;
}

void RedrawTopBar()
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        bar->UpdateValue();
}

// The travelling-trader button is driven by its script: only a script event component there takes the
// value; without one nothing is set.
void GiveTraderButtonTime(GameObject& window, int64_t btnLastTime)
{
    Transform* button = window.transform().Find("window/center/buttons/LuaBtnTrader");
    if (!button)
        return;
    for (Component* component : button->gameObject().Components())
    {
        // The component is recognised by its registered type name, and its handler is called
        // through the type registry, so this code needs no C++ declaration of it.
        if (component->TypeName() != "UIEventForLua")
            continue;
        const TypeInfo* type = TypeRegistry::FindType("UIEventForLua");
        if (const HandlerInfo* handler = type ? type->FindHandler("SetSpecialValue", Case::Exact) : nullptr)
        {
            // The argument is a named local because the span only points at it; it has to live
            // until the handler returns.
            const Variant value(btnLastTime);
            handler->call(*component, std::span<const Variant>(&value, 1));
        }
        // The search ends at the first script component, whether or not it had the handler.
        return;
    }
}

// The same table column serves two kinds of key: a visitor id gives the sentence format of the
// chat panel, and a general's reward name gives the display name.
Text TavernContent(const Text& key)
{
    return ResTableFullNameWrapper::GetItem(Text("Tavern"), key, Text("content"));
}
} // namespace

// Positions in the containers are the contract with the window's layout: objects 0 to 3 are the
// visitor cells, 4 the chat panel, 5 its reward cell, 6 the function tip. Reordering the layout's
// lists without changing the indexes here would wire the wrong widgets.
void TavernInviteZevUIManager::ZevInitOther()
{
    GameObject& root = gameObject();
    if (auto* objects = root.GetComponent<ObjectListContainer>())
    {
        const auto& pars = objects->pars;
        // Both lists are emptied first, so running this again does not append a second set of
        // cells.
        tavernItems.clear();
        chatCaptions.clear();
        for (size_t i = 0; i < 4 && i < pars.size(); ++i)
        {
            tavernItems.push_back(pars[i]);
            const GameObject* cell = pars[i].Get();
            const auto* labels = cell ? cell->GetComponent<UILabelContainer>() : nullptr;
            // A cell without a third label still gets an empty handle, which keeps
            // `chatCaptions[i]` belonging to `tavernItems[i]`.
            chatCaptions.push_back(labels && labels->labels.size() > 2 ? labels->labels[2] : Handle<ui::Label>());
        }
        chatWindow = pars.size() > 4 ? pars[4] : Handle<GameObject>();
        chatRewardObj = pars.size() > 5 ? pars[5] : Handle<GameObject>();
        funcObj = pars.size() > 6 ? pars[6] : Handle<GameObject>();
    }
    // The component is added only where it is absent, so a layout may already carry it and a
    // repeated call adds no duplicate. ZevLoadValue later looks for it to decide how a cell is
    // filled.
    for (const Handle<GameObject>& cell : tavernItems)
        if (GameObject* o = cell.Get(); o && !o->GetComponent<TavernInviteEventProp>())
            o->AddComponent<TavernInviteEventProp>();
    if (GameObject* o = chatRewardObj.Get())
    {
        auto* cell = o->GetComponent<TavernChatRewardProp>();
        chatReward = Handle<TavernChatRewardProp>(cell ? *cell : o->AddComponent<TavernChatRewardProp>());
    }
    if (auto* labels = root.GetComponent<UILabelContainer>())
    {
        // The array order is the order of the labels in the container: label 0 is the talks left,
        // label 3 the chat text. With fewer than five labels the remaining handles stay as they
        // were.
        Handle<ui::Label>* fields[] = {&leaveCount, &drinkPrice, &feastPrice, &chatText, &chatPrice};
        for (size_t i = 0; i < std::size(fields) && i < labels->labels.size(); ++i)
            *fields[i] = labels->labels[i];
    }
    if (auto* sprites = root.GetComponent<UISpriteContainer>(); sprites && !sprites->sprites.empty())
        drinkIcon = sprites->sprites[0];
    if (auto* effects = root.GetComponent<UI3DFxContainer>(); effects && !effects->ui3dFx.empty())
        fx = effects->ui3dFx[0];
    // The top resource bar goes over this window.
    resetTopWindow = true;
}

void TavernInviteZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    ZevInitValue(std::move(onFinished));
}

// A reload asks the server for the state again, with no finish callback because no opening is
// waiting for it.
void TavernInviteZevUIManager::ZevAfterReloadValue()
{
    ZevInitValue(nullptr);
}

// The lambda only sends the request. The reply and `onFinished` are left to KeepOpeningReply,
// which is why nothing is stored or drawn here.
void TavernInviteZevUIManager::ZevInitValue(Action onFinished)
{
    KeepOpeningReply<ZevTavernInviteResp>(*this, std::move(onFinished),
                                          [](ZevHttpWrapper& facade, auto onReply)
                                          { ZevInitTavernInvite(facade, std::move(onReply), nullptr); });
}

// Redraws the prices, the talks left and the visitors from `myResp`, and does nothing until a
// state exists. It leaves the chat panel and the function tip alone; their handlers open and close
// them.
void TavernInviteZevUIManager::ZevLoadValue()
{
    if (!myResp)
        return;
    SetText(leaveCount, Format(kit::Loc("tavern_leaveCount"), {myResp->talkLeaveCount, myResp->talkTotalCount}));
    // The amount and the icon come from one Price, so they cannot disagree. With 3 of 3 silver
    // drinks used and a gold price of 20, the label reads 20 beside the gold icon.
    const tavern::Price drink = tavern::DrinkPrice(*myResp);
    SetText(drinkPrice, std::to_string(drink.amount));
    if (ui::Sprite* icon = drinkIcon.Get())
        icon->spriteName = drink.Icon();
    SetText(feastPrice, std::to_string(myResp->feastGoldPrice));
    // Cells can hold on to this callback after the redraw, so it is bound through Weak and not to
    // a bare `this`.
    auto onClick = Weak(*this, &TavernInviteZevUIManager::ZevEventItemClick);
    for (size_t i = 0; i < tavernItems.size(); ++i)
    {
        // The server may send fewer visitors than there are cells. With two items, cells 2 and 3
        // get null and are hidden; items beyond the last cell are not drawn.
        const Ref<TavernItem> item = i < myResp->items.Count() ? myResp->items[i] : nullptr;
        GameObject* object = tavernItems[i].Get();
        if (auto* cell = object ? object->GetComponent<TavernInviteEventProp>() : nullptr)
        {
            if (item)
                cell->ZevBindValue(item, onClick);
            else
                object->SetActive(false);
            continue;
        }
        // Fallback for a cell without the event component: only its visibility and chat caption
        // are set, and no click callback is bound.
        SetActive(tavernItems[i], tavern::Shown(item));
        if (item && i < chatCaptions.size())
            SetText(chatCaptions[i], kit::Loc(tavern::ChatCaptionKey(*item)));
    }
}

void TavernInviteZevUIManager::OnDrinkBtnZevClick(const Variant&)
{
    if (!myResp)
        return;
    // The type has to be set before ZevRefreshEvent, which reads it both for the prompt's currency
    // icon and for the request.
    curType = Text(tavern::TYPE_DRINK);
    const tavern::Price price = tavern::DrinkPrice(*myResp);
    if (CheckMoney(price.amount, price.gold))
        ZevRefreshEvent(price.amount);
}

void TavernInviteZevUIManager::OnFeastBtnZevClick(const Variant&)
{
    if (!myResp)
        return;
    curType = Text(tavern::TYPE_FEAST);
    if (CheckMoney(myResp->feastGoldPrice, true))
        ZevRefreshEvent(myResp->feastGoldPrice);
}

// Only asks for confirmation; the request leaves when the player presses the sure button. The
// callers have checked the money by then, and it is not checked again on confirming.
void TavernInviteZevUIManager::ZevRefreshEvent(int32_t needPrice)
{
    // Only the amount is passed in, so the currency is worked out again: a feast is always gold, a
    // drink is gold once the silver drinks are used up.
    const bool gold = curType == tavern::TYPE_FEAST || (myResp && tavern::DrinkPrice(*myResp).gold);
    // The prompt and the reply can both finish after this window is gone, so each callback is tied
    // to its lifetime by WhileAlive.
    auto onSure = WhileAlive(*this,
                             [this]
                             {
                                 ZevHttpWrapper* facade = Facade();
                                 ZEV_FAIL_NULL(facade);
                                 auto onReply =
                                     WhileAlive(*this,
                                                [this](const Ref<TavernRefreshResp>& reply)
                                                {
                                                    // A refused reply, or one without a state, leaves
                                                    // the old visitors and prices on screen.
                                                    if (!reply || !reply->success || !reply->tavernResp)
                                                        return;
                                                    myResp = reply->tavernResp;
                                                    RedrawTopBar();
                                                    ZevLoadValue();
                                                    if (reply->activateYunYou)
                                                    {
                                                        // The time is taken as the tip appears, because
                                                        // OnBtnCloseFuncTipZevClick measures from it.
                                                        // Unscaled time keeps that delay independent of the
                                                        // game's time scale.
                                                        showFuncTime = Time::unscaledTime();
                                                        SetActive(funcObj, true);
                                                        if (UI3DFX* effect = fx.Get())
                                                            effect->Play();
                                                        GiveTraderButtonTime(gameObject(), reply->btnLastTime);
                                                    }
                                                });
                                 ZevRefreshTavern(*facade, curType, std::move(onReply), nullptr);
                             });
    ZevShowBuyCountAlertView(kit::Loc("tip"), kit::Loc("refreshTavern"), needPrice, kit::Loc("cancel"), nullptr,
                             kit::Loc("sure"), std::move(onSure), false,
                             Text(gold ? tavern::ICON_YUANBAO : tavern::ICON_YINBI));
}

void TavernInviteZevUIManager::ZevEventItemClick(const Ref<TavernItem>& item)
{
    if (!myResp || !item)
        return;
    // Kept for OnSureZevClick, which talks with whichever visitor was clicked last. It is set
    // before the outcome is known, so it also changes when no chat opens.
    curItem = item;
    const ZevHttpWrapper* facade = Facade();
    // The order of the conditions matters: the VIP check shows its own prompt on failure, so it
    // must run only when no talks are left. Without a facade the result is false and the click
    // ends silently as VipLimit.
    const bool canBuy =
        myResp->talkLeaveCount <= 0 && facade &&
        ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckTavernBuyCount(facade->State(), myResp->buyCount));
    switch (tavern::Click(*myResp, *item, canBuy))
    {
    case tavern::ClickOutcome::NoGeneral:
        ZevShowAlertView(kit::Loc("tip"), kit::Loc("tavern_nowujiangTips"), kit::Loc("cancel"), nullptr,
                         kit::Loc("sure"), nullptr, false);
        return;
    case tavern::ClickOutcome::VipLimit:
        return; // the VIP prompt came with the check
    case tavern::ClickOutcome::BuyChats:
    {
        // The price is copied for the callback, so the amount checked on confirming is the one the
        // prompt showed, even if `myResp` has been replaced meanwhile.
        const int32_t price = myResp->buyPrice;
        auto onSure = WhileAlive(*this,
                                 [this, price]
                                 {
                                     ZevHttpWrapper* facade = Facade();
                                     ZEV_FAIL_NULL(facade);
                                     // Unlike a refresh, a chat purchase checks the gold after the
                                     // player confirms, so the prompt appears even when the gold
                                     // is short.
                                     if (!CheckMoney(price, true))
                                         return;
                                     auto onReply =
                                         WhileAlive(*this,
                                                    [this](const Ref<ZevBuyTavernCountResp>& reply)
                                                    {
                                                        if (!reply || !reply->success || !myResp)
                                                            return;
                                                        tavern::ApplyChatPurchase(*myResp, reply->leaveCount);
                                                        RedrawTopBar();
                                                        // Only the counters are redrawn. The chat panel does
                                                        // not open by itself; the player clicks the visitor
                                                        // again, now with talks left.
                                                        ZevLoadValue();
                                                    });
                                     ZevBuyTavernChatCount(*facade, std::move(onReply), nullptr);
                                 });
        ZevShowBuyCountAlertView(kit::Loc("tip"), kit::Loc("buytaverncountnotenough"), price, kit::Loc("cancel"),
                                 nullptr, kit::Loc("sure"), std::move(onSure), false, Text(tavern::ICON_YUANBAO));
        return;
    }
    case tavern::ClickOutcome::Chat:
        break;
    }
    // The sentence is chosen by visitor id and filled by kind. For a general the values are name
    // and reward count, for a trader item name and price: "{0} for {1}" with Tea and 30 gives "Tea
    // for 30".
    const Text format = TavernContent(Text(std::to_string(item->id)));
    const int32_t count = item->rewardItem ? item->rewardItem->count : 0;
    if (tavern::IsGeneral(*item))
    {
        SetText(chatText, Format(format, {TavernContent(item->rewardItem->itemName).str(), count}));
        SetText(chatPrice, kit::LocFormat("tavern_chatAdd", count));
    }
    else
    {
        // A trader's reward name is a key of the gift table, whereas a general's is looked up in
        // the tavern table above.
        const Text name = ResTableFullNameWrapper::GetItem(Text("giftItem"), item->rewardItem->itemName, Text("name"));
        SetText(chatText, Format(format, {name.str(), item->price}));
        SetText(chatPrice,
                kit::LocFormat(tavern::TalkPrice(*item).gold ? "tavern_chatGoldConst" : "tavern_chatSilverConst",
                               item->price));
    }
    SetActive(chatWindow, true);
    if (TavernChatRewardProp* cell = chatReward.Get())
        cell->ZevBindValue(item);
}

void TavernInviteZevUIManager::ZevBindFrame(int32_t eventLevel, ui::Sprite* sprite)
{
    if (!sprite)
        return;
    const std::string frame = tavern::FrameSprite(eventLevel);
    // Grade 3 binds "ui_com_touxiangnew9"; grade 5 has no frame, so the sprite's current name is
    // bound again from the head atlas.
    ZevAtlasHelper::ZevBindSprite(sprite, Text("atlas_head"), Text(frame.empty() ? sprite->spriteName : frame), true);
}

// Sends the talk with the visitor the chat panel was opened for. The panel stays open while the
// reply is pending and also when it fails, so the player can try again.
void TavernInviteZevUIManager::OnSureZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    if (!curItem || !facade)
        return;
    const tavern::Price price = tavern::TalkPrice(*curItem);
    if (!CheckMoney(price.amount, price.gold))
        return;
    const List<Text> names = GetAllWuJiangNames(*facade);
    // The callback holds its own reference, so the reward shown belongs to the visitor that was
    // sent even if another click changes `curItem` before the reply.
    const Ref<TavernItem> item = curItem;
    auto onReply = WhileAlive(*this,
                              [this, item, names](const Ref<ZevRewardTavernResp>& reply)
                              {
                                  if (!reply || !reply->success)
                                      return;
                                  // The new state is optional in a successful reply; without one
                                  // the previous state is kept and redrawn.
                                  if (reply->tarvernResp)
                                      myResp = reply->tarvernResp;
                                  const int32_t count = item->rewardItem ? item->rewardItem->count : 0;
                                  // A talk with a general ends in a toast about the favour gained.
                                  // A trader's goods go to the received-items view, and the top
                                  // bar is redrawn for the money spent.
                                  if (tavern::IsGeneral(*item))
                                  {
                                      kit::ToastText(
                                          Text(Format(kit::Loc("tavern_addfavorability"),
                                                      {TavernContent(item->rewardItem->itemName).str(), count})));
                                  }
                                  else
                                  {
                                      RedrawTopBar();
                                      List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();
                                      if (item->rewardItem)
                                          rewards.Add(item->rewardItem);
                                      // The view handed back is remembered and passed in again at
                                      // the next trader talk.
                                      auto keepView =
                                          WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; });
                                      ShowReceivedItems(Handle<GameObject>(gameObject()), this->viewObj, rewards, names,
                                                        std::move(keepView), false);
                                  }
                                  ZevLoadValue();
                                  SetActive(chatWindow, false);
                              });
    ZevTavernTalk(*facade, item, std::move(onReply), nullptr);
}

void TavernInviteZevUIManager::OnCloseZevClick(const Variant&)
{
    SetActive(chatWindow, false);
}

void TavernInviteZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void TavernInviteZevUIManager::OnRuleZevClick(const Variant&)
{
    // The rule view from an earlier opening is passed in, and the one handed back is kept for the
    // next time. A null view leaves the stored handle unchanged.
    ZevRuleView::ShowRuleView(&gameObject(), ruleObj.Get(), ZevERuleType::Tavern,
                              WhileAlive(*this,
                                         [this](GameObject* view)
                                         {
                                             if (view)
                                                 ruleObj = Handle<GameObject>(*view);
                                         }));
}

void TavernInviteZevUIManager::OnBtnCloseFuncTipZevClick(const Variant&)
{
    // A press that comes too early is ignored, so the tip cannot vanish with a stray tap: shown at
    // 10.0, it stays at 11.5 and closes at 12.5.
    if (tavern::FuncTipClosable(showFuncTime, Time::unscaledTime()))
        SetActive(funcObj, false);
}

// Handlers are registered under string names, so renaming a method does not rename what the layout
// calls. The close, cancel and shade names of the chat panel share one method, while
// OnCloseBtnZevClick leaves the whole window.
ZEV_REGISTER_TYPE(TavernInviteZevUIManager)
    .Base<UIManager>()
    .Handler("OnDrinkBtnZevClick", &TavernInviteZevUIManager::OnDrinkBtnZevClick)
    .Handler("OnFeastBtnZevClick", &TavernInviteZevUIManager::OnFeastBtnZevClick)
    .Handler("OnSureZevClick", &TavernInviteZevUIManager::OnSureZevClick)
    .Handler("OnCloseZevClick", &TavernInviteZevUIManager::OnCloseZevClick)
    .Handler("OnCancelZevClick", &TavernInviteZevUIManager::OnCloseZevClick)
    .Handler("OnShadeZevClick", &TavernInviteZevUIManager::OnCloseZevClick)
    .Handler("OnCloseBtnZevClick", &TavernInviteZevUIManager::OnCloseBtnZevClick)
    .Handler("OnRuleZevClick", &TavernInviteZevUIManager::OnRuleZevClick)
    .Handler("OnBtnCloseFuncTipZevClick", &TavernInviteZevUIManager::OnBtnCloseFuncTipZevClick);
} // namespace zev
