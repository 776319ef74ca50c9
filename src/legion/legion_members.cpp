// The member page of the legion window: the rows, the member detail, the duel and the red packets.

#include "api/social/legion_api.h"
#include "api/social/social_windows_api.h"
#include "battle/level/level_behaviour.h"
#include "boot/gen_sdk_helper.h"
#include "boot/zev_battle_loading.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "legion/legion_common.h"
#include "legion/legion_member_list.h"
#include "legion/legion_zev_ui_manager.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "protocol/requests/legion.h"
#include "protocol/requests/social.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <memory>
#include <string>

namespace zev
{
namespace
{
using LegionWindow = legionZevUIManager;
using namespace legion;

// A free function, so it can lower the loading screen even when the legion window is already gone;
// ZevDoBattle uses it for warnings and for a failed request.
void HideBattleLoading()
{
    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
        loading->ZevHide();
}
} // namespace

// Hooks the three row buttons to this window. The Weak wrappers keep the list from calling into a
// window that no longer exists.
void LegionWindow::WireMemberList()
{
    LegionMemberList* list = memberList.Get();
    if (!list)
        return;
    list->SetOnDetailZevClick(Weak(*this, &LegionWindow::OnMemberDetailZevClick));
    list->SetOnBtnZevClick(Weak(*this, &LegionWindow::OnMemberBtnZevClick));
    list->SetOnPacketZevClick(Weak(*this, &LegionWindow::OnMemberPacketZevClick));
}

namespace
{
// Writes the same answer onto each member, because the duels left belong to the player and not to
// the opponent. With 1 of 5 used the flag is true, with 5 of 5 it is false, and without a self
// record it is false as well.
void SetBattleCounts(const List<Ref<ZevLegionMember>>& members, const Ref<ZevSelfInfo>& self)
{
    const bool left = self && self->todayBattleCount < self->maxBattleCount;
    if (members)
        for (const Ref<ZevLegionMember>& m : *members)
            if (m)
                m->hasBattleCount = left;
}
} // namespace

// Fills the list from members. The duel flags are set first, since the rows show them in the
// battle icon.
void LegionWindow::ZevBindMembers()
{
    SetBattleCounts(members, selfInfo);
    if (LegionMemberList* list = memberList.Get())
    {
        list->UpdateList(members, 0, true);
        list->Reposition();
    }
    ZevUpdateMemberHint();
}

// For changed duel counts while the members stay the same; ZevDoBattle calls it after a successful
// duel.
void LegionWindow::ZevRefreshMembers()
{
    SetBattleCounts(members, selfInfo);
    if (LegionMemberList* list = memberList.Get())
        list->ZevRefresh();
}

// The hint is on while at least one member holds a packet; a null list or null entries count as
// none. It has to be called again after packets or members change.
void LegionWindow::ZevUpdateMemberHint()
{
    bool any = false;
    if (members)
        for (const Ref<ZevLegionMember>& m : *members)
            any = any || (m && m->packets.Count() > 0);
    SetActive(memberHint, any);
}

void LegionWindow::ZevDoUpdateMember(const Ref<ZevLegionMember>& member)
{
    if (LegionMemberList* list = memberList.Get())
        list->ZevUpdateValue(member);
}

// The hint is computed from members, so it comes after the erase: the member taken out may have
// been the last one with packets.
void LegionWindow::ZevDoDeleteMember(const Ref<ZevLegionMember>& member)
{
    if (members)
        members->erase(std::remove(members->begin(), members->end(), member), members->end());
    if (LegionMemberList* list = memberList.Get())
        list->Remove(member);
    ZevUpdateMemberHint();
}

// Handed to the detail window as an action for a change of the player's own duty. The legion and
// self parts are bound again so that what depends on the duty, such as the tabs, follows it.
void LegionWindow::ZevDoUpdateDuty(const Text& duty)
{
    if (selfInfo)
        selfInfo->memberType = duty;
    ZevBindLegionInfo();
    ZevBindSelfInfo();
}

void LegionWindow::OnMemberDetailZevClick(const Ref<ZevLegionMember>& member)
{
    if (!member)
        return;
    // True only if the list holds one member and that member is the player, as after the last
    // other one was deleted.
    const bool onlySelf = members.Count() == 1 && members[0] && members[0]->playerId == PlayerId();
    // The detail window takes these by position: the record, the player's own duty, the legion id,
    // the update, duty and delete actions, then onlySelf. The record is shared with this window's
    // list, which is why an edit there needs only ZevDoUpdateMember to reach the row.
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(member));
    pars.Add(Variant(selfInfo ? selfInfo->memberType.str() : std::string()));
    pars.Add(Variant(legionInfo ? legionInfo->id : int32_t{0}));
    pars.Add(
        FunctionPar(std::function<void(const Ref<ZevLegionMember>&)>(Weak(*this, &LegionWindow::ZevDoUpdateMember))));
    pars.Add(FunctionPar(std::function<void(const Text&)>(Weak(*this, &LegionWindow::ZevDoUpdateDuty))));
    pars.Add(
        FunctionPar(std::function<void(const Ref<ZevLegionMember>&)>(Weak(*this, &LegionWindow::ZevDoDeleteMember))));
    pars.Add(Variant(onlySelf));
    ZevShowWindow(Self(), Text("ui_win_legionmemberdetail"), pars, false, nullptr);
}

// oppInfo must be set beforehand. The preview receives both profiles, the battle action and the
// used and maximum counts in this order; the duel itself starts only when that action is called.
void LegionWindow::ShowFriendBattle()
{
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(myInfo));
    pars.Add(Variant::Shared(oppInfo));
    pars.Add(FunctionPar(std::function<void(const Ref<ZevPlayerBaseInfo>&, const Ref<ZevPlayerBaseInfo>&)>(
        Weak(*this, &LegionWindow::ZevDoBattle))));
    pars.Add(Variant(selfInfo ? selfInfo->todayBattleCount : int32_t{0}));
    pars.Add(Variant(selfInfo ? selfInfo->maxBattleCount : int32_t{0}));
    ZevShowWindow(Self(), Text("ui_win_friendbattle"), pars, false, nullptr);
}

// Leads to the preview, not straight into a battle. Without duels left it refuses before any
// request, and a profile already in players is shown without asking the server.
void LegionWindow::OnMemberBtnZevClick(const Ref<ZevLegionMember>& member)
{
    if (!member)
        return;
    if (!member->hasBattleCount)
    {
        ZevShowWarning(kit::Loc("tip"), kit::Loc("LegionBattle_1"), kit::Loc("sure"), nullptr, false);
        return;
    }
    const std::string id = member->playerId.str();
    if (const auto cached = players.find(id); cached != players.end())
    {
        oppInfo = cached->second;
        ShowFriendBattle();
        return;
    }
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevFriendDetail(*facade, member->playerId,
                         WhileAlive(*this,
                                    [this, id](const Ref<ZevPlayerBaseInfo>& reply)
                                    {
                                        if (!reply)
                                            return;
                                        // Stored under the id taken at click time and not one from
                                        // the reply, so the lookup above finds it even if the
                                        // reply carries no id.
                                        players[id] = reply;
                                        oppInfo = reply;
                                        ShowFriendBattle();
                                    }));
}

// The opponent is captured by the reply handler instead of being read from oppInfo, which another
// click may have changed by the time the reply arrives.
void LegionWindow::ZevDoBattle(const Ref<ZevPlayerBaseInfo>&, const Ref<ZevPlayerBaseInfo>& opponent)
{
    if (!opponent)
        return;
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    // The preview showed the loading screen; a request that fails before any reply must not leave it up.
    ZevLegionBattle(*facade, opponent->playerID,
                    WhileAlive(*this,
                               [this, opponent](const Ref<ZevLegionBattleResp>& reply)
                               {
                                   if (!reply)
                                       return;
                                   if (reply->status == ZevLegionBattleStatus::status_success)
                                   {
                                       // The contents are overwritten and the ref is kept, so
                                       // other holders of the same self record see the new counts.
                                       if (reply->selfInfo)
                                       {
                                           if (!selfInfo)
                                               selfInfo = MakeRef<ZevSelfInfo>();
                                           *selfInfo = *reply->selfInfo;
                                       }
                                       if (LevelBehaviour* level = LevelBehaviour::instance())
                                           level->NullInfo();
                                       Pars pars = Pars::New();
                                       pars.Add(Variant::Shared(reply->levelInfo));
                                       pars.Add(Variant(opponent->playerID.str()));
                                       pars.Add(Variant(opponent->playerName.str()));
                                       pars.Add(Variant(opponent->headTexture.str()));
                                       // The window on top need not be this one, so the
                                       // controller's current window is the sender; this one
                                       // stands in when there is none.
                                       UIController* controller = UIController::instance();
                                       UIManager* current = controller ? controller->uiManager.Get() : nullptr;
                                       ZevShowWindowWithOthersHide(
                                           Handle<GameObject>(current ? current->gameObject() : gameObject()),
                                           Text("ui_win_BattleTemp"), pars, true, nullptr);
                                       // Needs the selfInfo written above: if the reply says 5 of
                                       // 5 used, the flags turn false here and the next duel click
                                       // is refused locally.
                                       ZevRefreshMembers();
                                       return;
                                   }
                                   if (reply->status == ZevLegionBattleStatus::status_NoCount)
                                   {
                                       // No duels left: the legion window stays open, and
                                       // confirming the warning lowers the loading screen.
                                       ZevShowWarning(kit::Loc("tip"), kit::Loc("LegionBattle_1"), kit::Loc("sure"),
                                                      HideBattleLoading, false);
                                       return;
                                   }
                                   // The remaining statuses also leave the legion window.
                                   // WhileAlive guards only the step back, so the loading screen
                                   // is hidden even if the window is gone.
                                   ZevShowWarning(
                                       kit::Loc("tip"), kit::Loc("LegionBattle_2"), kit::Loc("sure"),
                                       [back = WhileAlive(*this, [this] { ZevReturnBack(Self(), nullptr); })]
                                       {
                                           HideBattleLoading();
                                           back();
                                       },
                                       false);
                               }),
                    HideBattleLoading);
}

void LegionWindow::OnMemberPacketZevClick(const Ref<ZevLegionMember>& member)
{
    if (!member)
        return;
    // The first packet in the list is the one picked: with ids 40 and 41 the request carries 40. A
    // member without packets is refused here, with no request.
    if (member->packets.Count() == 0 || !member->packets[0])
    {
        ZevShowWarning(kit::Loc("tip"), kit::Loc("NoPacket"), kit::Loc("sure"), nullptr, false);
        return;
    }
    ZevHttpWrapper* facade = Facade();
    // Read before the request, because the reply overwrites the player record and the gain can
    // then no longer be worked out.
    const int32_t goldBefore = facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
    auto request = MakeRef<ZevLegionPacketReq>();
    request->playerId = PlayerId();
    request->armyId = legionInfo ? legionInfo->id : 0;
    request->memberId = member->playerId;
    request->packetId = member->packets[0]->id;
    ZEV_FAIL_NULL(facade);
    zev::ZevPickPacket(
        *facade, request,
        WhileAlive(*this,
                   [this, member, goldBefore](const Ref<ZevLegionPacketResp>& reply)
                   {
                       if (!reply)
                           return;
                       // Done before the status is examined, so a failed pick also brings the row
                       // up to date. A reply without a member takes him off the page.
                       if (reply->member)
                       {
                           // Copied into the existing record, so the list is then updated with the
                           // ref it already holds.
                           member->CopyFrom(reply->member);
                           ZevDoUpdateMember(member);
                       }
                       else
                           ZevDoDeleteMember(member);
                       const int32_t status = reply->status;
                       if (status == ZevLegionPacketStatus::Status_Success)
                       {
                           // The result window takes these by position, the total gold being the
                           // sixth.
                           Pars pars = Pars::New();
                           pars.Add(Variant(member->nickName.str()));
                           pars.Add(Variant(reply->gold));
                           pars.Add(Variant(reply->pickedCount));
                           pars.Add(Variant(reply->allCount));
                           pars.Add(Variant::Shared(std::make_shared<List<Ref<ZevLegionPacketLog>>>(reply->logs)));
                           pars.Add(Variant(reply->totalGold));
                           ZevShowWindow(Self(), Text("ui_win_legionpacket"), pars, false, nullptr);
                           ZevHttpWrapper* f = Facade();
                           if (f && f->ZevPlayerInfo() && reply->playerInfo)
                           {
                               f->ZevPlayerInfo()->CopyFrom(reply->playerInfo);
                               const int32_t gold = f->ZevPlayerInfo()->gold;
                               // Only a real gain is reported: going from 500 to 530 reports 30
                               // with a balance of 530, while staying at 530 reports nothing.
                               if (gold > goldBefore)
                                   if (GenSDKHelper* sdk = GenSDKHelper::instance())
                                       sdk->give(GenSDKHelper::PlayerRole(), gold - goldBefore, Text("PickPacket"),
                                                 gold);
                           }
                           // ZevDoUpdateMember touches only the row, so the hint is worked out
                           // again here in case this was the last packet.
                           ZevUpdateMemberHint();
                           return;
                       }
                       // Confirming this warning leaves the legion window; the failures handled
                       // below it keep the window open.
                       if (status == ZevLegionPacketStatus::Status_NotInArmy)
                       {
                           ZevShowWarning(kit::Loc("tip"), kit::Loc("pickPacket_2"), kit::Loc("sure"),
                                          WhileAlive(*this, [this] { ZevReturnBack(Self(), nullptr); }), false);
                           return;
                       }
                       ZevShowWarning(kit::Loc("tip"), kit::Loc(kit::StatusKey("pickPacket", status)), kit::Loc("sure"),
                                      nullptr, false);
                   }));
}
} // namespace zev
