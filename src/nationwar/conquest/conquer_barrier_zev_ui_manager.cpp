/*
 * Runs the window of one conquest city: it binds a server reply to the barrier markers, opens the
 * detail window for a clicked barrier and turns a fight message into a battle request.
 * ZevDoInitShow unpacks the parameters and, once the assets are cached, ZevLoadValue draws them;
 * ReloadBarrierInfo replaces BarriersInfo and draws again through the same method. A click stores
 * currentBarrierID, which the battle request reads later because the fight message does not name
 * the barrier. The message is followed just between enable and disable. Closing hands the city's
 * state back to the map's refresh action.
 */
#include "nationwar/conquest/conquer_barrier_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/nationwar/conquer_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/view/screens/battle_screen_hooks.h"
#include "boot/main_scene_hooks.h"
#include "city/city_hooks.h"
#include "city/kit/cached_open.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "nationwar/conquest/zev_conquer_barrier_list_item.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/shared_records.h"
#include "resources/audio_manager.h"
#include "ui/items/texture_loader.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"
#include "ui/zev_loading.h"

#include <string>
#include <utility>

namespace zev
{
using ConquerBarrierWindow = ConquerBarrierZevUIManager;

namespace
{
using kit::Facade;

// Keeps one entry per list element: a value that is not a string becomes an empty text instead of
// being dropped, so later positions do not shift. Anything but a list gives an empty list.
List<Text> TextsOf(const Variant& value)
{
    auto out = List<Text>::New();
    if (value.kind() == Variant::Kind::List)
        for (const Variant& v : value.AsList())
            out.Add(Text(v.kind() == Variant::Kind::String ? v.AsString() : std::string()));
    return out;
}

} // namespace

void ConquerBarrierWindow::ZevInitOther()
{
    ShowShadow = true;
    hideTopWindow = true;
    GameObject& root = gameObject();
    guanqia = services::At(root, &UITextureContainer::textures, 0);
    cityTitle = services::LabelAt(root, 0);
    val = services::LabelAt(root, 1);
    // Emptied first, so running the setup again cannot append a second set of markers.
    barriers.clear();
    for (std::size_t i = 0; i < BarrierCount; ++i)
    {
        GameObject* marker = services::ObjectAt(root, i).Get();
        if (!marker)
        {
            // An empty handle holds the place of a missing marker, because markers and reply
            // entries are paired by index. With marker 1 missing, barriers[2] still receives
            // info->barriers[2].
            barriers.emplace_back();
            continue;
        }
        auto* item = marker->GetComponent<ZevConquerBarrierListItem>();
        if (!item)
            item = &marker->AddComponent<ZevConquerBarrierListItem>();
        barriers.emplace_back(*item);
    }
    // Slots 0 to 3 of the object list are the markers, so the pass panel and its effect follow at
    // 4 and 5. Raising BarrierCount would make the marker loop run into them.
    passObj = services::ObjectAt(root, 4);
    if (GameObject* fxObject = services::ObjectAt(root, 5).Get())
        if (SkeletonPlayer* player = fxObject->GetComponent<SkeletonPlayer>())
            successFx = Handle<SkeletonPlayer>(*player);
}

// Reads the parameters by position and accepts a short list: what is absent becomes null, or false
// for isShow. The members must be set before the caching step, since ZevLoadValue takes no
// arguments and reads them from the window.
void ConquerBarrierWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const std::size_t count = pars ? pars.Count() : 0;
    BarriersInfo = count > 0 ? pars[0].AsShared<ZevBarrierInfoResp>() : nullptr;
    city = count > 1 ? pars[1].AsShared<ZevCity>() : nullptr;
    appointManager = count > 2 ? ConquerZevUIManager::ParRefresh(pars[2]) : nullptr;
    isShow = count > 3 && pars[3].kind() == Variant::Kind::Bool && pars[3].AsBool();
    std::vector<std::string> assets;
    for (const char* asset :
         {"ui_item_drop", "fx_ui_jiantou6", "ui_background_zlzy_xiaoguan01", "ui_background_zlzy_xiaoguan02"})
        ZevAddAsset(assets, Text(asset));
    kit::CacheThenBind(*this, std::move(assets), &ConquerBarrierWindow::ZevLoadValue, std::move(onFinished));
}

// Subscribes or unsubscribes once per change of state; a repeated call with the same value returns
// early, so one message cannot start two battles through a double subscription. Without a message
// center the flag stays as it was, and a later call can still do the work.
void ConquerBarrierWindow::Follow(bool on)
{
    auto* bus = MsgCenter::instance();
    if (!bus || on == following)
        return;
    following = on;
    // Built from the same handle and member function for both directions, so that the unsubscribe
    // names the action that was subscribed.
    const MsgAction action(Handle<ConquerBarrierWindow>(*this), &ConquerBarrierWindow::StartFightClick);
    if (on)
        bus->Subscribe(MsgDef::Notify_StartFightClick, action);
    else
        bus->Unsubscribe(MsgDef::Notify_StartFightClick, action);
}

void ConquerBarrierWindow::ZevDoEnable()
{
    Follow(true);
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayBg("music_main", true, 2, 1);
}

void ConquerBarrierWindow::ZevDoDisable()
{
    Follow(false);
}

void ConquerBarrierWindow::ZevDoAfterEnable()
{
    // The shadow is a shared instance and not part of this window, so its callback is tied to the
    // window's lifetime.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

// Draws the whole window from BarriersInfo and city, on opening and after each reload, and leaves
// it untouched when either is null. It therefore also has to undo earlier state, such as hiding
// the pass panel.
void ConquerBarrierWindow::ZevLoadValue()
{
    const Ref<ZevBarrierInfoResp>& info = BarriersInfo;
    if (!info || !city)
        return;
    std::size_t passed = 0;
    if (!info->barriersStatus.IsNull())
        for (const Ref<ZevBarrierDso>& status : info->barriersStatus)
            passed += status && status->isPass ? 1 : 0;
    // The target is the number of barriers, not of statuses: with four barriers and two statuses,
    // both passed, the count is 2 against 4 and the city is not complete. A null status counts as
    // not passed.
    const std::size_t total = info->barriers.IsNull() ? 0 : info->barriers.Count();
    if (passed == total && !isShow)
        StartRoutine("ShowPass", ShowPass());
    else
        SetActive(passObj, false);

    SetText(cityTitle, city->name);
    if (ui::TextureWidget* texture = guanqia.Get())
    {
        GameObject& object = texture->gameObject();
        auto* loader = object.GetComponent<TextureLoader>();
        (loader ? *loader : object.AddComponent<TextureLoader>())
            .reload(ResTableFullNameWrapper::GetItem(Text(ConquerZevUIManager::ConquerTbl),
                                                     Text(std::to_string(city->id)), Text("texture")),
                    nullptr);
    }

    auto onClick = Weak(*this, &ConquerBarrierWindow::OnBarrierZevClick);
    // A reply short of four barriers binds what it holds; the markers beyond keep their template look.
    for (std::size_t i = 0; i < barriers.size() && i < total; ++i)
        if (ZevConquerBarrierListItem* marker = barriers[i].Get())
            marker->ZevBindConfigValue(info->barriers[i], onClick);
    const std::size_t statuses = info->barriersStatus.IsNull() ? 0 : info->barriersStatus.Count();
    // Statuses go to markers by position, not by id, so the reply must list them in the same order
    // as its barriers.
    for (std::size_t i = 0; i < barriers.size() && i < statuses; ++i)
        if (ZevConquerBarrierListItem* marker = barriers[i].Get())
            marker->ZevBindStatusValue(info->barriersStatus[i]);
}

// Fills and shows the pass panel before its single wait. Nothing here hides the panel again; that
// is left to OnSureshowBtnZevClick or to a later ZevLoadValue.
Routine ConquerBarrierWindow::ShowPass()
{
    SetActive(passObj, true);
    if (SkeletonPlayer* player = successFx.Get())
        player->Play(0, player->animationName, false);
    SetText(val, kit::LocFormat("conquerBarrier_Pass", FormatArg(city ? city->name : Text(""))));
    co_await NextFrame();
}

void ConquerBarrierWindow::OnBarrierZevClick(const Ref<ZevBarrierDso>& BarrierDso, const Ref<ZevBarrier>& barrier)
{
    if (!BarrierDso || !barrier)
        return;
    if (BarrierDso->isPass)
    {
        kit::Toast("conquerBarrier_isPass");
        return;
    }
    // Remembered for ZevDoStartFightClick, which runs later from a message that carries generals
    // and skills but no barrier id.
    currentBarrierID = barrier->id;
    Ref<ZevBarrierItem> drops;
    if (BarriersInfo && !BarriersInfo->barrierItems.IsNull())
        for (const Ref<ZevBarrierItem>& item : BarriersInfo->barrierItems)
            if (item && item->barrierSid == currentBarrierID)
            {
                // The first entry for the barrier wins. Without one, drops stays null and an empty
                // Variant fills its slot below, which keeps the positions the detail window reads.
                drops = item;
                break;
            }
    const ZevHttpWrapper* facade = Facade();
    ResetAction reset = Weak(*this, &ConquerBarrierWindow::Zevreset);
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(BarrierDso));
    pars.Add(Variant::Shared(barrier));
    pars.Add(drops ? Variant::Shared(drops) : Variant());
    pars.Add(facade && BattleFormation(*facade) ? Variant::Shared(BattleFormation(*facade)) : Variant());
    pars.Add(BarriersInfo ? Variant::Shared(BarriersInfo->fightLimit) : Variant());
    // After a purchase the detail window holds a new allowance object of its own, so the remaining
    // count has to come back through this action.
    pars.Add(ConquerZevUIManager::RefreshPar(std::move(reset)));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_ConquerBarrierdetail"), pars, false, nullptr);
}

// Copies the remaining count into the reply kept here, so the next detail window opened from it
// starts with the bought fights.
void ConquerBarrierWindow::Zevreset(int32_t times)
{
    if (BarriersInfo && BarriersInfo->fightLimit)
        BarriersInfo->fightLimit->leaveFightCount = times;
}

void ConquerBarrierWindow::StartFightClick(const Variant& payload)
{
    // Only an object array is a fight; anything else on the bus is not ours to start.
    if (payload.kind() != Variant::Kind::List)
        return;
    ZevDoStartFightClick(payload.AsList());
}

// Builds the battle request from three sources: ids from this window, generals and skills from
// obj[0] and obj[1], and the boss from the cached formation. A shorter array leaves the matching
// request fields unset.
void ConquerBarrierWindow::ZevDoStartFightClick(const VariantList& obj)
{
    MainSceneHooks::showMainScene(false);
    auto req = MakeRef<ZevreqConquerBattleBegin>();
    req->stateId = city ? city->stateSid : 0;
    req->citySid = city ? city->id : 0;
    req->barrierSid = currentBarrierID;
    if (!obj.empty())
        req->wuJiangs = TextsOf(obj[0]);
    if (obj.size() > 1)
        req->wiseSkillIds = TextsOf(obj[1]);
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevFormation> formation = facade ? BattleFormation(*facade) : nullptr;
    req->bossID = formation ? formation->bossID : Text("");
    // Cleared before the battle, so that a star written by an earlier battle end does not carry
    // over.
    BattleScreenStatics::star = 0;
    UIController* controller = UIController::instance();
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(req));
    pars.Add(Variant(true));
    // Opened from the window currently on top according to the controller, with this window as the
    // fallback.
    ZevShowWindowWithOthersHide(Handle<GameObject>(current ? current->gameObject() : gameObject()),
                                Text("ui_win_BattleTemp"), pars, true, nullptr);
}

void ConquerBarrierWindow::ReloadBarrierInfo()
{
    if (!city)
        return;
    // The first barrier's difficulty stands for the whole set in the request; an empty list or a
    // null first entry sends 0.
    const int32_t difficulty = BarriersInfo && !BarriersInfo->barriers.IsNull() && BarriersInfo->barriers.Count() > 0 &&
                                       BarriersInfo->barriers[0]
                                   ? BarriersInfo->barriers[0]->difficulty
                                   : 0;
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevZlzyCityBarriers(*facade, city->stateSid, city->id, difficulty,
                        WhileAlive(*this,
                                   [this](const Ref<ZevBarrierInfoResp>& reply)
                                   {
                                       // A null reply keeps the old barriers on screen.
                                       if (!reply)
                                           return;
                                       BarriersInfo = reply;
                                       ZevLoadValue();
                                   }),
                        nullptr);
}

void ConquerBarrierWindow::OnCloseBtnZevClick(const Variant&)
{
    const int32_t stateSid = city ? city->stateSid : 0;
    // Both values are copied into the callback, so it can run after the window has gone back
    // without reading its members.
    auto refresh = appointManager;
    ZevReturnBack(Handle<GameObject>(gameObject()),
                  [refresh, stateSid]
                  {
                      if (refresh)
                          refresh(stateSid);
                  });
}

void ConquerBarrierWindow::OnshadowshowZevClick(const Variant& sender)
{
    OnCloseBtnZevClick(sender);
}

void ConquerBarrierWindow::OnSureshowBtnZevClick(const Variant& sender)
{
    SetActive(passObj, false);
    // Marks the celebration as seen, so a later ZevLoadValue on this window does not start it
    // again.
    isShow = true;
    OnCloseBtnZevClick(sender);
}

// Handlers are registered by name, so a renamed method needs its string kept in step with whatever
// refers to it. Marker clicks and the fight message are absent because they are bound in code.
ZEV_REGISTER_TYPE(ConquerBarrierZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &ConquerBarrierZevUIManager::OnCloseBtnZevClick)
    .Handler("OnshadowshowZevClick", &ConquerBarrierZevUIManager::OnshadowshowZevClick)
    .Handler("OnSureshowBtnZevClick", &ConquerBarrierZevUIManager::OnSureshowBtnZevClick);
} // namespace zev
