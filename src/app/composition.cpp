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

std::vector<std::string> EmptyHooks()
{
    std::vector<std::string> empty;
    for (const HookInfo& hook : ListHooks())
        if (hook.empty)
            empty.push_back(hook.registry + "." + hook.name);
    return empty;
}

void ReportEmptyHooks(std::FILE* out)
{
    const std::vector<std::string> empty = EmptyHooks();
    std::string names;
    for (const std::string& name : empty)
        names += (names.empty() ? "" : ", ") + name;
    std::fprintf(out, "zev: %zu hooks wait for features not built yet: %s\n", empty.size(), names.c_str());
}
} // namespace zev
