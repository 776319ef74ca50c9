/*
 * Checks the level-up, the step comparison, the potion slots and the effect names of the general's
 * step page. Two tests go through the detail window, using MakeWindow and Load and invoking its
 * handlers by name; three build the page alone with MakePage, and the last calls a static
 * function. Steps and potions are put into the general and the cache before the page loads them.
 * Requests stay open until a test answers them with server->Reply, so what happens before and
 * after a reply can be checked apart.
 */
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "generals/cards/wu_jiang_kill_item.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "generals/cards/wujiangkill_zev_ui_manager.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Holds one general, to which Step adds, and collects the item reports that the page sends through
// the useItem hook.
class KillPageTest : public DetailTest
{
protected:
    void SetUp() override
    {
        DetailTest::SetUp();
        // Each inner list is a column, so the second table has three rows: level 1 with T1, c1 and
        // i1, and so on.
        UseTables({{"actor", {{"key", {"wujiang_a"}}, {"title", {"Guan"}}}},
                   {"wujiangkill",
                    {{"level", {"1", "2", "3"}},
                     {"title", {"T1", "T2", "T3"}},
                     {"color", {"c1", "c2", "c3"}},
                     {"icon", {"i1", "i2", "i3"}}}}});
        // Matches the three table rows and makes level 3 the top, which the first case of the
        // level-up test relies on.
        Rules().maxKillLevel = 3;
        general = General("wujiang_a", 20);
        // Keeps only the item id and the amount, joined by an x: id ZhanZirIr_7 with amount 1 is
        // recorded as ZhanZirIr_7x1.
        WuJiangDetailHooks::useItem = [this](const zev::Text&, const zev::Text&, const zev::Text&, const zev::Text&,
                                             const zev::Text&, const zev::Text& itemId, const zev::Text&,
                                             int32_t amount)
        { reports.push_back(itemId.str() + "x" + std::to_string(amount)); };
    }
    void TearDown() override
    {
        // The hook captured this fixture, so it has to be cleared before the fixture goes away; a
        // later call would otherwise reach a destroyed object.
        WuJiangDetailHooks::Clear();
        DetailTest::TearDown();
    }

    /// A step with the bonuses life, hurt, normalDefense, magicDefense, hitRate, dodge, crit.
    Ref<ZevKillDetail> Step(int32_t level, int32_t need, std::array<int32_t, 7> bonus)
    {
        auto step = MakeRef<ZevKillDetail>();
        step->level = level;
        step->killNum = need;
        step->life = bonus[0];
        step->hurt = bonus[1];
        step->normalDefense = bonus[2];
        step->magicDefense = bonus[3];
        step->hitRate = bonus[4];
        step->dodge = bonus[5];
        step->crit = bonus[6];
        // Steps keep the order of the calls, so the first one added is also the page's fallback
        // when there is no next step. The returned reference is the same object the general holds.
        general->killDetails.Add(step);
        return step;
    }
    Ref<ZevYaoShuiItem> KillPotion(int32_t id, int32_t held)
    {
        auto potion = MakeRef<ZevYaoShuiItem>();
        potion->id = id;
        potion->exp = 10;
        potion->name = zev::Text("item_xiaohao_zhanqian_" + std::to_string(id));
        Cache().wuJiangKillItems.Add(potion);
        // A potion held 0 times gets no package entry at all, while it still appears in the list
        // of potions. The two are tied by name, which serves as the entry's itemId.
        if (held > 0)
        {
            auto stack = MakeRef<ZevPackageItemInfo>();
            stack->itemId = potion->name;
            stack->count = held;
            Cache().packageItems.Add(stack);
        }
        return potion;
    }

    /// The page on an object with its widget lists: the step list host, the button, three potion slots; four
    /// labels, a bar, five sprites (1 to 4 the arrows).
    wujiangkillZevUIManager& MakePage()
    {
        GameObject& object = engine.CreateObject("KillPanel");
        auto& objects = object.AddComponent<ObjectListContainer>();
        // The order of these entries is what ZevBindValue reads: the list host at 0, the button at
        // 1, then the slots at 2 to 4. Neither the host nor the slots are given their list or
        // potion component here; the page obtains those through CellOf.
        objects.pars.emplace_back(Child(object, "killList"));
        objects.pars.emplace_back(Child(object, "killBtn"));
        for (int i = 0; i < 3; ++i)
        {
            GameObject& slot = Child(object, "slot" + std::to_string(i));
            auto& clicks = slot.AddComponent<OnClickContainer>();
            for (int k = 0; k < 2; ++k)
                clicks.onClickWrappers.emplace_back(Child(slot, "click").AddComponent<OnClickWrapper>());
            auto& labels = slot.AddComponent<UILabelContainer>();
            for (int k = 0; k < 3; ++k)
                labels.labels.emplace_back(Child(slot, "label").AddComponent<ui::Label>());
            slot.AddComponent<UISpriteContainer>().sprites.emplace_back(Child(slot, "icon").AddComponent<ui::Sprite>());
            objects.pars.emplace_back(slot);
        }
        auto& labels = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < 4; ++i)
            labels.labels.emplace_back(Child(object, "label").AddComponent<ui::Label>());
        object.AddComponent<UISliderContainer>().sliders.emplace_back(Child(object, "bar").AddComponent<ui::Slider>());
        auto& sprites = object.AddComponent<UISpriteContainer>();
        // Five are needed for four arrows, because the page starts at sprite 1.
        for (int i = 0; i < 5; ++i)
            sprites.sprites.emplace_back(Child(object, "sprite").AddComponent<ui::Sprite>());
        // The page comes after all the containers, since ZevBindValue looks them up on the same
        // object right away. Passing no onFinish is allowed.
        auto& made = object.AddComponent<wujiangkillZevUIManager>();
        made.ZevBindValue(nullptr);
        return made;
    }
    // Counts by each arrow's own active flag. It dereferences the handles unchecked, so the page
    // must have been bound to all four sprites.
    int ShownArrows(const wujiangkillZevUIManager& page) const
    {
        int n = 0;
        for (const auto& arrow : page.arrows)
            n += arrow->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    /// A row of the step list for a step, as the list would show it.
    WuJiangKillItem& Row(wujiangkillZevUIManager& page, const Ref<ZevKillDetail>& step, Component*& effect)
    {
        GameObject& row = Child(page.killList->gameObject(), "row");
        row.AddComponent<ObjectListContainer>().pars = {Handle<GameObject>(Child(row, "check")),
                                                        Handle<GameObject>(Child(row, "locked"))};
        auto& fxs = row.AddComponent<UI3DFxContainer>();
        fxs.ui3dFx.emplace_back(Child(row, "fx").AddComponent<UI3DFX>());
        // Handed out so that a test can read afterwards which effect was started on this row.
        effect = fxs.ui3dFx[0].Get();
        auto& item = row.AddComponent<WuJiangKillItem>();
        item.wuJiang = general;
        item.SetZevValue(step);
        // Joining the list's items is what lets playFx on the list reach this row.
        page.killList->items.emplace_back(row);
        return item;
    }

    Ref<ZevWuJiang> general;
    std::vector<std::string> reports;
};

// Level 1 needs the 100 points of step 2 to rise. At 10 points the request is refused with a toast
// unless a potion is held, and at 100 it goes without one. At level 3 neither 999 points nor a
// potion helps, because the maximum is reached.
TEST_F(KillPageTest, TheLevelUpIsRefusedAtTheTopAndShortOfPointsUnlessAPotionIsHeld)
{
    struct Case
    {
        int32_t killLevel;
        int32_t points;
        int32_t held;
        const char* toast; ///< none: the request goes
    };
    const std::vector<Case> cases = {
        {3, 999, 1, "wujiangKillLevelMax"},
        {1, 10, 0, "wujiangKillNotEnough"},
        {1, 10, 1, nullptr},
        {1, 100, 0, nullptr},
    };
    Step(1, 0, {});
    Step(2, 100, {});
    Step(3, 200, {});
    MakeWindow();
    Load(general);
    for (const Case& c : cases)
    {
        // Fresh lists for each case, or a potion held in an earlier case would still count in the
        // next.
        Cache().wuJiangKillItems = List<Ref<ZevYaoShuiItem>>::New();
        Cache().packageItems = List<Ref<ZevPackageItemInfo>>::New();
        KillPotion(1, c.held);
        general->killLevel = c.killLevel;
        general->killNum = c.points;
        toasts.clear();
        // The count of sent requests runs on across the cases, so each one compares with its own
        // starting value.
        const int before = Sent("UpgradeWuJiangKillLevel");

        window->Invoke(Variant(), zev::Text("OnKillUpBtnZevClick"));

        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{}) << c.points;
        EXPECT_EQ(Sent("UpgradeWuJiangKillLevel") - before, c.toast ? 0 : 1) << c.points;
        // This case's request gets no reply, so it is taken away before the next case sends its
        // own.
        if (!c.toast)
            server->Drop("UpgradeWuJiangKillLevel");
    }
}

// The reply carries life 100, hurt 0 and crit 5. The zero yields no line, and the two remaining
// lines are shared out, one to each label.
TEST_F(KillPageTest, TheLevelUpReplySplitsItsBonusLinesBetweenTheTwoLabelsAndShowsTheResult)
{
    Step(1, 0, {});
    Step(2, 100, {});
    general->killLevel = 1;
    general->killNum = 100;
    MakeWindow();
    Load(general);
    // Must be added before ZevInitOther, which picks the result labels from this container.
    auto& labels = window->killPanel->AddComponent<UILabelContainer>();
    for (int i = 0; i < 5; ++i)
        labels.labels.emplace_back(Child(*window->killPanel, "label").AddComponent<ui::Label>());
    window->ZevInitOther(); // takes the result labels
    // Hidden first, so that finding it active later proves the reply opened it.
    window->killPanel->SetActive(false);

    window->Invoke(Variant(), zev::Text("OnKillUpBtnZevClick"));
    auto reply = MakeRef<ZevUpgradeWuJiangKillResp>();
    reply->success = true;
    // A separate object with the same name as the fixture's general. The later check on
    // general->killLevel shows that the new level reaches the general already loaded.
    reply->wuJiang = MakeRef<ZevWuJiang>();
    reply->wuJiang->name = zev::Text("wujiang_a");
    reply->wuJiang->killLevel = 2;
    reply->life = 100;
    reply->hurt = 0;
    reply->crit = 5;
    server->Reply("UpgradeWuJiangKillLevel", reply);

    EXPECT_EQ(window->killAddVal1->text(), "life +100\n");
    EXPECT_EQ(window->killAddVal2->text(), "crit +5\n");
    EXPECT_EQ(window->killDesp->text(), "wujiangdetailkilldesp");
    EXPECT_EQ(window->killBeforFight->text(), "0");
    EXPECT_EQ(general->killLevel, 2);
    EXPECT_TRUE(window->killPanel->activeSelf()); // the level rose: the result panel shows

    window->Invoke(Variant(), zev::Text("OnKillCloseZevClick"));
    EXPECT_FALSE(window->killPanel->activeSelf());
    EXPECT_TRUE(window->ShowHintKill(Variant()));
}

// The current step is 2, so loading shows step 3, and the taps then cover a lower step and the
// current one itself.
TEST_F(KillPageTest, ATappedStepIsComparedWithTheCurrentOne)
{
    const auto first = Step(1, 0, {10, 0, 0, 0, 0, 0, 3});
    const auto second = Step(2, 100, {20, 5, 5, 5, 5, 5, 6});
    // A need of 0 exercises the branch that fills the bar without dividing.
    Step(3, 0, {30, 0, 9, 0, 0, 0, 0});
    general->killLevel = 2;
    general->killNum = 150;
    auto& page = MakePage();
    page.ZevLoadValue(general, nullptr, nullptr);

    // The next step, checked at loading: three bonuses, a need of 0 fills the bar.
    EXPECT_EQ(page.addVal->text(), "[e2c9b7]life     [dc8e6c]20[-]\n[e2c9b7]normalDefense     [dc8e6c]5[-]\n");
    // Only life at 30 and normalDefense at 9 are above 0 in step 3, so the bonuses it lacks are
    // left out, even those step 2 has.
    EXPECT_EQ(page.nextAddVal->text(), "30\n9\n");
    EXPECT_EQ(ShownArrows(page), 2);
    EXPECT_FLOAT_EQ(page.slider->value(), 1.0f);
    // The text shows the raw numbers; only the bar is capped.
    EXPECT_EQ(page.killNum->text(), "150 / 0");

    // A lower step lists the current values of what the current step has, the tapped values beside them.
    page.OnKillItemZevClick(first);
    // Step 1 lies below step 2, so the choice follows the current values, all seven of which are
    // at least 1.
    EXPECT_EQ(ShownArrows(page), 4); // seven lines, four arrows
    EXPECT_EQ(page.nextAddVal->text(), "10\n0\n0\n0\n0\n0\n3\n");

    page.OnKillItemZevClick(second);
    EXPECT_FLOAT_EQ(page.slider->value(), 1.0f); // 150 of 100
    EXPECT_EQ(page.needNum->text(), "100");
}

TEST_F(KillPageTest, PotionSlotsFollowTheListAndWhatIsHeld)
{
    Step(1, 100, {});
    KillPotion(1, 2);
    KillPotion(2, 0);
    auto& page = MakePage();
    page.ZevLoadValue(general, nullptr, nullptr);

    // Stops the test here if the slot was not bound, as the next line dereferences it.
    ASSERT_TRUE(page.props[2]);
    EXPECT_FALSE(page.props[2]->gameObject().activeSelf()); // two potions: the third slot hides
    EXPECT_EQ(page.props[0]->num->text(), "x2");
    EXPECT_FALSE(page.props[0]->addBtn->gameObject().activeSelf());
    EXPECT_EQ(page.props[1]->num->text(), "");
    EXPECT_TRUE(page.props[1]->addBtn->gameObject().activeSelf());
    EXPECT_EQ(page.props[1]->icon->spriteName, "");

    // A slot not held asks for more through the add button only.
    std::vector<int32_t> asked;
    // The slots were bound with an empty action at loading. ZevUpdateValue binds them again, which
    // is how the new one reaches them.
    page.yaoshuiItem = [&asked](const Ref<ZevYaoShuiItem>& potion) { asked.push_back(potion->id); };
    page.ZevUpdateValue();
    // Of the three taps only the second has an effect: slot 1 is not held, so its item tap does
    // nothing and its add button asks for potion 2. Slot 0 is held, so its add button stays
    // silent.
    page.props[1]->OnItemZevClick();
    page.props[1]->OnAddZevClick();
    page.props[0]->OnAddZevClick();
    EXPECT_EQ(asked, std::vector<int32_t>{2});
    EXPECT_EQ(Sent("UseWuJiangKillItem"), 0);
}

// Every status brings its toast. Statuses 4 and 0 refresh and report the use, only 4 plays the
// effect, and 2 does none of this.
TEST_F(KillPageTest, APotionsStatusDecidesTheRefreshAndTheEffect)
{
    struct Case
    {
        int32_t status;
        bool refreshed;
        bool played;
    };
    const std::vector<Case> cases = {{4, true, true}, {0, true, false}, {2, false, false}};
    const auto current = Step(1, 0, {});
    Step(2, 100, {});
    general->killLevel = 1;
    KillPotion(7, 3);
    auto& page = MakePage();
    for (const Case& c : cases)
    {
        int refreshes = 0;
        // Loading again in each round replaces the previous callback, which refers to a counter
        // that ended with its round.
        page.ZevLoadValue(
            general, [&refreshes] { ++refreshes; }, nullptr);
        Component* effect = nullptr;
        Row(page, current, effect); // the list's row of the current step
        // The cast holds because Row always stores a UI3DFX in this pointer.
        auto& fx = *static_cast<UI3DFX*>(effect);
        toasts.clear();
        reports.clear();

        // The potion is held, so the tap goes through the page's use action and sends the request
        // that is answered below.
        page.props[0]->OnItemZevClick();
        auto reply = MakeRef<ZevUseWuJiangKillItemResp>();
        reply->status = c.status;
        server->Reply("UseWuJiangKillItem", reply);

        EXPECT_EQ(toasts, std::vector<std::string>{"UseWuJiangKillItemStatus_" + std::to_string(c.status)});
        EXPECT_EQ(refreshes, c.refreshed ? 1 : 0) << c.status;
        EXPECT_EQ(reports, c.refreshed ? std::vector<std::string>{"ZhanZirIr_7x1"} : std::vector<std::string>{});
        // The current step has level 1, whose effect name ends in 0.
        EXPECT_EQ(fx.fxName, c.played ? "fx_ui_zhanqian_0" : "") << c.status;
    }
}

// From 1 to 14 the expected suffix equals (level - 1) / 3 in whole numbers: 3 gives 0, 4 gives 1
// and 14 gives 4. Level 15 breaks the pattern, with 5 where the division gives 4, and level 0 has
// no effect name.
TEST_F(KillPageTest, EachStepLevelHasItsEffect)
{
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {0, ""},
        {1, "fx_ui_zhanqian_0"},
        {3, "fx_ui_zhanqian_0"},
        {4, "fx_ui_zhanqian_1"},
        {9, "fx_ui_zhanqian_2"},
        {12, "fx_ui_zhanqian_3"},
        {13, "fx_ui_zhanqian_4"},
        {14, "fx_ui_zhanqian_4"},
        {15, "fx_ui_zhanqian_5"},
    };
    for (const auto& [level, name] : cases)
        EXPECT_EQ(WuJiangKillItem::FxName(level), name) << level;
}
} // namespace
} // namespace zev::testing
