#include "battle/stage/stage_testing.h"
#include "battle/stage/weapon_binder.h"
#include "core/layer_manager.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/transform.h"
#include "protocol/messages/battle_units.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class WeaponBinderTest : public testing::StageTest
{
protected:
    // Declared before hand, whose initializer reads it; members are initialized in the order of
    // declaration.
    testing::StageUnitStandIn& unit = MakeUnit("guanyu");
    GameObject& hand = unit.RightHand()->gameObject();
};

TEST_F(WeaponBinderTest, AWeaponByNameSitsUnderTheHandOnTheCampsWeaponLayer)
{
    // The unit is moved and turned so that local and world pose differ; at the origin a mix-up of
    // the two would go unseen.
    unit.transform().SetPosition({3, 0, 7});
    unit.transform().SetEulerAngles({0, 45, 0});
    WeaponBinder* binder = WeaponBinder::Decorate(hand, "wep_sword", 1);
    ASSERT_NE(binder, nullptr);
    GameObject& weapon = binder->gameObject();
    EXPECT_EQ(weapon.name, "mod_sword");
    EXPECT_EQ(weapon.transform().parent(), &hand.transform());
    EXPECT_EQ(weapon.transform().localPosition(), Vector3::zero());
    // Compared as an angle with a tolerance, because building the rotation from Euler angles
    // rounds.
    EXPECT_NEAR(Quaternion::Angle(weapon.transform().localRotation(), Quaternion::Euler(0, -90, 90)), 0, 1e-2f);
    EXPECT_EQ(weapon.layer(), LayerManager::GetWeaponLayer(1));
    // The child shows that the layer reaches the whole tree of the model, not its root alone.
    EXPECT_EQ(weapon.transform().Find("blade")->gameObject().layer(), LayerManager::GetWeaponLayer(1));
    EXPECT_TRUE(weapon.activeInHierarchy());
    EXPECT_EQ(binder->Owner(), nullptr); // by name: no owner

    // A hand carries no binder itself, so each call equips a further weapon.
    ASSERT_NE(WeaponBinder::Decorate(hand, "wep_sword", 0), nullptr);
    EXPECT_EQ(ChildrenNamed(hand.transform(), "mod_sword"), 2);
}

TEST_F(WeaponBinderTest, APivotThatCarriesABinderGivesItWithAWarning)
{
    GameObject& pivot = engine.CreateObject("pivot");
    WeaponBinder& own = pivot.AddComponent<WeaponBinder>();
    LogCapture log;
    EXPECT_EQ(WeaponBinder::Decorate(pivot, "wep_sword", 0), &own);
    EXPECT_TRUE(log.Contains(LogType::Warning, "pivot already has a WeaponBinder"));
    // The existing binder is returned before Equip is reached, so no model appears under pivot.
    EXPECT_EQ(pivot.transform().childCount(), 0);
}

TEST_F(WeaponBinderTest, AWeaponWithoutModelGivesNone)
{
    for (const char* name : {"wep_ghost", "wep_unknown"})
    {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(WeaponBinder::Decorate(hand, name, 0), nullptr);
        EXPECT_EQ(WeaponBinder::Decorate(hand, WeaponData(Text(name)), 0, false), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("no model for the weapon ") + name + " on PropR"));
    }
    // Four failed calls, two for each name, must leave no half-built weapon under the hand.
    EXPECT_EQ(hand.transform().childCount(), 0);
}

TEST_F(WeaponBinderTest, ADefinitionReusesTheBinderUnderThePivotAndFindsItsUnit)
{
    WeaponBinder* first = WeaponBinder::Decorate(hand, WeaponData(Text("wep_sword")), 0, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner(), &unit);
    // The binder sits on the weapon, a child of the hand, so this reuse depends on the search
    // through descendants. The changed collider choice must not lead to a second model.
    EXPECT_EQ(WeaponBinder::Decorate(hand, WeaponData(Text("wep_sword")), 0, true), first);
    EXPECT_EQ(ChildrenNamed(hand.transform(), "mod_sword"), 1);
}

TEST_F(WeaponBinderTest, TheColliderChoiceGivesATriggerBodySwitchedOffOrNoneAtAll)
{
    WeaponBinder* binder = WeaponBinder::Decorate(hand, WeaponData(Text("wep_sword")), 0, true);
    ASSERT_NE(binder, nullptr);
    GameObject& weapon = binder->gameObject();
    auto* body = weapon.GetComponent<Rigidbody>();
    auto* box = weapon.GetComponent<BoxCollider>();
    ASSERT_TRUE(body && box);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_FALSE(box->enabled());
    // Starts from a collider that is off. The repeated values cover the case where the flag
    // already matches, the others a real switch in each direction.
    for (bool on : {true, true, false, false, true})
    {
        binder->OnOff(on);
        EXPECT_EQ(box->enabled(), on);
    }

    // Decorated again without collider: the same binder, its body and collider removed.
    EXPECT_EQ(WeaponBinder::Decorate(hand, WeaponData(Text("wep_sword")), 0, false), binder);
    // Destroy does not remove the components at once; the step lets it take effect.
    Step(1);
    EXPECT_EQ(weapon.GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(weapon.GetComponent<Collider>(), nullptr);
    binder->OnOff(true); // nothing to switch
}

TEST_F(WeaponBinderTest, DestroyingTheBinderFreesItsWeapon)
{
    WeaponBinder* binder = WeaponBinder::Decorate(hand, WeaponData(Text("wep_sword")), 0, false);
    ASSERT_NE(binder, nullptr);
    // A handle can still be asked once the object is gone, where a reference would dangle.
    const Handle<GameObject> weapon(binder->gameObject());
    engine.world().Destroy(*binder);
    Step(2); // freed from the binder's destroy step, at the end of the next frame
    EXPECT_FALSE(weapon);
    EXPECT_EQ(hand.transform().childCount(), 0);

    // Destroyed with its unit, the weapon goes along without trouble.
    ASSERT_NE(WeaponBinder::Decorate(hand, "wep_sword", 0), nullptr);
    engine.world().Destroy(unit.gameObject());
    Step(1);
    // No copy of the model may be left waiting in the pool after the unit has gone.
    EXPECT_EQ(cache->PoolCount("mod_sword"), 0);
}
} // namespace
} // namespace zev
