/*
 * Offers the convoy choices on three cards, lets the player pick guards in the formation window
 * and sends the start request. ZevDoInitShow stores the slot record and the choices, and
 * ZevLoadValue redraws the cards from items and currentItem, which a card click replaces through
 * OnItemZevClick. OnSureZevClick opens the formation window and hands it ZevOnFormationGuard as
 * the callback. That callback builds the request from huBaoItem, currentItem and the confirmed
 * names, so both members must still be set when it runs. The opener's refresh runs after a
 * successful start, not after a plain close.
 */
#include "nationwar/escort/hubaodetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/nationwar/conquest_escort_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "nationwar/escort/escort_widgets.h"
#include "nationwar/escort/zev_hu_song_item_prop.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/nation_war_escort.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/zev_loading.h"

#include <memory>
#include <string>

namespace zev
{
using HubaodetailWindow = hubaodetailZevUIManager;
using Card = ZevHuSongItemProp;

namespace
{
// Null when there is no controller or its window handle is empty, so a caller needs a fallback
// object.
UIManager* TopWindow()
{
    UIController* controller = UIController::instance();
    return controller ? controller->uiManager.Get() : nullptr;
}

// Keeps the order of the choices and shares the records rather than cloning them. Null entries are
// dropped, and a null input gives an empty list, so the result can be counted without a check.
List<Ref<ZevHuSongItem>> OfType(const List<Ref<ZevHuSongItem>>& choices, int32_t type)
{
    auto out = List<Ref<ZevHuSongItem>>::New();
    if (choices)
        for (const Ref<ZevHuSongItem>& choice : choices)
            if (choice && choice->type == type)
                out.Add(choice);
    return out;
}

using escort_widgets::SetActive;
} // namespace

void HubaodetailWindow::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    // Cleared first so that a repeated init leaves CardCount entries instead of appending a second
    // set.
    props.clear();
    for (size_t i = 0; i < CardCount; ++i)
    {
        GameObject* card = At(gameObject(), &ObjectListContainer::pars, i).Get();
        if (!card)
        {
            // An empty handle keeps the place of a missing card. ZevLoadValue uses the index in
            // props as the convoy type, so skipping the entry would shift the later cards to the
            // wrong type.
            props.emplace_back();
            continue;
        }
        // A card component already on the object is reused, so the object does not end up with
        // two.
        Card* existing = card->GetComponent<Card>();
        props.emplace_back(existing ? *existing : card->AddComponent<Card>());
    }
}

void HubaodetailWindow::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
    {
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
    }
}

Ref<ZevHuSongItem> HubaodetailWindow::FirstChoice(const List<Ref<ZevHuSongItem>>& choices)
{
    if (!choices)
        return nullptr;
    for (const Ref<ZevHuSongItem>& choice : choices)
        if (choice && choice->type == static_cast<int32_t>(ZevEHuBaoType::Silver) &&
            choice->grade == static_cast<int32_t>(ZevEHuBaoGrade::High))
            return choice;
    // The fallback is the first entry as it stands, which is null if that entry is null;
    // ZevLoadValue and OnSureZevClick both check for that.
    return choices.Count() > 0 ? choices[0] : nullptr;
}

void HubaodetailWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Both parameters are optional. Without a slot record the cards still show, but OnSureZevClick
    // returns early.
    huBaoItem = pars && pars.Count() > 0 ? pars[0].AsShared<ZevHuBaoItem>() : nullptr;
    updateValue = pars && pars.Count() > 1 ? ParAction(pars[1]) : nullptr;
    const ZevHttpWrapper* facade = kit::Facade();
    items = facade ? ZevGetHuSongItems(*facade) : List<Ref<ZevHuSongItem>>();
    // From here on items is a real list, possibly empty, so ZevLoadValue can loop over it without
    // a null check.
    if (!items)
        items = List<Ref<ZevHuSongItem>>::New();
    // Must come before ZevLoadValue, which passes the type of currentItem to the cards.
    currentItem = FirstChoice(items);
    ZevLoadValue();
    if (onFinished)
        onFinished();
}

void HubaodetailWindow::ZevLoadValue()
{
    // Counts the High grade entries, which caps how many cards may show. With two of them, cards 0
    // and 1 can show and card 2 stays hidden.
    size_t shown = 0;
    for (const Ref<ZevHuSongItem>& choice : items)
        if (choice && choice->grade == static_cast<int32_t>(ZevEHuBaoGrade::High))
            ++shown;
    // No card index is -1, so without a current choice the value matches none of the card types.
    const int32_t currentType = currentItem ? currentItem->type : -1;
    auto click = Weak(*this, &HubaodetailWindow::OnItemZevClick);
    for (size_t i = 0; i < props.size(); ++i)
    {
        Card* card = props[i].Get();
        if (!card)
            continue;
        // The card index doubles as the convoy type: card 1 receives the choices of type 1, in all
        // their grades.
        const List<Ref<ZevHuSongItem>> ofType = OfType(items, static_cast<int32_t>(i));
        // A card without a choice of its type would have nothing to start.
        const bool show = i < shown && ofType.Count() > 0;
        card->gameObject().SetActive(show);
        if (show)
            card->BindValue(ofType, currentType, click);
    }
}

void HubaodetailWindow::OnItemZevClick(const Ref<ZevHuSongItem>& item)
{
    // Set before the redraw, because each shown card is bound again with the new current type.
    currentItem = item;
    ZevLoadValue();
}

void HubaodetailWindow::OnSureZevClick(const Variant&)
{
    const ZevHttpWrapper* facade = kit::Facade();
    // Without a convoy on offer there is nothing the guards could start.
    ZEV_FAIL_NULL(facade);
    if (!huBaoItem || !currentItem)
        return;
    auto filter = std::make_shared<pveformationZevUIManager::Condition>(
        [](const Ref<WuJiangBase>& general)
        {
            // The facade is looked up again on each call, since the filter runs later than this
            // method and should not hold on to the pointer fetched above.
            const ZevHttpWrapper* f = kit::Facade();
            return general && general->isWuJiang && f && !ZevHuBaoWuJiangExist(*f, general->name);
        });
    // This is static state of the formation window, so it is replaced before the window is shown;
    // otherwise the ids from an earlier opening would still be there.
    pveformationZevUIManager::OtherFormationWiseSkillId() = ZevGetHubaoItemsWiseskillIds(*facade);
    auto guard =
        std::make_shared<pveformationZevUIManager::FightAction>(Weak(*this, &HubaodetailWindow::ZevOnFormationGuard));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"),
                  Pars{Variant::Shared(huBaoItem->formation), Variant::Shared(guard), Variant(kit::Loc("hubaoshouwei")),
                       Variant::Shared(filter)},
                  true, nullptr);
    // The grade shown on the chosen card is the one that starts.
    if (currentItem)
        for (const auto& prop : props)
            if (const Card* card = prop.Get(); card && card->CurrentItem() && card->CurrentItem()->type == currentItem->type)
            {
                // A card may show another grade than currentItem holds for the same type.
                // ZevOnFormationGuard reads currentItem when the guards are confirmed, so this
                // swap decides the grade that is sent. If no card matches, the earlier choice
                // stays.
                currentItem = card->CurrentItem();
                break;
            }
}

void HubaodetailWindow::ZevOnFormationGuard(const VariantList& obj)
{
    auto names = List<Text>::New();
    auto skills = List<Text>::New();
    // A non-string entry becomes an empty name, because position is the guard's slot: "a", null,
    // "b" must stay three entries. Skill ids below carry no slot, so there non-strings are
    // dropped.
    if (!obj.empty() && obj[0].kind() == Variant::Kind::List)
        for (const Variant& v : obj[0].AsList())
            names.Add(Text(v.kind() == Variant::Kind::String ? v.AsString() : std::string()));
    if (obj.size() > 1 && obj[1].kind() == Variant::Kind::List)
        for (const Variant& v : obj[1].AsList())
            if (v.kind() == Variant::Kind::String)
                skills.Add(Text(v.AsString()));
    // Checked before the request is built, so a rejected line-up sends nothing.
    if (!ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(names)))
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!huBaoItem || !currentItem)
        return;
    auto req = MakeRef<ZevStartHuSongReq>();
    req->wuJiangs = names;
    req->pos = huBaoItem->pos;
    req->type = currentItem->type;
    req->grade = currentItem->grade;
    req->wiseSkillIds = skills;
    const Ref<ZevFormation> main = BattleFormation(*facade);
    // A missing battle formation sends an empty boss id; the start is not blocked by it.
    req->bossID = main ? main->bossID : Text("");
    ZevStartHuSong(*facade, req,
                   WhileAlive(*this,
                              [this](bool started)
                              {
                                  if (!started)
                                      return;
                                  UIManager* top = TopWindow();
                                  // Copied into a local so that the inner callback captures the
                                  // action itself and not this window, which may be gone once the
                                  // way back has finished.
                                  Action refresh = updateValue;
                                  ZevReturnBack(Handle<GameObject>(top ? top->gameObject() : gameObject()), 2,
                                                [refresh]
                                                {
                                                    if (refresh)
                                                        refresh();
                                                });
                              }),
                   nullptr);
}

void HubaodetailWindow::OnCloseBtnZevClick(const Variant&)
{
    // Serves both the close button and the click on the shadow. It passes no callback, so
    // updateValue is not run here.
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// OnItemZevClick needs no entry by name, because the cards receive it directly through BindValue.
ZEV_REGISTER_TYPE(hubaodetailZevUIManager)
    .Base<UIManager>()
    .Handler("OnSureZevClick", &hubaodetailZevUIManager::OnSureZevClick)
    .Handler("OnCloseBtnZevClick", &hubaodetailZevUIManager::OnCloseBtnZevClick);
} // namespace zev
