#include "modes/campaign/idle/guaji_rank_item_scroll_list.h"

#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "core/list.h"
#include "core/parse.h"
#include "core/sys_delegate.h"
#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/base/variant.h"
#include "engine/base/weak.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/page_widgets.h"
#include "modes/campaign/idle/guaji_rank_item.h"
#include "modes/campaign/idle/guaji_settings.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/player_info.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/layer_manager.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace zev
{
Component& GuajiRankItemScrollList::EnsureItem(GameObject& row)
{
    if (auto* item = row.GetComponent<GuajiRankItem>())
        return *item;
    return row.AddComponent<GuajiRankItem>();
}

ZEV_REGISTER_TYPE(GuajiRankItemScrollList);
} // namespace zev
