/*
 * Drives the skill page of the detail window through its public click handlers against a fake
 * server. A test builds a general with Skilled, may stock the bag with Hold, mounts the page with
 * Open and then clicks. What it checks is the label texts, the visible panels, the toasts and
 * alerts, and the requests that were sent. The tables, the rules and the player's figures are
 * shared state, and those the page draws must be set before Open, because opening fills the
 * labels.
 */
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/skill_upgrade_zev_ui_manager.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "protocol/messages/inventory.h"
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
// Open leaves the page in a raw pointer that the game object owns, so it is null until a test has
// called Open.
class SkillPageTest : public DetailTest
{
protected:
    void SetUp() override
    {
        DetailTest::SetUp();
        // The break table caps a skill at level 40 on break 1 and at 60 on break 2. The effect
        // text grows from 10% by 1% for each level above the first, so level 40 reads 10 + 39 =
        // 49%.
        UseTables({{"skill", {{"key", {"skill_a0"}}, {"title", {"Slash"}}, {"effect", {"hits"}}, {"desp1", {"d"}}}},
                   {"skillbreakuplevel", {{"key", {"1", "2", "5"}}, {"level", {"40", "60", "60"}}}},
                   {"skillupgrade",
                    {{"id", {"1"}},
                     {"wujiangskill", {"skill_a0"}},
                     {"effect", {"damage {0}"}},
                     {"initialValue", {"10%"}},
                     {"initialUpgrade", {"1%"}},
                     {"additionalValue", {""}},
                     {"additionalUpgrade", {""}}}}});
        Rules().skillupLevel = 10;
        Rules().skillupLevelId = 1;
        Rules().maxSkillLevel = 60;
        Rules().maxSkillBreakLevel = 5;
        // With 3 the talent cell is locked for the general these tests use; the talent test lowers
        // it to 0 to open it.
        Rules().unLockFactionSkill = 3;
        Player().skillNum = 5;
        Player().maxSkillNum = 10;
        Player().silver = 100000;
        Player().resetSkillNumMoney = 50;
        RecordBuyCountAlerts();
    }

    // Level and break level together decide which face the page shows: 40 on break 1 is at the
    // cap, 20 on break 1 is not. The cost of 100 and the need of 5 materials are the figures the
    // labels are checked against.
    Ref<ZevWuJiang> Skilled(int32_t skillLevel, int32_t skillBreak)
    {
        auto general = General("wujiang_a", 50);
        general->activeSkill->type = 1;
        general->activeSkill->detail->resName = Text("skill_a0");
        general->activeSkill->detail->level = skillLevel;
        general->activeSkill->detail->breakLevel = skillBreak;
        general->activeSkillCost = 100;
        general->activeSkillMat->name = Text("skill_mat_1");
        general->activeSkillMat->needCount = 5;
        return general;
    }
    void Hold(const std::string& item, int32_t count)
    {
        auto stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = Text(item);
        stack->count = count;
        Cache().packageItems.Add(stack);
    }

    // The containers are filled before the page component is added, so that the page finds its
    // widgets when it wires itself up.
    SkillUpgradeZevUIManager& Open(const Ref<ZevWuJiang>& general)
    {
        wujiangdetailZevUIManager& detail = MakeWindow();
        GameObject& object = Child(detail.gameObject(), SkillUpgradeZevUIManager::TemplateName);
        auto& labels = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < 18; ++i)
            labels.labels.emplace_back(Child(object, "label").AddComponent<ui::Label>());
        auto& sprites = object.AddComponent<UISpriteContainer>();
        for (int i = 0; i < 13; ++i)
            sprites.sprites.emplace_back(Child(object, "sprite").AddComponent<ui::Sprite>());
        auto& objects = object.AddComponent<ObjectListContainer>();
        for (int i = 0; i < 14; ++i)
        {
            GameObject& child = Child(object, "object" + std::to_string(i));
            if (i == 0)
                Child(child, "bg").AddComponent<ui::Sprite>();
            // Objects 6 to 8 and 13 are the three skills and the talent; each is a cell with
            // labels, marks and a click of its own.
            if ((i >= 6 && i <= 8) || i == 13)
            {
                auto& cellLabels = child.AddComponent<UILabelContainer>();
                for (int l = 0; l < 3; ++l)
                    cellLabels.labels.emplace_back(Child(child, "label").AddComponent<ui::Label>());
                auto& cellObjects = child.AddComponent<ObjectListContainer>();
                for (int l = 0; l < 3; ++l)
                    cellObjects.pars.emplace_back(Child(child, "mark"));
                auto& cellClicks = child.AddComponent<OnClickContainer>();
                cellClicks.onClickWrappers.emplace_back(Child(child, "click").AddComponent<OnClickWrapper>());
            }
            objects.pars.emplace_back(child);
        }
        auto& clicks = object.AddComponent<OnClickContainer>();
        for (int i = 0; i < 6; ++i)
            clicks.onClickWrappers.emplace_back(Child(object, "click").AddComponent<OnClickWrapper>());
        page = &object.AddComponent<SkillUpgradeZevUIManager>();
        // Replaces the default spend report, so a granted refill is recorded as "ResetSkillNumx50"
        // and nothing leaves the test.
        page->consumeReport = [this](int32_t amount, const Text& reason, int32_t)
        { consumed.push_back(reason.str() + "x" + std::to_string(amount)); };
        // The 1 matches the type that Skilled gives the active skill, so the page opens with that
        // skill selected.
        page->Show(
            general, [this] { ++propUpdates; }, 1);
        return *page;
    }

    SkillUpgradeZevUIManager* page = nullptr;
    std::vector<std::string> consumed;
    int propUpdates = 0;
};

TEST_F(SkillPageTest, ASkillAtItsBreakCapShowsTheBreakUpFaceAndRefusesToLevel)
{
    Hold("skill_mat_1", 3);
    Open(Skilled(40, 1));
    EXPECT_TRUE(page->breakWindow->activeSelf());
    EXPECT_FALSE(page->levelUpWindow->activeSelf());
    EXPECT_EQ(page->notNeedBreakupL->text(), "Skill_breakUp");
    EXPECT_EQ(page->matNum->text(), "[e52c2c]3[-][e2c9b7]/5[-]");
    EXPECT_EQ(page->efficeDes->text(), "damage 49%");

    page->OnLevelupZevClick();
    page->OnBreakupZevClick();

    // Each click is refused locally with its own reason: the level is at the cap of 40, and only 3
    // of 5 materials are held.
    EXPECT_EQ(toasts, (std::vector<std::string>{"skillneedbreakup", "skillupmatnotenough"}));
    EXPECT_EQ(Sent("SkillLevelup") + Sent("SkillBreakup"), 0);
}

TEST_F(SkillPageTest, ALevelUpSendsTheSkillsLevelAndARefusalSaysWhyAndStillRefreshes)
{
    Open(Skilled(20, 1));
    EXPECT_TRUE(page->levelUpWindow->activeSelf());
    // The label shows the price of the next level, not the 100000 silver the player owns.
    EXPECT_EQ(page->silver->text(), "100");
    EXPECT_EQ(page->skillNum->text(), "5/10 (00:00)");

    page->OnlevelupAllZevClick();

    ASSERT_EQ(Sent("SkillLevelup"), 1);
    const auto* req = server->Request<ZevSkillLevelupReq>("SkillLevelup");
    EXPECT_EQ(req->level, 20);
    EXPECT_TRUE(req->islevelAll);
    auto reply = MakeRef<ZevSkillLevelupResp>();
    reply->status = 2;
    server->Reply("SkillLevelup", reply);
    EXPECT_EQ(toasts, std::vector<std::string>{"SkillLevelupStatus_2"});
    EXPECT_EQ(propUpdates, 1);
}

TEST_F(SkillPageTest, WithoutPointsTheLevelUpOffersTheRefillWhoseGrantReportsTheGold)
{
    Player().skillNum = 0;
    Open(Skilled(20, 1));

    page->OnLevelupZevClick();

    EXPECT_EQ(Sent("SkillLevelup"), 0);
    ASSERT_EQ(alerts, std::vector<std::string>{"BuyTitle/skillresetskillnum/50"});
    // The same purchase is confirmed twice, first refused and then granted. Sent counts over the
    // whole test, hence 1 and then 2.
    for (const bool success : {false, true})
    {
        SCOPED_TRACE(success);
        lastSure();
        EXPECT_TRUE(consumed.empty()) << "nothing is spent before the server answers";
        ASSERT_EQ(Sent("ResetSkillNum"), success ? 2 : 1);
        auto reply = MakeRef<ZevResetSkillNumResp>();
        reply->success = success;
        server->Reply("ResetSkillNum", reply);
        // A refused refill spent nothing.
        EXPECT_EQ(consumed, success ? std::vector<std::string>{"ResetSkillNumx50"} : std::vector<std::string>{});
    }
}

TEST_F(SkillPageTest, ABreakUpShowsItsSuccessAndClosesItInGameTime)
{
    Hold("skill_mat_1", 5);
    auto general = Skilled(40, 1);
    Open(general);
    page->OnBreakupZevClick();
    ASSERT_EQ(Sent("SkillBreakup"), 1);
    general->activeSkill->detail->breakLevel = 2; // the server's new state, folded before the callback
    auto reply = MakeRef<ZevSkillBreakupResp>();
    server->Reply("SkillBreakup", reply);

    EXPECT_EQ(propUpdates, 1);
    EXPECT_TRUE(page->breakSuccessWindow->activeSelf());
    EXPECT_EQ(page->breakSuccessFromMaxLevel->text(), "40");
    // The new cap appears later than the old one, so the test steps frames until it does. The
    // frame bound turns a stuck routine into a failure instead of an endless wait.
    ASSERT_TRUE(engine.RunUntil([this] { return page->breakSuccessToMaxLevel->text() == "60"; },
                                zev::testing::DefaultFrameBound));
    ASSERT_TRUE(
        engine.RunUntil([this] { return !page->breakSuccessWindow->activeSelf(); }, zev::testing::DefaultFrameBound));
    EXPECT_FALSE(page->shadow->activeSelf());
}

TEST_F(SkillPageTest, TheTalentCellExplainsItsLockAndOpensTheTalentWindowOnceUnlocked)
{
    Open(Skilled(20, 1));
    page->OnTalentSkillZevClick();
    EXPECT_EQ(toasts, std::vector<std::string>{"skilllocked"});
    EXPECT_TRUE(requested.empty());

    // The rule changes while the page is open, which shows that the lock is read at the click and
    // not kept from opening.
    Rules().unLockFactionSkill = 0;
    page->OnTalentSkillZevClick();
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_wuJiangTalentSkill"});
}
} // namespace
} // namespace zev::testing
