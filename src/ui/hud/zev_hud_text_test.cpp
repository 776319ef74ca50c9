/*
 * Tests the floating text holder through its manager, in a stepped engine with a controlled clock.
 * Two item kinds stand in for real ones: one moves steadily and logs each show, the other grows
 * and then stands still so that idle frames can be skipped. The fixture builds one target with one
 * holder, and the tests add texts, step, and read the holder's lists, the item transforms and the
 * pool counts. They cover pacing, anchoring, idle skipping, visibility, clearing, reuse and the
 * early end. The show log is shared, so it is emptied before each test.
 */
#include "core/type_binders.h"
#include "engine/base/log.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "ui/hud/hud_delegate.h"
#include "ui/hud/hud_testing.h"
#include "ui/hud/hud_text_manager.h"
#include "ui/hud/zev_hud_text.h"
#include "ui/hud/zev_hud_text_item_base.h"
#include "ui/window_hooks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
namespace
{
// The frame number lets a test measure the gap between two shows in whole steps.
struct Shown
{
    int32_t frame;
    std::string text;
};

std::vector<Shown>& Shows()
{
    // One log for the whole process; SetUp empties it so that counts and gaps belong to the
    // running test.
    static std::vector<Shown> shows;
    return shows;
}

/// Rises one UI unit per 1/100 s and is done after the total time.
class TestFloatText final : public ZevHudTextItemBase
{
public:
    std::string text;
    void ZevDoShow(const Pars& pars) override
    {
        text = pars.Count() > 0 ? pars[0].AsString() : std::string();
        Shows().push_back({Time::frameCount(), text});
    }
    Vector3 ZevDoCalcOffset(float time, float totalTime) override
    {
        (void)totalTime;
        // Whole units keep the expected height easy to compute: 0.257 s gives 25.
        return {0, std::floor(time * 100), 0};
    }
    bool ZevisShouldHide(float time, float totalTime) override { return time > totalTime; }
};
ZEV_REGISTER_TYPE(TestFloatText);

/// Grows for 0.1 s, then stands 5 up until it is done after the total time.
class TestStillText final : public ZevHudTextItemBase
{
public:
    static constexpr float GrowTime = 0.1f;
    void ZevDoUpdateOthers(float time, float) override
    {
        // The scale follows the time, 0.05 s giving 0.5; the lower bound keeps it from being zero
        // on the frame of the show, when time is 0.
        if (time <= GrowTime)
            transform().SetLocalScale(Vector3::one() * std::max(time / GrowTime, 0.01f));
    }
    Vector3 ZevDoCalcOffset(float, float) override { return {0, 5, 0}; }
    bool ZevisShouldHide(float time, float totalTime) override { return time > totalTime; }
    std::optional<Vector3> ZevStillOffset(float time, float totalTime) const override
    {
        // The still span is 0.1 < time <= 0.6, exactly where neither the growth above nor the end
        // test acts. A wider span would let idle skipping pass over a growing frame or over the
        // end.
        return time > GrowTime && time <= totalTime ? std::optional<Vector3>(Vector3{0, 5, 0}) : std::nullopt;
    }
};
ZEV_REGISTER_TYPE(TestStillText);

ZevHudTextItemBase::Pars Values(std::string text)
{
    ZevHudTextItemBase::Pars pars;
    pars.Add(Variant(std::move(text)));
    return pars;
}

class FloatingTextTest : public testing::HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Shows().clear();
        CacheTemplates({"ui_item_decreasebloodtext"});
        GameObject& root = engine.CreateObject("HudTextRoot");
        root.SetLayer(hudLayer);
        hudManager = &root.AddComponent<HUDTextManager>();
        ASSERT_TRUE(TypeBinders::Bind("HUDTextManager", *hudManager));
        // The manager is asked for a holder only once this template is cached, so the creation
        // below does not depend on loading time.
        ASSERT_TRUE(engine.RunUntil([this] { return cache->IsCached("ui_item_hudtext"); }, testing::DefaultFrameBound));
        target = &MakeTarget("unit", {0, 0, 10});
        // The height is 1 and the text offset 16; the 16 returns in the expected y positions of
        // the tests.
        holder = hudManager->ZevCreateHudText(mainCamera, target, "ui_item_decreasebloodtext", 1, 16);
        ASSERT_NE(holder, nullptr);
    }

    // The hooks are global and would otherwise carry over into the next test.
    void TearDown() override { WindowHooks::Clear(); }

    void Step() { engine.Step(1.0f / 128); } // a binary step: times and intervals stay exact

    /// The shown items, oldest first.
    std::vector<TestFloatText*> ShownItems() const
    {
        std::vector<TestFloatText*> out;
        // The cast gives null for an item of another kind or one that is gone, so this is meant
        // for tests that show only TestFloatText.
        for (const auto& entry : holder->mList)
            out.push_back(dynamic_cast<TestFloatText*>(entry.script.Get()));
        return out;
    }

    HUDTextManager* hudManager = nullptr;
    GameObject* target = nullptr;
    ZevHUDText* holder = nullptr;
};
} // namespace

TEST_F(FloatingTextTest, ABurstIsSpreadByTheWaitingCountAndStartsWhereTheTargetWasAtTheLastAdd)
{
    // Shown alone first, so that lastTime is set and the gap to the burst's first text is measured
    // from a known frame.
    hudManager->ZevAddText(target, Values("first"), "TestFloatText");
    ASSERT_TRUE(engine.RunUntil([] { return Shows().size() == 1; }, testing::DefaultFrameBound));
    // Five at once, the target moving between the adds.
    for (int32_t i = 0; i < 5; ++i)
    {
        // Each add recomputes the anchor, so the last one, at x = 4, decides for the whole burst.
        target->transform().SetPosition({static_cast<float>(i), 0, 10});
        hudManager->ZevAddText(target, Values("t" + std::to_string(i)), "TestFloatText");
    }
    // The expected gaps add up to 90 frames, well inside the bound of 200.
    for (int32_t i = 0; i < 200 && Shows().size() < 6; ++i)
        Step();
    ASSERT_EQ(Shows().size(), 6u);
    // Strictly more than 0.3 s / waiting: 0.06, 0.075, 0.1, 0.15, 0.3 s are 7.68, 9.6, 12.8, 19.2, 38.4 frames.
    std::vector<int32_t> gaps;
    for (size_t i = 1; i < Shows().size(); ++i)
        gaps.push_back(Shows()[i].frame - Shows()[i - 1].frame);
    EXPECT_EQ(gaps, (std::vector<int32_t>{8, 10, 13, 20, 39}));
    EXPECT_EQ(Shows().back().text, "t4");

    Step();
    // Every item of the burst is anchored at the target's place at the last add (x = 4), 16 units up.
    const auto items = ShownItems();
    // Four texts are left here: t1 was shown 13 + 20 + 39 + 1 = 73 frames ago, about 0.57 s, while
    // t0 at 83 frames is past its 0.6 s.
    ASSERT_FALSE(items.empty());
    for (TestFloatText* item : items)
    {
        SCOPED_TRACE(item->text);
        EXPECT_FLOAT_EQ(item->transform().localPosition().x, HudX(4));
    }
    // One step after the last show is 0.78 hundredths of a second, so the rise is still 0 for this
    // item.
    const float rise = std::floor((Time::time() - items.back()->ZevStartTime()) * 100);
    EXPECT_FLOAT_EQ(items.back()->transform().localPosition().y, holder->startPos.y + 16 + rise);
}

TEST_F(FloatingTextTest, PassingIdleFramesEndsAStillTextOnTheFrameSteppingWould)
{
    struct Case
    {
        const char* name;
        bool hideMidway; ///< the target leaves the view while the text stands still
    };
    for (const Case c : {Case{"stands until its end", false}, Case{"its target leaves the view", true}})
    {
        SCOPED_TRACE(c.name);
        target->transform().SetPosition({0, 0, 10});
        hudManager->ZevAddText(target, Values("still"), "TestStillText");
        ASSERT_TRUE(engine.RunUntil([this] { return holder->ZevactiveCnt() == 1; }, testing::DefaultFrameBound));
        // Fetched while the text is shown, since its entry leaves mList when it ends.
        ZevHudTextItemBase* item = holder->mList.front().script.Get();
        ASSERT_NE(item, nullptr);
        const float start = item->ZevStartTime();
        // Growing: every frame changes its scale.
        EXPECT_FALSE(holder->UpdateIdle());
        // Nothing may be skipped while the text grows, or its scale would miss steps.
        EXPECT_EQ(engine.SkipIdleFrames(1, {}), 0);

        // Each frame's clock while the text is shown, whether the frame ran or was passed.
        std::vector<float> shownAt;
        int32_t passed = 0;
        bool moved = false;
        while (holder->ZevactiveCnt() == 1 && shownAt.size() < 200)
        {
            passed += engine.SkipIdleFrames(200,
                                            [&]
                                            {
                                                // Recording here catches the passed frames, which
                                                // never reach the code after the step.
                                                shownAt.push_back(Time::time());
                                                // Stops the skip past 0.3 s, in the middle of the
                                                // still span, so that the target can be moved there.
                                                return c.hideMidway && !moved && Time::time() - start > 0.3f;
                                            });
            if (c.hideMidway && !moved && Time::time() - start > 0.3f)
            {
                moved = true;
                target->transform().SetPosition({0, 0, -10}); // behind the camera
                // The text itself is still, but the target's visibility no longer matches what the
                // holder last applied, so one real step is needed.
                EXPECT_FALSE(holder->UpdateIdle());
                EXPECT_EQ(engine.SkipIdleFrames(1, {}), 0);
                engine.Step(Engine::DefaultStep);
                EXPECT_FALSE(item->gameObject().activeSelf());
                // That step applied the change; the hidden item still stands in place, so frames
                // can be passed again until its end.
                EXPECT_TRUE(holder->UpdateIdle());
                continue;
            }
            engine.Step(Engine::DefaultStep);
            if (holder->ZevactiveCnt() == 1)
            {
                shownAt.push_back(Time::time());
                // The anchor, the holder's offset of 16 and the kind's constant 5 add up.
                EXPECT_EQ(item->transform().localPosition(), holder->startPos + Vector3(0, 16 + 5, 0));
            }
        }
        // Shows that frames really were passed; without it the loop would also succeed by stepping
        // through every frame.
        EXPECT_GT(passed, 10);
        ASSERT_EQ(holder->ZevactiveCnt(), 0);
        // Gone on the first frame past its time, as a step at every frame would have it.
        EXPECT_GT(Time::time() - start, ZevHUDText::TotalTime);
        ASSERT_FALSE(shownAt.empty());
        // The last recorded clock is still within 0.6 s and the end comes one default step later,
        // so skipping neither overshot the end nor brought it forward.
        EXPECT_LE(shownAt.back() - start, ZevHUDText::TotalTime);
        EXPECT_NEAR(Time::time() - shownAt.back(), Engine::DefaultStep, 1e-5f);
    }
}

TEST_F(FloatingTextTest, ShownTextsHideWhileTheTargetIsOutOfViewAndVanishAfterTheirTime)
{
    hudManager->ZevAddText(target, Values("a"), "TestFloatText");
    ASSERT_TRUE(engine.RunUntil([this] { return holder->ZevactiveCnt() == 1; }, testing::DefaultFrameBound));
    // Kept past the end of the text: the instance is recycled rather than destroyed, so its parent
    // can still be checked below.
    GameObject& item = ShownItems().front()->gameObject();
    EXPECT_TRUE(item.activeSelf());
    target->transform().SetPosition({0, 0, -10}); // behind the camera
    Step();
    EXPECT_FALSE(item.activeSelf());
    target->transform().SetPosition({0, 0, 10});
    Step();
    EXPECT_TRUE(item.activeSelf());

    // Done after 0.6 s of game time: recycled, and the empty holder switches itself off.
    ASSERT_TRUE(engine.RunUntil([this] { return holder->ZevactiveCnt() == 0; }, testing::DefaultFrameBound));
    EXPECT_FALSE(holder->gameObject().activeSelf());
    // A recycled instance no longer hangs under the holder.
    EXPECT_NE(item.transform().parent(), &holder->transform());

    // The next add switches it on again.
    hudManager->ZevAddText(target, Values("b"), "TestFloatText");
    // Checked before any step, because the add itself activates the holder.
    EXPECT_TRUE(holder->gameObject().activeSelf());
    ASSERT_TRUE(engine.RunUntil([this] { return holder->ZevactiveCnt() == 1; }, testing::DefaultFrameBound));
}

TEST_F(FloatingTextTest, ARebindAndTheClearHookDropEveryText)
{
    hudManager->ZevAddText(target, Values("a"), "TestFloatText");
    hudManager->ZevAddText(target, Values("b"), "TestFloatText");
    ASSERT_TRUE(engine.RunUntil([this] { return holder->ZevactiveCnt() == 1; }, testing::DefaultFrameBound));
    // With one text left waiting the interval is 0.3 s, so b is still queued right after a
    // appears.
    EXPECT_EQ(holder->waitQueue.size(), 1u);
    // The same target gets the same holder back, bound afresh.
    EXPECT_EQ(hudManager->ZevCreateHudText(mainCamera, target, "ui_item_decreasebloodtext", 2, 0), holder);
    EXPECT_EQ(holder->ZevactiveCnt(), 0);
    EXPECT_TRUE(holder->waitQueue.empty());
    EXPECT_EQ(holder->transform().childCount(), 0);
    // The new height shows that the holder was bound again and not merely emptied.
    EXPECT_FLOAT_EQ(holder->height, 2);

    hudManager->ZevAddText(target, Values("c"), "TestFloatText");
    hudManager->ZevAddText(target, Values("d"), "TestFloatText");
    ASSERT_TRUE(engine.RunUntil([this] { return holder->ZevactiveCnt() == 1; }, testing::DefaultFrameBound));
    ASSERT_TRUE(WindowHooks::clearHudText);
    // Drops both the shown c and the waiting d.
    WindowHooks::clearHudText();
    EXPECT_EQ(holder->ZevactiveCnt(), 0);
    EXPECT_TRUE(holder->waitQueue.empty());

    // A target without a holder is ignored.
    GameObject& other = MakeTarget("other", {0, 0, 10});
    hudManager->ZevAddText(&other, Values("x"), "TestFloatText");
    EXPECT_EQ(hudManager->HolderOf(&other), nullptr);
}

TEST_F(FloatingTextTest, AClearPoolsEveryItemAndLaterTextsReuseThemInOrder)
{
    const int32_t pooled = cache->PoolCount("ui_item_decreasebloodtext");
    for (int32_t i = 0; i < 30; ++i)
        hudManager->ZevAddText(target, Values("burst" + std::to_string(i)), "TestFloatText");
    EXPECT_EQ(holder->transform().childCount(), 30); // made at the add, waiting as inactive children
    // Stops with 2 shown and 28 waiting, so the clear has to return items from both lists.
    ASSERT_TRUE(engine.RunUntil([this] { return holder->ZevactiveCnt() == 2; }, testing::DefaultFrameBound));
    holder->ZevClearText();
    EXPECT_EQ(holder->transform().childCount(), 0);
    EXPECT_EQ(cache->PoolCount("ui_item_decreasebloodtext"), pooled + 30);

    Shows().clear();
    for (const char* text : {"a", "b", "c"})
        hudManager->ZevAddText(target, Values(text), "TestFloatText");
    // Instances are taken at the add and not at the show, so three are already out: 30 - 3 = 27.
    EXPECT_EQ(cache->PoolCount("ui_item_decreasebloodtext"), pooled + 27);
    ASSERT_TRUE(engine.RunUntil([] { return Shows().size() == 3; }, testing::DefaultFrameBound));
    EXPECT_EQ(Shows()[0].text, "a");
    EXPECT_EQ(Shows()[1].text, "b");
    EXPECT_EQ(Shows()[2].text, "c");
    // Done, each goes back once more: the pool is whole again.
    ASSERT_TRUE(engine.RunUntil([this] { return holder->ZevactiveCnt() == 0; }, testing::DefaultFrameBound));
    EXPECT_EQ(cache->PoolCount("ui_item_decreasebloodtext"), pooled + 30);
}

TEST_F(FloatingTextTest, TheReferenceMovingTwoUnitsEndsATextEarly)
{
    GameObject* unitObject = target;
    Vector3 unitPos{5, 5, 0};
    // Any component can play the unit, since soldierPos below ignores its argument; the target's
    // own transform is at hand.
    HudDelegate::findSoldier = [unitObject](GameObject& object) -> Component*
    { return &object == unitObject ? &object.transform() : nullptr; };
    // Captured by reference, so each change of unitPos is seen at the next hide test.
    HudDelegate::soldierPos = [&unitPos](Component&) { return unitPos; };
    hudManager->ZevAddText(target, Values("a"), "TestFloatText");
    ASSERT_TRUE(engine.RunUntil([this] { return holder->ZevactiveCnt() == 1; }, testing::DefaultFrameBound));
    // From 5 to 6.9 is less than 2, so the text stays.
    unitPos.x += 1.9f;
    Step();
    EXPECT_EQ(holder->ZevactiveCnt(), 1);
    // Now 2 in total, which meets the limit. Only two short steps have passed since the show, so
    // the 0.6 s cannot be what ends it.
    unitPos.x += 0.1f;
    Step();
    EXPECT_EQ(holder->ZevactiveCnt(), 0);
}

TEST_F(FloatingTextTest, AHolderWithoutATargetLogsAndSwitchesOff)
{
    LogCapture log;
    GameObject& loose = engine.CreateObject("loose");
    // Added directly instead of through the manager, so no target is set when Start runs in the
    // step below.
    auto& text = loose.AddComponent<ZevHUDText>();
    Step();
    EXPECT_TRUE(log.Contains(LogType::Error, "Expected to have 'target' set to a valid transform"));
    EXPECT_FALSE(text.enabled());
}
} // namespace zev
