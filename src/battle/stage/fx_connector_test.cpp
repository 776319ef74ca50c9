#include "battle/stage/fx_connector.h"
#include "battle/stage/special_fx.h"
#include "battle/stage/stage_testing.h"
#include "engine/base/log.h"
#include "engine/time.h"
#include "engine/transform.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
// The units are 3 apart in x and 4 in z, which gives the round distance 5 and the direction (0.6,
// 0, 0.8) used below.
class FXConnectorTest : public testing::StageTest
{
protected:
    testing::StageUnitStandIn& from = MakeUnit("bitten", {1, 0, 2});
    testing::StageUnitStandIn& to = MakeUnit("biter", {4, 0, 6});
};

TEST_F(FXConnectorTest, ItStretchesFromTheFirstUnitToTheSecondAtItsHeight)
{
    bool halt = false;
    FXConnector* connector = FXConnector::Connect("fx_chain", &from, &to, 0.5f, [&] { return halt; });
    ASSERT_NE(connector, nullptr);
    Transform& t = connector->transform();
    // Connect does not pose the instance itself: the height and the stretch appear with the first
    // Update.
    EXPECT_EQ(t.position(), (Vector3{1, 0, 2})); // played at from's ground point
    EXPECT_EQ(connector->height, 0.5f);
    Step(1);
    EXPECT_EQ(t.position(), (Vector3{1, 0.5f, 2}));
    EXPECT_EQ(t.localScale(), (Vector3{3, 1, 5}));
    EXPECT_NEAR(Vector3::Distance(t.forward(), {0.6f, 0, 0.8f}), 0, 1e-5f);
    // A handle is needed because the halt destroys the object, after which the connector pointer
    // must not be used.
    const Handle<GameObject> instance(connector->gameObject());
    halt = true;
    Step(1);
    EXPECT_FALSE(instance);
}

TEST_F(FXConnectorTest, ItsPoseStaysWhileTheUnitsStandTogetherOrOneIsDead)
{
    FXConnector* connector = FXConnector::Connect("fx_chain", &from, &to, 0, nullptr);
    ASSERT_NE(connector, nullptr);
    Transform& t = connector->transform();
    Step(1);
    const Vector3 scale = t.localScale();
    struct Case
    {
        const char* what;
        Vector3 to;
        bool toAlive;
    };
    // The first target is 0.09 away on each axis, just below the limit. The second is far off, so
    // only the dead flag can hold the pose.
    const Case cases[] = {{"within 0.1 on both axes", {1.09f, 0, 2.09f}, true}, {"a dead end", {9, 0, 9}, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        to.transform().SetPosition(c.to);
        to.alive = c.toAlive;
        // Ten frames are enough for an update to fall due, so an unchanged scale comes from the
        // guards and not from the interval.
        Step(10);
        EXPECT_EQ(t.localScale(), scale);
    }
    // The unit still stands at (9, 0, 9), so coming alive is the one change that lets the pose
    // catch up, to a length of about 10.63.
    to.alive = true;
    Step(10);
    EXPECT_EQ(t.localScale(), (Vector3{3, 1, Vector3::Distance({1, 0, 2}, {9, 0, 9})}));
}

TEST_F(FXConnectorTest, ItMovesAtMostTenTimesASecondOfRealTime)
{
    FXConnector* connector = FXConnector::Connect("fx_chain", &from, &to, 0, nullptr);
    ASSERT_NE(connector, nullptr);
    // On scaled time the moves would drop to about a quarter, 5 at most, and miss the lower bound
    // of 15.
    Time::SetTimeScale(0.25f); // slow motion does not stretch the interval
    int32_t moves = 0;
    float last = 0;
    for (int32_t frame = 0; frame < 60; ++frame)
    {
        // The target shifts every frame, so each update gives a new length and can be counted by
        // comparing the scale.
        to.transform().SetPosition({4, 0, 6.0f + 0.05f * static_cast<float>(frame)});
        Step(1);
        if (connector->transform().localScale().z != last)
            ++moves;
        last = connector->transform().localScale().z;
    }
    EXPECT_LE(moves, 20);
    EXPECT_GE(moves, 15);
}

TEST_F(FXConnectorTest, AMissingEffectGivesNoConnector)
{
    LogCapture log;
    EXPECT_EQ(FXConnector::Connect("fx_none", &from, &to, 0, nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "no fx with name fx_none"));
}

TEST_F(FXConnectorTest, SpecialEffectNamesComeFromTheTableByIndex)
{
    const auto& names = SpecialFX::sf_name();
    EXPECT_EQ(names[SpecialFX::sf_teleport], "fx_sf_0");
    EXPECT_EQ(names[SpecialFX::sf_autoRevive], "fx_sf_13");
    EXPECT_EQ(names[SpecialFX::sf_purifing], ""); // an empty cell
    auto list = List<Text>::New();
    list.Add(Text("kept"));
    SpecialFX::AddToList(list);
    // One kept entry plus 14 names. The empty name keeps its slot too, so effect i is found at 1 +
    // i, and 13 at 14.
    ASSERT_EQ(list.Count(), 15u);
    EXPECT_EQ(list[0], Text("kept"));
    EXPECT_EQ(list[1 + SpecialFX::sf_magbite_chain], Text("fx_sf_2"));
    EXPECT_EQ(list[14], Text("fx_sf_13"));
}

TEST_F(FXConnectorTest, WarmupTopsUpThePoolsOfTheSpecialEffects)
{
    int32_t total = 0;
    for (int32_t i = 0; i < SpecialFX::sf_cnt; ++i)
    {
        const int32_t want = i == SpecialFX::sf_teleport ? 1 : i == SpecialFX::sf_deadSoul ? 20 : 5;
        EXPECT_EQ(SpecialFX::WarmupCount(i), want) << i;
        total += SpecialFX::WarmupCount(i);
    }
    // 1 for the teleport, 20 for sf_deadSoul and 5 for each of the other twelve: 1 + 20 + 60 = 81.
    EXPECT_EQ(total, 81);

    std::vector<std::vector<std::string>> rows;
    // Rows 0, 1 and 11 stand for the three different counts, 1, 5 and 20; the other rows have no
    // effect name.
    for (int i = 0; i < SpecialFX::sf_cnt; ++i)
        rows.push_back({std::to_string(i), i == 0 ? "fx_hit" : i == 1 ? "fx_still" : i == 11 ? "fx_aura" : ""});
    UseTables({testing::Rows("spec_fx_res", {"id", "fxFullName"}, rows)});
    SpecialFX::Warmup();
    EXPECT_EQ(cache->PoolCount("fx_hit"), 1);
    EXPECT_EQ(cache->PoolCount("fx_still"), 5);
    EXPECT_EQ(cache->PoolCount("fx_aura"), 20);
    SpecialFX::Warmup(); // tops up, never beyond the count
    EXPECT_EQ(cache->PoolCount("fx_aura"), 20);
}
} // namespace
} // namespace zev
