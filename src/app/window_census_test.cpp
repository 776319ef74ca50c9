#include "app/session_script.h"
#include "app/shipped_sessions_testing.h"
#include "engine/base/ascii.h"
#include "engine/type_registry.h"
#include "ui/ui_controller.h"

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
    ByDesign,     ///< nothing in the program may open it: a debug screen, another platform's host
    NothingGiven, ///< by design too: the program opens it by name, and nothing gives the window (no behaviour,
                  ///< widgets or template to build it from), so no class or template answers to the name
};

struct UnopenedWindow
{
    const char* name;
    Waits why;
    const char* reason; ///< what keeps it closed, as found on its road
};

using enum Waits;

// The one list of windows that the code names and no shipped session opens, each with its reason: those nothing may
// open by design, and those the program names but no class or template builds. A window without a road fails the
// census; a name that a session opens, or that the code no longer names, is stale here and fails it too.
constexpr UnopenedWindow UnopenedWindows[] = {
    {"ui_win_ChangeLanguage", ByDesign,
     "its only opener is the start window's language button, which the window hides at set-up and keeps hidden"},
    {"ui_win_MagicWeapon", NothingGiven,
     "by design: nothing gives the window: the general detail's magic weapon button opens it by name, with the "
     "window base's own steps and no behaviour, widgets or template of its own, so the program says \"the window "
     "template is missing\""},
    {"ui_win_PVETest", ByDesign,
     "the debug screen that fights a chosen test level; the program opens it from nowhere, by design"},
    {"ui_win_Strengthen", NothingGiven,
     "by design: nothing gives the window: the battle end windows' strengthen buttons change to it by name, "
     "without parameters, and no behaviour, widgets or template of it are given, so the program says \"the window "
     "template is missing\""},
    {"ui_win_activityJumpPublicity", NothingGiven,
     "by design: nothing gives the window: the main city opens it by name once a login when the main data flags an "
     "activity jump, and no behaviour, widgets or template of it are given, so the program says \"the window "
     "template is missing\""},
    {"ui_win_bag", ByDesign,
     "the script list tests' window: a bag of rows a script fills, which no window or shipped script of the game "
     "opens"},
    {"ui_win_chat_detail", ByDesign,
     "cached with the chat's rows, but every line, the player's own too, is made from \"ui_win_chat_detail_left\""},
    {"ui_win_choosePayWay", ByDesign,
     "the payment hand-over opens it only behind its two web order switches, which are off in this configuration; "
     "pay type 3 opens \"ui_win_PayWay\" instead"},
    {"ui_win_choosefirst", ByDesign,
     "the first general's choice: no window opens it by name, only a window name map or a script may, and neither "
     "the shipped name map nor a shipped script names it (a new role names itself and goes to the main city)"},
    {"ui_win_horsepackage", ByDesign,
     "its only opener is the horse tab of the inventory's bottom bar, and only the horse bag itself shows that bar "
     "(the horse page's bag button opens the bag on its own horse page, \"checkHorse\")"},
    {"ui_win_legionMail", ByDesign,
     "no window of the client opens it: it opens by name only, and no shipped script names it (the mail and the "
     "declaration change on the legion home's own pages)"},
    {"ui_win_legiondec", ByDesign,
     "no window of the client opens it: it opens by name only, and no shipped script names it (the mail and the "
     "declaration change on the legion home's own pages)"},
    {"ui_win_playerlevelupunlock", ByDesign,
     "no window opens the unlock popup: the level-up popup shows the level's first unlock in its own line"},
    {"ui_win_sample", ByDesign,
     "the object cache's and the strategist display's test template, which no window of the game opens"},
    {"ui_win_start_audit", ByDesign,
     "a first window a deployment's \"mainWindow\" setting may name, which the window manager compares with; the "
     "shipped configuration names \"ui_win_main\", no template of that name ships, and the review home window is "
     "\"ui_win_strategy\" (the review session opens it)"},
    {"ui_win_testadd", ByDesign, "the debug window that adds generals; the program opens it from nowhere, by design"},
    {"ui_win_unhunter", ByDesign,
     "the in-game frame of a page the device shows over the game: nothing in the program opens it (the record and "
     "the payment pages open in the external browser)"},
    {"ui_win_wzstore_content", ByDesign,
     "the cell template of the king store list, which no window creates: the store shows the king store's goods in "
     "its own goods grid"},
};

/// Every window the program may open: each quoted window template name ("ui_win_...") in the program's sources and
/// shipped scripts, tests excluded, and each shipped window template, which a name computed in code or a window
/// name map may open (the test fixtures' own packs, "ui_test_...", excluded). A registered class names a window
/// through its template: one without a template is a page or a base of windows.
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
    for (const auto& pack : std::filesystem::directory_iterator("res/packs"))
    {
        if (!pack.is_directory() || pack.path().filename().string().starts_with("ui_test_"))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(pack.path()))
            if (const std::string file = entry.path().filename().string();
                file.starts_with("ui_win_") && entry.path().extension() == ".json")
                names.insert(entry.path().stem().string());
    }
    return names;
}

/// Whether a window class or a shipped template answers to the window's name, as the window manager finds them
/// (the class by the short window name and "ZevUIManager", without regard to case).
bool IsBuilt(std::string_view window)
{
    const std::string className = UIController::ShortWindowName(window) + "ZevUIManager";
    for (const TypeInfo* type : TypeRegistry::AllTypes())
        if (AsciiEqualsIgnoreCase(type->name, className))
            return true;
    return std::filesystem::exists(std::filesystem::path("res/packs/ui_windows") / (std::string(window) + ".json"));
}

/// The windows the shipped sessions open: each expect's and page's, and a battle step's road through the
/// campaign's map, the stage's detail and the launcher.
std::set<std::string> OpenedWindows()
{
    std::set<std::string> opened;
    for (const auto& session : testing::ShippedSessions())
    {
        const auto script = ReadSessionScript(session);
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

/// The templates of the opened windows and pages. A window whose name the code computes from a stem and a number
/// ("ui_win_activity" + 23) opens that stem too, even when its own template ships under the whole name.
std::set<std::string> OpenedTemplates(const std::set<std::string>& opened, const std::set<std::string>& named)
{
    std::set<std::string> templates;
    for (const std::string& shown : opened)
        if (const std::string made = TemplateOf(shown, named); !made.empty())
        {
            templates.insert(made);
            const std::size_t digits = shown.find_last_not_of("0123456789") + 1;
            if (made == shown && digits > 0 && digits < shown.size() && named.contains(shown.substr(0, digits)))
                templates.insert(shown.substr(0, digits));
        }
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

TEST(WindowCensusTest, AWindowOfAComputedNameOpensItsOwnTemplateAndTheNamedStem)
{
    const std::set<std::string> named = {"ui_win_mail_attachement", "ui_win_activity", "ui_win_activity23",
                                         "ui_win_other"};
    using Names = std::set<std::string>;
    EXPECT_EQ(OpenedTemplates({"ui_win_activity23"}, named), (Names{"ui_win_activity", "ui_win_activity23"}));
    EXPECT_EQ(OpenedTemplates({"ui_win_mail_attachement3"}, named), (Names{"ui_win_mail_attachement"}));
    EXPECT_EQ(OpenedTemplates({"ui_win_other", "ui_win_unknown5"}, named), (Names{"ui_win_other"}));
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
        if (window.why == NothingGiven)
        {
            EXPECT_TRUE(std::string_view(window.reason).starts_with("by design: nothing gives the window"))
                << "its reason says that nothing gives it";
            EXPECT_FALSE(IsBuilt(window.name)) << "a class or a shipped template answers to it now: it is built";
        }
    }
    for (const std::string& name : named)
        if (!opened.contains(name))
        {
            EXPECT_TRUE(listed.contains(name)) << name << " is opened by no shipped session and is not on the list";
        }
}
} // namespace
} // namespace zev
