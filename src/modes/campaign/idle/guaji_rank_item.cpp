/*
 * Fills one row of the idle ranking from a player's entry. Awake looks up the parts by index, and
 * each bind then picks either the medal or the number and colours the texts by rank, so a row can
 * be bound again to another rank.
 */
#include "modes/campaign/idle/guaji_rank_item.h"

#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "core/format.h"
#include "core/list.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/page_widgets.h"
#include "modes/mode_kit.h"
#include "protocol/messages/campaign.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <functional>
#include <string>
#include <utility>

namespace zev
{
using page_widgets::LabelAt;
using page_widgets::ObjectAt;
using page_widgets::SpriteAt;

namespace
{
void ShowLabel(const Handle<ui::Label>& label, bool shown)
{
    if (ui::Label* l = label.Get())
        l->gameObject().SetActive(shown);
}
} // namespace

// Ranks without a podium colour fall back to "ffffff"; the text is bare hex digits because it is
// set into a colour tag.
const char* GuajiRankItem::RankColour(int32_t r)
{
    return modekit::PodiumColour(r, "ffffff");
}

void GuajiRankItem::Awake()
{
    const GameObject& o = gameObject();
    background = SpriteAt(o, 0);
    rank = LabelAt(o, 0);
    playerName = LabelAt(o, 1);
    guanqia = LabelAt(o, 2);
    fenge = ObjectAt(o, 0);
}

void GuajiRankItem::ZevDoBindValue(const Ref<GuajiPlayersInfo>& info)
{
    if (!info)
        return;
    const int32_t r = info->rank;
    const char* colour = RankColour(r);
    if (r <= 3)
    {
        // Both branches set the visibility of medal and number, or a row that changes from rank 2
        // to rank 5 would keep its medal.
        if (ui::Sprite* s = background.Get())
        {
            s->gameObject().SetActive(true);
            s->spriteName = "ui_com_paiming" + std::to_string(r);
        }
        ShowLabel(rank, false);
    }
    else
    {
        if (ui::Sprite* s = background.Get())
            s->gameObject().SetActive(false);
        ShowLabel(rank, true);
        SetText(rank, std::to_string(r));
    }
    // The colour tag wraps the whole text: rank 4 with the name "abc" gives "[ffffff]abc[-]",
    // where "[-]" ends the colour.
    SetText(playerName, Format("[{0}]{1}[-]", {FormatArg(colour), FormatArg(info->nickName)}));
    SetText(guanqia, Format("[{0}]{1}[-]", {FormatArg(colour), FormatArg(std::to_string(info->Guanqia) + "关")}));
    SetActive(fenge, r % 2 == 0);
}

ZEV_REGISTER_TYPE(GuajiRankItem);
} // namespace zev
