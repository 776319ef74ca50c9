/*
 * Fills one ranking row in one of two looks. Awake finds the widgets by index, and ZevDoBindValue
 * then shows either the medal sprite or the place number with its badge. Both branches set the
 * active state of all three objects, so a row bound again with another place leaves nothing of its
 * old look behind.
 */
#include "modes/challenge/citydefence/shoucheng_rank_item.h"

#include "core/format.h"
#include "core/text.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/mode_kit.h"
#include "protocol/messages/challenge.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <array>
#include <functional>
#include <iterator>
#include <string>

namespace zev
{
using namespace challenge;

void ShouchengRankItem::Awake()
{
    const GameObject& o = gameObject();
    background = At(o, &UISpriteContainer::sprites, 0);
    rank = At(o, &UILabelContainer::labels, 0);
    playerName = At(o, &UILabelContainer::labels, 1);
    guanqia = At(o, &UILabelContainer::labels, 2);
    yuanqiu = At(o, &ObjectListContainer::pars, 0);
}

const char* ShouchengRankItem::ColorOf(int32_t place)
{
    return modekit::PodiumColour(place, "333333");
}

void ShouchengRankItem::ZevDoBindValue(const Ref<ShouChengPlayersInfo>& info)
{
    if (!info)
        return;
    // There is no lower bound, so place 0 counts as a medal place and shows "ui_com_paiming0".
    const bool medal = info->rank <= 3;
    // Places past the third are passed on as 0, which gets the ordinary colour "333333".
    const std::string color = ColorOf(medal ? info->rank : 0);
    if (ui::Sprite* sprite = background.Get())
    {
        sprite->gameObject().SetActive(medal);
        if (medal)
            sprite->spriteName = "ui_com_paiming" + std::to_string(info->rank);
    }
    if (ui::Label* label = rank.Get())
    {
        label->gameObject().SetActive(!medal);
        if (!medal)
            label->SetText(std::to_string(info->rank));
    }
    SetActive(yuanqiu, !medal);
    // The label markup colours the text up to "[-]": place 1 gives "[f27c12]First[-]".
    SetText(playerName, Format(Text("[{0}]{1}[-]"), {FormatArg(color), FormatArg(info->nickName)}));
    SetText(guanqia, Format(Text("[{0}]{1}[-]"), {FormatArg(color), FormatArg(std::to_string(info->Guanqia) + "关")}));
}

ZEV_REGISTER_TYPE(ShouchengRankItem);
} // namespace zev
