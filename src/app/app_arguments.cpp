/*
 * Turns the words after the program's name into one AppArguments value, or into an error text that
 * can go to the terminal. One option table drives the parsing: a word is looked up in it, checked
 * against the command in use, and then either sets a flag or takes the next word as its value. A
 * leading "simulate" switches the command, which changes both the options accepted and how a bare
 * word is read. Rules that tie two options together are checked after the loop, since they may
 * come in either order. The usage texts are literals kept by hand beside the table.
 */
#include "app/app_arguments.h"

#include "app/failure_text.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace zev
{
namespace
{
// Printed under a refused command line, so it carries no line end of its own. AppUsage repeats the
// same words as its first line; an option added for a run has to go into both by hand.
constexpr std::string_view RunUsageLine =
    "usage: zev [--server URL] [--res DIR] [--data DIR] [--account NAME] [--session FILE] [--json] [--hooks]";
// Paired in the same way with the second line of AppUsage, where blanks stand in place of
// "usage:". A test compares this line to the letter.
constexpr std::string_view SimulateUsageLine =
    "usage: zev simulate LEVEL [--inputs FILE] [--seed N] [--out FILE] [--res DIR] [--data DIR]";

// The values of a row are the name, whether a value follows, whether a run takes it and whether
// simulate takes it. So {"--seed", true, false, true} wants a value after it and is refused
// without "simulate". A new row also needs its own branch in ParseAppArguments: an unhandled flag
// would set help there, and an unhandled option with a value would be read as the seed.
constexpr AppOption Options[] = {
    {"--server", true, true, false},  {"--res", true, true, true},      {"--data", true, true, true},
    {"--account", true, true, false}, {"--session", true, true, false}, {"--json", false, true, false},
    {"--hooks", false, true, false},  {"--help", false, true, true},    {"-h", false, true, true},
    {"--inputs", true, false, true},  {"--seed", true, false, true},    {"--out", true, false, true},
};
} // namespace

// The span points at the constexpr table, which has static storage, so a caller may keep it and
// the names in it for the whole run. The names come from string literals and so end in a zero
// byte, which the test that passes name.data() as an argument relies on.
std::span<const AppOption> AppOptions()
{
    // The array converts to a span that carries its length, so a new row needs no count changed
    // here.
    return Options;
}

// The wording is held by checks in app_test.cpp: a line may have at most 110 characters, an option
// has to start its line after two blanks, and the words of a session script have to stand in
// double quotes. A new option, step action or script key must therefore be described here as well,
// or the test of the help fails.
std::string_view AppUsage()
{
    // Adjacent literals are joined into one, so each line has to bring its own line end, the last
    // one included; a forgotten one runs two lines together. The result is a view of static text
    // and nothing is allocated.
    return "usage: zev [--server URL] [--res DIR] [--data DIR] [--account NAME] [--session FILE] [--json] [--hooks]\n"
           "       zev simulate LEVEL [--inputs FILE] [--seed N] [--out FILE] [--res DIR] [--data DIR]\n"
           "  Without --server, starts the development server in-process on a free loopback port; then\n"
           "  connects, registers and logs in a new account (or the one of --account), prints the zones, enters the\n"
           "  newest zone, names a new role, prints the main city and the main data, plays the session if one\n"
           "  is given, and ends with the hooks still empty. Exit status 0 when the run got through, 1 when a\n"
           "  step failed (said on the error stream), 2 for a command line it does not take.\n"
           "  --server URL  the game server to talk to instead: \"http://host:port/\" (or https), such as a\n"
           "                zev_devserver started on its own\n"
           "  --res DIR     the folder holding config/localconfig.json (default \"res\", the source tree's);\n"
           "                simulate also reads the tables of DIR/tables\n"
           "  --data DIR    the folder of the client's whole state: its key store, preferences and unpacked\n"
           "                packs (DIR/persistent) and its temporary files (DIR/temporary); made if missing.\n"
           "                Default: $ZEV_DATA_ROOT when set, else $XDG_DATA_HOME/zev (~/.local/share/zev) with\n"
           "                the temporary files in the system's temporary folder. Two runs with two data\n"
           "                folders share nothing; a run on a folder another run is using is refused\n"
           "  --account NAME logs in as NAME, an account an earlier run registered with the same data folder\n"
           "                and server (each run prints the account it registered), instead of registering one;\n"
           "                with --server only: the in-process development server keeps no accounts between runs\n"
           "  --session FILE after the main city, plays the session script FILE, a JSON object\n"
           "                {\"steps\": [...]} with an optional \"note\" (a text) and \"server\" section\n"
           "                {\"newRoleLevel\": N, \"stagesPassed\": N}: the level (1 to 100) and the campaign\n"
           "                stages passed (0 to 30) that the in-process development server gives the new role,\n"
           "                and an optional \"reviewTag\": N, the review tag of its first connect (0: none), and\n"
           "                \"testMode\": true, the first connect's test mode (the audit language), and\n"
           "                \"realName\": true, each login asking for the account's real-name registration; with\n"
           "                --server, start zev_devserver with --new-role-level N --stages-passed N --review-tag N\n"
           "                (and --test-mode, --real-name)\n"
           "                instead: a session a zev_devserver does not match stops before its first step,\n"
           "                naming each option that differs and the command line that matches.\n"
           "                An optional \"start\" puts the first step elsewhere: \"startWindow\" at the start\n"
           "                window before any login, \"prologue\" at the new role's prologue (the in-process\n"
           "                server asks for one; zev_devserver with --prologue); the steps then walk the rest\n"
           "                of the way in, and the run ends with them. \"mainCity\" (the default) starts at the\n"
           "                main city of the named role.\n"
           "                Each step is one object with one action and an optional \"note\" (a text):\n"
           "                  {\"tap\": PATH}  the shown widget at PATH (\"ui_win_main/bottomwindow/bottom/\n"
           "                    buttons/Package\"; \"name[N]\" after the first name: the N-th shown child of that\n"
           "                    name, one of a list's rows; \"name[=TEXT]\": the shown child of that name whose\n"
           "                    shown label reads TEXT), at its centre; where another widget covers that, at\n"
           "                    the first point of it that shows (a grid over it, row by row from the top left),\n"
           "                    which the step's line says\n"
           "                  {\"type\": PATH, \"text\": TEXT}  clears the input at PATH and types TEXT as a player does\n"
           "                    (\"{run}\" in TEXT: eight hex digits of the run's own, for a name no earlier run took)\n"
           "                    with \"private\": true, TEXT is personal (a real name, an identity number): the\n"
           "                    step's line and messages give only its length, as for a password field\n"
           "                  {\"place\": ROW_PATH, \"slot\": SLOT_PATH}  taps a general's row (a path with\n"
           "                    \"name[=TEXT]\", its list scrolled to it when out of view) into the formation;\n"
           "                    the slot must then show TEXT\n"
           "                  {\"scrollTo\": ROW_PATH}  scrolls the list that holds the row (a path with\n"
           "                    \"name[=TEXT]\") to its end and back to its start until the row shows\n"
           "                  {\"focus\": BOOL}  the program gains (true) or loses (false) the focus, as when the\n"
           "                    player comes back from the payment platform's screen\n"
           "                  {\"newNameIfTaken\": true}  after the naming window's confirm: while an alert says the\n"
           "                    name is taken, closes it, draws another name and confirms again\n"
           "                  {\"devState\": {\"legion\": NAME}}  asks the development server to put the role in the\n"
           "                    legion NAME (founding it when none has that name; \"{run}\" in NAME as in TEXT), then\n"
           "                    loads the main data again;\n"
           "                    {\"mail\": TITLE} puts a mail of that title with an attachment in the mailbox;\n"
           "                    {\"chatType\": N} gives the main data chat type N (0 to 6; 0 opens no chat);\n"
           "                    {\"legionLevel\": N} sets the role's legion's level (1 to 10);\n"
           "                    {\"legionWarStep\": STEP} moves its guild war to \"register\", \"prepare\" or \"fight\";\n"
           "                    {\"generals\": [NAME, ...]} grants those generals at the level of the role's best one;\n"
           "                    {\"sworn\": [NAME, ...]} marks those generals of the role sworn;\n"
           "                    {\"courting\": [NAME, ...]} has the role court those generals, no gift given yet;\n"
           "                    {\"swornLevel\": N} puts each sworn general of the role at relation level N\n"
           "                    (1 to 50);\n"
           "                    {\"killPoints\": N} gives each general of the role N kill points (0 to\n"
           "                    100000), his kill rank kept;\n"
           "                    {\"descendants\": [STAGE, ...]} gives the role one descendant at each stage (0 a\n"
           "                    newborn, 1 grown up, 2 in training, 3 trained, 4 married; 1 to 5 of them);\n"
           "                    {\"mainGeneral\": NAME} has the main city show general NAME's preview at its start\n"
           "                    (\"\" none); {\"mainGeneralType\": N} has that preview lead to gain place N (0 to\n"
           "                    10); {\"bond\": [NAME, ...]} lists a bond of 2 to 5 generals in the main\n"
           "                    data's rules ([] none);\n"
           "                    {\"payType\": N} gives the main data pay type N (0 to 4; 0 pays by the platform);\n"
           "                    {\"friend\": NAME} makes the sample player NAME the role's friend;\n"
           "                    {\"friendApply\": NAME} has the sample player NAME ask the role for friendship;\n"
           "                    {\"chatLine\": NAME} has the sample player NAME say a line in the zone's chat;\n"
           "                    {\"horse\": NAME} has the role's general NAME ride a horse of the stable;\n"
           "                    {\"convoy\": NAME} puts a convoy of the sample player NAME on the escort's road;\n"
           "                    {\"arenaAttacker\": NAME} makes the sample player NAME a winner against the role's\n"
           "                    arena defence, in its fight records; {\"kingAttacker\": NAME} the same in the king\n"
           "                    mode, with three formations of his own; {\"arenaFightsSpent\": N} spends N of the\n"
           "                    day's five arena fights (1 to 5);\n"
           "                    {\"alwaysAttackRun\": true} has one of the day's two always-attack runs under way\n"
           "                    at its first chapter, the other left;\n"
           "                    {\"meleeGradeDue\": true} puts the role's melee score one win short of his next\n"
           "                    grade (the mode entered);\n"
           "                    {\"signedDays\": N} signs the role in on the month's first N days before today (1\n"
           "                    to 29);\n"
           "                    {\"goalWeekEnded\": true} has the goal week at its seventh day, every goal taken, so\n"
           "                    its total reward is due;\n"
           "                    {\"carnival\": [TYPE, ...]} lists one carnival activity of each type ([] restores\n"
           "                    the sample's own);\n"
           "                    {\"specialDrop\": ITEM} adds the idle mode's row to ITEM's drop guide;\n"
           "                    {\"stageDrop\": ITEM} adds the first chapter's stages to ITEM's drop guide;\n"
           "                    {\"wiseSkillStageFull\": SKILL} has the strategist skill SKILL active at its\n"
           "                    stage's last level, with the fragments and material of its advance;\n"
           "                    {\"baZhenTuLayer\": N} puts the role on the eight-array's layer N (2 to 8),\n"
           "                    every array of it passed and its chest due;\n"
           "                    {\"trigramPotions\": N} gives the role N more potions of each kind for the\n"
           "                    trigrams and their centre (1 to 99);\n"
           "                    {\"trumpets\": N} gives the role N small trumpets (1 to 99), a chat line's cost;\n"
           "                    {\"legionPacket\": GOLD} sends a red packet of GOLD gold (1 to 10000) in five\n"
           "                    shares into the role's legion; {\"legionMember\": NAME} puts the sample player\n"
           "                    NAME in the role's legion as a soldier; {\"otherLegion\": NAME} has the sample\n"
           "                    player NAME found a legion of his name, which the role is not in;\n"
           "                    {\"cards\": [CARD, ...]} buys the cards \"month\", \"lifetime\" as a recharge does;\n"
           "                    {\"createRoleGiftDue\": true} has the next new-role gift due now;\n"
           "                    {\"tomorrowGiftDue\": true} has the tomorrow gift due now, as on the next day;\n"
           "                    {\"offers\": [OFFER, ...]} offers \"huodong\", \"buyGift\", \"leiJiLogin\",\n"
           "                    \"eatWatermelon\" in the main data ([] none);\n"
           "                    {\"levelUpIn\": N} puts the role N experience (1 to 99) short of his next level;\n"
           "                    {\"warEncounter\": true} lets bandits of the personal event hold the role's main\n"
           "                    war team for an hour; {\"conquered\": N} conquers the conquest's states 1 to N;\n"
           "                    {\"conquestEarned\": N} the same, each state having earned its next level's boom\n"
           "                    and 500 revenue to collect;\n"
           "                    {\"reviewPay\": true} flags the review payment in the main data (review mode)\n"
           "                    {\"platformPays\": true} the payment platform confirms each order handed to it\n"
           "                    {\"rechargeOnLoss\": LEVEL} has a battle lost below LEVEL (1 to 100) show recharge\n"
           "                    and takes the first-recharge gift\n"
           "                  {\"waitFrames\": N}  N frames (0 to 108000, an hour at 30 frames a second)\n"
           "                  {\"waitSeconds\": S}  S seconds of game time (0 to 3600)\n"
           "                  {\"expect\": WINDOW, \"within\": FRAMES}  the window open within FRAMES frames\n"
           "                  {\"page\": \"WINDOW/PAGE\", \"within\": FRAMES}  a page shown inside an open window\n"
           "                  {\"toast\": TEXT, \"within\": FRAMES}  a toast reading TEXT, shown since the step it\n"
           "                    checks began (the last one before it that neither waits nor checks) or within\n"
           "                    FRAMES frames; {\"alert\": TEXT} the same of an alert, read as \"TITLE: CONTENT\"\n"
           "                  {\"gone\": PATH, \"within\": FRAMES}  the window, or the widget at PATH, shown when the\n"
           "                    step it checks began, no longer shown within FRAMES frames\n"
           "                  {\"toggled\": PATH, \"on\": BOOL, \"within\": FRAMES}  the toggle at PATH shows its\n"
           "                    mark (true) or none (false) within FRAMES frames\n"
           "                  {\"moved\": PATH, \"within\": FRAMES}  the widget at PATH, shown when the step it\n"
           "                    checks began, stands at another point of the screen within FRAMES frames\n"
           "                  {\"close\": WINDOW}  closes the window, which must be the current one\n"
           "                  {\"battle\": {\"daguan\": N, \"xiaoguan\": N}, \"within\": FRAMES}  plays that\n"
           "                    campaign stage as a player starts it: the chapter map opened on the stage,\n"
           "                    its detail (a window the map opens over it closed) and its challenge button,\n"
           "                    through the battle launcher until its end window\n"
           "                  {\"show\": WINDOW}  prints the open window's shown widgets, one line each: its tap\n"
           "                    path, its kind and what it shows (text, sprite, button state, toggle, value)\n"
           "                \"within\" (1 to 108000) is optional: default the run's own bound, from the request\n"
           "                time-out, at most 108000 frames.\n"
           "                Any step may add \"refused\": {REQUEST: CODE, ...}, the requests it expects the server to\n"
           "                refuse with those codes; a refusal it does not name, or one it names that does not\n"
           "                come, fails it.\n"
           "                One line per step; a step that cannot be done ends the run with status 1\n"
           "                (res/sessions/tour.json walks the built windows; res/sessions/ holds the others)\n"
           "  --json        with --session: each step's line is one JSON object on the output instead\n"
           "                ({\"step\", \"action\", \"ok\", \"line\" or \"error\"; a show step's \"window\" and\n"
           "                \"widgets\"}), the other lines unchanged\n"
           "  --hooks       before the last line, every hook of the program, one line each: \"Registry.name\",\n"
           "                then the file:line that bound it, or why it is empty (waiting for a feature not\n"
           "                built yet, or empty on purpose); the hooks are as the run left them\n"
           "  -h, --help    this text\n"
           "  The environment's ZEV_DATA_ROOT=DIR works as --data DIR; --data wins over it.\n"
           "  simulate runs the battle of LEVEL (a local level file, or its readable JSON source ending in\n"
           "  \".json\") headless on the virtual clock, without a server, and writes its result as JSON. It\n"
           "  unpacks the shipped packs into a temporary folder of its own, removed at its end (one a killed\n"
           "  run left is removed by the next run).\n"
           "  Exit status 0 when the battle ended, 1 when something it needs is missing or damaged (the level,\n"
           "  the inputs, a shipped pack, the tables: nothing is played), 2 for a command line it does not\n"
           "  take, 3 when the battle did not end within its frame limit.\n"
           "  --inputs FILE recorded inputs: a JSON list of {\"frame\", \"action\", \"unit\"} (release, auto_on,\n"
           "                auto_off, skip, timeout), frames counted from the battle's start\n"
           "  --seed N      replaces the level's random seed\n"
           "  --out FILE    writes the result there instead of to the standard output\n"
           "  --data DIR    (or ZEV_DATA_ROOT) the simulation's own folder and its kept unpacked packs go in\n"
           "                DIR/temporary instead of the system's temporary folder; the player's state is untouched\n"
           "  The shipped levels are in res/levels: the campaign's stages level_<chapter>_<stage>.json, one\n"
           "  level of each battle mode (level_def, level_endless, level_limitboss, level_pvp,\n"
           "  level_showskill, level_worldboss), the special levels spec1 to spec5 and the skill preview's\n"
           "  showSkill, level_summon (a summoner's side routines) and level_slowprepare (a main skill's\n"
           "  prepare effects in slowed time); res/levels/inputs holds recorded\n"
           "  inputs (spec5_tap.json plays the prologue).\n";
}

std::string_view CommandUsageLine(AppArguments::Command command)
{
    // A choice between two, not a lookup: a command added to the enum would get the usage line of
    // a run until this is extended.
    return command == AppArguments::Command::Simulate ? SimulateUsageLine : RunUsageLine;
}

namespace
{
// Reads the whole text as a decimal number or refuses it. std::from_chars skips no blanks and
// takes no plus sign, so " 5" and "+5" fail, while "-7" gives -7. The locale plays no part.
Result<int32_t> ParseSeed(std::string_view text)
{
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Two tests are needed. The error code catches a text that does not start with a number and
    // one out of range, such as 2147483648. The end pointer catches a number with something behind
    // it: "12x" parses as 12 without an error but stops one character early.
    if (ec != std::errc() || end != text.data() + text.size())
        return MakeError("--seed takes a whole number from -2147483648 to 2147483647, not \"" + EscapedText(text) +
                         "\"");
    return value;
}

// Compares with ASCII ranges instead of using std::isalnum, whose answer depends on the locale and
// which must not be given a negative char. An underscore is refused, and so is the bracket that
// opens an IPv6 address such as "[::1]".
bool IsHostCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}
} // namespace

// The message goes in as it comes, so text typed by the user has to be escaped by whoever built
// it, as ParseAppArguments does. The usage line follows on a line of its own.
std::string CommandLineRefusal(std::span<const char* const> arguments, std::string_view message)
{
    // Repeats the test of the first word made in ParseAppArguments, because a refused parse
    // returns an error without the command. The empty check comes first, as element 0 of an empty
    // span must not be read. With "--json simulate" the first word is another one, so the line of
    // a run is shown.
    const bool simulate = !arguments.empty() && std::string_view(arguments[0]) == "simulate";
    return "zev: " + std::string(message) + "\n" +
           std::string(CommandUsageLine(simulate ? AppArguments::Command::Simulate : AppArguments::Command::Run)) +
           " (--help says more)\n";
}

Result<void> CheckServerAddress(std::string_view address)
{
    // Gives the refusals below one shape: the address, an example of a right one, then the reason.
    // The address is captured as a view, which holds because the lambda does not outlive this
    // call.
    const auto refused = [address](const std::string& why) -> Result<void>
    {
        // Quoted in escaped form, since the message ends up on a terminal and the address may hold
        // control characters.
        return MakeError("--server \"" + EscapedText(address) +
                         "\" is not a server address like "
                         "\"http://127.0.0.1:8080/\": " +
                         why);
    };
    std::string_view rest = address;
    if (rest.starts_with("http://"))
        rest.remove_prefix(7);
    else if (rest.starts_with("https://"))
        rest.remove_prefix(8);
    else
        return refused("it starts with neither \"http://\" nor \"https://\"");
    const std::size_t hostEnd = std::min(rest.find_first_of(":/"), rest.size());
    const std::string_view host = rest.substr(0, hostEnd);
    if (host.empty())
        return refused("it names no host");
    if (!std::all_of(host.begin(), host.end(), IsHostCharacter))
        return refused("its host holds a character other than letters, digits, '.' and '-'");
    // From here on rest is empty or starts with the ':' or '/' that ended the host.
    rest.remove_prefix(hostEnd);
    if (rest.starts_with(":"))
    {
        rest.remove_prefix(1);
        // The port runs to the next slash or, without one, to the end of the text.
        const std::size_t portEnd = std::min(rest.find('/'), rest.size());
        const std::string_view digits = rest.substr(0, portEnd);
        int32_t port = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        if (digits.empty() || digits.front() < '0' || digits.front() > '9' || ec != std::errc() ||
            end != digits.data() + digits.size() || port < 1 || port > 65535)
            return refused("its port is not a number from 1 to 65535");
        rest.remove_prefix(portEnd);
    }
    if (!rest.empty() && !rest.starts_with("/"))
        return refused("its path does not start with '/'");
    // The bounds leave out the blank, the control characters, DEL and the bytes from 0x80 up.
    // Those last ones fail whether char is signed, when they are negative, or unsigned, when they
    // lie above 0x7e.
    if (!std::all_of(rest.begin(), rest.end(), [](char c) { return c > ' ' && c < 0x7f; }))
        return refused("its path holds a space or a control character");
    return {};
}

// Returns at the first error, so one call reports one fault. An option given twice keeps its last
// value. --help does not end the reading, so a wrong option after it is still refused; it does
// lift the checks after the loop, so that help can be asked for with an incomplete command line.
Result<AppArguments> ParseAppArguments(std::span<const char* const> arguments)
{
    AppArguments parsed;
    std::size_t i = 0;
    // The command word counts in first place alone. In a run, a later "simulate" is looked up as
    // an option and refused, unless an option before it takes it as its value.
    if (!arguments.empty() && std::string_view(arguments[0]) == "simulate")
    {
        parsed.command = AppArguments::Command::Simulate;
        i = 1;
    }
    const bool simulate = parsed.command == AppArguments::Command::Simulate;
    // The body moves i once more when an option takes its value, so one pass may use up two words.
    for (; i < arguments.size(); ++i)
    {
        const std::string_view arg = arguments[i];
        // For simulate a bare word is the level; for a run it goes on to the lookup and comes back
        // as an unknown option. A word starting with '-' is treated as an option, so a level file
        // with such a name has to be given as "./-name".
        if (simulate && !arg.starts_with("-"))
        {
            // A level already stored marks this word as the second one: "simulate a.json b.json"
            // fails and names b.json.
            if (!parsed.level.empty())
                return MakeError("simulate takes one level, not also \"" + EscapedText(arg) + "\"");
            parsed.level = arg;
            continue;
        }
        // The name has to match in full. "--server=URL" is no row of the table and is refused; the
        // value has to be a word of its own.
        const auto option =
            std::find_if(std::begin(Options), std::end(Options), [&](const AppOption& o) { return o.name == arg; });
        // The end test has to come before option is read. An option of the other command is
        // refused like an unknown one, with " of simulate" added where it applies: "simulate
        // l.json --json" ends here.
        if (option == std::end(Options) || !(simulate ? option->simulate : option->run))
            return MakeError("unknown option \"" + EscapedText(arg) + "\"" + (simulate ? " of simulate" : ""));
        // The nested choice picks the field that is set. What is neither --json nor --hooks sets
        // help, which covers --help and -h.
        if (!option->takesValue)
        {
            (arg == "--json" ? parsed.json : arg == "--hooks" ? parsed.hooks : parsed.help) = true;
            continue;
        }
        // Makes the ++i below valid: when "--res" is at index 2 of 3 words, i + 1 is 3 and there
        // is nothing left to take.
        if (i + 1 == arguments.size())
            return MakeError(std::string(arg) + " needs a value");
        // The next word is taken whatever it looks like: in "--res --json" the folder is called
        // "--json" and no flag is set.
        const std::string_view value = arguments[++i];
        // In fields such as server and session an empty text means "not given", so an empty value
        // would be dropped without a word. A quoted shell variable that is not set produces one.
        if (value.empty())
            return MakeError(std::string(arg) + " needs a value, not an empty text");
        if (arg == "--server")
        {
            // Checked while parsing, so that a mistyped address is a refused command line and not
            // a failed connection later. The error is passed on unchanged, as it already names the
            // option.
            if (auto checked = CheckServerAddress(value); !checked)
                return checked.error();
            parsed.server = value;
        }
        else if (arg == "--data")
            parsed.data = value;
        else if (arg == "--account")
        {
            // The same bounds as for the path of a server address. The value is known not to be
            // empty here, which matters because std::all_of would let an empty name through.
            if (!std::all_of(value.begin(), value.end(), [](char c) { return c > ' ' && c < 0x7f; }))
                return MakeError("--account \"" + EscapedText(value) +
                                 "\" holds a space or a character other than printable ASCII");
            parsed.account = value;
        }
        else if (arg == "--res")
            parsed.res = value;
        else if (arg == "--session")
            parsed.session = value;
        else if (arg == "--inputs")
            parsed.inputs = value;
        else if (arg == "--out")
            parsed.out = value;
        else
        {
            // What remains is --seed, since the branches above cover the other options of the
            // table that take a value. A new one has to get its branch before this point.
            auto seed = ParseSeed(value);
            if (!seed)
                return seed.error();
            // The field is an optional, so a seed of 0 stays different from no seed given.
            parsed.seed = *seed;
        }
    }
    // This and the two checks below stand after the loop because an option may come before the one
    // it depends on: "--json --session s" is as good as the other order.
    if (simulate && parsed.level.empty() && !parsed.help)
        return MakeError("simulate needs a LEVEL file");
    // Empty values were refused above, so an empty server means that --server was not given. Under
    // simulate neither option can be set and the check passes.
    if (!parsed.account.empty() && parsed.server.empty() && !parsed.help)
        return MakeError("--account logs in to an account that a server kept, and the in-process development server "
                         "keeps no accounts between runs: start zev_devserver and give its address with --server URL");
    // Simulate does not take --json, so it passes this check as well. --hooks has no such
    // condition and works without a session.
    if (parsed.json && parsed.session.empty() && !parsed.help)
        return MakeError("--json shapes the lines of a session: it needs --session FILE");
    return parsed;
}
} // namespace zev
