/*
 * Drives the start window from a finished login through the zone choice to the window that opens
 * next, against a dev server. The fixture wraps the zone login handler, so that each request is
 * recorded and a test can put its own answer in place of the real one. It also replaces the hooks
 * that open windows and show warnings with ones that append to lists. The tests click buttons by
 * name, then compare those lists with the preferences and the server state kept by the facade and
 * the HTTP layer.
 */
#include "api/facade_warning_hooks.h"
#include "boot/gen_sdk_helper.h"
#include "boot/start/start_window_testing.h"
#include "boot/start/zone_groups.h"
#include "boot/start/zone_hooks.h"
#include "core/global_delegate.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "devserver/boot/zone_handlers.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/zone.h"

namespace zev::testing
{
namespace
{
/// The start window after a login, with the zone login recorded and the windows it opens captured.
class ZoneChoiceTest : public StartWindowTest
{
protected:
    // Ends with a completed login, so every test body starts with the zone area on screen and the
    // first zone already picked.
    void SetUp() override
    {
        // Each entry is id, name, display name and status. The order 7, 9, 8 is deliberately
        // unsorted input for the newest-first sort, "8-test" is a name that is not a number, and
        // status 9 has no sprite.
        configure = [](devserver::DevServerOptions& o) {
            o.zones = {{7, "7", "Luoyang", 2}, {9, "9", "Xuchang", 4}, {8, "8-test", "Chengdu", 9}};
        };
        StartWindowTest::SetUp();
        // The real handlers go into a table of the fixture's own, from which the zone login is
        // taken as the fallback for the recording wrapper.
        devserver::RegisterZoneHandlers(zoneReal);
        const devserver::HandlerTable::Entry* entry = zoneReal.Find("doChooseZone");
        ASSERT_NE(entry, nullptr);
        server->Replace(
            "doChooseZone",
            [this, handler = entry->handler](devserver::RequestContext& context)
            {
                {
                    // The inner scope ends the lock before the answer is worked out, so the mutex
                    // is not held while a handler runs.
                    std::lock_guard lock(received.mutex);
                    received.requests.emplace_back(std::string(context.name),
                                                   std::vector<uint8_t>(context.body.begin(), context.body.end()));
                }
                // A test's answer receives the real handler as its second argument and may call it
                // and alter the reply; with no answer set, the real handler replies alone.
                const auto answer = AnswerFor(context.name);
                return answer ? answer(context, handler) : handler(context);
            },
            entry->access);
        OpenStart();
        ZoneHooks::openWindow = [this](const Text& name, const std::vector<Text>& pars)
        {
            opened.push_back(name.str());
            for (const Text& p : pars)
                openedPars.push_back(p.str());
        };
        // The flag becomes a suffix, so one string comparison checks both window and flag:
        // "ui_win_strategy before3D" against plain "ui_win_main".
        ZoneHooks::resetMain = [this](const Text& name, bool before3D)
        { opened.push_back(name.str() + (before3D ? " before3D" : "")); };
        ZoneHooks::setShowSysNotice = [this] { ++sysNotices; };
        // The guide lives above this library: here it passes at once.
        ZoneHooks::checkGuide = [](std::function<void()> onSuccess, std::function<void()>) { onSuccess(); };
        // Title and content are joined with a slash, which lets a test check the title by its
        // prefix "error/".
        FacadeWarningHooks::ShowWarning =
            [this](const Text& title, const Text& content, const Text&, std::function<void()>)
        { warnings.push_back(title.str() + "/" + content.str()); };
        Type(window->account, "cao-cao");
        Type(window->password, "secret");
        Click(*window, "Login");
        // A fatal failure in SetUp skips the test body, so no test runs on a window whose login
        // failed.
        ASSERT_TRUE(Shown(window->zone));
    }

    /// The zone login's reply as the test shapes it.
    void Answer(bool needNickName, std::string url)
    {
        // The values are captured by copy because the handler runs after this method has returned.
        SetAnswer("doChooseZone",
                  [needNickName, url](devserver::RequestContext&, const devserver::Handler&)
                  {
                      ZevLoginZoneResponse reply;
                      reply.needNickName = needNickName;
                      reply.url = Text(url);
                      return devserver::HandlerReply::Message(reply);
                  });
    }

    // Requests are recorded before they are answered, so refused zone logins count too.
    size_t ZoneLogins() { return received.Names({"doChooseZone"}).size(); }

    devserver::HandlerTable zoneReal;
    std::vector<std::string> opened;
    std::vector<std::string> openedPars;
    // Counts the system notice requests, which go with the ordinary home window and not with the
    // configured one.
    int sysNotices = 0;
};

TEST_F(ZoneChoiceTest, TheNewestZoneIsCurrentWithItsTextAndMark)
{
    // The server listed 7, 9, 8; sorted newest first this is 9, 8, 7, so index 0 is zone 9 and
    // index 2 is zone 7.
    ASSERT_EQ(window->zoneInfo.size(), 3u);
    EXPECT_EQ(window->zoneInfo[0]->zoneId, 9);
    EXPECT_EQ(window->zoneInfo[2]->zoneId, 7);
    EXPECT_EQ(window->curZoneIndex, 0);
    EXPECT_EQ(window->currentZone.str(), "9");
    EXPECT_EQ(window->curZoneName.str(), "Xuchang");
    EXPECT_EQ(window->zoneName->text(), ZoneText(*window->zoneInfo[0]).str());
    EXPECT_TRUE(window->zoneName->text().ends_with("-Xuchang"));
    // Zone 9 has status 4, drawn with this sprite. Zone 7 has status 2 and gives the other sprite
    // at the end of the test, which shows that the mark does change when a status has one.
    EXPECT_EQ(window->zoneStatus->spriteName, "ui_dl_tishi01");

    // A zone chosen in the list; status 9 keeps the previous mark, a filler is ignored.
    window->ZevclickRight(window->zoneInfo[1]);
    EXPECT_EQ(window->curZoneIndex, 1);
    EXPECT_EQ(window->currentZone.str(), "8-test");
    EXPECT_TRUE(window->zoneName->text().ends_with("-Chengdu"));
    EXPECT_EQ(window->zoneStatus->spriteName, "ui_dl_tishi01");
    // With zoneId -1 the click returns before it touches the current zone, so "8-test" stays.
    auto filler = MakeRef<ZoneStatus>();
    filler->zoneId = -1;
    window->ZevclickRight(filler);
    EXPECT_EQ(window->currentZone.str(), "8-test");
    window->ZevclickRight(window->zoneInfo[2]);
    EXPECT_EQ(window->zoneStatus->spriteName, "ui_dl_tishi02");
}

TEST_F(ZoneChoiceTest, WithoutTheAgreementTickOnlyTheReminderShowsAndTheTickPersists)
{
    // The key has not been set yet and reads as 0, so the click stops at the reminder and no
    // request leaves.
    Click(*window, "gotoGame");
    EXPECT_TRUE(Shown(window->privacyTips));
    EXPECT_EQ(ZoneLogins(), 0u);
    Click(*window, "tipsSure");
    EXPECT_FALSE(Shown(window->privacyTips));

    Click(*window, "selectBtn");
    EXPECT_EQ(Prefs::GetInt("privacyKey"), 1);
    EXPECT_TRUE(Shown(window->agreeArrow));
    Click(*window, "selectBtn");
    EXPECT_EQ(Prefs::GetInt("privacyKey"), 0);
    EXPECT_FALSE(Shown(window->agreeArrow));
    // The third click takes the key from 0 back to 1, so the next click on the game button passes
    // and the login count goes from 0 to 1.
    Click(*window, "selectBtn");
    Click(*window, "gotoGame");
    EXPECT_EQ(ZoneLogins(), 1u);
}

TEST_F(ZoneChoiceTest, ANewRoleSwitchesToTheZoneServerAndOpensTheNamingWindow)
{
    // Starts at 3, so the 9 expected below can only come from this zone login.
    LocalPrefs::SetInt("LASTZONE", 3);
    Prefs::SetInt("privacyKey", 1);
    // The real handler decides; the address is moved to a path of the same server to see the switch.
    const std::string zoneUrl = server->Url() + "zone9/";
    SetAnswer("doChooseZone",
              [zoneUrl](devserver::RequestContext& context, const devserver::Handler& handler)
              {
                  devserver::HandlerReply reply = handler(context);
                  ZevLoginZoneResponse zone;
                  // An error or an unreadable reply is passed on untouched; the zone is then not
                  // entered and the expectations below fail.
                  if (reply.IsError() || !ParseInto(zone, reply.message))
                      return reply;
                  EXPECT_EQ(zone.url.str().substr(0, 7), "http://");
                  zone.url = Text(zoneUrl);
                  return devserver::HandlerReply::Message(zone);
              });
    int forgotten = 0; // the dialogue store's own hook: a new role has seen no story dialogue
    GlobalDelegate::clearDebateStatus = [&forgotten] { ++forgotten; };
    Click(*window, "gotoGame");
    EXPECT_EQ(forgotten, 1);
    auto sent = received.Last<ZevLoginZoneRequest>("doChooseZone");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->zone.str(), "9");
    EXPECT_EQ(HttpBehaviour::instance()->ServerURL().str(), zoneUrl);
    // The zone's name serves as the database name, its display name as the server name.
    EXPECT_EQ(facade->ZevServerDbName().str(), "9");
    EXPECT_EQ(facade->ZevServerName().str(), "Xuchang");
    EXPECT_EQ(LocalPrefs::GetInt("LASTZONE"), 9);
    EXPECT_EQ(LocalPlayerData::CurrentZoneName().str(), "9");
    // There is no prologue here, so the naming window opens, with the zone first and the channel
    // second.
    EXPECT_EQ(opened, (std::vector<std::string>{"ui_win_nickname"}));
    EXPECT_EQ(openedPars, (std::vector<std::string>{"9", "os"}));
    EXPECT_FALSE(Shown(window->zone));
    EXPECT_FALSE(Shown(window->register_));

    // Back from role creation the zone area shows again; the server now remembers the zone.
    MsgCenter::instance()->Broadcast(ZevWorkMsg::Notify_ResetZone);
    engine->Step(Engine::DefaultStep);
    EXPECT_TRUE(Shown(window->zone));
}

TEST_F(ZoneChoiceTest, ATestZoneLeavesTheLastZoneAsItWas)
{
    LocalPrefs::SetInt("LASTZONE", 3);
    Prefs::SetInt("privacyKey", 1);
    // Index 1 is "8-test", for which ZoneNumber has no value: LASTZONE keeps 3, but the current
    // zone name is still stored.
    window->ZevclickRight(window->zoneInfo[1]);
    Click(*window, "gotoGame");
    EXPECT_EQ(LocalPrefs::GetInt("LASTZONE"), 3);
    EXPECT_EQ(LocalPlayerData::CurrentZoneName().str(), "8-test");
}

TEST_F(ZoneChoiceTest, AnUnusableServerAddressRefusesTheZoneLogin)
{
    Prefs::SetInt("privacyKey", 1);
    LocalPrefs::SetInt("LASTZONE", 3);
    // Emptied beforehand, so that the check in the loop proves the refused login wrote no zone
    // name.
    LocalPlayerData::SetCurrentZoneName(Text(""));
    // Three ways to be unusable: nothing at all, a scheme other than the web's, and a host with a
    // space in it.
    for (const char* url : {"", "file:///x", "http://a b/"})
    {
        SCOPED_TRACE(url);
        Answer(false, url);
        // Each round starts from the dev server's own address, so the login request reaches it and
        // the comparison below has a known starting value.
        HttpBehaviour::instance()->SetServer(Text(server->Url()));
        Click(*window, "gotoGame");
        EXPECT_EQ(HttpBehaviour::instance()->ServerURL().str(), server->Url());
        EXPECT_TRUE(facade->ZevServerDbName().IsNullOrEmpty());
        EXPECT_EQ(LocalPrefs::GetInt("LASTZONE"), 3);
        EXPECT_TRUE(LocalPlayerData::CurrentZoneName().IsNullOrEmpty());
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(Shown(window->zone));
        ASSERT_FALSE(warnings.empty());
        EXPECT_EQ(warnings.back().substr(0, 6), "error/");
        // Without this, a warning from an earlier address would satisfy the check for the next
        // one.
        warnings.clear();
    }
}

TEST_F(ZoneChoiceTest, AnExistingRoleEntersTheMainCityAfterTheGuideCheck)
{
    Prefs::SetInt("privacyKey", 1);
    // Answers with the address already in use, so the second click further down still reaches the
    // dev server.
    Answer(false, server->Url());
    std::function<void()> guideDone;
    // Keeps the success callback instead of calling it, which lets the test look at the state
    // between the zone login and the main city.
    ZoneHooks::checkGuide = [&](std::function<void()> onSuccess, std::function<void()>)
    { guideDone = std::move(onSuccess); };
    Click(*window, "gotoGame");
    ASSERT_TRUE(guideDone);
    EXPECT_TRUE(opened.empty()); // waits for the guide
    guideDone();
    EXPECT_EQ(opened, (std::vector<std::string>{"ui_win_main"}));
    EXPECT_EQ(sysNotices, 1);

    // A guide that passes at once lets the main city follow at once.
    ZoneHooks::checkGuide = [](std::function<void()> onSuccess, std::function<void()>) { onSuccess(); };
    opened.clear();
    Click(*window, "gotoGame");
    EXPECT_EQ(opened, (std::vector<std::string>{"ui_win_main"}));
}

TEST_F(ZoneChoiceTest, OnlyATestBuildWithoutPaymentEntersATestZoneInTheConfiguredWindow)
{
    config["mainWindow"] = "ui_win_strategy";
    config["mainWindowBefore3d"] = true;
    ASSERT_TRUE(Fs::WriteAllText(Paths::Packaged() / "config/localconfig.json", config.dump()));
    // The settings are read again after the file is written, so the configured window is known
    // before the first case.
    Settings::Reload();
    Prefs::SetInt("privacyKey", 1);
    Answer(false, server->Url());
    struct Case
    {
        bool testBuild;
        bool hidePay;
        std::size_t zone; // in zoneInfo: 0 is "9", 1 is "8-test"
        const char* opened;
        int sysNotices;
    };
    // The first row meets all three conditions. Each other row drops one: the test zone, the test
    // build, then the hidden payment, and so ends in the main city with one notice.
    const Case cases[] = {
        {true, true, 1, "ui_win_strategy before3D", 0},
        {true, true, 0, "ui_win_main", 1},
        {false, true, 1, "ui_win_main", 1},
        {true, false, 1, "ui_win_main", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.testBuild) + std::to_string(c.hidePay) + std::to_string(c.zone));
        GenSDKHelper::instance()->setMode(c.testBuild);
        JavaBridge::Answer("activity", "hidePay", Variant(int32_t(c.hidePay ? 1 : 0)));
        window->ZevclickRight(window->zoneInfo[c.zone]);
        // Both recorders are reset for each row, since they would otherwise add up over the cases.
        opened.clear();
        sysNotices = 0;
        Click(*window, "gotoGame");
        EXPECT_EQ(opened, (std::vector<std::string>{c.opened}));
        EXPECT_EQ(sysNotices, c.sysNotices);
    }
}

TEST_F(ZoneChoiceTest, AZoneLoginErrorKeepsTheZoneArea)
{
    Prefs::SetInt("privacyKey", 1);
    // The error reply ends in the first check of ZevAfterChooseZone, so no server is switched and
    // no window opens; only the warning appears.
    SetAnswer("doChooseZone", [](devserver::RequestContext&, const devserver::Handler&)
              { return devserver::HandlerReply::Error(904, "no such zone"); });
    Click(*window, "gotoGame");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Shown(window->zone));
    EXPECT_TRUE(facade->ZevServerDbName().IsNullOrEmpty());
    EXPECT_FALSE(warnings.empty());
}
} // namespace
} // namespace zev::testing
