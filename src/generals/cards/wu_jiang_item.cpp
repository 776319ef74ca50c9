/*
 * Finds the icon's widgets once when it wakes and afterwards writes only to those that exist.
 * BindValue has three outcomes: a general, an empty slot, or a blank frame. The last two share
 * Clear, which wipes the texts, stars and talent mark. Binding needs Awake to have run, since
 * until then the handles are empty and the values are lost.
 */
#include "generals/cards/wu_jiang_item.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

namespace zev
{
namespace
{

} // namespace

void WuJiangItem::Awake()
{
    GameObject& object = gameObject();
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
    {
        headFrame = At(sprites->sprites, 0);
        logo = At(sprites->sprites, 1);
        // The talent mark is optional, so a template with two sprites is complete.
        if (sprites->sprites.size() >= 3)
            talent = sprites->sprites[2];
    }
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        starRoot = At(objects->pars, 0);
        add = At(objects->pars, 1);
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        // The count decides what position 0 means: with two labels it is the name, with one it is
        // the level.
        if (labels->labels.size() >= 2)
        {
            wujiangName = labels->labels[0];
            wujiangLevel = labels->labels[1];
        }
        else if (labels->labels.size() == 1)
            wujiangLevel = labels->labels[0];
    }
}

std::string WuJiangItem::LevelText(int32_t level)
{
    return level < 1 ? std::string() : std::to_string(level);
}

void WuJiangItem::BindValue(const Text& name, int32_t star, int32_t level, int32_t breakLevel, bool isAwake, bool show,
                            int32_t starSpace, int32_t starSize)
{
    // An empty name with show set is the empty slot and goes on to the lower part.
    if (show && !name.IsNullOrEmpty())
    {
        ZevAtlasHelper::ZevBindDropSprite(logo.Get(), name, false);
        ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), breakLevel, false);
        SetText(wujiangName, ZevDropHelper::ZevGetWuJiangName(name, isAwake).str());
        SetText(wujiangLevel, LevelText(level));
        if (GameObject* root = starRoot.Get())
        {
            // Stars are drawn one step above the talent mark, for example depth 8 over a mark at
            // 7; without a mark they start at 0.
            const int32_t depth = talent ? talent->depth + 1 : 0;
            ZevStarHelper::ZevShowStar(root, star, depth, Vector3{0, 0, 0},
                                       Vector3{static_cast<float>(starSpace), 0, 0}, starSize, true, true);
        }
        if (ui::Sprite* mark = talent.Get())
            mark->spriteName = ZevAssetHelper::ZevTalentIcon(name).str();
        if (GameObject* mark = add.Get())
            mark->SetActive(false);
        // Leaving here keeps Clear from wiping what was just set.
        return;
    }
    // The empty slot gets the frame for break level -1, which no call for a real general is meant
    // to pass.
    if (show)
        ZevStarHelper::ZevBindHeadFrame(headFrame.Get(), -1, false);
    else
    {
        // The blank frame comes with its atlas; the rest is cleared at once.
        ZevAtlasHelper::ZevBindSprite(headFrame.Get(), Text("atlas_head"), Text("ui_com_wupinbai1"), false);
        if (ui::Sprite* portrait = logo.Get())
            portrait->spriteName = "ui_jt_touxiangkuang2";
    }
    Clear(name);
}

// Frame and portrait are not touched here; BindValue deals with them before the call. The add mark
// depends on the name alone, so a blank frame bound with a name hides it and one bound without a
// name shows it.
void WuJiangItem::Clear(const Text& name)
{
    SetText(wujiangName, std::string());
    SetText(wujiangLevel, std::string());
    if (GameObject* root = starRoot.Get())
        ZevStarHelper::ZevClearStar(root);
    if (ui::Sprite* mark = talent.Get())
        mark->spriteName.clear();
    if (GameObject* mark = add.Get())
        mark->SetActive(name.IsNullOrEmpty());
}

ZEV_REGISTER_TYPE(WuJiangItem);
} // namespace zev
