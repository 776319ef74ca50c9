/*
 * Steps an Engine to check the order of a SkeletonPlayer's events, its queueing, its
 * initialisation and what handlers may do to it, then checks how SkeletonData is encoded and
 * decoded. The player tests use a small skeleton with a 0.5 s and a 1 s animation. On an active
 * object the player wakes inside AddComponent, before it has data, which is why most tests assign
 * the data and then call Initialize themselves. Where order matters, a recorder turns events into
 * text lines in the order they are raised.
 */
#include "engine/anim/skeleton_player.h"
#include "engine/assets/asset.h"
#include "engine/assets/asset_codec.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
namespace
{
std::shared_ptr<const SkeletonData> Joy()
{
    auto data = std::make_shared<SkeletonData>();
    data->name = "joy";
    data->animations = {{"play", 0.5f}, {"loop", 1.0f}};
    data->atlases = {"joy_atlas"};
    return data;
}

// The handlers capture this object's address, so a recorder must stay in place and alive for as
// long as the player can raise events.
struct Recorded
{
    std::vector<std::string> lines;
    void Attach(SkeletonPlayer& player)
    {
        player.AddHandler(SkeletonPlayer::Event::Start,
                          [this](const auto& e) { lines.push_back("start " + e.animationName); });
        player.AddHandler(SkeletonPlayer::Event::Complete,
                          [this](const auto& e) { lines.push_back("complete " + e.animationName); });
        player.AddHandler(SkeletonPlayer::Event::End,
                          [this](const auto& e) { lines.push_back("end " + e.animationName); });
    }
};

// Steps of 0.25 s keep the sums exact in float.
void StepSeconds(Engine& engine, float seconds)
{
    // A length that is no multiple of 0.25 is rounded up: 0.3 would take two steps.
    for (float t = 0; t < seconds; t += 0.25f)
        engine.Step(0.25f);
}
} // namespace

TEST(SkeletonPlayerTest, CompletesOnEveryFullDurationAndAOnceEntryThenHolds)
{
    Engine engine;
    auto& player = engine.CreateObject("joy").AddComponent<SkeletonPlayer>();
    player.skeletonData = Joy();
    player.Initialize(false);
    ASSERT_TRUE(player.valid());
    Recorded events;
    events.Attach(player);

    player.Play(0, "play", false);
    player.Play(1, "loop", true);
    StepSeconds(engine, 0.5f);
    // Both starts come in the first frame, in track order; the second frame brings track 0 to 0.5
    // and completes it.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"start play", "start loop", "complete play"}));
    StepSeconds(engine, 1.5f);
    // At 2.0 s in total the loop has completed at 1.0 and 2.0, while the entry that plays once
    // adds nothing more.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"start play", "start loop", "complete play", "complete loop",
                                                      "complete loop"}));
    ASSERT_NE(player.Current(0), nullptr); // held on its last frame
    EXPECT_EQ(player.Current(0)->completions, 1);
    EXPECT_FALSE(player.atSetupPose());

    player.ClearTracks();
    // Tracks are cleared in ascending order, so track 1's End comes last.
    EXPECT_EQ(events.lines.back(), "end loop");
    EXPECT_EQ(player.Current(0), nullptr);
    EXPECT_EQ(player.Current(1), nullptr);
}

TEST(SkeletonPlayerTest, TimeScaleAndQueuedEntriesFollowTheTrack)
{
    Engine engine;
    auto& player = engine.CreateObject("joy").AddComponent<SkeletonPlayer>();
    player.skeletonData = Joy();
    player.Initialize(false);
    player.timeScale = 0.5f;
    Recorded events;
    events.Attach(player);
    player.Play(0, "play", false);
    player.Queue(0, "loop", true, 0); // after play's whole duration
    // Only 0.375 s on the player's scale, still short of the 0.5 at which the queued entry takes
    // over.
    StepSeconds(engine, 0.75f);
    EXPECT_EQ(player.Current(0)->animationName, "play");
    StepSeconds(engine, 0.25f); // 0.5 s on the player's scale
    // No "start loop" yet: the queued entry has become current but raises Start only on its first
    // advance, one frame later.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"start play", "complete play", "end play"}));
    EXPECT_EQ(player.Current(0)->animationName, "loop");
}

TEST(SkeletonPlayerTest, InitializesFromNamedDataAndPlaysItsAnimation)
{
    Engine engine;
    SkeletonPlayer::AddData(Joy());
    GameObject& object = engine.CreateObject("joy");
    // Switched off first so that waking is put off until the name fields are filled in.
    object.SetActive(false);
    auto& player = object.AddComponent<SkeletonPlayer>();
    player.skeletonDataName = "joy";
    player.animationName = "loop";
    player.loop = true;
    object.SetActive(true); // wakes: initialises
    ASSERT_TRUE(player.valid());
    EXPECT_EQ(player.loadedAtlases(), std::vector<std::string>{"joy_atlas"});
    ASSERT_NE(player.Current(0), nullptr);
    EXPECT_EQ(player.Current(0)->animationName, "loop");
    EXPECT_TRUE(player.Current(0)->loop);

    player.SetAnimationName("loop"); // the same name: nothing restarts
    StepSeconds(engine, 0.5f);
    // Two steps of 0.25 s add up to this only if setting the same name left the entry alone.
    EXPECT_EQ(player.Current(0)->trackTime, 0.5f);
    player.SetAnimationName("play");
    EXPECT_EQ(player.Current(0)->animationName, "play");
    // The new entry has not been advanced yet.
    EXPECT_EQ(player.Current(0)->trackTime, 0.0f);
}

TEST(SkeletonPlayerTest, AnInvalidPlayerOrUnknownAnimationPlaysNothingAndWarns)
{
    Engine engine;
    auto& player = engine.CreateObject("joy").AddComponent<SkeletonPlayer>();
    EXPECT_FALSE(player.valid());
    LogCapture log;
    EXPECT_EQ(player.Play(0, "play", false), nullptr);
    player.SetAnimationName("play");
    // The name is kept although the player could not play it, so the Initialize below puts it on
    // track 0.
    EXPECT_EQ(player.animationName, "play");
    player.skeletonData = Joy();
    player.Initialize(false);
    EXPECT_EQ(player.Play(0, "dance", false), nullptr);
    // One each for Play and SetAnimationName on the invalid player, and one for the unknown
    // "dance".
    EXPECT_EQ(log.Count(LogType::Warning), 3);
}

TEST(SkeletonPlayerTest, AHandlerMayReplaceTheEntryItIsToldAbout)
{
    Engine engine;
    auto& player = engine.CreateObject("joy").AddComponent<SkeletonPlayer>();
    player.skeletonData = Joy();
    player.Initialize(false);
    int32_t completions = 0;
    player.AddHandler(SkeletonPlayer::Event::Complete,
                      [&](const SkeletonTrackEntry& e)
                      {
                          ++completions;
                          // Replaces the very entry whose completion is being reported. The event
                          // argument is a copy, so it stays readable after the replacement.
                          if (e.animationName == "play")
                              player.Play(0, "play", false); // replay from the handler
                      });
    player.Play(0, "play", false);
    StepSeconds(engine, 1.5f);
    // Each replay starts from zero and needs two steps, so the six steps of 1.5 s complete it
    // three times.
    EXPECT_EQ(completions, 3);
    const int32_t id = player.AddHandler(SkeletonPlayer::Event::End, [](const auto&) {});
    EXPECT_EQ(player.HandlerCount(), 2u);
    player.RemoveHandler(id);
    EXPECT_EQ(player.HandlerCount(), 1u);
}

TEST(SkeletonPlayerTest, ReinitializingWithOverwriteRebuildsFromTheCurrentData)
{
    Engine engine;
    auto& player = engine.CreateObject("joy").AddComponent<SkeletonPlayer>();
    player.skeletonData = Joy();
    player.Initialize(false);
    auto other = std::make_shared<SkeletonData>();
    other->name = "other";
    other->animations = {{"closeloop", 2.0f}};
    player.skeletonData = other;
    player.Initialize(false); // still valid: kept as built
    // The durations are still those of the first skeleton, which has no such animation.
    EXPECT_EQ(player.Play(0, "closeloop", true), nullptr);
    player.Initialize(true);
    EXPECT_NE(player.Play(0, "closeloop", true), nullptr);
    // The old atlases are dropped, not merged: the new data lists none.
    EXPECT_EQ(player.loadedAtlases(), std::vector<std::string>{});
}

TEST(SkeletonDataTest, RoundTripsThroughItsPayloadAndRefusesBrokenOnes)
{
    const auto joy = Joy();
    auto decoded = DecodeAsset(AssetKind::SkeletonData, EncodeAsset(*joy));
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    // The downcast relies on the kind passed to DecodeAsset, since the result is held as the
    // general asset type.
    const auto& back = static_cast<const SkeletonData&>(**decoded);
    ASSERT_EQ(back.animations.size(), 2u);
    EXPECT_EQ(back.FindAnimation("loop")->duration, 1.0f);
    // Animation names are matched with case, whereas the asset kind is parsed below from a
    // spelling that differs in case from its own name.
    EXPECT_EQ(back.FindAnimation("Loop"), nullptr);
    EXPECT_EQ(back.atlases, joy->atlases);
    EXPECT_EQ(AssetKindName(AssetKind::SkeletonData), "skeletondata");
    EXPECT_EQ(ParseAssetKind("SkeletonData"), AssetKind::SkeletonData);

    // Among these are a missing list, an object in place of the list, a missing or negative
    // duration, an atlas that is not a string and a root that is not an object.
    for (const char* bad :
         {R"({})", R"({"animations": {}})", R"({"animations": [{"name": "a"}]})",
          R"({"animations": [{"name": "", "duration": 1}]})", R"({"animations": [{"name": "a", "duration": -1}]})",
          R"({"animations": [], "atlases": [3]})", R"([1])"})
    {
        SCOPED_TRACE(bad);
        const std::string text = bad;
        // The bytes are copied without a terminating zero, so the decoder has to go by the
        // vector's size.
        EXPECT_FALSE(DecodeAsset(AssetKind::SkeletonData, std::vector<uint8_t>(text.begin(), text.end())).ok());
    }
}
} // namespace zev
