// The add-friend window from its shipped templates: the search and its statuses, and single and all
// applications.
#include "engine/ui/box_collider.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social.h"
#include "social/friends/addfriend_zev_ui_manager.h"
#include "social/friends/friend_windows_testing.h"
#include "social/friends/zev_add_friend_item_prop.h"
#include "social/friends/zev_add_friend_list.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// The fixture adds one step to the shared one: opening the window with a candidate list that the
// test picks.
class AddFriendWindowTest : public FriendWindowsTest
{
protected:
    // The order matters. Showing the window enables it, which sends "RefreshFriend", and only then
    // is there a request to answer. The second Settle lets the reply reach the list before the
    // test reads its rows.
    addfriendZevUIManager* OpenAdd(std::vector<Ref<ZevPlayerRecord>> candidates)
    {
        controller->ShowWindow(Current(), Text("ui_win_addfriend"), UIManager::Pars::New(), false, nullptr);
        Settle();
        auto reply = MakeRef<ZevRefreshFriendResp>();
        for (const auto& c : candidates)
            reply->players.Add(c);
        server->Reply<ZevRefreshFriendResp>("RefreshFriend", reply);
        Settle();
        return Window<addfriendZevUIManager>("ui_win_addfriend");
    }
};

TEST_F(AddFriendWindowTest, TheSearchSendsTheTypedTextAndShowsTheOnePlayerOrTheStatus)
{
    // The two candidates cover both badge cases: VIP level 2 shows the badge and the text "VIP2",
    // while "b" shows no badge.
    addfriendZevUIManager* w = OpenAdd({Candidate("a", 2), Candidate("b")});
    ASSERT_TRUE(w);
    const auto rows = Rows<ZevAddFriendItemProp>(w->addFriendList);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->title->text(), "nick-a");
    EXPECT_EQ(rows[0]->vip1->text(), "VIP2");
    EXPECT_TRUE(rows[0]->vip->activeSelf());
    EXPECT_FALSE(rows[1]->vip->activeSelf());

    // Nothing is typed yet, so the search ends at the toast and no request goes out.
    w->onSearchZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"Type a name"});
    EXPECT_EQ(server->Count("SearchFriend"), 0);

    // The spaces around the name must survive, because the window sends the text untrimmed.
    w->input->SetValue(" Zhao ");
    w->onSearchZevClick(Variant());
    ASSERT_TRUE(server->Open("SearchFriend"));
    EXPECT_EQ(std::static_pointer_cast<const ZevSingleReq>(server->Open("SearchFriend")->message)->playerId.str(),
              " Zhao "); // as typed
    // A status other than 0 only raises a toast and leaves the candidates alone. The double space
    // in the expected message comes from the leading space of the typed text.
    auto missing = MakeRef<ZevSearchResult>();
    missing->status = 3;
    server->Reply<ZevSearchResult>("SearchFriend", missing);
    Settle();
    EXPECT_EQ(toasts.back(), "No player  Zhao ");
    EXPECT_EQ(Ids(w->addFriends), (std::vector<std::string>{"a", "b"}));

    // The input still holds the same text, so this second search goes out. A found record replaces
    // the whole list, taking it from a, b to z alone.
    w->onSearchZevClick(Variant());
    auto found = MakeRef<ZevSearchResult>();
    found->record = Candidate("z");
    server->Reply<ZevSearchResult>("SearchFriend", found);
    Settle();
    EXPECT_EQ(Ids(w->addFriends), std::vector<std::string>{"z"});
    EXPECT_EQ(Rows<ZevAddFriendItemProp>(w->addFriendList).size(), 1u);
}

TEST_F(AddFriendWindowTest, ApplyingRemovesEveryListingOfTheCandidateAndApplyAllEmptiesTheList)
{
    // "a" is listed twice on purpose: one application must remove both entries and leave b.
    addfriendZevUIManager* w = OpenAdd({Candidate("a"), Candidate("b"), Candidate("a")});
    ASSERT_TRUE(w);
    w->ZevApplyFriend(w->addFriends[0]);
    auto refused = MakeRef<ZevSingleApplyResp>();
    refused->status = 1; // dropped whatever the status
    server->Reply<ZevSingleApplyResp>("SingleApply", refused);
    Settle();
    EXPECT_EQ(Ids(w->addFriends), std::vector<std::string>{"b"});

    w->OnApplyOnceZevClick(Variant());
    const auto sent = server->Open("MultApply");
    ASSERT_TRUE(sent);
    // After the single application one candidate is left, so the request carries one id.
    EXPECT_EQ(std::static_pointer_cast<const ZevMultApply>(sent->message)->targetIds.Count(), 1u);
    server->Reply<ZevMultApplyResp>("MultApply", MakeRef<ZevMultApplyResp>());
    Settle();
    EXPECT_TRUE(w->addFriends.IsNullOrEmpty());
    // The list is now empty, so this click gives the toast and the request count stays at 1.
    w->OnApplyOnceZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"Nobody"});
    EXPECT_EQ(server->Count("MultApply"), 1);
}

} // namespace
} // namespace zev::testing
