#include "modes/pvp/pvp_hosting.h"

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "modes/mode_kit.h"
#include "modes/pvp/pvp_widgets.h"
#include "ui/ui_manager.h"

namespace zev
{
bool pvp::InHostingFight()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && facade->PlayerFields().InHostingFight;
}

bool pvp::CurrentIs(const std::string& name)
{
    const UIManager* current = CurrentUIWindow();
    return current && current->gameObject().name == name;
}

bool pvp::HostingSummaryDue()
{
    const ZevHttpWrapper* facade = kit::Facade();
    if (!facade || facade->PlayerFields().HostingHadFightCount < 1)
        return false;
    return facade->PlayerFields().HostingFightCount <= 0 || facade->PlayerFields().StopHostingFight;
}

void pvp::ShowHostingTips(UIManager& window, const Text& text, const std::function<void()>& stop)
{
    if (text.IsNullOrEmpty())
    {
        stop();
        return;
    }
    window.ZevShowWarning(Loc("tip"), text, Loc("sure"), stop, false);
}
} // namespace zev
