/*
 * Plays the social buttons of the detail window against a scripted server. Most tests press a
 * button by its handler name through Invoke, or call the window's method directly, then feed a
 * reply or a failure and look at the panels, texts, toasts and loaded data. The fixture keeps the
 * general it loaded, so a test can change his favour data before a press and check afterwards that
 * the window still holds the same record.
 */
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "generals/cards/wujiang_detail_testing.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/shared_records.h"
#include "ui/template_containers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
class DetailSocialTest : public DetailTest
{
protected:
    // The base comes first, as the steps after it use what it prepares. The favour data is
    // attached before Load because the favour and gift handlers return at once without it.
    void SetUp() override
    {
        DetailTest::SetUp();
        general = General("wujiang_a", 20);
        general->favorInfo = MakeRef<ZevFavorInfo>();
        MakeWindow();
        Load(general);
    }
    /// Two labels on a panel's list, as the template gives them.
    std::vector<ui::Label*> PanelLabels(GameObject& panel)
    {
        auto& labels = panel.AddComponent<UILabelContainer>();
        std::vector<ui::Label*> made;
        for (int i = 0; i < 2; ++i)
        {
            // Position in the returned vector equals the index in the container, so made[0] is the
            // label that the window addresses as 0.
            made.push_back(&Child(panel, "label").AddComponent<ui::Label>());
            labels.labels.emplace_back(*made.back());
        }
        return made;
    }

    /// The listed generals with one the cache no longer holds: a reload lists the cache's alone.
    void StaleList()
    {
        // The cached general stays at index 0 and the stale one follows, giving a count of 2. A
        // reload brings it back to 1, which is how the tests below recognise that one happened.
        auto stale = MakeRef<WuJiangBase>();
        stale->name = zev::Text("wujiang_stale");
        window->initResp->wujiangs = List<Ref<WuJiangBase>>::New();
        window->initResp->wujiangs.Add(Cache().wuJiangs[0]);
        window->initResp->wujiangs.Add(stale);
    }

    // Shared with the window as initResp->detail, so edits made here reach the handlers directly.
    Ref<ZevWuJiang> general;
};

// Crosses both sexes with a full and a partial favour: 100 of 100 must open the oath panel, 40 of
// 100 the gift panel.
TEST_F(DetailSocialTest, FullFavourOffersTheOathWithTheTextsOfTheGeneralsSex)
{
    struct Case
    {
        int32_t sex;
        int32_t degree;
        bool sworn;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {1, 100, true, {"SwornDesp_Female", "SwornTitle_Female"}},
        {0, 100, true, {"SwornDesp_Male", "SwornTitle_Male"}},
        {1, 40, false, {"BeforeSwornGift_Count", "BeforeMarried_Max"}},
        {0, 40, false, {"BeforeSwornGift_Count", "BeforeSworn_Max"}},
    };
    // Added once before the loop; inside it, each case would put another label container on the
    // same panel.
    const auto swornLabels = PanelLabels(*window->Sworn_Panel);
    const auto favourLabels = PanelLabels(*window->Favorability_panel);
    for (const Case& c : cases)
    {
        // Both panels start hidden in every pass, so an active one was opened by this press and
        // not left over from the case before.
        window->Sworn_Panel->SetActive(false);
        window->Favorability_panel->SetActive(false);
        general->favorInfo->sex = c.sex;
        general->favorInfo->curDegree = c.degree;
        general->favorInfo->maxDegree = 100;

        window->Invoke(Variant(), zev::Text("OnFavorability_BtnZevClick"));

        EXPECT_EQ(window->Sworn_Panel->activeSelf(), c.sworn) << c.sex << "/" << c.degree;
        EXPECT_EQ(window->Favorability_panel->activeSelf(), !c.sworn) << c.sex << "/" << c.degree;
        const auto& shown = c.sworn ? swornLabels : favourLabels;
        // The expected texts are the bare keys, also for the lines built with arguments.
        EXPECT_EQ(shown[0]->text(), c.texts[0]);
        EXPECT_EQ(shown[1]->text(), c.texts[1]);
    }
    window->Invoke(Variant(), zev::Text("OnCloseFavorability_BtnZevClick"));
    EXPECT_FALSE(window->Favorability_panel->activeSelf());
}

// Takes both sides of the limit: with 3 of 3 given only a toast appears, with 2 of 3 only the
// window is requested.
TEST_F(DetailSocialTest, GiftsOpenTheGiftWindowOnlyWhileSomeAreLeft)
{
    general->favorInfo->maxGiftCount = 3;
    general->favorInfo->curGiftCount = 3;
    window->Invoke(Variant(), zev::Text("OnGift_BtnZevClick"));
    EXPECT_EQ(toasts, std::vector<std::string>{"BeforeSwornGift_NoCount"});
    EXPECT_TRUE(requested.empty());

    toasts.clear();
    general->favorInfo->curGiftCount = 2;
    window->Invoke(Variant(), zev::Text("OnGift_BtnZevClick"));
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_GiftGiving"});
}

// Sends three replies through the same confirmation: refused, accepted, and accepted for a general
// who is not in the list.
TEST_F(DetailSocialTest, TheLockReplyDecidesTheMarkAndAFailedOneChangesNothing)
{
    auto& lock = *window->lockSprite;
    lock.spriteName = "before";
    window->Invoke(Variant(), zev::Text("OnLockWuJiangZevClick"));
    ASSERT_EQ(alerts, std::vector<std::string>{"tip/lockWuJiang_Tips"});
    ASSERT_TRUE(lastSure);

    // lastSure is the alert's confirm callback; each call sends a new request, so the alert need
    // not be opened again for the later replies.
    lastSure();
    // The refused reply is complete and says locked, so the success flag alone can be what stops
    // it.
    auto refused = MakeRef<ZevLockWuJiangResp>();
    refused->wuJiang = MakeRef<WuJiangBase>();
    refused->wuJiang->name = zev::Text("wujiang_a");
    refused->wuJiang->isLocked = true;
    refused->success = false;
    server->Reply("lockoptimize", refused);
    EXPECT_EQ(lock.spriteName, "before");
    EXPECT_TRUE(toasts.empty());

    lastSure();
    auto locked = MakeRef<ZevLockWuJiangResp>();
    locked->wuJiang = MakeRef<WuJiangBase>();
    locked->wuJiang->name = zev::Text("wujiang_a");
    locked->wuJiang->isLocked = true;
    locked->success = true;
    server->Reply("lockoptimize", locked);
    EXPECT_EQ(lock.spriteName, "ui_sz_bangdingzhanghao");
    EXPECT_EQ(toasts, std::vector<std::string>{"lockWuJiangSuccess"});
    // The listed record must carry the state too, not just the sprite.
    EXPECT_TRUE(window->initResp->wujiangs[0]->isLocked);

    // A general no longer listed changes the mark and the toast only.
    toasts.clear();
    lastSure();
    // isLocked is not set here, and the expected mark and toast are the unlocked ones. The first
    // listed general stays locked, because entries are matched by name.
    auto stranger = MakeRef<ZevLockWuJiangResp>();
    stranger->wuJiang = MakeRef<WuJiangBase>();
    stranger->wuJiang->name = zev::Text("wujiang_gone");
    stranger->success = true;
    server->Reply("lockoptimize", stranger);
    EXPECT_EQ(lock.spriteName, "ui_sz_bangdingzhanghao_1");
    EXPECT_EQ(toasts, std::vector<std::string>{"unlockWuJiangSuccess"});
    EXPECT_TRUE(window->initResp->wujiangs[0]->isLocked);
}

// The result object is hidden beforehand, so finding it active at the end shows that the reply
// started the animation.
TEST_F(DetailSocialTest, TheOathTakesTheRepliedGeneralAndItsTeamBonus)
{
    window->swornResult->SetActive(false);
    window->Sworn_Panel->SetActive(true);
    window->Invoke(Variant(), zev::Text("OnSureSworn_BtnZevClick"));
    EXPECT_FALSE(window->Sworn_Panel->activeSelf());
    // The request must be waiting before a reply is given, which also proves that the confirmation
    // sent it.
    ASSERT_TRUE(server->Open("jieYi"));

    auto reply = MakeRef<SwornResp>();
    reply->detail = MakeRef<ZevWuJiang>();
    reply->detail->name = zev::Text("wujiang_a");
    reply->detail->favorInfo = MakeRef<ZevFavorInfo>();
    reply->detail->favorInfo->isSworn = true;
    reply->swornTeamAddValue = MakeRef<SwornTeamAddValue>();
    reply->swornTeamAddValue->hurtAddValue = 0.25f;
    server->Reply("jieYi", reply);

    // The cache's own record, updated in place.
    EXPECT_EQ(window->initResp->detail, general);
    // Read through the test's own reference, so this holds only if the reply was merged into the
    // existing record instead of replacing it.
    EXPECT_TRUE(general->favorInfo->isSworn);
    ASSERT_TRUE(window->bonus.swornTeamAddValue);
    EXPECT_FLOAT_EQ(window->bonus.swornTeamAddValue->hurtAddValue, 0.25f);
    EXPECT_TRUE(window->swornResult->activeSelf());
}

// An empty reply must leave the loaded record in place and start no animation.
TEST_F(DetailSocialTest, ASwornReplyWithoutItsGeneralChangesNothing)
{
    window->swornResult->SetActive(false);
    window->Invoke(Variant(), zev::Text("OnSureSworn_BtnZevClick"));
    server->Reply("jieYi", MakeRef<SwornResp>());

    EXPECT_EQ(window->initResp->detail, general);
    EXPECT_FALSE(window->swornResult->activeSelf());
}

// The failure runs first on the stale list, whose count stays at 2; the same list then drops to 1
// after the success. In the opposite order the reload would already have removed the stale entry.
TEST_F(DetailSocialTest, AFormationChangeReturnsAndReloadsOnlyWhenItSucceeds)
{
    StaleList();
    window->ZevChangeFormation({Variant(VariantList{Variant("wujiang_a")}), Variant(VariantList{})});
    server->Fail("ChangeFormation", "-1");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(window->initResp->wujiangs.Count(), 2u);

    window->ZevChangeFormation({Variant(VariantList{Variant("wujiang_a")}), Variant(VariantList{Variant("s1")})});
    auto formation = MakeRef<ZevFormation>();
    formation->wuJiangs.Add(zev::Text("wujiang_a"));
    server->Reply("ChangeFormation", formation);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(window->initResp->wujiangs.Count(), 1u);
    EXPECT_EQ(window->initResp->detail, general);
}

// Only the horse request is answered here. The count falling from 2 to 1 shows that the reload
// followed that reply.
TEST_F(DetailSocialTest, TheOneKeyArrangementAsksForTheHorsesThenReloads)
{
    StaleList();
    window->OptimizeFormationFinished();
    auto horses = MakeRef<UpdatelHorsesResp>();
    horses->horse = MakeRef<ZevInitHorseResp>();
    server->Reply("UpdateHorses", horses);
    ASSERT_TRUE(Settle());

    EXPECT_EQ(window->initResp->wujiangs.Count(), 1u);
}
} // namespace
} // namespace zev::testing
