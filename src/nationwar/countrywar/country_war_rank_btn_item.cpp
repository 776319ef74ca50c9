/*
 * Draws a ranking-type button: binding sets the title at once and the icon when its atlas has
 * loaded, while a change of check state only recolours the title.
 */
#include "nationwar/countrywar/country_war_rank_btn_item.h"

#include "engine/type_registry.h"
#include "engine/ui/color.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "protocol/messages/nation_war_map.h"
#include "resources/atlas_manager.h"
#include "resources/zev_atlas_helper.h"

#include <memory>
#include <utility>

namespace zev
{
using namespace situation;

namespace
{
ui::Color Rgb(int32_t r, int32_t g, int32_t b)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
}
} // namespace

void CountryWarRankBtnItem::Awake()
{
    const GameObject& root = gameObject();
    onDetailZevClick = ClickAt(root, 0);
    m_RankIcon = SpriteAt(root, 0);
    // The check mark is kept as a game object, not as a sprite; without sprite 1, checkObj is left
    // unset here.
    if (const Handle<ui::Sprite> mark = SpriteAt(root, 1))
        checkObj = Handle<GameObject>(mark->gameObject());
    m_RankTitle = LabelAt(root, 0);
}

void CountryWarRankBtnItem::ZevDoBindValue(const Ref<CountryWarRankBtnInfo>& val)
{
    if (!val)
        return;
    SetText(m_RankTitle, val->rankTitle);
    if (val->iconAtlas.IsNullOrEmpty())
        return;
    // The load may finish after this row is gone, so the callback captures the sprite's handle and
    // copies of the names, not this. An expired handle then skips the bind.
    const Handle<ui::Sprite> icon = m_RankIcon;
    const Text sprite = val->iconSpriteName;
    const Text atlas = val->iconAtlas;
    auto loaded = [icon, atlas, sprite](const std::shared_ptr<const Atlas>&)
    {
        if (ui::Sprite* s = icon.Get())
            ZevAtlasHelper::ZevBindSprite(s, atlas, sprite, true);
    };
    // With no atlas manager the bind runs at once; the callback ignores its argument, so null does
    // no harm.
    if (AtlasManager* atlases = AtlasManager::instance())
        atlases->LoadAtlas(atlas, std::move(loaded));
    else
        loaded(nullptr);
}

void CountryWarRankBtnItem::ZevafterCheck(bool isChecked)
{
    if (ui::Label* label = m_RankTitle.Get())
        label->color = isChecked ? Rgb(226, 201, 183) : Rgb(177, 169, 168);
}

ZEV_REGISTER_TYPE(CountryWarRankBtnItem);
} // namespace zev
