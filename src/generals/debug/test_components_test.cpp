// The test components on the virtual clock, each judged by the lines it logs.

#include "generals/debug/test_components.h"

#include "core/math/xs_random.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "engine/platform/paths.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/shader.h"
#include "engine/time.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "testing/scoped_data_root.h"
#include "ui/controls/button_list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using Lines = std::vector<std::string>;

// Runs one component at a time on an engine of its own and compares the Info lines it logs. Errors
// are gathered apart, so a test can also demand that there were none.
class TestComponentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sink = AddLogSink(
            [this](LogType type, std::string_view line)
            {
                if (type == LogType::Error)
                    errors.emplace_back(line);
                // Info lines are stored without this prefix, so the expected texts match what the
                // components pass to the log.
                constexpr std::string_view prefix = "Info:";
                if (line.starts_with(prefix))
                    lines.emplace_back(line.substr(prefix.size()));
            });
    }
    void TearDown() override
    {
        // The sink writes into this fixture's members and must be gone before they are.
        RemoveLogSink(sink);
        // The time scale is global and the clock components leave it at 0.5 or 0, which would slow
        // or stop later tests.
        Time::SetTimeScale(1);
    }
    // Returns everything gathered since lines was last cleared, not just this run's share, so a
    // test with several runs clears lines in between. The object is switched off but stays alive,
    // and pointers to its components remain usable.
    Lines Run(const std::function<void(GameObject&)>& add, int frames)
    {
        GameObject& object = engine.CreateObject("probe");
        add(object);
        engine.RunFrames(frames);
        object.SetActive(false); // the next case logs alone
        return lines;
    }
    // Tries to read a number at each position, and on failure moves on by one character. Digits
    // inside words count as well: "mean = 0.5,mean1 = 0.4" gives 0.5, 1 and 0.4.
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

    static void WritePackaged(const std::string& file, const std::string& text)
    {
        const std::filesystem::path path = Paths::Packaged() / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Declared before the engine, so the data root exists when the engine is built and is removed
    // after the engine is gone.
    ScopedDataRoot dataRoot{"zev-test-components"};
    Engine engine;
    int sink = 0;
    Lines lines, errors;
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
    // Two frames give the Update and LateUpdate pair twice, in that order. The name in the reply
    // is empty, so its line ends in a space, and the plain test component stays silent for three
    // frames.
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
    // A fixed state for the global generator makes the seed, and with it the whole log,
    // repeatable.
    Random::Global().InitState(12345);
    const Lines logged = Run([](GameObject& o) { o.AddComponent<TestRand>(); }, 1);
    // One line for the seed, one for the means and one per draw, 402 in all.
    ASSERT_EQ(logged.size(), 2u + TestRand::Draws);
    ASSERT_TRUE(logged[0].starts_with("seed "));
    const int64_t seed = std::stoll(logged[0].substr(5));
    EXPECT_NE(seed, 0);
    ASSERT_TRUE(logged[1].starts_with("mean = ")) << logged[1];
    ASSERT_NE(logged[1].find(",mean1 = "), std::string::npos);
    // The logged seed alone must be enough to replay the same draws.
    LocalUtils::AdditionalMath::XSRandom again(seed);
    double sum = 0;
    for (int i = 0; i < TestRand::Draws; ++i)
    {
        const float expected = again.Randf();
        sum += expected;
        // Equality can be exact because the logged text holds enough digits to restore the float.
        ASSERT_EQ(std::stof(logged[2 + i]), expected) << i;
    }
    // The first number in the line is the seeded mean; the 1 of "mean1" would be the second.
    EXPECT_NEAR(NumbersOf(logged[1])[0], sum / TestRand::Draws, 1e-9);
}

TEST_F(TestComponentsTest, TheClockComponentsSetTheRateAndTheScale)
{
    Run([](GameObject& o) { o.AddComponent<TestCorePlay>(); }, 1);
    EXPECT_EQ(engine.targetFrameRate, 60);
    EXPECT_EQ(Time::timeScale(), 0.5f);

    // Drops what the first component logged. Its scale of 0.5 is still in force and is replaced by
    // 0 when the next one starts.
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
        // The first line under a label is zero by definition, so at least a second one is needed
        // to show that scaled time stood still.
        EXPECT_GE(seen, 2);
    }
}

TEST_F(TestComponentsTest, AColliderNamesWhatEntersItsTrigger)
{
    GameObject& other = engine.CreateObject("arrow");
    Collider& collider = other.AddComponent<BoxCollider>();
    TestCollider* probe = nullptr;
    Run([&probe](GameObject& o) { probe = &o.AddComponent<TestCollider>(); }, 1);
    // Called directly, so the test needs no physics step or overlapping shapes. The probe is still
    // valid because Run only deactivates its object.
    probe->OnTriggerEnter(collider);
    EXPECT_EQ(lines, Lines{"collide with arrow"});
}
TEST_F(TestComponentsTest, TheDestroyPairLogsTheEffectGoneAtOnceAndThePartnerUntilItGoes)
{
    // The template is stored inactive; the component activates its instance before destroying it.
    WritePackaged("art/fx_person_buff_baoji.json", R"({"name":"fx_person_buff_baoji","active":false})");
    GameObject& object = engine.CreateObject("probe");
    TestDestroy2& partner = object.AddComponent<TestDestroy2>();
    // Added after its partner, so the partner's line comes first in the frame.
    object.AddComponent<TestDestroy1>();
    engine.RunFrames(1);
    EXPECT_EQ(lines, (Lines{"null,null", "probe"})); // the effect is destroyed in the frame it is made
    EXPECT_TRUE(errors.empty()) << errors[0]; // the effect was read and made
    lines.clear();
    // Destroys the component alone. The object lives on, so the final "null" comes from the lost
    // handle and not from a destroyed object.
    object.world().Destroy(partner);
    engine.RunFrames(2);
    EXPECT_EQ(lines.back(), "null");
}

TEST_F(TestComponentsTest, TheLightmapSceneSetsItsKeywordsAndOnlyThePackagedLightmaps)
{
    struct Case
    {
        const char* name;
        bool secondTexture;
        size_t lightmaps;
    };
    for (const Case& c : {Case{"both textures", true, 2}, Case{"one texture missing", false, 1}})
    {
        SCOPED_TRACE(c.name);
        // Clears the files of the previous case, or its second texture would still be found when
        // this case expects it missing.
        std::filesystem::remove_all(Paths::Packaged() / "art");
        WritePackaged("art/scene_zc_def.json", R"({"name":"scene_zc_def","children":[{"name":"combine"}]})");
        // The content is no real image; the test depends on the file being there under its name.
        WritePackaged("art/lm_day_scene_zc_atk_lm2_3.png", "png");
        if (c.secondTexture)
            WritePackaged("art/lm_day_scene_zc_atk_lm2_4.png", "png");
        Run([](GameObject& o) { o.AddComponent<TestLM>(); }, 1);
        for (const char* on : {"LM_ON", "OVEREXPOSE_OFF", "HIGHLIGHT_OFF", "SHOW_MODE_OFF"})
            EXPECT_TRUE(Shader::IsKeywordEnabled(on)) << on;
        for (const char* off : {"LM_OFF", "OVEREXPOSE_ON", "HIGHLIGHT_ON", "SHOW_MODE_ON"})
            EXPECT_FALSE(Shader::IsKeywordEnabled(off)) << off;
        ASSERT_EQ(LightmapSettings::lightmaps().size(), c.lightmaps);
        EXPECT_EQ(errors.size(), c.secondTexture ? 0u : 1u); // the missing texture is logged
        errors.clear();
        EXPECT_EQ(LightmapSettings::lightmaps()[0].lightmapColor, "art/lm_day_scene_zc_atk_lm2_3");
        EXPECT_TRUE(LightmapSettings::lightmaps()[0].lightmapDir.empty());
    }
}

TEST_F(TestComponentsTest, TheSlideClicksTakeTheBarOutThenBackIn)
{
    // A bar of two shown buttons (the first stays) and its shadow.
    GameObject& barObject = engine.CreateObject("bar");
    ButtonList& bar = barObject.AddComponent<ButtonList>();
    std::vector<GameObject*> buttons;
    for (const char* name : {"first", "second"})
    {
        GameObject& button = engine.CreateObject(name);
        button.transform().SetParent(&barObject.transform());
        button.AddComponent<ui::BoxCollider>();
        button.AddComponent<ui::Sprite>();
        bar.buttons.emplace_back(button);
        buttons.push_back(&button);
    }
    // Puts the buttons in their slid-in places, which are read below as the reference positions.
    bar.DirectSlideIn(nullptr);
    GameObject& shadow = engine.CreateObject("shadow");
    shadow.transform().SetParent(&barObject.transform());
    bar.shadow = shadow;
    const Vector3 firstAt = buttons[0]->transform().localPosition();
    const Vector3 secondAt = buttons[1]->transform().localPosition();
    // If both buttons shared a place, the position checks after the slides would prove nothing.
    ASSERT_NE(firstAt, secondAt);

    GameObject& probe = engine.CreateObject("probe");
    TestSlide& slide = probe.AddComponent<TestSlide>();
    slide.list = Handle<ButtonList>(bar);
    slide.OnClick();
    EXPECT_FALSE(slide.slideOut); // the next click slides in
    // The wait grows with slideTime and has two frames to spare: a slideTime of 0.5 would run 15 +
    // 2 = 17 frames.
    engine.RunFrames(static_cast<int>(bar.slideTime * 30) + 2);
    // Slid out, the second button lies on the first, fully transparent and with its collider off,
    // so it cannot take the first button's clicks.
    EXPECT_EQ(buttons[1]->transform().localPosition(), firstAt);
    EXPECT_FLOAT_EQ(buttons[1]->GetComponent<ui::Sprite>()->alpha, 0);
    EXPECT_FALSE(buttons[1]->GetComponent<ui::BoxCollider>()->enabled());
    EXPECT_TRUE(buttons[0]->GetComponent<ui::BoxCollider>()->enabled());
    EXPECT_FALSE(shadow.activeSelf());

    // The second click must undo all of it: place, alpha, collider and shadow.
    slide.OnClick();
    EXPECT_TRUE(slide.slideOut);
    engine.RunFrames(static_cast<int>(bar.slideTime * 30) + 2);
    EXPECT_EQ(buttons[1]->transform().localPosition(), secondAt);
    EXPECT_FLOAT_EQ(buttons[1]->GetComponent<ui::Sprite>()->alpha, 1);
    EXPECT_TRUE(buttons[1]->GetComponent<ui::BoxCollider>()->enabled());
    EXPECT_TRUE(shadow.activeSelf());
}
} // namespace
} // namespace zev
