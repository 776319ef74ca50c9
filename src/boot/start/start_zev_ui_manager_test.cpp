/*
 * Plays whole starts of the boot window against a dev server and checks which panel shows, which
 * login requests go out and what the device remembers. A test prepares preferences, bridge answers
 * or shaped replies, opens the window, works its inputs and buttons as a player would, then reads
 * the recorded requests and the window's state. Preferences outlast an engine reset, which lets
 * several starts in one test check a remembered login, but also means table rows must undo what
 * the previous row stored. Between two starts the engine goes first and the service hooks are
 * cleared after it.
 */
#include "boot/audit_hooks.h"
#include "boot/gen_sdk_helper.h"
#include "boot/main_scene_hooks.h"
#include "boot/service_hooks.h"
#include "boot/start/login_credentials.h"
#include "boot/start/start_window_testing.h"
#include "boot/start/zev_login_wrapper.h"
#include "core/crypto/base64.h"
#include "core/global_delegate.h"
#include "devserver/boot/login_handlers.h"
#include "engine/base/log.h"
#include "engine/type_registry.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/localization_helper.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "gamedata/tables/table_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/loading_hooks.h"
#include "protocol/local_text_hooks.h"
#include "protocol/messages/account.h"
#include "protocol/messages/login.h"
#include "protocol/messages/player_info.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/platform_hooks.h"
#include "resources/app_update_hooks.h"
#include "resources/battle_loading_hooks.h"
#include "resources/effect_hooks.h"
#include "resources/memory_hooks.h"
#include "resources/sdk_report_hooks.h"
#include "ui/guide_hooks.h"
#include "ui/player_cache_hooks.h"
#include "ui/sound_hooks.h"
#include "ui/widget_event_hooks.h"
#include "ui/window_hooks.h"

#include <algorithm>

namespace zev::testing
{
// Takes the place of the boot scene behind the type name "test.StartScene" and answers its calls
// by handler name. It does just enough for the start window to proceed: it reports the
// initialisation as over and drops the connection on a reset.
ZEV_REGISTER_TYPE_AS(StartSceneStandIn, "test.StartScene")
    .Handler("Init", [](StartSceneStandIn&, std::span<const Variant>) { return Variant(); })
    .Handler("afterUpdate",
             [](StartSceneStandIn&, std::span<const Variant>)
             {
                 // The window lets logins out once it is connected and the initialisation is over,
                 // so without this flag a start would wait on the login step. The null check
                 // covers a call made while no manager exists.
                 if (InitManager* boot = InitManager::instance())
                     boot->SetBInitOver(true);
                 return Variant();
             })
    .Handler("ClearStatus",
             [](StartSceneStandIn&, std::span<const Variant>)
             {
                 // The count is static and so runs on across several starts; a test that opens the
                 // window repeatedly must compare against a value taken just before the step it
                 // checks.
                 ++StartSceneStandIn::resets;
                 // Marking the connection as down forces the restarted login through a new first
                 // connect, which the tests then see as IsServerConnect() being true again.
                 if (HttpBehaviour* http = HttpBehaviour::instance())
                     http->SetConnectState(false);
                 return Variant();
             });

namespace
{
// Gets the digest back from a recorded login by undoing the Base64 of its password bytes. A
// missing request, a missing password and undecodable bytes all give an empty string, so a
// comparison with a real digest fails instead of crashing.
std::string DigestSent(const Ref<UserLoginRequest>& request)
{
    if (!request || !request->pwd)
        return {};
    auto digest =
        Base64Decode(std::string_view(reinterpret_cast<const char*>(request->pwd->data()), request->pwd->size()));
    return digest ? std::string(digest->begin(), digest->end()) : std::string();
}

/// A login answer whose reply the test shapes, after the real handler made it (so the session is logged in).
std::function<devserver::HandlerReply(devserver::RequestContext&, const devserver::Handler&)>
Shaped(std::function<void(UserLoginResponse&)> shape)
{
    // The shaper is captured by value because the returned handler runs later, when a request
    // arrives and this call has long returned.
    return [shape](devserver::RequestContext& context, const devserver::Handler& handler)
    {
        devserver::HandlerReply reply = handler(context);
        UserLoginResponse login;
        // An error reply, or one that does not parse as a login, passes through untouched, so the
        // window still sees the server's own refusal.
        if (reply.IsError() || !ParseInto(login, reply.message))
            return reply;
        shape(login);
        return devserver::HandlerReply::Message(login);
    };
}

using StartLoginTest = StartWindowTest;

// Each row sets up the device as an earlier session would have left it, starts the window once and
// compares the visible panel and the full list of login requests.
TEST_F(StartLoginTest, TheStoredStateChoosesThePanelAndTheLoginThatGoesOut)
{
    struct Case
    {
        const char* name;
        bool selfLogin;
        bool isLogin;
        const char* playerId;
        bool anon;
        const char* currentUser;   // empty: none stored
        const char* storedAccount; // empty: none stored
        bool foreignPassword;      // the stored digest was sealed under another key
        bool accountPanel;
        bool sdkPanel;
        std::vector<std::string> sent;
    };
    // The "remembered" row holds what an automatic own login needs: the login flag, a player id, a
    // current user, a stored account and a readable digest. Rows that lack one of these end on the
    // account panel with nothing sent. The guest row needs no stored account, and the sdk row
    // shows its own panel although a complete login is stored.
    const Case cases[] = {
        {"sdk mode", false, true, "34", false, "34", "zhaoyun", false, false, true, {"genLogin"}},
        {"never logged in", true, false, "", false, "", "", false, true, false, {}},
        {"no player id", true, true, "", false, "34", "zhaoyun", false, true, false, {}},
        {"guest", true, true, "34", true, "34", "", false, false, false, {"newAnonLogin"}},
        {"no current user", true, true, "34", false, "", "", false, true, false, {}},
        {"no stored account", true, true, "34", false, "34", "", false, true, false, {}},
        {"remembered", true, true, "34", false, "34", "zhaoyun", false, false, false, {"newUserLogin"}},
        {"password of another key", true, true, "34", false, "34", "zhaoyun", true, true, false, {}},
    };
    const Text digest = ZevMd5Pwd("secret");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        {
            // The record is shared with the request handlers, so it is emptied under its lock.
            // Requests left from the previous row would otherwise count towards this row's list.
            std::lock_guard lock(received.mutex);
            received.requests.clear();
        }
        // Keys written by the previous row's login would leak into this one; "no current user",
        // for instance, depends on "currentUser" being absent and not merely unset by this row.
        for (const char* key : {"IsLogin", "PlayerId", "IsAnonLogin", "UDID", "currentUser"})
            LocalPrefs::DeleteKey(key);
        LocalPrefs::SetBool("IsLogin", c.isLogin);
        LocalPrefs::SetString("PlayerId", Text(c.playerId));
        LocalPrefs::SetBool("IsAnonLogin", c.anon);
        if (*c.currentUser)
        {
            // The user must be current before the credentials are touched, because account and
            // password are stored under the current user; the deletes and the save below then act
            // on the same entries.
            LocalPlayerData::SetCurrentUser(c.currentUser);
            LocalPlayerData::DeleteKey("Account");
            LocalPlayerData::DeleteKey("Password");
            if (*c.storedAccount)
                LoginCredentials::Save(Text(c.storedAccount), digest);
            // Overwrites what Save wrote with the bare digest, which cannot be opened as a sealed
            // one. The account stays in place, so the password alone decides that this row falls
            // back to the panel.
            if (c.foreignPassword)
                LocalPlayerData::SetString("Password", digest);
        }
        OpenStart(
            [&c] {
                // The bridge gives its boolean as an integer, 1 for the own login and 0 for the
                // publisher's.
                JavaBridge::Answer(std::string(JavaBridge::ActivityClass), "isSelfLogin",
                                   Variant(int32_t{c.selfLogin ? 1 : 0}));
            });
        EXPECT_EQ(Shown(window->loginPanel), c.accountPanel);
        EXPECT_EQ(Shown(window->hobbinlogin), c.sdkPanel);
        if (!c.selfLogin)
        {
            // The publisher's login answers with its message and the device's strings.
            GenSDKHelper* bridge = GenSDKHelper::instance();
            // In the publisher's mode the window waits for this callback; the request goes out
            // only when the bridge reports success, so the test has to play the bridge's part.
            ASSERT_TRUE(bridge && bridge->onLoginSuccessAction);
            bridge->onLoginSuccessAction(
                {Text("publisher-user-7"), Text("os"), Text(""), Text("os"), Text("dev"), Text(""), Text("")});
            Settle();
            EXPECT_TRUE(Shown(window->zone));
        }
        // Comparing the whole list checks order and number too: a login sent twice fails the row
        // just as a missing one does.
        EXPECT_EQ(received.Names(Logins), c.sent);
        if (c.sent == std::vector<std::string>{"newUserLogin"})
        {
            EXPECT_EQ(DigestSent(received.Last<UserLoginRequest>("newUserLogin")), digest.str());
            EXPECT_TRUE(Shown(window->zone));
        }
        // A password that cannot be opened is removed from the device, so later starts do not try
        // it again.
        if (c.foreignPassword)
        {
            EXPECT_FALSE(LocalPlayerData::HasKey("Password"));
        }
        engine.reset();
        ClearServiceHooks();
    }
}

// With the test main window, payment switched off and a server in test mode, the start skips both
// login panels and sends a guest login by itself.
TEST_F(StartLoginTest, ATestBuildWithoutPaymentGoesInAsAGuestWithoutAPanel)
{
    // The switches are read when a server starts, so the fixture's server is replaced by one with
    // the changed options and configuration.
    server.reset();
    configure = [](devserver::DevServerOptions& o) { o.switches.isTest = true; };
    StartServer(configure,
                [](nlohmann::json& c)
                {
                    c["mainWindow"] = "ui_win_testmain";
                    c["IsNoPay"] = true;
                });
    // Recording is set up again after the server was replaced, so that it sees the new server's
    // requests.
    RecordLoginRequests();
    OpenStart();
    EXPECT_EQ(received.Names(Logins), std::vector<std::string>{"newAnonLogin"});
    EXPECT_FALSE(Shown(window->loginPanel));
    EXPECT_FALSE(Shown(window->hobbinlogin));
}

// Follows one guest over two starts: the first login stores the device identity, the binding turns
// the guest into an account, and the second login must present the first identity and bring the
// account back.
TEST_F(StartLoginTest, AGuestKeepsItsFirstDeviceIdentityAndABoundGuestRemembersItsAccount)
{
    LogCapture log;
    OpenStart(
        []
        {
            JavaBridge::Answer(std::string(JavaBridge::ActivityClass), "channel", Variant("desk"));
            JavaBridge::Answer(std::string(JavaBridge::ActivityClass), "idfa", Variant("ad-1"));
            JavaBridge::Answer(std::string(JavaBridge::ActivityClass), "androidid", Variant("and-1"));
        });
    Click(*window, "AnonLogin");
    auto first = received.Last<ZevAnonLoginReq>("newAnonLogin");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->udid.str(), "boot-device");
    EXPECT_EQ(first->channel.str(), "desk");
    EXPECT_EQ(first->imei.str(), "ad-1");
    EXPECT_EQ(first->androidid.str(), "and-1");
    EXPECT_EQ(LocalPrefs::GetString("UDID"), "boot-device");
    EXPECT_TRUE(LocalPrefs::GetBool("IsAnonLogin"));
    ASSERT_TRUE(Shown(window->zone));
    EXPECT_TRUE(facade->ZevIsAnonLogin());

    // The guest binds its account to a name and password.
    auto* bind = Window<bindZevUIManager>("res/packs/ui_windows/ui_win_bind.json");
    Type(bind->rAccount, "zhao-yun");
    Type(bind->rPassword, "secret");
    Type(bind->repassword, "secret");
    // A zone is current while the binding saves the credentials. The checks below expect the zone
    // name to be unchanged afterwards and the credentials to be readable once it is empty, that
    // is, outside any zone.
    LocalPlayerData::SetCurrentZoneName(Text("s1"));
    Click(*bind, "Bind");
    EXPECT_EQ(ToastText(), "bindStatus_0");
    EXPECT_FALSE(facade->ZevIsAnonLogin());
    EXPECT_EQ(LocalPlayerData::CurrentZoneName().str(), "s1");
    LocalPlayerData::SetCurrentZoneName(Text(""));
    EXPECT_EQ(LoginCredentials::Account().str(), "zhao-yun"); // at user level, with no zone in the key
    EXPECT_EQ(LoginCredentials::Digest(), ZevMd5Pwd("secret"));
    Click(*bind, "Bind"); // a second binding of the same guest is refused, and the window stays
    EXPECT_EQ(ToastText(), "bindStatus_3");
    EXPECT_TRUE(bind->gameObject().activeSelf());

    // On another start the stored identity goes with "os" and no advertising ids; the reply says it is bound.
    engine.reset();
    ClearServiceHooks();
    // Empties the credentials that the binding saved, so the account and digest found after the
    // second start must come from that start's login reply.
    LoginCredentials::Save(Text(""), Text(""));
    OpenStart(
        []
        {
            // The device now reports "another-device" while the preference still holds
            // "boot-device". The request must carry the stored one, or the guest would reach the
            // server as a different player.
            SystemInfoValues device;
            device.deviceUniqueIdentifier = "another-device";
            SystemInfo::Configure(device);
        });
    auto second = received.Last<ZevAnonLoginReq>("newAnonLogin");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->udid.str(), "boot-device");
    EXPECT_EQ(second->channel.str(), "os");
    EXPECT_EQ(second->imei.str(), "");
    EXPECT_EQ(second->androidid.str(), "");
    EXPECT_FALSE(facade->ZevIsAnonLogin());
    EXPECT_EQ(LoginCredentials::Account().str(), "zhao-yun");
    EXPECT_EQ(LoginCredentials::Digest(), ZevMd5Pwd("secret"));
    // The form in which the password is stored or sent must stay out of the log as well, so it is
    // searched for next to the clear text and the digest.
    const auto sealedBase64 = PasswordBytes(ZevMd5Pwd("secret"));
    for (const std::string& secret :
         {std::string("secret"), ZevMd5Pwd("secret").str(), std::string(sealedBase64.begin(), sealedBase64.end())})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

// The table cells follow the texts' language from the first connect on: a keyed cell (a store's title) reads in the
// language the player chose, or, with none chosen, in the server's default, as the texts do.
TEST_F(StartLoginTest, AfterTheConnectTheTablesKeyedCellsReadInTheChosenLanguage)
{
    struct Case
    {
        const char* stored; // empty: none chosen
        const char* want;
        const char* storeTitle;
    };
    // The last row has no stored choice and expects "en", the server's default. It begins from
    // "zh-hans", so a connect that left the language alone would fail it.
    const Case cases[] = {{"en", "en", "Gold Store"}, {"zh-hans", "zh-hans", "元宝商店"}, {"", "en", "Gold Store"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
        // The other language before: the connect must set it, not leave it.
        LocalizationHelper::resetLanguage(Text(std::string_view(c.want) == "en" ? "zh-hans" : "en"));
        // Lives outside the preparing callback because the tables must stay loaded while the
        // window runs; they are stopped after the engine is gone.
        testing::TablesPart tables;
        OpenStart(
            [&c, &tables]
            {
                tables.UseSampleRoot();
                if (*c.stored)
                    LocalPrefs::SetString(Localization::LanguagePref, Text(c.stored));
                else
                    LocalPrefs::DeleteKey(Localization::LanguagePref);
            });
        EXPECT_EQ(LocalizationHelper::getLanguage().str(), c.want);
        EXPECT_EQ(ResTableFullNameWrapper::GetItem(Text("Store"), Text("yuanbao"), Text("title")).str(), c.storeTitle);
        engine.reset();
        ClearServiceHooks();
        tables.Stop();
    }
}

// For "12,34" the bridge gets user 12 and player 34, while the device keeps 34 alone. An id
// without a comma, "34", serves as both user and player.
TEST_F(StartLoginTest, AJoinedLoginIdGivesThePlayerPartToTheDeviceAndBothToTheBridge)
{
    struct Case
    {
        const char* sent;
        const char* userId;
        const char* playerId;
    };
    constexpr Case cases[] = {{"12,34", "12", "34"}, {"34", "34", "34"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sent);
        SetAnswer("newUserLogin", Shaped([&c](UserLoginResponse& r) { r.playerId = Text(c.sent); }));
        OpenStart();
        Type(window->account, "zhaoyun");
        Type(window->password, "secret");
        Click(*window, "Login");
        ASSERT_TRUE(Shown(window->zone));
        EXPECT_EQ(LocalPrefs::GetString("PlayerId"), c.playerId);
        EXPECT_EQ(LocalPlayerData::CurrentUserName(), c.playerId);
        EXPECT_EQ(facade->ZevPlayerInfo()->playerId.str(), c.playerId);
        EXPECT_EQ(GenSDKHelper::instance()->userId.str(), c.userId);
        EXPECT_EQ(GenSDKHelper::instance()->playerId.str(), c.playerId);
        EXPECT_TRUE(LocalPrefs::GetBool("IsLogin"));
        EXPECT_EQ(LoginCredentials::Account().str(), "zhaoyun"); // stored again under the player
        engine.reset();
        ClearServiceHooks();
        // Without this the next row would find a remembered login and send it by itself, instead
        // of showing the inputs the row types into.
        LocalPrefs::SetBool("IsLogin", false);
    }
}

// Covers the life of a digest: computed at registration, stored, sent again at the next start
// without typing, and dropped as soon as the player edits the password input.
TEST_F(StartLoginTest, RegisteringLogsInAndTheNextStartUsesTheRememberedDigestUntilThePlayerTypes)
{
    LogCapture log;
    OpenStart();
    ASSERT_TRUE(Shown(window->loginPanel));
    Click(*window, "Register");
    EXPECT_TRUE(Shown(window->register_));
    EXPECT_FALSE(Shown(window->login));
    Type(window->rAccount, "guan-yu");
    Type(window->rPassword, "green dragon");
    Type(window->repassword, "green dragon");
    int reloads = 0; // the dialogue store's own hook: each login reloads the story dialogues
    GlobalDelegate::initDialog = [&reloads] { ++reloads; };
    Click(*window, "RegBtn");
    // One click sends two requests: an accepted registration is followed at once by an ordinary
    // login with the same name and digest. The reload count of one shows that only the login part
    // reloads the dialogues.
    EXPECT_EQ(received.Names(Logins), (std::vector<std::string>{"newRegister", "newUserLogin"}));
    EXPECT_EQ(reloads, 1);
    ASSERT_TRUE(Shown(window->zone));
    EXPECT_FALSE(window->zones.IsNull());
    EXPECT_EQ(window->zones.Count(), 3u);
    EXPECT_EQ(window->currentZone.str(), "s3"); // no last zone yet: the newest (highest zoneId)
    // The new name moves to the login form and the registration form is emptied, so going back to
    // either form shows no stale input.
    EXPECT_EQ(window->account->value(), "guan-yu");
    EXPECT_EQ(window->rAccount->value(), "");
    const Text digest = ZevMd5Pwd("green dragon");
    EXPECT_EQ(DigestSent(received.Last<UserLoginRequest>("newUserLogin")), digest.str());

    // A taken name is refused by the server; the form shows again.
    Click(*window, "Register");
    Type(window->rAccount, "guan-yu");
    Type(window->rPassword, "other");
    Type(window->repassword, "other");
    Click(*window, "RegBtn");
    EXPECT_TRUE(Shown(window->register_));
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), "error/the account name is taken");

    engine.reset();
    ClearServiceHooks();
    OpenStart();
    // Nothing was typed in this start, so the digest sent can only be the stored one.
    EXPECT_EQ(DigestSent(received.Last<UserLoginRequest>("newUserLogin")), digest.str());
    EXPECT_TRUE(Shown(window->zone));
    EXPECT_EQ(window->password->value(), "******");
    EXPECT_EQ(window->pwdStr, digest); // the fill did not forget it
    // Typing replaces the six asterisks. Were the old digest kept, the next login would succeed
    // with the remembered password and ignore what the player typed.
    Type(window->password, "typed anew");
    EXPECT_TRUE(window->pwdStr.IsNull());
    Click(*window, "Login");
    EXPECT_EQ(warnings.back(), "error/wrong password"); // the new digest is sent, and is wrong
    EXPECT_EQ(DigestSent(received.Last<UserLoginRequest>("newUserLogin")), ZevMd5Pwd("typed anew").str());
    EXPECT_TRUE(Shown(window->loginPanel));

    for (const std::string& secret : {std::string("green dragon"), digest.str()})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

// Each row breaks one rule: a name of one character, a "#" in the name, two passwords that differ
// by a letter, and a comma that the word filter rejects. The first three empty the form; the last
// keeps it for correction.
TEST_F(StartLoginTest, RegistrationChecksWarnAndOnlyTheWordFilterKeepsTheInputs)
{
    OpenStart();
    struct Case
    {
        const char* account;
        const char* password;
        const char* repeated;
        const char* warning;
        bool kept;
    };
    constexpr Case cases[] = {
        {"a", "pp", "pp", "error/ShortAccount", false},
        {"a#b", "pp", "pp", "error/InvalidAccount", false},
        {"ab", "pp", "pq", "error/NotMacthPassword", false},
        {"a,b", "pp", "pp", "tip/warning_name_invalid", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.account);
        Type(window->rAccount, c.account);
        Type(window->rPassword, c.password);
        Type(window->repassword, c.repeated);
        Click(*window, "RegBtn");
        ASSERT_FALSE(warnings.empty());
        EXPECT_EQ(warnings.back(), c.warning);
        EXPECT_EQ(window->rAccount->value(), c.kept ? c.account : "");
    }
    // At login, "#" is refused before anything is sent; a comma is not the account rule's.
    Type(window->account, "a#b");
    Type(window->password, "pp");
    Click(*window, "Login");
    EXPECT_EQ(warnings.back(), "error/InvalidAccount");
    // The list covers registrations too, so it also shows that none of the refused forms above
    // reached the server.
    EXPECT_TRUE(received.Names(Logins).empty());
}

// Adds nothing to the fixture; the separate class gives the real-name tests a suite name of their
// own.
class RealNameTest : public StartWindowTest
{
};

// Status 0 asks for the form until the third failure: with 2 failures the form shows, with 3 the
// alert. Status 1 goes on to the zones. Status 2 does as well, unless the player is a minor whose
// time is up. An unknown status, here 7, warns and returns to the account panel.
TEST_F(RealNameTest, TheRealNameStateDecidesBetweenFormAlertAndZones)
{
    struct Case
    {
        int32_t status;
        int32_t failCount;
        bool adult;
        bool timeout;
        bool form;
        const char* alert; // empty: none
        bool zones;
    };
    constexpr Case cases[] = {
        {0, 2, false, false, true, "", false}, {0, 3, false, false, false, "RealName_FailCount", false},
        {1, 0, false, false, false, "", true}, {2, 0, true, true, false, "", true},
        {2, 0, false, false, false, "", true}, {2, 0, false, true, false, "RealName_Timeout", false},
        {7, 0, true, false, false, "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.status) + "/" + std::to_string(c.failCount) + (c.adult ? " adult" : "") +
                     (c.timeout ? " timeout" : ""));
        // The status 7 row compares the complete list of warnings, so those of earlier rows have
        // to go.
        warnings.clear();
        {
            std::lock_guard lock(received.mutex);
            received.requests.clear();
        }
        LocalPrefs::SetBool("IsLogin", false); // no automatic login of the previous row's account
        SetAnswer("newUserLogin", Shaped(
                                      [&c](UserLoginResponse& r)
                                      {
                                          r.RealNameInfo->Status = c.status;
                                          r.RealNameInfo->FailCount = c.failCount;
                                          r.RealNameInfo->IsAdult = c.adult;
                                          r.RealNameInfo->IsTimeout = c.timeout;
                                      }));
        OpenStart();
        Type(window->account, "liubei");
        Type(window->password, "secret");
        Click(*window, "Login");
        EXPECT_EQ(Shown(window->realNameWindow), c.form);
        if (*c.alert)
        {
            EXPECT_NE(AlertText().find(c.alert), std::string::npos) << AlertText();
        }
        else
        {
            EXPECT_EQ(AlertText(), "");
        }
        EXPECT_EQ(Shown(window->zone), c.zones);
        if (*c.alert)
        {
            // Closing the refusal restarts the login; its button quits.
            ZevAlertView* alert = ZevAlertView::instance();
            ASSERT_TRUE(alert && alert->OnCloseZevClickMethod);
            // Earlier alert rows have already raised the static count, hence the comparison with
            // resets + 1 rather than with 1.
            const int resets = StartSceneStandIn::resets;
            alert->OnCloseZevClickMethod();
            Settle();
            EXPECT_EQ(StartSceneStandIn::resets, resets + 1);
            // The reset dropped the connection, so a true value here means that the window has
            // connected again.
            EXPECT_TRUE(window->isConnect);
            EXPECT_FALSE(LocalPrefs::GetBool("IsLogin"));
            ASSERT_TRUE(alert->OnSureZevClickMethod);
            alert->OnSureZevClickMethod();
            Settle();
            EXPECT_TRUE(engine->HasQuit());
        }
        if (c.status == 7)
        {
            EXPECT_TRUE(Shown(window->loginPanel));
            EXPECT_EQ(warnings, std::vector<std::string>{"error/7"});
            // An unknown status must not trigger another attempt: the one login the player sent
            // stays the only one.
            EXPECT_EQ(received.Names(Logins).size(), 1u);
        }
        engine.reset();
        ClearServiceHooks();
    }
}

// Runs the form against the server's own check instead of a shaped reply, then restarts the login
// through the close button and checks what is forgotten and what is not shown again.
TEST_F(RealNameTest, TheFormIsSentThroughTheFacadeAndARefusalRestartsWithoutTheNotice)
{
    server.reset();
    realNameCheck = true;
    StartServer(
        [](devserver::DevServerOptions& o)
        {
            o.features.Of<devserver::LoginOptions>().realNameCheck = true;
            o.switches.notice = Text("maintenance at noon");
        });
    real = devserver::HandlerTable();
    RecordLoginRequests();
    LogCapture log;
    OpenStart();
    Type(window->account, "sunquan");
    Type(window->password, "secret");
    Click(*window, "Login");
    ASSERT_TRUE(Shown(window->realNameWindow));

    Click(*window, "RealNameBtn");
    EXPECT_EQ(warnings.back(), "error/RealName_EmptyError");
    const char* name = "Sun Zhongmou";
    // The five-digit number goes first, and the form must still accept the second entry after it.
    // The last request recorded therefore has to carry the eighteen digits.
    for (const char* number : {"12345", "123456789012345678"})
    {
        Type(window->realName, name);
        Type(window->idNum, number);
        Click(*window, "RealNameBtn");
    }
    auto sent = received.Last<RealNameReq>("realNameAuth");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->IDNum.str(), "123456789012345678");
    EXPECT_TRUE(Shown(window->zone)); // the second form was accepted
    // Proves that the real-name exchange was logged at all; otherwise the absence of the name and
    // numbers checked next would mean nothing.
    EXPECT_TRUE(log.Contains("RealNameInfo"));
    for (const char* secret : {name, "12345", "123456789012345678", "secret"})
        EXPECT_FALSE(log.Contains(secret)) << secret;

    // The close button restarts the login: a reset, a new first connect, and no notice again.
    // Without a window manager, each opening of the notice window is an error line.
    const auto notices = [&log]
    {
        return std::count_if(log.entries.begin(), log.entries.end(),
                             [](const auto& e) { return e.second.find("no window manager") != std::string::npos; });
    };
    // The first start opened the notice once. The count must still be 1 after the restart, which
    // shows that the second connect did not open it again.
    EXPECT_EQ(notices(), 1);
    window->OnRealNameCloseBtnZevClick(Variant());
    Settle();
    EXPECT_EQ(notices(), 1);
    EXPECT_EQ(StartSceneStandIn::resets, 1);
    EXPECT_TRUE(window->_hideNotice);
    EXPECT_FALSE(LocalPrefs::GetBool("IsLogin"));
    // With the login flag and the player id gone, the restart cannot log in by itself, so the
    // account panel shows in the end.
    EXPECT_EQ(LocalPrefs::GetString("PlayerId"), "");
    EXPECT_TRUE(HttpBehaviour::instance()->IsServerConnect());
    EXPECT_TRUE(window->isConnect);
    EXPECT_TRUE(Shown(window->loginPanel));
}
} // namespace
} // namespace zev::testing
