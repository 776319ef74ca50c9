/*
 * Decides from an item id's prefix how the item is pictured, and applies that to a cell's widgets.
 * The decision is made first as plain data, without touching a widget, and binding then carries it
 * out; an empty id goes to the clearing path instead. Both paths set every mark on or off, so a
 * cell can be bound again to a different item without keeping marks from the last one.
 */
#include "city/inventory/item_picture.h"

#include "city/inventory/package_records.h"
#include "engine/game_object.h"
#include "engine/ui/sprite.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/widget_setters.h"

namespace zev
{
namespace
{
constexpr int32_t SoulHeadLevel = 8;       // "ui_com_touxiangnew9"
constexpr int32_t JianglingHeadLevel = 14; // "ui_com_touxiangnew15"

} // namespace

ItemLook LookOf(const Text& itemId, bool withJiangling)
{
    ItemLook look;
    // An empty id gets the empty frame and no marks, and returns before any prefix or colour is
    // looked up.
    if (itemId.IsNullOrEmpty())
    {
        look.frame = Text(ZevStarHelper::EMPTY_ITEM);
        return look;
    }
    const int32_t color = ZevDropHelper::ZevDropColor(itemId);
    if (HasPrefix(itemId, "soul_"))
    {
        // Souls take a head frame at a fixed level, so their drop colour does not affect the
        // frame.
        look.soulMark = true;
        look.headFrame = true;
        look.frame = ZevStarHelper::ZevGetHeadFrameName(SoulHeadLevel);
    }
    else
        look.frame = ZevStarHelper::ZevItemFrameName(color);
    // The strategist-skill chip binder: chips show the soul mark with their own sprite.
    if (HasPrefix(itemId, "wiseskillChip_"))
    {
        look.soulMark = true;
        look.soulMarkSprite = Text("ui_com_jsj04");
    }
    else if (HasPrefix(itemId, "soul_") || HasPrefix(itemId, "chip_"))
    {
        // Souls come through here as well as chips: the mark is already on for them, and this step
        // adds its sprite.
        look.soulMark = true;
        look.soulMarkSprite = Text("ui_com_jianghun1");
    }
    if (HasPrefix(itemId, "skill_"))
        look.skillBook = ZevDropHelper::ZevjinengshuIcon(itemId);
    // This step runs last because it replaces the item frame chosen above. With `withJiangling`
    // false such an id keeps the frame of its drop colour.
    if (withJiangling && HasPrefix(itemId, "jiangling_"))
    {
        look.jianglingMark = true;
        look.headFrame = true;
        look.frame = ZevStarHelper::ZevGetHeadFrameName(JianglingHeadLevel);
    }
    return look;
}

void ItemPicture::Clear() const
{
    // Level -1 stands for the empty frame here.
    if (frame)
        ZevStarHelper::ZevBindItemFrame(frame.Get(), -1);
    if (icon)
        icon->spriteName.clear();
    if (skillBook)
        skillBook->spriteName.clear();
    SetActive(soulMark, false);
    SetActive(skillBook, false);
    SetActive(jiangling, false);
}

void ItemPicture::Bind(const Text& itemId, bool withJiangling) const
{
    if (itemId.IsNullOrEmpty())
    {
        Clear();
        return;
    }
    const ItemLook look = LookOf(itemId, withJiangling);
    if (icon)
        ZevAtlasHelper::ZevBindDropSprite(icon.Get(), itemId, false);
    if (frame)
    {
        // The look holds a frame name but the binder wants a level, so the level is found by
        // comparing names: the soul frame gives 8, any other head frame 14. A third kind of head
        // frame would need its own case here.
        if (look.headFrame)
            ZevStarHelper::ZevBindHeadFrame(frame.Get(), look.frame == ZevStarHelper::ZevGetHeadFrameName(SoulHeadLevel)
                                                             ? SoulHeadLevel
                                                             : JianglingHeadLevel);
        else
            ZevStarHelper::ZevBindItemFrame(frame.Get(), ZevDropHelper::ZevDropColor(itemId));
    }
    SetActive(soulMark, look.soulMark);
    // The sprite is changed only when the look names one; otherwise the mark keeps the sprite it
    // has.
    if (soulMark && !look.soulMarkSprite.IsNullOrEmpty())
        if (auto* sprite = soulMark->GetComponent<ui::Sprite>())
            sprite->spriteName = look.soulMarkSprite.str();
    SetActive(skillBook, !look.skillBook.IsNullOrEmpty());
    if (skillBook && !look.skillBook.IsNullOrEmpty())
        skillBook->spriteName = look.skillBook.str();
    SetActive(jiangling, look.jianglingMark);
}
} // namespace zev
