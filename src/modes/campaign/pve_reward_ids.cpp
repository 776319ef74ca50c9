#include "modes/campaign/pve_reward_ids.h"

#include "api/zev_http_wrapper.h"
#include "core/list.h"
#include "core/parse.h"
#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/event_hooks.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/sys_info_rules.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/mode_tables.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/popups/zev_received_item_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <functional>
#include <string>

namespace zev
{
std::optional<std::vector<int32_t>> ZevParseRewardIds(const Text& cell, int32_t chapter)
{
    if (cell.IsNullOrEmpty())
        return std::nullopt;
    std::vector<int32_t> ids;
    const std::string text = cell.str();
    size_t start = 0;
    while (true)
    {
        const size_t comma = text.find(',', start);
        const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int32_t id = 0;
        if (!TryParseInt32(NullableView(part), id))
        {
            LogWarning("pve_daguan: chapter " + std::to_string(chapter) + "'s chapterRewardIds \"" + text +
                       "\" holds \"" + part + "\", no number");
            return std::nullopt;
        }
        ids.push_back(id);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return ids;
}
} // namespace zev
