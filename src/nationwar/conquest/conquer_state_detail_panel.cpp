// The conquered state's detail panel of the conquest map: boom, level, revenue and award, the level-up and the
// claims, the pass awards and celebration, and the governor slots with their appoint window.
#include "api/generals/generals_api.h"
#include "api/nationwar/conquer_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "city/services/services_widgets.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/slider.h"
#include "nationwar/conquest/conquer_zev_ui_manager.h"
#include "nationwar/conquest/zev_conquer_city_wujiang_item.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/sys_info.h"
#include "ui/items/zev_button_helper.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <string>
#include <utility>

namespace zev
{
using ConquerWindow = ConquerZevUIManager;

namespace
{
// Positions in the window's object list, resolved through Obj; they have to match the order in
// which the window lists its objects, and the panel test uses the same numbers literally (15, 16,
// 30, 31, 32).
constexpr std::size_t BoomBarObject = 15;
constexpr std::size_t LevelUpObject = 16;
// The governor slots take SlotCount consecutive positions from here, 17 to 20, and 21 is already
// the claim button, so a fifth slot would run into it.
constexpr std::size_t FirstSlotObject = 17;
constexpr std::size_t SlotCount = 4;
constexpr std::size_t GetAwardObject = 21;
constexpr std::size_t GetAllAwardObject = 22;
constexpr std::size_t PassPanelObject = 25;
constexpr std::size_t DetailTipObject = 27;
constexpr std::size_t PassFxObject = 28;
constexpr std::size_t LevelInfoObject = 30;
constexpr std::size_t MaxLevelTipObject = 31;
constexpr std::size_t LevelUpResultObject = 32;
constexpr std::size_t LevelUpFxObject = 33;

using kit::Facade;

// The handle can be empty, so callers either pass it on to SetActive or test Get() before using
// the object.
Handle<GameObject> Obj(GameObject& root, std::size_t i)
{
    return services::ObjectAt(root, i);
}

// Restarts the animation the skeleton player is already set to, on track 0. A missing object or a
// missing player is skipped silently, so an effect that is absent does not stop the panel from
// being drawn.
void PlayOnce(const Handle<GameObject>& object)
{
    if (GameObject* o = object.Get())
        if (SkeletonPlayer* player = o->GetComponent<SkeletonPlayer>())
            player->Play(0, player->animationName, false);
}

// Falls back to 0 while the player info is not there, which fails any claim-all requirement above
// 0 but still meets a requirement of 0.
int32_t PlayerVip()
{
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->VipLevel : 0;
}

// Linear search for the first entry with this state id, null when there is none. The returned
// reference is the summary's own entry, not a copy, so a caller that wants to change values has to
// copy them first, as ZevLoadStateDetailInfo does.
Ref<ZevStateFull> SummaryEntry(const Ref<ZevConquerSummaryInfo>& summary, int32_t stateSid)
{
    if (!summary || summary->states.IsNull())
        return nullptr;
    for (const Ref<ZevStateFull>& full : summary->states)
        if (full && full->stateDeo && full->stateDeo->stateSid == stateSid)
            return full;
    return nullptr;
}

// Looks through the whole summary rather than the open state, because the claim-all button can pay
// out while the state on screen has nothing to claim.
bool AnyAward(const Ref<ZevConquerSummaryInfo>& summary)
{
    if (!summary || summary->states.IsNull())
        return false;
    for (const Ref<ZevStateFull>& full : summary->states)
        if (full && full->stateDeo && full->stateDeo->currentAward > 0)
            return true;
    return false;
}

Text LocFmt(const char* key, std::initializer_list<FormatArg> args)
{
    return Text(Format(kit::Loc(key), args));
}
} // namespace

// Fills generalSlots with exactly SlotCount handles, so that index i stays the i-th slot when
// ZevLoadStateDetailInfo pairs slots with cities. Clearing first lets the method run again without
// doubling the list.
void ConquerWindow::ZevBindStateDetailWidgets()
{
    GameObject& root = gameObject();
    generalSlots.clear();
    for (std::size_t i = 0; i < SlotCount; ++i)
    {
        GameObject* slot = Obj(root, FirstSlotObject + i).Get();
        if (!slot)
        {
            // An empty handle holds the place of a missing slot object; leaving it out would shift
            // the later slots onto the wrong cities.
            generalSlots.emplace_back();
            continue;
        }
        // The item component is reused if the object already carries one, so binding again does
        // not stack a second one on it.
        auto* item = slot->GetComponent<ZevConquerCityWujiangItem>();
        if (!item)
            item = &slot->AddComponent<ZevConquerCityWujiangItem>();
        generalSlots.emplace_back(*item);
    }
}

// Draws the panel in two stages. The name, the boom bar and the pass panel are refreshed on each
// call that gets past the first check; the rest follows if the detail object is open or this is
// the first fill. It reads the summary, the configuration and the passed status, so those have to
// be up to date before the call.
void ConquerWindow::ZevLoadStateDetailInfo(const Ref<ZevState>& state, const Ref<ZevStateDso>& status)
{
    GameObject* group = windows.Get();
    if ((group && !group->activeSelf()) || !state || !status)
        return;
    GameObject& root = gameObject();
    // A fresh object on each call, so that a state without a summary entry gets default values
    // instead of those of the state shown before. The values are copied in, which keeps the
    // window's object apart from the summary's.
    currentStateUp = MakeRef<ZevStateUp>();
    if (const Ref<ZevStateFull> entry = SummaryEntry(conquerSummaryInfo, state->id); entry && entry->stateUp)
        currentStateUp->CopyFrom(entry->stateUp);
    // Number of passed cities; below it decides how many slots, counted from the front, show a
    // governor.
    int32_t conquered = 0;
    if (!status->cityInfos.IsNull())
        for (const Ref<ZevCityDso>& c : status->cityInfos)
            conquered += c && c->isPass ? 1 : 0;
    // The state's cities in configuration order. They are matched by position with the slots and
    // with status->cityInfos, so the order of these lists carries meaning.
    std::vector<Ref<ZevCity>> cities;
    if (conquerConfigInfo && !conquerConfigInfo->cities.IsNull())
        for (const Ref<ZevCity>& c : conquerConfigInfo->cities)
            if (c && c->stateSid == state->id)
                cities.push_back(c);

    const int32_t need = currentStateUp->needBoom;
    SetLabelText(0, state->name);
    // A state without a need shows an empty bar rather than a division by zero.
    if (ui::Slider* slider = boomSlider.Get())
        slider->SetValue(need > 0 ? static_cast<float>(status->currentBoom) / static_cast<float>(need) : 0.0f);

    // The pass panel comes up on each load until the status says it has been shown;
    // OnSureshowBtnZevClick is what reports that to the server.
    if (status->show)
        SetActive(Obj(root, PassPanelObject), false);
    else
    {
        SetActive(Obj(root, PassPanelObject), true);
        PlayOnce(Obj(root, PassFxObject));
        SetLabelText(6, LocFmt("conquerState_Pass", {FormatArg(state->name)}));
    }

    GameObject* detail = stateDetailInfoObj.Get();
    // A closed detail panel is not refilled, except on the first load, when it is filled even
    // while hidden.
    if (detail && !detail->activeSelf() && !isFirst)
        return;

    const ZevHttpWrapper* facade = Facade();
    // Without the system info the top level counts as 0, so a state of level 0 or more is drawn as
    // being at the top and offers no level-up.
    const int32_t maxLevel = facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->zlzyCityMaxLevel : 0;
    const bool belowTop = status->currentLevel < maxLevel;
    // Bar and level-up button exclude each other. At level 2 of 5 with boom 40 of 100 the bar
    // shows; with 100 of 100 the button takes its place. At level 5 with a full bar neither shows,
    // and the top-level tip appears instead. A need of 0 also hides both, since 0 is not below 0
    // and the button asks for a need of at least 1.
    SetActive(Obj(root, BoomBarObject), status->currentBoom < need);
    SetActive(Obj(root, LevelUpObject), status->currentBoom >= need && need >= 1 && belowTop);
    SetActive(Obj(root, LevelInfoObject), belowTop);
    SetActive(Obj(root, MaxLevelTipObject), !belowTop);

    // One handler serves all slots; the slot hands back its own city id and whether it holds a
    // governor, as ZevOnCityManager's parameters.
    auto onSlot = Weak(*this, &ConquerWindow::ZevOnCityManager);
    const std::size_t statuses = status->cityInfos.IsNull() ? 0 : status->cityInfos.Count();
    for (std::size_t i = 0; i < generalSlots.size(); ++i)
    {
        ZevConquerCityWujiangItem* slot = generalSlots[i].Get();
        if (!slot)
            continue;
        // A state configured with fewer cities binds only those it has.
        const int32_t cityId = i < cities.size() ? cities[i]->id : 0;
        // The slot index is compared with the count of passed cities, not with that city's own
        // flag: with two passed, slots 0 and 1 are bound as open and slots 2 and 3 get an empty
        // name, title level -1 and false. The second bound keeps the index inside cityInfos.
        if (static_cast<int32_t>(i) < conquered && i < statuses && status->cityInfos[i])
            slot->ZevBindValue(cityId, status->cityInfos[i]->wuJiangName, status->cityInfos[i]->titleLevel, true,
                               onSlot);
        else
            slot->ZevBindValue(cityId, Text(""), -1, false, onSlot);
    }

    SetLabelText(1, LocFmt("conquerState_BreakUpSpeed", {FormatArg(status->addBoomSpeed)}));
    SetLabelText(2, Text(std::to_string(status->currentBoom) + "/" + std::to_string(need)));
    SetLabelText(3, LocFmt("conquerState_BreakUpSpeed", {FormatArg(currentStateUp->outResource)}));
    // From the cap upwards the cap itself is printed in the second colour, so 999 of 1000 reads
    // 999, while 1000 and 1200 both read 1000.
    SetLabelText(4, status->currentAward < currentStateUp->awardMax
                        ? Text("[e2c9b7]" + std::to_string(status->currentAward) + "[-]")
                        : Text("[e52c2c]" + std::to_string(currentStateUp->awardMax) + "[-]"));
    SetLabelText(5, LocFmt("conquerstate_level", {FormatArg(status->currentLevel)}));

    ZevButtonHelper::ZevSetButtonEnabled(Obj(root, GetAwardObject).Get(), status->currentAward > 0,
                                         Text("ui_com_anniu1"), Text("ui_com_anniu2"), false);
    // The first configured state supplies the VIP level for claiming everything, whichever state
    // is open. OnGetAllRewardZevClick takes it from the same place, so the button and the click
    // agree.
    const Ref<ZevState> first =
        conquerConfigInfo && conquerConfigInfo->states.Count() > 0 ? conquerConfigInfo->states[0] : nullptr;
    ZevButtonHelper::ZevSetButtonEnabled(Obj(root, GetAllAwardObject).Get(),
                                         AnyAward(conquerSummaryInfo) && PlayerVip() >= (first ? first->vipLevel : 0),
                                         Text("ui_com_anniu1"), Text("ui_com_anniu2"), true);
    // Cleared only after a complete fill; the early returns above leave it set, so the next call
    // still counts as the first.
    isFirst = false;
}

// Sends the level-up if the bar is full, then swaps the returned state into the window's data,
// redraws and lets ShowStateLevelUPSuccess decide whether there is a rise to present.
void ConquerWindow::OnStateLevelUpZevClick(const Variant&)
{
    // The bar's value is the gate, so a state with a need of 0, whose bar is set to 0, cannot be
    // levelled from here.
    const ui::Slider* slider = boomSlider.Get();
    if (!slider || slider->value() < 1)
        return;
    oldValue = SummaryEntry(conquerSummaryInfo, currentStateID);
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // Captured by the callback so that the comparison uses the entry as it was at the click, even
    // if oldValue is assigned again before the reply.
    const Ref<ZevStateFull> before = oldValue;
    ZevStateUpLevel(*facade, currentStateID,
                    WhileAlive(*this,
                               [this, before](const Ref<ZevRespStateUpLevel>& reply)
                               {
                                   if (!reply)
                                       return;
                                   if (!reply->success || !reply->stateFull || !reply->stateFull->stateDeo)
                                   {
                                       kit::ToastText(Text("升级失败"));
                                       return;
                                   }
                                   const int32_t sid = reply->stateFull->stateDeo->stateSid;
                                   // The list's reference is replaced rather than the old object
                                   // overwritten, so the captured entry keeps the old level and
                                   // output for the result panel. This has to precede the redraw,
                                   // because the panel takes its need, output and cap from the
                                   // summary entry.
                                   if (conquerSummaryInfo && !conquerSummaryInfo->states.IsNull())
                                       for (Ref<ZevStateFull>& full : *conquerSummaryInfo->states)
                                           if (full && full->stateDeo && full->stateDeo->stateSid == sid)
                                               full = reply->stateFull;
                                   currentStateDso = reply->stateFull->stateDeo;
                                   ZevBindStatusInfo();
                                   ShowStateLevelUPSuccess(before, reply->stateFull);
                               }),
                    nullptr);
}

// Opens the before-and-after panel, and only for a real rise: with levels 2 and 2, or with either
// side incomplete, it leaves the window as it is.
void ConquerWindow::ShowStateLevelUPSuccess(const Ref<ZevStateFull>& oldVal, const Ref<ZevStateFull>& newVal)
{
    if (!oldVal || !oldVal->stateDeo || !newVal || !newVal->stateDeo ||
        oldVal->stateDeo->currentLevel >= newVal->stateDeo->currentLevel)
        return;
    GameObject& root = gameObject();
    SetActive(Obj(root, LevelUpResultObject), true);
    PlayOnce(Obj(root, LevelUpFxObject));
    // Map movement stays off while the result panel is open; OnCloseStateUpZevClick turns it on
    // again, so another way of closing the panel must do so too.
    SetEnabelMapMove(false);
    // A state without level data is shown with default values instead of dereferencing null.
    const auto up = [](const Ref<ZevStateFull>& f) { return f->stateUp ? f->stateUp : MakeRef<ZevStateUp>(); };
    SetLabelText(12, LocFmt("conquerState_StateLevel", {FormatArg(oldVal->stateDeo->currentLevel)}));
    SetLabelText(13, LocFmt("conquerState_StateLevel", {FormatArg(newVal->stateDeo->currentLevel)}));
    SetLabelText(14, LocFmt("conquerState_StateOut", {FormatArg(up(oldVal)->outResource)}));
    SetLabelText(15, LocFmt("conquerState_StateOut", {FormatArg(up(newVal)->outResource)}));
    SetLabelText(16, LocFmt("conquerState_StateGold", {FormatArg(up(oldVal)->awardMax)}));
    SetLabelText(17, LocFmt("conquerState_StateGold", {FormatArg(up(newVal)->awardMax)}));
}

void ConquerWindow::OnCloseStateUpZevClick(const Variant&)
{
    SetActive(Obj(gameObject(), LevelUpResultObject), false);
    SetEnabelMapMove(true);
}

// Claims for the open state alone; with nothing accrued it answers with a toast and sends no
// request.
void ConquerWindow::OnGetRewardZevClick(const Variant&)
{
    if (currentStateDso && currentStateDso->currentAward > 0)
        getReward(false);
    else
        kit::Toast("conquerState_NoneReward");
}

// The order of the checks picks the message: no revenue anywhere is reported first, and the VIP
// level is mentioned only when there is something to claim.
void ConquerWindow::OnGetAllRewardZevClick(const Variant&)
{
    if (!AnyAward(conquerSummaryInfo))
    {
        kit::Toast("conquerState_NoneReward");
        return;
    }
    const Ref<ZevState> first =
        conquerConfigInfo && conquerConfigInfo->states.Count() > 0 ? conquerConfigInfo->states[0] : nullptr;
    const int32_t vip = first ? first->vipLevel : 0;
    if (PlayerVip() >= vip)
        getReward(true);
    else
        kit::ToastText(LocFmt("conquerState_UpVip", {FormatArg(vip)}));
}

// Shared by both claim buttons. The current state id is sent in either case, and isAll tells the
// server whether the claim covers more than that state.
void ConquerWindow::getReward(bool isAll)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevGetStateAward(*facade, currentStateID, isAll,
                     WhileAlive(*this,
                                [this](const Ref<ZevRespStateGetAward>& reply)
                                {
                                    if (!reply)
                                        return;
                                    if (!reply->success)
                                    {
                                        kit::Toast("conquerState_GetRewardFailure");
                                        return;
                                    }
                                    // The amounts are not reduced locally; the status is loaded
                                    // again and the toast takes its count from the reply.
                                    ZevLoadStatusInfo(false, currentStateID);
                                    kit::ToastText(LocFmt("conquerState_GetReward", {FormatArg(reply->getAwardCount)}));
                                }),
                     nullptr);
}

// Picks the difficulty before asking the server, so a state with nothing to open costs no request.
void ConquerWindow::OnStateRewardBtnZevClick(const Variant&)
{
    int32_t difficulty = -1;
    if (currentStateDso && !currentStateDso->difficultyStateAwards.IsNull())
        for (std::size_t i = 0; i < currentStateDso->difficultyStateAwards.Count(); ++i)
        {
            const int32_t v = currentStateDso->difficultyStateAwards[i];
            // The list index is the difficulty minus one, and the first value of 1 or 2 wins: {0,
            // 2, 1} stops at index 1 and gives difficulty 2, while {0, 3} finds none and leaves
            // -1.
            if (v == 1 || v == 2)
            {
                difficulty = static_cast<int32_t>(i) + 1;
                break;
            }
        }
    if (difficulty < 1)
    {
        kit::ToastText(Text("没有奖励可领"));
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevStatePassAwardInfo(*facade, currentStateID,
                          WhileAlive(*this,
                                     [this, difficulty](const Ref<ZevRespStatePassAwardInfo>& reply)
                                     {
                                         if (!reply)
                                             return;
                                         // The award window reads these by position, so the order
                                         // of the four additions is part of the contract between
                                         // the two windows.
                                         Pars pars = Pars::New();
                                         pars.Add(Variant::Shared(currentStateDso));
                                         pars.Add(Variant::Shared(reply));
                                         pars.Add(RefreshPar(Refresh()));
                                         pars.Add(Variant(difficulty));
                                         ZevShowWindow(Self(), Text("ui_win_ConquerStateAward"), pars, true,
                                                       [] { SetEnabelMapMove(false); });
                                     }),
                          nullptr);
}

// Reports the celebration as seen. The panel is hidden only on success; after a refusal it stays
// open and can be confirmed again.
void ConquerWindow::OnSureshowBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevZlzyStateShow(*facade, currentStateID,
                     WhileAlive(*this,
                                [this](const Ref<ZevRespZlzyStateShow>& reply)
                                {
                                    if (!reply || !reply->success)
                                        return;
                                    SetActive(Obj(gameObject(), PassPanelObject), false);
                                    ZevLoadStatusInfo(false, currentStateID);
                                }),
                     nullptr);
}

void ConquerWindow::OnshadowshowZevClick(const Variant& sender)
{
    OnSureshowBtnZevClick(sender);
}

// One button for two actions: with no governor in the state it appoints, with at least one it
// removes. A single named city out of four is therefore enough to turn the click into a removal.
void ConquerWindow::OnQuickAppointTipBtnZevClick(const Variant&)
{
    const Ref<ZevState> state = ConfigState(currentStateID);
    const Ref<ZevStateFull> entry = SummaryEntry(conquerSummaryInfo, currentStateID);
    if (!state || !entry)
        return;
    bool anyGovernor = false;
    if (currentStateDso && !currentStateDso->cityInfos.IsNull())
        for (const Ref<ZevCityDso>& c : currentStateDso->cityInfos)
            anyGovernor = anyGovernor || (c && !c->wuJiangName.IsNullOrEmpty());
    const bool appoint = !anyGovernor;
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevOneKeyAppointOrRemove(
        *facade, appoint, state->id,
        WhileAlive(*this,
                   [this, appoint](const Ref<ZevRespAppointedManager>& reply)
                   {
                       if (!reply)
                           return;
                       // A refusal ends in a toast for the attempted action and skips the refresh.
                       if (!reply->stateDso || !reply->result)
                       {
                           kit::Toast(appoint ? "conquerAppoint_enoughFaile" : "conquerAppoint_unLoadFail");
                           return;
                       }
                       // Set when an appointment succeeded but left some city without a name,
                       // meaning there were too few generals to go round. A removal leaves it
                       // false, since empty names are then the expected result.
                       bool short_ = false;
                       if (appoint && !reply->stateDso->cityInfos.IsNull())
                           for (const Ref<ZevCityDso>& c : reply->stateDso->cityInfos)
                               short_ = short_ || (c && c->wuJiangName.IsNullOrEmpty());
                       kit::Toast(short_ ? "conquerAppoint_notEnough"
                                         : (appoint ? "conquerAppoint_enough" : "conquerAppoint_unLoadSucc"));
                       ZevrefreshAppointInfo(reply->stateDso->stateSid);
                   }),
        nullptr);
}

// Hiding the object also stops later loads from refilling the detail part, because
// ZevLoadStateDetailInfo tests whether it is active.
void ConquerWindow::OnCloseStateDetailBtnZevClick(const Variant&)
{
    SetActive(stateDetailInfoObj, false);
}

// The tip stays up while the button is held; the release handler below takes it down.
void ConquerWindow::OnStatedetailTipBtnZevPress(const Variant&)
{
    SetActive(Obj(gameObject(), DetailTipObject), true);
}

void ConquerWindow::OnStatedetailTipBtnZevRelease(const Variant&)
{
    SetActive(Obj(gameObject(), DetailTipObject), false);
}

// Slot click handler: fetches the team info first and opens the appoint window from the reply, so
// the window starts with its list at hand.
void ConquerWindow::ZevOnCityManager(int32_t cityID, bool isExitWujiang)
{
    const Ref<ZevState> state = ConfigState(currentStateID);
    ZevHttpWrapper* facade = Facade();
    if (!state || !facade)
        return;
    // State and ban are taken at the click, so the parameters still belong to the clicked slot if
    // another state is current when the reply arrives.
    const int32_t stateSid = currentStateID;
    const int32_t banned = state->banCountry;
    ZevGetWujiangTeamInfo(
        *facade, WhileAlive(*this,
                            [this, stateSid, cityID, banned, isExitWujiang](const Ref<ZevWujiangTeamInfoResp>& reply)
                            {
                                if (!reply)
                                    return;
                                Pars pars = Pars::New();
                                pars.Add(Variant(stateSid));
                                pars.Add(Variant(cityID));
                                pars.Add(Variant(banned));
                                pars.Add(Variant::Shared(reply));
                                pars.Add(RefreshPar(Refresh()));
                                pars.Add(Variant(isExitWujiang));
                                ZevShowWindow(Self(), Text("ui_win_ConquerAppointTitle"), pars, true,
                                              [] { SetEnabelMapMove(false); });
                            }));
}
} // namespace zev
