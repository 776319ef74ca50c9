/*
 * Finds the atlas and sprite names for an identifier and puts them on a UI sprite. The binders
 * turn their key into an atlas and sprite pair, from table rows or fixed names, and hand it to
 * ZevBindSprite. That one applies the pair at once when the atlas is in memory, and otherwise
 * leaves it to a callback that runs when the load ends. Both ways finish in Apply, so a sprite
 * ends up the same whether its atlas was cached or not.
 */
#include "resources/zev_atlas_helper.h"

#include "core/parse.h"
#include "core/wise_skill_hooks.h"
#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "gamedata/tables/social_tables.h"
#include "resources/atlas_manager.h"

#include <string_view>

namespace zev
{
namespace
{
bool StartsWith(const Text& text, std::string_view prefix)
{
    return text.view().starts_with(prefix);
}

// Call only after StartsWith has confirmed the prefix: substr throws when the text is shorter than
// the prefix.
Text Rest(const Text& text, std::string_view prefix)
{
    return Text(text.view().substr(prefix.size()));
}

ZevAtlasHelper::IconSource Row(const char* table, const Text& key, const char* atlasColumn, const char* spriteColumn)
{
    return {ResTableFullNameWrapper::GetItem(Text(table), key, Text(atlasColumn)),
            ResTableFullNameWrapper::GetItem(Text(table), key, Text(spriteColumn))};
}

ZevAtlasHelper::IconSource ActorHead(const Text& key)
{
    return Row("actor", key, "atlasName", "headFullName");
}

ZevAtlasHelper::IconSource HorseIcon(const Text& key)
{
    return Row("horse", key, "atlasName", "icon");
}

// A null atlas clears the atlas name but still sets the sprite name. The name is written before
// the size, because the size lookup uses it.
void Apply(ui::Sprite& sprite, const Atlas* atlas, const Text& spriteName, bool normalSize)
{
    sprite.atlas = atlas ? atlas->name : std::string();
    sprite.spriteName = spriteName.IsNull() ? std::string() : spriteName.str();
    if (!normalSize)
        return;
    // The atlas is at hand: its sprite's size, without looking the atlas up again by name.
    if (const AtlasSprite* found = atlas ? atlas->FindSprite(sprite.spriteName) : nullptr)
        sprite.SetSize(found->width, found->height);
    else
        sprite.MakePixelPerfect(); // warns once about the missing sprite
}

void BindRow(ui::Sprite* sprite, const Text& itemName, const char* table, const char* spriteColumn, bool normalSize)
{
    // Returns before any table is read, so the sprite keeps its current icon; an empty pair passed
    // on would clear it.
    if (itemName.IsNullOrEmpty())
        return;
    const auto source = Row(table, itemName, "atlasName", spriteColumn);
    ZevAtlasHelper::ZevBindSprite(sprite, source.atlas, source.sprite, normalSize);
}
} // namespace

void ZevAtlasHelper::ZevBindSprite(ui::Sprite* sprite, const Text& atlasName, const Text& spriteName, bool normalSize)
{
    if (!sprite)
        return;
    AtlasManager* manager = AtlasManager::instance();
    // The atlas in memory: bound now, without a callback (list rows bind many icons per frame).
    if (manager && !atlasName.IsNullOrEmpty())
        if (const auto found = manager->atlasMap.find(atlasName.str()); found != manager->atlasMap.end())
        {
            Apply(*sprite, found->second.get(), spriteName, normalSize);
            return;
        }
    // The load may end after the sprite is destroyed, so the callback holds a handle and asks it
    // again instead of keeping the pointer. The name and the size flag are captured by value, as
    // the caller's references may be gone by then.
    Handle<ui::Sprite> target(*sprite);
    auto bind = [target, spriteName, normalSize](std::shared_ptr<const Atlas> atlas)
    {
        if (ui::Sprite* s = target.Get())
            Apply(*s, atlas.get(), spriteName, normalSize);
    };
    // With a manager, an empty atlas name goes through LoadAtlas as well. Without one, an empty
    // name is applied directly, while a real name only logs a warning and leaves the sprite
    // unchanged.
    if (manager)
        manager->LoadAtlas(atlasName, std::move(bind));
    else if (atlasName.IsNullOrEmpty())
        bind(nullptr);
    else
        LogWarning("ZevAtlasHelper: no AtlasManager to load \"" + atlasName.str() + "\"");
}

// The first matching prefix decides the table. "soul_" is removed once before the other tests, so
// "soul_jiangling_wujiang_guanyu" ends at the actor row "wujiang_guanyu". Some prefixes are only
// markers and are cut from the key; others belong to the row's key and stay.
ZevAtlasHelper::IconSource ZevAtlasHelper::DropIconSource(const Text& name)
{
    const Text itemName = StartsWith(name, "soul_") ? Rest(name, "soul_") : name;
    if (StartsWith(itemName, "jiangling_"))
        return ActorHead(Rest(itemName, "jiangling_"));
    if (StartsWith(itemName, "prison_"))
        return ActorHead(Rest(itemName, "prison_"));
    // These prefixes are part of the actor key, so the name is passed on whole.
    if (StartsWith(itemName, "wujiang_") || StartsWith(itemName, "def_obj_") || StartsWith(itemName, "xiaobing_"))
        return ActorHead(itemName);
    if (StartsWith(itemName, "suipian_"))
        return Row("item", Rest(itemName, "suipian_"), "atlasName", "logo");
    if (StartsWith(itemName, "skill_"))
    {
        // Two lookups: the skill_mat row names the skill, and the skill row holds the icon.
        const Text skill = ResTableFullNameWrapper::GetItem(Text("skill_mat"), itemName, Text("skillName"));
        return Row("skill", skill, "atlasName", "iconFullName");
    }
    if (StartsWith(itemName, "horse_"))
        return HorseIcon(itemName);
    // A chip shows the icon of its horse: "chip_horse_red" reads the row "horse_red".
    if (StartsWith(itemName, "chip_"))
        return HorseIcon(Rest(itemName, "chip_"));
    if (StartsWith(itemName, "book_"))
    {
        // The key is what follows the prefix, such as "7" for "book_7".
        const Text techType(Rest(itemName, "book_"));
        return {ZevBookTechTbl::GetDropIconAtlas(techType), ZevBookTechTbl::GetDropIconName(techType)};
    }
    if (StartsWith(itemName, "gift_"))
        return {GiftTable::GetSwornGiftAtlas(itemName), GiftTable::GetSwornIconName(itemName)};
    if (StartsWith(itemName, "fabao_"))
        return {MagicWeaponTable::GetLogoAtlas(itemName), MagicWeaponTable::GetLogoSpriteName(itemName)};
    // Everything without a known prefix is taken as a plain item key; with no such row, both names
    // come back empty.
    return Row("item", itemName, "atlasName", "logo");
}

void ZevAtlasHelper::ZevBindDropSprite(ui::Sprite* sprite, const Text& itemName, bool normalSize)
{
    // Without this return an empty name would fall through to the item table and the sprite would
    // lose its icon.
    if (itemName.IsNullOrEmpty())
        return;
    const auto source = DropIconSource(itemName);
    ZevBindSprite(sprite, source.atlas, source.sprite, normalSize);
}

void ZevAtlasHelper::ZevBindEquipSprite(ui::Sprite* sprite, const Text& itemName, bool normalSize)
{
    BindRow(sprite, itemName, "equip", "iconFullName", normalSize);
}

void ZevAtlasHelper::ZevBindSkillSprite(ui::Sprite* sprite, const Text& itemName, bool normalSize)
{
    BindRow(sprite, itemName, "skill", "iconFullName", normalSize);
}

void ZevAtlasHelper::ZevBindLiezhuanSprite(ui::Sprite* sprite, const Text& itemName, bool normalSize)
{
    BindRow(sprite, itemName, "pve_liezhuan", "logo", normalSize);
}

void ZevAtlasHelper::ZevBindWiseSkillIconSprite(int32_t skillId, ui::Sprite* sprite, bool normalSize)
{
    ZevBindWiseSkillIconSprite(Text(std::to_string(skillId)), sprite, normalSize); // the rows are keyed by text
}

void ZevAtlasHelper::ZevBindWiseSkillIconSprite(const Text& skillId, ui::Sprite* sprite, bool normalSize)
{
    // There is no check for an empty key here: empty cells go on to ZevBindSprite and clear the
    // sprite's atlas and name.
    ZevBindSprite(sprite, ZevWiseSkillTbl::getAtlasName(skillId), ZevWiseSkillTbl::getIcon(skillId), normalSize);
}

void ZevAtlasHelper::ZevBindWiseSkillTypeSprite(int32_t skillId, ui::Sprite* sprite, bool)
{
    const int32_t type = WiseSkillHooks::getWiseSkillType(skillId);
    // The marks do not follow the order of the types: type 1 takes "jsj03" and type 2 takes
    // "jsj02". Any other type gives an empty sprite name, with the atlas still set.
    const char* spriteName = type == 0 ? "ui_com_jsj01" : type == 1 ? "ui_com_jsj03" : type == 2 ? "ui_com_jsj02" : "";
    ZevBindSprite(sprite, Text("atlas_wiseskill"), Text(spriteName), false);
}
} // namespace zev
