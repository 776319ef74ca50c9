/*
 * Runs the window where a player buys a gold visit or sends out a timed silver patrol, then
 * collects the rewards. initLookFor holds the state of both: ZevDoInitShow fills it, server
 * replies are copied into it, and the bind methods and ShowLookForAnimation redraw labels,
 * countdown and route marker from it. A silver patrol moves through lookForStatus 0 (can start), 1
 * (under way, counted down locally and open to speed-ups) and 2 (reward waiting). Widgets are
 * found by position in the root's containers, so ZevInitOther has to agree with the layout of the
 * prefab.
 */
#include "nationwar/conquest/conquer_look_for_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/nationwar/conquer_api.h"
#include "api/nationwar/conquest_escort_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "city/services/services_widgets.h"
#include "core/anim/my_tween.h"
#include "core/debuger.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "nationwar/conquest/conquest_widgets.h"
#include "nationwar/conquest/zev_look_for_answer_item.h"
#include "nationwar/conquest/zev_random_event_manager.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "resources/sdk_report_hooks.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/zev_received_item_scroll_list.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace zev
{
using ConquerLookForWindow = ConquerLookForZevUIManager;

namespace
{
constexpr std::size_t AnswerCount = 4;
// The answer items take object slots 10 to 13 (10 + AnswerCount - 1), so the next single object in
// ZevInitOther is slot 14. Changing either constant shifts that boundary.
constexpr std::size_t FirstAnswerObject = 10;
// Number of fight-soul rewards in one batch from which ShowReward switches to the separate
// fight-soul list: 4 still use the normal list, 5 do not.
constexpr int32_t FightSoulListFrom = 5;
// Length of a whole patrol in milliseconds, since 3600000 ms make one hour. It is the divisor for
// the marker's progress, so it has to be in the same unit as nextRecoverTime. The cast comes first
// to keep the product in 64 bits.
constexpr int64_t FullPatrol = int64_t{ConquerLookForWindow::LookForTotalTime} * 3600000;
// Duration of the shrink animation of one reward item. Items are revealed one after another, so
// ten items take about two seconds.
constexpr float RevealSeconds = 0.2f;
// How long a gold visit waits after starting the tenglong effect before the rewards appear.
constexpr float DragonSeconds = 2.0f;

using kit::Facade;

// Gives null when there is no facade, so callers have to test the result before reading gold or
// silver.
Ref<ZevPlayerInfo> Player()
{
    const ZevHttpWrapper* facade = Facade();
    return facade ? facade->ZevPlayerInfo() : nullptr;
}

// Finds the component on the host and adds it when it is absent, so binding does not depend on the
// prefab already carrying it. An empty host gives an empty handle.
template <class T> Handle<T> LookForEnsure(const Handle<GameObject>& host)
{
    GameObject* o = host.Get();
    if (!o)
        return Handle<T>();
    T* c = o->GetComponent<T>();
    return Handle<T>(c ? *c : o->AddComponent<T>());
}

// Unlike LookForEnsure this adds nothing: a host without the component gives an empty handle, and
// the code that plays the effect checks for that.
template <class T> Handle<T> Part(const Handle<GameObject>& host)
{
    GameObject* o = host.Get();
    T* c = o ? o->GetComponent<T>() : nullptr;
    return c ? Handle<T>(*c) : Handle<T>();
}

bool StartsWith(const Text& text, std::string_view prefix)
{
    return text.str().starts_with(prefix);
}

// Reads a state's marker position from the state table, using the decimal id as row key. Both
// coordinates must parse; if one is missing there is no point at all, so the marker is not placed
// at a half-valid position.
std::optional<Vector3> RoutePoint(int32_t stateID)
{
    const Text row(std::to_string(stateID));
    const auto x = conquest_widgets::Decimal(
        ResTableFullNameWrapper::GetItem(Text(ConquerLookForWindow::StateTable), row, Text("routePos_x")));
    const auto y = conquest_widgets::Decimal(
        ResTableFullNameWrapper::GetItem(Text(ConquerLookForWindow::StateTable), row, Text("routePos_y")));
    if (!x || !y)
        return std::nullopt;
    return Vector3{*x, *y, 0};
}

// Builds a localisation key from a prefix and a number, so status 2 with
// "conquerVisit_tianziresp_" looks up "conquerVisit_tianziresp_2". A new status value therefore
// needs a matching text entry.
Text Keyed(const char* prefix, int32_t number)
{
    const std::string key = prefix + std::to_string(number);
    return kit::Loc(key);
}

// Pads to at least two digits and does not cut longer values: 7 gives "07", 123 stays "123".
std::string TwoDigitsOf(int64_t v)
{
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// Speed-up materials are addressed by position: index 0 is used for the "5" button and index 1 for
// the "10" button. A missing list or a short one gives null, which callers treat as not having the
// material.
Ref<ZevSpendMat> MatAt(const Ref<ZevSilverLookFor>& silver, std::size_t index)
{
    if (!silver || silver->horesSpend.IsNull() || index >= silver->horesSpend.Count())
        return nullptr;
    return silver->horesSpend[index];
}

// Counts 0 when the facade or the material is missing, so the labels still show a number.
int32_t BagCount(const Ref<ZevSpendMat>& mat)
{
    const ZevHttpWrapper* facade = Facade();
    return facade && mat ? ZevGetPackageItemNum(*facade, mat->name) : 0;
}

// Asks the top bar when one exists and otherwise compares with the player record directly. Without
// a player record the answer is no.
bool EnoughGold(int32_t need)
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        return bar->CheckGold(need);
    const Ref<ZevPlayerInfo> player = Player();
    return player && player->gold >= need;
}

// Same order as EnoughGold: the top bar decides if present, the player record is the fallback.
bool EnoughSilver(int32_t need)
{
    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
        return bar->CheckSilver(need);
    const Ref<ZevPlayerInfo> player = Player();
    return player && player->silver >= need;
}

} // namespace

// An index beyond the collected labels gives an empty handle, which makes SetLabel do nothing.
// That also covers calls made before ZevInitOther has filled the list.
Handle<ui::Label> ConquerLookForWindow::LabelAt(std::size_t index) const
{
    return index < labels.size() ? labels[index] : Handle<ui::Label>();
}

void ConquerLookForWindow::SetLabel(std::size_t index, const Text& text) const
{
    if (ui::Label* l = LabelAt(index).Get())
        l->SetText(text.str());
}

Handle<GameObject> ConquerLookForWindow::Self()
{
    return Handle<GameObject>(gameObject());
}

// Without a facade the result is an empty list rather than a null one; ZevShowcase would then
// count every general as not yet owned.
List<Text> ConquerLookForWindow::OwnedNames() const
{
    const ZevHttpWrapper* facade = Facade();
    return facade ? GetAllWuJiangNames(*facade) : List<Text>::New();
}

// Price in gold for finishing the patrol at once: 200 per 1440 minutes (one day), rounded down,
// but at least 10. 79 minutes give 15800, below the limit, so 10; 80 minutes give 16000 / 1440 =
// 11; 480 minutes give 66. The product is formed in 64 bits so that a large minute count cannot
// overflow.
int32_t ConquerLookForWindow::ZevCalculateSpendGold(int32_t minutes)
{
    const int64_t scaled = int64_t{minutes} * 200;
    if (scaled < 15840)
        return 10;
    return static_cast<int32_t>(scaled / 1440);
}

// Formats as hours:minutes:seconds, dropping the part below one second and treating negative input
// as zero. 3661000 gives "01:01:01". Hours do not roll over into days, so 100 hours show as
// "100:00:00".
Text ConquerLookForWindow::ZevTimeText(int64_t milliseconds)
{
    const int64_t seconds = milliseconds > 0 ? milliseconds / 1000 : 0;
    return Text(Format("{0}:{1}:{2}", {FormatArg(TwoDigitsOf(seconds / 3600)), FormatArg(TwoDigitsOf(seconds / 60 % 60)),
                                       FormatArg(TwoDigitsOf(seconds % 60))}));
}

// Collects widgets purely by slot number, so the indices here must follow the order in the root's
// containers. The lists are cleared before being filled, so a second call does not append a second
// set.
void ConquerLookForWindow::ZevInitOther()
{
    GameObject& root = gameObject();
    silverLookForBtn = services::ObjectAt(root, 0);
    LookForObj = services::ObjectAt(root, 1);
    timeObj = services::ObjectAt(root, 2);
    rewardPanel = services::ObjectAt(root, 3);
    itemList = LookForEnsure<ZevReceivedItemScrollList>(services::ObjectAt(root, 4));
    fightSoulList = LookForEnsure<ZevReceivedItemScrollList>(services::ObjectAt(root, 5));
    routeObj = services::ObjectAt(root, 6);
    restTimeObj = services::ObjectAt(root, 7);
    randomEventObj = services::ObjectAt(root, 8);
    randomEventList = LookForEnsure<ZevRandomEventManager>(randomEventObj);
    querstionPanel = services::ObjectAt(root, 9);
    answerItems.clear();
    for (std::size_t i = 0; i < AnswerCount; ++i)
        answerItems.push_back(LookForEnsure<ZevLookForAnswerItem>(services::ObjectAt(root, FirstAnswerObject + i)));
    silverObj = services::ObjectAt(root, 14);
    silverLookForFx = Part<SkeletonPlayer>(services::ObjectAt(root, 15));
    GoldRewardFx = Part<SkeletonPlayer>(services::ObjectAt(root, 16));
    labels.clear();
    // Missing labels are still pushed as they come back, because dropping one would shift the
    // later labels away from the index constants that SetLabel uses.
    for (std::size_t i = 0; i < LabelCount; ++i)
        labels.push_back(services::LabelAt(root, i));
    questioner = services::SpriteAt(root, 0);
    tenglong = services::At(root, &UI3DFxContainer::ui3dFx, 0);

    using Click = void (ConquerLookForWindow::*)(Handle<GameObject>);
    // Position in this table is the position of the click wrapper it is bound to. Entry 2 must
    // stay ReLoadLookForClick, because reloadBtn is taken from wrapper 2 below. Two wrappers share
    // ZevCloseReward.
    static constexpr Click Actions[] = {&ConquerLookForWindow::ZevCloseReward,
                                        &ConquerLookForWindow::ZevCloseReward,
                                        &ConquerLookForWindow::ReLoadLookForClick,
                                        &ConquerLookForWindow::UpSpeedFive,
                                        &ConquerLookForWindow::UpSpeedTen,
                                        &ConquerLookForWindow::UpSpeedNow,
                                        &ConquerLookForWindow::ZevCloseRestTimePanel,
                                        &ConquerLookForWindow::ZevCloesQuestionPanel};
    clicks.clear();
    for (std::size_t i = 0; i < std::size(Actions); ++i)
    {
        const Handle<OnClickWrapper> wrapper = services::At(root, &OnClickContainer::onClickWrappers, i);
        // Pushed even when empty, so that clicks[2] still means wrapper 2 if an earlier one is
        // absent.
        clicks.push_back(wrapper);
        if (OnClickWrapper* w = wrapper.Get())
            w->onClick = Weak(*this, Actions[i]);
    }
    if (clicks.size() > 2 && clicks[2])
        reloadBtn = Handle<GameObject>(clicks[2]->gameObject());
}

// Takes the state from the first parameter and fills the gaps with default records. After this
// initLookFor and both of its parts are non-null, which the click handlers and bind methods rely
// on since they dereference them unchecked. Later replies are copied into these same objects
// instead of replacing them.
void ConquerLookForWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    initLookFor = pars && pars.Count() > 0 ? pars[0].AsShared<ZevInitConquerLookFor>() : nullptr;
    if (!initLookFor)
        initLookFor = MakeRef<ZevInitConquerLookFor>();
    if (!initLookFor->goldLookFor)
        initLookFor->goldLookFor = MakeRef<ZevGoldLookFor>();
    if (!initLookFor->silverLookFor)
        initLookFor->silverLookFor = MakeRef<ZevSilverLookFor>();
    // While a patrol is under way (status 1) the visit panel starts hidden; in the other states it
    // is shown straight away.
    SetActive(LookForObj, initLookFor->silverLookFor->lookForStatus != 1);
    SetActive(restTimeObj, false);
    ZevBindGoldLookforValue();
    ZevBindSliverLookforValue();
    GetRandomEvent();
    ObjectCache* cache = ObjectCache::instance();
    // Both callbacks report onFinished, so the caller is not left waiting. Only the first touches
    // members; the second captures nothing but onFinished and so does not need the window.
    auto cached = WhileAliveOr(
        *this,
        [this, onFinished]
        {
            if (onFinished)
                onFinished();
            const ZevSilverLookFor& silver = *initLookFor->silverLookFor;
            ShowLookForAnimation(silver.visitStateID, silver.nextVisitStateID, silver.nextRecoverTime);
        },
        [onFinished]
        {
            if (onFinished)
                onFinished();
        });
    // Without a cache there is nothing to load, so the completion step runs directly. The return
    // matters: the callback is moved into the cache call below and must run through one path only.
    if (!cache)
    {
        cached();
        return;
    }
    cache->CacheAssets(false, Group, nullptr, std::move(cached), {"ui_item_receiveditem"});
}

void ConquerLookForWindow::ZevDoEnable()
{
    if (ZevMainSceneLoader* loader = ZevMainSceneLoader::instance())
        loader->ShowScene(true);
}

// Stops the countdown with the window. Nothing else lowers nextRecoverTime by the second, so it
// keeps its last value until new state arrives or the countdown is started again.
void ConquerLookForWindow::ZevDeActive()
{
    UIManager::ZevDeActive();
    StopRoutine("ShowLookForTime");
}

void ConquerLookForWindow::ZevdoHide()
{
    UIManager::ZevdoHide();
    StopRoutine("showItemFx");
}

// Checks the remaining visits first, then the gold. With enough gold the player confirms the price
// and StartGoldLookFor sends the request; without it the dialog leads to the top bar's gold
// purchase instead.
void ConquerLookForWindow::OnGoldLookForBtnZevClick(const Variant&)
{
    const ZevGoldLookFor& gold = *initLookFor->goldLookFor;
    if (gold.leaveCount <= 0)
    {
        kit::Toast("conquerVisit_GoldLookingForNoCount");
        return;
    }
    if (EnoughGold(gold.needGold))
    {
        ZevShowBuyCountAlertView(kit::Loc("tip"), kit::Loc("ConquerLookFor_GoldLookforTip"), gold.needGold,
                                 kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                                 Weak(*this, &ConquerLookForWindow::StartGoldLookFor), false, Text("ui_com_yuanbao"));
        return;
    }
    ZevShowAlertView(kit::Loc("BuyTitle"), kit::Loc("NotEnoughMoneyToGlodLookFor"), kit::Loc("cancel"), nullptr,
                     kit::Loc("sure"),
                     WhileAlive(*this,
                                [this]
                                {
                                    if (ZevTopWindowContent* bar = ZevTopWindowContent::instance())
                                        bar->AddGold(Self());
                                }),
                     false);
}

// The action depends on status and remaining time together: 0 with no time left starts a patrol, 1
// with time left opens the speed-up panel, 2 with no time left collects the reward. Other pairs,
// such as status 1 at zero while the server's answer is pending, do nothing.
void ConquerLookForWindow::OnSliverLookForBtnZevClick(const Variant&)
{
    const ZevSilverLookFor& silver = *initLookFor->silverLookFor;
    const int64_t left = silver.nextRecoverTime;
    if (silver.lookForStatus == 0 && left <= 0)
        StartSilverLookFor();
    else if (silver.lookForStatus == 1 && left > 0)
        SetActive(restTimeObj, true);
    else if (silver.lookForStatus == 2 && left <= 0)
        RewardSilverLookFor();
}

void ConquerLookForWindow::OnLookForZevClick(const Variant&)
{
    if (GameObject* o = LookForObj.Get())
        o->SetActive(!o->activeSelf());
}

void ConquerLookForWindow::OnCloseLookForZevClick(const Variant&)
{
    SetActive(LookForObj, false);
}

void ConquerLookForWindow::OnCloseRestTimeZevClick(const Variant&)
{
    SetActive(restTimeObj, false);
}

void ConquerLookForWindow::ZevCloseRestTimePanel(Handle<GameObject>)
{
    SetActive(restTimeObj, false);
}

void ConquerLookForWindow::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Self(), 1, nullptr);
}

// Setting isShowFx again makes the next visit play its opening effect, which ReLoadLookForClick
// had switched off for repeats from the reward panel.
void ConquerLookForWindow::ZevCloseReward(Handle<GameObject>)
{
    SetActive(rewardPanel, false);
    SetActive(LookForObj, true);
    isShowFx = true;
}

// Repeats the gold visit from the reward panel. Clearing isShowFx skips the two-second opening,
// and isStopItemFx tells a running showItemFx to finish its remaining items at once.
void ConquerLookForWindow::ReLoadLookForClick(Handle<GameObject>)
{
    isShowFx = false;
    isStopItemFx = true;
    StartGoldLookFor();
}

// Needs at least needCount of the material at index 0. A missing material entry gives the same
// message as too few in the bag.
void ConquerLookForWindow::UpSpeedFive(Handle<GameObject>)
{
    const Ref<ZevSpendMat> mat = MatAt(initLookFor->silverLookFor, 0);
    if (!mat || BagCount(mat) < mat->needCount)
    {
        kit::Toast("conquerVisit_jiasu5LingpaiNotEnough");
        return;
    }
    UptoSpeed(mat);
}

void ConquerLookForWindow::UpSpeedTen(Handle<GameObject>)
{
    const Ref<ZevSpendMat> mat = MatAt(initLookFor->silverLookFor, 1);
    if (!mat || BagCount(mat) < mat->needCount)
    {
        kit::Toast("conquerVisit_jiasu10LingpaiNotEnough");
        return;
    }
    UptoSpeed(mat);
}

// A null material tells UptoSpeed to pay with gold. curSpendGoldCount is the price last computed
// by the countdown and serves here as the affordability check; the amount reported and shown later
// is the one in the server's reply.
void ConquerLookForWindow::UpSpeedNow(Handle<GameObject>)
{
    if (!EnoughGold(curSpendGoldCount))
        return;
    UptoSpeed(nullptr);
}

void ConquerLookForWindow::ZevBindGoldLookforValue()
{
    const ZevGoldLookFor& gold = *initLookFor->goldLookFor;
    SetLabel(leaveCount, Text(Format(kit::Loc("conquerVisit_Leavecount"),
                                     {FormatArg(gold.leaveCount), FormatArg(gold.totalCount)})));
    SetLabel(goldCount, Text(std::to_string(gold.needGold)));
}

void ConquerLookForWindow::StartGoldLookFor()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Names owned are recorded before the request, because ZevShowcase compares the rewards with
    // them to tell new generals. Read after the reply, the list could already hold the ones just
    // won.
    allWuJiangs = OwnedNames();
    // Reported once the server took the visit: a refusal spends nothing.
    const int32_t price = initLookFor->goldLookFor->needGold;
    ZevConquerGoldLookFor(
        *facade,
        WhileAlive(*this,
                   [this, price](const Ref<ZevrespTianziLookFor>& reply)
                   {
                       if (!reply)
                           return;
                       if (reply->status != 0)
                       {
                           kit::ToastText(Keyed("conquerVisit_tianziresp_", reply->status));
                           return;
                       }
                       GenSDKHelper::ReportSpend(price, Text("ZlzyGoldVisit"));
                       // Copied before the routine starts, so the reward panel shows the new count
                       // and the price of the next visit. The price to report was captured earlier
                       // for the same reason.
                       if (reply->goldLookFor)
                           initLookFor->goldLookFor->CopyFrom(reply->goldLookFor);
                       rewardItems = reply->rewards.IsNull() ? List<Ref<ZevRewardItem>>::New() : reply->rewards;
                       StartRoutine("ShowGlodLookForFx", ShowGlodLookForFx(Handle<ConquerLookForWindow>(*this)));
                   }),
        nullptr);
}

// Shows the outcome of a gold visit, after the opening effect if isShowFx is set and immediately
// otherwise. It works through a handle because the window may be destroyed during the wait, hence
// the check after it.
Routine ConquerLookForWindow::ShowGlodLookForFx(Handle<ConquerLookForWindow> self)
{
    if (UI3DFX* fx = self->tenglong.Get())
        fx->Stop();
    if (self->isShowFx)
    {
        SetActive(self->LookForObj, false);
        if (UI3DFX* fx = self->tenglong.Get())
            fx->Play();
        co_await WaitRealSeconds(DragonSeconds);
        if (!self)
            co_return;
    }
    self->ShowReward(self->rewardItems, true);
    self->ZevBindGoldLookforValue();
}

// Fills one of two lists and hides the other, depending on how many names start with "fightsoul_".
// With 5 or more the fight-soul list is used without item-by-item reveal, and the method returns
// before the generals' window is considered. Otherwise the items are revealed in turn and
// ShowWuJiangs follows.
void ConquerLookForWindow::ShowReward(const List<Ref<ZevRewardItem>>& items, bool isCanReload)
{
    SetActive(rewardPanel, true);
    if (SkeletonPlayer* fx = GoldRewardFx.Get(); fx && !fx->animationName.empty())
        fx->Play(0, fx->animationName, false);
    SetActive(reloadBtn, isCanReload);
    const ZevGoldLookFor& gold = *initLookFor->goldLookFor;
    SetLabel(reGold, Text(std::to_string(gold.needGold)));
    SetLabel(reLevelCount, Text(Format(kit::Loc("conquerVisit_Leavecount"),
                                       {FormatArg(gold.leaveCount), FormatArg(gold.totalCount)})));
    const List<Ref<ZevRewardItem>> rewards = items.IsNull() ? List<Ref<ZevRewardItem>>::New() : items;
    int32_t fightSouls = 0;
    for (const Ref<ZevRewardItem>& item : rewards)
    {
        if (!item)
            continue;
        SdkReportHooks::logUnlockedAchievementItem(item->itemName);
        fightSouls += StartsWith(item->itemName, "fightsoul_") ? 1 : 0;
    }
    if (fightSouls >= FightSoulListFrom)
    {
        SetActive(itemList.Get() ? Handle<GameObject>(itemList->gameObject()) : Handle<GameObject>(), false);
        if (ZevReceivedItemScrollList* list = fightSoulList.Get())
        {
            list->gameObject().SetActive(true);
            list->UpdateList(rewards, 0);
            StartRoutine(ShowFx(Handle<ConquerLookForWindow>(*this), true));
        }
        return;
    }
    SetActive(fightSoulList.Get() ? Handle<GameObject>(fightSoulList->gameObject()) : Handle<GameObject>(), false);
    if (ZevReceivedItemScrollList* list = itemList.Get())
    {
        list->gameObject().SetActive(true);
        List<Ref<ZevRewardItem>> copy = List<Ref<ZevRewardItem>>::New();
        for (const Ref<ZevRewardItem>& item : rewards)
            copy.Add(item);
        list->UpdateList(copy, 0);
        list->Reposition();
        // A reveal left over from the previous batch is stopped first; two running together would
        // both change the reload button and isStopItemFx.
        StopRoutine("showItemFx");
        StartRoutine("showItemFx", showItemFx(Handle<ConquerLookForWindow>(*this), list->ZevItems()));
        StartRoutine(ShowFx(Handle<ConquerLookForWindow>(*this), false));
    }
    ShowWuJiangs(rewards);
}

// Picks the rewards whose name starts with "wujiang_" and marks each as new or known. Known means
// owned before the visit or already listed in this batch: two copies of an unowned general give
// two entries, the first new and the second not. Duplicates are kept, and a null owned list leaves
// only the check within the batch.
ZevShowWuJiangItems ConquerLookForWindow::ZevShowcase(const List<Ref<ZevRewardItem>>& items, const List<Text>& owned)
{
    ZevShowWuJiangItems list;
    if (items.IsNull())
        return list;
    for (const Ref<ZevRewardItem>& item : items)
    {
        if (!item || !StartsWith(item->itemName, "wujiang_"))
            continue;
        bool known = false;
        for (const ZevShowWuJiangItem& shown : list)
            known = known || shown.itemName == item->itemName;
        if (!owned.IsNull())
            for (const Text& name : owned)
                known = known || name == item->itemName;
        list.emplace_back(item->itemName,
                          ResTableFullNameWrapper::GetIntItem(Text("actor"), item->itemName, Text("initialstar")),
                          !known);
    }
    return list;
}

// Opens the window for won generals only if there is at least one, using the names recorded before
// the request.
void ConquerLookForWindow::ShowWuJiangs(const List<Ref<ZevRewardItem>>& items)
{
    auto list = std::make_shared<ZevShowWuJiangItems>(ZevShowcase(items, allWuJiangs));
    if (list->empty())
        return;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(list));
    if (UIController* controller = UIController::instance())
        controller->ShowWindow(Self(), Text("ui_win_showwujiang"), pars, true, nullptr);
}

// Repositions the list one frame after it was filled. For the normal list this comes on top of the
// immediate call in ShowReward; for the fight-soul list it is the only one.
Routine ConquerLookForWindow::ShowFx(Handle<ConquerLookForWindow> self, bool isFightSoul)
{
    co_await NextFrame();
    if (!self)
        co_return;
    if (ZevReceivedItemScrollList* list = (isFightSoul ? self->fightSoulList : self->itemList).Get())
        list->Reposition();
}

// Hides the items, then shows them one by one while each shrinks from 1.2 to normal size. The
// vector is taken by value so that the coroutine owns its handles across suspensions. The reload
// button is disabled until the end.
Routine ConquerLookForWindow::showItemFx(Handle<ConquerLookForWindow> self, std::vector<Handle<GameObject>> items)
{
    ZevDisableButton(self->reloadBtn);
    // Clears a stop request left by ReLoadLookForClick; otherwise this reveal would count as
    // interrupted from its first item.
    self->isStopItemFx = false;
    co_await NextFrame();
    if (!self)
        co_return;
    for (const Handle<GameObject>& item : items)
        SetActive(item, false);
    // Tests self first, as the later terms dereference it. An interruption skips only the
    // animation: the loop below still activates the remaining items and gives them their normal
    // size.
    const auto interrupted = [&self]
    { return !self || self->isStopItemFx || !self->isActiveAndEnabled() || self->gameObject().IsPendingDestroy(); };
    for (const Handle<GameObject>& item : items)
    {
        GameObject* o = item.Get();
        if (!o)
            continue;
        o->SetActive(true);
        const float start = Time::realTime();
        while (!interrupted())
        {
            // Capped at 1 so that a long frame ends exactly at scale 1.0 instead of overshooting.
            // After 0.1 s t is 0.5, and from 0.2 s on the loop breaks.
            const float t = std::min(1.0f, (Time::realTime() - start) / RevealSeconds);
            const float s = LocalUtils::Animations::MyTween::EaseInCirc(1.2f, 1.0f, t);
            if (GameObject* g = item.Get())
                g->transform().SetLocalScale(Vector3{s, s, 1});
            if (t >= 1.0f)
                break;
            co_await NextFrame();
        }
        // Sets the final scale explicitly, because an interrupted loop may have stopped anywhere
        // between 1.2 and 1.0.
        if (GameObject* g = item.Get())
            g->transform().SetLocalScale(Vector3{1, 1, 1});
    }
    if (self)
        ZevEnableButton(self->reloadBtn);
}

// Redraws everything that depends on the silver state, and is called again after each reply that
// changes it. The old countdown is stopped before a new one can start; two at once would take two
// seconds off per second.
void ConquerLookForWindow::ZevBindSliverLookforValue()
{
    StopRoutine("ShowLookForTime");
    const ZevSilverLookFor& silver = *initLookFor->silverLookFor;
    if (silver.lookForStatus == 1)
    {
        SetActive(timeObj, true);
        SetActive(silverObj, false);
        StartLookForTime();
    }
    else
    {
        SetActive(timeObj, false);
        SetActive(silverObj, true);
    }
    SetLabel(lookForLable, kit::Loc("conquerVisit"));
    const Ref<ZevSpendMat> five = MatAt(initLookFor->silverLookFor, 0);
    const Ref<ZevSpendMat> ten = MatAt(initLookFor->silverLookFor, 1);
    SetLabel(lingpai5, Text(std::to_string(BagCount(five))));
    SetLabel(lingpai10, Text(std::to_string(BagCount(ten))));
    SetLabel(silverCount, Text(std::to_string(silver.needSiliver)));
    SetLabel(silverLookForLabel, Keyed("conquerVisit_silverLookfor", silver.lookForStatus));
}

// Starts the countdown only when the object is active in the hierarchy and a patrol is under way.
void ConquerLookForWindow::StartLookForTime()
{
    if (!gameObject().activeInHierarchy() || initLookFor->silverLookFor->lookForStatus != 1)
        return;
    StartRoutine("ShowLookForTime", ShowLookForTime(Handle<ConquerLookForWindow>(*this)));
}

// Counts nextRecoverTime down by 1000 ms per real second, updating labels, speed-up price and
// marker, and asks the server for fresh state once it runs out. The subtraction comes before
// drawing, so 60000 first shows as "00:00:59". The loop then ends by its own condition; the reply
// restarts the countdown through ZevBindSliverLookforValue if the status is still 1.
Routine ConquerLookForWindow::ShowLookForTime(Handle<ConquerLookForWindow> self)
{
    while (self && self->initLookFor->silverLookFor->nextRecoverTime > 0)
    {
        Ref<ZevSilverLookFor> silver = self->initLookFor->silverLookFor;
        silver->nextRecoverTime -= 1000;
        const int64_t left = silver->nextRecoverTime > 0 ? silver->nextRecoverTime : 0;
        const Text time = ZevTimeText(left);
        self->SetLabel(leaveTime, time);
        self->SetLabel(lookForLable, Text(kit::Loc("conquerVisit") + "\n" + time.str()));
        self->SetLabel(upToTime, time);
        // Whole minutes, rounded down: with 14399000 ms left this is 239, which gives a price of
        // 47800 / 1440 = 33.
        const int64_t minutes = left / 60000;
        self->curSpendGoldCount = ZevCalculateSpendGold(static_cast<int32_t>(minutes));
        self->SetLabel(curSpendGold, kit::LocFormat("conquerVisit_UPtoNowGold", FormatArg(self->curSpendGoldCount)));
        co_await WaitRealSeconds(1.0f);
        if (!self)
            co_return;
        // Read again after the wait, during which a speed-up reply may have changed the times and
        // states.
        silver = self->initLookFor->silverLookFor;
        self->ShowLookForAnimation(silver->visitStateID, silver->nextVisitStateID, silver->nextRecoverTime);
        if (silver->nextRecoverTime > 0)
            continue;
        ZevHttpWrapper* facade = Facade();
        if (!facade)
            co_return;
        ZevGetConquerLookForResp(
            *facade,
            [self](const Ref<ZevInitConquerLookFor>& reply)
            {
                ConquerLookForWindow* w = self.Get();
                if (!w || !reply)
                    return;
                // Either half may be absent from the reply, and then the existing values stay.
                if (reply->silverLookFor)
                    w->initLookFor->silverLookFor->CopyFrom(reply->silverLookFor);
                if (reply->goldLookFor)
                    w->initLookFor->goldLookFor->CopyFrom(reply->goldLookFor);
                w->ZevBindSliverLookforValue();
                w->SetLabel(lookForLable, kit::Loc("conquerVisit"));
                SetActive(w->restTimeObj, false);
            },
            nullptr);
    }
}

void ConquerLookForWindow::StartSilverLookFor()
{
    ZevHttpWrapper* facade = Facade();
    // Captured before sending, since the reply overwrites needSiliver while the report needs the
    // price of this patrol.
    const int32_t price = initLookFor->silverLookFor->needSiliver;
    ZEV_FAIL_NULL(facade);
    if (!EnoughSilver(price))
        return;
    ZevStartSilverLookFor(*facade,
                          WhileAlive(*this,
                                     [this, price](const Ref<ZevSilverLookFor>& reply)
                                     {
                                         if (!reply || !Facade())
                                             return;
                                         GenSDKHelper::ReportItemUse(Text("Silver"), price);
                                         initLookFor->silverLookFor->CopyFrom(reply);
                                         ZevBindSliverLookforValue();
                                         const ZevSilverLookFor& silver = *initLookFor->silverLookFor;
                                         ShowLookForAnimation(silver.visitStateID, silver.nextVisitStateID,
                                                              silver.nextRecoverTime);
                                     }),
                          nullptr);
}

// Collects the reward of a finished patrol; with time still left it does nothing. As with the gold
// visit, owned names are recorded before the request so that new generals can be recognised.
void ConquerLookForWindow::RewardSilverLookFor()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (initLookFor->silverLookFor->nextRecoverTime > 0)
        return;
    allWuJiangs = OwnedNames();
    ZevGetSilverLookForReward(
        *facade,
        WhileAlive(*this,
                   [this](const Ref<ZevRespLingDiLookForReward>& reply)
                   {
                       if (!reply)
                           return;
                       if (reply->status != 0)
                       {
                           kit::ToastText(Keyed("conquerVisit_Lingdiresp_", reply->status));
                           return;
                       }
                       if (reply->silverLookFor)
                           initLookFor->silverLookFor->CopyFrom(reply->silverLookFor);
                       rewardItems = reply->rewards.IsNull() ? List<Ref<ZevRewardItem>>::New() : reply->rewards;
                       // The view handed back is stored in viewObj and passed in again on the next
                       // reward.
                       ShowReceivedItems(Self(), this->viewObj, rewardItems, allWuJiangs,
                                         WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; }), true);
                       ZevBindSliverLookforValue();
                       const ZevSilverLookFor& silver = *initLookFor->silverLookFor;
                       ShowLookForAnimation(silver.visitStateID, silver.nextVisitStateID, silver.nextRecoverTime);
                   }),
        nullptr);
}

// Shortens the running patrol, with a material or, for a null one, with gold and 0 hours in the
// request. Only a patrol with status 1 and time left can be sped up, because the state may have
// moved on since the panel was opened.
void ConquerLookForWindow::UptoSpeed(const Ref<ZevSpendMat>& mat)
{
    ZevHttpWrapper* facade = Facade();
    const ZevSilverLookFor& silver = *initLookFor->silverLookFor;
    ZEV_FAIL_NULL(facade);
    if (silver.lookForStatus != 1 || silver.nextRecoverTime <= 0)
        return;
    const Text token = mat ? mat->name : Text("");
    ZevZlzyLingDiSpeed(*facade, mat ? mat->hours : 0, mat,
                       WhileAlive(*this,
                                  [this, token](const Ref<ZevRespUpToSilverLookFor>& reply)
                                  {
                                      if (!reply || !Facade())
                                          return;
                                      // Reported once the server answered: a refused speed-up spends nothing.
                                      if (!token.IsNullOrEmpty())
                                          GenSDKHelper::ReportItemUse(token, 1);
                                      else if (reply->gold > 0)
                                          GenSDKHelper::ReportSpend(reply->gold, Text("ZlzyUpSpeedVisit"));
                                      const Ref<ZevSilverLookFor>& next = reply->silverLookFor;
                                      // The speed-up panel closes after a gold payment or when no
                                      // time is left. A material that only shortens the patrol
                                      // leaves it open, so another can be used.
                                      if (reply->gold > 0 || (next && next->nextRecoverTime <= 0))
                                          SetActive(restTimeObj, false);
                                      if (reply->gold > 0)
                                          kit::ToastText(
                                              kit::LocFormat("conquerVisit_goldcost", FormatArg(reply->gold)));
                                      if (next)
                                          initLookFor->silverLookFor->CopyFrom(next);
                                      ZevBindSliverLookforValue();
                                      const ZevSilverLookFor& silver = *initLookFor->silverLookFor;
                                      ShowLookForAnimation(silver.visitStateID, silver.nextVisitStateID,
                                                           silver.nextRecoverTime);
                                  }),
                       nullptr);
}

// Places the route marker according to the silver state: at the start when idle, at the end when
// the reward waits, and in between while under way. Status and remaining time are read from
// initLookFor, while leaveTime only sets the progress, so the state must be copied in before this
// is called.
void ConquerLookForWindow::ShowLookForAnimation(int32_t startStateID, int32_t endStateID, int64_t leaveTime)
{
    if (SkeletonPlayer* fx = silverLookForFx.Get())
        fx->Play(0, "animation", true);
    const auto start = RoutePoint(startStateID);
    const auto end = RoutePoint(endStateID);
    GameObject* marker = routeObj.Get();
    // With either end missing from the table the marker keeps its last position and the pair is
    // logged.
    if (!start || !end)
    {
        Debuger::LogFormat("patrol route {0} to {1} is not in the state table",
                           {FormatArg(startStateID), FormatArg(endStateID)});
        return;
    }
    if (!marker)
        return;
    const ZevSilverLookFor& silver = *initLookFor->silverLookFor;
    const int64_t left = silver.nextRecoverTime;
    if (silver.lookForStatus == 0 && left <= 0)
        marker->transform().SetLocalPosition(*start);
    else if (silver.lookForStatus == 1 && left > 0)
    {
        // Progress is the share of the full patrol already passed. With a quarter of the time left
        // f is 0.75, so a route from (0, 0) to (100, 40) puts the marker at (75, 30).
        const float f = 1.0f - static_cast<float>(static_cast<double>(leaveTime) / static_cast<double>(FullPatrol));
        marker->transform().SetLocalPosition(
            Vector3{start->x + (end->x - start->x) * f, start->y + (end->y - start->y) * f, 0});
    }
    else if (silver.lookForStatus == 2 && left <= 0)
        marker->transform().SetLocalPosition(*end);
}

// These handlers are registered under text names, so renaming a method means deciding about its
// string as well. The buttons in the Actions table of ZevInitOther are bound by position and do
// not need an entry here.
ZEV_REGISTER_TYPE(ConquerLookForZevUIManager)
    .Base<UIManager>()
    .Handler("OnGoldLookForBtnZevClick", &ConquerLookForZevUIManager::OnGoldLookForBtnZevClick)
    .Handler("OnSliverLookForBtnZevClick", &ConquerLookForZevUIManager::OnSliverLookForBtnZevClick)
    .Handler("OnLookForZevClick", &ConquerLookForZevUIManager::OnLookForZevClick)
    .Handler("OnCloseLookForZevClick", &ConquerLookForZevUIManager::OnCloseLookForZevClick)
    .Handler("OnCloseRestTimeZevClick", &ConquerLookForZevUIManager::OnCloseRestTimeZevClick)
    .Handler("OnCloseQuestionZevClick", &ConquerLookForZevUIManager::OnCloseQuestionZevClick)
    .Handler("OnCloseBtnZevClick", &ConquerLookForZevUIManager::OnCloseBtnZevClick);
} // namespace zev
