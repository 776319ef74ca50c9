/*
 * Sets the player's teams against a cross-server opponent's and starts the battle, by hand or as a
 * step of a hosted series of fights. ZevDoInitShow unpacks the parameters into fields, and
 * ZevLoadValue draws both sides from them. Choosing another opponent replaces the opponent fields
 * and draws again; starting the fight sends the teams, raises the loading cover, steps back and
 * opens the battle window. Failures go through ShowTips, which can end the series. While hosting,
 * DoHostingFight is called after the first show and after each change of opponent.
 */
#include "modes/pvp/crossserver/cross_pvp_opp_zev_ui_manager.h"

#include "api/modes/cross_pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "modes/pvp/crossserver/cross_pvp_zev_ui_manager.h"
#include "modes/pvp/king/zev_wang_zhe_base_window.h"
#include "modes/pvp/pvp_hosting.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

namespace zev
{
namespace
{

using kit::Facade;

using pvp::InHostingFight;

// Gives an empty list for a missing position, a missing value or a null list, so the fields filled
// from it can be counted and sorted without a test.
template <class T> List<T> ListAt(const UIManager::Pars& pars, size_t i)
{
    const auto list = i < pars.Count() ? pars[i].AsShared<List<T>>() : nullptr;
    return list && !list->IsNull() ? *list : List<T>::New();
}

// A missing parameter reads as 0, so an older or shorter parameter list still opens the window;
// TextAt does the same with an empty text.
int32_t IntAt(const UIManager::Pars& pars, size_t i)
{
    return i < pars.Count() ? pars[i].AsInt() : 0;
}

Text TextAt(const UIManager::Pars& pars, size_t i)
{
    return Text(i < pars.Count() ? pars[i].AsString() : std::string());
}
} // namespace

void CrossPvpOppZevUIManager::ZevInitOther()
{
    WiseSkillsDisplayZevUIManager::ZevInitOther();
    ShowShadow = true;
    hideTopWindow = true;
    const GameObject& root = gameObject();
    oppName = pvp::LabelAt(root, 0);
    oppScoreLabel = pvp::LabelAt(root, 1);
    oppWindow = pvp::Ensure<ZevWangZheBaseWindow>(pvp::ObjectAt(root, 0));
    myWindow = pvp::Ensure<ZevWangZheBaseWindow>(pvp::ObjectAt(root, 1));
    changeOPPBtn = pvp::ObjectAt(root, 2);
    stopHostingFightObj = pvp::ObjectAt(root, 3);
    // The order of the two effects matters: ZevDoShowUI starts entry 1 and lets it trigger entry
    // 0.
    if (const auto* effects = root.GetComponent<UI3DFxContainer>())
    {
        if (!effects->ui3dFx.empty())
            vsFx1 = effects->ui3dFx[0];
        if (effects->ui3dFx.size() > 1)
            vsFx2 = effects->ui3dFx[1];
    }
}

void CrossPvpOppZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // The position is the meaning: 0 to 2 describe the opponent, 3 and 4 are the own teams and
    // generals, 5 and 6 the opponent's, 7 the hidden count, 8 the change callback, 9 the score, 10
    // the stop action, 11 the revenge flag and 12 the time.
    oppPlayerId = TextAt(pars, 0);
    oppNickName = TextAt(pars, 1);
    oppHeadTexture = TextAt(pars, 2);
    myFormations = ListAt<Ref<ZevFormation>>(pars, 3);
    myWuJiangs = ListAt<Ref<WuJiangBase>>(pars, 4);
    oppFormations = ListAt<Ref<ZevFormation>>(pars, 5);
    oppWuJiangs = ListAt<Ref<WuJiangBase>>(pars, 6);
    hideCount = IntAt(pars, 7);
    // Without this parameter changeOpp is an empty function, and ZevLoadValue then hides the
    // change button.
    const auto change = pars.Count() > 8 ? pars[8].AsShared<ChangeOpp>() : nullptr;
    changeOpp = change ? *change : ChangeOpp();
    oppScore = IntAt(pars, 9);
    const auto stop = pars.Count() > 10 ? pars[10].AsShared<StopAction>() : nullptr;
    stopHostingFightAction = stop ? *stop : StopAction();
    // Two separate facts: revenging says that parameter 11 was given at all, isRevenge is its
    // value. With 11 parameters both are false; with a twelfth that is false, revenging is true
    // and isRevenge false. The first sets how many windows the battle start steps back, the second
    // goes into the request and blocks changing the opponent.
    revenging = pars.Count() > 11;
    isRevenge = revenging && pars[11].AsBool();
    time = 0;
    if (pars.Count() > 12)
        time = pars[12].AsInt64();
    SetActive(stopHostingFightObj, InHostingFight());
    ZevLoadValue();
    UIManager::ZevDoInitShow(pars, std::move(onFinished));
    // Comes last, so the hosted step starts on a window whose fields, boards and base state are
    // already set up.
    if (InHostingFight())
        DoHostingFight();
}

// Runs at opening, after an edit on the own board and after a change of opponent, so it draws
// everything from the fields and can be repeated.
void CrossPvpOppZevUIManager::ZevLoadValue()
{
    SetText(oppName, kit::LocFormat("TongTianOppFormationTitle", {FormatArg(oppNickName)}));
    SetActive(changeOPPBtn, static_cast<bool>(changeOpp) && !isRevenge);
    // Sorted before binding, and before the first team is read for its boss further down; the
    // board and the boss thus go by the same order.
    crosspvp::SortByName(myFormations);
    if (ZevWangZheBaseWindow* mine = myWindow.Get())
        mine->ZevBindValue(myFormations, myWuJiangs, Weak(*this, &CrossPvpOppZevUIManager::ZevLoadValue), -1, false);
    // One rank, derived from hideCount, goes to both the opponent's board and the skill display,
    // so the two agree on which teams are hidden.
    const int32_t rank = RankOfHiddenTeams(hideCount);
    crosspvp::SortByName(oppFormations);
    // The opponent's board gets no change callback, unlike the own one, whose edits call this
    // method again.
    if (ZevWangZheBaseWindow* theirs = oppWindow.Get())
        theirs->ZevBindValue(oppFormations, oppWuJiangs, nullptr, rank, true);
    SetText(oppScoreLabel, kit::LocFormat("CrossPvpOppScore", {FormatArg(oppScore)}));
    ZevInitWiseSkillInfo(myFormations, oppFormations, ZevWiseskillDesPanelOffset::CrossPvpOpp, rank);
    // The boss of a side is that of its first team after sorting; a side without teams gives an
    // empty id.
    const Ref<ZevFormation> mine = myFormations.Count() > 0 ? myFormations[0] : nullptr;
    const Ref<ZevFormation> theirs = oppFormations.Count() > 0 ? oppFormations[0] : nullptr;
    InitBindBossItemsInfo(mine ? mine->bossID : Text(""), theirs ? theirs->bossID : Text(""));
}

void CrossPvpOppZevUIManager::ZevDoShowUI()
{
    WiseSkillsDisplayZevUIManager::ZevDoShowUI();
    // The second effect leads and plays the first when it ends, so without the second neither is
    // started here.
    UI3DFX* second = vsFx2.Get();
    if (!second)
        return;
    // The callback keeps a handle to the effect instead of this, so it still works out correctly
    // if the window is gone by then.
    const Handle<UI3DFX> first = vsFx1;
    second->Play(
        [first]
        {
            if (UI3DFX* f = first.Get())
                f->Play();
        });
}

void CrossPvpOppZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &CrossPvpOppZevUIManager::OnCloseBtnZevClick);
}

void CrossPvpOppZevUIManager::ShowTips(const Text& text)
{
    // StopHostingFight goes along as the tip's callback, bound weakly in case the window closes
    // before the tip does.
    pvp::ShowHostingTips(*this, text, Weak(*this, &CrossPvpOppZevUIManager::StopHostingFight));
}

void CrossPvpOppZevUIManager::HostingFightError()
{
    // Shared error callback of both requests. Outside a hosted series it adds no tip of its own.
    if (InHostingFight())
        ShowTips(kit::Loc("hostingFight_stopTips2"));
}

void CrossPvpOppZevUIManager::OnCancelHostingFightZevClick(const Variant&)
{
    StopHostingFight();
}

void CrossPvpOppZevUIManager::OnChangPVPOppBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // A revenge is tied to its opponent. The button is hidden in that case, and this check also
    // covers a call that does not come from the button.
    if (isRevenge)
        return;
    ZevSelectCrossPvpOpp(
        *facade,
        WhileAlive(*this,
                   [this](const Ref<ZevSelectCrossPvpOppResp>& reply)
                   {
                       if (!reply)
                           return;
                       // A status other than 0 is a refusal: the server's own message is shown if
                       // there is one, otherwise the text whose key is built from the status. The
                       // current opponent stays as it was.
                       if (reply->status != 0)
                       {
                           ShowTips(reply->msg.IsNullOrEmpty()
                                        ? kit::Loc(kit::StatusKey("selectcrossopp", reply->status))
                                        : reply->msg);
                           return;
                       }
                       oppPlayerId = reply->playerId;
                       // The zone becomes part of the name: zone "3" and nickname "Lin" give
                       // "3.Lin", which is also the name handed to the battle window.
                       oppNickName = Text(reply->zoneNum.str() + "." + reply->nickName.str());
                       oppHeadTexture = reply->headTexture;
                       // Missing lists become empty ones, since ZevLoadValue counts and sorts them
                       // without a null test.
                       oppFormations = reply->formations ? reply->formations : List<Ref<ZevFormation>>::New();
                       oppWuJiangs = reply->wuJiangs ? reply->wuJiangs : List<Ref<WuJiangBase>>::New();
                       hideCount = reply->hideCount;
                       // Lets the opener take over the new opponent from the same reply.
                       if (changeOpp)
                           changeOpp(reply);
                       oppScore = reply->OppScore;
                       ZevHttpWrapper* f = Facade();
                       // A refresh is spent only here, after a successful reply, so a refused or
                       // failed request costs none.
                       if (f && inRefresh)
                           f->SpendHostingRefresh();
                       // Redraws before the hosted step goes on, so that it starts from the new
                       // opponent's data.
                       ZevLoadValue();
                       if (InHostingFight())
                           DoHostingFight();
                   }),
        Weak(*this, &CrossPvpOppZevUIManager::HostingFightError));
}

void CrossPvpOppZevUIManager::OnFightBtnZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    auto req = MakeRef<ZevCrossFormationPB>();
    // Sends the teams as they stand on the own board, including edits made in this window.
    req->formations = myFormations;
    req->isRevenge = isRevenge;
    req->time = time;
    ZevStartCrossPvpBattle(
        *facade, req,
        WhileAlive(*this,
                   [this](const Ref<ZevBattleResp>& reply)
                   {
                       if (!reply)
                           return;
                       // A refused battle shows its reason and leaves the window open; the cover
                       // has not been raised yet.
                       if (reply->status != 0)
                       {
                           ShowTips(reply->msg.IsNullOrEmpty()
                                        ? kit::Loc(kit::StatusKey("crosspvp_battle", reply->status))
                                        : reply->msg);
                           return;
                       }
                       // Copied into locals because the battle window is opened after this one has
                       // stepped back; the inner callback uses these and not the fields.
                       const Ref<LevelInfo> level = reply->levelInfo;
                       const std::string id = oppPlayerId.str();
                       const std::string name = oppNickName.str();
                       const std::string head = oppHeadTexture.str();
                       // Opened with parameter 11, the window steps back two levels, otherwise
                       // one.
                       const int32_t back = revenging ? 2 : 1;
                       // The cover takes time to rise, and the window may close meanwhile. The
                       // first function runs if it is still alive, the second takes the cover down
                       // again.
                       auto onCover = WhileAliveOr(
                           *this,
                           [this, level, id, name, head, back]
                           {
                               // The battle window is opened from whichever window is on top after
                               // stepping back, hence the fresh lookup of CurrentUIWindow and the
                               // capture without this. With no window on top, no battle opens.
                               ZevReturnBack(Handle<GameObject>(gameObject()), back,
                                             [level, id, name, head]
                                             {
                                                 UIManager* top = CurrentUIWindow();
                                                 if (!top)
                                                     return;
                                                 UIManager::Pars pars = UIManager::Pars::New();
                                                 pars.Add(Variant::Shared(level));
                                                 pars.Add(Variant(id));
                                                 pars.Add(Variant(name));
                                                 pars.Add(Variant(head));
                                                 pars.Add(Variant(0));
                                                 pars.Add(Variant(0));
                                                 // CountHostedFight is handed over with the
                                                 // transition, so a fight that gets no further than
                                                 // the request or the cover is not counted from here.
                                                 top->ZevTransTo(Handle<GameObject>(top->gameObject()),
                                                                 Text("ui_win_BattleTemp"), pars, true,
                                                                 &pvp::CountHostedFight);
                                             });
                           },
                           []
                           {
                               // The window went while the cover rose: no battle.
                               if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                                   loading->ZevHide();
                           });
                       CoverThen(std::move(onCover));
                   }),
        Weak(*this, &CrossPvpOppZevUIManager::HostingFightError));
}

void CrossPvpOppZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    // Only while on top: the series' matching window may stand above it.
    if (!IsCurrentWindow())
        return;
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(CrossPvpOppZevUIManager)
    .Base<WiseSkillsDisplayZevUIManager>()
    .Handler("OnFightBtnZevClick", &CrossPvpOppZevUIManager::OnFightBtnZevClick)
    .Handler("OnChangPVPOppBtnZevClick", &CrossPvpOppZevUIManager::OnChangPVPOppBtnZevClick)
    .Handler("OnCloseBtnZevClick", &CrossPvpOppZevUIManager::OnCloseBtnZevClick)
    .Handler("OnCancelHostingFightZevClick", &CrossPvpOppZevUIManager::OnCancelHostingFightZevClick);
} // namespace zev
