/*
 * Finds the four widgets of a fight-soul drop row and fills them from a battle drop. Find writes
 * the handles into the caller's variables, and the caller passes the same ones to Show.
 */
#include "modes/challenge/tower/fight_soul_drop.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/battle.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev::fightsouldrop
{
void Find(const GameObject& row, Handle<ui::Sprite>& frame, Handle<ui::Sprite>& icon, Handle<ui::Label>& name,
          Handle<ui::Label>& count)
{
    frame = At(row, &UISpriteContainer::sprites, 0);
    icon = At(row, &UISpriteContainer::sprites, 1);
    name = At(row, &UILabelContainer::labels, 0);
    count = At(row, &UILabelContainer::labels, 1);
}

void Show(const BattleDropItem& item, const Handle<ui::Sprite>& frame, const Handle<ui::Sprite>& icon,
          const Handle<ui::Label>& name, const Handle<ui::Label>& count)
{
    // Type, star and subtype are taken out of the item's name, which therefore decides frame,
    // icon, text and colour.
    const auto [type, star, subType] = ZevFightSoulHelper::ZevGetFighSoulInfo(item.name);
    if (ui::Sprite* f = frame.Get())
        f->spriteName = ZevFightSoulHelper::ZevfightSoulFrameSpriteName(star).str();
    ZevFightSoulHelper::BindIconSprite(icon.Get(), type, star, subType, false);
    // The star is not part of the key: type 1 with subtype 0 gives "fightsoul_1_0" at any star,
    // and the name's colour below carries the star.
    SetText(name, kit::Loc("fightsoul_" + std::to_string(type) + "_" + std::to_string(subType)));
    if (ui::Label* label = name.Get())
        label->color = ZevFightSoulHelper::ZevStarColor(star, true);
    SetText(count, "x" + std::to_string(item.count));
}
} // namespace zev::fightsouldrop
