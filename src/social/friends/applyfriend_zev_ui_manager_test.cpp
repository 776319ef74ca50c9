// The applications window from its shipped templates: the answers to applications with the two forms of
// "RefuseOnce", and the all-buttons following the list.
#include "engine/ui/box_collider.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "social/friends/applyfriend_zev_ui_manager.h"
#include "social/friends/friend_windows_testing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Opens the window with applications chosen by the test, on top of the shared fixture.
class ApplyFriendWindowTest : public FriendWindowsTest
{
protected:
    // Showing the window sends "CheckApplies", so the reply can be given only after the first
    // Settle. The second one lets the list and the buttons update.
    applyfriendZevUIManager* OpenApply(std::vector<Ref<ZevPlayerRecord>> applies)
    {
        controller->ShowWindow(Current(), Text("ui_win_applyfriend"), UIManager::Pars::New(), false, nullptr);
        Settle();
        auto reply = MakeRef<ZevInitApplyResp>();
        for (const auto& a : applies)
            reply->applies.Add(a);
        server->Reply<ZevInitApplyResp>("CheckApplies", reply);
        Settle();
        return Window<applyfriendZevUIManager>("ui_win_applyfriend");
    }
};

TEST_F(ApplyFriendWindowTest, TheTwoRefusalsShareOneNameAndTheAllButtonsFollowTheList)
{
    applyfriendZevUIManager* w = OpenApply({Candidate("a"), Candidate("b")});
    ASSERT_TRUE(w);
    // The button's state is read from its collider, found among the children of the button's
    // object.
    const auto on = [w]
    { return w->agreeOnceBtn->gameObject().GetComponentInChildren<ui::BoxCollider>(true)->enabled(); };
    const auto refuseOn = [w]
    { return w->refuseOnceBtn->gameObject().GetComponentInChildren<ui::BoxCollider>(true)->enabled(); };
    EXPECT_TRUE(on());
    EXPECT_TRUE(refuseOn());

    // The single form carries a player id in a ZevSingleReq. Its reply takes "a" out of the list
    // and leaves "b", so the all form below still has somebody to refuse.
    w->ZevRefuseFriend(w->applyFriends[0]);
    const auto one = server->Open("RefuseOnce");
    ASSERT_TRUE(one);
    EXPECT_EQ(std::static_pointer_cast<const ZevSingleReq>(one->message)->playerId.str(), "a");
    server->Reply<ServerAccept>("RefuseOnce", MakeRef<ServerAccept>());
    Settle();
    EXPECT_EQ(Ids(w->applyFriends), std::vector<std::string>{"b"});

    // The same request name goes out again, this time with a ServerAccept message, so the message
    // type is what tells the two forms apart.
    w->OnRefuseOnceZevClick(Variant());
    const auto all = server->Open("RefuseOnce");
    ASSERT_TRUE(all);
    EXPECT_TRUE(std::static_pointer_cast<const ServerAccept>(all->message)); // the all form names nobody
    server->Reply<ServerAccept>("RefuseOnce", MakeRef<ServerAccept>());
    Settle();
    EXPECT_TRUE(w->applyFriends.IsNullOrEmpty());
    EXPECT_FALSE(on());
    EXPECT_FALSE(refuseOn());
    // With the list empty, both handlers stop at the toast. That gives "Nobody" twice, and
    // "AgreeAll" is never sent.
    w->OnAgreeOnceZevClick(Variant());
    w->OnRefuseOnceZevClick(Variant());
    EXPECT_EQ(toasts, (std::vector<std::string>{"Nobody", "Nobody"}));
    EXPECT_EQ(server->Count("AgreeAll"), 0);
}

TEST_F(ApplyFriendWindowTest, AcceptingOneDropsItAndTheLastDisablesTheAllButtons)
{
    // A single application is enough to reach the edge: accepting it takes the count from 1 to 0.
    applyfriendZevUIManager* w = OpenApply({Candidate("a")});
    ASSERT_TRUE(w);
    w->ZevAgreeFriend(w->applyFriends[0]);
    auto agreed = MakeRef<ZevSingleAgreeResp>();
    server->Reply<ZevSingleAgreeResp>("SingleAgree", agreed);
    Settle();
    EXPECT_TRUE(w->applyFriends.IsNullOrEmpty());
    // Disabling must follow from the redraw after the reply, since the test never updates the
    // buttons itself.
    EXPECT_FALSE(w->agreeOnceBtn->gameObject().GetComponentInChildren<ui::BoxCollider>(true)->enabled());
}
} // namespace
} // namespace zev::testing
