/*
 * Shows one reward in one of three layouts: empty, fightsoul or ordinary item. Awake collects the
 * widgets by their position in the template's containers, and ZevDoBindValue needs them in place.
 * The binding picks the layout from the prefix of the reward's item name, and the ordinary layout
 * goes on to choose frame, stars and overlay sprites by prefix. A cell can be bound again with
 * another reward, so each path also switches off what the other paths may have left on.
 */
#include "social/sworn/biography_reward_item.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/shared_records.h"
#include "resources/zev_atlas_helper.h"
#include "social/sworn/sworn_row_widgets.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/items/zev_wise_skill_chip.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace sworn_widgets;
using sworn_row_widgets::DepthOf;
using sworn_row_widgets::SpriteShown;

void BiographyRewardItem::Awake()
{
    const GameObject& root = gameObject();
    // These indices must match the order of the entries in the template's containers; reordering
    // either side alone binds the wrong widget.
    lbName = At(root, &UILabelContainer::labels, 0);
    lbCount = At(root, &UILabelContainer::labels, 1);
    fightsoulName = At(root, &UILabelContainer::labels, 2);
    fightsoulCount = At(root, &UILabelContainer::labels, 3);
    logo = At(root, &UISpriteContainer::sprites, 0);
    itemFrame = At(root, &UISpriteContainer::sprites, 1);
    soul = At(root, &UISpriteContainer::sprites, 2);
    jinengshu = At(root, &UISpriteContainer::sprites, 3);
    fightsoulFrame = At(root, &UISpriteContainer::sprites, 4);
    jiangling = At(root, &UISpriteContainer::sprites, 5);
    itemObj = At(root, &ObjectListContainer::pars, 0);
    fightsoulObj = At(root, &ObjectListContainer::pars, 1);
    starRoot = At(root, &ObjectListContainer::pars, 2);
    emptyObj = At(root, &ObjectListContainer::pars, 3);
}

void BiographyRewardItem::ZevDoBindValue(const Ref<ZevRewardItem>& val)
{
    // A null reward and a reward with an empty name both end up as the empty layout.
    const std::string name = val ? Str(val->itemName) : std::string();
    if (name.empty())
    {
        SetActive(emptyObj, true);
        SetActive(itemObj, false);
        SetActive(fightsoulObj, false);
        SpriteShown(jiangling, false);
        SpriteShown(jinengshu, false);
        return;
    }
    SetActive(emptyObj, false);
    // This layout has its own frame, name and count widgets, so it returns before the item code
    // below touches the others.
    if (name.starts_with("fightsoul_"))
    {
        SetActive(itemObj, false);
        SpriteShown(jinengshu, false);
        SpriteShown(jiangling, false);
        SetActive(fightsoulObj, true);
        const auto [type, star, sub] = ZevFightSoulHelper::ZevGetFighSoulInfo(val->itemName);
        SetSprite(fightsoulFrame, Str(ZevFightSoulHelper::ZevfightSoulFrameSpriteName(star)));
        SetText(fightsoulName, Str(kit::Loc("fightsoul_" + std::to_string(type) + "_" + std::to_string(sub))));
        if (ui::Label* l = fightsoulName.Get())
            l->color = ZevFightSoulHelper::ZevStarColor(star, true);
        SetText(fightsoulCount, "x" + std::to_string(val->count));
        return;
    }
    SetActive(itemObj, true);
    SetActive(fightsoulObj, false);
    ZevAtlasHelper::ZevBindDropSprite(logo.Get(), val->itemName, true);
    SetText(lbName, Str(ZevDropHelper::ZevDropTitle(val->itemName)));
    SetText(lbCount, "x" + std::to_string(val->count));
    // Asks for zero stars first; only the "wujiang_" branch below sets a real number, so stars
    // from an earlier reward do not linger.
    ZevStarHelper::ZevShowStar(starRoot.Get(), 0, DepthOf(lbName), {0, 0, 0}, {12, 0, 0}, 13, true, true);
    if (name.starts_with("soul_"))
    {
        SpriteShown(soul, true);
        SpriteShown(jiangling, false);
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 8, true);
    }
    else if (name.starts_with("jiangling_"))
    {
        SpriteShown(soul, false);
        SpriteShown(jiangling, true);
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 14, true);
    }
    else if (name.starts_with("wujiang_"))
    {
        SpriteShown(soul, false);
        SpriteShown(jiangling, false);
        const int32_t stars =
            ResTableFullNameWrapper::GetIntItem(Text("actor"), val->itemName, Text("initialstar"));
        // A missing table value is a sentinel, not a star count, so it is turned into 0 before
        // use.
        ZevStarHelper::ZevShowStar(starRoot.Get(), stars == ResTableFullNameWrapper::MissingInt ? 0 : stars,
                                   DepthOf(lbName), {0, 0, 0}, {12, 0, 0}, 13, true, true);
        SetText(lbCount, "");
        ZevStarHelper::ZevBindHeadFrame(itemFrame.Get(), 0, true);
    }
    else
    {
        ZevStarHelper::ZevBindItemFrame(itemFrame.Get(), ZevDropHelper::ZevDropColor(val->itemName), true);
        SpriteShown(soul, false);
        SpriteShown(jiangling, false);
    }
    // Runs after the branches above because it is handed the frame sprite they have just set up.
    if (ui::Sprite* s = soul.Get())
        ZevWiseSkillChip::LoadWiseskillChip(&s->gameObject(), val->itemName, itemFrame.Get(), true);
    // Not part of the chain above: a "skill_" name first takes the general branch for its frame
    // colour, then gets its icon here.
    if (name.starts_with("skill_"))
    {
        SpriteShown(jinengshu, true);
        SetSprite(jinengshu, Str(ZevDropHelper::ZevjinengshuIcon(val->itemName)));
    }
    else
        SpriteShown(jinengshu, false);
}

ZEV_REGISTER_TYPE(BiographyRewardItem);
} // namespace zev
