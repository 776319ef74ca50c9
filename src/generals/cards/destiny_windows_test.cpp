/*
 * Tests the destiny row, the upgrade page, the detail window's way into that page and the unlock
 * popup. The fixture builds their objects by hand, with child widgets in the container order the
 * components read them in, and stores test destinies in the rule record. Server traffic is faked:
 * a test counts the sent "addwujiangDestiny" calls or answers one with a reply it built. What the
 * player would see is checked through label texts, active flags and the list of toasts.
 */
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "generals/cards/destiny_up_grade_pro.h"
#include "generals/cards/destinyunlock_zev_ui_manager.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "generals/cards/zev_destiny_item.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"
#include "testing/step_until.h"
#include "ui/template_containers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
// Fixes the numbers the cases rest on: the top destiny level is 3, wujiang_a has 3 stars and
// wujiang_b has 2. A step to level 2 is therefore open to both, while a step to level 3 is open to
// wujiang_a alone.
class DestinyTest : public DetailTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the rule record and the generals below are changed
        // on top of what it sets up.
        DetailTest::SetUp();
        Rules().destinyMaxLevel = 3;
        a = General("wujiang_a", 20, 3);
        General("wujiang_b", 20, 2);
    }
    Ref<ZevDestinyLvItem> LevelItem(int32_t lv, int32_t hurt, int32_t life, int32_t crit, int32_t defCrit)
    {
        auto level = MakeRef<ZevDestinyLvItem>();
        level->lv = lv;
        level->hurt = hurt;
        level->life = life;
        level->crit = crit;
        level->defCrit = defCrit;
        // The level number goes into the name, so a test can tell from a "Bond2" label which level
        // was bound.
        level->name = zev::Text("Bond" + std::to_string(lv));
        return level;
    }
    /// A destiny of wujiang_a and the given others at level `lv`, stored in the rule record.
    Ref<ZevDestiny> Destiny(int32_t id, int32_t lv, std::vector<std::string> others)
    {
        auto destiny = MakeRef<ZevDestiny>();
        destiny->id = id;
        destiny->currentdestinyLv = LevelItem(lv, 10, 0, 0, 0);
        // A next level is filled in even when lv is already 3, so the top-level cases show that
        // the top is recognised without the next level being null.
        destiny->nextdestinyLv = LevelItem(lv + 1, 12, 5, 0, 0);
        destiny->wuJiangs.Add(zev::Text("wujiang_a"));
        for (const auto& other : others)
            destiny->wuJiangs.Add(zev::Text(other));
        destiny->wuJiang = zev::Text("wujiang_a");
        // The record and the caller share one object, so a test can see through the returned
        // reference what an upgrade writes into the record. Repeated calls add further entries,
        // even under the same id.
        Rules().destinyItems.Add(destiny);
        return destiny;
    }
    /// A row with its labels, five head cells and the three buttons.
    ZevDestinyItem& MakeRow()
    {
        GameObject& row = engine.CreateObject("row");
        auto& labels = row.AddComponent<UILabelContainer>();
        for (int i = 0; i < 2; ++i)
            labels.labels.emplace_back(Child(row, "label").AddComponent<ui::Label>());
        auto& objects = row.AddComponent<ObjectListContainer>();
        // Objects 0 to 4 are the head cells, with two sprites and a "hei" child apiece; 5 to 7 are
        // the three buttons and stay bare.
        for (int i = 0; i < 8; ++i)
        {
            GameObject& cell = Child(row, "object" + std::to_string(i));
            if (i < 5)
            {
                auto& sprites = cell.AddComponent<UISpriteContainer>();
                for (int k = 0; k < 2; ++k)
                    sprites.sprites.emplace_back(Child(cell, "sprite").AddComponent<ui::Sprite>());
                cell.AddComponent<ObjectListContainer>().pars.emplace_back(Child(cell, "hei"));
            }
            objects.pars.emplace_back(cell);
        }
        // The component goes on last, so its containers and children are already in place when it
        // looks them up.
        return row.AddComponent<ZevDestinyItem>();
    }
    /// The page with every widget of its lists.
    DestinyUpGradePro& MakePage()
    {
        GameObject& object = engine.CreateObject(DestinyUpGradePro::TemplateName);
        auto& labels = object.AddComponent<UILabelContainer>();
        for (int i = 0; i < 17; ++i)
        {
            // Each success value sits in a holder of its own.
            GameObject& holder = Child(object, "holder");
            labels.labels.emplace_back(Child(holder, "label").AddComponent<ui::Label>());
        }
        auto& objects = object.AddComponent<ObjectListContainer>();
        for (int i = 0; i < 11; ++i)
        {
            GameObject& child = Child(object, "object" + std::to_string(i));
            // Objects 3 to 7 are the five cells for needed generals. Their ten sprites match what
            // DestinyUpgradeWujiangItem reads: seven stars, then head, frame and talent mark.
            if (i >= 3 && i < 8)
            {
                auto& sprites = child.AddComponent<UISpriteContainer>();
                for (int k = 0; k < 10; ++k)
                    sprites.sprites.emplace_back(Child(child, "sprite").AddComponent<ui::Sprite>());
            }
            if (i == 9)
                Child(child, "bg").AddComponent<ui::Sprite>();
            objects.pars.emplace_back(child);
        }
        auto& clicks = object.AddComponent<OnClickContainer>();
        for (int i = 0; i < 3; ++i)
            clicks.onClickWrappers.emplace_back(Child(object, "click").AddComponent<OnClickWrapper>());
        // Added after the containers, as in MakeRow.
        return object.AddComponent<DestinyUpGradePro>();
    }
    bool StepSeconds(float seconds)
    {
        // Measured in real time because the popup's animation runs on Time::realTime too; the
        // frame bound goes along so that the wait is limited in frames as well.
        const float until = Time::realTime() + seconds;
        return engine.RunUntil([until] { return Time::realTime() >= until; }, DefaultFrameBound);
    }
    // An empty handle counts as not shown, so a widget the component failed to find reads as
    // hidden and does not crash the test.
    static bool Shown(const Handle<GameObject>& o) { return o && o->activeSelf(); }

    Ref<ZevWuJiang> a;
};

TEST_F(DestinyTest, ARowShowsOneButtonByLevelAndStarsAndColoursItsTextByOwnership)
{
    struct Case
    {
        int32_t lv;
        std::vector<std::string> others;
        const char* button;
        const char* colour;
    };
    // Colour follows ownership alone: the third case keeps 86C23D although wujiang_b is short of
    // stars, while the fourth turns 7CC56B because the fixture never creates wujiang_x.
    const std::vector<Case> cases = {
        {3, {"wujiang_b"}, "max", "86C23D"},
        {1, {"wujiang_b"}, "up", "86C23D"},     // next level 2: both have 2 stars or more
        {2, {"wujiang_b"}, "detail", "86C23D"}, // next level 3: wujiang_b has 2 stars
        {1, {"wujiang_x"}, "detail", "7CC56B"}, // one general not owned
    };
    // One row serves the four cases in turn, so a button left on by an earlier binding would show
    // up as a wrong count below.
    ZevDestinyItem& row = MakeRow();
    for (const Case& c : cases)
    {
        const auto destiny = Destiny(1, c.lv, c.others);

        row.ZevDoBindValue(destiny);

        const std::string shown = Shown(row.levelMaxBtn) ? "max" : Shown(row.levelUpBtn) ? "up" : "detail";
        EXPECT_EQ(shown, c.button) << c.lv;
        // The three flags add up as 0 or 1, so a sum of 1 means exactly one button is visible.
        EXPECT_EQ(Shown(row.levelMaxBtn) + Shown(row.levelUpBtn) + Shown(row.levelDetailBtn), 1) << c.lv;
        EXPECT_EQ(row.desc->color, *ui::Color::FromHex(c.colour)) << c.lv;
        // The destinies here have two generals, so the third cell must be hidden and marked empty.
        EXPECT_FALSE(row.wuJiangs[2]->gameObject().activeSelf());
        EXPECT_TRUE(row.wuJiangs[2]->isNull);
    }
    // The row still holds the last case here, whose second general is wujiang_x.
    EXPECT_TRUE(row.wuJiangs[1]->hei->activeSelf()); // wujiang_x is not owned
}

TEST_F(DestinyTest, ARowListsTheBonusesOfItsCurrentLevel)
{
    ZevDestinyItem& row = MakeRow();
    const auto destiny = Destiny(1, 1, {});
    // Replaces the level from Destiny, which has hurt alone, so that the four bonuses appear
    // together. Hurt and life carry a percent sign, crit and defcrit do not, and two spaces follow
    // the hurt part.
    destiny->currentdestinyLv = LevelItem(1, 10, 5, 3, 2);

    row.ZevDoBindValue(destiny);

    EXPECT_EQ(row.destinyName->text(), "Bond1");
    EXPECT_EQ(row.desc->text(), "hurt+10%  life+5% crit+3 defcrit+2");
}

TEST_F(DestinyTest, BonusLinesStartWithTheHurtLineEvenWhenItIsAbsent)
{
    // With hurt at 0 its line is left out, but the line break in front of the life line stays, so
    // the text begins with an empty line.
    EXPECT_EQ(DestinyUpGradePro::AttributeLines(*LevelItem(1, 0, 5, 0, 0)), "\n[FFE5D2]life [86C23D]+5.0%[-]");
    EXPECT_EQ(DestinyUpGradePro::AttributeLines(*LevelItem(1, 12, 0, 4, 0)),
              "[FFE5D2]hurt [86C23D]+12.0%[-]\n[FFE5D2]crit [86C23D]+4[-]");
}

TEST_F(DestinyTest, AtTheTopLevelThePageShowsOnlyTheCurrentLevelAndRefusesTheUpgrade)
{
    DestinyUpGradePro& page = MakePage();
    const auto destiny = Destiny(1, 3, {"wujiang_b"});
    // This Show overload takes no destiny, so the page must be given one beforehand.
    page.curDestiny = destiny;
    page.Show(a, nullptr, -1);

    EXPECT_FLOAT_EQ(page.currentInfo->transform().localPosition().x, 150);
    EXPECT_FALSE(page.nextInfo->activeSelf());
    EXPECT_EQ(page.btnLabel->text(), "dentinyUpGrade_levelMax");
    EXPECT_FALSE(page.isMeet);
    // Called directly, so the refusal is shown to lie in the method itself and not in a disabled
    // button: it toasts and sends nothing.
    page.DestinyUpBtn();
    EXPECT_EQ(toasts, std::vector<std::string>{"dentinyUpGrade_Max"});
    EXPECT_EQ(Sent("addwujiangDestiny"), 0);
}

TEST_F(DestinyTest, AGeneralShortOfStarsRefusesTheUpgradeButTheButtonStillTakesTheTap)
{
    DestinyUpGradePro& page = MakePage();
    page.curDestiny = Destiny(1, 2, {"wujiang_b"}); // level 3 needs 3 stars; wujiang_b has 2
    page.Show(a, nullptr, -1);

    EXPECT_FALSE(page.isMeet);
    EXPECT_TRUE(page.nextInfo->activeSelf());
    EXPECT_EQ(page.btnLabel->text(), "levelUP");
    EXPECT_EQ(page.nextLV->text(), "LV3");
    // Two generals fill cells 0 and 1, so cell 2 is the first that must be hidden.
    EXPECT_TRUE(page.needWujiang[1]->gameObject().activeSelf());
    EXPECT_FALSE(page.needWujiang[2]->gameObject().activeSelf());
    // Goes through the click wrapper to show that the handler stays attached while isMeet is
    // false. The empty sender shows that the handler does not need one.
    page.destinyUpBtn->onClick(Handle<GameObject>());
    EXPECT_EQ(toasts, std::vector<std::string>{"dentinyUpGrade_noStarCount"});
    EXPECT_EQ(Sent("addwujiangDestiny"), 0);
}

TEST_F(DestinyTest, AnUpgradeToTheLastLevelWritesTheRuleRecordAndShowsTheTopLevelAtOnce)
{
    DestinyUpGradePro& page = MakePage();
    // With wujiang_a as the sole general, its 3 stars meet what level 3 needs, so the upgrade may
    // be sent.
    const auto stored = Destiny(7, 2, {});
    page.curDestiny = stored;
    std::vector<int32_t> refreshed;
    page.upGradeFinish = [&refreshed](const Ref<ZevDestiny>& d) { refreshed.push_back(d->currentdestinyLv->lv); };
    page.Show(a, nullptr, -1);
    // An assertion that stops the test, since without the condition no request would go out for
    // the reply below to answer.
    ASSERT_TRUE(page.isMeet);

    page.DestinyUpBtn();
    auto reply = MakeRef<ZevDestinyUpResp>();
    reply->status = 0;
    // The reply brings a separate object with the same id, so the check on `stored` proves that
    // the new level was carried over into the existing destiny.
    reply->destiny = MakeRef<ZevDestiny>();
    reply->destiny->id = 7;
    // Hurt is 0 and life is 8, which makes the success panel hide one bonus and show another.
    reply->destiny->currentdestinyLv = LevelItem(3, 0, 8, 0, 0);
    reply->destiny->wuJiangs.Add(zev::Text("wujiang_a"));
    server->Reply("addwujiangDestiny", reply);

    EXPECT_EQ(toasts, std::vector<std::string>{"dentinyUpGrade_status0"});
    EXPECT_EQ(stored->currentdestinyLv->lv, 3); // the rule record's own destiny
    EXPECT_TRUE(page.upgradeSuccess->activeSelf());
    EXPECT_EQ(page.successLV->text(), "dentinyUpGrade_levelMax");
    // The label's parent is the holder MakePage gave it; hiding that takes the whole entry away,
    // not just the number.
    EXPECT_FALSE(page.successHurt->transform().parent()->gameObject().activeSelf());
    EXPECT_EQ(page.successLife->text(), "+8.0%");
    EXPECT_EQ(page.btnLabel->text(), "dentinyUpGrade_levelMax");
    EXPECT_TRUE(refreshed.empty()); // the opener's list waits for the panel to close

    // Closing the panel is what runs upGradeFinish, once, with the destiny already at level 3.
    page.closeUpgradeSuccseeClick();
    EXPECT_EQ(refreshed, std::vector<int32_t>{3});
    EXPECT_FALSE(page.upgradeSuccess->activeSelf());
}

TEST_F(DestinyTest, ARefusedUpgradeOnlyToastsItsStatus)
{
    DestinyUpGradePro& page = MakePage();
    const auto stored = Destiny(7, 1, {});
    page.curDestiny = stored;
    page.Show(a, nullptr, -1);
    // Switched off by hand, so that finding it active at the end could only mean the refused reply
    // had opened it.
    page.upgradeSuccess->SetActive(false);

    page.DestinyUpBtn();
    auto reply = MakeRef<ZevDestinyUpResp>();
    // A status other than 0, with no destiny in the reply: the page has to toast it without
    // reading one.
    reply->status = 2;
    server->Reply("addwujiangDestiny", reply);

    EXPECT_EQ(toasts, std::vector<std::string>{"dentinyUpGrade_status2"});
    EXPECT_EQ(stored->currentdestinyLv->lv, 1);
    EXPECT_FALSE(page.upgradeSuccess->activeSelf());
}

TEST_F(DestinyTest, TheDetailWindowOpensTheUpgradePageBelowTheTopLevelOnly)
{
    MakeWindow();
    Load(a);
    // An inactive object is planted as the window's stored page, so the test can see whether it
    // gets reused and switched on.
    GameObject& kept = Child(window->gameObject(), "destinyUp");
    kept.SetActive(false);
    window->destinyUpOnj = Handle<GameObject>(kept);

    // Level 3 is the top, so the window itself toasts and the page object stays off.
    window->OnDestinyDetailClick(Destiny(1, 3, {}));
    EXPECT_EQ(toasts, std::vector<std::string>{"dentinyUpGrade_Max"});
    EXPECT_FALSE(kept.activeSelf());

    const auto below = Destiny(2, 1, {});
    window->OnDestinyDetailClick(below);
    EXPECT_TRUE(kept.activeSelf());
    // The test put no such component on the object, so finding it shows that opening the page
    // added it.
    auto* page = kept.GetComponent<DestinyUpGradePro>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->curDestiny, below);
    EXPECT_TRUE(page->upGradeFinish);
}

TEST_F(DestinyTest, TheUnlockPopupWalksItsDestiniesThenCloses)
{
    GameObject& object = engine.CreateObject(destinyunlockZevUIManager::WindowName);
    GameObject& host = Child(object, "item");
    host.AddComponent<UILabelContainer>().labels.emplace_back(Child(host, "name").AddComponent<ui::Label>());
    object.AddComponent<ObjectListContainer>().pars.emplace_back(host);
    auto& popup = object.AddComponent<destinyunlockZevUIManager>();
    // Called by hand, and before the show call, because it is what finds the row in object 0 that
    // the popup then fills.
    popup.ZevInitOther();
    auto list = std::make_shared<List<Ref<ZevDestiny>>>(List<Ref<ZevDestiny>>::New());
    // Id and level run together, so the names to expect are Bond1, Bond2 and Bond3 in list order.
    for (int id = 1; id <= 3; ++id)
        list->Add(Destiny(id, id, {}));
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant::Shared(list));
    bool ready = false;

    popup.ZevDoInitShow(pars, [&ready] { ready = true; });
    EXPECT_TRUE(ready);
    EXPECT_TRUE(popup.ShowShadow);
    EXPECT_EQ(popup.item->destinyName->text(), "Bond1");
    EXPECT_LT(object.transform().localScale().x, 0.5f); // popping in from 0.1
    // A little longer than the half second the pop-in lasts, so the scale must have settled at
    // exactly 1.
    EXPECT_TRUE(StepSeconds(0.6f));
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);

    popup.OncloseZevClick(Variant());
    EXPECT_EQ(popup.item->destinyName->text(), "Bond2");
    popup.OncloseZevClick(Variant());
    EXPECT_EQ(popup.item->destinyName->text(), "Bond3");
    // The index names the next destiny to show, so after the third it equals the count.
    EXPECT_EQ(popup.index, 3u);
    popup.OncloseZevClick(Variant()); // the last one: the popup goes back
    EXPECT_EQ(popup.item->destinyName->text(), "Bond3");
}
} // namespace
} // namespace zev::testing
