/*
 * Exercises the small pieces of the detail window one by one, without the window itself: the head
 * icons, the model's idle routine, a page shared by the sub-windows, the potion cell, the floating
 * experience label and the typed title. The fixtures build a widget by hand, filling its label,
 * sprite, object or click containers before the component under test is added. Timed behaviour is
 * driven by StepFrames, so nothing depends on the real clock, and the model's choices come from a
 * scripted random source.
 */
#include "core/anim/time_source.h"
#include "engine/type_registry.h"
#include "generals/cards/detail_animator_testing.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_item.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "generals/cards/wujiang_detail_ui_base.h"
#include "generals/cards/zev_yao_shui_prop_item.h"
#include "generals/cards/zevgetexpresult_prop.h"
#include "ui/controls/finger_move.h"
#include "ui/ui_event.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Levels below 1 have no effect; the bands are 1–3, 4–7, 8–12 and 13 upward.
TEST(WuJiangDetailWuJiangItemTest, TheBreakEffectFollowsTheBreakLevelBands)
{
    // Holds both ends of each closed band, so a boundary moved by one fails here: 3 must still
    // give the first effect and 4 already the second. The 40 shows that the last band has no upper
    // end.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {-1, ""},
        {0, ""},
        {1, "fx_ui_touxiang_jj_1"},
        {3, "fx_ui_touxiang_jj_1"},
        {4, "fx_ui_touxiang_jj_2"},
        {7, "fx_ui_touxiang_jj_2"},
        {8, "fx_ui_touxiang_jj_3"},
        {12, "fx_ui_touxiang_jj_3"},
        {13, "fx_ui_touxiang_jj_4"},
        {40, "fx_ui_touxiang_jj_4"},
    };
    for (const auto& [level, name] : cases)
        EXPECT_EQ(WuJiangDetailWuJiangItem::BreakFxName(level), name) << level;
}

// Answers the draws in order, then 6 (no gesture).
class ListedRandom final : public GeneralRandom
{
public:
    std::deque<int32_t> draws;
    // A queued draw is an offset from min, so a queued 1 with min 0 returns 1 and with min 5
    // returns 6. The fallback 6 is returned as it is, without min.
    int32_t Range(int32_t min, int32_t) override
    {
        if (draws.empty())
            return 6;
        const int32_t d = draws.front();
        draws.pop_front();
        return d + min;
    }
    // The float overload takes no queued draw, so a float request cannot shift the integer script;
    // it gets its lower bound.
    float Range(float min, float) override { return min; }
};

// Runs DoAni on a recording model and compares the log of what was played.
class DoAniTest : public DetailTest
{
protected:
    // Names the actions act0, act1 and so on, scripts the random draws, steps the given number of
    // frames and returns the plays in order.
    std::vector<std::string> Run(int32_t actions, std::deque<int32_t> draws, int32_t frames)
    {
        ListedRandom random;
        random.draws = std::move(draws);
        // The source is a local of this method, so it has to be uninstalled again before returning
        // or later draws would read a dead object.
        SetGeneralRandom(&random);
        auto animator = std::make_shared<RecordingModel>();
        List<Text> names = List<Text>::New();
        for (int32_t i = 0; i < actions; ++i)
            names.Add(Text("act" + std::to_string(i)));
        GameObject& host = engine.CreateObject("model");
        Behaviour& runner = host.AddComponent<FingerMove>();
        runner.StartRoutine("DoAni", DoAni(animator, names));
        for (int32_t i = 0; i < frames; ++i)
        {
            // A finish callback stored during this frame is delivered straight after it. The
            // exchange empties the slot before the call, so a callback that starts another play
            // can store its own finish without losing it.
            StepFrames(1);
            if (animator->pendingFinish)
                std::exchange(animator->pendingFinish, nullptr)();
        }
        SetGeneralRandom(nullptr);
        return animator->Plays();
    }
};

// Both draws are 0, which starts a gesture in the three-action test below, yet the log stays at
// the first idle because there is no second action to play.
TEST_F(DoAniTest, OneActionOnlyIdles)
{
    EXPECT_EQ(Run(1, {0, 0}, 200), std::vector<std::string>{"play0r"});
}

// The 4 is passed over and the 1 brings the gesture. The first idle is logged as play0r, the
// return to it as play0f.
TEST_F(DoAniTest, TwoActionsGestureOnALowDrawAndReturnToIdle)
{
    EXPECT_EQ(Run(2, {4, 1}, 200), (std::vector<std::string>{"play0r", "once1", "play0f"}));
}

// One draw of 0 is enough for the whole chain. The second show depends on the gesture's finish,
// which Run delivers; afterwards the fallback 6 keeps the model idle.
TEST_F(DoAniTest, ThreeActionsPlayTheGestureThenTheSecondShowThenIdle)
{
    EXPECT_EQ(Run(3, {0}, 120), (std::vector<std::string>{"play0r", "once1", "play2f", "play0f"}));
}

// Starts at 2, the lowest draw that must not gesture, and leaves 400 frames so that several draws
// can be used up.
TEST_F(DoAniTest, HighDrawsNeverGesture)
{
    EXPECT_EQ(Run(3, {2, 3, 4, 5, 6}, 400), std::vector<std::string>{"play0r"});
}

class HeadIconTest : public DetailTest
{
protected:
    // The three sprites share one child name, so only their position in the list tells them apart.
    // The label count selects the layout: two labels for name and level, one for the level alone.
    WuJiangItem& Icon(int labelCount)
    {
        GameObject& object = engine.CreateObject("head");
        auto& sprites = object.AddComponent<UISpriteContainer>();
        for (int i = 0; i < 3; ++i)
            sprites.sprites.emplace_back(Child(object, "sprite").AddComponent<ui::Sprite>());
        auto& objects = object.AddComponent<ObjectListContainer>();
        objects.pars.emplace_back(Child(object, "stars"));
        objects.pars.emplace_back(Child(object, "add"));
        auto& labels = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < labelCount; ++i)
            labels.labels.emplace_back(Child(object, "label").AddComponent<ui::Label>());
        return object.AddComponent<WuJiangItem>();
    }
};

// The two binds differ in the name alone, so the level 10 is suppressed by the empty name and not
// by its value.
TEST_F(HeadIconTest, AnEmptyNameShowsTheAddMarkAndANameHidesIt)
{
    WuJiangItem& icon = Icon(2);
    icon.BindValue(zev::Text(""), 3, 10, 2, false, true, 10, 13);
    EXPECT_TRUE(icon.add->activeSelf());
    EXPECT_EQ(icon.wujiangLevel->text(), "");

    icon.BindValue(zev::Text("wujiang_a"), 3, 10, 2, false, true, 10, 13);
    EXPECT_FALSE(icon.add->activeSelf());
    EXPECT_EQ(icon.wujiangLevel->text(), "10");
    // rfind from position 0 compared with 0 is a starts-with test; the rest of the sprite name is
    // left open.
    EXPECT_EQ(icon.talent->spriteName.rfind("ui_com_biaozhi", 0), 0u);
}

// Covers level 0 in the two-label layout and level 7 in the one-label layout.
TEST_F(HeadIconTest, ALevelBelowOneShowsNoTextAndOneLabelCarriesTheLevel)
{
    WuJiangItem& two = Icon(2);
    two.BindValue(zev::Text("wujiang_a"), 1, 0, 0, false, true, 10, 13);
    EXPECT_EQ(two.wujiangLevel->text(), "");

    WuJiangItem& one = Icon(1);
    // With a single label the name handle stays empty, and BindValue has to work without it.
    EXPECT_FALSE(one.wujiangName);
    one.BindValue(zev::Text("wujiang_a"), 1, 7, 0, false, true, 10, 13);
    EXPECT_EQ(one.wujiangLevel->text(), "7");
}

TEST_F(HeadIconTest, HidingClearsNameLevelAndTalentAtOnce)
{
    WuJiangItem& icon = Icon(2);
    icon.BindValue(zev::Text("wujiang_a"), 3, 10, 2, false, true, 10, 13);
    // Only the sixth argument changes from the bind before, so the cleared texts and talent are
    // this call's work. The add mark stays hidden, unlike after a bind with an empty name.
    icon.BindValue(zev::Text("wujiang_a"), 3, 10, 2, false, false, 10, 13);
    EXPECT_EQ(icon.wujiangName->text(), "");
    EXPECT_EQ(icon.wujiangLevel->text(), "");
    EXPECT_EQ(icon.talent->spriteName, "");
    EXPECT_EQ(icon.logo->spriteName, "ui_jt_touxiangkuang2");
    EXPECT_FALSE(icon.add->activeSelf());
}

// Counts loads and closes. The close is passed on to the base, because the base's handling is what
// the tests see deactivating the page.
class TestPage final : public WuJiangDetailUIBase<TestPage>
{
public:
    int loads = 0;
    int closes = 0;
    void ZevLoadValue() override { ++loads; }
    void OnCloseBtnZevClick(const Variant& sender) override
    {
        ++closes;
        WuJiangDetailUIBase<TestPage>::OnCloseBtnZevClick(sender);
    }
};

// The kept object carries no TestPage beforehand, so Show has to attach one. The callback must
// have run by the time Show returns, since no frame is stepped.
TEST_F(DetailTest, AKeptPageIsReusedWithoutLoadingItsTemplate)
{
    GameObject& parent = engine.CreateObject("detail");
    GameObject& kept = Child(parent, "ui_win_starup");
    kept.SetActive(false);
    TestPage* got = nullptr;

    TestPage::Show(Handle<GameObject>(parent), Handle<GameObject>(kept), "ui_win_starup",
                   [&got](TestPage& page) { got = &page; });

    ASSERT_NE(got, nullptr);
    EXPECT_EQ(&got->gameObject(), &kept);
    EXPECT_TRUE(kept.activeSelf());
    // The kept object and the template have the same name; the name still missing from the cache
    // shows that no load took place.
    EXPECT_FALSE(cache->IsCached("ui_win_starup"));
}

// Show binds the general and the close button and loads; ChangeWuJiang replaces the general and
// loads again, but leaves the button alone.
TEST_F(DetailTest, APageShowsItsGeneralAndChangingItRefillsWithoutRebindingTheClose)
{
    GameObject& object = engine.CreateObject("page");
    GameObject& close = Child(object, "close");
    auto& clicks = object.AddComponent<OnClickContainer>();
    clicks.onClickWrappers.emplace_back(close.AddComponent<OnClickWrapper>());
    TestPage& page = object.AddComponent<TestPage>();
    const auto first = General("wujiang_a", 5);
    const auto second = General("wujiang_b", 6);
    int refreshed = 0;

    page.Show(
        first, [&refreshed] { ++refreshed; }, -1);
    EXPECT_EQ(page.loads, 1);
    EXPECT_EQ(page.wuJiang, first);
    ASSERT_TRUE(page.closeBtnZevClick && page.closeBtnZevClick->onClick);

    page.closeBtnZevClick->onClick = nullptr; // a rebind would show
    TestPage::ChangeWuJiang(Handle<GameObject>(object), second);
    EXPECT_EQ(page.loads, 2);
    EXPECT_EQ(page.wuJiang, second);
    EXPECT_FALSE(page.closeBtnZevClick->onClick);

    // Showing again restores the handler cleared above, which the click on the next line needs.
    page.Show(first, nullptr, -1);
    page.closeBtnZevClick->onClick(Handle<GameObject>(close));
    EXPECT_EQ(page.closes, 1);
    EXPECT_FALSE(object.activeSelf());
}

class PotionCellTest : public DetailTest
{
protected:
    // List order is what the cell goes by: detail before button, num before exp, icon before
    // frame.
    ZevYaoShuiPropItem& Cell()
    {
        GameObject& object = engine.CreateObject("ui_item_exp");
        auto& clicks = object.AddComponent<OnClickContainer>();
        clicks.onClickWrappers.emplace_back(Child(object, "detail").AddComponent<OnClickWrapper>());
        clicks.onClickWrappers.emplace_back(Child(object, "button").AddComponent<OnClickWrapper>());
        auto& labels = object.AddComponent<UILabelContainer>();
        labels.labels.emplace_back(Child(object, "num").AddComponent<ui::Label>());
        labels.labels.emplace_back(Child(object, "exp").AddComponent<ui::Label>());
        auto& sprites = object.AddComponent<UISpriteContainer>();
        sprites.sprites.emplace_back(Child(object, "icon").AddComponent<ui::Sprite>());
        sprites.sprites.emplace_back(Child(object, "frame").AddComponent<ui::Sprite>());
        return object.AddComponent<ZevYaoShuiPropItem>();
    }
};

// Count and get-more button exclude each other; a stack of 0 and no stack at all must look the
// same.
TEST_F(PotionCellTest, AHeldPotionShowsItsCountAndOneNotHeldShowsTheGetMoreButton)
{
    // Inside this test the local struct hides the Case whose Insensitive value the next test uses.
    struct Case
    {
        int32_t held; ///< -1: no stack at all
        bool detail;
    };
    for (const Case c : {Case{4, true}, Case{0, false}, Case{-1, false}})
    {
        ZevYaoShuiPropItem& cell = Cell();
        cell.SetZevValue(Potion(static_cast<int32_t>(Cache().yaoshuis.Count()) + 1, c.held));
        EXPECT_EQ(cell.ZevCanClickDetail(), c.detail) << c.held;
        EXPECT_EQ(cell.ZevCanClickBtn(), !c.detail) << c.held;
        EXPECT_EQ(cell.onBtnZevClick->gameObject().activeSelf(), !c.detail) << c.held;
        EXPECT_EQ(cell.num->gameObject().activeSelf(), c.detail) << c.held;
        EXPECT_EQ(cell.icon->color == ui::Color::White(), c.detail) << c.held;
        EXPECT_EQ(cell.exp->text().front(), '+');
        if (c.detail)
        {
            EXPECT_EQ(cell.num->text(), "x4");
        }
    }
}

// Looks the handler up by name in the type registry, in lower case, so a missing registration
// fails here too. The potion has count 0 because only then is the button visible and its hiding
// observable.
TEST_F(PotionCellTest, TheGuideHidesTheUseButtonThroughTheHandlerTheCellRegisters)
{
    ZevYaoShuiPropItem& cell = Cell();
    cell.SetZevValue(Potion(static_cast<int32_t>(Cache().yaoshuis.Count()) + 1, 0));
    ASSERT_TRUE(cell.onBtnZevClick->gameObject().activeSelf());
    const TypeInfo* type = TypeRegistry::Find<ZevYaoShuiPropItem>();
    ASSERT_TRUE(type);
    const HandlerInfo* hide = type->FindHandler("hidebtn", Case::Insensitive);
    ASSERT_TRUE(hide);
    hide->call(cell, {});
    EXPECT_FALSE(cell.onBtnZevClick->gameObject().activeSelf());
}
} // namespace
} // namespace zev::testing

namespace zev::testing
{
namespace
{
class ExtrasTest : public DetailTest
{
protected:
    ZevgetexpresultProp& Floating()
    {
        GameObject& object = engine.CreateObject("expresult");
        auto& labels = object.AddComponent<UILabelContainer>();
        labels.labels.emplace_back(Child(object, "Addexp").AddComponent<ui::Label>());
        labels.labels.emplace_back(Child(object, "baoji").AddComponent<ui::Label>());
        return object.AddComponent<ZevgetexpresultProp>();
    }
};

// Nine frames are 0.3 s, half of the float; the twelve after them bring it to 0.7 s, past the end
// at 0.6 s.
TEST_F(ExtrasTest, TheExperienceLabelFloatsUpThenHidesAndAStopHidesItAtOnce)
{
    ZevgetexpresultProp& label = Floating();
    label.ZevBindValue(120, 1, false);
    EXPECT_EQ(label.Addexp->text(), "120");
    EXPECT_EQ(label.baoji->text(), "");
    StepFrames(9); // 0.3 s
    const float y = label.transform().localPosition().y;
    EXPECT_GT(y, 250.0f); // the circular ease is past two thirds by half time
    EXPECT_LT(y, 350.0f);
    StepFrames(12);
    EXPECT_FALSE(label.gameObject().activeSelf());

    // The finished float left the object inactive, and an inactive label would be hidden by the
    // next bind instead of floating.
    label.gameObject().SetActive(true);
    label.ZevBindValue(80, 2, false);
    EXPECT_EQ(label.baoji->text(), "legiontech_baoji");
    // A new bind starts again from the bottom, not from where the last float ended.
    EXPECT_EQ(label.transform().localPosition().y, 0.0f);
    label.ZevBindValue(0, 0, true);
    EXPECT_FALSE(label.gameObject().activeSelf());
}

// The label's own flag is still set; only its parent is inactive. activeSelf ignores parents, so
// the final check proves that the bind cleared the label's own flag.
TEST_F(ExtrasTest, BindingAnInactiveLabelHidesItInsteadOfFloating)
{
    ZevgetexpresultProp& label = Floating();
    GameObject& parent = engine.CreateObject("hidden");
    label.transform().SetParent(&parent.transform());
    parent.SetActive(false);
    label.ZevBindValue(50, 1, false);
    EXPECT_FALSE(label.gameObject().activeSelf());
}

// The last character takes three UTF-8 bytes and must appear whole, never as a partial sequence.
// The old text is missing from the list, as the first character is set when the routine starts.
TEST_F(ExtrasTest, TheTitleIsTypedOneCharacterEveryTenthOfASecond)
{
    GameObject& object = engine.CreateObject("title");
    ui::Label& label = object.AddComponent<ui::Label>();
    label.SetText("old");
    Behaviour& host = object.AddComponent<FingerMove>();
    host.StartRoutine("ShowTitle", ShowTitle(Handle<ui::Label>(label), "ab\xE5\x85\xB3"));
    std::vector<std::string> seen;
    // Fifteen frames are half a second, and a character is due every third frame. Only changes are
    // recorded, so the list shows the steps and not their length.
    for (int i = 0; i < 15; ++i)
    {
        if (seen.empty() || seen.back() != label.text())
            seen.push_back(label.text());
        StepFrames(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab", "ab\xE5\x85\xB3"}));
}
} // namespace
} // namespace zev::testing
