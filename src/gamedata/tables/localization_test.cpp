/*
 * Checks how language files are parsed, loaded, chosen and looked up, and how a key falls back to
 * the localization table. The LocalizationTest fixture binds an in-memory file source, a broadcast
 * counter and a test mode switch to the hooks; tests steer loading through files and testMode and
 * read the effect from requested and broadcasts. Other tests read the shipped files under res/lang
 * directly and check the keys, numbers and placeholders that the windows need. The hooks outlive
 * an Engine, so the code that binds one here also clears it.
 */
#include "core/hook_listing_testing.h"
#include "core/hook_registry.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/fs.h"
#include "engine/prefs/prefs_store.h"
#include "engine/world.h"
#include "gamedata/prefs/local_prefs.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/localization_hooks.h"
#include "gamedata/tables/table_testing.h"
#include "gamedata/tables/zev_localization_wrapper.h"
#include "testing/bytes_of.h"
#include "testing/scoped_data_root.h"

#include <charconv>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace zev
{
namespace
{
TEST(LanguageFileTest, ParsesLinesAsKeyAndText)
{
    struct Case
    {
        std::string_view file;
        std::map<std::string, std::string> want;
    };
    // The pairs fix the details of the format. Leading "=" signs are skipped, the next run of them
    // ends the key, and later ones belong to the text, so "k = x = y" gives "x = y". Control bytes
    // before a line are dropped ahead of the "//" test, but blanks are not, so an indented "// b"
    // is a key. A line without a key or a text gives no entry, the last duplicate wins, and a
    // written \n becomes a line break while \t stays as two characters.
    const Case cases[] = {
        {"a = 1\r\nb = 2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"a=1\rb=2", {{"a", "1"}, {"b", "2"}}},
        {"// a = 1\n  // b = 2\nc=3", {{"// b", "2"}, {"c", "3"}}}, // a blank is no control byte
        {"\t// b = 2", {}},
        {"k = x = y", {{"k", "x = y"}}},
        {"=k=v", {{"k", "v"}}},
        {"k==v", {{"k", "v"}}},
        {"novalue\nk =\n= v\n", {}},
        {"k = first\nk = second", {{"k", "second"}}},
        {"k = two\\nlines \\t", {{"k", "two\nlines \\t"}}},
        {"  spaced key  =  text  ", {{"spaced key", " text"}}}, // one blank separates, the next is the text's
        {"Buffs_Num =  generals\nk =\tv\n", {{"Buffs_Num", " generals"}, {"k", "v"}}},
        {"名字 = 关羽\n", {{"名字", "关羽"}}},
        {"\xEF\xBB\xBF"
         "first = 1\n",
         {{"first", "1"}}},
        {"\x01\x1F a = 1", {{"a", "1"}}},
        {"k = \xE3\x80\x80全角\xE3\x80\x80", {{"k", "\xE3\x80\x80全角"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        const auto dict = Localization::ParseLanguage(BytesOf(c.file));
        // Copied into a std::map so that it compares with want whatever container ParseLanguage
        // returns and in whatever order that iterates.
        const std::map<std::string, std::string> got(dict.begin(), dict.end());
        EXPECT_EQ(got, c.want);
    }
}

// Runs each test under an Engine of its own, with language files served from memory. The lambdas
// bound in SetUp capture this fixture, so TearDown has to unbind them before the fixture goes.
class LocalizationTest : public testing::TablesTest
{
protected:
    void SetUp() override
    {
        engine.emplace();
        Localization::SetLanguageSource(
            [this](std::string_view language) -> std::optional<std::vector<uint8_t>>
            {
                // Noted before the search, so a request for a language that has no file is counted
                // too.
                requested.emplace_back(language);
                const auto it = files.find(std::string(language));
                // A language that is not in files counts as having no file; the "fr" test relies
                // on this.
                if (it == files.end())
                    return std::nullopt;
                return BytesOf(it->second);
            });
        Localization::SetOnLocalize(
            [this](Localization& l)
            {
                // The broadcast has to hand over the live instance itself, which is what a
                // listener would get from instance().
                EXPECT_EQ(&l, Localization::instance());
                ++broadcasts;
            });
        // The lambda reads testMode when it is called, so a test can switch the mode after SetUp
        // has run.
        Localization::SetTestModeSource([this] { return testMode; });
    }
    void TearDown() override
    {
        // The hooks are static and would otherwise keep lambdas pointing to a destroyed fixture,
        // which the next load in any later test would call.
        Localization::SetLanguageSource({});
        Localization::SetOnLocalize({});
        Localization::SetTestModeSource({});
        engine.reset();
        TablesTest::TearDown();
    }

    std::map<std::string, std::string> files = {
        {"en", "hello = Hello\nlogin = Log in\nlogin Mobile = Tap to log in  \nlevel = Level {0} of {1}\nblank = \n"},
        {"zh-hans", "hello = 你好\n"},
        {"zh-hans-audit", "hello = 审核\n"},
    };
    // The languages asked of the source, in order and with repeats, so a test can tell a reload
    // from a skipped one.
    std::vector<std::string> requested;
    int broadcasts = 0;
    bool testMode = false;
    /// A fresh Engine: the instance ends with the previous one.
    void RestartEngine()
    {
        engine.reset();
        engine.emplace();
    }

    // Declared before engine, so it is constructed first and destroyed last and outlives every
    // Engine the fixture makes.
    ScopedDataRoot data{"zev-localization"};
    std::optional<Engine> engine;
};

TEST_F(LocalizationTest, GetPrefersTheMobileEntryTrimmedThenTheKeyThenTheKeyItself)
{
    Localization& l = *Localization::instance();
    EXPECT_EQ(l.Get("hello"), "hello"); // nothing loaded yet
    l.SetCurrentLanguage("en");
    // The "en" file has both "login" and "login Mobile". The second wins, and the two blanks at
    // its end are gone. "hello" has no such entry and is read under its own key.
    EXPECT_EQ(l.Get("login"), "Tap to log in");
    EXPECT_EQ(l.Get("hello"), "Hello");
    EXPECT_EQ(l.Get("missing"), "missing");
    // Arguments fill the placeholders by position and may mix numbers and texts: {0} takes 3 and
    // {1} takes "ten".
    EXPECT_EQ(l.GetString("level", {3, "ten"}), "Level 3 of ten");
    EXPECT_EQ(Localization::Localize("hello"), "Hello");
}

TEST_F(LocalizationTest, TheInstanceLivesOnAKeptObjectAndASecondComponentFreesItsOwn)
{
    // Asked before the first instance() call, to show that merely setting up an Engine does not
    // create the instance.
    EXPECT_FALSE(Localization::isActive());
    EXPECT_EQ(Localization::Localize("hello"), "hello");
    Localization* first = Localization::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Localization::isActive());
    EXPECT_EQ(first->gameObject().name, "_Localization");
    EXPECT_TRUE(first->gameObject().keepAcrossScenes());
    EXPECT_EQ(Localization::instance(), first);

    GameObject& other = engine->world().CreateObject("Other");
    other.AddComponent<Localization>();
    // The object is expected to be freed during the next step, so a Handle watches it; the
    // reference other must not be used after that.
    const Handle<GameObject> second(other);
    engine->Step(0.02f);
    EXPECT_FALSE(second);
    EXPECT_EQ(Localization::instance(), first);

    // The instance depends on its object: once that is destroyed and a step has passed, isActive
    // must report false, not point to a dead component.
    engine->world().Destroy(first->gameObject());
    engine->Step(0.02f);
    EXPECT_FALSE(Localization::isActive());
}

TEST_F(LocalizationTest, WithoutAnEngineThereIsNoInstanceAndKeysReadAsThemselves)
{
    // Ends the Engine that SetUp made. The reset in TearDown then finds an empty optional and does
    // nothing.
    engine.reset();
    // Capturing starts before the instance() call, because that call is expected to log the error.
    LogCapture log;
    EXPECT_EQ(Localization::instance(), nullptr);
    EXPECT_EQ(ZevLocalizationWrapper::getLocalStr("hello"), "hello");
    EXPECT_TRUE(log.Contains(LogType::Error, "no engine"));
}

TEST_F(LocalizationTest, SettingTheSameLanguageAgainNeitherReloadsNorBroadcasts)
{
    Localization& l = *Localization::instance();
    l.SetCurrentLanguage("en");
    l.SetCurrentLanguage("en");
    // The second call must stop before it reaches the source as well as before the broadcast,
    // hence one request and one broadcast for two calls.
    EXPECT_EQ(requested, (std::vector<std::string>{"en"}));
    EXPECT_EQ(broadcasts, 1);
    // Refresh broadcasts although the language has not changed, which takes the count from 1 to 2.
    l.Refresh();
    EXPECT_EQ(broadcasts, 2);
}

TEST_F(LocalizationTest, AMissingLanguageFileEmptiesTheTextsAndStillBroadcasts)
{
    Localization& l = *Localization::instance();
    l.SetCurrentLanguage("en");
    LogCapture log;
    l.SetCurrentLanguage("fr");
    EXPECT_EQ(l.Get("hello"), "hello");
    // One broadcast for "en" and one for "fr": labels must refresh after a failed load too, since
    // their texts have gone back to the bare keys.
    EXPECT_EQ(broadcasts, 2);
    EXPECT_TRUE(log.Contains(LogType::Error, "no language file fr"));
    // An empty language name is ignored: the count stays at 2.
    l.LoadLanguage("");
    EXPECT_EQ(broadcasts, 2);
}

TEST_F(LocalizationTest, AGarbledLanguageFileIsRefusedNamingTheFileAndWhereAndTheTextsStay)
{
    using namespace std::string_literals;
    struct Case
    {
        std::string text;
        const char* said;
    };
    const Case cases[] = {
        {"hello = Hi\nbye = \xff\xfe garbled\n", "not UTF-8 text at line 2 (byte 17)"},
        {"hello = Hi\0\0\nbye = Bye\n"s, "a control byte at line 1 (byte 10)"},
        {"hello = Hi\nbye = \xe4\xbd", "not UTF-8 text at line 2 (byte 17)"},
    };
    Localization& l = *Localization::instance();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.said);
        // Every round starts from "en", so there are texts that the refused load could damage. The
        // refused file says "Hi" where "en" says "Hello", so a partly taken file would show.
        l.SetCurrentLanguage("en");
        files["xx"] = c.text;
        LogCapture log;
        l.SetCurrentLanguage("xx");
        EXPECT_TRUE(
            log.Contains(LogType::Error, std::string("the language file \"lang/xx.txt\" is refused: ") + c.said));
        EXPECT_EQ(l.Get("hello"), "Hello"); // what was shown before stays
    }
}

TEST_F(LocalizationTest, InitLanguageStoresTheDefaultOrUsesTheStoredLanguage)
{
    Localization& l = *Localization::instance();
    l.InitLanguage();
    EXPECT_EQ(l.currentLanguage(), "en");
    // The default is not just used but written back, so the next start finds a stored choice.
    EXPECT_EQ(LocalPrefs::GetString(Localization::LanguagePref), "en");

    RestartEngine();
    // Stored after the restart and before InitLanguage, which is the call that reads it.
    LocalPrefs::SetString(Localization::LanguagePref, "zh-hans");
    Localization::instance()->InitLanguage();
    EXPECT_EQ(Localization::instance()->currentLanguage(), "zh-hans");
    EXPECT_EQ(Localization::instance()->Get("hello"), "你好");

    // A value whose check entry is gone counts as never chosen.
    RestartEngine();
    // Only the check entry is deleted here, not the value itself, so falling back to "en" depends
    // on the check alone.
    Prefs::DeleteKey(std::string(Localization::LanguagePref) + LocalPrefs::CheckSuffix);
    Localization::instance()->InitLanguage();
    EXPECT_EQ(Localization::instance()->currentLanguage(), "en");
}

TEST_F(LocalizationTest, TestModeLoadsTheAuditLanguageWhateverIsAsked)
{
    testMode = true;
    LocalPrefs::SetString(Localization::LanguagePref, "en");
    Localization& l = *Localization::instance();
    l.InitLanguage();
    EXPECT_EQ(l.currentLanguage(), "zh-hans-audit");
    EXPECT_EQ(l.Get("hello"), "审核");
    // Asking for "en" is not taken as the language already set: the audit file is loaded a second
    // time, as the two entries in requested show.
    l.SetCurrentLanguage("en");
    EXPECT_EQ(l.Get("hello"), "审核");
    EXPECT_EQ(requested, (std::vector<std::string>{"zh-hans-audit", "zh-hans-audit"}));
}

TEST_F(LocalizationTest, TheShippedLanguageFilesParse)
{
    for (const char* language : {"en", "zh-hans", "zh-hans-audit"})
    {
        SCOPED_TRACE(language);
        // Read straight from the folder, since the source bound by the fixture knows only the
        // short texts in files.
        const auto bytes = Fs::ReadAllBytes(std::string("res/lang/") + language + ".txt");
        // ASSERT ends the test here when the file cannot be read; going on would dereference an
        // empty result.
        ASSERT_TRUE(bytes);
        const auto dict = Localization::ParseLanguage(*bytes);
        EXPECT_TRUE(dict.contains("ui_ok"));
        EXPECT_TRUE(dict.contains("ui_level_fmt"));
    }
    const auto zh = Localization::ParseLanguage(*Fs::ReadAllBytes("res/lang/zh-hans.txt"));
    // The shipped file writes this line break as \n on one line, and parsing turns it into a real
    // one.
    EXPECT_EQ(zh.at("ui_server_busy"), "服务器繁忙。\n请稍后再试。");
    // Shown after a number: "3 generals", "3人".
    const auto en = Localization::ParseLanguage(*Fs::ReadAllBytes("res/lang/en.txt"));
    // The blank in front belongs to the text. One blank after "=" is taken as the separator, so
    // the file needs two there; with one, a label would read "3generals".
    EXPECT_EQ(en.at("Buffs_Num"), " generals");
    EXPECT_EQ(zh.at("Buffs_Num"), "人");
}

// The talent window reads a frame colour number from these texts for every level a talent can
// reach: 0 before activation up to the development server's highest level, 5.
TEST_F(LocalizationTest, TheShippedLanguagesGiveEveryTalentLevelAFrameColour)
{
    for (const char* language : {"en", "zh-hans"})
    {
        SCOPED_TRACE(language);
        const auto bytes = Fs::ReadAllBytes(std::string("res/lang/") + language + ".txt");
        ASSERT_TRUE(bytes);
        const auto dict = Localization::ParseLanguage(*bytes);
        // Both ends count, so each language needs six keys, from wuJiangTS_framColor0 to
        // wuJiangTS_framColor5.
        for (int level = 0; level <= 5; ++level)
        {
            const std::string key = "wuJiangTS_framColor" + std::to_string(level);
            const auto found = dict.find(key);
            // Must stop the test on a missing key, because the iterator is dereferenced below.
            ASSERT_NE(found, dict.end()) << key;
            int colour = 0;
            const std::string& text = found->second;
            // The whole text has to be the number. from_chars skips no leading blank, so " 3" is
            // an error, and for "3a" it stops early, leaving end short of the text's end.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), colour);
            EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << key << " = " << text;
        }
    }
}

// Keys the shipped sessions' windows look up, with the number of arguments their format takes: a language without
// one shows the raw key on the label, and one without a placeholder drops a value.
TEST_F(LocalizationTest, TheShippedLanguagesTextTheKeysTheWindowsShowWithTheirPlaceholders)
{
    // A key and how many placeholders its text takes: with arguments at 2 the text must hold {0}
    // and {1}.
    struct Shown
    {
        const char* key;
        int arguments;
    };
    constexpr Shown shown[] = {
        {"freepower_shiqin", 0},       {"chatInputNormalDefault", 0},    {"waitForBattle", 0},
        {"skipTips", 0},               {"autobtn", 0},                   {"tiaozhan", 0},
        {"pveModel_0", 0},             {"pve_hint_10", 0},               {"phyhurt", 0},
        {"StarUp", 0},                 {"life", 0},                      {"PayTitle", 0},
        {"VipRight", 0},               {"cancel", 0},                    {"horse_None", 0},
        {"unrank", 0},                 {"level", 1},                     {"saodangTitle", 1},
        {"battleend_killNum", 1},      {"equipupgrade_level", 1},        {"wujiangdetail_dingwei1", 1},
        {"payCurrency", 1},            {"dropCount", 1},                 {"meleerankWinCount", 1},
        {"legionwar_currentRound", 1}, {"countryWar_formationFight", 1}, {"pve_xiaoguanTitleFormat", 2},
        {"wujiangInhert_attrColor", 2}, {"buygift_desp", 2},             {"MeleeLeaveCount", 2},
        {"countryWar_truceDesc", 2},   {"countryWar_memberForceDesc", 2}, {"mainplayerinfo_vipdes", 3},
        {"condition_itemTime", 3},     {"legionwar_leaveTime", 3},
        {"freepower_addpower_chigua", 1}, {"confirmbuyConsume", 2},      {"jianghun_name", 0},
        {"Jiangling", 0},              {"horsesoul", 0},                 {"conquerUse_Jiangling", 1},
        {"cehui", 0},
        // the conquest's state reward: its statuses and its claim's toasts
        {"conquerReward_CanReceive", 0}, {"conquerReward_received", 0}, {"conquerReward_Locked", 0},
        {"conquerReward_GetAwardAll", 0}, {"conquerReward_Passall", 0}, {"conquerReward_CurLocked", 0},
        // the automatic fight series' start and cancel
        {"hosting", 0}, {"stop", 0},
    };
    for (const char* language : {"en", "zh-hans"})
    {
        SCOPED_TRACE(language);
        const auto bytes = Fs::ReadAllBytes(std::string("res/lang/") + language + ".txt");
        ASSERT_TRUE(bytes);
        const auto dict = Localization::ParseLanguage(*bytes);
        for (const Shown& s : shown)
        {
            const auto found = dict.find(s.key);
            ASSERT_NE(found, dict.end()) << s.key;
            // The loop goes one past the last argument on purpose. For 2 arguments, {0} and {1}
            // must be present and {2} absent; for 0 arguments the single round checks that there
            // is no {0}.
            for (int i = 0; i <= s.arguments; ++i)
                EXPECT_EQ(found->second.find("{" + std::to_string(i) + "}") != std::string::npos, i < s.arguments)
                    << s.key << " = " << found->second << ": placeholder " << i;
        }
    }
}

TEST_F(LocalizationTest, LocalStrFallsBackToTheLocalizationTableWithBase64)
{
    UseSampleRoot();
    // The loaded language is asked first and table "location" second. "hello" comes from the "en"
    // file, while "ui_welcome" is not in it and comes from the table.
    Localization::instance()->SetCurrentLanguage("en");
    EXPECT_EQ(ZevLocalizationWrapper::getLocalStr("hello"), "Hello");
    EXPECT_EQ(ZevLocalizationWrapper::getLocalStr("ui_welcome"), "欢迎来到三国");
    // The caller gets the decoded text, not the Base64 form that the cell holds.
    EXPECT_EQ(ZevLocalizationWrapper::getLocalStr("ui_notice_b64"), "欢迎主公，准备出征！");
    EXPECT_EQ(ZevLocalizationWrapper::getLocalStr("ui_title_local"), "关羽"); // the cell is localized
    EXPECT_EQ(ZevLocalizationWrapper::getLocalStr("nowhere"), "nowhere");
    // An empty text is a valid answer and stays empty, whereas the unknown key "nowhere" is shown
    // as itself.
    EXPECT_EQ(ZevLocalizationWrapper::getLocalStr("blank"), "");
    EXPECT_EQ(ZevLocalizationWrapper::getLocalStr("ui_empty_in_lang"), "从表格读取");
}

TEST(ZevLocalizationWrapperTest, DecodesBase64AsUtf8AndRefusesOtherText)
{
    // Sixteen Base64 characters carry twelve bytes, which are four characters of three UTF-8 bytes
    // each.
    EXPECT_EQ(ZevLocalizationWrapper::FromBase64Str("5YWz57695LqR6ZW/"), "关羽云长");
    LogCapture log;
    // The blank and the "!" are outside the Base64 alphabet. The whole text is refused with a
    // logged error and an empty result, not decoded in part.
    EXPECT_EQ(ZevLocalizationWrapper::FromBase64Str("not base64!"), "");
    EXPECT_TRUE(log.Contains(LogType::Error, "is not Base64"));
}

TEST(LocalLanguageWrapperTest, MapsDeviceCodesToScripts)
{
    struct Case
    {
        std::string_view code;
        LanguageCode want;
    };
    // The script is recognized with or without a region after it, but the hyphen before it is
    // needed: "zhhans" is unknown.
    constexpr Case cases[] = {
        {"zh-Hans", LanguageCode::hans},   {"zh-Hans-CN", LanguageCode::hans}, {"zh-Hant-TW", LanguageCode::hant},
        {"zhhans", LanguageCode::unknown}, {"en-US", LanguageCode::unknown},   {"", LanguageCode::unknown},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(LocalLanguageWrapper::CodeOf(c.code), c.want);
    }
    // The current code string is the form without a hyphen, so by the same mapping the current
    // code is unknown, not hans.
    EXPECT_EQ(LocalLanguageWrapper::CurrentLanguageCodeStr(), "zhhans");
    EXPECT_EQ(LocalLanguageWrapper::CurrentLanguageCode(), LanguageCode::unknown);
}
} // namespace
} // namespace zev

namespace zev
{
namespace
{
// The HookInfo comes back by value, so the test asks again after each change of binding instead of
// keeping an earlier answer.
std::optional<HookInfo> ListedHook(std::string_view name)
{
    return FindListedHook("LocalizationHooks", name);
}
} // namespace

TEST(LocalizationHooksTest, TheSourcesAreListedEmptyThenWithTheirBinderAndOutliveTheEngineTheyWereBoundUnder)
{
    for (const char* name : {"languageSource", "onLocalize", "testMode"})
    {
        SCOPED_TRACE(name);
        // Tests only that the hook is listed, not that it is unbound: languageSource has its
        // packaged read from the start.
        EXPECT_TRUE(ListedHook(name));
    }
    // Declared outside the block because the lambda bound below refers to it and stays bound after
    // the Engine has gone.
    int broadcasts = 0;
    {
        const ScopedDataRoot data{"zev-localization-hooks"};
        Engine engine;
        // The statement after this one works out this one's position with __LINE__ - 1, so nothing
        // may come between the two, not even a comment or a blank line.
        LocalizationHooks::onLocalize = [&](Localization&) { ++broadcasts; };
        const std::string line = "src/gamedata/tables/localization_test.cpp:" + std::to_string(__LINE__ - 1);
        EXPECT_EQ(ListedHook("onLocalize")->binder, line);
        LocalizationHooks::languageSource = [](std::string_view) { return std::optional(BytesOf("k = v\n")); };
        // The bound source ignores the language name, so any non-empty name would load the same
        // single entry.
        Localization::instance()->LoadLanguage("en");
        EXPECT_EQ(Localization::Localize("k"), "v");
        EXPECT_EQ(broadcasts, 1);
    }
    // As before they were listed, they stay bound after their Engine: the fixtures that bind them clear them.
    EXPECT_FALSE(ListedHook("onLocalize")->empty);
    EXPECT_FALSE(ListedHook("languageSource")->empty);
    // Has to be cleared before the test returns, as the lambda holds a reference to the local
    // broadcasts.
    LocalizationHooks::onLocalize = {};
    LocalizationHooks::languageSource = {};
    EXPECT_TRUE(ListedHook("onLocalize")->empty);
    // Assigning an empty value leaves the hook with no source at all, unlike SetLanguageSource
    // with an empty one.
    EXPECT_TRUE(ListedHook("languageSource")->empty);
    // The fixtures' reset binds the packaged folder's read back, the program's own.
    Localization::SetLanguageSource({});
    ASSERT_FALSE(ListedHook("languageSource")->empty);
    // Only the file part of the binder is compared, so moving code within localization.cpp does
    // not break the test.
    EXPECT_TRUE(ListedHook("languageSource")->binder.starts_with("src/gamedata/tables/localization.cpp:"));
}
} // namespace zev
