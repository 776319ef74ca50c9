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
    {"ui_win_ChangeLanguage", Unreached, "the start window shows no language button in a session"},
    {"ui_win_ChooseLegionFlag", Unreached,
     "the legion home's mail, declaration, flag and red packet buttons change pages in place and open no window for "
     "the chief of a new legion"},
    {"ui_win_ConquerAppointTitle", Unreached,
     "the conquest centre's states page lists no state for a player who holds none"},
    {"ui_win_ConquerStateAward", Unreached,
     "the conquest centre's states page lists no state for a player who holds none"},
    {"ui_win_CountryWarEncounter", Unreached, "an encounter on the war map; not walked yet"},
    {"ui_win_DescendantBegin", Unreached, "the descendants' windows past the first; not walked yet"},
    {"ui_win_DescendantMarrage", Unreached, "the descendants' windows past the first; not walked yet"},
    {"ui_win_DescendantMarried", Unreached, "the descendants' windows past the first; not walked yet"},
    {"ui_win_DescendantTrain", Unreached, "the descendants' windows past the first; not walked yet"},
    {"ui_win_DestinyUp", Unreached,
     "the general detail's and the recruitment's sub-windows: the taps tried in this pass (destiny, kill, starting-up "
     "buttons, the bag's horse tab) opened none; not walked further yet"},
    {"ui_win_LuaUIAccumulate", Unreached,
     "a lost battle opens it below the level that shows the recharge on a defeat once the first recharge gift is "
     "taken; the script-driven window's template and script do not ship and its widgets are not specified"},
    {"ui_win_LuaUILegionHunting", Unreached,
     "the legion's boss and hunting answer \"legionboss_leveltoolow\" for the legion a session founds; no sample state "
     "raises a legion's level yet"},
    {"ui_win_MagicWeapon", Unreached,
     "the button that opens it is there (the general detail's magic weapon, the end window's strengthen), but no "
     "template of that name ships: \"the window template is missing\""},
    {"ui_win_MasterApprentices", Unreached, "the descendants' windows past the first; not walked yet"},
    {"ui_win_PVETest", ByDesign,
     "the debug screen that fights a chosen test level; the program opens it from nowhere, by design"},
    {"ui_win_Strengthen", Unreached,
     "the button that opens it is there (the general detail's magic weapon, the end window's strengthen), but no "
     "template of that name ships: \"the window template is missing\""},
    {"ui_win_WuJiangInherit", Unreached,
     "the general detail's and the recruitment's sub-windows: the taps tried in this pass (destiny, kill, starting-up "
     "buttons, the bag's horse tab) opened none; not walked further yet"},
    {"ui_win_activityJumpPublicity", Unreached,
     "the main city opens it once a login when the main data flags an activity jump, but no template of that name "
     "ships and none is specified: \"the window template is missing\""},
    {"ui_win_activityPvebattleend", Unreached,
     "a sweep needs a stage passed with three stars, and the activity PVE's end window a fight of its own; not walked "
     "yet"},
    {"ui_win_alwaysattacksaodang", Unreached,
     "a sweep needs a stage passed with three stars, and the activity PVE's end window a fight of its own; not walked "
     "yet"},
    {"ui_win_bind", Unreached,
     "the account button of the player's information opens nothing for the desktop publisher's accounts"},
    {"ui_win_chat_detail", Unreached,
     "the chat's rows and its head choice: the chat a sample state opens shows no line, and its send button sent "
     "nothing for a typed line; not walked further"},
    {"ui_win_chat_detail_left", Unreached,
     "the chat's rows and its head choice: the chat a sample state opens shows no line, and its send button sent "
     "nothing for a typed line; not walked further"},
    {"ui_win_chat_head", Unreached,
     "the chat's rows and its head choice: the chat a sample state opens shows no line, and its send button sent "
     "nothing for a typed line; not walked further"},
    {"ui_win_choosePayWay", ByDesign,
     "the payment hand-over opens it only behind its two web order switches, which are off in this configuration; "
     "pay type 3 opens \"ui_win_PayWay\" instead"},
    {"ui_win_destinyunlock", Unreached,
     "the general detail's and the recruitment's sub-windows: the taps tried in this pass (destiny, kill, starting-up "
     "buttons, the bag's horse tab) opened none; not walked further yet"},
    {"ui_win_eatsoul", Unreached,
     "the general detail's and the recruitment's sub-windows: the taps tried in this pass (destiny, kill, starting-up "
     "buttons, the bag's horse tab) opened none; not walked further yet"},
    {"ui_win_explore", Unreached, "exploration is opened by a script opener that no shipped Lua script calls"},
    {"ui_win_exploreformation", Unreached, "exploration is opened by a script opener that no shipped Lua script calls"},
    {"ui_win_exploregrade", Unreached, "exploration is opened by a script opener that no shipped Lua script calls"},
    {"ui_win_globalpvedetail", Unreached,
     "only table rows' jumps name the idle mode and the global stage detail, and no shipped script asks for the global "
     "stage info"},
    {"ui_win_horseDrop", Unreached,
     "the general detail's and the recruitment's sub-windows: the taps tried in this pass (destiny, kill, starting-up "
     "buttons, the bag's horse tab) opened none; not walked further yet"},
    {"ui_win_horseTalentBatchRefresh", Unreached,
     "the general detail's and the recruitment's sub-windows: the taps tried in this pass (destiny, kill, starting-up "
     "buttons, the bag's horse tab) opened none; not walked further yet"},
    {"ui_win_horseconcise", Unreached,
     "the general detail's and the recruitment's sub-windows: the taps tried in this pass (destiny, kill, starting-up "
     "buttons, the bag's horse tab) opened none; not walked further yet"},
    {"ui_win_horsepackage", Unreached,
     "the general detail's and the recruitment's sub-windows: the taps tried in this pass (destiny, kill, starting-up "
     "buttons, the bag's horse tab) opened none; not walked further yet"},
    {"ui_win_hurtinfoDetail", Unreached, "the damage list's rows open no detail in a session"},
    {"ui_win_legionMail", Unreached,
     "the legion home's mail, declaration, flag and red packet buttons change pages in place and open no window for "
     "the chief of a new legion"},
    {"ui_win_legiondec", Unreached,
     "the legion home's mail, declaration, flag and red packet buttons change pages in place and open no window for "
     "the chief of a new legion"},
    {"ui_win_legionpacket", Unreached,
     "the legion home's mail, declaration, flag and red packet buttons change pages in place and open no window for "
     "the chief of a new legion"},
    {"ui_win_nickname", Unreached,
     "shown on the way in for a new role, before a session's first step; a session starts at the main city of a named "
     "role"},
    {"ui_win_onlinegift", ByDesign,
     "no entry opens it: no main-city button, table row, script or reply names it, only its own window class"},
    {"ui_win_playerlevelupunlock", ByDesign,
     "no window opens the unlock popup: the level-up popup shows the level's first unlock in its own line"},
    {"ui_win_prologue", Unreached,
     "shown on the way in for a new role, before a session's first step; a session starts at the main city of a named "
     "role"},
    {"ui_win_pveChapterReward", Unreached,
     "a sweep needs a stage passed with three stars, and the activity PVE's end window a fight of its own; not walked "
     "yet"},
    {"ui_win_pvpdetail", Unreached,
     "the arena's opponents need a saved arena formation; the formation window a session opens from the arena does not "
     "save one by its taps"},
    {"ui_win_pvphostilitydetail", Unreached,
     "the arena's opponents need a saved arena formation; the formation window a session opens from the arena does not "
     "save one by its taps"},
    {"ui_win_rewardwujiang", Unreached,
     "the general detail's and the recruitment's sub-windows: the taps tried in this pass (destiny, kill, starting-up "
     "buttons, the bag's horse tab) opened none; not walked further yet"},
    {"ui_win_shoucheng", Unreached,
     "city defence has no entry: the challenge bar offers no button for it and nothing else opens it"},
    {"ui_win_shouchengbattle", Unreached,
     "city defence has no entry: the challenge bar offers no button for it and nothing else opens it"},
    {"ui_win_shouchengbattleend", Unreached,
     "city defence has no entry: the challenge bar offers no button for it and nothing else opens it"},
    {"ui_win_showlimitwujiang", Unreached,
     "the general detail's and the recruitment's sub-windows: the taps tried in this pass (destiny, kill, starting-up "
     "buttons, the bag's horse tab) opened none; not walked further yet"},
    {"ui_win_showskill", Unreached,
     "the general detail's and the recruitment's sub-windows: the taps tried in this pass (destiny, kill, starting-up "
     "buttons, the bag's horse tab) opened none; not walked further yet"},
    {"ui_win_showwujiang", Unreached,
     "the general detail's and the recruitment's sub-windows: the taps tried in this pass (destiny, kill, starting-up "
     "buttons, the bag's horse tab) opened none; not walked further yet"},
    {"ui_win_start_audit", Unreached,
     "the review-mode start window and its zone rows: shown only when the first connect carries a review tag "
     "(zev_devserver --review-tag), which the in-process server of a session never sends"},
    {"ui_win_start_zoneProp1", Unreached,
     "the zone list's rows: the start window's zone choice button showed no list in a session; not walked further"},
    {"ui_win_start_zoneProp1_audit", Unreached,
     "the review-mode start window and its zone rows: shown only when the first connect carries a review tag "
     "(zev_devserver --review-tag), which the in-process server of a session never sends"},
    {"ui_win_start_zoneProp2", Unreached,
     "the zone list's rows: the start window's zone choice button showed no list in a session; not walked further"},
    {"ui_win_start_zoneProp2_audit", Unreached,
     "the review-mode start window and its zone rows: shown only when the first connect carries a review tag "
     "(zev_devserver --review-tag), which the in-process server of a session never sends"},
    {"ui_win_strategy", Unreached,
     "the review-mode home window in place of ui_win_start: shown only when the first connect carries a review tag "
     "(zev_devserver --review-tag), which the in-process server of a session never sends"},
    {"ui_win_unhunter", Unreached,
     "the web page frame the start window's record button opens for an http(s) record page address; the sample "
     "configuration sets none"},
    {"ui_win_viplevelup", Unreached,
     "opened when a claim or a payment raises the VIP level: the sample's claims grant no VIP experience, and a "
     "payment completes only when the platform answers or a web pay page closes; the desktop host answers no "
     "platform payment and opens no pay page (\"doordererror\" for pay type 2)"},
    {"ui_win_wangzhehostility", Unreached,
     "the king mode's opponents answer \"unBatlleEnough\": its three rows need a formation each, which its rows' edit "
     "buttons do not open in a session"},
    {"ui_win_wangzheopp", Unreached,
     "the king mode's opponents answer \"unBatlleEnough\": its three rows need a formation each, which its rows' edit "
     "buttons do not open in a session"},
    {"ui_win_wangzheoppformation", Unreached,
     "the king mode's opponents answer \"unBatlleEnough\": its three rows need a formation each, which its rows' edit "
     "buttons do not open in a session"},
    {"ui_win_wangzhevs", Unreached,
     "the king mode's opponents answer \"unBatlleEnough\": its three rows need a formation each, which its rows' edit "
     "buttons do not open in a session"},
    {"ui_win_wuJiangTalentSkill", Unreached,
     "the general detail's and the recruitment's sub-windows: the taps tried in this pass (destiny, kill, starting-up "
     "buttons, the bag's horse tab) opened none; not walked further yet"},
    {"ui_win_wzstore_content", ByDesign,
     "the cell template of the king store list, which no window creates: the store shows the king store's goods in "
     "its own goods grid"},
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

/// The template a shown part was made from: its own name, or, for a row that carries its index after its template's
/// name ("ui_win_mail_attachement0"), that template's; an empty name when neither is named.
std::string TemplateOf(const std::string& shown, const std::set<std::string>& named)
{
    if (named.contains(shown))
        return shown;
    const std::size_t digits = shown.find_last_not_of("0123456789") + 1;
    if (digits == shown.size() || digits == 0)
        return {};
    const std::string stem = shown.substr(0, digits);
    return named.contains(stem) ? stem : std::string();
}

/// The templates of the opened windows and pages.
std::set<std::string> OpenedTemplates(const std::set<std::string>& opened, const std::set<std::string>& named)
{
    std::set<std::string> templates;
    for (const std::string& shown : opened)
        if (const std::string made = TemplateOf(shown, named); !made.empty())
            templates.insert(made);
    return templates;
}

TEST(WindowCensusTest, ARowThatCarriesItsIndexCountsForItsTemplateAndNoOther)
{
    const std::set<std::string> named = {"ui_win_mail_attachement", "ui_win_activity", "ui_win_activity23"};
    struct Case
    {
        const char* shown;
        const char* made;
    };
    const Case cases[] = {
        {"ui_win_mail_attachement0", "ui_win_mail_attachement"},
        {"ui_win_mail_attachement12", "ui_win_mail_attachement"},
        {"ui_win_mail_attachement", "ui_win_mail_attachement"},
        {"ui_win_activity23", "ui_win_activity23"},
        {"ui_win_activity7", "ui_win_activity"},
        {"ui_win_mail_attachementx", ""},
        {"ui_win_other0", ""},
        {"0", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(TemplateOf(c.shown, named), c.made);
    }
}

TEST(WindowCensusTest, EveryWindowTheCodeNamesIsOpenedByAShippedSessionOrListedWithItsReason)
{
    // The tests run from the repository's root.
    const std::set<std::string> named = NamedWindows();
    const std::set<std::string> opened = OpenedTemplates(OpenedWindows(), named);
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
