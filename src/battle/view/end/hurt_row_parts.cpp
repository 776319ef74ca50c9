/*
 * Fills the general's head in a damage row and measures a bar against the battle's best value.
 * BindGeneral writes to widgets the row already holds, so the same row can be bound again when it
 * gets another item.
 */
#include "battle/view/end/hurt_row_parts.h"

#include "battle/view/end/end_row_widgets.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/battle.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"

#include <string>

namespace zev
{
// Nothing is clamped here: 300 of 600 gives 0.5, while a negative value against a positive maximum
// gives a negative share.
float HurtShare(int64_t value, int64_t maxHurt)
{
    // A battle where nobody did anything has no best value to measure against.
    return maxHurt > 0 ? static_cast<float>(value) / static_cast<float>(maxHurt) : 0.0f;
}

namespace hurt_rows
{
using end_rows::Size;

void BindGeneral(const ZevHurtRecordItem& w, const Handle<ui::Sprite>& icon, const Handle<ui::Sprite>& headFrame,
                 const Handle<ui::Sprite>& talent, const Handle<GameObject>& starRoot, const Handle<ui::Label>& level)
{
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), w.wuJiangName, false);
    Size(icon, 60);
    if (!w.wuJiangName.IsNull() && w.wuJiangName.str().starts_with("wujiang_boss"))
    {
        // A boss takes its frame from the actor table, so his breakLevel has no effect, and stars
        // left by an earlier item are removed.
        const int32_t quality = ResTableFullNameWrapper::GetIntItem(Text("actor"), w.wuJiangName, Text("qualitycolor"));
        ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), quality);
        ZevStarHelper::ZevClearStar(starRoot.Get());
    }
    else
    {
        ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), w.breakLevel);
        // The stars are drawn one depth above the talent icon: talent depth 7 gives 8, and without
        // a talent sprite the depth is 1.
        const int32_t depth = talent ? talent->depth + 1 : 1;
        ZevStarHelper::ZevShowStar(starRoot.Get(), w.star, depth, Vector3{0, 0, 0}, Vector3{9, 0, 0}, 11, true, true);
    }
    Size(headFrame, 65);
    if (ui::Sprite* t = talent.Get())
        t->spriteName = ZevAssetHelper::ZevTalentIcon(w.wuJiangName).str();
    SetText(level, w.level < 1 ? std::string() : std::to_string(w.level));
}
} // namespace hurt_rows
} // namespace zev
