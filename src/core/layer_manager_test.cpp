/*
 * Pins down the layer arithmetic and pairing rules of LayerManager. Masks are checked with literal
 * numbers, while the collision and camp rules are checked by comparing one accessor's layer with
 * another's, so layer numbers can change as long as their relations hold. The tests call static
 * functions and share no state.
 */
#include "core/layer_manager.h"

#include <gtest/gtest.h>
#include <vector>

namespace zev
{
namespace
{
TEST(LayerManagerTest, MasksWrapTheLayerAndAnEmptyListIsEveryBit)
{
    EXPECT_EQ(LayerManager::GetAllLayerMask({}), -1);
    const std::vector<int32_t> layers{8, 40};
    // 40 wraps to 40 - 32 = 8, so both entries name bit 8 and the mask is 1 << 8 = 256, not twice
    // that.
    EXPECT_EQ(LayerManager::GetAllLayerMask(layers), 256);
    // Bit 31 is the sign bit of an int32_t, so a valid mask can be negative.
    EXPECT_EQ(LayerManager::GetLayerMask(31), INT32_MIN);
    EXPECT_EQ(LayerManager::NameToLayer("NoSuchLayer"), -1);
}

TEST(LayerManagerTest, AWeaponHitsOnlyTheOtherCampsStruckBody)
{
    const int32_t weapons[] = {LayerManager::Weapon(), LayerManager::Weapon1()};
    const int32_t bodies[] = {LayerManager::Body(), LayerManager::Body1(), LayerManager::SBody(),
                              LayerManager::SBody1()};
    // Rows: weapon; columns: Body, Body1, SBody, SBody1.
    const bool hits[2][4] = {{false, false, false, true}, {false, false, true, false}};
    for (int w = 0; w < 2; ++w)
        for (int b = 0; b < 4; ++b)
        {
            SCOPED_TRACE(testing::Message() << "weapon " << w << " body " << b);
            EXPECT_EQ(LayerManager::WeaponHitBody(weapons[w], bodies[b]), hits[w][b]);
        }
}

TEST(LayerManagerTest, FriendsCollideOnlyOnTheSameBodyLayer)
{
    const int32_t layers[] = {LayerManager::Body(), LayerManager::Body1(), LayerManager::SBody()};
    // The matrix is symmetric, and SBody does not collide even with itself.
    const bool collide[3][3] = {{true, false, false}, {false, true, false}, {false, false, false}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(LayerManager::FriendCollideFriend(layers[i], layers[j]), collide[i][j]) << i << "," << j;
}

TEST(LayerManagerTest, CampsChooseTheirLayers)
{
    EXPECT_EQ(LayerManager::GetBodyLayer(0), LayerManager::Body());
    EXPECT_EQ(LayerManager::GetBodyLayer(1), LayerManager::Body1());
    EXPECT_EQ(LayerManager::GetSBodyLayer(0), LayerManager::SBody());
    EXPECT_EQ(LayerManager::GetSBodyLayer(1), LayerManager::SBody1());
    EXPECT_EQ(LayerManager::GetWeaponLayer(0), LayerManager::Weapon());
    EXPECT_EQ(LayerManager::GetWeaponLayer(1), LayerManager::Weapon1());
    EXPECT_EQ(LayerManager::GetWeaponLayerBy(LayerManager::Body()), LayerManager::Weapon());
    // SBody is camp 0's layer yet gives Weapon1, the weapon that strikes SBody in the hit table
    // above; Body gives its own camp's Weapon.
    EXPECT_EQ(LayerManager::GetWeaponLayerBy(LayerManager::SBody()), LayerManager::Weapon1());
    EXPECT_NE(LayerManager::After3DUILayer(), LayerManager::Before3DUILayer());
    EXPECT_NE(LayerManager::NoShow(), LayerManager::After3DUILayer());
}
} // namespace
} // namespace zev
