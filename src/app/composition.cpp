/*
 * Binds the hooks that the program's libraries call to the code that answers them, and reports
 * which hooks are bound. ComposeProgram runs the install functions in a fixed order, then fills
 * two hooks with lambdas of its own. The queries and reports ask ListHooks afresh on each call, so
 * they show the bindings of that moment and say little before composition. A small table of
 * "Registry.name" strings splits the empty hooks into those left empty for a stated reason and
 * those still waiting.
 */
#include "app/composition.h"

#include "api/facade_hooks.h"
#include "app/table_boot.h"
#include "battle/battle_hooks.h"
#include "boot/boot_hooks.h"
#include "boot/desktop_sdk_host.h"
#include "city/city_hooks.h"
#include "city/city_install.h"
#include "core/hook_registry.h"
#include "events/events_install.h"
#include "generals/cards/wujiang_detail_battle_links.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "generals/cards/wujiang_hints.h"
#include "generals/cards/zev_destiny_helper.h"
#include "generals/recruit/recruit_install.h"
#include "guide/zev_new_guide_controller.h"
#include "legion/war/legion_war_install.h"
#include "modes/modes_install.h"
#include "nationwar/nation_war_hooks.h"
#include "shop/shop_install.h"
#include "ui/ui_hooks.h"
#include "ui/window_hooks.h"

#include <algorithm>
#include <iterator>

namespace zev
{
void ComposeProgram()
{
    // Lowest layer first: where two libraries answer one hook, the higher one's answer stands.
    InstallUiHooks();
    InstallFacadeHooks();
    InstallBootHooks();
    InstallDesktopSdkHost();
    InstallTableRoot();
    InstallBattleHooks();
    InstallCityHooks();
    ZevDestinyHelper::RegisterHooks();
    RegisterWuJiangHints();
    WuJiangDetailHooks::RegisterProgramHooks();
    RegisterBattleEndDetailLinks();
    InstallRecruitHooks();
    RegisterNationWarHooks();
    InstallModes();
    InstallShopHooks();
    InstallEventsHooks();
    // The lambdas below capture nothing and look the guide up on each call, so they can be bound
    // before a guide exists and follow a later one. Without a guide the answers are false and 0.
    InstallLegionWarHooks();
    // The guide sits above the city and links none of it: the program ties the city's questions to it.
    CityHooks::guideIsHinting = []
    {
        const ZevNewGuideController* guide = ZevNewGuideController::instance();
        return guide && guide->IsHinting();
    };
    CityHooks::guideCurrentId = []
    {
        const ZevNewGuideController* guide = ZevNewGuideController::instance();
        return guide ? guide->CurrentGuideID() : 0;
    };
}

namespace
{
/// The seams zev leaves empty on purpose, each with why: their callers answer themselves while they are empty.
struct OnPurpose
{
    std::string_view hook;
    std::string_view why;
};
// Each entry must spell the hook exactly as registry, dot and name, because the lookup compares
// whole strings. After a hook is renamed, its old entry no longer matches and the reports list it
// as waiting. The views point at string literals, which last as long as the program.
constexpr OnPurpose EmptyOnPurpose[] = {
    {"WindowHooks.ShowChatWindow", "nothing calls it: the chat overlay shows itself"},
    {"WPHostHooks.doLogin", "a Windows Phone host binds it: the desktop has none"},
    {"WPHostHooks.doPay", "a Windows Phone host binds it: the desktop has none"},
    {"WPHostHooks.doEnterGame", "a Windows Phone host binds it: the desktop has none"},
};

// The pointer leads into the constant table, so callers may keep it; null means the name is not
// listed.
const OnPurpose* FindOnPurpose(std::string_view hook)
{
    const auto* found = std::find_if(std::begin(EmptyOnPurpose), std::end(EmptyOnPurpose),
                                     [hook](const OnPurpose& seam) { return seam.hook == hook; });
    return found == std::end(EmptyOnPurpose) ? nullptr : found;
}
} // namespace

// Looks only at the table, not at the registry: a listed hook that has since been bound still
// gives true.
bool IsEmptyOnPurpose(std::string_view hook)
{
    return FindOnPurpose(hook) != nullptr;
}

std::vector<std::string> EmptyHooks()
{
    std::vector<std::string> empty;
    for (const HookInfo& hook : ListHooks())
        if (hook.empty)
            empty.push_back(hook.registry + "." + hook.name);
    return empty;
}

void ReportHooks(std::FILE* out)
{
    // One list serves both passes, so the width and the counts fit the rows printed below.
    const std::vector<HookInfo> hooks = ListHooks();
    std::size_t width = 0;
    std::size_t bound = 0;
    for (const HookInfo& hook : hooks)
    {
        // The 1 is for the dot: "WPHostHooks" and "doPay" make 11 + 1 + 5 = 17 columns.
        width = std::max(width, hook.registry.size() + 1 + hook.name.size());
        bound += hook.empty ? 0 : 1;
    }
    std::fprintf(out, "zev: hooks (%zu): %zu bound, %zu empty\n", hooks.size(), bound, hooks.size() - bound);
    for (const HookInfo& hook : hooks)
    {
        const std::string name = hook.registry + "." + hook.name;
        // Binding is tested before the table, so a listed hook that something has bound shows its
        // binder and not the reason for being empty.
        std::string state;
        if (!hook.empty)
            state = hook.binder.empty() ? "bound by no recorded line" : hook.binder;
        else if (const OnPurpose* seam = FindOnPurpose(name))
            state = "empty on purpose: " + std::string(seam->why);
        else
            state = "empty: waits for a feature not built yet";
        // The star takes the column width from an int argument, hence the cast; the minus pads on
        // the right, so the states line up.
        std::fprintf(out, "  %-*s  %s\n", static_cast<int>(width), name.c_str(), state.c_str());
    }
}

void ReportEmptyHooks(std::FILE* out)
{
    std::string waiting;
    std::string seams;
    std::size_t waitingCount = 0;
    std::size_t seamCount = 0;
    for (const std::string& name : EmptyHooks())
    {
        // The same test picks both the list and the counter, which keeps each printed number equal
        // to the names beside it. The separator goes in only once a list has a name: "A.x", then
        // "A.x, B.y".
        const bool seam = IsEmptyOnPurpose(name);
        std::string& names = seam ? seams : waiting;
        names += (names.empty() ? "" : ", ") + name;
        ++(seam ? seamCount : waitingCount);
    }
    std::fprintf(out,
                 "zev: %zu hooks wait for features not built yet: %s; %zu are empty on purpose (their callers "
                 "answer themselves): %s\n",
                 waitingCount, waiting.empty() ? "none" : waiting.c_str(), seamCount,
                 seams.empty() ? "none" : seams.c_str());
}
} // namespace zev
