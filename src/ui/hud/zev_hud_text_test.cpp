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

#include <cmath>
#include <string>
#include <vector>

namespace zev
{
namespace
{
struct Shown
{
    int32_t frame;
    std::string text;
};

std::vector<Shown>& Shows()
{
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
        return {0, std::floor(time * 100), 0};
    }
    bool ZevisShouldHide(float time, float totalTime) override { return time > totalTime; }
};
ZEV_REGISTER_TYPE(TestFloatText);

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
        ASSERT_TRUE(engine.RunUntil([this] { return cache->IsCached("ui_item_hudtext"); }, testing::DefaultFrameBound));
        target = &MakeTarget("unit", {0, 0, 10});
        holder = hudManager->ZevCreateHudText(mainCamera, target, "ui_item_decreasebloodtext", 1, 16);
        ASSERT_NE(holder, nullptr);
    }

    void TearDown() override { WindowHooks::Clear(); }

    void Step() { engine.Step(1.0f / 128); } // a binary step: times and intervals stay exact

    /// The shown items, oldest first.
    std::vector<TestFloatText*> ShownItems() const
    {
        std::vector<TestFloatText*> out;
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
    hudManager->ZevAddText(target, Values("first"), "TestFloatText");
    ASSERT_TRUE(engine.RunUntil([] { return Shows().size() == 1; }, testing::DefaultFrameBound));
    // Five at once, the target moving between the adds.
    for (int32_t i = 0; i < 5; ++i)
    {
        target->transform().SetPosition({static_cast<float>(i), 0, 10});
        hudManager->ZevAddText(target, Values("t" + std::to_string(i)), "TestFloatText");
    }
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
    ASSERT_FALSE(items.empty());
    for (TestFloatText* item : items)
    {
        SCOPED_TRACE(item->text);
        EXPECT_FLOAT_EQ(item->transform().localPosition().x, HudX(4));
    }
    const float rise = std::floor((Time::time() - items.back()->ZevStartTime()) * 100);
    EXPECT_FLOAT_EQ(items.back()->transform().localPosition().y, holder->startPos.y + 16 + rise);
}

TEST_F(FloatingTextTest, ShownTextsHideWhileTheTargetIsOutOfViewAndVanishAfterTheirTime)
{
    hudManager->ZevAddText(target, Values("a"), "TestFloatText");
    ASSERT_TRUE(engine.RunUntil([this] { return holder->ZevactiveCnt() == 1; }, testing::DefaultFrameBound));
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
    EXPECT_NE(item.transform().parent(), &holder->transform());

    // The next add switches it on again.
    hudManager->ZevAddText(target, Values("b"), "TestFloatText");
    EXPECT_TRUE(holder->gameObject().activeSelf());
    ASSERT_TRUE(engine.RunUntil([this] { return holder->ZevactiveCnt() == 1; }, testing::DefaultFrameBound));
}

TEST_F(FloatingTextTest, ARebindAndTheClearHookDropEveryText)
{
    hudManager->ZevAddText(target, Values("a"), "TestFloatText");
    hudManager->ZevAddText(target, Values("b"), "TestFloatText");
    ASSERT_TRUE(engine.RunUntil([this] { return holder->ZevactiveCnt() == 1; }, testing::DefaultFrameBound));
    EXPECT_EQ(holder->waitQueue.size(), 1u);
    // The same target gets the same holder back, bound afresh.
    EXPECT_EQ(hudManager->ZevCreateHudText(mainCamera, target, "ui_item_decreasebloodtext", 2, 0), holder);
    EXPECT_EQ(holder->ZevactiveCnt(), 0);
    EXPECT_TRUE(holder->waitQueue.empty());
    EXPECT_EQ(holder->transform().childCount(), 0);
    EXPECT_FLOAT_EQ(holder->height, 2);

    hudManager->ZevAddText(target, Values("c"), "TestFloatText");
    hudManager->ZevAddText(target, Values("d"), "TestFloatText");
    ASSERT_TRUE(engine.RunUntil([this] { return holder->ZevactiveCnt() == 1; }, testing::DefaultFrameBound));
    ASSERT_TRUE(WindowHooks::clearHudText);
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
    ASSERT_TRUE(engine.RunUntil([this] { return holder->ZevactiveCnt() == 2; }, testing::DefaultFrameBound));
    holder->ZevClearText();
    EXPECT_EQ(holder->transform().childCount(), 0);
    EXPECT_EQ(cache->PoolCount("ui_item_decreasebloodtext"), pooled + 30);

    Shows().clear();
    for (const char* text : {"a", "b", "c"})
        hudManager->ZevAddText(target, Values(text), "TestFloatText");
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
    HudDelegate::findSoldier = [unitObject](GameObject& object) -> Component*
    { return &object == unitObject ? &object.transform() : nullptr; };
    HudDelegate::soldierPos = [&unitPos](Component&) { return unitPos; };
    hudManager->ZevAddText(target, Values("a"), "TestFloatText");
    ASSERT_TRUE(engine.RunUntil([this] { return holder->ZevactiveCnt() == 1; }, testing::DefaultFrameBound));
    unitPos.x += 1.9f;
    Step();
    EXPECT_EQ(holder->ZevactiveCnt(), 1);
    unitPos.x += 0.1f;
    Step();
    EXPECT_EQ(holder->ZevactiveCnt(), 0);
}

TEST_F(FloatingTextTest, AHolderWithoutATargetLogsAndSwitchesOff)
{
    LogCapture log;
    GameObject& loose = engine.CreateObject("loose");
    auto& text = loose.AddComponent<ZevHUDText>();
    Step();
    EXPECT_TRUE(log.Contains(LogType::Error, "Expected to have 'target' set to a valid transform"));
    EXPECT_FALSE(text.enabled());
}
} // namespace zev
