/*
 * Checks the profile, password, rename, language, feedback and head windows, with the plain rule
 * functions behind some of them. A typical case sets the player record or the tables first, opens
 * a window, calls its click handler, and then inspects the request the scripted server received.
 * The reply is given by hand, so a case can look at the window both before and after it. Toasts,
 * alerts and warnings are recorded in lists, and `back()` reads the latest one. The record has to
 * be set before the window opens wherever a label is compared with it.
 */
#include "boot/gen_sdk_helper.h"
#include "city/services/change_language_zev_ui_manager.h"
#include "city/services/changename_zev_ui_manager.h"
#include "city/services/choosehead_zev_ui_manager.h"
#include "city/services/main_change_password_zev_ui_manager.h"
#include "city/services/mainplayerinfo_zev_ui_manager.h"
#include "city/services/services_testing.h"
#include "city/services/updatebug_zev_ui_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/grid.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "gamedata/prefs/local_prefs.h"
#include "protocol/messages/account.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/zone.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/transport_testing.h"
#include "resources/zev_music_setting.h"
#include "ui/player_cache_hooks.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Gives every case a player with id "p1" and name "Liu"; the password and feedback cases expect
// that id in their requests.
class PlayerServicesWindowsTest : public ServicesWindowsTest
{
protected:
    void SetUp() override
    {
        ServicesWindowsTest::SetUp();
        dialogs.RecordWarnings();
        Player().playerId = Text("p1");
        Player().nickName = Text("Liu");
    }

    static std::string Shown(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }

    // A reference, not a copy, so it sees warnings recorded later. Binding it here is valid
    // because the base class, which owns `dialogs`, is constructed first.
    std::vector<std::string>& warnings = dialogs.warnings;
};
} // namespace

TEST_F(PlayerServicesWindowsTest, TheServerClockShowsUtcPlusEightOnlyPastTheYear2000Mark)
{
    // 946656000000 ms is 1999-12-31 16:00 UTC, which is midnight of 2000-01-01 at UTC+8. The mark
    // itself still gives a null text; one millisecond more gives a clock.
    EXPECT_TRUE(ServerClockText(946656000000LL).IsNull());
    EXPECT_EQ(ServerClockText(946656000001LL).str(), "2000-01-01 00:00:00");
    // 946684800000 ms is 2000-01-01 00:00 UTC; 3661 s more is 01:01:01, and the eight hours make
    // it 09:01:01.
    EXPECT_EQ(ServerClockText(946684800000LL + 3661000).str(), "2000-01-01 09:01:01");
}

TEST_F(PlayerServicesWindowsTest, TheProfileShowsLevelVipAndTheAccountActionsByLoginKind)
{
    struct Case
    {
        int32_t level, vip;
        bool guest;
        const char* exp;
        float bar;
        const char* vipLine;
    };
    // First row: 50/200 fills a quarter of the bar, and 100 - 30 leaves 70 for the next VIP level.
    // Second row: level and VIP both stand at the maxima set below, so the bar is full at 200/200
    // although Exp is still 50, and no next VIP level is named.
    const Case cases[] = {
        {10, 3, false, "50/200", 0.25f, "VIP 3: 70 more for VIP 4"},
        {80, 12, true, "200/200", 1.0f, "VIP 12, the highest"},
    };
    // The maxima have to match the second row, otherwise its "highest" and full-bar results would
    // not apply.
    Rules().maxWuJiangLevel = 80;
    Rules().maxVipLevel = 12;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        Player().Level = c.level;
        Player().Exp = 50;
        Player().NextExp = 200;
        Player().VipLevel = c.vip;
        Player().currentMoney = 30;
        Player().nextVipNeedMoney = 100;
        facade->SetZevIsAnonLogin(c.guest);
        auto* info = Open<mainplayerinfoZevUIManager>("ui_win_mainplayerinfo");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(Shown(info->exp), c.exp);
        EXPECT_FLOAT_EQ(info->expBar->value(), c.bar);
        EXPECT_EQ(Shown(info->vip), c.vipLine);
        EXPECT_EQ(info->objects[mainplayerinfoZevUIManager::VipMaxMark]->activeSelf(), c.vip == 12);
        // The bind group and the quit button exclude each other: a guest is offered binding, a
        // signed-in account is offered quitting.
        EXPECT_EQ(info->objects[mainplayerinfoZevUIManager::BindGroup]->activeSelf(), c.guest);
        EXPECT_EQ(info->objects[mainplayerinfoZevUIManager::QuitBtn]->activeSelf(), !c.guest);
        EXPECT_EQ(Shown(info->level), "Lv." + std::to_string(c.level));
        // Leaving the window makes the next row open it anew, so its labels come from the new
        // record.
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

TEST_F(PlayerServicesWindowsTest, TheCopyButtonPutsTheShownPlayerIdOnTheDeviceClipboard)
{
    engine.CreateObject("sdk").AddComponent<GenSDKHelper>();
    // Replaces the fixture's "p1" before the window opens, so the label and the clipboard are both
    // compared with an id set only here.
    Player().playerId = Text("100007");
    auto* info = Open<mainplayerinfoZevUIManager>("ui_win_mainplayerinfo");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(Shown(info->playerId), "100007");
    info->OnCopyBtnZevClick(Variant());
    EXPECT_EQ(Clipboard::text(), "100007") << "the platform's own copy call answers without a host";
}

TEST_F(PlayerServicesWindowsTest, AMiddleGraphicsLevelShowsNoMarkAndOnePressSetsTheHighOneForTheNextStartToo)
{
    LocalPrefs::SetInt("Quality_Level", 1);
    auto* info = Open<mainplayerinfoZevUIManager>("ui_win_mainplayerinfo");
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->objects[mainplayerinfoZevUIManager::LowQualityMark]->activeSelf());
    EXPECT_FALSE(info->objects[mainplayerinfoZevUIManager::HighQualityMark]->activeSelf());
    info->OnQualityBtnZevClick(Variant());
    EXPECT_EQ(ZevMusicSetting::ZevQuality(), 2);
    // The fallback of -1 differs from the expected 2, so this passes only if the press really
    // stored a value.
    EXPECT_EQ(LocalPrefs::GetInt("QualityLevel", -1), 2);
    EXPECT_TRUE(info->objects[mainplayerinfoZevUIManager::HighQualityMark]->activeSelf());
    // The presses go from 1 to 2 and then from 2 to 0, so the button does not simply count
    // upwards.
    info->OnQualityBtnZevClick(Variant());
    EXPECT_EQ(ZevMusicSetting::ZevQuality(), 0);
    EXPECT_TRUE(info->objects[mainplayerinfoZevUIManager::LowQualityMark]->activeSelf());
    info->OnMusicBtnZevClick(Variant());
    EXPECT_TRUE(ZevMusicSetting::ZevMusic_OFF());
    EXPECT_TRUE(info->objects[mainplayerinfoZevUIManager::MusicOffMark]->activeSelf());
}

TEST_F(PlayerServicesWindowsTest, PasswordRulesAreCheckedInOrder)
{
    const std::string pwd32(32, 'p');
    struct Case
    {
        std::string old, typed, repeated;
        const char* want; // null: passes
    };
    // Each row breaks one rule after passing those tested before it. All fields empty reports the
    // old password first, and an empty new one is reported as missing rather than short. Lengths 2
    // and 32 pass while 1 and 33 fail, and the too-long case shares the "ShortSecret" key with the
    // too-short one. The last row differs only in the repeated text.
    const Case cases[] = {
        {"", "", "", "NullSecret"},
        {"old", "", "", "NullNewSecret"},
        {"old", "a", "a", "ShortSecret"},
        {"old", "ab", "ab", nullptr},
        {"old", pwd32, pwd32, nullptr},
        {"old", pwd32 + "p", pwd32 + "p", "ShortSecret"},
        {"old", "a b", "a b", "changepassword_no_blank"},
        {"old", "abc", "abd", "NotMacthPassword"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        const Text got = PasswordChangeFailure(Text(c.old), Text(c.typed), Text(c.repeated));
        if (c.want)
            EXPECT_EQ(got.str(), c.want);
        else
            EXPECT_TRUE(got.IsNull()) << got.str();
    }
}

TEST_F(PlayerServicesWindowsTest, APasswordChangeSendsTheSaltedDigestsAndLogsNeitherPasswordNorDigest)
{
    auto* window = Open<MainChangePasswordZevUIManager>("ui_win_mainChangePassword");
    ASSERT_NE(window, nullptr);
    // Capturing starts before the passwords are typed, so a line logged while typing or sending is
    // caught too.
    LogCapture log;
    window->oldPassword->SetValue("oldpass");
    window->newPassword->SetValue("newpass");
    window->repeatPassword->SetValue("newpass");
    window->OnConfirmZevClick(Variant());
    auto sent = server->Open("repassword");
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->showLoading);
    EXPECT_TRUE(sent->retry);
    // The cast is unchecked; it relies on "repassword" carrying a ZevChangePasswordReq.
    const auto& req = *static_cast<const ZevChangePasswordReq*>(sent->message.get());
    // Base64 of the text of MD5("oldpass#k8Q!") and MD5("newpass#k8Q!"), computed elsewhere.
    const std::string oldBytes = "MDFiMjAxNGQyOTYyODdlMmQ5MzIyM2FlNTk4MjdiNzM=";
    // The digest travels as text: 32 hex digits become 44 Base64 characters. Encoding the 16 raw
    // digest bytes would give 24 characters and fail the comparison.
    const std::string newBytes = "MDA3ZWQ5NzQ2YTlkNThjOGRiZTBlZDcwMGVkYmYzOTY=";
    EXPECT_EQ(std::string(req.oldPassword->begin(), req.oldPassword->end()), oldBytes);
    EXPECT_EQ(std::string(req.changePassword->begin(), req.changePassword->end()), newBytes);
    EXPECT_EQ(req.userName.str(), "p1");
    // The field is already empty while the request is still unanswered, so clearing does not wait
    // for the reply.
    EXPECT_EQ(window->newPassword->value(), "");
    // Covers the typed text, the hex digests and their Base64 forms, because a log line could leak
    // any of the three.
    for (const char* secret : {"oldpass", "newpass", "016e7431120e9a4010415c16a6aada3c",
                               "007ed9746a9d58c8dbe0ed700edbf396", oldBytes.c_str(), newBytes.c_str()})
        EXPECT_FALSE(log.Contains(secret)) << secret;
    auto reply = MakeRef<ZevChangePasswordResp>();
    // A reply that arrives but reports failure must warn and leave the window open for another
    // try.
    reply->success = false;
    server->Reply<ZevChangePasswordResp>("repassword", reply);
    EXPECT_EQ(warnings.back(), "error/changepassword_fail");
    EXPECT_EQ(controller->currentWindow, "ui_win_mainChangePassword");
}

TEST_F(PlayerServicesWindowsTest, RenameRulesTakeWidthBlanksTheFilterAndRefuseAnEmptyName)
{
    // These are three UTF-8 bytes. Six such characters are 18 bytes yet pass a limit of 12, so the
    // rule counts display width and not bytes.
    const std::string cjk = "\xe5\x88\x98"; // one wide character
    auto times = [](const std::string& s, int n)
    {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    struct Case
    {
        std::string name;
        const char* want;
    };
    // The limit is a width of 12, with a wide character counting 2: six make 12 and pass, seven
    // make 14 and fail, and five plus "ab" make 10 + 2 = 12. A tab counts as a blank. The comma is
    // refused as invalid, and an empty name gets that same key.
    const Case cases[] = {
        {times("a", 12), nullptr},
        {times("a", 13), "warning_nickNameTooLong"},
        {times(cjk, 6), nullptr},
        {times(cjk, 7), "warning_nickNameTooLong"},
        {times(cjk, 5) + "ab", nullptr},
        {"Cao\tCao", "warning_name_no_blank"},
        {"Cao,Cao", "warning_name_invalid"},
        {"", "warning_name_invalid"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Text got = RenameFailure(Text(c.name));
        if (c.want)
            EXPECT_EQ(got.str(), c.want);
        else
            EXPECT_TRUE(got.IsNull()) << got.str();
    }
}

TEST_F(PlayerServicesWindowsTest, AFreeRenameIsSentWithNoGoldAndARefusalOnlyToastsItsStatus)
{
    Player().gold = 0;
    // A price of 0 marks the rename as free, so it has to go out even though the player has no
    // gold.
    Player().changenamePrice = 0;
    bool refreshed = false;
    auto pars = UIManager::Pars::New();
    // Parameter 0 is the callback run after a successful rename; parameter 1 is passed as an empty
    // action, which the window has to tolerate.
    pars.Add(ActionPar([&] { refreshed = true; }));
    pars.Add(ActionPar(nullptr));
    auto* window = Open<changenameZevUIManager>("ui_win_changename", pars);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Shown(window->consumeTip), "free this time");
    window->SetName(Text("Zhao"));
    window->OnConfirmNickNameZevClick(Variant());
    auto refusal = MakeRef<ZevChangeNicknameResp>();
    // A non-zero status with no player record is the refusal: it toasts, but must neither run the
    // callback nor close the window.
    refusal->changenameStatus = 1;
    server->Reply<ZevChangeNicknameResp>("changeNickName", refusal);
    EXPECT_EQ(toasts.back(), "name taken");
    EXPECT_FALSE(refreshed);
    // The name is not entered again, so this also shows that the refusal left the window ready to
    // resend.
    window->OnConfirmNickNameZevClick(Variant());
    auto done = MakeRef<ZevChangeNicknameResp>();
    done->playerinfo = MakeRef<ZevPlayerInfo>();
    done->playerinfo->nickName = Text("Zhao");
    // The reply brings the price of the next rename, which is why the tip changes from free to 100
    // in the open window.
    done->playerinfo->changenamePrice = 100;
    server->Reply<ZevChangeNicknameResp>("changeNickName", done);
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(toasts.back(), "renamed");
    EXPECT_EQ(Shown(window->consumeTip), "costs 100");
    EXPECT_EQ(Player().nickName.str(), "Zhao");
    // 50 gold against a price of 100 must stop the click before any request is made and offer
    // buying gold instead.
    Player().gold = 50; // the next rename costs 100
    window->OnConfirmNickNameZevClick(Variant());
    EXPECT_FALSE(server->Open("changeNickName"));
    EXPECT_EQ(alerts.back(), "BuyTitle/buy_gold");
}

TEST_F(PlayerServicesWindowsTest, TheLanguageListSkipsRowsWithoutExactlyACodeAndAName)
{
    // Read as rows: "en" and "zh" have exactly two filled cells, "xx" has an empty name, and "yy"
    // has a third cell filled. Only the first two may be listed, in table order.
    UseTables({{"language",
                {{"key", {"en", "xx", "zh", "yy"}},
                 {"name", {"lang_en", "", "lang_zh", "y"}},
                 {"extra", {"", "", "", "z"}}}}});
    std::vector<std::string> codes;
    for (const auto& [code, key] : ListedLanguages())
        codes.push_back(code.str() + "=" + key.str());
    EXPECT_EQ(codes, (std::vector<std::string>{"en=lang_en", "zh=lang_zh"}));
}

TEST_F(PlayerServicesWindowsTest, ChoosingAnotherLanguageStoresItAndQuitsAfterOneSecond)
{
    UseTables({{"language", {{"key", {"zh", "zh-hans", "en"}}, {"name", {"lang_zh", "lang_zh", "lang_en"}}}}});
    LocalPrefs::SetString("LocalLanguage", Text("zh-hans"));
    auto* window = Open<ChangeLanguageZevUIManager>("ui_win_ChangeLanguage");
    ASSERT_NE(window, nullptr);
    // Both "zh" and "zh-hans" are listed although they share a name key, so entries are not merged
    // by name.
    ASSERT_EQ(window->LanguageStr.size(), 3u);
    // Choosing the language already stored must do nothing, not even ask.
    window->ChooseLanguage(Text("zh-hans"));
    EXPECT_TRUE(alerts.empty());
    window->ChooseLanguage(Text("en"));
    ASSERT_EQ(alerts.back(), "changelanTitle/Switch to English?");
    // Runs the confirm callback of the latest alert, as a press on its sure button would.
    lastSure();
    EXPECT_EQ(LocalPrefs::GetString("LocalLanguage"), "en");
    // Input is blocked during the wait, so nothing else can be tapped between storing the language
    // and quitting.
    EXPECT_TRUE(colliderUp);
    // Two steps of 20 frames bracket the one-second delay: it must not have passed after 20 frames
    // and must have passed after 40. That holds for a frame between 1/40 s and 1/20 s.
    StepFrames(20);
    EXPECT_FALSE(engine.HasQuit());
    StepFrames(20);
    EXPECT_TRUE(engine.HasQuit());
}

TEST_F(PlayerServicesWindowsTest, FeedbackNeedsBothTextsAndAFailedReplyKeepsTheWindow)
{
    auto* window = Open<updatebugZevUIManager>("ui_win_updatebug");
    ASSERT_NE(window, nullptr);
    window->input_title->SetValue("crash");
    window->OnSendZevClick(Variant());
    EXPECT_EQ(toasts.back(), "bug_hint");
    EXPECT_FALSE(server->Open("playerFeedback"));
    // Spaces alone count as text: only an empty field is refused, and the request carries the
    // three spaces untrimmed.
    window->input_text->SetValue("   ");
    window->OnSendZevClick(Variant());
    auto sent = server->Open("playerFeedback");
    ASSERT_TRUE(sent);
    // Feedback goes out without the loading mask or a retry, unlike the password change, which
    // asks for both.
    EXPECT_FALSE(sent->showLoading);
    EXPECT_FALSE(sent->retry);
    const auto& req = *static_cast<const UpdateBugReq*>(sent->message.get());
    EXPECT_EQ(req.text.str(), "   ");
    EXPECT_EQ(req.playerId.str(), "p1");
    // A reply with `result` left at its default is treated as a failure, so the typed title must
    // survive for the next attempt.
    server->Reply<UpdateBugRes>("playerFeedback", MakeRef<UpdateBugRes>());
    EXPECT_EQ(toasts.back(), "bug_fail");
    EXPECT_EQ(controller->currentWindow, "ui_win_updatebug");
    EXPECT_EQ(window->input_title->value(), "crash");
    // Sends again without retyping, which works only because the failed reply kept both fields.
    window->OnSendZevClick(Variant());
    auto ok = MakeRef<UpdateBugRes>();
    ok->result = true;
    server->Reply<UpdateBugRes>("playerFeedback", ok);
    EXPECT_EQ(toasts.back(), "bug_success");
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
}
TEST_F(PlayerServicesWindowsTest, LoggingOutResetsLocallyAndDropsTheSessionWithoutARequest)
{
    HttpBehaviour& http = engine.CreateObject("http").AddComponent<HttpBehaviour>();
    http.SetConnectState(true);
    // Key, IV and cookie get non-empty values first; otherwise the checks for a cleared session
    // would pass without any logout.
    zev::testing::OpenSession(http, Text("http://zone.example/game"), {1, 2, 3}, {4, 5, 6}, Text("session-cookie"));
    std::vector<std::string> steps;
    PlayerCacheHooks::clearStatus = [&steps] { steps.push_back("clearStatus"); };
    // Both hooks write into one list, so the check below proves the order too: the bus message
    // comes before the status is cleared.
    if (auto* bus = MsgCenter::instance())
        bus->Subscribe(SysMsgDef::Notify_Battle_Recyle,
                       MsgAction::FromFunction([&steps](const Variant&) { steps.push_back("bus 3"); }));
    auto* info = Open<mainplayerinfoZevUIManager>("ui_win_mainplayerinfo");
    ASSERT_NE(info, nullptr);
    // Counted after the window opened, so requests made by opening it are not blamed on the
    // logout.
    const std::size_t sentBefore = server->sent.size();
    info->onquitBtnZevClick(Variant());
    Settle();
    EXPECT_EQ(steps, (std::vector<std::string>{"bus 3", "clearStatus"}));
    EXPECT_EQ(controller->currentWindow, "ui_win_start");
    EXPECT_FALSE(http.IsServerConnect());
    EXPECT_TRUE(http.SymKey().empty());
    EXPECT_TRUE(http.SymIV().empty());
    EXPECT_EQ(http.Cookie(), HttpBehaviour::noCookie);
    EXPECT_EQ(http.ServerURL().str(), ""); // "LoginURL", empty in the tests' configuration
    EXPECT_EQ(server->sent.size(), sentBefore);
}
TEST_F(PlayerServicesWindowsTest, TheHeadWindowListsRecruitedGeneralsAndSendsTheProfilesTimeAndChannel)
{
    // One recruited general and one entry with `isWuJiang` false, both in the cache, so the list
    // has something to leave out.
    for (const auto& [name, real] : {std::pair{"wujiang_a", true}, std::pair{"wujiang_soul", false}})
    {
        auto general = MakeRef<WuJiangBase>();
        general->name = Text(name);
        general->isWuJiang = real;
        facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
    }
    bool refreshed = false;
    auto pars = UIManager::Pars::New();
    pars.Add(ActionPar([&] { refreshed = true; }));
    auto* window = Open<chooseheadZevUIManager>("ui_win_choosehead", pars);
    ASSERT_NE(window, nullptr);
    std::vector<std::string> cells;
    // Each cell object is named after its general, so the names show which entries were listed and
    // in what order.
    for (Transform* cell : window->grid->transform().children())
        cells.push_back(cell->gameObject().name);
    EXPECT_EQ(cells, (std::vector<std::string>{"wujiang_a"}));
    window->ChooseHead(Text("wujiang_a"));
    auto sent = server->Open("chooseChatHead");
    ASSERT_TRUE(sent);
    const auto& req = *static_cast<const ZevChooseHeadReq*>(sent->message.get());
    // The window itself supplies these two values; only the head's name comes from the choice.
    EXPECT_EQ(req.time.str(), "-1");
    EXPECT_EQ(req.chatType, 0);
    auto reply = MakeRef<ZevChatInfo>();
    reply->headTex = Text("wujiang_a");
    server->Reply<ZevChatInfo>("chooseChatHead", reply);
    // Closing takes frames, so the window is checked after settling. An accepted choice runs the
    // callback, updates the record and returns to the home window.
    Settle();
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(Player().headTexture.str(), "wujiang_a");
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
}
} // namespace zev::testing
