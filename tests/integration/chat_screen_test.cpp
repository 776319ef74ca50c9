// The polled chat screen against the development server over loopback: another player's line arrives with the
// first poll and names its sender, the player's own line spends a small trumpet, blocking the sender takes his
// lines off the page, a duel from a sender's head goes through the shipped launcher to the server's level fought on
// the PVP battle screen, and a private line comes back in its conversation.
#include "api/social/mail_chat_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "chat/windows/chat_zev_ui_manager.h"
#include "chat/windows/zev_chat_row_prop.h"
#include "city/city_hooks.h"
#include "devserver/gamedata/content_paths.h"
#include "devserver/server/dev_server.h"
#include "devserver/social/mail_chat_handlers.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/grid.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "gamedata/state/state_hooks.h"
#include "mode_loopback_testing.h"
#include "modes/modes_install.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/social.h"
#include "social/friends/friendbattle_zev_ui_manager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// Plays both sides of a conversation through one wrapper: whichever account logged in last is the
// one that speaks, so the other player enters and talks before the screen's own player logs in.
// The chat window is then opened with two parameters that choose the conversation, and its click
// handlers are called directly. Answers arrive while RunUntil runs frames, so each server effect
// is waited for before it is compared. Rows are compared as sender id and text, which ties a line
// to the account that sent it.
class ChatScreenLoopbackTest : public testing::ModeLoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "chat-screen-device",
            [](devserver::DevServerOptions& o)
            { o.features.Of<devserver::ContentPaths>().levelFolder = std::filesystem::path("res") / "levels"; },
            [](devserver::DevServer& s)
            {
                // Above the sample rules' chat level.
                RegisterGrant(s, {{"wujiang_guanyu"}}, [](devserver::PlayerState& p) { p.level = 20; });
            });
        MakeBattleParts();
        // A fatal assertion inside a helper leaves only that helper; the wrapping macro makes
        // SetUp stop as well.
        ASSERT_NO_FATAL_FAILURE(UseShippedContent());
        InstallModes();
        // Handing back the name unchanged lets every window open; an empty name would refuse it.
        UIController::checkWindowHook = [](const Text& name) { return name; };
        StateHooks::showFloat = [this](const Text& text, float, float) { toasts.push_back(text.str()); };
    }

    void TearDown() override
    {
        // The float hook captures this fixture, so it is dropped before the fixture and its toasts
        // go away.
        StateHooks::Clear();
        ModeLoopbackTest::TearDown();
    }

    /// Logs the account in with its stored player and a small trumpet from the server's mail; its player id.
    std::string Enter(const char* account, int32_t trumpets)
    {
        // A test may log in twice on this wrapper, so it is cleared before the next account
        // connects.
        wrapper->ZevClear();
        // The chain stops at the first step that fails. EXPECT is used because ASSERT macros
        // return void and cannot stand in a method that returns a string.
        EXPECT_TRUE(ConnectAndLogin(account) && Grant() && LoadMain());
        devserver::MailToSend mail;
        mail.title = "trumpets";
        mail.itemId = chatZevUIManager::KEY_XIAOLABA;
        mail.itemCount = trumpets;
        auto id = server->Service<devserver::MailDesk>()->Send(account, mail);
        EXPECT_TRUE(id);
        // Empty means that no answer has come yet, which a plain integer could not tell from a
        // status of 0.
        std::optional<int32_t> status;
        if (id)
            ZevclickMailAttachement(*wrapper, true, *id, [&](int32_t s) { status = s; }, nullptr);
        // If the mail was not sent, nothing fills the status and this wait fails too.
        EXPECT_TRUE(RunUntil([&] { return status.has_value(); }));
        // Rows, the block list and the duel request carry this id, not the account name given to
        // Enter.
        return wrapper->ZevPlayerInfo()->playerId.str();
    }

    /// A line said over the plain request, as another player's client says it.
    void Say(const char* text)
    {
        // Bypasses the chat window, so it works with no screen open. It needs a preceding Enter,
        // whose account becomes the sender.
        auto req = MakeRef<ZevDoChatReq>();
        req->content = Text(text);
        req->chatType = 1;
        req->time = Text("-1");
        bool done = false;
        ZevdoChat(*wrapper, req, [&](const Ref<ZevChatInfo>&) { done = true; }, nullptr);
        EXPECT_TRUE(RunUntil([&] { return done; }));
    }

    chatZevUIManager* Open(UIManager::Pars pars)
    {
        // Null tells the caller that the window did not open, so each test asserts the pointer
        // before using it.
        if (!OpenOver("ui_win_chat", std::move(pars)))
            return nullptr;
        return Top<chatZevUIManager>();
    }

    /// The senders and texts of the rows on a grid, in order.
    static std::vector<std::string> Rows(const ui::Grid* grid)
    {
        // Rows already marked for destruction can still hang under the grid, and a row may have no
        // chat detail; both are skipped. A line "duel me" from id 7 would read "7:duel me".
        std::vector<std::string> rows;
        for (Transform* row : grid->transform().children())
            if (const auto* prop = row->gameObject().GetComponent<ZevChatRowProp>();
                prop && !row->gameObject().IsPendingDestroy() && prop->chatDetail)
                rows.push_back(prop->ZevSenderId().str() + ":" + prop->chatDetail->context.str());
        return rows;
    }

    // Filled by the float hook and printed when the private line fails to arrive.
    std::vector<std::string> toasts;
};

TEST_F(ChatScreenLoopbackTest, AnotherPlayersLineArrivesTheOwnSpendsATrumpetAndABlockTakesTheSenderOff)
{
    const std::string zhou = Enter("zhou-yu", 1);
    Say("from zhou");
    const std::string cao = Enter("cao-cao", 2);
    OpenCity();
    // An action and an empty string open the common conversation; the private test passes a player
    // id and a name instead.
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(ActionPar([] {}));
    pars.Add(Variant(std::string()));
    chatZevUIManager* window = Open(pars);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->myInfo);
    EXPECT_EQ(window->myInfo->playerID.str(), cao);
    // Comparing the whole list also proves that nothing else is on the page.
    ASSERT_TRUE(RunUntil([&] { return Rows(window->allGrid.Get()) == std::vector<std::string>{zhou + ":from zhou"}; }));

    window->input->SetValue("from cao");
    window->OnSpeakZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return Rows(window->allGrid.Get()).size() == 2; }));
    // Zhou's line came first, so the own line is at index 1.
    EXPECT_EQ(Rows(window->allGrid.Get())[1], cao + ":from cao");
    EXPECT_EQ(window->ITEM_XIAOLABA->count, 1) << "the server spent one of the two";
    EXPECT_EQ(window->input->value(), "");

    ZevChatRowProp* zhousRow = nullptr;
    for (Transform* row : window->allGrid->transform().children())
        if (auto* prop = row->gameObject().GetComponent<ZevChatRowProp>(); prop && prop->ZevSenderId().str() == zhou)
            zhousRow = prop;
    ASSERT_TRUE(zhousRow);
    // The click picks the sender that the popup's buttons act on, so it has to come before the
    // block.
    zhousRow->OnClick(Handle<GameObject>(zhousRow->gameObject()));
    ASSERT_TRUE(window->playerPopup->activeSelf());
    window->OnBlockZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return window->blockedPlayers.Count() == 1; }));
    EXPECT_EQ(window->blockedPlayers[0]->playerID.str(), zhou);
    // The block list can be filled before the grid has dropped the row, so two more frames run
    // before the rows are read.
    engine.RunFrames(2);
    EXPECT_EQ(Rows(window->allGrid.Get()), std::vector<std::string>{cao + ":from cao"});
}

TEST_F(ChatScreenLoopbackTest, ADuelWithASenderPassesThePreviewAndTheLauncherToTheServersFriendLevel)
{
    const std::string zhou = Enter("zhou-yu", 1);
    Say("duel me");
    Enter("cao-cao", 1);
    OpenCity();
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(ActionPar([] {}));
    pars.Add(Variant(std::string()));
    chatZevUIManager* window = Open(pars);
    ASSERT_TRUE(window);
    ASSERT_TRUE(RunUntil([&] { return Rows(window->allGrid.Get()).size() == 1; }));
    // Index 0 is valid because the wait above ended with exactly one row. The chat detail passed
    // here carries the sender to the duel preview.
    window->onHeadZevClick(window->allGrid->transform().children()[0]->gameObject().GetComponent<ZevChatRowProp>()->chatDetail);
    window->OnBattleZevClick(Variant());
    ASSERT_TRUE(Idle("ui_win_friendbattle"));
    auto* preview = Top<friendbattleZevUIManager>();
    ASSERT_TRUE(preview && preview->oppInfo);
    EXPECT_EQ(preview->oppInfo->playerID.str(), zhou);

    preview->OnBattleZevClick(Variant());
    // Straight to the server's duel level through the shipped launcher, fought on the PVP battle screen.
    ASSERT_TRUE(FoughtTo("ui_win_pvpbattle", "ui_win_pvpbattleend"))
        << "the current window is " << controller->currentWindow.str();
    EXPECT_EQ(level->url.str(), Requests::FriendBattle.name);
    // The cast gives null if the level was started with another kind of request, hence the
    // assertion before the id is read.
    const auto duel = level->info.AsShared<ZevSingleReq>();
    ASSERT_TRUE(duel);
    EXPECT_EQ(duel->playerId.str(), zhou);
}

TEST_F(ChatScreenLoopbackTest, APrivateLineSpendsATrumpetAndComesBackInTheConversation)
{
    const std::string zhou = Enter("zhou-yu", 1);
    const std::string cao = Enter("cao-cao", 1);
    OpenCity();
    UIManager::Pars pars = UIManager::Pars::New();
    // The id names the partner, while the row expected below carries Cao's id, since the row shows
    // who spoke.
    pars.Add(Variant(zhou));
    pars.Add(Variant(std::string("Zhou Yu")));
    chatZevUIManager* window = Open(pars);
    ASSERT_TRUE(window);
    window->input->SetValue("a word");
    window->OnSpeakZevClick(Variant());
    ASSERT_TRUE(RunUntil([&] { return Rows(window->allGrid.Get()) == std::vector<std::string>{cao + ":a word"}; }))
        << ::testing::PrintToString(toasts);
    // Enter gave one trumpet and the line spent it: 1 - 1 = 0.
    EXPECT_EQ(window->ITEM_XIAOLABA->count, 0);
    EXPECT_EQ(window->sysSingleChatTime, 1);
}
} // namespace
} // namespace zev
