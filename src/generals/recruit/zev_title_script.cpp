/*
 * Draws one recruitment result. SetZevRespWuJiang remembers the item and then binds it, while
 * ZevBindValue only draws, so a direct call leaves the remembered item unchanged. The name's
 * prefix steers the drawing: "wujiang_" items get stars, a talent mark and a head frame, others a
 * count and a frame by kind. Awake has to run before binding, which does not look up widgets
 * itself.
 */
#include "generals/recruit/zev_title_script.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/skills/wise_skill_rules.h"
#include "protocol/messages/recruit.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
namespace
{

bool Prefixed(const Text& name, std::string_view prefix)
{
    return name.str().starts_with(prefix);
}
} // namespace

void ZevTitleScript::Awake()
{
    GameObject& root = gameObject();
    if (auto* labels = root.GetComponent<UILabelContainer>())
    {
        wuJiangName = At(labels->labels, 0);
        count = At(labels->labels, 1);
    }
    if (auto* sprites = root.GetComponent<UISpriteContainer>())
    {
        icon = At(sprites->sprites, 0);
        frame = At(sprites->sprites, 1);
        talent = At(sprites->sprites, 2);
    }
    if (auto* objects = root.GetComponent<ObjectListContainer>())
    {
        soul = At(objects->pars, 0);
        starParent = At(objects->pars, 1);
    }
    if (auto* effects = root.GetComponent<UI3DFxContainer>())
        fx = At(effects->ui3dFx, 0);
}

// A null item is stored too, but the cell keeps showing the earlier one because ZevBindValue
// returns at once.
void ZevTitleScript::SetZevRespWuJiang(const Ref<ZevLookForRespItem>& item)
{
    wuJiang = item;
    ZevBindValue(item);
}

// The prefix is tested before the colour, so a soul is judged by count alone: 29 gives no effect
// even at colour 5, while 30 does.
bool ZevTitleScript::WantsEffect(const ZevLookForRespItem& item, int32_t colour)
{
    if (Prefixed(item.name, "wujiang_"))
        return true;
    if (Prefixed(item.name, "soul_"))
        return item.count >= 30;
    return colour == 4 || colour == 5;
}

void ZevTitleScript::ZevBindValue(const Ref<ZevLookForRespItem>& item)
{
    if (!item)
        return;
    const Text& name = item->name;
    if (ui::Label* title = wuJiangName.Get())
        title->SetText(ZevDropHelper::ZevDropTitle(name).str());
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), name, true);
    if (GameObject* badge = soul.Get())
        badge->SetActive(Prefixed(name, "soul_") || Prefixed(name, "chip_"));
    // Stays -1 for "wujiang_" items, for which WantsEffect answers before it looks at the colour.
    int32_t colour = -1;
    if (Prefixed(name, "wujiang_"))
    {
        // Each branch clears what the other one draws, here the count and below the stars and
        // talent mark, so a reused cell shows no leftovers.
        if (ui::Label* c = count.Get())
            c->SetText("");
        const int32_t depth = wuJiangName ? wuJiangName->depth : 0;
        ZevStarHelper::ZevShowStar(starParent.Get(), item->star, depth, Vector3{0, 0, 0}, Vector3{12, 0, 0}, 13, true,
                                   true);
        ZevStarHelper::ZevBindHeadFrame(frame.Get(), 0, true);
        if (ui::Sprite* mark = talent.Get())
            mark->spriteName = ZevAssetHelper::ZevTalentIcon(name).str();
    }
    else
    {
        if (ui::Label* c = count.Get())
            c->SetText(std::to_string(item->count));
        ZevStarHelper::ZevClearStar(starParent.Get());
        if (ui::Sprite* mark = talent.Get())
            mark->spriteName.clear();
        colour = ZevDropHelper::ZevDropColor(name);
        // Souls take head frame 8 whatever their drop colour; the colour picks the frame only for
        // the remaining items.
        if (Prefixed(name, "soul_"))
            ZevStarHelper::ZevBindHeadFrame(frame.Get(), 8, true);
        else
            ZevStarHelper::ZevBindItemFrame(frame.Get(), colour, true);
    }
    // Comes after the badge and frame are set because it is handed both widgets; run earlier, its
    // changes to them could be overwritten.
    WiseSkillRules::LoadWiseskillChip(soul.Get(), name, frame.Get(), true);
    if (WantsEffect(*item, colour))
        if (UI3DFX* effect = fx.Get(); effect && !effect->IsPlaying())
            effect->Play();
}

ZEV_REGISTER_TYPE(ZevTitleScript);
} // namespace zev
