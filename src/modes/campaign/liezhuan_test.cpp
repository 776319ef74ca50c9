// The biographies window and its stage detail from their packed templates: which general and stage an
// opening lands on, what a stage row and the detail show by their counts, the purchase with its spend
// report, the swipes, the effects, the model's idle cycle on the virtual clock, the camera that sees the
// model, the model recycling, and the fight road to the battle launcher.

#include "boot/gen_sdk_helper.h"
#include "core/anim/time_source.h"
#include "engine/base/quaternion.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/table_root_testing.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/cards/wujiang_detail_ani.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "modes/campaign/campaign_testing.h"
#include "modes/campaign/liezhuan_zev_ui_manager.h"
#include "modes/campaign/liezhuanxiaoguandetail_zev_ui_manager.h"
#include "modes/campaign/zev_lie_zhuan_guan_qia_item.h"
#include "modes/campaign/zev_lie_zhuan_wu_jiang_list.h"
#include "modes/campaign/zev_lie_zhuan_xiao_guan_list.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wujiang.h"
#include "ui/controls/finger_move.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/name_map_helper.h"
#include "ui/ui3d/ui3d_manager.h"
#include "ui/ui3d/zev_ui3d_helper.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using LieZhuan = liezhuanZevUIManager;
using LiezhuanDetail = liezhuanxiaoguandetailZevUIManager;

// One "key = text" entry per line, with {0} and {1} as places for values. The <w> and <a> marks
// stand where colours would be, so a test can read from the text which key was used.
constexpr const char* LieZhuanTexts = "LieZhuanBuyHint = {0} of {1} left\n"
                                      "LieZhuanXX = {0}'s story\n"
                                      "unlockLevel = Level {0}\n"
                                      "breakcolorwhite_2 = <w>{0}\n"
                                      "breakcolorAwake_0 = <a>{0}\n";

// Puts three owned generals, their biographies, the tables and the texts into the caches, so that
// the windows open without asking the server. The tests change the cached stage records directly
// and then look at what the windows make of them.
class LieZhuanTest : public CampaignTest
{
protected:
    void SetUp() override
    {
        CampaignTest::SetUp();
        // Three columns of one table, filled in step: three generals with three stages give nine
        // entries in each, and an index means the same stage in all of them.
        std::vector<std::string> keys, names, logos;
        for (const char* general : {"wujiang_a", "wujiang_b", "wujiang_c"})
            for (int32_t s = 1; s <= 3; ++s)
            {
                keys.push_back(ZevPVEHelper::GetLieZhuanKey(Text(general), s).str());
                // The first 8 characters, "wujiang_", are cut off, so wujiang_a gives "a stage 1".
                names.push_back(std::string(general).substr(8) + " stage " + std::to_string(s));
                logos.push_back("logo_" + std::to_string(s));
            }
        auto root = MakeRoot({
            {"pve_liezhuan", {{"liezhuanID", keys}, {"logo", logos}, {"name", names}}},
            {"actor", {{"id", {"wujiang_a", "wujiang_b", "wujiang_c"}}, {"title", {"Guan", "Zhang", "Zhao"}}}},
        });
        UseTableRoot(root);
        // The source must be set before the load below, which reads through it. It answers any
        // language with the same text.
        Localization::SetLanguageSource(
            [](std::string_view) -> std::optional<std::vector<uint8_t>>
            {
                const std::string_view text = LieZhuanTexts;
                return std::vector<uint8_t>(text.begin(), text.end());
            });
        Localization::instance()->LoadLanguage(Text("en"));

        // The cache holds this same object, so the generals added further down are part of the
        // cached formation too.
        formation = MakeRef<ZevFormation>();
        formation->wiseSkillIds.Add(Text("ws_1"));
        formation->bossID = Text("boss_x");
        facade->State().wuJCache->formation = formation;
        AddGenerals(3);
        // b stands before a on purpose of order: an opening without parameters lands on the first
        // of the formation, and the fight request lists the team as b, a.
        formation->wuJiangs.Add(Text("wujiang_b"));
        formation->wuJiangs.Add(Text("wujiang_a"));
        // The launcher, opened with the others hidden under its own name, is a recording window here.
        NameMapHelper::instance()->Load(R"({"BattleTempZevUIManager":"aZevUIManager"})");
    }

    void TearDown() override
    {
        // The name map and the language source outlive a test, so both are put back before the
        // base fixture is taken down.
        NameMapHelper::instance()->Load("{}");
        Localization::SetLanguageSource({});
        CampaignTest::TearDown();
    }

    /// Generals a, b, c, then x3, x4 … up to `count`, owned, each with a cached biography: stage 1 passed
    /// with 3 stars and 2 attempts left, stage 2 not passed without attempts (1 bought), stage 3 behind it.
    void AddGenerals(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
        {
            // Indices 0 to 2 give wujiang_a to wujiang_c, and from 3 on the index itself is the
            // ending, as in wujiang_x3.
            const std::string name =
                i < 3 ? std::string("wujiang_") + static_cast<char>('a' + i) : "wujiang_x" + std::to_string(i);
            auto general = MakeRef<WuJiangBase>();
            general->name = Text(name);
            general->isWuJiang = true;
            general->level = 20 + i;
            // Stars run 2, 3, 4 and start again, while the country runs 0 to 3. The third general
            // therefore has 4 stars and country 2, which the display test relies on.
            general->star = 2 + i % 3;
            general->breakLevel = 2;
            general->county = i % 4;
            // An owned general with the same name is updated, not added twice: a later call with 8
            // brings the list to eight, not eleven.
            facade->State().wuJCache->ZevUpdateWuJiangInfo(general);
            auto item = MakeRef<ZevLieZhuanItem>();
            item->wuJiang = Text(name);
            for (int32_t s = 1; s <= 3; ++s)
            {
                auto stage = MakeRef<ZevLieZhuanXiaoGuan>();
                stage->wuJiang = Text(name);
                stage->xiaoguanId = s;
                stage->isPassed = s == 1;
                stage->star = s == 1 ? 3 : 0;
                stage->leaveCount = s == 2 ? 0 : (s == 1 ? 2 : 3);
                stage->totalCount = 3;
                stage->buyCount = s == 2 ? 1 : 0;
                stage->buyMoney = 40;
                stage->power = 6;
                stage->unlockLevel = 10;
                stage->dropItems.Add(Text("item_a"));
                item->xiaoGuans.Add(stage);
            }
            facade->State().wuJCache->ZevUpdateLieZhuanItem(item);
        }
    }

    // Returns the cached record itself and not a copy, so a test that changes a field changes what
    // the windows will show.
    Ref<ZevLieZhuanXiaoGuan> StageOf(const char* general, int32_t id) const
    {
        return facade->State().wuJCache->ZevFindLieZhuanXiaoGuan(Text(general), id);
    }

    // Settling is enough for the generals of the fixture, as their biographies are cached. For
    // others the window waits for a reply, and the test has to send it.
    LieZhuan* OpenLieZhuan(const UIManager::Pars& pars = {})
    {
        controller->ShowWindow(Current(), Text("ui_win_liezhuan"), pars, false, nullptr);
        Settle();
        return Window<LieZhuan>("ui_win_liezhuan");
    }

    // The general whose stages are displayed. Checked gives the one marked in the list; the tests
    // compare the two, as they are kept in different places.
    static std::string Shown(const LieZhuan& w)
    {
        return w.liezhuanResp && w.liezhuanResp->liezhuanDetail ? w.liezhuanResp->liezhuanDetail->wuJiang.str() : "";
    }
    static std::string Checked(const LieZhuan& w)
    {
        const Ref<WuJiangBase>& v = w.wuJiangList->ZevCheckedValue();
        return v ? v->name.str() : "";
    }
    ZevLieZhuanGuanQiaItem* Row(const LieZhuan& w, size_t i) const
    {
        // Gives null for an index past the end or a row object that is gone, so a test can assert
        // on it instead of crashing.
        const auto& rows = w.xiaoGuanList->ZevItems();
        return i < rows.size() && rows[i] ? rows[i]->GetComponent<ZevLieZhuanGuanQiaItem>() : nullptr;
    }
    static bool Active(const Handle<GameObject>& o) { return o && o->activeSelf(); }
    static std::string Look(const Handle<GameObject>& o)
    {
        // Inactive children are searched as well, so the look of a hidden button can be read.
        return o->GetComponentInChildren<ui::Sprite>(true)->spriteName;
    }
    // A button takes clicks through its collider, so this is checked apart from the grey or normal
    // look.
    static bool Clickable(const Handle<GameObject>& o) { return o->GetComponent<ui::BoxCollider>()->enabled(); }
    // The loading cover that the fight tests need before a battle is started; they wait for its
    // fade to pass.
    ZevBattleLoading& Cover() { return engine.CreateObject("BattleLoading").AddComponent<ZevBattleLoading>(); }
    /// The launcher when it is the current window.
    RecordingWindow* BiographyLauncher() const { return Showing("ui_win_BattleTemp"); }

    Ref<ZevFormation> formation;
};

// Runs through the parameters an opening may have: none, a general, or a general with a stage. The
// general is shown in all cases; the stage then opens its detail, offers a purchase, shows a toast
// or is ignored when the biography lacks it. An empty toast or alert in the table means that none
// may appear.
TEST_F(LieZhuanTest, AnOpeningLandsOnItsGeneralAndStage)
{
    const struct
    {
        const char* name;
        std::vector<Variant> pars;
        const char* shown;
        const char* current;
        const char* toast;
        const char* alert;
    } cases[] = {
        {"no pars: the formation's first", {}, "wujiang_b", "ui_win_liezhuan", "", ""},
        {"a general", {Variant(std::string("wujiang_c"))}, "wujiang_c", "ui_win_liezhuan", "", ""},
        {"a stage with attempts",
         {Variant(std::string("wujiang_a")), Variant(1)},
         "wujiang_a",
         "ui_win_liezhuanxiaoguandetail",
         "",
         ""},
        {"a stage without attempts",
         {Variant(std::string("wujiang_a")), Variant(2)},
         "wujiang_a",
         "ui_win_liezhuan",
         "",
         "BuyTitle/2 of 3 left/40"},
        {"a stage behind one not passed",
         {Variant(std::string("wujiang_a")), Variant(3)},
         "wujiang_a",
         "ui_win_liezhuan",
         "liezhuanxiaoguanlocked",
         ""},
        {"a stage the biography lacks",
         {Variant(std::string("wujiang_a")), Variant(9)},
         "wujiang_a",
         "ui_win_liezhuan",
         "",
         ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so what an earlier opening recorded is dropped first.
        toasts.clear();
        alerts.clear();
        UIManager::Pars pars = UIManager::Pars::New();
        for (const Variant& v : c.pars)
            pars.Add(v);
        LieZhuan* w = OpenLieZhuan(pars);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Shown(*w), c.shown);
        EXPECT_EQ(Checked(*w), c.shown);
        // The index, the mark in the list and the stages shown must all name the same general, or
        // the next swipe would start from the wrong one.
        EXPECT_EQ(w->liezhuanResp->wuJiangs[static_cast<size_t>(w->checkIndex)]->name, c.shown);
        EXPECT_EQ(controller->currentWindow, c.current);
        EXPECT_EQ(toasts.empty() ? "" : toasts.back(), c.toast);
        // The hint counts the purchases left: stage 2 has 1 of 3 bought, so it reads "2 of 3
        // left", followed by the price of 40.
        EXPECT_EQ(alerts.empty() ? "" : alerts.back(), c.alert);
        if (std::string(c.current) == "ui_win_liezhuanxiaoguandetail")
        {
            EXPECT_EQ(w->currentXiaoGuan, 1);
            // The detail lies over the biographies, so this case has one more window to close.
            controller->ReturnBack(Current(), nullptr);
            Settle();
        }
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

// A general without a cached biography makes the window ask the server. As it is not in the list
// either, the window falls back to the first entry, and the index, the mark and the stages must
// all follow.
TEST_F(LieZhuanTest, AGeneralNotOwnedShowsTheFirstOfTheList)
{
    LieZhuan* w = nullptr;
    controller->ShowWindow(Current(), Text("ui_win_liezhuan"), UIManager::Pars{Variant(std::string("wujiang_zz"))},
                           false, nullptr);
    Settle();
    const auto* req = Request<ZevLieZhuanReq>("LieZhuanDetail");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->wuJiangName, "wujiang_zz");
    // The reply is for the name that was asked, so the fallback has to come from the missing list
    // entry and not from a failed request.
    auto reply = MakeRef<ZevLieZhuanItem>();
    reply->wuJiang = Text("wujiang_zz");
    server->Reply<ZevLieZhuanItem>("LieZhuanDetail", reply);
    Settle();
    w = Window<LieZhuan>("ui_win_liezhuan");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->checkIndex, 0);
    EXPECT_EQ(Checked(*w), w->liezhuanResp->wuJiangs[0]->name.str());
    EXPECT_EQ(Shown(*w), Checked(*w));
}

TEST_F(LieZhuanTest, TheGeneralShowsItsNameStarsCountryAndStages)
{
    LieZhuan* w = OpenLieZhuan({Variant(std::string("wujiang_c"))});
    ASSERT_NE(w, nullptr);
    // The break level of 2 picks the text breakcolorwhite_2, whose mark is <w>, and the name comes
    // from the title column of the actor table.
    EXPECT_EQ(w->wuJiangName->text(), "<w>Zhao");
    int32_t shownStars = 0;
    // Counts the active star objects, since stars that are not earned stay in the row but are
    // hidden.
    for (const auto& star : w->stars)
        shownStars += Active(star) ? 1 : 0;
    EXPECT_EQ(shownStars, 4); // wujiang_c: 2 + 2
    EXPECT_EQ(w->country->spriteName, "ui_com_wu1");
    ASSERT_NE(Row(*w, 0), nullptr);
    EXPECT_EQ(Row(*w, 0)->title->text(), "c stage 1");
    EXPECT_EQ(Row(*w, 0)->icon->spriteName, "logo_1");
    EXPECT_EQ(w->xiaoGuanList->ZevItems().size(), 3u);
}

// Each case sets the player's level and the purchases made, opens the window anew and reads one
// row. A locked row hides its counter and shows the level text, whether it is locked by the stage
// before it or by the level. Sweeping also needs the three stars that stage 1 has.
TEST_F(LieZhuanTest, AStageRowFollowsItsLockAttemptsStarsAndTheVipLimit)
{
    const struct
    {
        const char* name;
        int32_t stage, buyCount, level;
        bool counter;
        const char* unlock; // empty: hidden
        const char* caption;
        bool challenge, sweep;
        int32_t stars;
    } cases[] = {
        {"passed, three stars, attempts", 1, 0, 30, true, "", "tiaozhan", true, true, 3},
        {"no attempts, purchases left", 2, 1, 30, true, "", "reset", true, false, 0},
        {"no attempts, purchases used up", 2, 3, 30, true, "", "reset", false, false, 0},
        {"behind a stage not passed", 3, 0, 30, false, "Level 10", "tiaozhan", false, false, 0},
        {"level too low", 1, 0, 5, false, "Level 10", "tiaozhan", false, false, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The stages unlock at level 10, so 30 is enough and 5 locks even a stage already passed
        // with three stars.
        Player().Level = c.level;
        StageOf("wujiang_a", c.stage)->buyCount = c.buyCount;
        LieZhuan* w = OpenLieZhuan({Variant(std::string("wujiang_a"))});
        ASSERT_NE(w, nullptr);
        // Stage numbers start at 1 and rows at 0.
        ZevLieZhuanGuanQiaItem* row = Row(*w, static_cast<size_t>(c.stage - 1));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Active(row->countGroup), c.counter);
        // A hidden text is read as empty, because its label may still hold an old value.
        EXPECT_EQ(row->unlockText->gameObject().activeSelf() ? row->unlockText->text() : "", c.unlock);
        EXPECT_EQ(row->btnCaption->text(), c.caption);
        EXPECT_EQ(Look(row->challengeBtn), c.challenge ? "ui_com_anniu1" : "ui_com_anniu2");
        EXPECT_EQ(Clickable(row->challengeBtn), c.challenge) << "a grey row button takes no click";
        EXPECT_EQ(Clickable(row->saodangBtn), c.sweep);
        int32_t stars = 0;
        for (const auto& s : row->stars)
            stars += Active(s) ? 1 : 0;
        EXPECT_EQ(stars, c.stars);
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

// Follows one purchase from the prompt to the redrawn row. The spend report may be sent only after
// the server has granted it, so the reports are checked before the confirmation, after it and
// after the reply.
TEST_F(LieZhuanTest, ABoughtAttemptIsReportedOnceGrantedAndRedrawsTheRow)
{
    LieZhuan* w = OpenLieZhuan({Variant(std::string("wujiang_a"))});
    ASSERT_NE(w, nullptr);
    const Ref<ZevLieZhuanXiaoGuan> stage = StageOf("wujiang_a", 2);
    // A stage without attempts leads to the purchase prompt instead of the detail.
    w->ZevOnXiaoGuanDetail(stage);
    ASSERT_EQ(alerts, std::vector<std::string>{"BuyTitle/2 of 3 left/40"});
    EXPECT_EQ(Reports(), "none");
    // Confirms the last prompt, as a press on its sure button would.
    lastSure();
    EXPECT_EQ(Reports(), "none") << "nothing is spent before the server answers";
    const auto* req = Request<ZevBuyLieZhuanCountReq>("BuyLieZhuanCount");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->wuJiangName, "wujiang_a");
    EXPECT_EQ(req->xiaoguanId, 2);
    auto reply = MakeRef<ZevBuyLieZhuanCountResp>();
    reply->xiaoguanId = 2;
    reply->success = true;
    reply->xiaoGuan = MakeRef<ZevLieZhuanXiaoGuan>();
    // The reply carries its own copy of the stage, so the cached record changes only when the
    // answer is taken over.
    reply->xiaoGuan->CopyFrom(stage);
    reply->xiaoGuan->leaveCount = 3;
    reply->xiaoGuan->buyCount = 2;
    reply->playerInfo = MakeRef<ZevPlayerInfo>(Player());
    // 500 gold less the price of 40; the report ends with this balance.
    reply->playerInfo->gold = 460;
    server->Reply<ZevBuyLieZhuanCountResp>("BuyLieZhuanCount", reply);
    Settle();
    EXPECT_EQ(Reports(), "consume(s3,Xuchang,u7,p5,Cao,40,BuyLieZhuanCount_wujiang_a_2,460,1)");
    EXPECT_EQ(stage->leaveCount, 3) << "the facade copies into the record the window holds";
    EXPECT_EQ(Row(*w, 1)->btnCaption->text(), "tiaozhan");
    EXPECT_EQ(Row(*w, 1)->leaveCount->text(), "3");
}

// There are two reasons to refuse, each with its own text: all purchases of the day used up, and a
// VIP level that allows none at all. Neither may send a request.
TEST_F(LieZhuanTest, APurchaseNeedsALimitAndGold)
{
    LieZhuan* w = OpenLieZhuan({Variant(std::string("wujiang_a"))});
    ASSERT_NE(w, nullptr);
    const Ref<ZevLieZhuanXiaoGuan> stage = StageOf("wujiang_a", 2);
    // Three bought of three allowed, so nothing is left.
    stage->buyCount = 3;
    w->ZevOnXiaoGuanDetail(stage);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("buycountnotenough"), std::string::npos);
    Rules().buyCountList[0]->liezhuanGuanQiaCount = 0; // closed at VIP 0, open from VIP 2
    auto vip2 = MakeRef<ZevBuyCount>();
    vip2->vip = 2;
    vip2->liezhuanGuanQiaCount = 1;
    // A higher VIP level that does allow a purchase is needed here, as the text says that it is
    // not open yet.
    Rules().buyCountList.Add(vip2);
    stage->buyCount = 0;
    w->ZevOnXiaoGuanDetail(stage);
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_NE(alerts[1].find("buycountnotopen"), std::string::npos);
    EXPECT_EQ(server->Count("BuyLieZhuanCount"), 0);
    EXPECT_EQ(Reports(), "none");
}

// A swipe to the left goes to the next general and one to the right goes back. At either end the
// index stays where it is instead of wrapping round.
TEST_F(LieZhuanTest, SwipesStepThroughTheGeneralsAndStopAtBothEnds)
{
    LieZhuan* w = OpenLieZhuan();
    ASSERT_NE(w, nullptr);
    const auto& all = w->liezhuanResp->wuJiangs;
    ASSERT_EQ(all.Count(), 3u);
    ASSERT_EQ(w->checkIndex, 0);
    w->fingerMove->onSlideRight();
    Settle();
    EXPECT_EQ(w->checkIndex, 0);
    EXPECT_EQ(Shown(*w), all[0]->name.str());
    w->fingerMove->onSlideLeft();
    Settle();
    EXPECT_EQ(w->checkIndex, 1);
    EXPECT_EQ(Shown(*w), all[1]->name.str());
    EXPECT_EQ(Checked(*w), all[1]->name.str());
    // Two swipes with no settling between them, from index 1 of a list of three: the second has
    // nowhere to go, so the index ends at 2.
    w->fingerMove->onSlideLeft();
    w->fingerMove->onSlideLeft();
    Settle();
    EXPECT_EQ(w->checkIndex, 2);
    EXPECT_EQ(Shown(*w), all[2]->name.str());
}

// With three generals the side effects stay off and just the one on the back button plays; with
// eight all three play.
TEST_F(LieZhuanTest, TheScrollEffectsPlayFromEightGenerals)
{
    LieZhuan* w = OpenLieZhuan();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->liezhuanResp->wuJiangs.Count(), 3u);
    EXPECT_TRUE(w->backFx->IsPlaying());
    EXPECT_FALSE(w->leftFX->IsPlaying());
    EXPECT_FALSE(w->rightFX->IsPlaying());
    // The first three are updated in place and five are new, which makes exactly the eight that
    // switch the side effects on.
    AddGenerals(8);
    w->ZevAfterReloadValue(); // the reload lists the new generals
    Settle();
    ASSERT_EQ(w->liezhuanResp->wuJiangs.Count(), 8u);
    w->ZevPlayFX();
    Settle();
    EXPECT_TRUE(w->backFx->IsPlaying());
    EXPECT_TRUE(w->leftFX->IsPlaying());
    EXPECT_TRUE(w->rightFX->IsPlaying());
}

// Records, with the game time, what the idle routine asks of the model; a play-once ends a frame later.
class ClockedAnimator final : public DetailAnimator
{
public:
    std::vector<std::string> calls;
    // The end of a play-once is kept here, and the test calls it a frame later, so the routine
    // really has to wait for it.
    std::function<void()> pendingFinish;

    [[nodiscard]] bool Shown() const override { return true; }
    void Bind(int32_t, const Text&) override {}
    void Play(int32_t id, bool randomStart, bool fade) override
    {
        // The ending tells how it was played: r for a random start and f for a fade, so "play0f"
        // is action 0 faded in.
        Note("play" + std::to_string(id) + (randomStart ? "r" : "") + (fade ? "f" : ""));
    }
    void PlayOnce(int32_t id, std::function<void()> onFinish) override
    {
        Note("once" + std::to_string(id));
        pendingFinish = std::move(onFinish);
    }
    [[nodiscard]] bool FirstPass() const override { return false; }

private:
    void Note(const std::string& what)
    {
        // The small addition keeps a time just under a whole second, such as 2.98, from being cut
        // down to the second before.
        calls.push_back(what + "@" + std::to_string(static_cast<int32_t>(Time::time() + 0.05f)));
    }
};

// Hands out a fixed list of draws and notes the bounds that were asked for, so the idle routine's
// chances become predictable.
class ListedDraws final : public GeneralRandom
{
public:
    std::deque<int32_t> draws;
    std::vector<std::pair<int32_t, int32_t>> asked;
    int32_t Range(int32_t min, int32_t max) override
    {
        asked.emplace_back(min, max);
        // With the list used up it gives the highest value allowed, which counts as a miss, so no
        // further break begins.
        if (draws.empty())
            return max - 1;
        const int32_t d = draws.front();
        draws.pop_front();
        return d;
    }
    float Range(float min, float) override { return min; }
};

// A draw of 0 starts a break and 1 lets another three seconds pass. With the draws 1 and 0 the
// break therefore comes at second 6, and with a first draw of 0 at second 3. With one action there
// is nothing to break into. With three, the second is played once, then the third and the first
// follow with a fade.
TEST_F(LieZhuanTest, TheIdleCycleBreaksOnHalfTheDrawsAfterThreeSecondsOfGameTime)
{
    const struct
    {
        int32_t actions;
        std::deque<int32_t> draws;
        std::vector<std::string> plays; // name @ whole seconds of game time
    } cases[] = {
        {1, {0, 0}, {"play0r@0"}},
        {2, {1, 0}, {"play0r@0", "once1@6", "play0f@6"}},
        {3, {0}, {"play0r@0", "once1@3", "play2f@3", "play0f@3"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.actions);
        ListedDraws random;
        random.draws = c.draws;
        // The generator is a local object, so the pointer is taken back after the loop, before the
        // object goes out of scope.
        SetGeneralRandom(&random);
        auto animator = std::make_shared<ClockedAnimator>();
        List<Text> names = List<Text>::New();
        for (int32_t i = 0; i < c.actions; ++i)
            names.Add(Text("act" + std::to_string(i)));
        GameObject& host = engine.CreateObject("model");
        // Any behaviour can run the routine; this one is used simply as its host.
        Behaviour& runner = host.AddComponent<FingerMove>();
        const float start = Time::time();
        runner.StartRoutine("DoAni", LieZhuan::DoAni(animator, names));
        // 7.5 seconds leave room for the draws at 3 and at 6 and for the plays that follow them.
        while (Time::time() - start < 7.5f)
        {
            StepFrames(1);
            // The slot is emptied before the call, so a play-once started from inside it is not
            // wiped out afterwards.
            if (animator->pendingFinish)
                std::exchange(animator->pendingFinish, nullptr)();
        }
        SetGeneralRandom(nullptr);
        std::vector<std::string> relative;
        // Rounded in the same way as the notes, so that the differences come out as whole seconds
        // from the start of the case.
        const int32_t base = static_cast<int32_t>(start + 0.05f);
        for (const std::string& call : animator->calls)
        {
            const size_t at = call.find('@');
            relative.push_back(call.substr(0, at + 1) + std::to_string(std::stoi(call.substr(at + 1)) - base));
        }
        // After the cycle the draws run out and miss; the table lists what came before.
        relative.resize(std::min(relative.size(), c.plays.size()));
        EXPECT_EQ(relative, c.plays);
        // The upper bound is not included, so a span of 2 means two possible values.
        for (const auto& [min, max] : random.asked)
            EXPECT_EQ(max - min, 2) << "one chance in two";
        // Destroying the host ends its routine, so it does not run on into the next case.
        engine.world().DestroyImmediate(host);
    }
}

// Checks the camera by what it sees: points at the height of the feet and of the head must lie in
// front of it and inside the picture, where viewport x and y run from 0 to 1.
TEST_F(LieZhuanTest, TheCameraSeesTheModelStandingAtTheOrigin)
{
    LieZhuan* w = OpenLieZhuan();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->cfwCam);
    EXPECT_EQ(w->cfwCam->name, "cfwWuJiangDetailCam");
    Camera* camera = w->cfwCam->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 25);
    for (const Vector3 point : {Vector3{0, 0, 0}, Vector3{0, 1.6f, 0}})
    {
        const Vector3 seen = camera->WorldToViewportPoint(point);
        EXPECT_GT(seen.z, 0) << "in front of the camera";
        EXPECT_GT(seen.x, 0);
        EXPECT_LT(seen.x, 1);
        EXPECT_GT(seen.y, 0);
        EXPECT_LT(seen.y, 1);
    }
    // Feet below head: the picture is upright.
    EXPECT_LT(camera->WorldToViewportPoint(Vector3{0, 0, 0}).y, camera->WorldToViewportPoint(Vector3{0, 1.6f, 0}).y);
    // The same camera turned (0, 2.142, 180) would look away from the model, upside down.
    GameObject& turned = engine.CreateObject("turned");
    Camera& other = turned.AddComponent<Camera>();
    other.fieldOfView = 25;
    other.nearClipPlane = 0.01f;
    // The same position and angle of view as the real camera, so the rotation alone makes the
    // difference.
    turned.transform().SetLocalPosition(LieZhuan::CameraPosition);
    turned.transform().SetLocalRotation(Quaternion::Euler(Vector3{0, 2.142f, 180}));
    EXPECT_LT(other.WorldToViewportPoint(Vector3{0, 0, 0}).z, 0) << "the model behind it";
}

// Recycling for a new general removes the old model but leaves the scene and the bird in it, while
// hiding the window clears the scene, the models and the camera together. The objects are watched
// through handles, which turn empty once their object is destroyed.
TEST_F(LieZhuanTest, ANewGeneralRecyclesTheModelAndHidingDropsTheCameraAndEverything)
{
    GameObject& layer = engine.CreateObject("UI3DManager");
    layer.AddComponent<UI3DManager>();
    engine.CreateObject("UI3DHelper").AddComponent<ZevUI3DHelper>();
    UI3dSceneCache& scenes = engine.CreateObject("UI3dSceneCache").AddComponent<UI3dSceneCache>();
    // Makes a named object under the 3D layer, where the recycling looks for what to remove.
    const auto child = [&](const char* name) -> Handle<GameObject>
    {
        GameObject& o = engine.CreateObject(name);
        o.transform().SetParent(&layer.transform(), false);
        return Handle<GameObject>(o);
    };
    const Handle<GameObject> scene = child("scene_dl");
    // The scene is also entered in the cache, so that the test can see it leave there when the
    // window hides.
    scenes.scenes["scene_dl"] = scene;
    const Handle<GameObject> bird = child("mod_job102_npc300");
    const Handle<GameObject> model = child("mod_wujiang_a");
    LieZhuan::ZevRecycle3DModel();
    // The checks wait until things have settled, as destroyed objects may last until the end of
    // the frame.
    Settle();
    EXPECT_TRUE(scene);
    EXPECT_TRUE(bird);
    EXPECT_FALSE(model);

    LieZhuan* w = OpenLieZhuan();
    ASSERT_NE(w, nullptr);
    const Handle<GameObject> camera = w->cfwCam;
    ASSERT_TRUE(camera);
    const Handle<GameObject> other = child("mod_wujiang_b");
    // The camera was made when the window opened and another model has been added since; hiding
    // must take both.
    w->ZevdoHide();
    Settle();
    EXPECT_FALSE(camera);
    EXPECT_FALSE(w->cfwCam);
    EXPECT_FALSE(other);
    EXPECT_TRUE(scenes.scenes.empty()) << "the scenes go back to the cache";
    w->ZevDoEnable();
    EXPECT_TRUE(w->cfwCam) << "enabling makes the camera again";
}

TEST_F(LieZhuanTest, TheCloseButtonAlwaysLeadsToTheHengsaoWindow)
{
    LieZhuan* w = OpenLieZhuan();
    ASSERT_NE(w, nullptr);
    w->OnCloseBtnZevClick(Variant());
    Settle();
    // Checks the windows that were asked for and not the current one, so it does not matter
    // whether this one can be shown here.
    EXPECT_NE(std::find(requested.begin(), requested.end(), "ui_win_hengsao"), requested.end());
}

// Opens the stage detail through the biographies, as a player would, so the window underneath is
// there to be redrawn or returned to.
class LieZhuanDetailTest : public LieZhuanTest
{
protected:
    LiezhuanDetail* OpenDetail(const char* general, int32_t stage)
    {
        LieZhuan* w = OpenLieZhuan({Variant(std::string(general))});
        if (!w)
            return nullptr;
        // The stage must have attempts left at this point, otherwise a purchase prompt comes up
        // and there is no detail to return.
        w->ZevOnXiaoGuanDetail(StageOf(general, stage));
        Settle();
        return Window<LiezhuanDetail>("ui_win_liezhuanxiaoguandetail");
    }
};

TEST_F(LieZhuanDetailTest, ShowsTitleAttemptsPowerStarsAndTheTeam)
{
    LiezhuanDetail* d = OpenDetail("wujiang_a", 1);
    ASSERT_NE(d, nullptr);
    // The title joins the general's name from the actor table, set into the LieZhuanXX text, with
    // the name of the stage.
    EXPECT_EQ(d->daguanName->text(), "【Guan's story】  a stage 1");
    // Attempts left and the daily total, each in its own colour: 2 of 3.
    EXPECT_EQ(d->leaveCount->text(), "[ff3917]2[-][ffe5d2]/3[-]");
    EXPECT_EQ(d->power->text(), "6");
    EXPECT_TRUE(Active(d->star1) && Active(d->star2) && Active(d->star3));
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(d->wuJiangs[i]->wujiangLevel->text().empty(), i >= 2) << "two of the team, three empty slots";
}

// Without attempts the reset button replaces the three fight buttons, even when no purchase is
// left; then it just turns grey. With attempts the sweep button is always there and is grey below
// three stars.
TEST_F(LieZhuanDetailTest, ButtonsFollowTheAttemptsTheStarsAndTheVipLimit)
{
    const struct
    {
        const char* name;
        int32_t leaveCount, star, buyCount;
        bool reset, fight;
        const char* look; // of reset when shown, else of sweep
    } cases[] = {
        {"no attempts, purchases left", 0, 3, 1, true, false, "ui_com_anniu1"},
        {"no attempts, purchases used up", 0, 3, 3, true, false, "ui_com_anniu2"},
        {"attempts, two stars", 2, 2, 0, false, true, "ui_com_anniu2"},
        {"attempts, three stars", 2, 3, 0, false, true, "ui_com_anniu1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Ref<ZevLieZhuanXiaoGuan> stage = StageOf("wujiang_a", 1);
        // The cases before may have used the attempts up, and without them the detail would not
        // open. The values of the case are written to the same record afterwards, and
        // ZevChangeValue draws them.
        stage->leaveCount = 2;
        LiezhuanDetail* d = OpenDetail("wujiang_a", 1);
        ASSERT_NE(d, nullptr);
        stage->leaveCount = c.leaveCount;
        stage->star = c.star;
        stage->buyCount = c.buyCount;
        d->ZevChangeValue();
        EXPECT_EQ(Active(d->reset), c.reset);
        EXPECT_EQ(Active(d->tiaozhan), c.fight);
        EXPECT_EQ(Active(d->zhenrong), c.fight);
        EXPECT_EQ(Active(d->saodang), c.fight);
        const Handle<GameObject>& looked = c.reset ? d->reset : d->saodang;
        EXPECT_EQ(Look(looked), c.look);
        EXPECT_TRUE(Clickable(looked)) << "a grey detail button still takes its click";
        // Two windows to close: first the detail, then the biographies.
        controller->ReturnBack(Current(), nullptr);
        Settle();
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

// The grey buttons still answer a click with the reason: a sweep with two stars gives a toast and
// stays in the window, and a reset with all 3 purchases used gives the VIP prompt.
TEST_F(LieZhuanDetailTest, AGreySweepShowsItsCheckAndAGreyBuyOffersTheVipWindow)
{
    LiezhuanDetail* d = OpenDetail("wujiang_a", 1);
    ASSERT_NE(d, nullptr);
    d->xiaoguanData->star = 2;
    d->OnSaoDangZevClick(Variant());
    Settle();
    EXPECT_EQ(toasts, std::vector<std::string>{"saodangthreestar"});
    EXPECT_EQ(controller->currentWindow, "ui_win_liezhuanxiaoguandetail");
    d->xiaoguanData->leaveCount = 0;
    d->xiaoguanData->buyCount = 3;
    d->ZevChangeValue();
    d->OnResetZevClick(Variant());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("buycountnotenough"), std::string::npos);
}

// Goes through a refused purchase and then a granted one from the detail. The refusal may not
// report any spending, and the grant has to reach both the detail and the row in the window below
// it.
TEST_F(LieZhuanDetailTest, ABoughtAttemptRedrawsTheDetailAndItsOpener)
{
    const Ref<ZevLieZhuanXiaoGuan> stage = StageOf("wujiang_a", 1);
    LiezhuanDetail* d = OpenDetail("wujiang_a", 1);
    ASSERT_NE(d, nullptr);
    stage->leaveCount = 0;
    d->ZevChangeValue();
    d->OnResetZevClick(Variant());
    ASSERT_EQ(alerts, std::vector<std::string>{"BuyTitle/3 of 3 left/40"});
    lastSure();
    EXPECT_EQ(Reports(), "none") << "nothing is spent before the server answers";
    // The success flag is not set, so this answer counts as a refusal although the request itself
    // went through.
    auto refused = MakeRef<ZevBuyLieZhuanCountResp>();
    refused->xiaoguanId = 1;
    server->Reply<ZevBuyLieZhuanCountResp>("BuyLieZhuanCount", refused);
    Settle();
    EXPECT_EQ(Reports(), "none");
    // The same confirmation is used again and sends a second request, which the next reply
    // answers.
    lastSure();
    auto reply = MakeRef<ZevBuyLieZhuanCountResp>();
    reply->xiaoguanId = 1;
    reply->success = true;
    reply->xiaoGuan = MakeRef<ZevLieZhuanXiaoGuan>();
    reply->xiaoGuan->CopyFrom(stage);
    reply->xiaoGuan->leaveCount = 3;
    reply->xiaoGuan->buyCount = 1;
    server->Reply<ZevBuyLieZhuanCountResp>("BuyLieZhuanCount", reply);
    Settle();
    // This reply has no player record, so the balance reported is the unchanged 500.
    EXPECT_EQ(Reports(), "consume(s3,Xuchang,u7,p5,Cao,40,BuyLieZhuanCount_wujiang_a_1,500,1)");
    EXPECT_EQ(d->leaveCount->text(), "[ff3917]3[-][ffe5d2]/3[-]");
    EXPECT_TRUE(Active(d->tiaozhan));
    LieZhuan* w = Window<LieZhuan>("ui_win_liezhuan");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Row(*w, 0)->leaveCount->text(), "3") << "the opener's row redrawn through its reload action";
}

// The reload is sent to all open windows, and both of them receive it. The detail on top closes,
// while the biographies below must stay open and become the current window.
TEST_F(LieZhuanDetailTest, TheDailyReloadClosesOnlyTheWindowOnTop)
{
    LiezhuanDetail* d = OpenDetail("wujiang_a", 1);
    ASSERT_NE(d, nullptr);
    controller->tranverseEachWindow([](UIManager& w) { w.ZevAfterReloadValue(); });
    Settle();
    EXPECT_EQ(Window<LiezhuanDetail>("ui_win_liezhuanxiaoguandetail"), nullptr);
    EXPECT_EQ(controller->currentWindow, "ui_win_liezhuan");
}

// Starts a fight straight from the detail and checks what the launcher receives: the stage, the
// team in the order of the formation, its skill and its boss. The power is reported as used once,
// and not before the start is granted.
TEST_F(LieZhuanDetailTest, AFightAtOnceClosesTheDetailAndStartsTheStageWithTheTeam)
{
    Cover();
    LiezhuanDetail* d = OpenDetail("wujiang_a", 1);
    ASSERT_NE(d, nullptr);
    d->OnTiaoZhanZevClick(Variant());
    EXPECT_TRUE(BridgeRecorder::CallsOf("useItem").empty()) << "the power is spent when the start is granted";
    GenSDKHelper::SettleBattleStartUse(true); // the launcher's start reply, as the battle level settles it
    const auto used = BridgeRecorder::CallsOf("useItem");
    ASSERT_EQ(used.size(), 1u);
    std::string args;
    for (const auto& a : used[0].args)
        args += a.ToString() + ",";
    EXPECT_NE(args.find("Power,"), std::string::npos);
    // The amount is the power of the stage, which is 6 in the fixture.
    EXPECT_NE(args.find(",6,"), std::string::npos);
    // The launcher opens behind the loading cover, so the fade has to run out first.
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    Settle();
    RecordingWindow* launcher = BiographyLauncher();
    ASSERT_NE(launcher, nullptr) << controller->currentWindow.str();
    EXPECT_EQ(Window<LiezhuanDetail>("ui_win_liezhuanxiaoguandetail"), nullptr);
    const auto start = launcher->receivedPars[0].AsShared<ZevStartLieZhuanReq>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->wuJiangName, "wujiang_a");
    EXPECT_EQ(start->xiaoguanId, 1);
    ASSERT_EQ(start->wuJiangs.Count(), 2u);
    EXPECT_EQ(start->wuJiangs[0], "wujiang_b");
    EXPECT_EQ(start->wiseskillIds[0], "ws_1");
    EXPECT_EQ(start->bossID, "boss_x");
    // The second parameter is a flag that must be set on this road.
    EXPECT_TRUE(launcher->receivedPars[1].AsBool());
}

// The team chosen in the formation window must replace the cached one: the request then names
// wujiang_c and ws_9 instead of b, a and ws_1.
TEST_F(LieZhuanDetailTest, TheFormationPathSendsTheTeamChosenThere)
{
    Cover();
    LiezhuanDetail* d = OpenDetail("wujiang_a", 1);
    ASSERT_NE(d, nullptr);
    d->OnZhenRongZevClick(Variant());
    Settle();
    ASSERT_EQ(controller->currentWindow, FormationStandIn);
    auto* formationWindow = Current()->GetComponent<RecordingWindow>();
    // The detail hands the formation window an action as its second parameter; calling it stands
    // for the fight button there.
    const auto fight = formationWindow->receivedPars[1].AsShared<pveformationZevUIManager::FightAction>();
    ASSERT_TRUE(fight && *fight);
    // The action takes three lists, of which the names come first and the skills second; the third
    // is left empty here.
    VariantList names{Variant(std::string("wujiang_c"))};
    VariantList skills{Variant(std::string("ws_9"))};
    (*fight)(VariantList{Variant(names), Variant(skills), Variant(VariantList{})});
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    Settle();
    RecordingWindow* launcher = BiographyLauncher();
    ASSERT_NE(launcher, nullptr);
    const auto start = launcher->receivedPars[0].AsShared<ZevStartLieZhuanReq>();
    ASSERT_TRUE(start);
    ASSERT_EQ(start->wuJiangs.Count(), 1u);
    EXPECT_EQ(start->wuJiangs[0], "wujiang_c");
    EXPECT_EQ(start->wiseskillIds[0], "ws_9");
}
} // namespace
} // namespace zev::testing
