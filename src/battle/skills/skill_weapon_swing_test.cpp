#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_skill.h"
#include "battle/stage/weapon_binder.h"
#include "battle/units/soldier_binding.h"
#include "battle/units/unit_binding_testing.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
using testing::SoldierBindingTest;

bool WeaponOn(const Soldier& unit)
{
    const WeaponBinder* w = unit.rightWeapon.Get();
    const Collider* c = w ? w->gameObject().GetComponent<Collider>() : nullptr;
    return c && c->enabled();
}

TEST_F(SoldierBindingTest, AWeaponSkillSwingsTheAttacksClipStrikingInItsWindowForTheSkillUntilTheClipEnds)
{
    level->gaming = true;
    Soldier* made = binding::Create(*Armed("caocao"), CampType::Red); // the model with both hands
    ASSERT_NE(made, nullptr);
    Soldier& unit = *made;
    ASSERT_NE(unit.rightWeapon.Get(), nullptr);
    ASSERT_FALSE(unit.meleeTest.empty());
    auto d = MakeRef<SkillData>();
    d->name = Text("swing");
    d->triggerType = SkillData::TRIGGER_POUND;
    d->triggerVal = 1;
    d->scopeType = SkillData::SCOPE_MELEE_WEAPON_BOX;
    d->damFactor = 1;
    List<Ref<SkillData>> defs = List<Ref<SkillData>>::New();
    defs.Add(d);
    unit.skills->Reload(defs, -1, 0);
    SoldierSkill& sk = *unit.skills->GetAnySkill(0);
    const int32_t round = unit.round;
    // As the attack state asks for it: the combo's clip (atk1) and its frame window (frames 3 to 6).
    unit.RunImmediate(sk.doSkillId, {Variant(), Variant(0), Variant(0)});
    EXPECT_EQ(sk.aniId, 0);
    EXPECT_TRUE(sk.HasWeaponFrameTest());
    EXPECT_EQ(unit.rightWeapon.Get()->skill().get(), &sk);
    EXPECT_FALSE(WeaponOn(unit));
    engine.RunFrames(8); // frame 3 of the window falls 0.2 s in
    EXPECT_TRUE(WeaponOn(unit));
    EXPECT_EQ(unit.round, round + 1); // a new hit round as the window opens
    engine.RunFrames(6);              // frame 6 falls 0.4 s in
    EXPECT_FALSE(WeaponOn(unit));
    EXPECT_TRUE(sk.routining);
    engine.RunFrames(60);
    EXPECT_FALSE(sk.routining);
    EXPECT_EQ(unit.rightWeapon.Get()->skill(), nullptr);
    EXPECT_EQ(unit.round, round + 1);
}
} // namespace
} // namespace zev
