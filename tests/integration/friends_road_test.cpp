// The friends against the development server over loopback: one account finds another through the add-friend
// window's search and applies, the other accepts on the applications window opened from the friends window
// the main city opens, and each then finds the other in the list; power given by one is collected by the other.
#include "api/zev_http_wrapper.h"
#include "city/main/main_zev_ui_manager.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "gamedata/prefs/local_player_data.h"
#include "gamedata/state/state_hooks.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "loopback_testing.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/social.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/res_manager.h"
#include "sample_tables_testing.h"
#include "social/friends/addfriend_zev_ui_manager.h"
#include "social/friends/applyfriend_zev_ui_manager.h"
#include "social/friends/friend_zev_ui_manager.h"
#include "ui/controls/button_list.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Plays two accounts in turn through one client, with the real friends windows and a loopback
// server that remembers both. Play switches the account, OpenMain returns to the main city and
// OpenFriends goes on from there through the friend button. Idle is the wait between windows, and
// Current gives the window now showing as its own type. Messages shown to the player are gathered
// in toasts, which the test reads as answers.
class FriendsRoadTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        // No generals are granted; the grant only raises each account to level 30.
        StartLoopback("friends-road-device", {},
                      [](devserver::DevServer& s)
                      { RegisterGrant(s, {}, [](devserver::PlayerState& state) { state.level = 30; }); });
        std::filesystem::copy(ZEV_INTEGRATION_TEST_PACKS, Paths::Persistent(),
                              std::filesystem::copy_options::recursive);
        manager = &engine.CreateObject("ResManager").AddComponent<ResManager>();
        engine.CreateObject("ObjectCache").AddComponent<ObjectCache>();
        engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        manager->StartRoutine(manager->Init());
        ASSERT_TRUE(RunUntil([this] { return manager->IsInitialized(); }));
        zev::testing::UseSampleTableRoot();
        // Tables already loaded are dropped after the root is switched, so the next read takes
        // them from the sample root.
        ResTableContainer::UnloadAll();
        UIDelegate::UseMarkChangedHelper();
        LocalPlayerData::SetCurrentUser("friends-road-player");
        ButtonList::Clear();
        // Statics outlive a single test, so they are reset before the hooks are registered and
        // again in TearDown.
        mainZevUIManager::ResetStatics();
        mainZevUIManager::RegisterHooks();
        // The main city and the friends' own windows open, with their rows; the rest does not.
        UIController::checkWindowHook = [](const Text& name)
        {
            static const std::set<std::string> open{"ui_win_main", "ui_win_friend", "ui_win_addfriend",
                                                    "ui_win_applyfriend"};
            // The name returned unchanged lets the window open, and an empty text holds it back:
            // "ui_win_friend" passes, while "ui_win_main2" would give "".
            return open.contains(name.str()) || name.str().starts_with("ui_item_") ? name : Text("");
        };
        // This hook holds the fixture's address, so TearDown has to clear it before the fixture is
        // gone.
        StateHooks::showFloat = [this](const Text& text, float, float) { toasts.push_back(text.str()); };
    }

    // The hooks go first, so nothing that runs during the rest of the tear-down can call into the
    // fixture.
    void TearDown() override
    {
        UIController::checkWindowHook = {};
        StateHooks::Clear();
        testing::DropTables();
        LoopbackTest::TearDown();
        UIDelegate::Clear();
        mainZevUIManager::ResetStatics();
    }

    // Each step needs the one before, and the chain stops at the first failure. Called again with
    // another name it changes the player, while the controller and its windows stay.
    bool Play(const std::string& account) { return ConnectAndLogin(account) && Grant() && LoadMain(); }

    // The first call builds the controller; later calls keep it and go home from whatever window
    // is open, also after a change of account. Returns null when the main city does not come up.
    mainZevUIManager* OpenMain()
    {
        if (!controller)
        {
            GameObject& root = engine.CreateObject("root");
            controller = &root.AddComponent<UIController>();
            controller->MainWindow = Text("ui_win_main");
            controller->RegisterEventHooks();
        }
        else
            controller->ReturnHome();
        if (!Idle("ui_win_main"))
            return nullptr;
        return Current<mainZevUIManager>();
    }

    // Waits until the named window is current and no longer being shown. The result tells whether
    // that happened within the limit of 600.
    bool Idle(const char* window)
    {
        const bool reached =
            RunUntil([&] { return controller->currentWindow == window && !controller->isShowingWindow; }, 600);
        // Runs the loop a little longer, so that work the opening window has started can go on
        // before the test touches it. It does not affect the result.
        RunUntil([] { return false; }, 10);
        return reached;
    }

    // Gives null when the current window is of another type, so callers check it before use.
    template <class T> T* Current() const { return dynamic_cast<T*>(controller->uiManager.Get()); }

    /// The friends window from the main city, once its list has come.
    friendZevUIManager* OpenFriends()
    {
        mainZevUIManager* main = OpenMain();
        if (!main)
            return nullptr;
        main->ZevOpenEntry("OnFriendZevClick", Variant()); // the main city's friend button
        if (!Idle("ui_win_friend"))
            return nullptr;
        friendZevUIManager* friends = Current<friendZevUIManager>();
        // A null list means the reply has not come, and an empty one means no friends. Waiting for
        // non-null keeps an account without friends from looking like a timeout.
        if (!friends || !RunUntil([friends] { return !friends->friends.IsNull(); }))
            return nullptr;
        return friends;
    }

    ResManager* manager = nullptr;
    UIController* controller = nullptr;
    // Grows through the whole test, so a step that counts messages has to clear it first.
    std::vector<std::string> toasts;
};

TEST_F(FriendsRoadTest, AnApplicationAcceptedMakesTwoFriendsWhoGiveAndCollectPower)
{
    ASSERT_TRUE(Play("zhang-fei")); // a role to be found
    // The second login takes over the client; from here the player is liu-bei, and zhang-fei
    // exists only on the server.
    ASSERT_TRUE(Play("liu-bei"));
    friendZevUIManager* friends = OpenFriends();
    ASSERT_NE(friends, nullptr);
    EXPECT_TRUE(friends->friends.IsNullOrEmpty());
    friends->OnAddFriendZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_addfriend"));
    auto* add = Current<addfriendZevUIManager>();
    ASSERT_NE(add, nullptr);
    // The window's own first list has to be in before a search, or its arrival could be taken for
    // the answer.
    ASSERT_TRUE(RunUntil([add] { return !add->addFriends.IsNull(); }));
    add->input->SetValue("nobody-at-all");
    add->onSearchZevClick(Variant());
    // A search that finds nobody is answered by a message, not by a changed list, so the wait is
    // on toasts.
    ASSERT_TRUE(RunUntil([this] { return !toasts.empty(); }));
    // A position of 0 means the message begins with this key; whatever follows it is not checked.
    EXPECT_EQ(toasts.back().find("FriendStatus_3"), 0u) << toasts.back();
    add->input->SetValue("zhang-fei");
    add->onSearchZevClick(Variant());
    // The name is checked along with the count, because the list shown before could also have held
    // one entry.
    ASSERT_TRUE(
        RunUntil([add] { return add->addFriends.Count() == 1 && add->addFriends[0]->nickName == "zhang-fei"; }));
    add->ZevApplyFriend(add->addFriends[0]);
    // An applied-for player is taken off the list, which shows that the request went through.
    ASSERT_TRUE(RunUntil([add] { return add->addFriends.Count() == 0; }));

    // The other account sees the application on the friends window and accepts it.
    ASSERT_TRUE(Play("zhang-fei"));
    // The pointer is fetched again, since the earlier one belongs to the window opened for
    // liu-bei.
    friends = OpenFriends();
    ASSERT_NE(friends, nullptr);
    // The hint shows that an application is waiting; it is expected to be off once the application
    // is accepted.
    EXPECT_TRUE(friends->applyHint->activeSelf());
    friends->OnApplyFriendZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_applyfriend"));
    auto* apply = Current<applyfriendZevUIManager>();
    ASSERT_NE(apply, nullptr);
    ASSERT_TRUE(RunUntil([apply] { return apply->applyFriends.Count() == 1; }));
    EXPECT_EQ(apply->applyFriends[0]->nickName, "liu-bei");
    apply->ZevAgreeFriend(apply->applyFriends[0]);
    // The accepted application leaves the list when the server has answered, so the friends window
    // is reopened only after that.
    ASSERT_TRUE(RunUntil([apply] { return apply->applyFriends.Count() == 0; }));

    // A new friends window lists him; the one tap gives him power.
    friends = OpenFriends();
    ASSERT_NE(friends, nullptr);
    ASSERT_EQ(friends->friends.Count(), 1u);
    EXPECT_EQ(friends->friends[0]->nickName, "liu-bei");
    EXPECT_FALSE(friends->applyHint->activeSelf());
    // The failed search left a message behind; without this the count of one below would be wrong.
    toasts.clear();
    friends->OnRewardOnceZevClick(Variant());
    // canReward turns false once power has been given to this friend.
    ASSERT_TRUE(RunUntil([friends] { return !friends->friends[0]->canReward; }));
    ASSERT_EQ(toasts.size(), 1u);

    // The first account finds the gift waiting and collects it.
    ASSERT_TRUE(Play("liu-bei"));
    friends = OpenFriends();
    ASSERT_NE(friends, nullptr);
    ASSERT_EQ(friends->friends.Count(), 1u);
    // Holds the record itself, so the flags checked after collecting are read from the object the
    // window lists.
    const Ref<ZevFriendRecord> fei = friends->friends[0];
    EXPECT_EQ(fei->nickName, "zhang-fei");
    EXPECT_TRUE(fei->hasPower);
    EXPECT_TRUE(friends->friendHint->activeSelf());
    // Copied as a number, because collecting changes the player record behind it.
    const int32_t before = wrapper->ZevPlayerInfo()->power;
    friends->ZevOnGain(fei);
    ASSERT_TRUE(RunUntil([fei] { return !fei->hasPower; }));
    // Checks only that power rose, so the test does not depend on the size of a gift.
    EXPECT_GT(wrapper->ZevPlayerInfo()->power, before);
    EXPECT_FALSE(friends->friendHint->activeSelf());
    EXPECT_TRUE(fei->canReward); // his own gift is still to give
}
} // namespace
} // namespace zev
