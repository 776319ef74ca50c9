/*
 * Declares the applications window, whose handlers answer through facade functions passed as
 * pointers. applyFriends is the shared state: loading fills it, answers shrink it, and Fill
 * redraws the rows and buttons from it.
 */
#pragma once

#include "api/social/friends_api.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <map>
#include <string>

namespace zev
{
class ZevApplyFriendList;
struct ZevPlayerBaseInfo;
struct ZevPlayerRecord;
/// The applications window "ui_win_applyfriend": accept or refuse one application or all of them.
class applyfriendZevUIManager final : public UIManager
{
public:
    // Null until the first reply is stored; afterwards it is a list, possibly empty, and enabling
    // the window no longer asks the server.
    List<Ref<ZevPlayerRecord>> applyFriends;
    std::map<std::string, Ref<ZevPlayerBaseInfo>> players;
    Handle<ui::Button> agreeOnceBtn, refuseOnceBtn;
    Handle<ZevApplyFriendList> applyFriendList;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("friends"); }
    void ZevDoEnable() override;

    void ZevLoadList();
    // Must follow each change of applyFriends, which is why Fill calls it.
    void ZevcheckApplyFriendBtn();
    [[nodiscard]] bool ZevhasApplies() const;
    void ZevAgreeFriend(const Ref<ZevPlayerRecord>& record);
    void ZevRefuseFriend(const Ref<ZevPlayerRecord>& record);
    void ZevFriendDetail(const Text& id);

    void OnAgreeOnceZevClick(const Variant& sender);
    void OnRefuseOnceZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void Fill();
    // The facade's operation that answers one application, or all of them.
    template <class RespT> using AnswerSend = void (*)(ZevHttpWrapper&, const Text&, FriendReply<RespT>, FriendError);
    // Has no id parameter, unlike AnswerSend, because the operation covers every application.
    template <class RespT> using AnswerAllSend = void (*)(ZevHttpWrapper&, FriendReply<RespT>, FriendError);
    // RespT is deduced from the function passed as send, so callers need not name it.
    template <class RespT> void AnswerOne(AnswerSend<RespT> send, const Ref<ZevPlayerRecord>& record);
    template <class RespT> void AnswerAll(AnswerAllSend<RespT> send);
};
} // namespace zev
