// The spear job's state table names a second attack of three clips drawn at random and a run of two clips in
// turn: the set-up caches each clip, and the unit plays them, drawn by its battle or one after the other.
#include "battle/level/shipped_content_testing.h"
#include "core/math/xs_random.h"
#include "core/msg_def.h"
#include "engine/anim/animation.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/game_object.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zev
{
namespace
{
constexpr int32_t Atk2 = 1; // the state table's column "atk2"
const std::vector<std::string> Atk2Clips{"qiang_atk2a", "qiang_atk2b", "qiang_atk2c"};
const std::vector<std::string> RunClips{"qiang_run", "qiang_run2"};

class ShippedStateClipsTest : public testing::ShippedContentTest
{
protected:
    void SetUp() override
    {
        ShippedContentTest::SetUp();
        auto onLoaded = [this](const Variant&) { ++loaded; };
        bus->Subscribe(MsgDef::Notify_LevelLoaded, MsgAction::Bind(owner, &loaded, onLoaded));
    }

    /// The first campaign stage with Zhang Fei, the spear general, set up (placed, not started).
    Soldier* SetUpZhangFei()
    {
        const Ref<LevelInfo> info = LevelBehaviour::LoadLevelFromPB("level_1_7");
        if (!info)
            return nullptr;
        const int32_t before = loaded;
        level->StartLocalLevel(info);
        if (!engine.RunUntil([&] { return loaded > before; }, testing::DefaultFrameBound))
            return nullptr;
        for (const Handle<Soldier>& unit : level->player)
            if (Soldier* s = unit.Get(); s && s->gameObject().name == "wujiang_zhangfei")
                return s;
        return nullptr;
    }

    static std::vector<std::string> ClipNames(const AnimationBehaviour::AniInfo& info)
    {
        std::vector<std::string> names;
        for (const auto& state : info.clips)
            names.push_back(state ? state->name() : "null");
        return names;
    }

    /// The clip each of n plays of the second attack starts.
    static std::vector<std::string> Swings(Soldier& unit, int32_t n)
    {
        std::vector<std::string> picked;
        for (int32_t i = 0; i < n; ++i)
        {
            unit.Play(Atk2);
            picked.push_back(unit.playing && unit.playing->state ? unit.playing->state->name() : "none");
        }
        return picked;
    }

    std::shared_ptr<int> owner = std::make_shared<int>(0);
    int32_t loaded = 0;
};

TEST_F(ShippedStateClipsTest, TheSetUpListsAndCachesEveryClipOfACellAndNoJoinedName)
{
    const Ref<LevelInfo> info = LevelBehaviour::LoadLevelFromPB("level_1_7");
    ASSERT_TRUE(info);
    std::vector<std::string> names;
    std::optional<LevelScene::SceneInfo> scene;
    level->assets.PrepareLevelAssets(*info, names, scene);
    for (const auto* clips : {&Atk2Clips, &RunClips})
        for (const std::string& clip : *clips)
            EXPECT_EQ(std::count(names.begin(), names.end(), clip), 1) << clip;
    for (const std::string& name : names)
        EXPECT_EQ(name.find_first_of(",'"), std::string::npos) << name;

    LogCapture log;
    ASSERT_NE(SetUpZhangFei(), nullptr);
    for (const auto& [type, line] : log.Entries())
        EXPECT_EQ(line.find("qiang_"), std::string::npos) << line;
    for (const auto* clips : {&Atk2Clips, &RunClips})
        for (const std::string& clip : *clips)
            EXPECT_NE(cache->SharedAnimationClip(clip), nullptr) << clip;
}

TEST_F(ShippedStateClipsTest, ASpearGeneralBindsEachClipOfItsRandomAttackAndItsRunInSequence)
{
    Soldier* zhangfei = SetUpZhangFei();
    ASSERT_NE(zhangfei, nullptr);
    const auto atk2 = zhangfei->GetAniInfo(Atk2);
    ASSERT_TRUE(atk2);
    EXPECT_EQ(atk2->type, ActionType::Rand);
    EXPECT_EQ(ClipNames(*atk2), Atk2Clips);
    EXPECT_EQ(atk2->fxName, "fx_qiang_atk2");
    const auto run = zhangfei->GetAniInfo(Soldier::Ani_run);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->type, ActionType::SeqLoop);
    EXPECT_EQ(ClipNames(*run), RunClips);
    const auto atk1 = zhangfei->GetAniInfo(0);
    ASSERT_TRUE(atk1);
    EXPECT_EQ(atk1->type, ActionType::Single);
    EXPECT_EQ(ClipNames(*atk1), std::vector<std::string>{"qiang_atk1"});
    // All four attacks count for the seconds per attack: 2 × (1.0 + 1.2 + 1.2 + 1.4) / 4 = 2.4.
    EXPECT_FLOAT_EQ(zhangfei->secPerAtk, std::max(2.4f, zhangfei->fightData->attackInterval));
}

TEST_F(ShippedStateClipsTest, TheRandomAttackDrawsItsClipFromTheBattlesSeededGenerator)
{
    Soldier* zhangfei = SetUpZhangFei();
    ASSERT_NE(zhangfei, nullptr);
    constexpr int32_t Plays = 40;
    const auto expected = [this]
    {
        LocalUtils::AdditionalMath::XSRandom copy = level->Rand();
        std::vector<std::string> picks;
        for (int32_t i = 0; i < Plays; ++i)
            picks.push_back(Atk2Clips[std::min<std::size_t>(2, static_cast<std::size_t>(copy.Randf() * 3))]);
        return picks;
    };
    level->SeedGenerators(11);
    const std::vector<std::string> wanted = expected();
    const std::vector<std::string> first = Swings(*zhangfei, Plays);
    EXPECT_EQ(first, wanted);
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()),
              std::set<std::string>(Atk2Clips.begin(), Atk2Clips.end()));
    // The same seed gives the same swings whatever the UI's generator did; another seed others.
    level->SeedGenerators(11);
    Random::Global().InitState(4321);
    EXPECT_EQ(Swings(*zhangfei, Plays), first);
    level->SeedGenerators(12);
    EXPECT_NE(Swings(*zhangfei, Plays), first);
}

TEST_F(ShippedStateClipsTest, TheRunPlaysItsClipsInTurnAndLoops)
{
    Soldier* zhangfei = SetUpZhangFei();
    ASSERT_NE(zhangfei, nullptr);
    Animation* anim = zhangfei->animation();
    ASSERT_NE(anim, nullptr);
    zhangfei->Play(Soldier::Ani_run);
    const int32_t requests = zhangfei->playingId;
    // Each clip of 0.8 s plays at half speed, 1.6 s: 48 frames at 30 frames per second.
    std::vector<std::string> order{zhangfei->playing->state->name()};
    std::vector<int32_t> switchFrames;
    for (int32_t frame = 1; frame <= 48 * 4 + 4; ++frame)
    {
        engine.Step(Engine::DefaultStep);
        if (frame == 60) // asked again while the second clip plays: the sequence goes on
            zhangfei->Play(Soldier::Ani_run);
        ASSERT_TRUE(zhangfei->IsPlaying(Soldier::Ani_run));
        const std::string now = zhangfei->playing->state->name();
        if (now != order.back())
        {
            order.push_back(now);
            switchFrames.push_back(frame);
            EXPECT_TRUE(anim->IsPlaying(now));
            EXPECT_FALSE(anim->IsPlaying(order[order.size() - 2]));
            EXPECT_FLOAT_EQ(zhangfei->playing->state->speed(), AnimationBehaviour::DEF_ANI_SPEED);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"qiang_run", "qiang_run2", "qiang_run", "qiang_run2", "qiang_run"}));
    ASSERT_EQ(switchFrames.size(), 4u);
    for (std::size_t i = 0; i < switchFrames.size(); ++i)
        EXPECT_NEAR(switchFrames[i], 48 * static_cast<int32_t>(i + 1), 1) << i;
    EXPECT_EQ(zhangfei->playingId, requests); // hand-overs are no play requests
}
} // namespace
} // namespace zev
