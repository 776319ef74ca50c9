/*
 * Drives the star page of the general detail window through star-up, slot activation and
 * awakening, with a test server and a widget tree built by hand. A page test makes a general with
 * Starring, may give it awakening slots with Slots, and passes it to Open, which builds a fresh
 * page and shows it. Clicks then go to the page's handlers, and Reply answers the request they
 * left open. Results are read from the widgets and from recorders that the callbacks fill: soul
 * reports, toasts, requested windows and two counters.
 */
#include "api/generals/generals_api.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "generals/cards/starup_zev_ui_manager.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "generals/cards/zev_wu_jiang_awake_item.h"
#include "testing/step_until.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class StarupPageTest : public DetailTest
{
protected:
    void SetUp() override
    {
        DetailTest::SetUp();
        Rules().starupLevel = 10;
        Rules().starupLevelId = 1;
        // Records each soul use as item id, "x" and amount, so 40 souls of wujiang_a read
        // "Soul_wujiang_ax40".
        WuJiangDetailHooks::useItem = [this](const Text&, const Text&, const Text&, const Text&, const Text&,
                                             const Text& itemId, const Text&, int32_t amount)
        { reports.push_back(itemId.str() + "x" + std::to_string(amount)); };
    }
    void TearDown() override
    {
        // The hook outlives the fixture and holds its pointer, so it has to be cleared here; a
        // later call would write into a destroyed vector.
        WuJiangDetailHooks::Clear();
        DetailTest::TearDown();
    }

    // Builds the widgets with one container per kind. Entries are told apart by their index, so
    // the order and the counts have to fit the page's handles: 22 labels, 6 sprites, 2 buttons.
    StarupZevUIManager& MakePage()
    {
        GameObject& object = engine.CreateObject(StarupZevUIManager::TemplateName);
        auto& labels = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < 22; ++i)
            labels.labels.emplace_back(Child(object, "label").AddComponent<ui::Label>());
        auto& sprites = object.AddComponent<UISpriteContainer>();
        for (int i = 0; i < 6; ++i)
            sprites.sprites.emplace_back(Child(object, "sprite").AddComponent<ui::Sprite>());
        auto& objects = object.AddComponent<ObjectListContainer>();
        for (int i = 0; i < 22; ++i)
        {
            GameObject& child = Child(object, "object" + std::to_string(i));
            // Objects 11 to 18 are the eight awakening cells and need an icon and a text of their
            // own; the other 14 stay bare.
            if (i >= 11 && i < 19)
            {
                auto& cellSprites = child.AddComponent<UISpriteContainer>();
                cellSprites.sprites.emplace_back(Child(child, "icon").AddComponent<ui::Sprite>());
                auto& cellLabels = child.AddComponent<UILabelContainer>();
                cellLabels.labels.emplace_back(Child(child, "add").AddComponent<ui::Label>());
            }
            objects.pars.emplace_back(child);
        }
        auto& clicks = object.AddComponent<OnClickContainer>();
        for (int i = 0; i < 6; ++i)
            clicks.onClickWrappers.emplace_back(Child(object, "click").AddComponent<OnClickWrapper>());
        auto& buttons = object.AddComponent<UIButtonContainer>();
        for (int i = 0; i < 2; ++i)
        {
            GameObject& button = Child(object, "button");
            Child(button, "bg").AddComponent<ui::Sprite>();
            Child(button, "caption").AddComponent<ui::Label>();
            buttons.buttons.emplace_back(button.AddComponent<ui::Button>());
        }
        auto& sliders = object.AddComponent<UISliderContainer>();
        sliders.sliders.emplace_back(Child(object, "slider").AddComponent<ui::Slider>());
        // Added last, when the containers are filled, so that the page can find its widgets as
        // soon as it starts.
        page = &object.AddComponent<StarupZevUIManager>();
        return *page;
    }

    /// A general of the page with its souls; slots are (id, active) pairs.
    Ref<ZevWuJiang> Starring(int32_t star, int32_t souls, int32_t nextSouls)
    {
        auto general = General("wujiang_a", 40, star);
        general->nextStarupSoul = nextSouls;
        general->nextStarAttr->star = star + 1;
        // The souls owned go on the record that the facade finds by name, while the price of the
        // next star sits on the general itself.
        ZevGetWuJiang(*facade, Text("wujiang_a"))->soulCount = souls;
        return general;
    }
    // Puts the awakening at level 2 of 5, below the cap, so that slots and souls decide what a
    // click does. Without withNeed the material is left untouched and need is ignored.
    void Slots(const Ref<ZevWuJiang>& general, const std::vector<std::pair<int32_t, bool>>& slots, int32_t need,
               bool withNeed = true)
    {
        auto& info = *general->wujiangAwakeInfo;
        info.level = 2;
        info.Maxlevel = 5;
        for (const auto& [id, active] : slots)
        {
            auto item = MakeRef<ZevAwakeItemMat>();
            item->id = id;
            item->addVal = 10;
            item->isActive = active;
            info.curAwakeItems.Add(item);
        }
        if (withNeed)
        {
            info.needMat = MakeRef<ZevUseMaterial>();
            info.needMat->needCount = need;
        }
    }
    void Open(const Ref<ZevWuJiang>& general)
    {
        // Show runs before onPanelActive is replaced, so panelActives counts only what happens
        // after the opening. Each call builds a new page, and the page pointer follows the latest
        // one.
        MakePage().Show(
            general, [this] { ++propUpdates; }, -1);
        page->onPanelActive = [this](bool) { ++panelActives; };
    }
    std::string Look(const Handle<ui::Button>& button) const
    {
        return button->gameObject().GetComponentInChildren<ui::Sprite>(true)->spriteName;
    }
    std::string Caption(const Handle<ui::Button>& button) const
    {
        return button->gameObject().GetComponentInChildren<ui::Label>(true)->text();
    }
    // One response type answers star-up, activation and awakening alike; the url selects the
    // request, and status 0 is the grant.
    void Reply(const std::string& url, int32_t status)
    {
        auto reply = MakeRef<ZevWuJiangBreakupResp>();
        reply->breakupStatus = status;
        server->Reply(url, reply);
    }

    StarupZevUIManager* page = nullptr;
    std::vector<std::string> reports;
    int propUpdates = 0;
    int panelActives = 0;
};

TEST_F(StarupPageTest, SoulsShortOfTheNextStarGreyTheButtonAndAClickExplainsWithoutSending)
{
    // Owning 10 of the 40 souls fills the bar to 10 / 40 = 0.25.
    Open(Starring(6, 10, 40));
    EXPECT_EQ(Look(page->starupBtn), "ui_com_anniu2");
    EXPECT_EQ(Caption(page->starupBtn), "StarUp");
    EXPECT_EQ(page->soulCount->text(), "10/40");
    EXPECT_FLOAT_EQ(page->slider->value(), 0.25f);
    EXPECT_TRUE(page->afterObj->activeSelf());

    // The handler is called directly, so it has to check the souls itself, whatever the button
    // looks like.
    page->OnStarupZevClick();

    EXPECT_EQ(toasts, std::vector<std::string>{"starupsoulnotenough"});
    EXPECT_EQ(Sent("WuJiangBreakup"), 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(StarupPageTest, TheStarUpChecksRefuseInTheirOrder)
{
    struct Case
    {
        int32_t level, stage, star, souls, cap;
        const char* toast;
    };
    // Each row breaks one condition and meets the others, so its toast has a single cause. With
    // starupLevel 10 and starupLevelId 1, the first fails on level 5, the second on stage 0, the
    // third on 10 of 40 souls and the last on star 5 at cap 5.
    const Case cases[] = {
        {5, 50, 3, 100, 7, "starupUnlock"},
        {30, 0, 3, 100, 7, "starupUnlockLevelId"},
        {30, 50, 3, 10, 7, "starupsoulnotenough"},
        {30, 50, 5, 100, 5, "starupmaxlevel"},
    };
    for (const Case& c : cases)
    {
        SetPlayer(c.level, c.stage);
        Rules().maxWuJiangStar = c.cap;
        Open(Starring(c.star, c.souls, 40));
        // Messages from the previous row or from opening the page must not mix into this row's
        // result.
        toasts.clear();
        page->OnStarupZevClick();
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast}) << c.toast;
    }
    EXPECT_EQ(Sent("WuJiangBreakup"), 0);
}

TEST_F(StarupPageTest, AtTheServersStarCapTheValuesStandInOneColumnWithAFullBar)
{
    Rules().maxWuJiangStar = 5;
    // Star 5 equals the lowered cap, so there is no next star to compare with: the bar is full
    // instead of 3 / 40, and the current values stand at x 80.
    Open(Starring(5, 3, 40));
    EXPECT_FALSE(page->afterObj->activeSelf());
    EXPECT_FALSE(page->afterProp->activeSelf());
    EXPECT_FLOAT_EQ(page->slider->value(), 1.0f);
    EXPECT_EQ(page->soulCount->text(), "");
    EXPECT_FLOAT_EQ(page->beforeVal->transform().localPosition().x, 80);
}

TEST_F(StarupPageTest, AStarUpSendsTheStarAndItsGrantReportsTheSoulsAndShowsTheSuccessInGameTime)
{
    Open(Starring(4, 50, 40));
    EXPECT_EQ(Look(page->starupBtn), "ui_com_anniu1");
    page->OnStarupZevClick();
    ASSERT_EQ(Sent("WuJiangBreakup"), 1);
    EXPECT_TRUE(reports.empty()) << "nothing is spent before the server answers";
    auto req = std::static_pointer_cast<const ZevWuJiangBreakupReq>(server->Open("WuJiangBreakup")->message);
    // The request carries the star the general has now, not the 5 it is going to.
    EXPECT_EQ(req->star, 4);

    Reply("WuJiangBreakup", 0);
    // The report names the price of 40, not the 50 souls owned.
    EXPECT_EQ(reports, std::vector<std::string>{"Soul_wujiang_ax40"});
    // The grant starts a timed sequence. The stretch object is up at once, while success shows in
    // a later frame; the detail refresh waits for it, so propUpdates is still 0 here.
    EXPECT_TRUE(page->stretch->activeSelf());
    EXPECT_EQ(panelActives, 1);
    EXPECT_EQ(propUpdates, 0);
    ASSERT_TRUE(engine.RunUntil([this] { return page->success->activeSelf(); }, zev::testing::DefaultFrameBound));
    EXPECT_EQ(propUpdates, 1);
    // The sequence is over when stretch goes down, and success has to be hidden by then.
    ASSERT_TRUE(engine.RunUntil([this] { return !page->stretch->activeSelf(); }, zev::testing::DefaultFrameBound));
    EXPECT_FALSE(page->success->activeSelf());
}

TEST_F(StarupPageTest, ARefusedStarUpShowsItsStatusTextAndReportsNothing)
{
    Open(Starring(4, 50, 40));
    page->OnStarupZevClick();
    // A refusal puts its status into the text key, so 3 gives "wuJiangBreakupStatus_3".
    Reply("WuJiangBreakup", 3);
    EXPECT_EQ(toasts, std::vector<std::string>{"wuJiangBreakupStatus_3"});
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(page->stretch->activeSelf());
}

TEST_F(StarupPageTest, AtSevenStarsTheButtonStartsTheAwakeningWithoutLookingAtSouls)
{
    // Star 7 is wuJiangMaxStar, where the same button changes from star-up to awakening. Having 0
    // of 40 souls would grey a star-up, but here the button keeps its active look.
    Open(Starring(7, 0, 40));
    EXPECT_EQ(Caption(page->starupBtn), "wujiangAwakeup_1");
    EXPECT_EQ(Look(page->starupBtn), "ui_com_anniu1");

    page->OnStarupZevClick();

    EXPECT_EQ(Sent("WuJiangAwakeup"), 1);
    EXPECT_TRUE(toasts.empty());
    // A granted awakening calls the detail refresh together with the reply, whereas a star-up
    // holds it back until success shows.
    Reply("WuJiangAwakeup", 0);
    EXPECT_EQ(toasts, std::vector<std::string>{"wuJiangAwakeupStatus_0"});
    EXPECT_EQ(panelActives, 1);
    EXPECT_EQ(propUpdates, 1);
}

TEST_F(StarupPageTest, FiveActiveSlotsWithSoulsShortExplainAndOpenTheDropGuideForTheSlotsCount)
{
    auto general = Starring(7, 5, 40);
    // Five of eight slots are active and a further one costs 30 souls, of which 5 are owned. The
    // button stays active in look, and the click explains the shortage. The caption key ends in 0
    // while a slot is still open and in 1 once all eight are active.
    Slots(general, {{0, true}, {1, true}, {2, true}, {3, true}, {4, true}, {5, false}, {6, false}, {7, false}}, 30);
    Open(general);
    EXPECT_FALSE(page->starUpObj->activeSelf());
    EXPECT_TRUE(page->awakeupObj->activeSelf());
    EXPECT_EQ(Look(page->awakeupBtn), "ui_com_anniu1");
    EXPECT_EQ(page->wujiangAwakeL->text(), "wujiangAwakeup_0");
    EXPECT_EQ(page->awakeNeedhun->text(), "5/30");

    page->OnWujiangAwakeZevClick();

    EXPECT_EQ(toasts, std::vector<std::string>{"Awakeupsoulnotenough"});
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_dropguide"});
    EXPECT_EQ(Sent("wuJiangActive"), 0);
}

TEST_F(StarupPageTest, WithEverySlotActiveTheButtonRaisesTheAwakeningWithoutASoulCheck)
{
    auto general = Starring(7, 0, 40);
    std::vector<std::pair<int32_t, bool>> all;
    for (int32_t id = 0; id < 8; ++id)
        all.emplace_back(id, true);
    // With all eight ids active, the click raises the level instead of activating a slot. Souls
    // are 0 against a need of 30, so a soul check would show up as a toast and no request.
    Slots(general, all, 30);
    Open(general);
    EXPECT_EQ(page->wujiangAwakeL->text(), "wujiangAwakeup_1");

    page->OnWujiangAwakeZevClick();

    EXPECT_EQ(Sent("WuJiangAwakeup"), 1);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(StarupPageTest, AGrantedActivationReportsTheSlotsSoulsAndRefillsWithoutTheDetailRefresh)
{
    auto general = Starring(7, 50, 40);
    // One listed slot is open and 50 souls cover the need of 30, so the click asks for an
    // activation.
    Slots(general, {{0, true}, {1, false}}, 30);
    Open(general);

    page->OnWujiangAwakeZevClick();

    ASSERT_EQ(Sent("wuJiangActive"), 1);
    EXPECT_TRUE(reports.empty()) << "nothing is spent before the server answers";
    Reply("wuJiangActive", 0);
    EXPECT_EQ(reports, std::vector<std::string>{"Soul_wujiang_ax30"});
    EXPECT_EQ(toasts, std::vector<std::string>{"wuJiangActiceupStatus_0"});
    EXPECT_EQ(panelActives, 1);
    // An activation signals the panel but, unlike an awakening, leaves the window's update
    // callback uncalled.
    EXPECT_EQ(propUpdates, 0);
}

TEST_F(StarupPageTest, RefusedAwakeningsAndActivationsShowNothing)
{
    auto general = Starring(7, 50, 40);
    Slots(general, {{0, true}, {1, false}}, 30);
    Open(general);
    // Both refusals stay silent, while a refused star-up shows its status text. The second click
    // uses the star-up handler, which at seven stars sends the awakening even though a slot is
    // still open.
    page->OnWujiangAwakeZevClick();
    Reply("wuJiangActive", 4);
    page->OnStarupZevClick();
    Reply("WuJiangAwakeup", 4);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(panelActives + propUpdates, 0);
}

TEST_F(StarupPageTest, WithoutTheSlotMaterialTheNeedShowsTheSoulsAloneAndTheActivationGoesOutUnreported)
{
    auto general = Starring(7, 12, 40);
    // With no material there is no price: the label loses its "/" part, and the click is not
    // stopped for souls.
    Slots(general, {{0, false}}, 0, false);
    Open(general);
    EXPECT_EQ(page->awakeNeedhun->text(), "12");

    page->OnWujiangAwakeZevClick();

    EXPECT_EQ(Sent("wuJiangActive"), 1);
    EXPECT_TRUE(reports.empty());
}

TEST_F(StarupPageTest, ASlotMissingFromTheListLeavesItsCellEmpty)
{
    auto general = Starring(7, 12, 40);
    // Id 3 is left out, which makes id 4 the fourth entry. Cells are filled by id and not by list
    // position, so cell 4 gets that value and cell 3 stays blank.
    Slots(general, {{0, true}, {1, false}, {2, true}, {4, true}}, 10);
    Open(general);
    const auto& missing = *page->wujiangAwakeItem[3];
    EXPECT_FALSE(missing.icon->gameObject().activeSelf());
    EXPECT_EQ(missing.add->text(), "");
    EXPECT_EQ(page->wujiangAwakeItem[0]->add->text(), "[e2c9b7]life[86c23d]+10.0%[-]");
    // An inactive slot is written in a single colour and hides its icon, while an active one
    // colours name and value separately.
    EXPECT_EQ(page->wujiangAwakeItem[1]->add->text(), "[b1a9a8]hurt+10.0%[-]");
    EXPECT_EQ(page->wujiangAwakeItem[4]->add->text(), "[e2c9b7]hitRate[86c23d]+10[-]");
    EXPECT_FALSE(page->wujiangAwakeItem[1]->icon->gameObject().activeSelf());
}

TEST(AwakeSlotValueTest, PercentSlotsKeepOneDecimalAndPlainSlotsDropTrailingZeros)
{
    struct Case
    {
        int32_t id;
        float value;
        const char* text;
    };
    // The id picks the format, not the value: 10 in slot 1 becomes "+10.0%", while 40 in slot 3
    // becomes "+40".
    const Case cases[] = {{0, 12.5f, "+12.5%"}, {1, 10, "+10.0%"}, {3, 40, "+40"}, {7, 2.25f, "+2.25"}};
    for (const Case& c : cases)
        EXPECT_EQ(ZevWuJiangAwakeItem::ValueText(c.id, c.value), c.text) << c.id;
}

TEST_F(StarupPageTest, AtTheAwakeningCapTheSlotsHideAndTheButtonExplains)
{
    auto general = Starring(7, 50, 40);
    Slots(general, {{0, true}}, 10);
    // Replaces the level 2 set by Slots so that it equals Maxlevel. The 50 souls cover the need of
    // 10, which leaves the cap as the reason for the refusal.
    general->wujiangAwakeInfo->level = 5;
    general->wuJiangAwakeTotalAttribute->life = 12.5f;
    general->wuJiangAwakeTotalAttribute->crit = 30;
    Open(general);
    EXPECT_EQ(page->awakeLevel->text(), "Awakeupmaxlevel");
    EXPECT_FALSE(page->wujiangAwakeItem[0]->gameObject().activeSelf());
    EXPECT_EQ(page->lifeAdd->text(), "+12.5%");
    EXPECT_EQ(page->criteAdd->text(), "+30");

    page->OnWujiangAwakeZevClick();
    EXPECT_EQ(toasts, std::vector<std::string>{"Awakeupmaxlevel"});
    EXPECT_EQ(Sent("WuJiangAwakeup") + Sent("wuJiangActive"), 0);
}

TEST_F(StarupPageTest, TheAddButtonOpensTheDropGuideForTheNextStarsSouls)
{
    Open(Starring(3, 5, 40));
    // Clicks through the wrapper instead of calling the handler, so the test also covers the
    // page's wiring of the button.
    page->addZevClick->onClick(Handle<GameObject>());
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_dropguide"});
}
} // namespace
} // namespace zev::testing
