/*
 * Draws one general of a fight in a cell, with name, level, stars, talent and remaining life.
 * Awake must have found the widgets by index before BindValue fills them. BindValue has two paths,
 * empty cell and general, and each sets the marks and texts the other may have left, so a cell can
 * be bound again.
 */
#include "legion/war/zev_legion_war_battle_wu_jiang_prop.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion_war.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_star_helper.h"

#include <string>

namespace zev
{
using namespace legion;

void ZevLegionWarBattleWuJiangProp::Awake()
{
    const GameObject& root = gameObject();
    starRoot = ObjectAt(root, 0);
    deadObj = ObjectAt(root, 1);
    headFrame = SpriteAt(root, 0);
    logo = SpriteAt(root, 1);
    talent = SpriteAt(root, 2);
    blood = SpriteAt(root, 3);
    wujiangName = LabelAt(root, 0);
    level = LabelAt(root, 1);
}

float ZevLegionWarBattleWuJiangProp::LifeFill(int64_t life, int64_t totalLife)
{
    // Returns before the division when there is no total life.
    if (totalLife <= 0)
        return 0;
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0.
    return static_cast<float>(life) / static_cast<float>(totalLife);
}

void ZevLegionWarBattleWuJiangProp::BindValue(const Ref<ZevLegionWarTeamWuJiang>& val, bool show)
{
    ui::Label* nameLabel = wujiangName.Get();
    if (!show || !val)
    {
        if (GameObject* stars = starRoot.Get())
            ZevStarHelper::ZevClearStar(stars);
        if (ui::Sprite* mark = talent.Get())
            mark->gameObject().SetActive(false);
        SetActive(deadObj, false);
        SetText(wujiangName, "");
        SetText(level, "");
        if (ui::Sprite* bar = blood.Get())
            bar->SetFillAmount(1);
        if (ui::Sprite* frame = headFrame.Get())
            frame->spriteName = ZevStarHelper::EMPTY_HEAD_WENHAO;
        return;
    }
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), val->name, false);
    // The general's name field is a key: the text shown is the title column of its row in the
    // actor table.
    SetText(wujiangName, ResTableFullNameWrapper::GetItem(Text("actor"), val->name, Text("title")).str());
    SetText(level, std::to_string(val->level));
    // The stars take their depth from the name label, or 0 without one.
    if (GameObject* stars = starRoot.Get())
        ZevStarHelper::ZevShowStar(stars, val->star, nameLabel ? nameLabel->depth : 0, Vector3{0, 0, 0},
                                   Vector3{10, 0, 0}, 13, true, true);
    if (ui::Sprite* mark = talent.Get())
    {
        // The empty path switches the mark off, so it has to be switched on again here.
        mark->gameObject().SetActive(true);
        mark->spriteName = ZevAssetHelper::ZevTalentIcon(val->name).str();
    }
    ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), val->breakLevel, false);
    SetActive(deadObj, val->isDead);
    // Death overrides the numbers: a dead general gets an empty bar whatever life says.
    if (ui::Sprite* bar = blood.Get())
        bar->SetFillAmount(val->isDead ? 0.0f : LifeFill(val->life, val->totalLife));
}

ZEV_REGISTER_TYPE(ZevLegionWarBattleWuJiangProp);
} // namespace zev
