/*
 * Drives name bars through HudTitleManager on a stepped engine and checks when they show, move,
 * hide and rebind. The fixture caches the title templates, makes the manager on the HUD layer and
 * puts a target 10 units ahead of the game camera, the depth HudX assumes. Each test then creates
 * a bar for that target and reads the holder's transform, its active flag or the title's widgets.
 * A small title kind with counters stands beside the general's title.
 */
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "ui/hud/hud_testing.h"
#include "ui/hud/hud_title.h"
#include "ui/hud/hud_title_manager.h"
#include "ui/hud/hud_wujiang_title.h"
#include "ui/hud/zev_hud_title_base.h"
#include "ui/items/zev_star_helper.h"

#include <string>
#include <vector>

namespace zev
{
namespace
{
/// Follows its target every second check and hides 0.8 s after its last value.
class TestBloodTitle final : public ZevHudTitleBase
{
public:
    int32_t binds = 0;
    int32_t updates = 0;
    void Awake() override { followTarget = true; }
    bool ZevisShouldHide(float time) override { return time > 0.8f; }
    void ZevDoBindValue(const Pars&) override { ++binds; }
    void ZevDoUpdateValue(const Pars&) override { ++updates; }
};
// Registered so that CreateHudTitle can add this kind by its name when the instance does not carry
// it.
ZEV_REGISTER_TYPE(TestBloodTitle);

ZevHudTitleBase::Pars Values(std::vector<Variant> values)
{
    ZevHudTitleBase::Pars pars;
    for (auto& v : values)
        pars.Add(std::move(v));
    return pars;
}

class NameBarTest : public testing::HudTest
{
protected:
    void SetUp() override
    {
        // The base goes first: hudLayer and cache are filled there, and the lines below use them.
        HudTest::SetUp();
        CacheTemplates({"ui_item_hudblood", "ui_item_wujiangtitle"});
        GameObject& root = engine.CreateObject("HudTitleRoot");
        // Set before the component is added, because the manager finds its HUD camera by this
        // layer when it wakes.
        root.SetLayer(hudLayer);
        titles = &root.AddComponent<HudTitleManager>();
        // The manager's Start caches the holder template over several frames; without the wait
        // CreateHudTitle could find no template to copy.
        ASSERT_TRUE(
            engine.RunUntil([this] { return cache->IsCached("ui_item_hudtitle"); }, testing::DefaultFrameBound));
        target = &MakeTarget("unit", {0, 0, 10});
    }

    // 1/32 s is exact in binary floating point, so repeated steps add no rounding drift.
    void Step() { engine.Step(1.0f / 32); }

    HudTitleManager* titles = nullptr;
    GameObject* target = nullptr;
};
} // namespace

TEST_F(NameBarTest, ABarStaysHiddenUntilItsFirstValueThenFollowsAndHidesAsItsKindSays)
{
    HudTitle* bar = titles->CreateHudTitle(mainCamera, target, "ui_item_hudblood", Values({100}), 1, "TestBloodTitle");
    ASSERT_NE(bar, nullptr);
    auto* title = dynamic_cast<TestBloodTitle*>(bar->title.Get());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->binds, 1);
    // Frames alone must not show the bar; only UpdateValue may.
    Step();
    Step();
    EXPECT_FALSE(bar->gameObject().activeSelf());

    titles->UpdateValue(target, Values({5}));
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_EQ(title->updates, 1);
    // Placed at once: the update runs the frame's step.
    EXPECT_FLOAT_EQ(bar->transform().localPosition().x, HudX(0));
    // By HudX the offset of 0.05 is about 3.1 HUD units, floored to 3, so the bar should go from 0
    // to 3.
    target->transform().SetPosition({0.05f, 0, 10}); // a few UI units: under the hide distance
    Step();                                          // first check after the placement: not its turn
    EXPECT_FLOAT_EQ(bar->transform().localPosition().x, HudX(0));
    Step(); // every second check moves it
    EXPECT_FLOAT_EQ(bar->transform().localPosition().x, HudX(0.05f));

    // 0.8 s of real time after the last value it hides.
    const float shownAt = title->ZevLastTime();
    ASSERT_TRUE(engine.RunUntil([&] { return !bar->gameObject().activeSelf(); }, 100));
    EXPECT_GT(Time::realTime() - shownAt, 0.8f);
    // The hide is checked once per step, so it comes a little after 0.8 s; the margin leaves room
    // for that.
    EXPECT_LT(Time::realTime() - shownAt, 0.8f + 0.05f);
}

TEST_F(NameBarTest, ATargetTenUnitsAwayFromThePlacedBarHidesIt)
{
    // The empty kind takes the title component that the template already carries.
    HudTitle* bar =
        titles->CreateHudTitle(mainCamera, target, "ui_item_wujiangtitle", Values({"Guan Yu", 3, 2}), 1, "");
    ASSERT_NE(bar, nullptr);
    // An empty list still shows the bar and places it, which gives the position the distances
    // below are measured from.
    titles->UpdateValue(target, Values({}));
    const float placed = bar->transform().localPosition().x;
    // The general's title never follows; it hides once the target is 10 UI units off.
    const float nine = 9.5f / 640 * (2 * 10 * 0.57735027f * (1280.0f / 720.0f)) / 2;
    // This lies 9.5 HUD units to the side and floors to 9, one short of the hide distance.
    target->transform().SetPosition({nine, 0, 10});
    Step();
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar->transform().localPosition().x, placed);
    // Now the offset is 11 units. Even if float error floors it to 10, the limit is reached.
    target->transform().SetPosition({nine * 11 / 9.5f, 0, 10});
    Step();
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(NameBarTest, TheGeneralsTitleShowsItsNameLevelAndAtMostFiveStars)
{
    struct Case
    {
        int32_t stars;
        int32_t shown;
    };
    // Covers a count below the cap, one above it and none. Zero comes after five lit stars, so a
    // reused title must also switch stars off.
    for (const Case c : {Case{3, 3}, Case{7, 5}, Case{0, 0}})
    {
        SCOPED_TRACE(c.stars);
        HudTitle* bar = titles->CreateHudTitle(mainCamera, target, "ui_item_wujiangtitle",
                                               Values({"Guan Yu", 12, c.stars}), 1, "HudWuJiangTitle");
        ASSERT_NE(bar, nullptr);
        auto* title = dynamic_cast<HudWuJiangTitle*>(bar->title.Get());
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->playerName->text(), "Guan Yu");
        EXPECT_EQ(title->level->text(), ZevStarHelper::ZevLevelFormat(12).str());
        // Counts each star's own flag: the bar is still hidden after the bind, so no star is
        // active in the hierarchy.
        int32_t active = 0;
        for (const auto& star : title->stars)
            active += star->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, c.shown);
        EXPECT_EQ(bar->transform().childCount(), 1); // a rebind replaces the title
    }
}

TEST_F(NameBarTest, WithoutATargetTheBarIsFarOffAndInvisible)
{
    HudTitle* bar = titles->CreateHudTitle(mainCamera, target, "ui_item_hudblood", Values({1}), 1, "TestBloodTitle");
    ASSERT_NE(bar, nullptr);
    // An empty target handle takes CalcHudPosition down its early return.
    bar->target = {};
    // Starts as true so that the check below proves CalcPos wrote it.
    bool visible = true;
    EXPECT_TRUE(bar->CalcPos(visible) == Vector3(-10000, 0, 0));
    EXPECT_FALSE(visible);
    EXPECT_FALSE(bar->mIsVisible);
    // An unknown target ignores updates; a destroyed bar's target gets no new one.
    GameObject& other = MakeTarget("other", {0, 0, 10});
    titles->UpdateValue(&other, Values({1}));
    titles->DestroyHudTitle(target);
    EXPECT_EQ(titles->HolderOf(target), nullptr);
}
TEST_F(NameBarTest, EveryNodeOfATitleTakesTheHoldersLayerSoItsCollidersAreRayCastWhereTheyAreDrawn)
{
    // The bubble's template keeps its collider on the window layer; the HUD camera draws it and must take its taps.
    CacheTemplates({"ui_item_freepowerdialog"});
    for (const char* templateName : {"ui_item_freepowerdialog", "ui_item_hudblood"})
    {
        SCOPED_TRACE(templateName);
        HudTitle* bar = titles->CreateHudTitle(mainCamera, target, templateName, Values({1}), 1, "TestBloodTitle");
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->transform().childCount(), 1);
        // Walks the title's whole tree with an explicit stack, since a collider may sit on a node
        // well below the root.
        std::vector<const Transform*> open{bar->transform().GetChild(0)};
        int32_t nodes = 0;
        while (!open.empty())
        {
            const Transform* node = open.back();
            open.pop_back();
            ++nodes;
            EXPECT_EQ(node->gameObject().layer(), hudLayer) << node->gameObject().name;
            for (int32_t k = 0; k < node->childCount(); ++k)
                open.push_back(node->GetChild(k));
        }
        // A title of a single node would pass without showing that the layer reaches the
        // descendants.
        EXPECT_GT(nodes, 1);
    }
}
} // namespace zev
