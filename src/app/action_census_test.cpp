#include "app/session_script.h"
#include "app/shipped_sessions_testing.h"
#include "engine/base/ascii.h"
#include "engine/type_registry.h"
#include "ui/ui_controller.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
/// One click handler of a window class: the window's template name and the handler's registered name.
struct Action
{
    std::string window;
    std::string handler;

    auto operator<=>(const Action&) const = default;
};

/// The window and the handler a tap at `path` raises: the widget's event is "On" + its name + "ZevClick", taken by the
/// nearest window named on the path ("ui_win_…"); nothing when the path names no window.
std::optional<Action> ActionOf(std::string_view path)
{
    std::string window;
    std::string widget;
    for (std::size_t start = 0; start <= path.size();)
    {
        const std::size_t end = std::min(path.find('/', start), path.size());
        std::string segment(path.substr(start, end - start));
        segment = segment.substr(0, segment.find('['));
        if (segment.starts_with("ui_win_"))
            window = segment;
        widget = segment;
        start = end + 1;
    }
    if (window.empty() || widget.empty() || widget == window)
        return std::nullopt;
    return Action{window, "On" + widget + "ZevClick"};
}

/// The registered class of a window, found as the window manager finds it: by the short window name and
/// "ZevUIManager", without regard to case.
const TypeInfo* WindowClass(std::string_view window)
{
    const std::string className = UIController::ShortWindowName(window) + "ZevUIManager";
    for (const TypeInfo* type : TypeRegistry::AllTypes())
        if (AsciiEqualsIgnoreCase(type->name, className))
            return type;
    return nullptr;
}

/// Whether a step checks what the tap before it did: a window or a page that must open, a toast or an alert that
/// must show, a widget that must go or stand elsewhere, a toggle's mark that must show or not, or a button of the alert the tap raised
/// (a tap lands only on an alert that is shown).
bool Checks(const SessionStep& step)
{
    using enum SessionStep::Kind;
    return step.kind == Expect || step.kind == Page || step.kind == NewNameIfTaken || step.kind == Toast ||
           step.kind == Alert || step.kind == Gone || step.kind == Toggled || step.kind == Moved ||
           (step.kind == Tap && step.target.starts_with("alertview/"));
}

/// Whether a step only lets time pass, so that the step after it still checks the tap before it.
bool OnlyWaits(const SessionStep& step)
{
    return step.kind == SessionStep::Kind::WaitFrames || step.kind == SessionStep::Kind::WaitSeconds ||
           step.kind == SessionStep::Kind::Focus;
}

/// One tap of a shipped session: the path without its rows' indexes, the action its widget's name raises, and
/// whether the steps after it, past any waits, begin with one that checks its effect.
struct Press
{
    std::string path;
    std::optional<Action> action;
    bool checked = false;
    std::string target; ///< as the step writes it, rows' indexes and texts included
    std::string expected; ///< the window the last "expect" step before it named, "" before any
};

/// A path without the "[N]" and "[=TEXT]" of its segments: "…/grid/ui_item_logingift/btnGet".
std::string WithoutRows(std::string_view path)
{
    std::string plain;
    for (std::size_t start = 0; start <= path.size();)
    {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (start > 0)
            plain += '/';
        plain += segment.substr(0, segment.find('['));
        start = end + 1;
    }
    return plain;
}

std::vector<Press> ShippedPresses()
{
    std::vector<Press> presses;
    for (const auto& session : testing::ShippedSessions())
    {
        const auto script = ReadSessionScript(session);
        EXPECT_TRUE(script) << script.error().message;
        if (!script)
            continue;
        const std::vector<SessionStep>& steps = script->steps;
        std::string expected;
        for (std::size_t i = 0; i < steps.size(); ++i)
        {
            if (steps[i].kind == SessionStep::Kind::Expect)
                expected = steps[i].target;
            if (steps[i].kind != SessionStep::Kind::Tap)
                continue;
            std::size_t next = i + 1;
            while (next < steps.size() && OnlyWaits(steps[next]))
                ++next;
            presses.push_back(Press{WithoutRows(steps[i].target), ActionOf(steps[i].target),
                                    next < steps.size() && Checks(steps[next]), steps[i].target, expected});
        }
    }
    return presses;
}

/// Every window action a shipped session's tap presses, with whether some press of it is checked. Only handlers
/// the window's class answers count.
std::map<Action, bool> PressedActions()
{
    std::map<Action, bool> pressed;
    for (const Press& press : ShippedPresses())
    {
        const TypeInfo* type = press.action ? WindowClass(press.action->window) : nullptr;
        if (!type || !type->FindHandler(press.action->handler, Case::Insensitive))
            continue;
        bool& checked = pressed[*press.action];
        checked = checked || press.checked;
    }
    return pressed;
}

/// One click handler as its window class registers it: the class's registered name and the handler's.
struct Binding
{
    std::string windowClass;
    std::string handler;

    auto operator<=>(const Binding&) const = default;
};

/// Whether the type is a window class: one built on the window manager.
bool IsWindowClass(const TypeInfo& type)
{
    for (const TypeInfo* t = type.base(); t; t = t->base())
        if (t->name == "UIManager")
            return true;
    return false;
}

/// Every click handler the window classes register: a handler whose name ends in "ZevClick", as a tap's event is
/// named.
std::set<Binding> RegisteredClicks()
{
    constexpr std::string_view click = "ZevClick";
    std::set<Binding> bindings;
    for (const TypeInfo* type : TypeRegistry::AllTypes())
    {
        if (!IsWindowClass(*type))
            continue;
        for (const HandlerInfo& handler : type->handlers)
            if (handler.name.size() >= click.size() &&
                AsciiEqualsIgnoreCase(std::string_view(handler.name).substr(handler.name.size() - click.size()), click))
                bindings.insert(Binding{type->name, handler.name});
    }
    return bindings;
}

/// The class and the handler, as registered, that answer the action: the window's class or a base of it.
std::optional<Binding> BindingOf(const Action& action)
{
    const TypeInfo* type = WindowClass(action.window);
    const HandlerInfo* found = type ? type->FindHandler(action.handler, Case::Insensitive) : nullptr;
    for (const TypeInfo* t = type; t && found; t = t->base())
        for (const HandlerInfo& handler : t->handlers)
            if (&handler == found)
                return Binding{t->name, handler.name};
    return std::nullopt;
}

/// A click that a list cell or a window's own button wrapper takes, which no handler's name gives: the nearest
/// window of the tap's path, the path's end without rows' indexes, and the registered handler the cell raises when
/// it raises one (the reward centre's tab rows raise the window's tab handler).
struct CellAction
{
    const char* window;
    const char* pathEnd;
    const char* what;
    std::optional<Binding> raises;
    const char* row = nullptr; ///< "name[=TEXT]" the tap's path must pick, when the row's content says what it raises
};

// The cell and direct clicks the shipped sessions must keep pressing, each with the step after it checking what it
// did: the campaign's star chest and the claims, each followed by the popup of what it granted, the legion
// research, by the experience it floats, the treasure bowl's draw, by its window after the answer, the star-up, by
// its page after the answer, the day's sign-in, by its reward's popup, the purchase count, by its keypad, the
// talent skill's level-up, by the toast of its learning and the level it shows, and the legion activities' tiles,
// each picked by the activity it shows, by the window it opens or the toast that says it is not open yet, the
// carnival rule's close, by the activity under it, the fight soul level-up's close and shade, by the panel gone,
// the guild war's lane teams, by the formation they open, and the eight-array layer's chest, by the rewards it shows.
const CellAction CellActions[] = {
    {"ui_win_pve", "starRewards/normalReward/box0", "a chapter's first star chest", std::nullopt},
    {"ui_win_logingift", "ui_item_logingift/btnGet", "the day's login gift", std::nullopt},
    {"ui_win_levelgift", "ui_item_levelgift/btnGet", "a level gift the role has reached", std::nullopt},
    {"ui_win_monthcard", "card/lingquBtn", "the month card's claim of the day", std::nullopt},
    {"ui_win_leijiLoginGift", "ui_item_leijiLoginGift/btn", "an accumulated-login gift", std::nullopt},
    {"ui_win_legiontech", "ways/research", "a legion technology researched for gold", std::nullopt},
    {"ui_win_jiangli", "ui_item_jiangli/tab", "a reward centre tab",
     Binding{"jiangliZevUIManager", "ZevOnJiangLiItemZevClick"}},
    {"ui_win_jubaopen", "Window/drawBtn", "the treasure bowl's draw",
     Binding{"jubaopenZevUIManager", "OnGetBtnZevClick"}},
    {"ui_win_starup", "starUpObj/starupBtn", "a general's star-up, through the page's button wrapper", std::nullopt},
    {"ui_win_sign", "ui_item_signReward", "the day's sign-in", std::nullopt},
    {"ui_win_buyConsumeGood", "Window/count", "the purchase count's keypad, by the count's own wrapper",
     Binding{"buyConsumeGoodZevUIManager", "onBuyCountZevClick"}},
    {"ui_win_wuJiangTalentSkill", "levelUpObj/levelUpBtn", "a talent skill learned or raised, by its button wrapper",
     Binding{"WuJiangTalentSkillZevUIManager", "OnLevelUpZevClick"}},
    {"ui_win_legionActivity", "ui_item_legionActivity/detail", "the legion activities' boss tile",
     Binding{"LegionActivityZevUIManager", "OnLegionPVEZevClick"}, "ui_item_legionActivity[=Legion Boss]"},
    {"ui_win_legionActivity", "ui_item_legionActivity/detail", "the legion activities' war tile",
     Binding{"LegionActivityZevUIManager", "OnLegionPVPZevClick"}, "ui_item_legionActivity[=Legion War]"},
    {"ui_win_legionActivity", "ui_item_legionActivity/detail", "the legion activities' hunt tile",
     Binding{"LegionActivityZevUIManager", "OnLegionHuntingZevClick"}, "ui_item_legionActivity[=Legion Hunt]"},
    {"ui_win_jianianhuarule", "Window/close", "the carnival rule's close, by its button wrapper",
     Binding{"jianianhuaruleZevUIManager", "OnCloseBtnZevClick"}},
    {"ui_win_legionWar", "team/add_up", "the guild war's upper lane team, by its button wrapper",
     Binding{"legionWarZevUIManager", "OnAddUpTeamBtnZevClick"}},
    {"ui_win_legionWar", "team/add_middle", "the guild war's middle lane team, by its button wrapper",
     Binding{"legionWarZevUIManager", "OnAddMiddleTeamBtnZevClick"}},
    {"ui_win_legionWar", "team/add_bottom", "the guild war's lower lane team, by its button wrapper",
     Binding{"legionWarZevUIManager", "OnAddBottomTeamBtnZevClick"}},
    {"ui_win_bazhentu", "main/chest", "the eight-array layer's chest, by its own wrapper",
     Binding{"BaZhenTuZevUIManager", "OnRewardBtnZevClick"}},
    {"ui_win_ConquerStateAward", "ui_item_ConquerStateAward/cityBtn", "a city's pass reward claimed from its row",
     std::nullopt},
    {"ui_win_eatsoul", "success/closeBtn", "the fight soul level-up's close, by its button wrapper",
     Binding{"eatsoulZevUIManager", "OnSuccessCloseZevClick"}},
    {"ui_win_eatsoul", "success/stretch", "the fight soul level-up's shade, by its button wrapper",
     Binding{"eatsoulZevUIManager", "OnSuccessStretchZevClick"}},
    // A head-up title lies outside every window: its path names none.
    {"", "ui_item_freepowerdialog/bubble", "the free-power claim, the bubble over the general's model",
     Binding{"freepowerZevUIManager", "OnSleepBtnZevClick"}},
};

/// The shared shade behind a popup, outside every window: a tap on it raises what the window shown over it bound to
/// it, which no name gives. The census reads that window as the one the last "expect" step before the tap named.
constexpr std::string_view ShadePath = "shadow/bg";

/// A window whose class binds a tap on the shared shade to one of its click handlers.
struct ShadeAction
{
    const char* window;
    Binding raises;
};

// The shades the shipped sessions must keep tapping, each with the step after it checking what it did: the level-up
// popup's, by the popup gone before its own timed close, and the talent skill's, by its window gone.
const ShadeAction ShadeActions[] = {
    {"ui_win_playerlevelup", Binding{"playerlevelupZevUIManager", "OncloseZevClick"}},
    {"ui_win_wuJiangTalentSkill", Binding{"WuJiangTalentSkillZevUIManager", "OnCloseBtnZevClick"}},
};

/// The handler a tap on the shade raises: the one the window the steps last expected binds to it, if listed.
std::optional<Binding> ShadeBindingOf(const Press& press)
{
    if (press.path != ShadePath)
        return std::nullopt;
    for (const ShadeAction& shade : ShadeActions)
        if (press.expected == shade.window)
            return shade.raises;
    return std::nullopt;
}

/// The nearest window named on a path ("ui_win_…"), or "".
std::string NearestWindow(std::string_view path)
{
    const std::size_t at = path.rfind("ui_win_");
    return at == std::string_view::npos ? std::string() : std::string(path.substr(at, path.find('/', at) - at));
}

bool Takes(const CellAction& cell, const Press& press)
{
    return NearestWindow(press.path) == cell.window && press.path.ends_with(std::string("/") + cell.pathEnd) &&
           (!cell.row || press.target.find(cell.row) != std::string::npos);
}

/// Every registered click handler a shipped session presses, by its widget's name or as a cell that raises it, with
/// whether some press of it is checked.
std::map<Binding, bool> PressedBindings()
{
    std::map<Binding, bool> pressed;
    for (const Press& press : ShippedPresses())
    {
        // A mapped wrapper comes first: its widget's name may be a handler of the window's own (a panel's
        // "closeBtn" is not the window's close).
        std::optional<Binding> binding = ShadeBindingOf(press);
        for (const CellAction& cell : CellActions)
            if (!binding && cell.raises && Takes(cell, press))
                binding = cell.raises;
        if (!binding && press.action)
            binding = BindingOf(*press.action);
        if (!binding)
            continue;
        bool& checked = pressed[*binding];
        checked = checked || press.checked;
    }
    return pressed;
}

/// Why a registered click handler is pressed by no shipped session, or by none with a check after it.
enum class Unpressed
{
    NotYet,   ///< a player presses it, and no session does yet: its reason starts "not pressed yet: " or "not
              ///< checked yet: "
    ByDesign, ///< nothing may press it, or nothing a press does may be checked: its reason says why, "by design"
    Debug,  ///< a debug button or screen: nothing a player may press
    Alias,  ///< a second name the class registers for the handler of another, whose press is checked: its reason
            ///< starts "another name of \"HANDLER\""
};

struct UnpressedActions
{
    const char* windowClass;
    Unpressed why;
    const char* reason;
    std::vector<const char*> handlers;
};

TEST(ActionCensusTest, ATapRaisesTheHandlerOfItsWidgetOnTheNearestWindowOfItsPath)
{
    struct Case
    {
        const char* path;
        const char* window;
        const char* handler;
    };
    const Case cases[] = {
        {"ui_win_legion/Window/buttons/LegionTec", "ui_win_legion", "OnLegionTecZevClick"},
        {"ui_win_legion/Window/pages/page0/members/view/grid/ui_item_legionmember[=GuanYu]/Battle", "ui_win_legion",
         "OnBattleZevClick"},
        {"ui_win_xianren/ui_win_ruledialog/frame/sureBtn", "ui_win_ruledialog", "OnsureBtnZevClick"},
        {"ui_win_wujiangdetail/windows/ui_win_DestinyUp/upgradePanel/close", "ui_win_DestinyUp", "OncloseZevClick"},
        {"topwindow/window/top/value/power", "", ""},
        {"ui_win_main", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        const std::optional<Action> action = ActionOf(c.path);
        EXPECT_EQ(action.has_value(), *c.window != '\0');
        if (action)
        {
            EXPECT_EQ(action->window, c.window);
            EXPECT_EQ(action->handler, c.handler);
        }
    }
}

// The actions whose presses the shipped sessions must keep, each with the step after it checking what it did: the
// sweeps, buys, declarations and the reward windows' openers that once passed unpressed.
const Action CheckedActions[] = {
    {"ui_win_pvexiaoguandetail", "OnSaoDangZevClick"},  // a passed stage's sweep
    {"ui_win_meleepvp", "OnFightDecZevClick"},          // the melee's declaration
    {"ui_win_buygift", "OnPayBtnZevClick"},             // the day's gift bought
    {"ui_win_wujiangdetail", "OnStarupZevClick"},       // a general's star-up page
    {"ui_win_legion", "OnLegionTecZevClick"},           // the legion research's window
    {"ui_win_huntsoul", "OngoldhuntsoulZevClick"},      // a hunt for gold
    {"ui_win_hunthorse", "OngoldhunthorsetenZevClick"}, // ten horse hunts for gold
    {"ui_win_bigMillionaire", "OnthrowBtnZevClick"},    // a throw of the dice
    {"ui_win_rewardwujiang", "OnRewardBtnZevClick"},    // the reward general's day of soul stones
    {"ui_win_onlinegift", "OnLingquBtnZevClick"},       // an online gift claimed before its time
    {"ui_win_ConquerStateAward", "OnstateBtnZevClick"}, // a conquered state's pass award claimed
};

TEST(ActionCensusTest, EveryListedActionIsAHandlerOfItsWindowPressedByAShippedSessionAndChecked)
{
    // The tests run from the repository's root.
    const std::map<Action, bool> pressed = PressedActions();
    ASSERT_FALSE(pressed.empty());
    std::set<Action> listed;
    for (const Action& action : CheckedActions)
    {
        SCOPED_TRACE(action.window + " " + action.handler);
        EXPECT_TRUE(listed.insert(action).second) << "listed twice";
        const TypeInfo* type = WindowClass(action.window);
        ASSERT_NE(type, nullptr) << "no window class answers to the window";
        EXPECT_TRUE(type->FindHandler(action.handler, Case::Insensitive)) << "the window's class has no such handler";
        const auto found = pressed.find(action);
        ASSERT_NE(found, pressed.end()) << "no shipped session presses it";
        EXPECT_TRUE(found->second) << "no press of it is followed by a step that checks its effect";
    }
}

const std::vector<UnpressedActions>& UnpressedList();

TEST(ActionCensusTest, EveryClickAWindowClassBindsIsPressedAndCheckedOrListedWithItsReason)
{
    // The tests run from the repository's root.
    const std::map<Binding, bool> pressed = PressedBindings();
    const std::set<Binding> registered = RegisteredClicks();
    ASSERT_FALSE(registered.empty());
    std::set<Binding> listed;
    std::map<Unpressed, std::size_t> byKind;
    std::size_t unopened = 0;
    for (const UnpressedActions& group : UnpressedList())
    {
        SCOPED_TRACE(group.windowClass);
        byKind[group.why] += group.handlers.size();
        const std::string_view reason = group.reason;
        if (reason.starts_with("not pressed yet: no shipped session opens a window"))
            unopened += group.handlers.size();
        const bool pending = reason.starts_with("not pressed yet: ") || reason.starts_with("not checked yet: ");
        const bool byDesign = reason.find("by design") != std::string_view::npos;
        // A row is pending work or left by design, never both: the figures count the two apart.
        EXPECT_TRUE(group.why != Unpressed::NotYet || (pending && !byDesign)) << reason;
        EXPECT_TRUE(group.why != Unpressed::ByDesign || (pending && byDesign)) << reason;
        EXPECT_FALSE(reason.empty());
        if (group.why == Unpressed::Alias)
        {
            // The name it stands for must be pressed and checked, or the alias hides an unpressed action.
            constexpr std::string_view lead = "another name of \"";
            ASSERT_TRUE(reason.starts_with(lead)) << reason;
            const std::string_view rest = reason.substr(lead.size());
            const Binding target{group.windowClass, std::string(rest.substr(0, rest.find('"')))};
            EXPECT_TRUE(registered.contains(target)) << target.handler << ": no window class binds it";
            const auto found = pressed.find(target);
            EXPECT_TRUE(found != pressed.end() && found->second)
                << target.handler << ": the handler it names is not pressed with a check after";
        }
        for (const char* handler : group.handlers)
        {
            const Binding binding{group.windowClass, handler};
            EXPECT_TRUE(listed.insert(binding).second) << handler << " listed twice";
            EXPECT_TRUE(registered.contains(binding)) << handler << ": no window class binds it";
            const auto found = pressed.find(binding);
            EXPECT_FALSE(found != pressed.end() && found->second)
                << handler << ": a shipped session presses and checks it, so it is stale on the list";
        }
    }
    std::string unlisted;
    for (const Binding& binding : registered)
    {
        const auto found = pressed.find(binding);
        if ((found == pressed.end() || !found->second) && !listed.contains(binding))
            unlisted += "\n" + binding.windowClass + " " + binding.handler +
                        (found == pressed.end() ? " unpressed" : " unchecked");
    }
    EXPECT_EQ(unlisted, "") << "click handlers no shipped session presses with a check after, and not listed";
    // The figures the project's status page quotes.
    std::size_t checked = 0;
    for (const Binding& binding : registered)
        if (const auto found = pressed.find(binding); found != pressed.end() && found->second)
            ++checked;
    std::printf("action census: %zu click handlers, %zu pressed with a check after; %zu listed as not pressed or "
                "checked yet, %zu as what nothing may press or check by design (%zu of them of windows no session "
                "opens), %zu debug, %zu second names of pressed handlers\n",
                registered.size(), checked, byKind[Unpressed::NotYet], byKind[Unpressed::ByDesign], unopened,
                byKind[Unpressed::Debug], byKind[Unpressed::Alias]);
}

TEST(ActionCensusTest, EveryCellActionIsPressedByAShippedSessionAndChecked)
{
    const std::vector<Press> presses = ShippedPresses();
    const std::set<Binding> registered = RegisteredClicks();
    for (const CellAction& cell : CellActions)
    {
        SCOPED_TRACE(std::string(cell.window) + " " + cell.pathEnd + ": " + cell.what);
        EXPECT_TRUE(!cell.raises || registered.contains(*cell.raises)) << "no window class binds the handler it raises";
        bool taken = false;
        bool checked = false;
        for (const Press& press : presses)
            if (Takes(cell, press))
            {
                taken = true;
                checked = checked || press.checked;
            }
        EXPECT_TRUE(taken) << "no shipped session presses it";
        EXPECT_TRUE(checked) << "no press of it is followed by a step that checks its effect";
    }
}

TEST(ActionCensusTest, EveryShadeActionIsPressedByAShippedSessionOverItsWindowAndChecked)
{
    const std::vector<Press> presses = ShippedPresses();
    const std::set<Binding> registered = RegisteredClicks();
    for (const ShadeAction& shade : ShadeActions)
    {
        SCOPED_TRACE(shade.window);
        EXPECT_TRUE(registered.contains(shade.raises)) << "no window class binds the handler it raises";
        const TypeInfo* type = WindowClass(shade.window);
        EXPECT_EQ(type ? type->name : std::string(), shade.raises.windowClass) << "not the window's own class";
        bool taken = false;
        bool checked = false;
        for (const Press& press : presses)
            if (ShadeBindingOf(press) == shade.raises)
            {
                taken = true;
                checked = checked || press.checked;
            }
        EXPECT_TRUE(taken) << "no shipped session taps the shade over it";
        EXPECT_TRUE(checked) << "no tap of it is followed by a step that checks its effect";
    }
    // Over a window the table does not list, or at another path, a tap raises no shade action.
    const Press unlisted{std::string(ShadePath), std::nullopt, true, std::string(ShadePath), "ui_win_package"};
    EXPECT_FALSE(ShadeBindingOf(unlisted));
    const Press elsewhere{"ui_win_playerlevelup/bg", std::nullopt, true, "ui_win_playerlevelup/bg",
                          "ui_win_playerlevelup"};
    EXPECT_FALSE(ShadeBindingOf(elsewhere));
}

// The reasons the list gives most.
constexpr const char* NoRuleCloseWidget = "not pressed yet: no widget of the window's template bears its name; the "
                                          "rule view it would hide closes by its own button";
constexpr const char* RuleViewClosesItself =
    "not pressed yet: nothing may press it, by design: the rule view it would hide is the rule window "
    "\"ui_win_rule\" under it, whose close and shade wrappers hide the view themselves, and no widget of this "
    "window's template bears the handler's name";
constexpr const char* LegionByName =
    "not pressed yet: no shipped session opens a window of this class, by design: it opens by name only, and no "
    "shipped script names it (the legion's mail and declaration change on the home's own pages)";
constexpr const char* ToStrengthen =
    "not pressed yet: nothing may press it with a check after, by design: it changes to \"ui_win_Strengthen\", and "
    "nothing gives the window (no behaviour, widgets or template), so the press ends on \"the window template is "
    "missing\"";

// The one list of the click handlers that window classes register and no shipped session presses with a check after
// it, window class by window class, each with its reason. A handler a session comes to press and check is stale
// here and fails the census, as does one no class registers any more.
const std::vector<UnpressedActions>& UnpressedList()
{
    using enum Unpressed;
    static const std::vector<UnpressedActions> list = {
        {"ActivityPvebattleendZevUIManager",
         ByDesign,
         "not pressed yet: nothing may press it, by design: the activity stage's end window keeps its refight button "
         "hidden (an activity stage starts again from its detail)",
         {"OnreFightZevClick"}},
        {"BaseZevUIManager",
         ByDesign,
         "not pressed yet: nothing may press it, by design: no widget of the templates of windows built on the base bears "
         "its name (\"ExclusiveForge\", \"Home\"); the forge opens from a general's detail by the detail's own button",
         {"OnExclusiveForgeZevClick", "OnHomeZevClick"}},
        {"BattleEndManager", ByDesign, ToStrengthen, {"OnToStrongZevClick"}},
        {"ChangeLanguageZevUIManager",
         ByDesign,
         "not pressed yet: no shipped session opens a window of this class, by design: its only opener, the start "
         "window's language button, is hidden at the window's set-up and stays hidden",
         {"OnBtnCloseZevClick"}},
        {"ChooseFirstWujiang",
         ByDesign,
         "not pressed yet: no shipped session opens a window of this class, by design: no window opens the first "
         "general's choice by name, and neither the shipped window name map nor a shipped script names it (a new role "
         "names itself and goes to the main city)",
         {"OnConfirmNickNameZevClick", "Onwujiang1ZevClick", "Onwujiang2ZevClick", "Onwujiang3ZevClick"}},
        {"ConquerZevUIManager",
         Alias,
         "another name of \"OnGetAllAwardBtnZevClick\", which the detail's \"GetAllAwardBtn\" raises; no widget bears "
         "this name",
         {"OnGetAllRewardZevClick"}},
        {"ConquerZevUIManager",
         Alias,
         "another name of \"OnGetAwardBtnZevClick\", which the detail's \"GetAwardBtn\" raises; no widget bears this "
         "name",
         {"OnGetRewardZevClick"}},
        {"ConquerZevUIManager",
         Alias,
         "another name of \"OnappointBtnZevClick\", which the detail's \"appointBtn\" raises; no widget bears this "
         "name",
         {"OnQuickAppointTipBtnZevClick"}},
        {"ConquerZevUIManager",
         Alias,
         "another name of \"OnLevelUpBtnZevClick\", which the detail's \"LevelUpBtn\" raises; no widget bears this "
         "name",
         {"OnStateLevelUpZevClick"}},
        {"ConquerZevUIManager",
         Alias,
         "another name of \"OnstateAwardBtnZevClick\", which the map's \"stateAwardBtn\" raises; no widget bears this "
         "name",
         {"OnStateRewardBtnZevClick"}},
        {"CountryWarBattleEndZevUIManager", ByDesign, ToStrengthen, {"OnToStrongZevClick"}},
        {"ExclusiveForgeZevUIManager", ByDesign, RuleViewClosesItself, {"OnRuleCloseZevClick"}},
        {"MeleePvpRankZevUIManager",
         ByDesign,
         "not pressed yet: nothing may press it, by design: it hides the ranking's generals panel, which the "
         "template keeps hidden and nothing of the window shows (a row's detail opens the player's detail window "
         "instead)",
         {"OnstretchZevClick"}},
        {"PVETestZevUIManager",
         Debug,
         "the debug screen that fights a chosen test level: nothing in the program opens it, by design",
         {"OnBeginFhtZevClick", "OnCloseBtnZevClick", "OnPveCheckZevClick"}},
        {"WuJiangInheritZevUIManager",
         ByDesign,
         "not pressed yet: nothing may press it, by design: the window's only opener, the general detail's inherit "
         "button, hands it the detail's chosen general for the left slot, whose filling hides the left add button "
         "(the left general's own button opens the same choice)",
         {"OnLeftAddBtnZevClick"}},
        {"WuJiangInheritZevUIManager", ByDesign, RuleViewClosesItself, {"OnRuleCloseZevClick"}},
        {"alwaysattackZevUIManager",
         ByDesign,
         RuleViewClosesItself,
         {"OnRulerCloseBtnZevClick", "OnRulerStretchZevClick"}},
        {"choosePayWayZevUIManager",
         ByDesign,
         "not pressed yet: no shipped session opens a window of this class, by design: the payment hand-over opens it "
         "only behind its two web order switches, which are off in this configuration",
         {"OnCloseBtnZevClick", "OnapBtnZevClick", "OnwcBtnZevClick"}},
        {"exploreZevUIManager", ByDesign, RuleViewClosesItself, {"OnRuleCloseZevClick"}},
        {"guajiZevUIManager",
         Debug,
         "the idle battle's debug button: it asks the server for a debug fight of fixed generals",
         {"OngmBtnZevClick"}},
        {"hengsaoZevUIManager", ByDesign, RuleViewClosesItself, {"OnRuleCloseZevClick"}},
        {"horsepackageZevUIManager",
         ByDesign,
         "not pressed yet: no shipped session opens a window of this class, by design: its only opener is the horse "
         "tab of the inventory's bottom bar, which only the horse bag itself shows",
         {"OnCloseDecomposeBtnZevClick", "OnSureDecomposeBtnZevClick", "OncompoundZevClick", "OndecomposeZevClick"}},
        {"hubaoZevUIManager", ByDesign, RuleViewClosesItself, {"OnRuleCloseZevClick"}},
        {"huodongZevUIManager",
         ByDesign,
         "not pressed yet: by design its handler does nothing (the window leaves the pay gift to its other entries), "
         "so a press shows nothing a step could check",
         {"OnpaygiftBtnZevClick"}},
        {"legionMailZevUIManager",
         ByDesign,
         LegionByName,
         {"OnClearMailZevClick", "OnCloseZevClick", "OnSendMailZevClick"}},
        {"legiondecZevUIManager", ByDesign, LegionByName, {"OnCloseZevClick", "OnSureBtnZevClick"}},
        {"legionwarbattleendZevUIManager", ByDesign, ToStrengthen, {"OnToStrongZevClick"}},
        {"mainZevUIManager",
         ByDesign,
         "not pressed yet: nothing may press it, by design: the main city screen holds no dialogue box (none of its "
         "widgets is one), so no widget bears the names of the box's confirm and shade",
         {"OndialogstretchZevClick", "OndialogsureZevClick"}},
        {"mainZevUIManager",
         ByDesign,
         "not pressed yet: nothing may press it, by design: it answers a pick of Zhang Fei's model in the city's "
         "scene, which nothing in the program puts there (its loader has no caller, and no shipped script names it), "
         "and its handler does nothing a step could check",
         {"OnZhangfeiZevClick"}},
        {"mainplayerinfoZevUIManager",
         ByDesign,
         "not pressed yet: by design nothing shows the name panel it hides: the window hides it on opening, and its "
         "name button opens the renaming window",
         {"OncancelBtnZevClick", "OnnickNameCloseBtnZevClick", "OnnickNameStretchZevClick"}},
        {"mainplayerinfoZevUIManager",
         ByDesign,
         "not pressed yet: nothing a press does may be checked, by design: it hands the player id to the platform's "
         "clipboard, which the desktop bridge answers with nothing the game shows",
         {"OnCopyBtnZevClick"}},
        {"mainplayerinfoZevUIManager",
         ByDesign,
         "not pressed yet: nothing a press does may be checked, by design: it forgets the login and opens the "
         "platform's user centre, which the desktop bridge answers with nothing the game shows",
         {"onUserBtnZevClick"}},
        {"playerlevelupunlockZevUIManager",
         ByDesign,
         "not pressed yet: nothing may press it, by design: no window opens the unlock popup (the level-up popup "
         "shows the level's first unlock in its own line)",
         {"OnGotoZevClick", "OnStretchZevClick"}},
        {"qunxiongZevUIManager", ByDesign, RuleViewClosesItself, {"OnRuleCloseZevClick"}},
        {"startZevUIManager",
         ByDesign,
         "not pressed yet: nothing may press it, by design: the template hides the Facebook login, which the desktop "
         "bridge does not offer",
         {"OnFacebookLoginGameZevClick"}},
        {"startZevUIManager",
         ByDesign,
         "not pressed yet: nothing may press it, by design: the platform's login panel shows only when the login goes "
         "through the platform's bridge, which the desktop has none of (the sessions log in by the game's own account "
         "panel)",
         {"OnLoginGameZevClick"}},
        {"startZevUIManager",
         ByDesign,
         "not pressed yet: nothing may press it, by design: the start window hides its language button, as the "
         "language window it opens is hidden",
         {"OnLanguageBtnZevClick"}},
        {"startZevUIManager",
         ByDesign,
         "not pressed yet: nothing a press does may be checked, by design: it opens the record page in the platform's "
         "browser, which the desktop bridge answers with nothing the game shows",
         {"OnrecordBtnZevClick"}},
        {"summonZevUIManager",
         ByDesign,
         "not pressed yet: nothing may press it, by design: the window keeps the backdrop it answers hidden, and the "
         "result view it would put away is never shown",
         {"OnBackgroundZevClick"}},
        {"tongtianZevUIManager", ByDesign, RuleViewClosesItself, {"OnRuleCloseZevClick"}},
        {"unhunterZevUIManager",
         ByDesign,
         "not pressed yet: nothing may press it, by design: nothing in the program opens the in-game page frame (the "
         "record and the payment pages open in the external browser)",
         {"OnCloseZevClick"}},
        {"wujiangdetailZevUIManager",
         ByDesign,
         "not pressed yet: by design its handler does nothing, so a press shows nothing a step could check, and the "
         "detail's background takes no tap",
         {"OnBackgroundZevClick"}},
        {"wujiangdetailZevUIManager",
         ByDesign,
         "not pressed yet: nothing may press it with a check after, by design: it opens \"ui_win_MagicWeapon\", and "
         "nothing gives the window (no behaviour, widgets or template of its own), so the press ends on \"the window "
         "template is missing\"",
         {"OnMagicWeaponBtnZevClick"}},
        {"xianrenZevUIManager",
         ByDesign,
         "not pressed yet: nothing a press does may be checked, by design: the immortal's attack and life buff "
         "buttons have empty handlers (the window uses neither the mode state's buffs nor their request)",
         {"OnAttackZevClick", "OnLifeZevClick"}},
    };
    return list;
}
} // namespace
} // namespace zev
