#include "app/app_arguments.h"

#include <charconv>

namespace zev
{
std::string_view AppUsage()
{
    return "usage: zev [--server URL] [--res DIR] [--session FILE]\n"
           "       zev simulate LEVEL [--inputs FILE] [--seed N] [--out FILE] [--res DIR]\n"
           "  Without --server, starts the development server in-process on a free loopback port; then\n"
           "  connects, logs in as a new account, prints the zones and the session, loads the main data\n"
           "  and prints the player.\n"
           "  --server URL  the game server to talk to instead (\"http://host:port/\")\n"
           "  --res DIR     the folder holding config/localconfig.json (default \"res\", the source tree's);\n"
           "                simulate also reads the tables of DIR/tables\n"
           "  --session FILE after the main city, plays the session script FILE: a JSON {\"steps\": [...]} of\n"
           "                {\"tap\": PATH}, {\"waitFrames\": N}, {\"waitSeconds\": S}, {\"expect\": WINDOW,\n"
           "                \"within\": FRAMES}, {\"close\": WINDOW}, {\"battle\": {\"daguan\": N, \"xiaoguan\": N}};\n"
           "                one line per step; a step that cannot be done ends the run with status 1\n"
           "                (res/sessions/tour.json walks the built windows)\n"
           "  -h, --help    this text\n"
           "  simulate runs the battle of LEVEL (a local level file, or its readable JSON source ending in\n"
           "  \".json\") headless on the virtual clock, without a server, and writes its result as JSON.\n"
           "  Exit status 0 when the battle ended, 3 when it did not end within its frame limit.\n"
           "  --inputs FILE recorded inputs: a JSON list of {\"frame\", \"action\", \"unit\"} (release, auto_on,\n"
           "                auto_off, skip, timeout), frames counted from the battle's start\n"
           "  --seed N      replaces the level's random seed\n"
           "  --out FILE    writes the result there instead of to the standard output\n"
           "  The shipped levels are in res/levels: the campaign's stages level_<chapter>_<stage>.json, one\n"
           "  level of each battle mode (level_def, level_endless, level_limitboss, level_pvp,\n"
           "  level_showskill, level_worldboss), the special levels spec1 to spec5 and the skill preview's\n"
           "  showSkill; res/levels/inputs holds recorded inputs (spec5_tap.json plays the prologue).\n";
}

namespace
{
Result<int32_t> ParseSeed(std::string_view text)
{
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return MakeError("--seed takes a whole number from -2147483648 to 2147483647, not \"" + std::string(text) +
                         "\"");
    return value;
}
} // namespace

Result<AppArguments> ParseAppArguments(std::span<const char* const> arguments)
{
    AppArguments parsed;
    std::size_t i = 0;
    if (!arguments.empty() && std::string_view(arguments[0]) == "simulate")
    {
        parsed.command = AppArguments::Command::Simulate;
        i = 1;
    }
    const bool simulate = parsed.command == AppArguments::Command::Simulate;
    for (; i < arguments.size(); ++i)
    {
        const std::string_view arg = arguments[i];
        if (arg == "-h" || arg == "--help")
        {
            parsed.help = true;
            continue;
        }
        if (simulate && !arg.starts_with("-"))
        {
            if (!parsed.level.empty())
                return MakeError("simulate takes one level, not also \"" + std::string(arg) + "\"");
            parsed.level = arg;
            continue;
        }
        const bool known = arg == "--res" || (simulate ? arg == "--inputs" || arg == "--seed" || arg == "--out"
                                                       : arg == "--server" || arg == "--session");
        if (!known)
            return MakeError("unknown option \"" + std::string(arg) + "\"" + (simulate ? " of simulate" : ""));
        if (i + 1 == arguments.size())
            return MakeError(std::string(arg) + " needs a value");
        const std::string_view value = arguments[++i];
        if (value.empty())
            return MakeError(std::string(arg) + " needs a value, not an empty text");
        if (arg == "--server")
            parsed.server = value;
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
            auto seed = ParseSeed(value);
            if (!seed)
                return seed.error();
            parsed.seed = *seed;
        }
    }
    if (simulate && parsed.level.empty() && !parsed.help)
        return MakeError("simulate needs a LEVEL file");
    return parsed;
}
} // namespace zev
