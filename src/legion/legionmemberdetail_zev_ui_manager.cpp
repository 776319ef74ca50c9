/*
 * Shows one legion member and carries out the duty changes, dismissal or quitting the viewer may
 * ask for. ZevDoInitShow stores the parameters first, because binding the labels and buttons reads
 * them. An operation's click goes through Confirm, whose "sure" runs a Send method; the reply ends
 * in Back or in Apply, which looks the status up in a small rule table and decides between
 * warning, closing and running a follow-up. The member record is shared with the legion window, so
 * copying a reply into it changes that window's row as well. Reply handlers copy the record and
 * the actions into their follow-ups, which may run after this window has closed.
 */
#include "legion/legionmemberdetail_zev_ui_manager.h"

#include "api/social/legion_api.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "legion/legion_common.h"
#include "legion/legion_hooks.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/legion.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/zev_loading.h"

#include <iterator>
#include <string>

namespace zev
{
namespace
{
using LegionMemberDetailWindow = legionmemberdetailZevUIManager;
using Effect = LegionMemberDetailWindow::ZevReplyEffect;
using Rule = LegionMemberDetailWindow::ZevReplyRule;
using namespace legion;

// The statuses each reply names; anything else warns and leaves the legion window.
constexpr Rule AppointRules[] = {{ZevAppointStatus::status_NoSuchMember, Effect::Warn},
                                 {ZevAppointStatus::status_MaxCount, Effect::Warn}};
// Success closes the detail and then refreshes the row. A target that is no sub-chief leaves the
// detail open, yet the warning's button still refreshes the row from the reply's member.
constexpr Rule DemoteRules[] = {{ZevDemoteStatus::status_Success, Effect::Back1},
                                {ZevDemoteStatus::status_TargetIsNotSubChief, Effect::Warn}};
// A target no longer in the army is removed from the list just as after a success, only with a
// warning first. CanNotDismissTarget maps to None, which drops the delete action and so keeps the
// row.
constexpr Rule DimissRules[] = {{ZevDimissStatus::status_Success, Effect::Back1},
                                {ZevDimissStatus::status_TargetNotInTheArmy, Effect::WarnBack1},
                                {ZevDimissStatus::status_CanNotDismissTarget, Effect::None}};

// Joins the name and the number into the localisation key: "DemoteStatus" with 3 looks up
// "DemoteStatus_3".
Text Key(const char* name, int32_t status)
{
    return kit::Loc(kit::StatusKey(name, status));
}
} // namespace

// Tests run from the most specific: the viewer's own row comes first, so a chief looking at
// himself gets no appoint or dismiss button. What matches no branch, such as a soldier looking at
// anyone else or a sub-chief looking at the chief, gets confirm alone.
ZevMemberDetailButtons ZevMemberDetailButtons::For(const Text& viewerDuty, const Text& memberDuty, bool isSelf,
                                                   bool onlySelf)
{
    ZevMemberDetailButtons b;
    if (isSelf)
    {
        // A chief may quit only as the last member.
        b.quit = viewerDuty != ZevMemberType::DUTY_CHIEF || onlySelf;
        // Exactly one of quit and confirm is set on the viewer's own row, so that row is never
        // without a button.
        b.confirm = !b.quit;
    }
    else if (viewerDuty == ZevMemberType::DUTY_CHIEF)
    {
        b.chief = b.dismiss = true;
        // Demote and subChief exclude each other: a sub-chief can be demoted, while a member with
        // another duty can be raised.
        b.demote = memberDuty == ZevMemberType::DUTY_SUBCHIEF;
        b.subChief = !b.demote;
    }
    else if (viewerDuty == ZevMemberType::DUTY_SUBCHIEF && memberDuty == ZevMemberType::DUTY_SOLDIER)
        b.dismiss = b.dismissAtOrigin = true;
    else
        b.confirm = true;
    return b;
}

// The indexes tie each field to its slot under the root, so their order matters: a swap would
// still compile but put values or clicks on the wrong widget. soldierBtn, slot 5, is the demote
// button.
void LegionMemberDetailWindow::ZevInitOther()
{
    ShowShadow = true;
    ShowWindowAni = true;
    const GameObject& root = gameObject();
    headIcon = SpriteAt(root, 0);
    nickNameLabel = LabelAt(root, 0);
    dutyLabel = LabelAt(root, 1);
    levelLabel = LabelAt(root, 2);
    loginLabel = LabelAt(root, 3);
    todayLabel = LabelAt(root, 4);
    weekLabel = LabelAt(root, 5);
    cheifBtn = ObjectAt(root, 0);
    subCheifBtn = ObjectAt(root, 1);
    dimissBtn = ObjectAt(root, 2);
    quitBtn = ObjectAt(root, 3);
    sureBtn = ObjectAt(root, 4);
    soldierBtn = ObjectAt(root, 5);
}

void LegionMemberDetailWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Each parameter is guarded by the count, so a shorter list falls back to null actions, an
    // empty duty, legion 0 and onlySelf false.
    const size_t n = pars ? pars.Count() : 0;
    // Taken as a shared reference and not copied: the follow-ups of appoint and demote write into
    // this object, and the caller's record has to change with it.
    member = n > 0 ? pars[0].AsShared<ZevLegionMember>() : nullptr;
    duty = n > 1 ? Text(pars[1].AsString()) : Text("");
    armyId = n > 2 ? pars[2].AsInt() : 0;
    doUpdate = n > 3 ? ParFunction<void(const Ref<ZevLegionMember>&)>(pars[3]) : nullptr;
    doUpdateDuty = n > 4 ? ParFunction<void(const Text&)>(pars[4]) : nullptr;
    doDelete = n > 5 ? ParFunction<void(const Ref<ZevLegionMember>&)>(pars[5]) : nullptr;
    onlySelf = n > 6 && pars[6].AsBool();
    ZevBindValue();
    ZevBindBtn();
    UIManager::ZevDoInitShow(pars, std::move(onFinished));
}

void LegionMemberDetailWindow::ZevDoAfterEnable()
{
    // The click action captures `this`, hence the WhileAlive wrapper around it; a click on the
    // background then does the same as the close button.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseZevClick(Variant(sender)); }));
}

void LegionMemberDetailWindow::ZevBindValue()
{
    if (!member)
        return;
    const ZevLegionMember& m = *member;
    // An empty texture name skips the binding, and the sprite keeps what it already shows.
    if (!m.headTexture.IsNullOrEmpty())
        ZevAtlasHelper::ZevBindDropSprite(headIcon.Get(), m.headTexture, false);
    SetPlayerText(nickNameLabel, m.nickName.str());
    // The duty string is part of the key, so "Soldier" reads "legionMemberType_Soldier".
    SetText(dutyLabel, kit::Loc("legionMemberType_" + m.memberType.str()));
    SetText(levelLabel, ZevStarHelper::ZevLevelFormat(m.level).str());
    SetText(loginLabel, kit::LocFormat("legionLoginTime", {m.loginTime.str()}));
    SetText(todayLabel, std::to_string(m.todayDonate));
    SetText(weekLabel, std::to_string(m.weekDonate));
}

void LegionMemberDetailWindow::ZevBindBtn()
{
    if (!member)
        return;
    // Whether this is the viewer's own row is decided by player id, not by duty, since several
    // members can share a duty.
    const ZevMemberDetailButtons b =
        ZevMemberDetailButtons::For(duty, member->memberType, member->playerId == PlayerId(), onlySelf);
    // Each button is set on or off explicitly, so no state from an earlier binding carries over.
    SetActive(cheifBtn, b.chief);
    SetActive(subCheifBtn, b.subChief);
    SetActive(dimissBtn, b.dismiss);
    SetActive(quitBtn, b.quit);
    SetActive(sureBtn, b.confirm);
    SetActive(soldierBtn, b.demote);
    if (b.dismissAtOrigin)
        if (GameObject* button = dimissBtn.Get())
            button->transform().SetLocalPosition({0, 0, 0});
}

// The gate in front of the operations: `send` is only handed to the dialog's "sure" button, and
// cancel has no action. Without a member neither a dialog nor a request comes about. The key's
// text is formatted with the member's nickname.
void LegionMemberDetailWindow::Confirm(const char* key, std::function<void()> send)
{
    if (!member)
        return;
    ZevShowAlertView(kit::Loc("tip"), kit::LocFormat(key, {member->nickName.str()}), kit::Loc("cancel"), nullptr,
                     kit::Loc("sure"), std::move(send), false);
}

void LegionMemberDetailWindow::OnCheifBtnZevClick(const Variant&)
{
    // Handing over the chief's post and naming a sub-chief are the same request; only the duty
    // passed here differs.
    Confirm("ChangeCheif", WhileAlive(*this, [this] { SendAppoint(Text(ZevMemberType::DUTY_CHIEF)); }));
}

void LegionMemberDetailWindow::OnSubCheifBtnZevClick(const Variant&)
{
    Confirm("setSubCheif", WhileAlive(*this, [this] { SendAppoint(Text(ZevMemberType::DUTY_SUBCHIEF)); }));
}

void LegionMemberDetailWindow::OnSoldierBtnZevClick(const Variant&)
{
    Confirm("cancelSubCheif", Weak(*this, &LegionMemberDetailWindow::SendDemote));
}

void LegionMemberDetailWindow::OnDimissBtnZevClick(const Variant&)
{
    Confirm("dimissLegion", Weak(*this, &LegionMemberDetailWindow::SendDimiss));
}

void LegionMemberDetailWindow::OnQuitBtnZevClick(const Variant&)
{
    Confirm("quitLegion", Weak(*this, &LegionMemberDetailWindow::SendQuit));
}

void LegionMemberDetailWindow::OnSureBtnZevClick(const Variant&)
{
    ZevReturnBack(Self(), nullptr);
}

void LegionMemberDetailWindow::OnCloseZevClick(const Variant&)
{
    ZevReturnBack(Self(), nullptr);
}

// One step uses the ZevReturnBack form without a level, further steps the form that takes the
// count. `then` may be null.
void LegionMemberDetailWindow::Back(int32_t level, std::function<void()> then)
{
    if (level == 1)
        ZevReturnBack(Self(), std::move(then));
    else
        ZevReturnBack(Self(), level, std::move(then));
}

void LegionMemberDetailWindow::Apply(const Rule* begin, const Rule* end, Effect fallback, int32_t status,
                                     const Text& key, std::function<void()> followUp)
{
    // The fallback stands unless a rule matches, so an empty range (nullptr, nullptr) always
    // yields it. With DemoteRules and a Back2 fallback, TargetIsNotSubChief gives Warn, while an
    // unlisted status such as 9 gives Back2. The loop does not stop at a match, so a table should
    // name each status once.
    Effect effect = fallback;
    for (const Rule* rule = begin; rule != end; ++rule)
        if (rule->status == status)
            effect = rule->effect;
    switch (effect)
    {
    // The one effect without a warning: `key` goes unused and the follow-up travels with the step
    // back.
    case Effect::Back1:
        Back(1, std::move(followUp));
        return;
    // The follow-up is dropped here; the detail stays open and the legion window hears nothing.
    case Effect::None:
        ZevShowWarning(kit::Loc("tip"), key, kit::Loc("sure"), nullptr, false);
        return;
    // The detail stays open as well, but pressing the button runs the follow-up.
    case Effect::Warn:
        ZevShowWarning(kit::Loc("tip"), key, kit::Loc("sure"), std::move(followUp), false);
        return;
    case Effect::WarnBack1:
    case Effect::Back2:
    {
        // Only the step back one carries the follow-up: back two leaves the legion window behind.
        const int32_t level = effect == Effect::WarnBack1 ? 1 : 2;
        if (level == 2)
            followUp = nullptr;
        // The button is pressed after Apply has returned, so the level and the follow-up are
        // captured by value.
        ZevShowWarning(kit::Loc("tip"), key, kit::Loc("sure"),
                       WhileAlive(*this, [this, level, followUp] { Back(level, followUp); }), false);
        return;
    }
    }
}

// Sends the duty wanted for the shown member and handles the reply in place, because the outcome
// depends on that duty too, which the reply handler captures.
void LegionMemberDetailWindow::SendAppoint(const Text& appointDuty)
{
    if (!member)
        return;
    auto request = MakeRef<ZevAppointReq>();
    request->playerId = PlayerId();
    request->armyId = armyId;
    request->memberId = member->playerId;
    request->duty = appointDuty;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevAppoint(*facade, request,
                    WhileAlive(*this,
                               [this, appointDuty](const Ref<ZevAppointResp>& reply)
                               {
                                   if (!reply)
                                       return;
                                   const Ref<ZevLegionMember> target = member;
                                   const auto update = doUpdate;
                                   // Copying comes before the update action, which would otherwise
                                   // read the old duty from the record. If the reply brings no
                                   // member the record stays as it is, but the action is still
                                   // called.
                                   const auto copyAndUpdate = [target, update, changed = reply->member]
                                   {
                                       if (target && changed)
                                           target->CopyFrom(changed);
                                       if (update)
                                           update(target);
                                   };
                                   const int32_t status = reply->status;
                                   if (status == ZevAppointStatus::status_Success)
                                   {
                                       // With the post handed over, a success text is shown and
                                       // then both the detail and the legion window are left. No
                                       // row or own-duty action is called, since the window they
                                       // would refresh is gone.
                                       if (appointDuty == ZevMemberType::DUTY_CHIEF)
                                       {
                                           Apply(nullptr, nullptr, Effect::Back2, status,
                                                 kit::Loc("ChangeCheifSuccess"), nullptr);
                                           return;
                                       }
                                       const auto updateDuty = doUpdateDuty;
                                       // The row is refreshed first, then the viewer's own duty is
                                       // passed on as the reply states it. Both wait for the step
                                       // back to the legion window.
                                       Back(1,
                                            [copyAndUpdate, updateDuty, own = reply->memberType]
                                            {
                                                copyAndUpdate();
                                                if (updateDuty)
                                                    updateDuty(own);
                                            });
                                       return;
                                   }
                                   if (status == ZevAppointStatus::status_NoSuchMember)
                                   {
                                       // The member no longer exists, so the follow-up deletes the
                                       // row instead of refreshing it. The text has a fixed key
                                       // here, not one built from the status.
                                       const auto remove = doDelete;
                                       Apply(std::begin(AppointRules), std::end(AppointRules), Effect::Back2, status,
                                             kit::Loc("AppointStatus_1"),
                                             [remove, target]
                                             {
                                                 if (remove)
                                                     remove(target);
                                             });
                                       return;
                                   }
                                   // MaxCount warns and then refreshes the row. Other statuses
                                   // reach the Back2 fallback, where Apply discards copyAndUpdate.
                                   Apply(std::begin(AppointRules), std::end(AppointRules), Effect::Back2, status,
                                         Key("AppointStatus", status), copyAndUpdate);
                               }));
}

void LegionMemberDetailWindow::SendDemote()
{
    if (!member)
        return;
    auto request = MakeRef<ZevDemoteReq>();
    request->playerId = PlayerId();
    request->armyId = armyId;
    request->memberId = member->playerId;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevDemote(*facade, request, Weak(*this, &LegionMemberDetailWindow::OnDemoteReply));
}

// The follow-up is built whatever the status; Apply decides whether it runs. It does for Success
// and TargetIsNotSubChief and is discarded for the rest.
void LegionMemberDetailWindow::OnDemoteReply(const Ref<ZevDemoteResp>& reply)
{
    if (!reply)
        return;
    const Ref<ZevLegionMember> target = member;
    const auto update = doUpdate;
    Apply(std::begin(DemoteRules), std::end(DemoteRules), Effect::Back2, reply->status,
          Key("DemoteStatus", reply->status),
          [target, update, changed = reply->member]
          {
              if (target && changed)
                  target->CopyFrom(changed);
              if (update)
                  update(target);
          });
}

void LegionMemberDetailWindow::SendDimiss()
{
    if (!member)
        return;
    auto request = MakeRef<ZevDimissReq>();
    request->playerId = PlayerId();
    request->armyId = armyId;
    request->memberId = member->playerId;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevDimiss(*facade, request, Weak(*this, &LegionMemberDetailWindow::OnDimissReply));
}

void LegionMemberDetailWindow::OnDimissReply(const Ref<ZevDimissResp>& reply)
{
    if (!reply)
        return;
    // The delete action and the record are captured by value, because after Success or
    // TargetNotInTheArmy they are used on the way back from this window.
    Apply(std::begin(DimissRules), std::end(DimissRules), Effect::Back2, reply->status,
          Key("DismissStatus", reply->status),
          [remove = doDelete, target = member]
          {
              if (remove)
                  remove(target);
          });
}

// Needs no member check, unlike the other requests: it names only the player and the legion.
void LegionMemberDetailWindow::SendQuit()
{
    auto request = MakeRef<ZevQuitReq>();
    request->playerId = PlayerId();
    request->armyId = armyId;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevQuitLegion(*facade, request,
                       WhileAlive(*this,
                                  [this](const Ref<ZevQuitResp>& reply)
                                  {
                                      if (!reply)
                                          return;
                                      // Whatever the answer, the legion channel is left first.
                                      LegionHooks::resetLegionChat(Text(""));
                                      // With an empty table each status, success included, shows
                                      // its QuitStatus text and then goes back two windows, since
                                      // the player may have no legion to return to.
                                      Apply(nullptr, nullptr, Effect::Back2, reply->status,
                                            Key("QuitStatus", reply->status), nullptr);
                                  }));
}

// The strings are the names the click handlers are registered under; a handler left out of this
// list could not be found by its name.
ZEV_REGISTER_TYPE(legionmemberdetailZevUIManager)
    .Base<UIManager>()
    .Handler("OnCheifBtnZevClick", &legionmemberdetailZevUIManager::OnCheifBtnZevClick)
    .Handler("OnSubCheifBtnZevClick", &legionmemberdetailZevUIManager::OnSubCheifBtnZevClick)
    .Handler("OnSoldierBtnZevClick", &legionmemberdetailZevUIManager::OnSoldierBtnZevClick)
    .Handler("OnDimissBtnZevClick", &legionmemberdetailZevUIManager::OnDimissBtnZevClick)
    .Handler("OnQuitBtnZevClick", &legionmemberdetailZevUIManager::OnQuitBtnZevClick)
    .Handler("OnSureBtnZevClick", &legionmemberdetailZevUIManager::OnSureBtnZevClick)
    .Handler("OnCloseZevClick", &legionmemberdetailZevUIManager::OnCloseZevClick);
} // namespace zev
