/*
 * Seeds the tables and the cached forge state that the forge window reads, then builds the
 * window's object tree so that its positions match the indices used in ZevInitOther. A test first
 * adds weapons, generals, materials and stacks through the helpers, then calls OpenForge, which
 * builds, initialises, enables and shows the window in that order. The helpers append to shared
 * cached state, so they belong before the opening. Checks then go through the forge pointer and
 * the window's own fields.
 */
#pragma once

// Test-only: the exclusive forge window built in code with one widget per position of its lists (the three
// list hosts left absent), over the detail fixture's facade, scripted server and recorders, with a forge
// state of one weapon per general.

#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "generals/equipment/exclusive_forge_zev_ui_manager.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "ui/ui_event.h"

#include <string>

namespace zev::testing
{
class ForgeWindowTest : public DetailTest
{
protected:
    void SetUp() override
    {
        DetailTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // checked before the cache is touched here.
        if (HasFatalFailure())
            return;
        // The spear's empty positionX and e_scaleZ take the fallbacks in PlacementCell and read as
        // 0 and 1; the blade has a number in all nine cells.
        UseTables({
            {"actor", {{"key", {"guanyu", "zhangfei"}}, {"title", {"Guan", "Zhang"}}}},
            {"equip", {{"key", {"equip_blade", "equip_spear"}}, {"title", {"Blade", "Spear"}}}},
            {"equip_mod",
             {{"key", {"equip_blade", "equip_spear"}},
              {"modFullName", {"blade_mod", "spear_mod"}},
              {"positionX", {"0.5", ""}},
              {"positionY", {"1", "2"}},
              {"positionZ", {"0", "0"}},
              {"rotationX", {"0", "0"}},
              {"rotationY", {"90", "0"}},
              {"rotationZ", {"0", "0"}},
              {"e_scaleX", {"2", "1"}},
              {"e_scaleY", {"2", "1"}},
              {"e_scaleZ", {"2", ""}}}},
        });
        ZevExclusiveForgeInfo().limitNum = 10;
        ZevExclusiveForgeInfo().maxForgeLevel = 5;
        ZevExclusiveForgeInfo().requireQuenchingExp = 1000;
        // The countdown bar divides the rest time by this total, so a weapon with a rest of
        // 1800000 shows a half-filled bar.
        ZevExclusiveForgeInfo().forgeTotalTime = 3600000;
    }

    void TearDown() override
    {
        DetailTest::TearDown();
    }

    // Hands out the live cached object, which must already exist, so an edit through it changes
    // what the window reads.
    ExclusiveForgeResp& ZevExclusiveForgeInfo() { return *Cache().exclusiveForgeInfo; }

    // Returns the same object that was added, so a test can compare it by identity with the
    // window's _currentWeapon or with a row's value.
    Ref<ExclusiveWeapon> Weapon(const std::string& general, const std::string& weapon, int32_t state, int32_t exp = 0,
                                int64_t rest = 0)
    {
        auto w = MakeRef<ExclusiveWeapon>();
        w->wuJiangName = Text(general);
        w->weaponName = Text(weapon);
        w->weaponState = state;
        w->currentQuenchingExp = exp;
        w->forgeRestTime = rest;
        ZevExclusiveForgeInfo().exclusiveWeapons.Add(w);
        return w;
    }
    /// An owned general's summary with its fight.
    void Owned(const std::string& name, int32_t fight)
    {
        auto summary = MakeRef<WuJiangBase>();
        summary->name = Text(name);
        summary->isWuJiang = true;
        // SetCurrentWeapon keeps this value in _oldFightVal as the baseline for the gain shown
        // after a success.
        summary->fight = fight;
        Cache().ZevUpdateWuJiangInfo(summary);
    }
    void ForgeRow(const std::string& general, int32_t level, int32_t gold,
                  std::vector<std::pair<std::string, int32_t>> needs)
    {
        auto row = MakeRef<ForgeMaterialItem>();
        row->wujiangName = Text(general);
        row->forgeLevel = level;
        row->goldConsume = gold;
        for (const auto& [id, count] : needs)
        {
            auto need = MakeRef<ForgeMaterialItemInfo>();
            need->itemId = Text(id);
            need->requireNum = count;
            row->itemsInfo.Add(need);
        }
        ZevExclusiveForgeInfo().forgeMaterials.Add(row);
    }
    // Each call adds a separate stack: holding 3 and then 5 of one id leaves two entries, not one
    // of 8.
    void Hold(const std::string& itemId, int32_t count)
    {
        auto stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = Text(itemId);
        stack->count = count;
        Cache().packageItems.Add(stack);
    }
    Ref<QuenchingMaterialItem> Material(const std::string& itemId, int32_t exp, int32_t cost)
    {
        auto m = MakeRef<QuenchingMaterialItem>();
        m->itemId = Text(itemId);
        m->expAddition = exp;
        m->cost = cost;
        ZevExclusiveForgeInfo().quenchingMaterials.Add(m);
        return m;
    }

    // The containers must be complete before ZevInitOther runs, because it copies their handles
    // once into the window's fields.
    ExclusiveForgeZevUIManager& MakeForge()
    {
        GameObject& object = engine.CreateObject(ExclusiveForgeZevUIManager::WindowName);
        auto& objects = object.AddComponent<ObjectListContainer>();
        for (int i = 0; i <= 24; ++i)
        {
            // Positions 0, 3 and 10 are the list hosts; ZevInitOther does not read 9 and 19.
            const bool absent = i == 0 || i == 3 || i == 9 || i == 10 || i == 19;
            if (absent)
            {
                // An empty handle still takes up its position; skipping it would shift all later
                // indices by one.
                objects.pars.emplace_back();
                continue;
            }
            GameObject& child = Child(object, "object" + std::to_string(i));
            // SpriteOn looks for the sprite on the object itself, not on a child.
            if (i == 17 || i == 18)
                child.AddComponent<ui::Sprite>();
            // These are the four material slots, to which FillForgeMaterials adds its component on
            // first use.
            if (i >= 5 && i <= 8)
            {
                auto& labels = child.AddComponent<UILabelContainer>();
                for (int k = 0; k < 3; ++k)
                    labels.labels.emplace_back(Child(child, "label").AddComponent<ui::Label>());
                auto& sprites = child.AddComponent<UISpriteContainer>();
                for (int k = 0; k < 2; ++k)
                    sprites.sprites.emplace_back(Child(child, "sprite").AddComponent<ui::Sprite>());
                child.AddComponent<OnClickContainer>().onClickWrappers.emplace_back(
                    Child(child, "add").AddComponent<OnClickWrapper>());
            }
            // Panels start hidden, as the template has them.
            for (int hidden : {1, 2, 4, 11, 12, 13, 14, 15, 20, 21})
                if (i == hidden)
                    child.SetActive(false);
            objects.pars.emplace_back(child);
        }
        auto& sprites = object.AddComponent<UISpriteContainer>();
        for (int i = 0; i < 5; ++i)
            sprites.sprites.emplace_back(Child(object, "sprite").AddComponent<ui::Sprite>());
        auto& labels = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < 12; ++i)
            labels.labels.emplace_back(Child(object, "label").AddComponent<ui::Label>());
        GameObject& sliderObject = Child(object, "slider");
        sliderObject.AddComponent<ui::BoxCollider>();
        object.AddComponent<UISliderContainer>().sliders.emplace_back(sliderObject.AddComponent<ui::Slider>());
        forge = &object.AddComponent<ExclusiveForgeZevUIManager>();
        forge->ZevInitOther();
        return *forge;
    }
    /// Opens the window as the window manager would: the opening, then enabling and showing.
    void OpenForge(const std::string& general = "")
    {
        MakeForge();
        UIManager::Pars pars = UIManager::Pars::New();
        if (!general.empty())
            pars.Add(Variant(general));
        bool loaded = false;
        forge->ZevDoInitShow(pars, [&loaded] { loaded = true; });
        // ASSERT_TRUE needs a void function and leaves only this one, so after a time-out the
        // calling test still runs on.
        ASSERT_TRUE(engine.RunUntil([&loaded] { return loaded; }, DefaultFrameBound));
        forge->ZevDoEnable();
        forge->ZevDoShowUI();
    }
    static void Click(const Handle<OnClickWrapper>& click)
    {
        // A dead handle or an unbound click does nothing, so the test then fails on its own checks
        // instead of crashing.
        if (OnClickWrapper* c = click.Get(); c && c->onClick)
            c->onClick(Handle<GameObject>(c->gameObject()));
    }
    static bool Shown(const Handle<GameObject>& object) { return object && object->activeSelf(); }
    // The marker tells an absent label from one whose text is empty.
    static std::string Text_(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    /// Which state panels show, as "attribute quenching forge forging complete" flags.
    std::string Panels() const
    {
        // A weapon in quenching gives "11000" and a finished forge "10001"; an absent panel counts
        // as 0.
        std::string s;
        for (const Handle<GameObject>* panel :
             {&forge->_attributesWindow, &forge->_quenchingWindow, &forge->_forgeWindow, &forge->_forgingWindow,
              &forge->_forgeCompleteWindow})
            s += Shown(*panel) ? "1" : "0";
        return s;
    }

    // Null until a window is built or opened; the fixture only points at the component and does
    // not own it.
    ExclusiveForgeZevUIManager* forge = nullptr;
};
} // namespace zev::testing
