/*
 * Picks a badge sprite and a frame from the identifier's prefix; the prefixes exclude one another,
 * so at most one branch runs.
 */
#include "ui/items/zev_wise_skill_chip.h"

#include "engine/game_object.h"
#include "engine/ui/sprite.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"

namespace zev
{
void ZevWiseSkillChip::LoadWiseskillChip(GameObject* obj, const Text& itemId, ui::Sprite* frame, bool isFrameNormalize)
{
    if (!obj || itemId.IsNull())
        return;
    const std::string_view id = itemId.view();
    ui::Sprite* badge = obj->GetComponent<ui::Sprite>();
    if (id.starts_with("wiseskillChip_"))
    {
        obj->SetActive(true);
        // A cell object without a sprite is still activated and still gets its frame.
        if (badge)
        {
            // Most cells' badges name no atlas of their own: the chip's mark is one of the item icons'.
            if (badge->atlas.empty())
                badge->atlas = "atlas_general";
            badge->spriteName = "ui_com_jsj04";
            // Must follow the atlas and sprite name, since the natural size is that of the sprite
            // they select.
            badge->MakePixelPerfect();
        }
        ZevStarHelper::ZevBindItemFrame(frame, ZevDropHelper::ZevDropColor(itemId), isFrameNormalize);
        return;
    }
    if (id.starts_with("soul_") || id.starts_with("chip_"))
    {
        obj->SetActive(true);
        if (badge)
            badge->spriteName = "ui_com_jianghun1";
        // Both prefixes share the badge, but "chip_" leaves the frame untouched.
        if (id.starts_with("soul_"))
            ZevStarHelper::ZevBindHeadFrame(frame, 8, isFrameNormalize);
    }
}
} // namespace zev
