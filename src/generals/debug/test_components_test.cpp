// The test components on the virtual clock, each judged by the lines it logs.

#include "generals/debug/test_components.h"

#include "core/math/xs_random.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using Lines = std::vector<std::string>;

class TestComponentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sink = AddLogSink(
            [this](LogType, std::string_view line)
            {
                constexpr std::string_view prefix = "Info:";
                if (line.starts_with(prefix))
                    lines.emplace_back(line.substr(prefix.size()));
            });
    }
    void TearDown() override
    {
        RemoveLogSink(sink);
        Time::SetTimeScale(1);
    }
    Lines Run(const std::function<void(GameObject&)>& add, int frames)
    {
        GameObject& object = engine.CreateObject("probe");
        add(object);
        engine.RunFrames(frames);
        object.SetActive(false); // the next case logs alone
        return lines;
    }
    static std::vector<double> NumbersOf(const std::string& line)
    {
        std::vector<double> numbers;
        const char* p = line.c_str();
        while (*p)
        {
            char* end = nullptr;
            const double v = std::strtod(p, &end);
            if (end != p)
            {
                numbers.push_back(v);
                p = end;
            }
            else
                ++p;
        }
        return numbers;
    }

    Engine engine;
    int sink = 0;
    Lines lines;
};

TEST_F(TestComponentsTest, EachComponentLogsWhatItExercises)
{
    struct Case
    {
        const char* name;
        std::function<void(GameObject&)> add;
        int frames;
        Lines expected;
    };
    const Case cases[] = {
        {"testCoroutine", [](GameObject& o) { o.AddComponent<testCoroutine>(); }, 2,
         {"Update", "LateUpdate", "Update", "LateUpdate"}},
        {"testAwake", [](GameObject& o) { o.AddComponent<testAwake>(); }, 1,
         {"resp = EquipHorseResp: status 1, wujiang.name "}},
        {"test", [](GameObject& o) { o.AddComponent<test>(); }, 3, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        lines.clear();
        EXPECT_EQ(Run(c.add, c.frames), c.expected);
    }
}

TEST_F(TestComponentsTest, TheRotationOfTheRightVectorIsLoggedAsAVector)
{
    const Lines logged = Run([](GameObject& o) { o.AddComponent<TestQuaternion>(); }, 1);
    ASSERT_EQ(logged.size(), 1u);
    const std::vector<double> v = NumbersOf(logged[0]);
    ASSERT_EQ(v.size(), 3u) << logged[0];
    // Ninety degrees about y turns right into back; ninety about x then turns back into up.
    EXPECT_NEAR(v[0], 0, 1e-5);
    EXPECT_NEAR(v[1], 1, 1e-5);
    EXPECT_NEAR(v[2], 0, 1e-5);
}

TEST_F(TestComponentsTest, TheSeedTheMeansAndTheDrawsOfTheSeededGenerator)
{
    Random::Global().InitState(12345);
    const Lines logged = Run([](GameObject& o) { o.AddComponent<TestRand>(); }, 1);
    ASSERT_EQ(logged.size(), 2u + TestRand::Draws);
    ASSERT_TRUE(logged[0].starts_with("seed "));
    const int64_t seed = std::stoll(logged[0].substr(5));
    EXPECT_NE(seed, 0);
    ASSERT_TRUE(logged[1].starts_with("mean = ")) << logged[1];
    ASSERT_NE(logged[1].find(",mean1 = "), std::string::npos);
    LocalUtils::AdditionalMath::XSRandom again(seed);
    double sum = 0;
    for (int i = 0; i < TestRand::Draws; ++i)
    {
        const float expected = again.Randf();
        sum += expected;
        ASSERT_EQ(std::stof(logged[2 + i]), expected) << i;
    }
    EXPECT_NEAR(NumbersOf(logged[1])[0], sum / TestRand::Draws, 1e-9);
}

TEST_F(TestComponentsTest, TheClockComponentsSetTheRateAndTheScale)
{
    Run([](GameObject& o) { o.AddComponent<TestCorePlay>(); }, 1);
    EXPECT_EQ(engine.targetFrameRate, 60);
    EXPECT_EQ(Time::timeScale(), 0.5f);

    lines.clear();
    const Lines logged = Run([](GameObject& o) { o.AddComponent<testTimeScale>(); }, 3);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    for (const char* label : {"Update ", "LateUpdate ", "CoroutineA "})
    {
        SCOPED_TRACE(label);
        int seen = 0;
        for (const std::string& line : logged)
            if (line.starts_with(label))
            {
                ++seen;
                EXPECT_EQ(line, std::string(label) + "0sec"); // scaled time stands still at scale 0
            }
        EXPECT_GE(seen, 2);
    }
}

TEST_F(TestComponentsTest, AColliderNamesWhatEntersItsTrigger)
{
    GameObject& other = engine.CreateObject("arrow");
    Collider& collider = other.AddComponent<BoxCollider>();
    TestCollider* probe = nullptr;
    Run([&probe](GameObject& o) { probe = &o.AddComponent<TestCollider>(); }, 1);
    probe->OnTriggerEnter(collider);
    EXPECT_EQ(lines, Lines{"collide with arrow"});
}
} // namespace
} // namespace zev
