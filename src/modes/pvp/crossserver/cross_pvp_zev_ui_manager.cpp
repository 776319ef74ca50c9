/*
 * Runs the cross-server arena window: it asks the server for the arena state, keeps the reply in
 * crossPvpInfo and draws the labels, buttons and 3D podium from it. A routine counts the cooldown
 * and recovery times down in that same record and picks which of three fight buttons shows.
 * Handlers send requests or open further windows with positional parameter lists. Purchase and
 * worship replies are written back into crossPvpInfo, after which ZevloadValue redraws and
 * restarts the countdown. Reply callbacks are tied to the window's life, as it may close before
 * they arrive.
 */
#include "modes/pvp/crossserver/cross_pvp_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/modes/cross_pvp_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/units/animation_behaviour.h"
#include "boot/gen_sdk_helper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/anim/time_source.h"
#include "core/debuger.h"
#include "core/fail.h"
#include "core/layer_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/parse.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/mode_kit.h"
#include "modes/pvp/pvp_hosting.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/pvp_window_kit.h"
#include "modes/pvp/zev_pvp_bottom_view.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/melee_pvp.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zev
{
namespace
{

using kit::Facade;

using pvp::RealNow;

// Stores the callback as a shared std::function<void(Ref<T>)>. The receiver has to ask the Variant
// for this same function type, so a lambda or weak binding is converted here instead of being
// stored under its own type.
template <class T> Variant Shared(std::function<void(Ref<T>)> action)
{
    return Variant::Shared(std::make_shared<std::function<void(Ref<T>)>>(std::move(action)));
}

// One stand of the podium: the model's position in the scene, its rotation in degrees and its
// scale.
struct PodiumPlace
{
    Vector3 position, rotation, scale;
};

// The index is the player's index in lastSeasonRank. Entry 0 stands in the middle, higher, further
// back and larger; the other two mirror each other at x -5 and 5, turned 15 degrees either way
// from 180. The size of this array also limits how many models are loaded, and a stand beyond the
// title plates would show a model without a title.
constexpr PodiumPlace Podium[] = {
    {{0, 2.8f, 28}, {0, 180, 0}, {3, 3, 3}},
    {{-5, 1.2f, 18.5f}, {0, 165, 0}, {2, 2, 2}},
    {{5, 1.2f, 18.5f}, {0, 195, 0}, {2, 2, 2}},
};

// An empty slot is kept as an empty name, so the slots are counted by content and not by list
// length: "a", "", "b" gives 2.
size_t GeneralCount(const ZevFormation& formation)
{
    size_t n = 0;
    for (const Text& name : formation.wuJiangs)
        n += name.IsNullOrEmpty() ? 0 : 1;
    return n;
}
} // namespace

// Zone 12 and the name Li give "12.Li"; without a zone the name stands alone, with no leading dot.
std::string crosspvp::ZonedName(const Text& zoneNum, const Text& nickName)
{
    return zoneNum.IsNullOrEmpty() ? nickName.str() : zoneNum.str() + "." + nickName.str();
}

// Each entry becomes a new object filled by CopyFrom, so replacing a field of a copy leaves the
// original formation alone. A null list gives an empty one, so the result can be walked without a
// check.
List<Ref<ZevFormation>> crosspvp::Copies(const List<Ref<ZevFormation>>& formations)
{
    auto copies = List<Ref<ZevFormation>>::New();
    if (formations.IsNull())
        return copies;
    for (const Ref<ZevFormation>& formation : formations)
    {
        auto copy = MakeRef<ZevFormation>();
        copy->CopyFrom(formation);
        copies.Add(copy);
    }
    return copies;
}

// Reorders the caller's own list: the order is worked out on a vector and the references are then
// written back by index. Names are compared as plain strings, so "10" comes before "2". The sort
// is stable, so equal names keep their order, and a null entry counts as an empty name and moves
// to the front.
void crosspvp::SortByName(const List<Ref<ZevFormation>>& formations)
{
    if (formations.IsNull())
        return;
    std::vector<Ref<ZevFormation>> sorted(formations.begin(), formations.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Ref<ZevFormation>& a, const Ref<ZevFormation>& b)
                     {
                         const std::string left = a ? a->name.str() : std::string();
                         const std::string right = b ? b->name.str() : std::string();
                         return left < right;
                     });
    for (size_t i = 0; i < sorted.size(); ++i)
        formations[i] = sorted[i];
}

void CrossPvpZevUIManager::ZevInitOther()
{
    ShowShadow = false;
    hideTopWindow = true;
    const GameObject& root = gameObject();
    Handle<ui::Label>* labels[] = {&officialRank, &official,    &myScore,    &curRank,
                                   &cdTime,       &recoverTime, &leaveCount, &lastRank};
    // The position in the array is the label's index in the window, so inserting or swapping an
    // entry would bind labels to the wrong fields.
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = pvp::LabelAt(root, i);
    // The object indexes are a contract with the window's layout: 0 to 2 are the three fight
    // buttons, 3 to 5 the title plates, 6 to 8 the worship buttons, 9 and 10 the hosting objects.
    tiaozhan = pvp::ObjectAt(root, 0);
    reset = pvp::ObjectAt(root, 1);
    resetCD = pvp::ObjectAt(root, 2);
    // Cleared first, so that a repeated init does not leave old plates in front, where the podium
    // places would still find them. The same holds for the worship buttons below.
    rankScripts.clear();
    for (size_t i = 3; i <= 5; ++i)
        rankScripts.push_back(pvp::Ensure<ZevCrossPvpTitle>(pvp::ObjectAt(root, i)));
    worshBtns.clear();
    for (size_t i = 6; i <= 8; ++i)
        worshBtns.push_back(pvp::ObjectAt(root, i));
    stopHostingFightObj = pvp::ObjectAt(root, 9);
    hostingFightBtn = pvp::ObjectAt(root, 10);
    // The press gap counts from here too, so a fight press within FightPressGap of the init is
    // ignored.
    lastFightTime = RealNow();
    // OpenOpp hands this to the opponents window. The weak binding drops a change of opponent that
    // comes after this window is gone.
    changeOpp = Weak(*this, &CrossPvpZevUIManager::ZevChangeCrossPVPOpp);
}

// Gives each formation without a boss the boss of the battle formation; a boss already set stays.
// Without a facade or a battle formation the fallback is empty and nothing really changes. It runs
// on the fresh reply, before the formations are passed on to other windows.
void CrossPvpZevUIManager::FillBosses()
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevFormation> main = facade ? BattleFormation(*facade) : nullptr;
    const Text boss = main ? main->bossID : Text("");
    if (!crossPvpInfo || crossPvpInfo->formations.IsNull())
        return;
    for (const Ref<ZevFormation>& formation : crossPvpInfo->formations)
        if (formation && formation->bossID.IsNullOrEmpty())
            formation->bossID = boss;
}

// Works in stages, each started by the callback of the one before: server reply, asset cache,
// scene and values, base show, hosting prompt. The parameters and the finish action are captured
// by value, because this call can return before they are used.
void CrossPvpZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevInitCrossPvp(*facade,
                    WhileAlive(*this,
                               [this, pars, onFinished](const Ref<ZevInitCrossPvpInfo>& reply)
                               {
                                   if (!reply)
                                       return;
                                   ZevPVPBottomView::ZevShow(&WindowFrame(gameObject()), EPVPType::HuangCheng);
                                   crossPvpInfo = reply;
                                   // The drawing and countdown methods return early without the
                                   // inner record, so an empty one is put in to let the labels
                                   // show their default texts.
                                   if (!reply->crossPvpInfo)
                                       reply->crossPvpInfo = MakeRef<ZevCrossPvpInfo>();
                                   FillBosses();
                                   std::vector<std::string> assets{"ui_win_rule"};
                                   const Text scene = ResTableFullNameWrapper::GetSceneFullName(Text(SceneName));
                                   if (!scene.IsNullOrEmpty() &&
                                       std::find(assets.begin(), assets.end(), scene.str()) == assets.end())
                                       assets.push_back(scene.str());
                                   // The lightmaps are cached with the scene only when the quality
                                   // setting uses them, and an empty table cell adds no asset.
                                   if (!QualityManager::NoLightmap() && !scene.IsNullOrEmpty())
                                       for (const char* column : {"lightmap1FullName", "lightmap2FullName"})
                                       {
                                           const Text lightmap =
                                               ResTableFullNameWrapper::GetItem(Text("scene"), scene, Text(column));
                                           if (!lightmap.IsNullOrEmpty())
                                               assets.push_back(lightmap.str());
                                       }
                                   auto cached = WhileAlive(
                                       *this,
                                       [this, pars, onFinished]
                                       {
                                           // The scene is loaded once for this window; a later
                                           // init only refreshes the values. Without a helper the
                                           // flag stays false, so the next init tries again.
                                           if (!sceneLoaded)
                                               if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                                               {
                                                   helper->Load3DSence(Text(SceneName));
                                                   sceneLoaded = true;
                                               }
                                           // The values are drawn before the base class's show, so
                                           // that the window does not appear with unfilled labels.
                                           ZevloadValue();
                                           // The finish may close the window; the hosting prompt waits on one that
                                           // stays.
                                           auto hosting = WhileAlive(
                                               *this,
                                               [this] {
                                                   StartRoutine("ShowHostingWindow",
                                                                ShowHostingWindow(Handle<CrossPvpZevUIManager>(*this)));
                                               });
                                           UIManager::ZevDoInitShow(pars,
                                                                    [onFinished, hosting]
                                                                    {
                                                                        if (onFinished)
                                                                            onFinished();
                                                                        hosting();
                                                                    });
                                       });
                                   if (ObjectCache* cache = ObjectCache::instance())
                                       cache->CacheAssets(false, Group, nullptr, std::move(cached), std::move(assets));
                                   else
                                       cached();
                               }),
                    nullptr);
}

// Creates a camera only if none is held, so a repeated enable adds no second one. ZevDeActive
// destroys the camera and clears the handle, which lets the next enable create a new one.
void CrossPvpZevUIManager::ZevDoEnable()
{
    if (camera)
        return;
    const Camera& cam =
        CreateModeCamera(gameObject(), {"CrossPvp", 30, 800, Vector3{-0.6f, 4, -6}, Quaternion::Euler(0, 0, 0)});
    camera = Handle<GameObject>(cam.gameObject());
}

// ZevDeActive recycles the models, so they are loaded again on each 3D show.
void CrossPvpZevUIManager::ZevDoShow3D()
{
    pvp::ShowSeasonScene(Text(SceneName));
    ZevLoadWuJiang();
}

// Loads at most one model per stand: five ranked players fill the three stands, and two players
// leave the third empty. A null entry leaves its own stand empty and the later players keep their
// places, as the index is not shifted.
void CrossPvpZevUIManager::ZevLoadWuJiang()
{
    if (!crossPvpInfo || crossPvpInfo->lastSeasonRank.IsNull())
        return;
    const size_t count = std::min<size_t>(crossPvpInfo->lastSeasonRank.Count(), std::size(Podium));
    for (size_t i = 0; i < count; ++i)
        if (crossPvpInfo->lastSeasonRank[i])
            ZevLoad3DWuJiang(crossPvpInfo->lastSeasonRank[i], i);
}

// Looks up the general's stance and weapons in the "startAni" table, orders the model from the
// helper and finishes it in the callback: animation, effects, position and then the title plate. A
// place outside the podium is ignored, so it may be called with any index.
void CrossPvpZevUIManager::ZevLoad3DWuJiang(const Ref<ZevCrossRank>& entry, size_t place)
{
    if (!entry || place >= std::size(Podium))
        return;
    const Text general = entry->headTexture;
    const Text table("startAni");
    const Text stand = ResTableFullNameWrapper::GetItem(table, general, Text("stand"));
    if (stand.IsNullOrEmpty())
    {
        // A head without a row names no model: the place stays empty.
        Debuger::Log("CrossPvpZevUIManager: no \"startAni\" row for the podium's general \"" + general.str() + "\"",
                     LogLevel::Warning);
        return;
    }
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    if (!helper)
        return;
    const Text weapon = ResTableFullNameWrapper::GetItem(table, general, Text("weapon"));
    const Text assistWeapon = ResTableFullNameWrapper::GetItem(table, general, Text("assistWeapon"));
    // A cell that is not a number is the default hand.
    int32_t handType = 0;
    if (!TryParseInt32(ResTableFullNameWrapper::GetItem(table, general, Text("weaponHandType")).str(), handType))
        handType = 0;
    List<Text> actions = List<Text>::New();
    actions.Add(stand);
    const PodiumPlace& at = Podium[place];
    // Kept as a handle, because the callback below may run after the window is gone; it holds no
    // pointer to the window and then finds no plate to fill.
    const Handle<ZevCrossPvpTitle> plate = place < rankScripts.size() ? rankScripts[place] : Handle<ZevCrossPvpTitle>();
    helper->DoLoad3DModel(
        Text(helper->UI3DGroup()), general, handType, weapon, assistWeapon, Vector3{-100, 0, 0}, at.rotation, at.scale,
        false, actions, &ZevUI3DHelper::ActionAniAsset,
        [general, stand, at, plate, entry](GameObject* model)
        {
            // Fetched again instead of captured, since the helper used for the order may be gone
            // when the model arrives.
            ZevUI3DHelper* h = ZevUI3DHelper::instance();
            if (!model || !h)
                return;
            AnimationBehaviour& animation = AnimationBehaviour::Decorate(*model);
            animation.BindAni(1, ResTableFullNameWrapper::AjustActionFullName(stand).str(), 0.1f);
            animation.Play(1, false, false);
            h->LoadWuJiangFx(model, general, 5, Text(""));
            h->SetPosition(model, at.position, false);
            // The plate is switched on together with its model, so a stand whose model fails to
            // load does not get a title from here.
            if (ZevCrossPvpTitle* title = plate.Get())
            {
                title->gameObject().SetActive(true);
                title->ZevBindValue(entry);
            }
        },
        true, false);
}

// Undoes the enable and the 3D show: it ends the countdown, destroys the camera and recycles the
// models. The camera goes through its own world, and the handle is cleared because ZevDoEnable
// creates a camera only when it is empty.
void CrossPvpZevUIManager::ZevDeActive()
{
    StopRoutine("showTime");
    if (GameObject* cam = camera.Get())
        cam->world().Destroy(*cam);
    camera = {};
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
}

// Redraws the part outside the 3D scene from crossPvpInfo and restarts the countdown. It is called
// after the first load, after a purchase and after a successful worship.
void CrossPvpZevUIManager::ZevloadValue()
{
    const ZevHttpWrapper* facade = Facade();
    // The hosting button needs both the player's and the system's record and stays hidden while
    // either is missing. The limit itself is enough: with a limit of 30, level 30 shows the button
    // and level 29 does not.
    SetActive(hostingFightBtn, facade && facade->ZevPlayerInfo() && facade->ZevSysInfo() &&
                                   facade->ZevPlayerInfo()->Level >= facade->ZevSysInfo()->hostingFightLimitLevel);
    ZevloadWorshipValue();
    ZevloadbaseValue();
    RestartShowTime();
}

// The old routine is stopped first. Two running at once would each take the elapsed seconds off
// the same record, and the times would fall twice as fast.
void CrossPvpZevUIManager::RestartShowTime()
{
    StopRoutine("showTime");
    StartRoutine("showTime", showTime(Handle<CrossPvpZevUIManager>(*this)));
}

// Goes as far as the shorter of the two lists, so surplus states or buttons are left alone. State
// 1 means that the place can be worshipped, the same test that ZevDoWorship makes on a press.
void CrossPvpZevUIManager::ZevloadWorshipValue()
{
    if (!crossPvpInfo || crossPvpInfo->worshipStaus.IsNull())
        return;
    for (size_t i = 0; i < crossPvpInfo->worshipStaus.Count() && i < worshBtns.size(); ++i)
        ZevButtonHelper::ZevSetButtonEnabledOrange(worshBtns[i].Get(), crossPvpInfo->worshipStaus[i] == 1, false);
}

void CrossPvpZevUIManager::ZevloadbaseValue()
{
    if (!crossPvpInfo || !crossPvpInfo->crossPvpInfo)
        return;
    const ZevInitCrossPvpInfo& all = *crossPvpInfo;
    // A missing remote record is replaced by a fresh one, so the labels get defined texts instead
    // of keeping what they showed before.
    const Ref<ZevCrossPvpRemoteInfo> remote =
        all.crossPvpInfo->pvpInfo ? all.crossPvpInfo->pvpInfo : MakeRef<ZevCrossPvpRemoteInfo>();
    SetText(officialRank,
            remote->officialRank.IsNullOrEmpty() ? kit::Loc("crosspvp_NoRank") : remote->officialRank.str());
    SetText(official, remote->official.IsNullOrEmpty() ? kit::Loc("crosspvp_NoOfficial") : remote->official.str());
    SetText(myScore, std::to_string(remote->score));
    // A rank of -1 means unranked, here as for the last season below. An empty ranking counts as
    // unranked too, whatever curRank says.
    const bool unranked = all.ranks.IsNullOrEmpty() || all.curRank == -1;
    SetText(curRank, unranked ? kit::Loc("unrank") : std::to_string(remote->rank));
    SetText(lastRank, all.lastSeasonSelfRank == -1 ? kit::Loc("unrank") : std::to_string(all.lastSeasonSelfRank));
}

// Writes the days only when there are some: 90061 seconds give "1.01:01:01" and 3661 give
// "01:01:01". A negative time counts as 0, which matters for a recovery time that is overdue by
// more than one period. With an empty format the bare text comes back; otherwise it is put into
// the localised format.
Text CrossPvpZevUIManager::ZevdoShowTime(int64_t seconds, const std::string& format)
{
    const int64_t s = std::max<int64_t>(0, seconds);
    const int64_t days = s / 86400;
    char digits[64];
    std::snprintf(digits, sizeof digits, "%02lld:%02lld:%02lld", static_cast<long long>(s % 86400 / 3600),
                  static_cast<long long>(s % 3600 / 60), static_cast<long long>(s % 60));
    const std::string text = days > 0 ? std::to_string(days) + "." + digits : std::string(digits);
    if (format.empty())
        return Text(text);
    return kit::LocFormat(format, {FormatArg(text)});
}

// Takes the elapsed whole seconds off the held record and redraws what depends on them. The record
// is changed in place, so other methods, such as FightRecordDetail, test the counted-down values.
// An elapsed value of 0 takes no time off but still redraws.
void CrossPvpZevUIManager::ZevTick(int64_t elapsed)
{
    if (!crossPvpInfo || !crossPvpInfo->crossPvpInfo)
        return;
    ZevCrossPvpInfo& info = *crossPvpInfo->crossPvpInfo;
    // The time may fall below zero: 3 seconds left and 5 elapsed give -2. The tests below ask for
    // at least 1, so such a value counts as ended, and it is not lowered further.
    if (info.nextFightTime > 0)
        info.nextFightTime -= static_cast<int32_t>(elapsed);
    const bool cooling = info.nextFightTime >= 1;
    SetActive(cdTime, cooling);
    if (cooling)
        SetText(cdTime, ZevdoShowTime(info.nextFightTime, "crosspvp_cdTime").str());
    // Recovery runs only below the maximum. At 2 of 5 attempts with 1 second left and 3 elapsed
    // the time becomes -2, so the count rises to 3 and the new time is RecoverPeriod - 2: the
    // overdue seconds are credited to the next attempt. A time of exactly 0 waits for a later
    // round.
    if (info.leaveCount < info.totalCount)
    {
        info.nextRecoverTime -= static_cast<int32_t>(elapsed);
        // One period per round: several overdue ones come back a second apart.
        if (info.nextRecoverTime < 0)
        {
            ++info.leaveCount;
            info.nextRecoverTime += RecoverPeriod;
        }
        SetText(recoverTime, ZevdoShowTime(info.nextRecoverTime, "crosspvp_recoverTime").str());
    }
    else
        SetText(recoverTime, kit::Loc("crosspvp_max"));
    SetText(leaveCount,
            Format("[ff5a00]{0}[-][ffe5d2]/{1}[-]", {FormatArg(info.leaveCount), FormatArg(info.totalCount)}));
    // One of the three buttons shows at a time. With 0 attempts it is reset, whatever the
    // cooldown; with 2 attempts and 30 seconds of cooldown it is resetCD; with 2 attempts and no
    // cooldown it is tiaozhan.
    const bool noChallenge = info.leaveCount < 1;
    SetActive(reset, noChallenge);
    SetActive(tiaozhan, !noChallenge && info.nextFightTime < 1);
    SetActive(resetCD, !noChallenge && info.nextFightTime >= 1);
}

int64_t CrossPvpZevUIManager::WholeSeconds(double& noted, double now)
{
    return pvp::WholeSeconds(noted, now);
}

// Ticks at once, so the labels are filled without a wait, and then about once a second until the
// routine is stopped or the window is gone. The handle is taken by value to live in the coroutine
// and is tested after each wait. The seconds are measured on the clock, because a wait can last
// longer than asked and a fixed 1 per round would make the countdown lag.
Routine CrossPvpZevUIManager::showTime(Handle<CrossPvpZevUIManager> self)
{
    double noted = RealNow();
    while (self)
    {
        self->ZevTick(WholeSeconds(noted, RealNow()));
        co_await WaitSeconds(1.0f);
    }
}

// Needs at least three formations, and each has to be non-null, named and hold one or more
// generals; a single bad entry fails the whole list. It shows no message, so it can also answer
// when there is no window to warn on.
bool CrossPvpZevUIManager::IsValidFormation(const List<Ref<ZevFormation>>& formations)
{
    if (formations.IsNull() || formations.Count() <= 2)
        return false;
    for (const Ref<ZevFormation>& formation : formations)
        if (!formation || formation->name.IsNullOrEmpty() || GeneralCount(*formation) == 0)
            return false;
    return true;
}

// Adds the warning to the silent check, so callers only have to return on false.
bool CrossPvpZevUIManager::ZevcheckValidFormation(const List<Ref<ZevFormation>>& formations)
{
    if (IsValidFormation(formations))
        return true;
    ZevShowWarning(kit::Loc("warning"), kit::Loc("crosspvp_invalidFormation"), kit::Loc("sure"), nullptr, false);
    return false;
}

// Copies into the held record instead of replacing the reference, so a holder of the same record
// sees the new state. The running countdown continues from the copied record, and only the base
// labels are redrawn at once.
void CrossPvpZevUIManager::ZevOnFormationBack(const Ref<ZevCrossPvpInfo>& info)
{
    if (!crossPvpInfo || !info)
        return;
    if (!crossPvpInfo->crossPvpInfo)
        crossPvpInfo->crossPvpInfo = MakeRef<ZevCrossPvpInfo>();
    crossPvpInfo->crossPvpInfo->CopyFrom(info);
    ZevloadbaseValue();
}

// The stored opponent is the one the next fight press opens; a null one makes that press ask the
// server for a new selection.
void CrossPvpZevUIManager::ZevChangeCrossPVPOpp(const Ref<ZevSelectCrossPvpOppResp>& opp)
{
    selectOppResp = opp;
}

// The stop action is bound weakly, because it may be called after this window is gone.
void CrossPvpZevUIManager::ShowTips(const Text& text)
{
    pvp::ShowHostingTips(*this, text, Weak(*this, &CrossPvpZevUIManager::StopHostingFight));
}

// Failure callback of the opponent selection and of the attempt purchase. Outside a hosting fight
// it adds no message of its own; during one it shows the tips that carry the stop action.
void CrossPvpZevUIManager::HostingFightError()
{
    if (pvp::InHostingFight())
        ShowTips(kit::Loc("hostingFight_stopTips2"));
}

void CrossPvpZevUIManager::OnCancelHostingFightZevClick(const Variant&)
{
    StopHostingFight();
}

// A press inside the gap is ignored without moving lastFightTime, so quick tapping does not
// prolong the wait. A press that passes restarts the gap even if the formation check then refuses
// it. An opponent already selected is opened without a request, so going back and pressing again
// brings the same opponent.
void CrossPvpZevUIManager::OnFightZevClick(const Variant&)
{
    const double now = RealNow();
    if (now - lastFightTime < FightPressGap)
        return;
    lastFightTime = now;
    if (!crossPvpInfo || !ZevcheckValidFormation(crossPvpInfo->formations))
        return;
    if (selectOppResp)
    {
        OpenOpp(selectOppResp);
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevSelectCrossPvpOpp(*facade,
                         WhileAlive(*this,
                                    [this](const Ref<ZevSelectCrossPvpOppResp>& reply)
                                    {
                                        if (!reply)
                                            return;
                                        // Any status other than 0 is a refusal, and the server's
                                        // own message takes precedence over the text looked up by
                                        // status. The refused reply is not stored, so the next
                                        // press asks again.
                                        if (reply->status != 0)
                                        {
                                            ShowTips(reply->msg.IsNullOrEmpty()
                                                         ? kit::Loc(kit::StatusKey("selectcrossopp", reply->status))
                                                         : reply->msg);
                                            return;
                                        }
                                        selectOppResp = reply;
                                        OpenOpp(reply);
                                    }),
                         Weak(*this, &CrossPvpZevUIManager::HostingFightError));
}

// Opens the opponents window with eleven parameters that are told apart by position only. An entry
// must not be dropped or moved; one to be left out goes in as an empty Variant, as
// FightRecordDetail does. The general list is empty when there is no facade.
void CrossPvpZevUIManager::OpenOpp(const Ref<ZevSelectCrossPvpOppResp>& opp)
{
    if (!opp || !crossPvpInfo)
        return;
    const ZevHttpWrapper* facade = Facade();
    Pars pars = Pars::New();
    pars.Add(Variant(opp->playerId.str()));
    pars.Add(Variant(opp->zoneNum.str() + "." + opp->nickName.str()));
    pars.Add(Variant(opp->headTexture.str()));
    pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevFormation>>>(crossPvpInfo->formations)));
    pars.Add(Variant::Shared(
        std::make_shared<List<Ref<WuJiangBase>>>(facade ? ZevGetAllWuJiangs(*facade) : List<Ref<WuJiangBase>>::New())));
    pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevFormation>>>(opp->formations)));
    pars.Add(Variant::Shared(std::make_shared<List<Ref<WuJiangBase>>>(opp->wuJiangs)));
    pars.Add(Variant(opp->hideCount));
    // Through this callback a change of opponent comes back to selectOppResp, so the next fight
    // press opens the changed opponent and not the earlier one.
    pars.Add(Variant::Shared(std::make_shared<ChangeOpp>(changeOpp)));
    pars.Add(Variant(opp->OppScore));
    pars.Add(Variant::Shared(
        std::make_shared<std::function<bool()>>(Weak(*this, &CrossPvpZevUIManager::CheckHostingFightSummary))));
    // On this window's own side, in front of its arena, so that the opponents lie above it.
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_CrossPvpOpp"), pars, true,
                  WhileAlive(*this,
                             [this]
                             {
                                 // Read inside the callback and not before the window is opened,
                                 // so the hosting state of that moment counts.
                                 const ZevHttpWrapper* f = Facade();
                                 if (f && f->PlayerFields().InHostingFight)
                                     SetActive(stopHostingFightObj, false);
                             }));
}

void CrossPvpZevUIManager::OnFormationBtnZevClick(const Variant&)
{
    if (!crossPvpInfo)
        return;
    const ZevHttpWrapper* facade = Facade();
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevFormation>>>(crossPvpInfo->formations)));
    pars.Add(Variant::Shared(
        std::make_shared<List<Ref<WuJiangBase>>>(facade ? ZevGetAllWuJiangs(*facade) : List<Ref<WuJiangBase>>::New())));
    // The formation window may ask for the check after this window is gone. Then the static rule
    // answers alone, without the warning, which needs a living window to show it.
    pars.Add(Variant::Shared(std::make_shared<FormationCheck>(WhileAliveOr(
        *this, [this](List<Ref<ZevFormation>> formations) { return ZevcheckValidFormation(formations); },
        [](List<Ref<ZevFormation>> formations) { return IsValidFormation(formations); }))));
    pars.Add(Variant::Shared(std::make_shared<FormationBack>(Weak(*this, &CrossPvpZevUIManager::ZevOnFormationBack))));
    // On this window's own side in front of the 3D layer: behind it, this window's buttons would take its taps.
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_CrossPvpFormation"), pars, true, nullptr);
}

void CrossPvpZevUIManager::OnRankZevClick(const Variant&)
{
    if (!crossPvpInfo)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevCrossRank>>>(crossPvpInfo->ranks)));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_CrossPvpRank"), pars, false, nullptr);
}

// Needs rewardResp, which OnRewardZevClick stores first. The player's title is read from
// crossPvpInfo at each opening, so a change since the tiers were fetched is taken up; without a
// remote record it is an empty text.
void CrossPvpZevUIManager::OpenReward()
{
    if (!rewardResp)
        return;
    const Ref<ZevCrossPvpInfo> info = crossPvpInfo ? crossPvpInfo->crossPvpInfo : nullptr;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevCrossPvpRewardItem>>>(rewardResp->crossPvpRewardItems)));
    pars.Add(Variant(info && info->pvpInfo ? info->pvpInfo->official.str() : std::string()));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_CrossPvpRankReward"), pars, false, nullptr);
}

// The tiers are fetched once and then kept in this window: the first reply that is not null is
// stored, and later presses open the reward window from it without a request.
void CrossPvpZevUIManager::OnRewardZevClick(const Variant&)
{
    if (rewardResp)
    {
        OpenReward();
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevCheckCrossPvpReward(*facade,
                           WhileAlive(*this,
                                      [this](const Ref<ZevCrossPvpRewardResp>& reply)
                                      {
                                          if (!reply)
                                              return;
                                          rewardResp = reply;
                                          OpenReward();
                                      }),
                           nullptr);
}

void CrossPvpZevUIManager::OnFightRecordZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevInitCrossPVPFightRecord(*facade, 20,
                               WhileAlive(*this,
                                          [this](const Ref<ZevPVPFightRecordResp>& records)
                                          {
                                              Pars pars = Pars::New();
                                              pars.Add(Variant::Shared(records));
                                              pars.Add(Variant(false));
                                              // The record window hands a record back through this
                                              // callback; the weak binding drops the call once
                                              // this window is gone.
                                              pars.Add(Shared<ZevFightRecord>(
                                                  Weak(*this, &CrossPvpZevUIManager::FightRecordDetail)));
                                              ZevShowWindow(Handle<GameObject>(gameObject()),
                                                            Text("ui_win_fightrecord"), pars, false, nullptr);
                                          }),
                               nullptr);
}

// Starts a revenge only for a lost fight that the other side began and that is not yet revenged;
// other records are ignored. Missing attempts are handled before the cooldown: with 0 attempts and
// 40 seconds left, the attempt purchase is offered and not the cooldown one. Either offer ends the
// call, so the record has to be chosen again after buying.
void CrossPvpZevUIManager::FightRecordDetail(const Ref<ZevFightRecord>& record)
{
    if (!record || record->win || record->myChanllenge || record->revenged || !crossPvpInfo ||
        !crossPvpInfo->crossPvpInfo)
        return;
    const ZevCrossPvpInfo& info = *crossPvpInfo->crossPvpInfo;
    if (info.leaveCount < 1)
    {
        DoResetCount(true, nullptr);
        return;
    }
    if (info.nextFightTime > 0)
    {
        OnResetCDZevClick(Variant());
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Copied out of the record because the reply needs just this number, which names the fight
    // both to the server and to the opponents window.
    const int64_t stamp = record->timestamp;
    ZevGetRevengeCrossPvpOpp(
        *facade, stamp,
        WhileAlive(
            *this,
            [this, stamp](const Ref<ZevSelectCrossPvpOppResp>& opp)
            {
                if (!opp || !crossPvpInfo)
                    return;
                if (opp->status != 0)
                {
                    // As the selection's refusals.
                    ShowTips(opp->msg.IsNullOrEmpty() ? kit::Loc(kit::StatusKey("selectcrossopp", opp->status))
                                                      : opp->msg);
                    return;
                }
                const ZevHttpWrapper* f = Facade();
                Pars pars = Pars::New();
                pars.Add(Variant(opp->playerId.str()));
                pars.Add(Variant(opp->nickName.str()));
                pars.Add(Variant(opp->headTexture.str()));
                pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevFormation>>>(crossPvpInfo->formations)));
                pars.Add(Variant::Shared(std::make_shared<List<Ref<WuJiangBase>>>(f ? ZevGetAllWuJiangs(*f)
                                                                                    : List<Ref<WuJiangBase>>::New())));
                pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevFormation>>>(opp->formations)));
                pars.Add(Variant::Shared(std::make_shared<List<Ref<WuJiangBase>>>(opp->wuJiangs)));
                pars.Add(Variant(opp->hideCount));
                // The opponent of a revenge is fixed, so no change callback goes in, and the empty
                // Variant keeps the later positions right. The series stop function is left empty
                // in the same way. The last two entries, true and the time stamp, mark the call as
                // a revenge.
                pars.Add(Variant());
                pars.Add(Variant(opp->OppScore));
                pars.Add(Variant());
                pars.Add(Variant(true));
                pars.Add(Variant(stamp));
                ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_CrossPvpOpp"), pars, true, nullptr);
            }),
        nullptr);
}

// Shared by both purchases; the reply must not be null, which the callers check. Listeners hear of
// the changed player first, then the counts and times go into the held record, and ZevloadValue
// redraws and restarts the countdown from them.
void CrossPvpZevUIManager::ApplyBuy(const Ref<ZevCrossPvpBuyResp>& reply)
{
    // The player record is already folded by the purchase.
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(MsgDef::Notify_PlayerInfoChanged);
    if (crossPvpInfo && reply->crossPvpInfo)
    {
        if (!crossPvpInfo->crossPvpInfo)
            crossPvpInfo->crossPvpInfo = MakeRef<ZevCrossPvpInfo>();
        crossPvpInfo->crossPvpInfo->CopyFrom(reply->crossPvpInfo);
    }
    StopRoutine("showTime");
    ZevloadValue();
}

void CrossPvpZevUIManager::ResetRequst(Action requstFinished)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Price and gold are noted before the request is sent, since the purchase changes the gold and
    // ApplyBuy overwrites the arena record. With 500 gold and a price of 50, the report names 50
    // spent from 500, not from the 450 left.
    const int32_t price = crossPvpInfo && crossPvpInfo->crossPvpInfo ? crossPvpInfo->crossPvpInfo->buyMoney : 0;
    const int32_t goldBefore = facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
    ZevCrossPvpBuyCount(
        *facade,
        WhileAlive(*this,
                   [this, requstFinished, price, goldBefore](const Ref<ZevCrossPvpBuyResp>& reply)
                   {
                       if (!reply)
                           return;
                       // The reply carries the server's counts whatever its status.
                       ApplyBuy(reply);
                       // A status below 1 is success. Only then is the spending reported and the
                       // finish action run; a refusal shows a tip and leaves that action uncalled.
                       if (reply->status < 1)
                       {
                           GenSDKHelper::ReportSpend(price, Text(Requests::CrossPvpBuyCount.name), goldBefore);
                           if (requstFinished)
                               requstFinished();
                           return;
                       }
                       ShowTips(reply->msg.IsNullOrEmpty() ? kit::Loc(kit::StatusKey("crosspvp_reset", reply->status))
                                                           : reply->msg);
                   }),
        Weak(*this, &CrossPvpZevUIManager::HostingFightError));
}

// Buys attempts in one of two ways. With showAlertView the player confirms the price first, and
// the request is then sent without a finish action. Without it the request goes out at once if the
// gold suffices, resetFinished follows a successful purchase, and an obstacle is reported through
// ShowTips.
void CrossPvpZevUIManager::DoResetCount(bool showAlertView, Action resetFinished)
{
    if (!crossPvpInfo || !crossPvpInfo->crossPvpInfo)
        return;
    const ZevCrossPvpInfo& info = *crossPvpInfo->crossPvpInfo;
    if (info.canBuy)
    {
        if (showAlertView)
        {
            // A failed gold check ends the press before the prompt. If there is no top window, the
            // prompt opens without this check.
            ZevTopWindowContent* top = ZevTopWindowContent::instance();
            if (top && !top->CheckGold(info.buyMoney))
                return;
            ZevShowBuyCountAlertView(
                kit::Loc("BuyTitle"), kit::Loc("CrossPVPBuyHint"), info.buyMoney, kit::Loc("cancel"), nullptr,
                kit::Loc("sure"), WhileAlive(*this, [this] { ResetRequst(nullptr); }), false, Text("ui_com_yuanbao"));
            return;
        }
        const ZevHttpWrapper* facade = Facade();
        // An unknown balance counts as 0, so no request goes out for a price above 0 until the
        // player's record is there. Equal gold is enough: 50 pays a price of 50.
        const int32_t gold = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
        if (gold >= info.buyMoney)
            ResetRequst(std::move(resetFinished));
        else
            ShowTips(kit::Loc("hostingFight_stopTips3"));
        return;
    }
    // From here on canBuy is false, so no request is sent. The silent way ends with a tip; the
    // other asks the player, where confirming leads to AddGold and cancelling calls
    // StopHostingFight.
    if (!showAlertView)
    {
        ShowTips(kit::Loc("countnotenough"));
        return;
    }
    ZevShowAlertView(
        kit::Loc("BuyTitle"), kit::Loc("countnotenough"), kit::Loc("cancel"),
        Weak(*this, &CrossPvpZevUIManager::StopHostingFight), kit::Loc("sure"),
        []
        {
            // Looked up at the time of the press, as the top window may have changed or gone while
            // the prompt was open.
            if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                top->AddGold(Handle<GameObject>());
        },
        false);
}

void CrossPvpZevUIManager::OnResetZevClick(const Variant&)
{
    DoResetCount(true, nullptr);
}

// Sent when the price prompt of OnResetCDZevClick is confirmed. Price and gold are read before
// sending for the same reason as in ResetRequst.
void CrossPvpZevUIManager::ResetCDRequest()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    const int32_t price = crossPvpInfo && crossPvpInfo->crossPvpInfo ? crossPvpInfo->crossPvpInfo->resetCDMoney : 0;
    const int32_t goldBefore = facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
    ZevCrossPvpResetCD(*facade,
                       WhileAlive(*this,
                                  [this, price, goldBefore](const Ref<ZevCrossPvpBuyResp>& reply)
                                  {
                                      if (!reply)
                                          return;
                                      // The record is updated whatever the status. A status below
                                      // 1 is then reported as spending, while 1 or more shows a
                                      // warning with the server's message or, if that is empty,
                                      // the text for the status.
                                      ApplyBuy(reply);
                                      if (reply->status < 1)
                                          GenSDKHelper::ReportSpend(price, Text(Requests::CrossPvpResetCD.name),
                                                                    goldBefore);
                                      if (reply->status >= 1)
                                          ZevShowWarning(
                                              kit::Loc("warning"),
                                              reply->msg.IsNullOrEmpty()
                                                  ? kit::Loc(kit::StatusKey("crosspvp_resetcd", reply->status))
                                                  : reply->msg,
                                              kit::Loc("sure"), nullptr, false);
                                  }),
                       nullptr);
}

// Checks the gold and asks for confirmation; the request is sent only from the confirm button.
// FightRecordDetail calls this too, with an empty sender, so the sender must stay unused.
void CrossPvpZevUIManager::OnResetCDZevClick(const Variant&)
{
    if (!crossPvpInfo || !crossPvpInfo->crossPvpInfo)
        return;
    const int32_t price = crossPvpInfo->crossPvpInfo->resetCDMoney;
    ZevTopWindowContent* top = ZevTopWindowContent::instance();
    if (top && !top->CheckGold(price))
        return;
    ZevShowBuyCountAlertView(kit::Loc("BuyTitle"), kit::Loc("CrossPVPBuyCDHint"), price, kit::Loc("cancel"), nullptr,
                             kit::Loc("sure"), Weak(*this, &CrossPvpZevUIManager::ResetCDRequest), false,
                             Text("ui_com_yuanbao"));
}

// Takes the place from the last character of the pressed object's name, or of the sender's text if
// it is no object. A name ending in 2 gives index 1 in worshipStaus, while the server is sent "2".
// Other endings are logged and ignored, so the button names have to keep their final digit.
void CrossPvpZevUIManager::ZevDoWorship(const Variant& sender)
{
    const Handle<GameObject> object = sender.AsHandle<GameObject>();
    const std::string name = object ? object->name : sender.ToString();
    const char last = name.empty() ? '\0' : name.back();
    if (last < '1' || last > '3')
    {
        Debuger::Log("CrossPvpZevUIManager: the worship button \"" + name + "\" names no place 1 to 3",
                     LogLevel::Warning);
        return;
    }
    const size_t index = static_cast<size_t>(last - '1');
    if (!crossPvpInfo || crossPvpInfo->worshipStaus.IsNull() || index >= crossPvpInfo->worshipStaus.Count())
    {
        Debuger::Log("CrossPvpZevUIManager: no worship state for place " + std::string(1, last), LogLevel::Warning);
        return;
    }
    // Refused here without a request. ZevloadWorshipValue sets the button's look from the same
    // state.
    if (crossPvpInfo->worshipStaus[index] != 1)
    {
        kit::Toast("WorshipFail");
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevgetWorshipReward(*facade, Text(std::string(1, last)),
                        WhileAlive(*this,
                                   [this](const Ref<ZevWorshipResp>& reply)
                                   {
                                       if (!reply || !reply->success)
                                           return;
                                       if (auto* bus = MsgCenter::instance())
                                           bus->Broadcast(MsgDef::Notify_PlayerInfoChanged);
                                       // The reply brings a status list, so the held list is
                                       // replaced as a whole and not changed at one index.
                                       if (crossPvpInfo)
                                           crossPvpInfo->worshipStaus = reply->worshStatus;
                                       kit::Toast("WorshipSuccess");
                                       StopRoutine("showTime");
                                       ZevloadValue();
                                   }),
                        nullptr);
}

// Which of the three worship handlers runs makes no difference: the sender's name alone decides
// the place.
void CrossPvpZevUIManager::OnWorship1ZevClick(const Variant& sender)
{
    ZevDoWorship(sender);
}

void CrossPvpZevUIManager::OnWorship2ZevClick(const Variant& sender)
{
    ZevDoWorship(sender);
}

void CrossPvpZevUIManager::OnWorship3ZevClick(const Variant& sender)
{
    ZevDoWorship(sender);
}

void CrossPvpZevUIManager::OnStoreBtnZevClick(const Variant&)
{
    pvp::OpenStore(*this, "hc");
}

void CrossPvpZevUIManager::OnRuleZevClick(const Variant&)
{
    ShowModeRule(*this, ruleObj, ZevERuleType::CrossPvp);
}

void CrossPvpZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Ties handler names to methods. The names are plain strings that the compiler does not compare
// with the method names, so when a method is renamed its string has to stay what the callers look
// up.
ZEV_REGISTER_TYPE(CrossPvpZevUIManager)
    .Base<UIManager>()
    .Handler("OnFightZevClick", &CrossPvpZevUIManager::OnFightZevClick)
    .Handler("OnFormationBtnZevClick", &CrossPvpZevUIManager::OnFormationBtnZevClick)
    .Handler("OnRankZevClick", &CrossPvpZevUIManager::OnRankZevClick)
    .Handler("OnRewardZevClick", &CrossPvpZevUIManager::OnRewardZevClick)
    .Handler("OnFightRecordZevClick", &CrossPvpZevUIManager::OnFightRecordZevClick)
    .Handler("OnResetZevClick", &CrossPvpZevUIManager::OnResetZevClick)
    .Handler("OnResetCDZevClick", &CrossPvpZevUIManager::OnResetCDZevClick)
    .Handler("OnWorship1ZevClick", &CrossPvpZevUIManager::OnWorship1ZevClick)
    .Handler("OnWorship2ZevClick", &CrossPvpZevUIManager::OnWorship2ZevClick)
    .Handler("OnWorship3ZevClick", &CrossPvpZevUIManager::OnWorship3ZevClick)
    .Handler("OnStoreBtnZevClick", &CrossPvpZevUIManager::OnStoreBtnZevClick)
    .Handler("OnRuleZevClick", &CrossPvpZevUIManager::OnRuleZevClick)
    .Handler("OnCloseBtnZevClick", &CrossPvpZevUIManager::OnCloseBtnZevClick)
    .Handler("OnCancelHostingFightZevClick", &CrossPvpZevUIManager::OnCancelHostingFightZevClick)
    .Handler("OnHostingFightBtnZevClick", &CrossPvpZevUIManager::OnHostingFightBtnZevClick);
} // namespace zev
