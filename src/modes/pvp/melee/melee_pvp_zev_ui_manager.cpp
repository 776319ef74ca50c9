/*
 * Runs the melee PvP window: it fetches the mode's state, caches the assets, then fills labels,
 * buttons and the 3D stage from that state. currentMeleePvpInfo is what the methods share: replies
 * replace or patch it, RefreshTime counts its millisecond times down locally, and the other
 * countdowns show those times and ask for fresh state when one runs out. Its times and status
 * decide between the match view and the round view with the opponent's generals. Replies and loads
 * may arrive after the window is gone, so their callbacks are tied to its life with WhileAlive or
 * Weak.
 */
#include "modes/pvp/melee/melee_pvp_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/modes/melee_pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/units/animation_behaviour.h"
#include "boot/gen_sdk_helper.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/scene/zev_main_dialog_manager.h"
#include "city/scene/zev_main_scene_loader.h"
#include "core/anim/time_source.h"
#include "core/fail.h"
#include "core/layer_manager.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/zev_pvp_opponent_wu_jiang_item.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/mode_kit.h"
#include "modes/mode_reads.h"
#include "modes/pvp/arena/zev_pvp_oponent_item.h"
#include "modes/pvp/melee/melee_pvpformation_zev_ui_manager.h"
#include "modes/pvp/melee/zev_melee_formation_limit_list.h"
#include "modes/pvp/pvp_hosting.h"
#include "modes/pvp/pvp_widgets.h"
#include "modes/pvp/pvp_window_kit.h"
#include "modes/pvp/zev_pvp_bottom_view.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "protocol/requests/melee_pvp.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/items/zev_button_helper.h"
#include "ui/popups/zev_received_item_prop.h"
#include "ui/popups/zev_rule_view.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

namespace zev
{
using modekit::SetSprite;

namespace
{

// Match button picture while a match can be asked for; ZevSetButtonEnabled is given this and
// JoinOff as a pair.
constexpr const char* JoinOn = "ui_zd_btn01";

constexpr const char* JoinOff = "ui_zd_btn02";

using kit::Facade;

using pvp::RealNow;

template <class T> Handle<T> SpriteAt(const GameObject& object, size_t i)
{
    return zev::At(object, &UISpriteContainer::sprites, i);
}

// A handle that yields no sprite is skipped, so the rest of the window is filled even if the
// layout lacks this bar.
void SetFill(const Handle<ui::Sprite>& sprite, float fill)
{
    if (ui::Sprite* s = sprite.Get())
        s->SetFillAmount(fill);
}

// A fight action's entry: a shared text list (the formation window's own list) or a list of texts.
List<Text> FightTextsAt(const VariantList& obj, size_t i)
{
    // Starts as an empty list, so a missing entry or one of another kind gives no texts rather
    // than null.
    List<Text> out = List<Text>::New();
    if (i >= obj.size())
        return out;
    if (const auto shared = obj[i].AsShared<List<Text>>(); shared && !shared->IsNull())
    {
        // Copied text by text into a new list, so the request does not hold the formation window's
        // own list object.
        for (const Text& t : *shared)
            out.Add(t);
        return out;
    }
    // An entry that is not a string becomes an empty text instead of being dropped, so the
    // positions in the list stay the same.
    if (obj[i].kind() == Variant::Kind::List)
        for (const Variant& v : obj[i].AsList())
            out.Add(Text(v.kind() == Variant::Kind::String ? v.AsString() : std::string()));
    return out;
}
} // namespace

// Places for a row of generals from left to right: position, turn, scale, x of the card and
// whether the general counts as left. A count of 0 gives no places, so the caller must check its
// index against the size of the result, as ZevLoadWuJiangs does.
std::vector<melee::StagePlace> melee::StageLayout(size_t count)
{
    using P = StagePlace;
    // Seven generals, for example, get the row of 5, and the sixth and seventh have no place.
    switch (count > 5 ? 5 : count)
    {
    case 1:
        // The general in the middle counts as left, here and in the rows of 3 and 5, and so gets
        // the left name plate.
        return {P{{0, 2.75f, 27.5f}, 180, 1.2f, 0, true}};
    case 2:
        return {P{{-1.4f, 2.75f, 27.5f}, 175, 1.2f, -200, true}, P{{1.4f, 2.75f, 27.5f}, 185, 1.2f, 200, false}};
    case 3:
        return {P{{-2.5f, 2.75f, 27.5f}, 170, 1.2f, -360, true}, P{{0, 2.75f, 27}, 180, 1.2f, 0, true},
                P{{2.5f, 2.75f, 27.5f}, 170, 1.2f, 360, false}};
    case 4:
        return {P{{-3, 2.75f, 28}, 165, 1.2f, -390, true}, P{{-1, 2.75f, 27.5f}, 175, 1.2f, -130, true},
                P{{1, 2.75f, 27.5f}, 185, 1.2f, 130, false}, P{{3, 2.75f, 28}, 195, 1.2f, 390, false}};
    case 5:
        // The second and fourth stand further from the camera, at depth 30, and are scaled to 1.3
        // instead of 1.2 to make up for part of the distance.
        return {P{{-2.8f, 2.75f, 27.5f}, 165, 1.2f, -400, true}, P{{-1.8f, 2.75f, 30}, 175, 1.3f, -200, true},
                P{{0, 2.75f, 28.2f}, 180, 1.2f, 0, true}, P{{1.8f, 2.75f, 30}, 185, 1.3f, 200, false},
                P{{2.8f, 2.75f, 27.5f}, 195, 1.2f, 400, false}};
    default:
        return {};
    }
}

// Turns milliseconds into hours, minutes and seconds and cuts off part seconds. 3,725,900 ms is
// 3725 seconds: 3725 / 3600 = 1, the remaining 125 / 60 = 2, and 5 are left, so "01:02:05". Hours
// do not wrap at a day: 100 hours give "100:00:00".
std::string melee::HoursMinutesSeconds(int64_t milliseconds)
{
    // A time that has already passed is negative and is shown as "00:00:00" rather than with minus
    // signs.
    const int64_t seconds = std::max<int64_t>(0, milliseconds / 1000);
    // The largest 64-bit millisecond count has 13 digits of hours, so at most 19 characters and
    // the end mark are written.
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
    return text;
}

// Share of a bar to fill. A whole of 0 gives an empty bar instead of a division by zero. The
// result is not limited to 1: 150 of 100 gives 1.5, which is why ZevLoadMeleePvpInfo treats
// surplus battles itself.
float melee::Fill(int32_t part, int32_t whole)
{
    // Both numbers become float before the division; as integers, 3 / 4 would be 0 instead of
    // 0.75.
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

// Ties the fields to the layout's containers by index. The order in each table below is the order
// in the container, so moving an entry here without moving it in the layout would connect the
// field to another object.
void MeleePvpZevUIManager::ZevInitOther()
{
    WiseSkillDisplayZevUIManager::ZevInitOther();
    ShowShadow = false;
    hideTopWindow = true;
    const GameObject& root = gameObject();
    Handle<ui::Label>* labels[] = {&leaveCount, &nextRecoverTime, &totalWinCount, &todayBattleCount,
                                   &winCount,   &getAllScore,     &getAllPower,   &fightCount,
                                   &leaveTime,  &gradeUpExp,      &nextJoinTime,  &wujiangcount};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = pvp::LabelAt(root, i);
    matchObj = pvp::ObjectAt(root, 0);
    roundObj = pvp::ObjectAt(root, 1);
    // The cards take the objects from index 2 upwards and index 7 is the opponent's card, so
    // CardCount cannot grow past 5 without moving the fixed indexes that follow.
    for (size_t i = 0; i < CardCount; ++i)
        wujiangs[i] = pvp::Ensure<ZevPVPOpponentWuJiangItem>(pvp::ObjectAt(root, 2 + i));
    opponentPVP = pvp::Ensure<ZevPVPOponentItem>(pvp::ObjectAt(root, 7));
    recoverObj = pvp::ObjectAt(root, 8);
    resultObj = pvp::ObjectAt(root, 9);
    gradeUpObj = pvp::ObjectAt(root, 10);
    todayReward = pvp::Ensure<ZevMeleeDailyRewardProp>(pvp::ObjectAt(root, 11));
    nextJoinTimeObj = pvp::ObjectAt(root, 12);
    limitList = pvp::Ensure<ZevMeleeFormationLimitList>(pvp::ObjectAt(root, 13));
    stopHostingFightObj = pvp::ObjectAt(root, 14);
    Handle<ui::Sprite>* sprites[] = {&gradeIcon, &rewardIcon, &beforeIcon, &nextIcon, &thumbScore, &thumbBattleCount};
    for (size_t i = 0; i < std::size(sprites); ++i)
        *sprites[i] = SpriteAt<ui::Sprite>(root, i);
    Handle<GameObject>* buttons[] = {&matchButton, &fightButton, &changeButton, &hostingFightBtn};
    for (size_t i = 0; i < std::size(buttons); ++i)
    {
        // The fields hold the button's object, not the button itself, since whole objects are
        // shown, hidden and restyled later. An empty slot leaves an empty handle.
        const Handle<ui::Button> button = zev::At(root, &UIButtonContainer::buttons, i);
        *buttons[i] = button ? Handle<GameObject>(button->gameObject()) : Handle<GameObject>();
    }
    if (const auto* effects = root.GetComponent<UI3DFxContainer>())
    {
        // Either effect may be missing from the layout. Its handle is then empty, and the code
        // that plays or stops it checks for that.
        gradeupFx = effects->ui3dFx.size() > 0 ? effects->ui3dFx[0] : Handle<UI3DFX>();
        todayRewardFx = effects->ui3dFx.size() > 1 ? effects->ui3dFx[1] : Handle<UI3DFX>();
    }
}

// Opens the window in steps, each started by the one before: ask for the mode's state, cache the
// assets, run the base show, build the bottom bar, then bind the values and start
// HostingRefreshOpp. Binding stands near the end because it reads the state and switches the bar
// on or off.
void MeleePvpZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevInitMeleePvp(
        *facade,
        WhileAlive(*this,
                   [this, pars, onFinished](const Ref<ZevInitMeleePvpInfo>& reply)
                   {
                       if (!reply)
                           return;
                       initMeleePvpInfo = reply;
                       // A reply without a player state gets a default one. ZevBindValue returns
                       // at once on null, so without this the window would stay unfilled.
                       if (!reply->meleePvpInfo)
                           reply->meleePvpInfo = MakeRef<ZevMeleePvpInfo>();
                       currentMeleePvpInfo = reply->meleePvpInfo;
                       // The last two are the name plates that ZevShowWuJiangName asks for;
                       // ZevCheckAssets adds the scene and its lightmaps to the same list.
                       std::vector<std::string> assets{"ui_item_MeleeLimitformation", "ui_item_maindialogleft",
                                                       "ui_item_maindialogright"};
                       ZevCheckAssets(assets);
                       // Kept in a variable because it has two uses: the cache runs it when the
                       // assets are there, or it is called directly if there is no cache.
                       auto cached = WhileAlive(
                           *this,
                           [this, pars, onFinished]
                           {
                               // An empty onFinished ends the opening here: neither the base show
                               // nor the binding below is run.
                               if (!onFinished)
                                   return;
                               // The class is named explicitly, since a plain call would come back
                               // to this override and ask for the state again.
                               UIManager::ZevDoInitShow(pars, onFinished);
                               GameObject& root = gameObject();
                               // The bar goes on the root if the root is a panel itself or has no
                               // children to offer, otherwise on its first child.
                               GameObject* panel = root.GetComponent<ui::Panel>() || root.transform().childCount() == 0
                                                       ? &root
                                                       : &root.transform().GetChild(0)->gameObject();
                               ZevPVPBottomView::ZevShow(
                                   panel, EPVPType::Melee,
                                   WhileAlive(*this,
                                              [this](GameObject& bar)
                                              {
                                                  PVPBottomViewObj = Handle<GameObject>(bar);
                                                  if (ZevMeleeFormationLimitList* list = limitList.Get())
                                                  {
                                                      // If the reply brought no mode, the list is filled
                                                      // from a default one, so it is still laid out.
                                                      const Ref<ZevMeleePvpMode> mode =
                                                          initMeleePvpInfo ? initMeleePvpInfo->meleePvpMode : nullptr;
                                                      list->UpdateList(
                                                          MeleePvpformationZevUIManager::MeleeModeToLimitMode(
                                                              mode ? *mode : ZevMeleePvpMode()),
                                                          0, false);
                                                      list->Reposition();
                                                  }
                                                  // Must follow the line that sets PVPBottomViewObj:
                                                  // ZevCheckMatchStatus, which this calls at its end,
                                                  // shows or hides that object.
                                                  ZevBindValue();
                                                  StartRoutine("HostingRefreshOpp",
                                                               HostingRefreshOpp(Handle<MeleePvpZevUIManager>(*this)));
                                              }));
                           });
                       // The assets are cached under SceneGroup, the group that ZevRecycle3DObj
                       // clears when the window is put away.
                       if (ObjectCache* cache = ObjectCache::instance())
                           cache->CacheAssets(false, SceneGroup, nullptr, std::move(cached), std::move(assets));
                       else
                           cached();
                   }),
        nullptr);
}

// Starts the routine that the table lists under this name and registers it under the same name, so
// that StopRoutine can find it. A name that is not in the table starts nothing.
void MeleePvpZevUIManager::StartNamed(const char* name)
{
    using Timer = Routine (*)(Handle<MeleePvpZevUIManager>);
    static constexpr std::pair<std::string_view, Timer> Timers[] = {{"RefreshTime", &RefreshTime},
                                                                    {"NextJoinShowTime", &NextJoinShowTime},
                                                                    {"NextRecoverShowTime", &NextRecoverShowTime},
                                                                    {"FightShowTime", &FightShowTime},
                                                                    {"GradeuP", &GradeuP},
                                                                    {"RandomSay", &RandomSay}};
    const std::string n(name);
    for (const auto& [timerName, timer] : Timers)
        if (n == timerName)
            StartRoutine(n, timer(Handle<MeleePvpZevUIManager>(*this)));
}

// Restarts the four timers and makes the window's camera. The timers depend on each other:
// RefreshTime alone lowers the times, while the other three show them and react when they run out.
void MeleePvpZevUIManager::ZevDoEnable()
{
    for (const char* name : {"RefreshTime", "NextJoinShowTime", "NextRecoverShowTime", "FightShowTime"})
    {
        // Stopped first so that enabling the window again does not leave two copies running; two
        // RefreshTime routines would each subtract the same seconds.
        StopRoutine(name);
        StartNamed(name);
    }
    // One camera lasts until ZevRecycle3DObj destroys it and empties this handle; the next
    // enabling then makes a new one.
    if (cfwCam)
        return;
    Camera& cam =
        CreateModeCamera(gameObject(), {"MeleePvpCam", 30, 800, Vector3{0, 4.2f, 17.8f}, Quaternion::Euler(358, 0, 0)});
    cfwCam = Handle<GameObject>(cam.gameObject());
    PlayerCamera = Handle<Camera>(cam);
}

// Stops the four timers that ZevDoEnable started before the camera, the models and the cached
// assets are taken away.
void MeleePvpZevUIManager::ZevDeActive()
{
    WiseSkillDisplayZevUIManager::ZevDeActive();
    for (const char* name : {"NextJoinShowTime", "RefreshTime", "NextRecoverShowTime", "FightShowTime"})
        StopRoutine(name);
    ZevRecycle3DObj();
}

void MeleePvpZevUIManager::ZevDoShow3D()
{
    pvp::ShowSeasonScene(Text(SceneName));
}

// True while the playing period is open. startTime and endTime are the milliseconds left until its
// start and its end: -5000 and 60000 give true, 5000 and 60000 give false because it has not
// begun, and an endTime of -1 gives false because it is over. A value of 0 counts as open on both
// sides, and a missing state gives false.
bool MeleePvpZevUIManager::ZevisTimeInvalid() const
{
    return currentMeleePvpInfo && currentMeleePvpInfo->startTime <= 0 && currentMeleePvpInfo->endTime >= 0;
}

// Redraws the window from currentMeleePvpInfo. Status chooses an extra view only inside the
// playing period: 3, 4 and 5 lead to the result totals, 2 to the opponent. ZevCheckMatchStatus
// runs last, so the visible parts and the timers fit the state in each of these cases.
void MeleePvpZevUIManager::ZevBindValue()
{
    if (!currentMeleePvpInfo)
        return;
    ZevLoadMeleePvpInfo(currentMeleePvpInfo);
    if (ZevisTimeInvalid())
    {
        const int32_t status = currentMeleePvpInfo->status;
        if (status == 3 || status == 4 || status == 5)
            ZevShowAllEndReward();
        else if (status == 2)
        {
            // Taken from the state so that OnfightZevClick, which needs an opponent, also works
            // when the window is opened in the middle of a round.
            opponent = currentMeleePvpInfo->oppPlayerInfo;
            ZevShowOpponents(opponent);
        }
    }
    if (currentMeleePvpInfo->isGradeUp)
        StartNamed("GradeuP");
    ZevCheckMatchStatus();
}

// Makes this state the current one and writes it to the labels, bars and reward box. The window
// opened by OnFightDecZevClick gets this method as a callback. It does not switch between match
// and round view; that is left to ZevCheckMatchStatus.
void MeleePvpZevUIManager::ZevLoadMeleePvpInfo(const Ref<ZevMeleePvpInfo>& info)
{
    if (!info)
        return;
    currentMeleePvpInfo = info;
    const ZevMeleePvpInfo& s = *info;
    SetText(leaveCount, kit::LocFormat("MeleeLeaveCount", {FormatArg(s.leaveCount), FormatArg(s.totalCount)}));
    SetText(totalWinCount, kit::LocFormat("meleerankWinCount", {FormatArg(s.totalWinCount)}));
    SetText(gradeUpExp, std::to_string(s.score) + "/" + std::to_string(s.nextGradeScore));
    // Counts as 0 until the mode's data is there.
    const int32_t perTeam =
        initMeleePvpInfo && initMeleePvpInfo->meleePvpMode ? initMeleePvpInfo->meleePvpMode->wuJiangCount : 0;
    SetText(wujiangcount, kit::LocFormat("meleePVP_RuleTodayCount", {FormatArg(perTeam)}));
    // More battles than needed are shown as the goal just reached: 7 battles with 5 needed read
    // "5/5" with a full bar, not "7/5". With exactly 5 the other branch gives the same result.
    if (s.todayBattleCount > s.todayNeedCount)
    {
        SetText(todayBattleCount, std::to_string(s.todayNeedCount) + "/" + std::to_string(s.todayNeedCount));
        SetFill(thumbBattleCount, 1);
    }
    else
    {
        SetText(todayBattleCount, std::to_string(s.todayBattleCount) + "/" + std::to_string(s.todayNeedCount));
        SetFill(thumbBattleCount, melee::Fill(s.todayBattleCount, s.todayNeedCount));
    }
    SetSprite(gradeIcon, ZevGetGradeIcon(s.grade));
    SetFill(thumbScore, melee::Fill(s.score, s.nextGradeScore));
    // This picture stays unless enough battles were fought today and rewardStatus is 1 or 2.
    Text box("ui_com_baoxiang3");
    if (s.todayBattleCount >= s.todayNeedCount)
    {
        // 1 is the status with which ZevClickTodayReward lets the reward be claimed, so the effect
        // plays only then.
        if (s.rewardStatus == 1)
        {
            box = Text("ui_com_baoxiang3_2");
            if (UI3DFX* fx = todayRewardFx.Get())
                fx->Play();
        }
        else if (s.rewardStatus == 2)
            box = Text("ui_com_baoxiang3_3");
    }
    SetSprite(rewardIcon, box);
    SetText(fightCount, kit::LocFormat("meleeBattleCount", {FormatArg(s.battleCount)}));
    // The box is bound again with each state, because its reward depends on the grade, rank and
    // percent held there.
    ZevLoadTodayReward();
}

// The row key in the table is the grade written as text.
Text MeleePvpZevUIManager::ZevGetGradeIcon(int32_t grade)
{
    return ResTableFullNameWrapper::GetItem(Text("pvp_melee"), Text(std::to_string(grade)), Text("icon"));
}

// Null until both the mode's data and the player's state are there. The result belongs to the
// state of this moment and has to be looked up again when the state changes.
Ref<ZevMeleePvpRewardItem> MeleePvpZevUIManager::TodayRewaderItem() const
{
    if (!initMeleePvpInfo || !currentMeleePvpInfo)
        return nullptr;
    return initMeleePvpInfo->GetDailyReward(currentMeleePvpInfo->grade, currentMeleePvpInfo->rank,
                                            currentMeleePvpInfo->percent);
}

void MeleePvpZevUIManager::ZevLoadTodayReward()
{
    ZevMeleeDailyRewardProp* box = todayReward.Get();
    if (!box)
        return;
    box->ZevBindValue(currentMeleePvpInfo, TodayRewaderItem(), Weak(*this, &MeleePvpZevUIManager::ZevClickTodayReward));
}

// Sets the visible parts, the match button and the countdowns from the times and the status.
// Outside the playing period it shows the wait for the start and returns. Inside it, status 2
// gives the round view and any other status the match view.
void MeleePvpZevUIManager::ZevCheckMatchStatus()
{
    if (!currentMeleePvpInfo)
        return;
    const ZevMeleePvpInfo& s = *currentMeleePvpInfo;
    if (!ZevisTimeInvalid())
    {
        // The generals on the stage belong to a round, so they go, and below the speech and the
        // recovery and fight countdowns stop too.
        ZevClearWuJiangs();
        SetActive(nextJoinTimeObj, true);
        SetActive(roundObj, false);
        SetActive(matchObj, true);
        SetActive(PVPBottomViewObj, true);
        // If the period is over rather than still to come, startTime is not above 0 and this
        // routine ends at once.
        StartNamed("NextJoinShowTime");
        for (const char* name : {"RandomSay", "NextRecoverShowTime", "FightShowTime"})
            StopRoutine(name);
        return;
    }
    // At most one of the two countdowns is started. With leaveCount 3 of 5 and nextRecoverTime
    // 60000 it is the recovery; with 5 of 5 it is the fight time, provided leaveFightTime is above
    // 0.
    if (s.leaveCount >= s.totalCount || s.nextRecoverTime <= 0)
    {
        if (s.leaveFightTime > 0)
            StartNamed("FightShowTime");
    }
    else
        StartNamed("NextRecoverShowTime");
    SetActive(recoverObj, s.leaveCount < s.totalCount);
    SetActive(nextJoinTimeObj, false);
    // One left is enough for a match; OnMatchbtnZevClick tests the same before it sends the
    // request.
    ZevSetButtonEnabled(matchButton.Get(), s.leaveCount >= 1, Text(JoinOn), Text(JoinOff), false);
    if (s.status == 2)
    {
        SetActive(roundObj, true);
        const ZevHttpWrapper* facade = Facade();
        // Hosting is offered from the level named in the system info upwards. If the player or
        // system info is missing, the button stays hidden.
        const bool hosting = facade && facade->ZevPlayerInfo() && facade->ZevSysInfo() &&
                             facade->ZevPlayerInfo()->Level >= facade->ZevSysInfo()->hostingFightLimitLevel;
        SetActive(hostingFightBtn, hosting);
        SetActive(matchObj, false);
        SetActive(PVPBottomViewObj, false);
    }
    else
    {
        SetActive(roundObj, false);
        SetActive(matchObj, true);
        SetActive(PVPBottomViewObj, true);
        // The speech comes from the opponent's generals, so it ends with the round view.
        StopRoutine("RandomSay");
    }
}

// Asks for the player's state and redraws the window from the reply. The countdowns call it when a
// time runs out. A failed request goes to HostingFightError, which reacts only during a hosted
// fight.
void MeleePvpZevUIManager::ZevRefreshMeleePVP()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevRefreshMeleePVPInfo(*facade,
                           WhileAlive(*this,
                                      [this](const Ref<ZevMeleePvpInfo>& reply)
                                      {
                                          if (!reply)
                                              return;
                                          // The whole object is replaced, so a reference kept from
                                          // before the reply no longer shows the current state;
                                          // read the field again after any wait.
                                          currentMeleePvpInfo = reply;
                                          ZevBindValue();
                                      }),
                           Weak(*this, &MeleePvpZevUIManager::HostingFightError));
}

// Adds up the fight records for the result panel. Without records the panel is left as it is, and
// empty entries are passed over.
void MeleePvpZevUIManager::ZevShowAllEndReward()
{
    if (!currentMeleePvpInfo || currentMeleePvpInfo->fightRecords.IsNullOrEmpty())
        return;
    SetActive(resultObj, true);
    // Summed in 64 bits, which leaves room for many large records.
    int64_t power = 0, score = 0;
    int32_t wins = 0;
    for (const Ref<ZevMeleePVPFightRecord>& record : currentMeleePvpInfo->fightRecords)
    {
        if (!record)
            continue;
        power += record->power;
        score += record->score;
        wins += record->isWin ? 1 : 0;
    }
    SetText(getAllPower, std::to_string(power));
    SetText(getAllScore, std::to_string(score));
    // With no win the line is emptied instead of showing a count of 0, which also removes a text
    // left from an earlier result.
    SetText(winCount, wins >= 1 ? kit::LocFormat("MeleeAllResult", {FormatArg(wins)}) : std::string());
}

// Claims today's reward in three steps: a question to the player, the request, then the view of
// the received items. Only rewardStatus 1 goes that far; any other value shows the message
// belonging to that status.
void MeleePvpZevUIManager::ZevClickTodayReward(const Ref<ZevMeleePvpRewardItem>& reward)
{
    if (!currentMeleePvpInfo)
        return;
    if (currentMeleePvpInfo->rewardStatus != 1)
    {
        kit::Toast(kit::StatusKey("meleeBattleReward", currentMeleePvpInfo->rewardStatus));
        return;
    }
    ZevShowAlertView(
        Text("Hint"), kit::Loc("meleePVP_rewardHint"), kit::Loc("cancel"), nullptr, kit::Loc("sure"),
        WhileAlive(*this,
                   [this, reward]
                   {
                       ZevHttpWrapper* facade = Facade();
                       ZEV_FAIL_NULL(facade);
                       // Taken before the request because the reply can bring generals: the item
                       // view thus gets the names owned before the claim.
                       const List<Text> names = GetAllWuJiangNames(*facade);
                       ZevGetMeleeBattleReward(
                           *facade,
                           WhileAlive(*this,
                                      [this, reward, names](const Ref<ZevGetBattleRewardResp>& reply)
                                      {
                                          if (!reply || !reply->success)
                                              return;
                                          // Ends the effect that ZevLoadMeleePvpInfo started for
                                          // status 1.
                                          if (UI3DFX* fx = todayRewardFx.Get())
                                              fx->Stop();
                                          // The view shows the items of the reward that was
                                          // clicked, not items from the reply; a null reward shows
                                          // an empty list.
                                          const auto items =
                                              reward ? reward->rewardItems : List<Ref<ZevRewardItem>>::New();
                                          ShowReceivedItems(
                                              Handle<GameObject>(gameObject()), viewObj, items, names,
                                              WhileAlive(*this,
                                                         [this, reply](Handle<GameObject> view)
                                                         {
                                                             ZevHttpWrapper* f = Facade();
                                                             ZEV_FAIL_NULL(f);
                                                             // Kept so that the next claim can hand the same view
                                                             // to ShowReceivedItems.
                                                             viewObj = view;
                                                             // Has to be set before ZevLoadMeleePvpInfo below,
                                                             // which chooses the picture of the box from it.
                                                             currentMeleePvpInfo->rewardStatus = reply->rewardStatus;
                                                             if (f->ZevPlayerInfo() && reply->playerInfo)
                                                                 f->ZevPlayerInfo()->CopyFrom(reply->playerInfo);
                                                             ZevUpdatePackageItems(*f, reply->packageItems);
                                                             ZevUpdateWuJiangs(*f, reply->infos);
                                                             ZevLoadMeleePvpInfo(currentMeleePvpInfo);
                                                         }),
                                              false);
                                      }),
                           nullptr);
                   }),
        false);
}

void MeleePvpZevUIManager::ZevSetButtonEnabled(GameObject* button, bool enable, const Text& enableSprite,
                                               const Text& disableSprite, bool forceEnabled)
{
    ZevButtonHelper::ZevSetArtButtonEnabled(button, enable, enableSprite, disableSprite, forceEnabled);
}

int64_t MeleePvpZevUIManager::WholeSeconds(double& noted, double now)
{
    return pvp::WholeSeconds(noted, now);
}

// Takes whole elapsed seconds off the state's millisecond times. startTime and endTime run in any
// status; the recovery time runs only outside a round and while leaveCount is below totalCount,
// the fight time only in status 2. Times may fall below 0, and ZevisTimeInvalid needs that to tell
// that the end has passed.
void MeleePvpZevUIManager::ZevTick(int64_t elapsed)
{
    // A negative span is refused along with 0, since it would make the times longer.
    if (!currentMeleePvpInfo || elapsed <= 0)
        return;
    ZevMeleePvpInfo& s = *currentMeleePvpInfo;
    const int64_t ms = elapsed * 1000;
    // With 500 ms left and one second elapsed this becomes -500, which ends the loop in
    // NextRecoverShowTime and makes it ask for the state.
    if (s.status != 2 && s.leaveCount < s.totalCount && s.nextRecoverTime > 0)
        s.nextRecoverTime -= ms;
    if (s.status == 2 && s.leaveFightTime > 0)
        s.leaveFightTime -= ms;
    s.startTime -= ms;
    s.endTime -= ms;
}

// Wakes about once a second but takes off the time measured with RealNow, not a fixed second, so a
// turn that comes late takes off more. The mark is kept between turns and passed to WholeSeconds
// by reference.
Routine MeleePvpZevUIManager::RefreshTime(Handle<MeleePvpZevUIManager> self)
{
    double mark = RealNow();
    // The handle is tested on each turn because the window may go away during the wait, and that
    // has to end the loop.
    while (self)
    {
        self->ZevTick(WholeSeconds(mark, RealNow()));
        co_await WaitSeconds(1.0f);
    }
}

// Shows the wait until the start and keeps the match button off meanwhile. It does not lower
// startTime itself; without RefreshTime it would show the same time forever.
Routine MeleePvpZevUIManager::NextJoinShowTime(Handle<MeleePvpZevUIManager> self)
{
    // There is no start to wait for, so the routine ends without asking for the state.
    if (!self || !self->currentMeleePvpInfo || self->currentMeleePvpInfo->startTime <= 0)
        co_return;
    while (self && self->currentMeleePvpInfo && self->currentMeleePvpInfo->startTime > 0)
    {
        SetText(self->nextJoinTime, melee::HoursMinutesSeconds(self->currentMeleePvpInfo->startTime));
        // Set again on each turn, because ZevDoEnable also starts NextRecoverShowTime, which can
        // switch the same match button on.
        SetActive(self->recoverObj, false);
        ZevSetButtonEnabled(self->matchButton.Get(), false, Text(JoinOn), Text(JoinOff), false);
        co_await WaitSeconds(1.0f);
    }
    // The loop also ends when the window or its state is gone, so the conditions are tested again;
    // only a start that has come calls for fresh state.
    if (self && self->currentMeleePvpInfo && self->currentMeleePvpInfo->startTime <= 0)
        self->ZevRefreshMeleePVP();
}

// A countdown asks for the state only when it has counted down to 0 itself: one started at 0 (every enabling
// starts all of them) has nothing to end, and asking would only queue a refresh before the player's requests.
Routine MeleePvpZevUIManager::NextRecoverShowTime(Handle<MeleePvpZevUIManager> self)
{
    bool counted = false;
    while (self && self->currentMeleePvpInfo && self->currentMeleePvpInfo->nextRecoverTime > 0)
    {
        counted = true;
        SetText(self->nextRecoverTime, melee::HoursMinutesSeconds(self->currentMeleePvpInfo->nextRecoverTime));
        // While another one recovers, those left can still be used, so the button depends on
        // leaveCount alone.
        ZevSetButtonEnabled(self->matchButton.Get(), self->currentMeleePvpInfo->leaveCount > 0, Text(JoinOn),
                            Text(JoinOff), false);
        co_await WaitSeconds(1.0f);
    }
    if (counted && self && self->currentMeleePvpInfo && self->currentMeleePvpInfo->nextRecoverTime <= 0)
        self->ZevRefreshMeleePVP();
}

// Shows the time left in the round. When it runs out, the state is asked for again and the
// opponent's generals leave the stage at once, without waiting for the reply.
Routine MeleePvpZevUIManager::FightShowTime(Handle<MeleePvpZevUIManager> self)
{
    bool counted = false;
    while (self && self->currentMeleePvpInfo && self->currentMeleePvpInfo->leaveFightTime > 0)
    {
        counted = true;
        SetText(self->leaveTime, melee::HoursMinutesSeconds(self->currentMeleePvpInfo->leaveFightTime));
        co_await WaitSeconds(1.0f);
    }
    if (counted && self && self->currentMeleePvpInfo && self->currentMeleePvpInfo->leaveFightTime <= 0)
    {
        self->ZevRefreshMeleePVP();
        self->ZevClearWuJiangs();
    }
}

// Opens the panel for a new grade. The state already holds the new grade, so 4 shows the icon of 3
// as the one before and that of 4 as the next. There is no wait inside, so it runs through in one
// go; the panel stays until OnupgradeStretchZevClick closes it.
Routine MeleePvpZevUIManager::GradeuP(Handle<MeleePvpZevUIManager> self)
{
    if (!self || !self->currentMeleePvpInfo)
        co_return;
    SetActive(self->gradeUpObj, true);
    if (UI3DFX* fx = self->gradeupFx.Get())
        fx->Play();
    const int32_t grade = self->currentMeleePvpInfo->grade;
    SetSprite(self->beforeIcon, ZevGetGradeIcon(grade - 1));
    SetSprite(self->nextIcon, ZevGetGradeIcon(grade));
}

void MeleePvpZevUIManager::OnupgradeStretchZevClick(const Variant&)
{
    if (UI3DFX* fx = gradeupFx.Get())
        fx->Stop();
    SetActive(gradeUpObj, false);
}

void MeleePvpZevUIManager::OnResultSureZevClick(const Variant&)
{
    SetActive(resultObj, false);
}

// Adds the scene and up to two lightmaps to the caller's list and keeps what is already in it.
// Without a scene name nothing is added, and if QualityManager turns lightmaps off, only the scene
// is.
void MeleePvpZevUIManager::ZevCheckAssets(std::vector<std::string>& assets)
{
    const Text scene = ResTableFullNameWrapper::GetSceneFullName(Text(SceneName));
    if (scene.IsNullOrEmpty())
        return;
    assets.push_back(scene.str());
    if (QualityManager::NoLightmap())
        return;
    for (const char* column : {"lightmap1FullName", "lightmap2FullName"})
    {
        const Text lightmap = ResTableFullNameWrapper::GetItem(Text("scene"), scene, Text(column));
        // A scene may have one lightmap or none; its empty cell must not be passed to the cache as
        // a name.
        if (!lightmap.IsNullOrEmpty())
            assets.push_back(lightmap.str());
    }
}

// Brings the stage back and redraws the window. OnRankbtnZevClick hands it to the ranking window
// as the last parameter.
void MeleePvpZevUIManager::ZevShowScene()
{
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
    {
        helper->Load3DSence(Text(SceneName));
        helper->ShowScene(Text(SceneName), Vector3{0, 0, 0}, Vector3{0, 0, 0}, LightmapTime::Day);
    }
    // During a round this loads the opponent's generals again, so it comes after the scene has
    // been shown.
    ZevBindValue();
}

// Puts the opponent into the form that the shared card takes. Without an opponent the result is an
// empty info, not null.
Ref<ZevRankPlayerInfo> MeleePvpZevUIManager::ZevMeleePlayerInfo(const Ref<ZevMeleePVPPlayerInfo>& oppnent)
{
    auto info = MakeRef<ZevRankPlayerInfo>();
    if (!oppnent)
        return info;
    info->playerBaseInfo = MakeRef<ZevPlayerBaseInfo>();
    // Copied into a new object, so the card is not given the opponent's own base info.
    info->playerBaseInfo->CopyFrom(oppnent->playerBaseInfo);
    info->rank = oppnent->rank;
    return info;
}

// Shows the opponent and the generals of a running round. ZevCheckMatchStatus comes first because
// the views must fit the status even if there is no opponent and the method stops right after it.
void MeleePvpZevUIManager::ZevShowOpponents(const Ref<ZevMeleePVPPlayerInfo>& opp)
{
    ZevCheckMatchStatus();
    if (!opp || !currentMeleePvpInfo || currentMeleePvpInfo->status != 2)
        return;
    if (ZevPVPOponentItem* card = opponentPVP.Get())
        card->BindValue(ZevMeleePlayerInfo(opp), opp->zone);
    // Has to be emptied before loading: the callback in ZevLoad3D places no model whose name is
    // still listed here, so a general met in the last round would not be placed again.
    showWuJiangs.clear();
    // An opponent without base info is shown with empty data, which means no generals and all
    // cards hidden.
    const Ref<ZevPlayerBaseInfo> base = opp->playerBaseInfo ? opp->playerBaseInfo : MakeRef<ZevPlayerBaseInfo>();
    ZevLoadWuJiangs(base->wuJiangs);
    // Restarted so that the pause before the first words counts from the arrival of this opponent.
    StopRoutine("RandomSay");
    StartNamed("RandomSay");
    ZevInitWiseSkillData(base->wiseskillDatas, List<Ref<ZevWiseSkillData>>(), ZevWiseskillDesPanelOffset::MeleePvp);
    BindBossItemSprite(base->bossID);
    // In a hosted series the next step follows from here, without a click.
    if (inRefresh)
        OnHostingFight();
}

// Gives each general a place from StageLayout, starts loading the model and fills the card. With 3
// generals, cards 0 to 2 are put at x -360, 0 and 360 and the others are hidden.
void MeleePvpZevUIManager::ZevLoadWuJiangs(const List<Ref<ZevPlayerWuJiangInfo>>& generals)
{
    const size_t count = generals.IsNull() ? 0 : generals.Count();
    const std::vector<melee::StagePlace> layout = melee::StageLayout(count);
    // Done before the loop, as it clears away the models of the last opponent and must not touch
    // those the loop is about to ask for.
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll3DModel();
    for (size_t i = 0; i < CardCount; ++i)
    {
        ZevPVPOpponentWuJiangItem* card = wujiangs[i].Get();
        if (i >= count || i >= layout.size() || !generals[i])
        {
            if (card)
                card->gameObject().SetActive(false);
            continue;
        }
        const std::string name = generals[i]->wuJiangName.str();
        // This general is still being loaded, and asking again would bring a second model of the
        // same name.
        if (std::find(loadingModelName.begin(), loadingModelName.end(), name) != loadingModelName.end())
            continue;
        // Noted before ZevLoad3D, because that call takes the name out again, at once if it cannot
        // start the load. Noted afterwards, the name would stay in the list and the general would
        // be skipped from then on.
        loadingModelName.push_back(name);
        const melee::StagePlace& at = layout[i];
        ZevLoad3D(generals[i], at.position, at.rotation, at.scale, at.left);
        if (card)
        {
            card->transform().SetLocalPosition(Vector3{at.cardX, 0, 0});
            card->gameObject().SetActive(true);
            card->ZevBindValue(generals[i]);
        }
    }
}

// Loads a general's model and puts it in its place once it arrives. Both the early return and the
// load's callback take the name out of loadingModelName; a new way out has to do the same, or
// ZevLoadWuJiangs will keep skipping that general.
void MeleePvpZevUIManager::ZevLoad3D(const Ref<ZevPlayerWuJiangInfo>& general, Vector3 pos, float rotate, float size,
                                     bool isLeft)
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    const std::string name = general ? general->wuJiangName.str() : std::string();
    const auto release = [this, name]
    {
        loadingModelName.erase(std::remove(loadingModelName.begin(), loadingModelName.end(), name),
                               loadingModelName.end());
    };
    if (!helper || !general)
    {
        release();
        return;
    }
    const Text stand = ResTableFullNameWrapper::GetItem(Text("mainAni"), general->wuJiangName, Text("stand"));
    List<Text> actions = List<Text>::New();
    actions.Add(stand);
    // Read now and captured by value, so the callback does not depend on the general's data
    // staying the same until the model arrives.
    const int32_t star = general->star;
    const float height = general->height;
    // The model is loaded at x -100, far outside the stage's -3 to 3. The callback moves it in
    // after its animation and effects are set, so it does not appear half ready.
    helper->DoLoad3DModel(
        Text(helper->UI3DGroup()), general->wuJiangName, general->weaponHandType, general->weaponModelName,
        general->weaponAssistName, Vector3{-100, 0, 0}, Vector3{0, rotate, 0}, Vector3{size, size, size}, false,
        actions, &ZevUI3DHelper::ActionAniAsset,
        WhileAlive(*this,
                   [this, name, stand, star, pos, isLeft, height](GameObject* model)
                   {
                       // Whatever the load brought, the general may be asked for again by a later layout.
                       loadingModelName.erase(std::remove(loadingModelName.begin(), loadingModelName.end(), name),
                                              loadingModelName.end());
                       ZevUI3DHelper* h = ZevUI3DHelper::instance();
                       // Nothing is placed if the load brought no model or if a general of this
                       // name already stands on the stage.
                       if (!model || !h || showWuJiangs.contains(name))
                           return;
                       AnimationBehaviour& animation = AnimationBehaviour::Decorate(*model);
                       animation.BindAni(1, ResTableFullNameWrapper::AjustActionFullName(stand).str(), 0.1f);
                       animation.Play(1, false, false);
                       h->LoadWuJiangFx(model, Text(name), star, Text(""));
                       h->SetPosition(model, pos, false);
                       ZevShowWuJiangName(*model, isLeft, height);
                       // From here on ZevFirstSay may choose this general to speak, so the entry
                       // is made after the model and its name plate are in place.
                       showWuJiangs[name] = Handle<GameObject>(*model);
                   }),
        true, false);
}

// The plate's height is the general's own height plus 2.75, the height at which StageLayout puts
// the models: 2 gives 4.75.
void MeleePvpZevUIManager::ZevShowWuJiangName(GameObject& model, bool isLeft, float height)
{
    if (HUDTextManager* hud = HUDTextManager::instance())
        hud->ZevCreateHudText(PlayerCamera.Get(), &model, isLeft ? "ui_item_maindialogleft" : "ui_item_maindialogright",
                              height + 2.75f, 0);
}

// Lets a general speak about a second after the start, then whenever more than SayDeltaTime has
// passed. It looks once a second, so a line can come up to about a second late.
Routine MeleePvpZevUIManager::RandomSay(Handle<MeleePvpZevUIManager> self)
{
    if (!self)
        co_return;
    self->lastSayTime = RealNow();
    co_await WaitSeconds(1.0f);
    if (!self)
        co_return;
    self->ZevFirstSay();
    co_await WaitSeconds(1.0f);
    while (self)
    {
        const double now = RealNow();
        if (now - self->lastSayTime > SayDeltaTime)
        {
            self->lastSayTime = now;
            self->ZevFirstSay();
        }
        co_await WaitSeconds(1.0f);
    }
}

// Offers the names on the stage to the dialog manager and lets the chosen one speak; an empty
// answer means silence. Generals still loading are not yet in showWuJiangs and cannot be chosen.
void MeleePvpZevUIManager::ZevFirstSay()
{
    ZevMainDialogManager* dialogs = ZevMainDialogManager::instance();
    if (!dialogs)
        return;
    std::vector<Text> names;
    for (const auto& [name, model] : showWuJiangs)
        names.emplace_back(name);
    const Text speaker = dialogs->CheckSayWuJiang(names);
    if (!speaker.IsNullOrEmpty())
        ZevSay(speaker);
}

// The words are the opponent's declaration, whichever general speaks. Without an opponent they are
// empty, and the overload below then shows nothing.
void MeleePvpZevUIManager::ZevSay(const Text& wuJiangName)
{
    ZevSay(wuJiangName, ResTableFullNameWrapper::GetItem(Text("actor"), wuJiangName, Text("title")),
           opponent ? opponent->declaration : Text(""));
}

void MeleePvpZevUIManager::ZevSay(const Text& wuJiangName, const Text& showName, const Text& content)
{
    const auto shown = showWuJiangs.find(wuJiangName.str());
    // The model may be gone although its name is still listed, so the handle is tested as well as
    // the entry.
    if (shown == showWuJiangs.end() || !shown->second || content.IsNullOrEmpty())
        return;
    HUDTextManager* hud = HUDTextManager::instance();
    if (!hud)
        return;
    // What the model shows is cleared before the new words are added, so that texts do not pile
    // up.
    hud->ZevClearText(shown->second.Get());
    hud->ZevAddText(shown->second.Get(), HUDTextManager::Pars{Variant(showName.str()), Variant(content.str())},
                    "ZevSayDialoghudText");
}

// Destroys what stands under the 3D root except objects whose names start with "scene_", so the
// models go and the scenery stays.
void MeleePvpZevUIManager::ZevClearWuJiangs()
{
    ZevUI3DHelper* helper = ZevUI3DHelper::instance();
    GameObject* root = helper ? helper->Root() : nullptr;
    if (!root)
        return;
    // The loop walks a copy of the child list, because destroying a child can change the real list
    // underneath it.
    std::vector<Transform*> children = root->transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        GameObject& child = (*it)->gameObject();
        if (!child.name.starts_with("scene_"))
            child.world().Destroy(child);
    }
}

// Gives up the camera, the models and the cached assets. The cache is cleared last, when the
// objects that use the assets are already gone.
void MeleePvpZevUIManager::ZevRecycle3DObj()
{
    if (GameObject* camera = cfwCam.Get())
        camera->world().Destroy(*camera);
    // Emptied because ZevDoEnable makes a new camera only when this handle is empty.
    cfwCam = {};
    PlayerCamera = {};
    ZevClearWuJiangs();
    if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
        helper->RecycleAll();
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(SceneGroup, false);
}

// During a hosted series the message appears with the action that stops the series; otherwise a
// toast is enough.
void MeleePvpZevUIManager::Tip(const Text& text)
{
    if (inRefresh)
        ShowTips(text);
    else
        kit::ToastText(text);
}

// Asks for an opponent. A start still to come or a leaveCount of 0 is refused here, before a
// request is sent.
void MeleePvpZevUIManager::OnMatchbtnZevClick(const Variant&)
{
    if (!currentMeleePvpInfo)
        return;
    if (currentMeleePvpInfo->startTime > 0 || currentMeleePvpInfo->leaveCount <= 0)
    {
        Tip(kit::Loc("MeleeCountNotenough"));
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevMeleePVPJoin(*facade,
                    WhileAlive(*this,
                               [this](const Ref<ZevMeleePVPJoinResp>& reply)
                               {
                                   if (!reply || !currentMeleePvpInfo)
                                       return;
                                   // The reply has two statuses: meleePVPStatus is the player's
                                   // new state, while status answers this request, and 2 there
                                   // brings an opponent. The state is written first because
                                   // ZevShowOpponents stops early unless its status is 2.
                                   currentMeleePvpInfo->status = reply->meleePVPStatus;
                                   currentMeleePvpInfo->leaveFightTime = reply->leaveFightTime;
                                   if (reply->status == 2)
                                   {
                                       opponent = reply->oppPlayerInfo;
                                       ZevShowOpponents(opponent);
                                       // ZevCheckMatchStatus, reached through the call above,
                                       // starts only the recovery countdown if one is running, so
                                       // the fight countdown is started here in any case, with the
                                       // new leaveFightTime.
                                       StopRoutine("FightShowTime");
                                       StartNamed("FightShowTime");
                                       return;
                                   }
                                   Tip(kit::Loc(kit::StatusKey("MeleePVPJoinStatus", reply->status)));
                               }),
                    Weak(*this, &MeleePvpZevUIManager::HostingFightError));
}

void MeleePvpZevUIManager::OnchangeFormationZevClick(const Variant&)
{
    ChangeFormation(true);
}

// Asks for another opponent while changes are left. With bShowBuyCount the player first confirms
// the price; without it the request goes out directly.
void MeleePvpZevUIManager::ChangeFormation(bool bShowBuyCount)
{
    if (!currentMeleePvpInfo)
        return;
    const ZevMeleePvpInfo& s = *currentMeleePvpInfo;
    if (s.refreshCount >= s.CanRefreshCount)
    {
        Tip(kit::Loc("meleePVP_RefreshNoCount"));
        return;
    }
    if (!bShowBuyCount)
    {
        ZevMeleePVPRefreshOPP();
        return;
    }
    // With refreshCount 2 and CanRefreshCount 5 the text gets 3 and 5: the changes left and the
    // limit.
    ZevShowBuyCountAlertView(kit::Loc("Hint"),
                             kit::LocFormat("meleePVP_RefreshSilver", {FormatArg(s.CanRefreshCount - s.refreshCount),
                                                                       FormatArg(s.CanRefreshCount)}),
                             s.refreshMoney, kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                             Weak(*this, &MeleePvpZevUIManager::ZevMeleePVPRefreshOPP), false, Text("ui_main_yinbi"));
}

// Checks the silver, sends the change and then asks for the whole state without waiting for the
// reply. The reply itself only stores the new opponent and the count; redrawing is left to that
// second request.
void MeleePvpZevUIManager::ZevMeleePVPRefreshOPP()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!currentMeleePvpInfo)
        return;
    // Missing player info counts as 0 silver, so any price above 0 is refused.
    const int64_t silver = facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->silver : 0;
    if (silver < currentMeleePvpInfo->refreshMoney)
    {
        Tip(kit::Loc("meleePVP_RefreshNotEnoughsilver"));
        return;
    }
    // Price and gold are noted before the request, because by the time the reply is reported the
    // state may have been replaced.
    const int32_t price = currentMeleePvpInfo->refreshMoney;
    const int32_t goldBefore = facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
    ZevRefreshMeleePVPOPP(*facade,
                          WhileAlive(*this,
                                     [this, price, goldBefore](const Ref<ZevMeleePVPRefreshOPPResp>& reply)
                                     {
                                         ZevHttpWrapper* f = Facade();
                                         if (!reply || !currentMeleePvpInfo || !f)
                                             return;
                                         if (reply->status != 0)
                                         {
                                             // During a series step the tip's button stops the series: its stop panel
                                             // is hidden by then.
                                             Tip(kit::Loc(kit::StatusKey("meleePVPRefreshStatus", reply->status)));
                                             return;
                                         }
                                         GenSDKHelper::ReportSpend(price, Text(Requests::RefreshMeleePVPOPP.name),
                                                                   goldBefore);
                                         currentMeleePvpInfo->refreshCount = reply->refreshCount;
                                         // Only an opponent already set is replaced here;
                                         // otherwise ZevBindValue takes it from the state, which
                                         // gets the same one below.
                                         if (opponent)
                                             opponent = reply->oppPlayerInfo;
                                         currentMeleePvpInfo->oppPlayerInfo = reply->oppPlayerInfo;
                                         if (inRefresh)
                                             f->SpendHostingRefresh();
                                     }),
                          Weak(*this, &MeleePvpZevUIManager::HostingFightError));
    ZevRefreshMeleePVP();
}

// Opens the formation window and starts no fight itself: that window gets ZevOnFormationFight as a
// callback. Before an opponent is found the click does nothing.
void MeleePvpZevUIManager::OnfightZevClick(const Variant&)
{
    if (!opponent || !currentMeleePvpInfo || !initMeleePvpInfo)
        return;
    Pars pars = Pars::New();
    // Parameters go by position, so their order must be kept; a missing formation or mode is
    // replaced by an empty object instead of null.
    pars.Add(
        Variant::Shared(currentMeleePvpInfo->formation ? currentMeleePvpInfo->formation : MakeRef<ZevFormation>()));
    pars.Add(
        Variant::Shared(initMeleePvpInfo->meleePvpMode ? initMeleePvpInfo->meleePvpMode : MakeRef<ZevMeleePvpMode>()));
    pars.Add(Variant::Shared(std::make_shared<std::function<void(const VariantList&)>>(
        Weak(*this, &MeleePvpZevUIManager::ZevOnFormationFight))));
    pars.Add(Variant(kit::Loc("fight")));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_MeleePvpFormation"), pars, true, nullptr);
}

// Starts the battle with the choice made in the formation window: entry 0 holds the generals,
// entry 1 the wise skill ids. On success the loading cover comes up, then the window on top
// closes, then the battle window opens.
void MeleePvpZevUIManager::ZevOnFormationFight(const VariantList& obj)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<ZevMeleeStartBattleReq>();
    req->wuJiangs = FightTextsAt(obj, 0);
    req->wiseSkillIds = FightTextsAt(obj, 1);
    // The boss comes from the player's battle formation, not from the callback's entries; without
    // a formation the id is empty.
    const Ref<ZevFormation>& main = BattleFormation(*facade);
    req->bossID = main ? main->bossID : Text("");
    ZevMeleeStartBattle(
        *facade, req,
        WhileAlive(*this,
                   [this, req](const Ref<ZevMeleeStartBattleResp>& reply)
                   {
                       if (!reply)
                           return;
                       if (reply->status == static_cast<int32_t>(ZevEMeleePVPBattleStatus::Success))
                       {
                           const Ref<LevelInfo> level = reply->info;
                           // Taken now and carried through the callbacks, because the opponent
                           // field may change before the battle window opens.
                           const Ref<ZevPlayerBaseInfo> opp = opponent && opponent->playerBaseInfo
                                                                  ? opponent->playerBaseInfo
                                                                  : MakeRef<ZevPlayerBaseInfo>();
                           // A window gone before the battle opens takes the loading cover down.
                           const auto hideCover = []
                           {
                               if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                                   loading->ZevHide();
                           };
                           auto onCover = WhileAliveOr(
                               *this,
                               [this, level, opp, req, hideCover]
                               {
                                   // Looked up once the cover is there, since the window on top
                                   // may have changed since the reply.
                                   UIManager* current = CurrentUIWindow();
                                   if (!current)
                                   {
                                       hideCover();
                                       return;
                                   }
                                   current->ZevReturnBack(Handle<GameObject>(current->gameObject()), 1,
                                                          WhileAliveOr(
                                                              *this,
                                                              [this, level, opp, req]
                                                              {
                                                                  Pars pars = Pars::New();
                                                                  pars.Add(Variant::Shared(level));
                                                                  pars.Add(Variant(opp->playerID.str()));
                                                                  pars.Add(Variant(opp->playerName.str()));
                                                                  pars.Add(Variant(opp->headTexture.str()));
                                                                  pars.Add(Variant::Shared(req));
                                                                  ZevTransTo(Handle<GameObject>(gameObject()),
                                                                             Text("ui_win_BattleTemp"), pars, true,
                                                                             &pvp::CountHostedFight);
                                                              },
                                                              hideCover));
                               },
                               hideCover);
                           CoverThen(std::move(onCover));
                           return;
                       }
                       // The playing period ended in the meantime. The window on top is closed
                       // first, then the state is fetched and the countdown to the next start
                       // begins.
                       if (reply->status == static_cast<int32_t>(ZevEMeleePVPBattleStatus::TimeInvalid))
                       {
                           kit::Toast("meleeBattleStatus_7");
                           UIManager* current = CurrentUIWindow();
                           auto after = WhileAlive(*this,
                                                   [this]
                                                   {
                                                       ZevRefreshMeleePVP();
                                                       StartNamed("NextJoinShowTime");
                                                   });
                           // If this window is itself on top, closing it would take away the one
                           // that is to be refreshed.
                           if (current && current != this)
                               current->ZevReturnBack(Handle<GameObject>(current->gameObject()), 1, after);
                           else
                               after();
                           return;
                       }
                       const Text refused = kit::Loc(kit::StatusKey("meleeBattleStatus", reply->status));
                       // During a hosted fight the refusal goes through ShowTips, whose action is
                       // StopHostingFight.
                       if (const ZevHttpWrapper* f = Facade(); f && f->PlayerFields().InHostingFight)
                           ShowTips(refused);
                       else
                           kit::ToastText(refused);
                   }),
        Weak(*this, &MeleePvpZevUIManager::HostingFightError));
}

void MeleePvpZevUIManager::ShowTips(const Text& tips)
{
    pvp::ShowHostingTips(*this, tips, Weak(*this, &MeleePvpZevUIManager::StopHostingFight));
}

// Called when the refresh, join, change or battle request fails. Outside a hosted fight it does
// nothing.
void MeleePvpZevUIManager::HostingFightError()
{
    if (pvp::InHostingFight())
        ShowTips(kit::Loc("hostingFight_stopTips2"));
}

void MeleePvpZevUIManager::OnCancelHostingFightZevClick(const Variant&)
{
    StopHostingFight();
}

void MeleePvpZevUIManager::OnFightDecZevClick(const Variant&)
{
    if (!currentMeleePvpInfo)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(currentMeleePvpInfo));
    // Passed along so that a state changed in that window can be shown here without another
    // request.
    pars.Add(Variant::Shared(std::make_shared<std::function<void(Ref<ZevMeleePvpInfo>)>>(
        Weak(*this, &MeleePvpZevUIManager::ZevLoadMeleePvpInfo))));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_meleedec"), pars, true, nullptr);
}

// Used by both paths of OnRewardZevClick. Without a player state the grade is passed as 0.
void MeleePvpZevUIManager::OpenSeasonRewards()
{
    if (!initMeleePvpInfo)
        return;
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevMeleePvpRewardItem>>>(initMeleePvpInfo->seasonRewardItems)));
    pars.Add(Variant(currentMeleePvpInfo ? currentMeleePvpInfo->grade : 0));
    pars.Add(Variant(initMeleePvpInfo->maxGrade));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_MeleePvpRankReward"), pars, true, nullptr);
}

// Opens the season rewards at once if they are known; otherwise it fetches the mode's data first.
// After the reply the window opens even if the list is still empty, so one click causes at most
// one request.
void MeleePvpZevUIManager::OnRewardZevClick(const Variant&)
{
    if (!initMeleePvpInfo)
        return;
    if (!initMeleePvpInfo->seasonRewardItems.IsNullOrEmpty())
    {
        OpenSeasonRewards();
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevInitMeleePvp(*facade,
                    WhileAlive(*this,
                               [this](const Ref<ZevInitMeleePvpInfo>& reply)
                               {
                                   if (!reply)
                                       return;
                                   // Only the mode's data is replaced; currentMeleePvpInfo keeps
                                   // the state already shown.
                                   initMeleePvpInfo = reply;
                                   OpenSeasonRewards();
                               }),
                    nullptr);
}

// This season's ranking is fetched on each click, while last season's comes from the mode's data
// already held.
void MeleePvpZevUIManager::OnRankbtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevLoadMeleeRank(
        *facade,
        WhileAlive(
            *this,
            [this](const Ref<ZevMeleeRankResp>& reply)
            {
                if (!reply || !initMeleePvpInfo)
                    return;
                // The ranking window reads these by position, so the entries must stay in this
                // order.
                Pars pars = Pars::New();
                pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevMeleeRank>>>(reply->rankList)));
                pars.Add(Variant::Shared(currentMeleePvpInfo));
                pars.Add(Variant::Shared(initMeleePvpInfo->lastSeasonInfo));
                pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevMeleeRank>>>(initMeleePvpInfo->lastRankList)));
                pars.Add(Variant::Shared(
                    std::make_shared<std::function<void()>>(Weak(*this, &MeleePvpZevUIManager::ZevShowScene))));
                ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_MeleePvpRank"), pars, true, nullptr);
            }),
        nullptr);
}

void MeleePvpZevUIManager::OnStoreBtnZevClick(const Variant&)
{
    pvp::OpenStore(*this, "jf");
}

void MeleePvpZevUIManager::OnRuleZevClick(const Variant&)
{
    ShowModeRule(*this, ruleObj, ZevERuleType::MellePvp);
}

void MeleePvpZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Each handler is registered under a string that is separate from the method's own name: renaming
// the method leaves the string as it was, while changing the string changes the name under which
// the handler is found.
ZEV_REGISTER_TYPE(MeleePvpZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnMatchbtnZevClick", &MeleePvpZevUIManager::OnMatchbtnZevClick)
    .Handler("OnchangeFormationZevClick", &MeleePvpZevUIManager::OnchangeFormationZevClick)
    .Handler("OnfightZevClick", &MeleePvpZevUIManager::OnfightZevClick)
    .Handler("OnFightDecZevClick", &MeleePvpZevUIManager::OnFightDecZevClick)
    .Handler("OnStoreBtnZevClick", &MeleePvpZevUIManager::OnStoreBtnZevClick)
    .Handler("OnRewardZevClick", &MeleePvpZevUIManager::OnRewardZevClick)
    .Handler("OnRankbtnZevClick", &MeleePvpZevUIManager::OnRankbtnZevClick)
    .Handler("OnRuleZevClick", &MeleePvpZevUIManager::OnRuleZevClick)
    .Handler("OnCloseBtnZevClick", &MeleePvpZevUIManager::OnCloseBtnZevClick)
    .Handler("OnupgradeStretchZevClick", &MeleePvpZevUIManager::OnupgradeStretchZevClick)
    .Handler("OnResultSureZevClick", &MeleePvpZevUIManager::OnResultSureZevClick)
    .Handler("OnCancelHostingFightZevClick", &MeleePvpZevUIManager::OnCancelHostingFightZevClick)
    .Handler("OnHostingFightBtnZevClick", &MeleePvpZevUIManager::OnHostingFightBtnZevClick);
} // namespace zev
