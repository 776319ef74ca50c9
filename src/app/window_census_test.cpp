#include "app/session_script.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>

namespace zev
{
namespace
{
/// Why a window named in the code is opened by no shipped session.
enum class Waits
{
    ByDesign,  ///< nothing in the program may open it: a debug screen, another platform's host
    Unreached, ///< no shipped session reaches it yet: its road waits for a session (or a sample state) to walk it
};

struct UnopenedWindow
{
    const char* name;
    Waits why;
    const char* reason; ///< what keeps it closed, as found on its road
};

using enum Waits;

// The one list of windows that the code names and no shipped session opens, each with its reason: those nothing may
// open by design, and those whose road no session walks yet. A name that a session opens, or that the code no
// longer names, is stale here and fails the census.
constexpr UnopenedWindow UnopenedWindows[] = {
    {"ui_win_ChangeLanguage", ByDesign,
     "its only opener is the start window's language button, which the window hides at set-up and keeps hidden"},
    {"ui_win_ChooseLegionFlag", Unreached,
     "nothing opens the flag chooser: the creation window and the settings page choose the flag in lists of their "
     "own, and no window or shipped script names the chooser"},
    {"ui_win_ConquerAppointTitle", Unreached,
     "the conquest centre's states page lists no state for a player who holds none"},
    {"ui_win_CountryWarEncounter", Unreached,
     "shown when the war map's event row is tapped while one of the player's teams stands in an encounter (team "
     "status 4); the sample server puts no team in one"},
    {"ui_win_CreateRoleReward", Unreached,
     "shown by the main city or a reply on an event (a level reached, a publicity, a new role's reward) that no "
     "session step brings about yet"},
    {"ui_win_LuaUIAccumulate", Unreached,
     "carnival activity panels and donation ranks the sample's activity list does not offer; not walked yet"},
    {"ui_win_MagicWeapon", Unreached,
     "the general detail's magic weapon button opens it, but no template of that name ships, and no "
     "behaviour of the window nor its widgets are known to write one from: \"the window template is "
     "missing\""},
    {"ui_win_PVETest", ByDesign,
     "the debug screen that fights a chosen test level; the program opens it from nowhere, by design"},
    {"ui_win_Strengthen", Unreached,
     "the battle end windows' strengthen buttons open it, but no template of that name ships, and no "
     "behaviour of the window nor its widgets are known to write one from: \"the window template is "
     "missing\""},
    {"ui_win_activity", Unreached,
     "carnival activity panels and donation ranks the sample's activity list does not offer; not walked yet"},
    {"ui_win_activity23", Unreached,
     "carnival activity panels and donation ranks the sample's activity list does not offer; not walked yet"},
    {"ui_win_activityJumpPublicity", Unreached,
     "shown by the main city or a reply on an event (a level reached, a publicity, a new role's reward) that no "
     "session step brings about yet"},
    {"ui_win_buyConsumeGood", Unreached,
     "their main-city buttons are not shown for the sample role (no card bought, no gift due) or their tabs are not in "
     "the sample's reward centre; not walked yet"},
    {"ui_win_buygift", Unreached,
     "their main-city buttons are not shown for the sample role (no card bought, no gift due) or their tabs are not in "
     "the sample's reward centre; not walked yet"},
    {"ui_win_calloutgift", Unreached,
     "their main-city buttons are not shown for the sample role (no card bought, no gift due) or their tabs are not in "
     "the sample's reward centre; not walked yet"},
    {"ui_win_chat_detail", ByDesign,
     "cached with the chat's rows, but every line, the player's own too, is made from \"ui_win_chat_detail_left\""},
    {"ui_win_chat_head", Unreached,
     "the head choice's cells carry their general's name (\"wujiang_guanyu\"), which a page step does not match; the "
     "chat session taps one"},
    {"ui_win_choosePayWay", Unreached,
     "no payment opens it by name: pay type 3 opens \"ui_win_PayWay\", the other pay types their web orders"},
    {"ui_win_dailypay", Unreached,
     "their main-city buttons are not shown for the sample role (no card bought, no gift due) or their tabs are not in "
     "the sample's reward centre; not walked yet"},
    {"ui_win_donaterank", Unreached,
     "carnival activity panels and donation ranks the sample's activity list does not offer; not walked yet"},
    {"ui_win_eatwatermelon", Unreached,
     "their main-city buttons are not shown for the sample role (no card bought, no gift due) or their tabs are not in "
     "the sample's reward centre; not walked yet"},
    {"ui_win_explore", Unreached,
     "the exploration, and the formation and grade windows it leads to, is opened only by the script layer: no "
     "shipped Lua script opens it and no table row names it"},
    {"ui_win_exploreformation", Unreached,
     "the exploration, and the formation and grade windows it leads to, is opened only by the script layer: no "
     "shipped Lua script opens it and no table row names it"},
    {"ui_win_exploregrade", Unreached,
     "the exploration, and the formation and grade windows it leads to, is opened only by the script layer: no "
     "shipped Lua script opens it and no table row names it"},
    {"ui_win_fightreward", Unreached,
     "the reward windows open after a claim the sample state allows none of in a session yet (the mailbox's collect "
     "shows its reward in place)"},
    {"ui_win_globalpvedetail", Unreached,
     "only table rows' jumps name the idle mode and the global stage detail, and no shipped script asks for the global "
     "stage info"},
    {"ui_win_growthfund", Unreached,
     "their main-city buttons are not shown for the sample role (no card bought, no gift due) or their tabs are not in "
     "the sample's reward centre; not walked yet"},
    {"ui_win_horsepackage", Unreached,
     "only the horse tab of the inventory's bottom bar opens it, and only the horse bag itself shows that "
     "bar; the bag's own horse tab is a page of the bag (\"checkHorse\"), and the horse page's bag button "
     "opens the bag on that page"},
    {"ui_win_huodong", Unreached,
     "shown by the main city or a reply on an event (a level reached, a publicity, a new role's reward) that no "
     "session step brings about yet"},
    {"ui_win_huodongguide", Unreached,
     "shown by the main city or a reply on an event (a level reached, a publicity, a new role's reward) that no "
     "session step brings about yet"},
    {"ui_win_jianianhuarule", Unreached,
     "carnival activity panels and donation ranks the sample's activity list does not offer; not walked yet"},
    {"ui_win_legionMail", ByDesign,
     "no window of the client opens it: it opens by name only, and no shipped script names it (the mail and the "
     "declaration change on the legion home's own pages)"},
    {"ui_win_legiondec", ByDesign,
     "no window of the client opens it: it opens by name only, and no shipped script names it (the mail and the "
     "declaration change on the legion home's own pages)"},
    {"ui_win_leijiLoginGift", Unreached,
     "their main-city buttons are not shown for the sample role (no card bought, no gift due) or their tabs are not in "
     "the sample's reward centre; not walked yet"},
    {"ui_win_lifetimecard", Unreached,
     "their main-city buttons are not shown for the sample role (no card bought, no gift due) or their tabs are not in "
     "the sample's reward centre; not walked yet"},
    {"ui_win_lifetimecardgift", Unreached,
     "their main-city buttons are not shown for the sample role (no card bought, no gift due) or their tabs are not in "
     "the sample's reward centre; not walked yet"},
    {"ui_win_mail_attachement", Unreached,
     "row templates whose rows carry an index in their names (\"ui_win_mail_attachement0\"), which a page step does "
     "not match"},
    {"ui_win_monthcardgift", Unreached,
     "their main-city buttons are not shown for the sample role (no card bought, no gift due) or their tabs are not in "
     "the sample's reward centre; not walked yet"},
    {"ui_win_onlinegift", Unreached,
     "their main-city buttons are not shown for the sample role (no card bought, no gift due) or their tabs are not in "
     "the sample's reward centre; not walked yet"},
    {"ui_win_playerlevelup", Unreached,
     "shown by the main city or a reply on an event (a level reached, a publicity, a new role's reward) that no "
     "session step brings about yet"},
    {"ui_win_playerlevelupunlock", Unreached,
     "shown by the main city or a reply on an event (a level reached, a publicity, a new role's reward) that no "
     "session step brings about yet"},
    {"ui_win_rewardwujiang", Unreached,
     "nothing in the program or its shipped scripts opens it by name: only its own behaviour names it"},
    {"ui_win_spendgold", Unreached,
     "their main-city buttons are not shown for the sample role (no card bought, no gift due) or their tabs are not in "
     "the sample's reward centre; not walked yet"},
    {"ui_win_start_audit", ByDesign,
     "a first window a deployment's \"mainWindow\" setting may name, which the window manager compares with; the "
     "shipped configuration names \"ui_win_main\", no template of that name ships, and the review home window is "
     "\"ui_win_strategy\" (the review session opens it)"},
    {"ui_win_start_zoneProp1_audit", Unreached,
     "the review-mode variants: chosen only while the publisher bridge reports a platform review, which only a main "
     "data with the review payment flag sets, and the development server never sends that flag; the start window "
     "of a run comes before its main data"},
    {"ui_win_start_zoneProp2_audit", Unreached,
     "the review-mode variants: chosen only while the publisher bridge reports a platform review, which only a main "
     "data with the review payment flag sets, and the development server never sends that flag; the start window "
     "of a run comes before its main data"},
    {"ui_win_unhunter", ByDesign,
     "the in-game frame of a page the device shows over the game: nothing in the program opens it (the record and "
     "the payment pages open in the external browser)"},
    {"ui_win_viplevelup", Unreached,
     "shown by the main city or a reply on an event (a level reached, a publicity, a new role's reward) that no "
     "session step brings about yet"},
    {"ui_win_wzstore_content", Unreached,
     "row templates whose rows carry an index in their names (\"ui_win_mail_attachement0\"), which a page step does "
     "not match"},
};

/// Every quoted window template name ("ui_win_...") in the program's sources and shipped scripts, tests excluded.
std::set<std::string> NamedWindows()
{
    const std::regex quoted(R"re("(ui_win_[A-Za-z0-9_]+)")re");
    std::set<std::string> names;
    const auto scan = [&](const std::filesystem::path& file)
    {
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it)
            names.insert((*it)[1].str());
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src"))
    {
        const std::string file = entry.path().filename().string();
        const std::string ext = entry.path().extension().string();
        if ((ext == ".cpp" || ext == ".h") && !file.ends_with("_test.cpp") && !file.ends_with("_testing.h"))
            scan(entry.path());
    }
    for (const auto& entry : std::filesystem::directory_iterator("res/packs/lua"))
        if (entry.path().extension() == ".lua")
            scan(entry.path());
    return names;
}

/// The windows the shipped sessions open: each expect's and page's, and a battle step's road through the
/// campaign's map, the stage's detail and the launcher.
std::set<std::string> OpenedWindows()
{
    std::set<std::string> opened;
    for (const auto& entry : std::filesystem::directory_iterator("res/sessions"))
    {
        if (entry.path().extension() != ".json")
            continue;
        const auto script = ReadSessionScript(entry.path());
        EXPECT_TRUE(script) << script.error().message;
        if (!script)
            continue;
        for (const SessionStep& step : script->steps)
        {
            if (step.kind == SessionStep::Kind::Expect)
                opened.insert(step.target);
            if (step.kind == SessionStep::Kind::Page)
                opened.insert(step.page);
            if (step.kind == SessionStep::Kind::Battle)
                opened.insert({"ui_win_pve", "ui_win_pvexiaoguandetail", "ui_win_BattleTemp"});
        }
    }
    return opened;
}

TEST(WindowCensusTest, EveryWindowTheCodeNamesIsOpenedByAShippedSessionOrListedWithItsReason)
{
    // The tests run from the repository's root.
    const std::set<std::string> named = NamedWindows();
    const std::set<std::string> opened = OpenedWindows();
    ASSERT_FALSE(named.empty());
    std::set<std::string> listed;
    for (const UnopenedWindow& window : UnopenedWindows)
    {
        SCOPED_TRACE(window.name);
        EXPECT_TRUE(listed.insert(window.name).second) << "listed twice";
        EXPECT_GE(std::string_view(window.reason).size(), 10u) << "every listed window says why it stays closed";
        EXPECT_TRUE(named.contains(window.name)) << "no longer named by the code: it leaves the list";
        EXPECT_FALSE(opened.contains(window.name)) << "a shipped session opens it now: it leaves the list";
    }
    for (const std::string& name : named)
        if (!opened.contains(name))
        {
            EXPECT_TRUE(listed.contains(name)) << name << " is opened by no shipped session and is not on the list";
        }
}
} // namespace
} // namespace zev
