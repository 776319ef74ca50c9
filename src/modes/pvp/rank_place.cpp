/*
 * Switches a row between medal and number, setting both widgets on each call so that a row used
 * again drops its former state.
 */
#include "modes/pvp/rank_place.h"

#include "core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/pvp/pvp_widgets.h"
#include "resources/zev_atlas_helper.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev::pvp
{
void ShowRankPlace(const Handle<ui::Sprite>& medal, const Handle<ui::Label>& number, int32_t rank)
{
    // Rank 3 binds "ui_paihangbang_xiao3"; rank 4 writes "4" into the number.
    const bool hasMedal = rank < 4;
    SetActive(medal, hasMedal);
    SetActive(number, !hasMedal);
    if (hasMedal)
        ZevAtlasHelper::ZevBindSprite(medal.Get(), Text(Atlas), Text("ui_paihangbang_xiao" + std::to_string(rank)),
                                      true);
    else
        SetText(number, std::to_string(rank));
}
} // namespace zev::pvp
