#include "modes/pvp/pvp_widgets.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "gamedata/tables/localization.h"

namespace zev::pvp
{

} // namespace zev::pvp
