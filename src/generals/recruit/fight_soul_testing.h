/*
 * Gives fight-soul tests a ready world on top of the detail fixture. SetUp installs data, texts,
 * atlases and rules in that order, and TearDown takes the text source away again. Tests then build
 * souls and position entries as data, and cells as objects whose widget lists are filled by count,
 * and read the outcome back through the label and visibility helpers.
 */
#pragma once

// Test-only: the detail fixture with the fight-soul tables and texts, atlases in memory, position unlock
// levels 10 to 50, and builders of souls, positions and cells with every widget of their lists.

#include "engine/assets/asset.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "generals/recruit/zev_fight_soul_script_item.h"
#include "protocol/messages/strategist.h"
#include "resources/atlas_manager.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::testing
{
/// A soul of level 4 with values 12 and 3, 250 experience and a stack of 7.
inline Ref<FightSoulItem> SoulOf(int32_t id, int32_t type, int32_t star, int32_t subType = 0)
{
    // Only id, type, star and sub-type vary; the other numbers are fixed so that tests can expect
    // them literally.
    auto soul = MakeRef<FightSoulItem>();
    soul->id = id;
    soul->type = type;
    soul->star = star;
    soul->subType = subType;
    soul->level = 4;
    soul->addVal = 12;
    soul->addVal_1 = 3;
    soul->totalExp = 250;
    soul->count = 7;
    return soul;
}

class FightSoulTest : public DetailTest
{
protected:
    void SetUp() override
    {
        DetailTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // code below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        // Tables are given by column: the same index in each list forms one row, so "1_3_0" goes
        // with "jin3". Keep the lists of a table equally long.
        UseTables({
            {"actor", {{"key", {"wujiang_a"}}, {"title", {"Guan"}}, {"quality", {"S"}}}},
            {"fightsoul",
             {{"key", {"1_3_0", "6_3_0", "7_6_2"}},
              {"atlasName", {"atlas_fightsoul", "atlas_fightsoul", "atlas_fightsoul"}},
              {"iconSprite", {"jin3", "exp3", "red6"}}}},
        });
        // The source ignores the requested name and returns the same text each time. It must be
        // set before LoadLanguage. Keys left out, such as "fightsoul_yijianequip", come back as
        // the key itself, and the page tests compare with that.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string file = "fightSoulValTitle_1_0 = attack +{0}\n"
                                         "fightSoulValTitle_6_0 = exp {0}\n"
                                         "fightSoulValTitle_7_2 = life +{0} crit +{1}\n"
                                         "fightsoul_1_0 = Metal\n"
                                         "fightsoul_7_2 = Red Phoenix\n"
                                         "UnLockLevel = opens at {0}\n"
                                         "fightsoulClick = tap to wear\n";
                return std::vector<uint8_t>(file.begin(), file.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));
        auto& atlases = engine.CreateObject("atlasManager").AddComponent<AtlasManager>();
        for (const char* name : {"atlas_fightsoul", "atlas_general"})
        {
            // An atlas with a name but no sprites; the map key and the name are kept the same.
            auto atlas = std::make_shared<Atlas>();
            atlas->name = name;
            atlases.atlasMap[name] = atlas;
        }
        Rules().fightSoul0Level = 10;
        Rules().fightSoul1Level = 20;
        Rules().fightSoul2Level = 30;
        Rules().fightSoul3Level = 40;
        Rules().fightSoul4Level = 50;
        // Level 35 reaches the unlock levels 10, 20 and 30 but not 40 and 50, so positions 0 to 2
        // are open. Tests rely on this count of three.
        SetPlayer(35, 50);
    }
    void TearDown() override
    {
        // The source is set through a static function and would otherwise carry over into the next
        // test.
        Localization::SetLanguageSource({});
        DetailTest::TearDown();
    }

    static Ref<FightSoulItem> Soul(int32_t id, int32_t type, int32_t star, int32_t subType = 0)
    {
        return SoulOf(id, type, star, subType);
    }
    static Ref<FightSoul> Position(int32_t pos, const Ref<FightSoulItem>& soul)
    {
        auto entry = MakeRef<FightSoul>();
        entry->pos = pos;
        // Without a soul the entry is still listed, with its soulItem left as created: an open
        // position that wears nothing.
        if (soul)
            entry->soulItem->CopyFrom(soul);
        return entry;
    }
    /// An object with the given numbers of labels, sprites, objects and click relays in its lists.
    GameObject& Cell(const std::string& name, int32_t labels, int32_t sprites, int32_t objects, int32_t clicks)
    {
        // The order of adding is the index under which a widget is later found, so the counts and
        // their order have to match what the cell's script expects.
        GameObject& object = engine.CreateObject(name);
        auto& labelList = object.AddComponent<UILabelContainer>();
        for (int32_t i = 0; i < labels; ++i)
            labelList.labels.emplace_back(Child(object, "label").AddComponent<ui::Label>());
        auto& spriteList = object.AddComponent<UISpriteContainer>();
        for (int32_t i = 0; i < sprites; ++i)
            spriteList.sprites.emplace_back(Child(object, "sprite").AddComponent<ui::Sprite>());
        auto& objectList = object.AddComponent<ObjectListContainer>();
        for (int32_t i = 0; i < objects; ++i)
            objectList.pars.emplace_back(Child(object, "object" + std::to_string(i)));
        auto& clickList = object.AddComponent<OnClickContainer>();
        for (int32_t i = 0; i < clicks; ++i)
            clickList.onClickWrappers.emplace_back(Child(object, "click").AddComponent<OnClickWrapper>());
        return object;
    }
    /// A position cell: labels hint, type, level, value; sprites icon, lock; objects back, value panel.
    ZevFightSoulScriptItem& PositionCell()
    {
        // The script is added last, so the lists are already in place when it arrives.
        return Cell("position", 4, 2, 2, 1).AddComponent<ZevFightSoulScriptItem>();
    }

    // "?" keeps a missing label apart from a label whose text is empty.
    static std::string LabelText(const Handle<ui::Label>& label) { return label.Get() ? label.Get()->text() : "?"; }
    // Looks at the object's own flag only: a widget under a hidden parent still counts as shown.
    static bool Shown(const Handle<ui::Label>& label) { return label.Get() && label->gameObject().activeSelf(); }
    static bool Shown(const Handle<ui::Sprite>& sprite) { return sprite.Get() && sprite->gameObject().activeSelf(); }
    static bool Shown(const Handle<GameObject>& object) { return object.Get() && object->activeSelf(); }

};
} // namespace zev::testing
