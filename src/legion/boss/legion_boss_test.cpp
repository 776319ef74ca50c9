// The legion boss window, its battle end and the activity hub, opened from their packed templates: drawing,
// summoning, the countdown's two clocks, the 3D lifecycle, the fight hand-off and the way back.

#include "battle/combat/battle_end_info.h"
#include "battle/view/screens/battle_temp_zev_ui_manager.h"
#include "boot/zev_battle_loading.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/table_root_testing.h"
#include "legion/boss/legionboss_zev_ui_manager.h"
#include "legion/boss/legionbossbattleend_zev_ui_manager.h"
#include "legion/legion_activity_zev_ui_manager.h"
#include "legion/legion_testing.h"
#include "legion/zev_legion_activity.h"
#include "legion/zev_legion_activity_item.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/shared_records.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Boss = legionbossZevUIManager;
using BossEnd = legionbossbattleendZevUIManager;
using Hub = LegionActivityZevUIManager;

// Checks the pure text helpers of the window without opening it. Life is a share of the total with
// two decimals, except at full life, which reads as a bare "100"; the bar's fill is the same share
// between 0 and 1.
TEST(LegionBossRules, LifeAndCountdownTexts)
{
    const struct
    {
        int64_t leave, total;
        const char* text;
        float fill;
    } lives[] = {
        {800, 800, "100", 1.0f},
        {400, 800, "50.00", 0.5f},
        {1, 3, "33.33", 1.0f / 3},
        {0, 0, "0.00", 0.0f}, // no life at all: an empty bar, never NaN
    };
    for (const auto& c : lives)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Boss::LifeText(c.leave, c.total), c.text);
        EXPECT_FLOAT_EQ(Boss::LifeFill(c.leave, c.total), c.fill);
    }
    // 3'723'000 ms is 3723 s: 3723 / 3600 gives 1 hour, the remaining 123 s / 60 give 2 minutes,
    // and the last 3 s are dropped. Hours do not wrap at 24, so 90'000'000 ms reads 25, and 59'999
    // ms reads as zero hours and minutes although time is left.
    const struct
    {
        int64_t ms;
        const char* hours;
        const char* minutes;
    } times[] = {{3'723'000, "01", "02"}, {90'000'000, "25", "00"}, {59'999, "00", "00"}, {36'000'000, "10", "00"}};
    for (const auto& c : times)
    {
        SCOPED_TRACE(c.ms);
        const auto parts = Boss::FreeTimeParts(c.ms);
        EXPECT_EQ(parts[0], c.hours);
        EXPECT_EQ(parts[1], c.minutes);
    }
}

// Each general's 1'500'000'000 fits a signed 32-bit number, but their sum of 3'000'000'000 is
// above 2'147'483'647, so the adding itself has to be done in 64 bits.
TEST(LegionBossRules, TheEndReportsTheGeneralsDamageInSixtyFourBits)
{
    BattleEndInfo record;
    // A record without any general adds up to 0.
    EXPECT_EQ(BossEnd::TotalHurt(record), 0);
    PlayerInfoOnBattleEnd a;
    a.totalDam = 1'500'000'000;
    record.playerInfo = {a, a};
    EXPECT_EQ(BossEnd::TotalHurt(record), 3'000'000'000);
}

// Fixture that opens the boss window on hand-made records. Opening on a boss sends a reload
// request at once, so a test normally calls OpenBoss, then AnswerReload, before it looks at the
// window or sends anything further.
class LegionBossTest : public LegionTest
{
protected:
    void SetUp() override
    {
        // Both extras are assigned before LegionTest::SetUp runs, so that the base set-up already
        // finds them.
        extraMapping = "ui_item_hurtrank,Sources/Product/UI/Windows/ui_item_hurtrank.prefab\r\n"
                       "ui_win_BattleTemp,Sources/Product/UI/Battle/ui_win_BattleTemp.prefab\r\n";
        extraOwn = {"ui_item_hurtrank", "ui_win_BattleTemp"};
        LegionTest::SetUp();
        // The fixture's tables and the bosses' rows, keyed by boss and level.
        auto root = MakeRoot({
            {"legionActivities",
             {{"activityID", {"2", "1"}},
              {"activityName", {"war", "boss"}},
              {"activityStatus", {"1", "0"}},
              {"Texture", {"ui_legion_activity_war", "ui_legion_activity_boss"}}}},
            {"legionboss",
             {{"id", {"wujiang_dongzhuo20", "wujiang_lvbu20"}},
              {"title", {"legionboss_dongzhuo", "legionboss_lvbu"}},
              {"breakLevel", {"2", "3"}},
              {"size", {"1.2", "1.3"}}}},
        });
        // Installed after the base set-up, so these rows are in place when the test body starts.
        UseTableRoot(root);
    }

    // Builds a boss with half its life (400 of 800) and two of three attacks left. leaveTime is in
    // milliseconds and matters for a boss that is not active: above zero it is still cooling down,
    // at zero it can be summoned.
    static Ref<ZevLegionBossItem> Item(const char* id, bool active, int64_t leaveTime = 0)
    {
        auto item = MakeRef<ZevLegionBossItem>();
        item->bossId = Text(id);
        // The table key is the boss id followed by the level, so level 20 is what makes
        // "wujiang_dongzhuo" match the row "wujiang_dongzhuo20".
        item->level = 20;
        item->isActive = active;
        item->leaveTime = leaveTime;
        item->totalLife = 800;
        item->leaveLife = 400;
        item->leaveCount = 2;
        item->totalCount = 3;
        item->formation = MakeRef<ZevFormation>();
        return item;
    }

    // Builds an answer with one or two bosses. A null second boss is left out instead of being
    // added as an empty entry, so the count matches the bosses given.
    Ref<ZevLegionBoss> Answer2(Ref<ZevLegionBossItem> first, Ref<ZevLegionBossItem> second = nullptr)
    {
        auto boss = MakeRef<ZevLegionBoss>();
        boss->bosses.Add(first);
        if (second)
            boss->bosses.Add(second);
        return boss;
    }

    // Opens the window as a member with the given duty; "Chief" may summon, "Soldier" may not. A
    // null result means the window did not come up, which is why callers assert on it first.
    Boss* OpenBoss(const Ref<ZevLegionBoss>& answer, const char* duty)
    {
        legion = MakeRef<ZevLegionInfo>();
        // Requests sent by the window are checked against this id.
        legion->id = 7;
        legion->level = 3;
        self = MakeRef<ZevSelfInfo>();
        self->memberType = Text(duty);
        self->enableBattle = true;
        // The window reads its parameters by position: the answer, the legion, then the member.
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(answer));
        pars.Add(Variant::Shared(legion));
        pars.Add(Variant::Shared(self));
        return Open<Boss>("ui_win_legionboss", pars);
    }

    /// Answers the reload the opening sent with the boss as it was.
    void AnswerReload(const Ref<ZevLegionBossItem>& item)
    {
        // The reply is a separate record, as a real answer would be, so the window has to copy the
        // fields into its own entry and cannot pass by sharing the object.
        auto copy = MakeRef<ZevLegionBossItem>();
        copy->CopyFrom(item);
        Answer("ReloadLegionBossItem", copy);
    }

    static std::string TextOf(const Handle<ui::Label>& label) { return label ? label->text() : "<none>"; }
    static bool Shown(const Handle<GameObject>& object) { return object && object->activeSelf(); }
    // Tells whether a press would reach the button: a missing button, a missing collider and a
    // disabled collider all count as no. The look of the button is tested apart from this, because
    // a grey button can still be clickable.
    static bool Clickable(const Handle<GameObject>& button)
    {
        auto* collider = button ? button->GetComponentInChildren<ui::BoxCollider>(true) : nullptr;
        return collider && collider->enabled();
    }
    static std::string SpriteOf(const Handle<GameObject>& button)
    {
        auto* sprite = button ? button->GetComponentInChildren<ui::Sprite>(true) : nullptr;
        return sprite ? sprite->spriteName : "<none>";
    }

    // The records handed to the window opened last, kept so that tests can compare them by
    // identity.
    Ref<ZevLegionInfo> legion;
    Ref<ZevSelfInfo> self;
};

// Opening selects the first entry and reloads it. The reply must end up inside that same entry,
// because the list and the window both hold a reference to it.
TEST_F(LegionBossTest, OpeningTakesTheFirstBossAndReloadsIt)
{
    const auto first = Item("wujiang_dongzhuo", true);
    Boss* w = OpenBoss(Answer2(first, Item("wujiang_lvbu", false)), "Soldier");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentBoss, first);
    const auto* reload = Request<ZevReloadLegionBossItemReq>("ReloadLegionBossItem");
    ASSERT_NE(reload, nullptr);
    EXPECT_EQ(reload->legionId, 7);
    EXPECT_EQ(reload->bossId, "wujiang_dongzhuo");
    auto fresh = MakeRef<ZevLegionBossItem>();
    fresh->CopyFrom(first);
    // The entry starts at 400 of 800, a fill of 0.5. The reply's 200 of 800 makes 0.25, so the bar
    // checked below proves that the window was drawn again after the reply.
    fresh->leaveLife = 200;
    Answer("ReloadLegionBossItem", fresh);
    EXPECT_EQ(w->currentBoss, first); // the entry stays, its fields are the answer's
    EXPECT_EQ(first->leaveLife, 200);
    EXPECT_EQ(TextOf(w->life), "legionboss_life");
    EXPECT_FLOAT_EQ(w->progress->fillAmount(), 0.25f);
    EXPECT_EQ(TextOf(w->title), "legionboss_dongzhuo"); // the title of row "wujiang_dongzhuo20"
}

// A rank below 1 counts as unranked and shows the text "unladder". There are four reward cells, so
// six rewards fill four and the other two are not drawn. With no attack left the fight button is
// both grey and not clickable.
TEST_F(LegionBossTest, ASummonedBossShowsItsFightPanelAsTheTableSays)
{
    const struct
    {
        const char* what;
        int32_t rank;
        int32_t rewards;
        int32_t leaveCount;
        const char* rankText;
        int32_t cells;
        bool fight;
    } cases[] = {
        {"unranked, two rewards", 0, 2, 2, "unladder", 2, true},
        {"first, six rewards", 1, 6, 1, "1", 4, true},
        {"no attack left", 3, 0, 0, "3", 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each row gets its own boss, so nothing carried over from the previous row can make a
        // check pass.
        auto item = Item("wujiang_dongzhuo", true);
        item->myRank = c.rank;
        item->myHurt = 1234;
        item->leaveCount = c.leaveCount;
        for (int32_t i = 0; i < c.rewards; ++i)
        {
            auto reward = MakeRef<ZevRewardItem>();
            reward->itemName = Text("silver");
            reward->count = i + 1;
            item->rewards.Add(reward);
        }
        Boss* w = OpenBoss(Answer2(item), "Soldier");
        ASSERT_NE(w, nullptr);
        AnswerReload(item);
        EXPECT_FALSE(Shown(w->activeObj));
        EXPECT_TRUE(Shown(w->fightObj));
        EXPECT_TRUE(Shown(w->rankObj));
        EXPECT_TRUE(Shown(w->lifeObj));
        EXPECT_EQ(TextOf(w->myRank), c.rankText);
        EXPECT_EQ(TextOf(w->myHurt), "1234");
        EXPECT_EQ(TextOf(w->leaveCount), std::to_string(c.leaveCount));
        EXPECT_EQ(TextOf(w->totalCount), "3");
        // Counts the cells that are switched on, whatever they show; unused cells are hidden
        // rather than left empty.
        int32_t shown = 0;
        for (const auto& cell : w->rewardObjs)
            shown += Shown(cell) ? 1 : 0;
        EXPECT_EQ(shown, c.cells);
        EXPECT_EQ(Clickable(w->fightBtn), c.fight);
        EXPECT_EQ(SpriteOf(w->fightBtn), c.fight ? "ui_zd_btn01" : "ui_zd_btn02");
        // Closes this row's window, so that the next row opens a new one from its own answer.
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

// With no boss to select, the window still opens but hides its panels, and the usual reload is not
// sent.
TEST_F(LegionBossTest, AnAnswerWithoutBossesOpensOnNothingAndAsksNothing)
{
    Boss* w = OpenBoss(MakeRef<ZevLegionBoss>(), "Chief");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->currentBoss, nullptr);
    EXPECT_EQ(server->Count("ReloadLegionBossItem"), 0);
    EXPECT_FALSE(Shown(w->activeObj));
    EXPECT_FALSE(Shown(w->fightObj));
    // The handlers are called directly, since the hidden panels offer nothing to press. Both must
    // return at the missing boss before they build a request or open a window.
    w->OnactivebtnZevClick(Variant());
    w->OnfightbtnZevClick(Variant());
    EXPECT_EQ(server->Count("ActiveLegionBoss"), 0);
    EXPECT_TRUE(requested.empty());
}

// Covers the refusal an ordinary member gets without asking the server, and two server answers to
// a chief. Each answer is drawn first and explained in a warning; status 3 closes the window as
// well, but not before the warning is confirmed.
TEST_F(LegionBossTest, SummoningIsForChiefsAndStatusThreeClosesTheWindow)
{
    {
        const auto item = Item("wujiang_dongzhuo", false);
        Boss* w = OpenBoss(Answer2(item), "Soldier");
        ASSERT_NE(w, nullptr);
        AnswerReload(item);
        // An ordinary member sees it grey but may still press it, to learn why nothing happens.
        EXPECT_EQ(SpriteOf(w->activeBtn), "ui_zd_btn02");
        EXPECT_TRUE(Clickable(w->activeBtn));
        EXPECT_FALSE(Shown(w->timeObj));
        w->OnactivebtnZevClick(Variant());
        // The 5 comes from ZevSummonStatus::NoAuthority, which the window puts into the same text
        // key as a status sent by the server.
        EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"tip/legionboss_summonstatus_5"});
        EXPECT_EQ(server->Count("ActiveLegionBoss"), 0);
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
    // Status 4 stands for an answer that leaves the window open and status 3 for the one that
    // closes it; the rest of the exchange is the same for both.
    for (const int32_t status : {4, 3})
    {
        SCOPED_TRACE(status);
        const auto item = Item("wujiang_dongzhuo", false);
        Boss* w = OpenBoss(Answer2(item), "Chief");
        ASSERT_NE(w, nullptr);
        AnswerReload(item);
        EXPECT_EQ(SpriteOf(w->activeBtn), "ui_zd_btn01");
        w->OnactivebtnZevClick(Variant());
        const auto* ask = Request<ZevActiveLegionBossReq>("ActiveLegionBoss");
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->legionId, 7);
        EXPECT_EQ(ask->bossId, "wujiang_dongzhuo");
        auto reply = MakeRef<ZevActiveLegionBossResp>();
        reply->status = status;
        // The reply carries the boss as already summoned, while the entry in the window is still
        // inactive, so a change of panel can only come from the copied reply.
        reply->legionBossItem = Item("wujiang_dongzhuo", true);
        reply->legionBossItem->leaveLife = 800;
        Answer("ActiveLegionBoss", reply);
        EXPECT_EQ(w->currentBoss, item);
        EXPECT_TRUE(item->isActive); // copied into the entry and drawn
        EXPECT_TRUE(Shown(w->fightObj));
        EXPECT_EQ(TakeWarnings(), std::vector<std::string>{"tip/legionboss_summonstatus_" + std::to_string(status)});
        // Pressing the warning's button is what runs the callback. Calling it by hand shows the
        // closing belongs to the confirmation and not to the arrival of the answer.
        ASSERT_TRUE(lastWarningSure);
        lastWarningSure();
        Settle();
        if (status == 3)
            EXPECT_NE(controller->currentWindow, "ui_win_legionboss");
        else
        {
            EXPECT_EQ(controller->currentWindow, "ui_win_legionboss");
            controller->ReturnBack(Current(), nullptr);
            Settle();
        }
    }
}

// Opening has already chosen the first boss and sent one reload. Checking the same entry again
// must leave the count at 1, while checking the second raises it to 2.
TEST_F(LegionBossTest, ChoosingBossesReloadsOnlyANewChoice)
{
    const auto first = Item("wujiang_dongzhuo", true);
    // Not summoned and with 3'723'000 ms to wait, so even a chief cannot press the summon button
    // for this boss.
    const auto second = Item("wujiang_lvbu", false, 3'723'000);
    Boss* w = OpenBoss(Answer2(first, second), "Chief");
    ASSERT_NE(w, nullptr);
    AnswerReload(first);
    w->bossList->SetZevCheckedValue(first);
    EXPECT_EQ(server->Count("ReloadLegionBossItem"), 1);
    w->bossList->SetZevCheckedValue(second);
    EXPECT_EQ(w->currentBoss, second);
    EXPECT_EQ(server->Count("ReloadLegionBossItem"), 2);
    // A boss still cooling down: grey, not clickable, its countdown shown.
    EXPECT_TRUE(Shown(w->activeObj));
    EXPECT_FALSE(Clickable(w->activeBtn));
    EXPECT_TRUE(Shown(w->timeObj));
}

// Waiting times fall in whole seconds, for bosses that are not summoned and have time left. The
// summoned boss keeps its 9'000 and the ready one its 0.
TEST_F(LegionBossTest, RealSecondsComeOffUnsummonedBossesAndTheFractionCarries)
{
    const auto cooling = Item("wujiang_lvbu", false, 2'500);
    const auto summoned = Item("wujiang_dongzhuo", true, 9'000);
    const auto ready = Item("wujiang_zhangjiao", false, 0);
    Boss* w = OpenBoss(Answer2(cooling, summoned), "Chief");
    ASSERT_NE(w, nullptr);
    // Added after the opening, as Answer2 takes two bosses at most; the tick walks the list as it
    // stands at the call.
    w->legionBoss->bosses.Add(ready);
    // The clock is handed in by the test. No frame is run between these calls, so the window's own
    // routine cannot move the mark in the meantime.
    w->mark = 10.0;
    // 10.9 - 10.0 is 0.9, which rounds down to no whole second: nothing is taken off and the mark
    // stays at 10.0.
    EXPECT_FALSE(w->TickActiveTime(10.9));
    EXPECT_EQ(cooling->leaveTime, 2'500);
    // 12.5 - 10.0 is 2.5, so two seconds come off: 2'500 - 2'000 leaves 500.
    EXPECT_TRUE(w->TickActiveTime(12.5));
    EXPECT_EQ(cooling->leaveTime, 500);
    EXPECT_DOUBLE_EQ(w->mark, 12.0); // half a second carried
    EXPECT_EQ(summoned->leaveTime, 9'000);
    EXPECT_EQ(ready->leaveTime, 0);
    // From the mark at 12.0 to 13.0 is one full second, half of it carried over from the tick
    // before. 500 - 1'000 gives -500, which the window treats like zero.
    EXPECT_TRUE(w->TickActiveTime(13.0));
    EXPECT_EQ(cooling->leaveTime, -500); // not clamped
}

// Runs the real routines instead of calling the tick by hand: one lowers the waiting time, the
// other writes the text and frees the button.
TEST_F(LegionBossTest, TheCountdownRunsOnTheVirtualClockAndFreesTheButtonAtZero)
{
    const auto item = Item("wujiang_lvbu", false, 2'000);
    Boss* w = OpenBoss(Answer2(item), "Chief");
    ASSERT_NE(w, nullptr);
    AnswerReload(item);
    EXPECT_FALSE(Clickable(w->activeBtn));
    EXPECT_EQ(TextOf(w->nextActiveTime), "legionboss_activetime");
    // Two waits are needed because the routines keep different rhythms. The time is lowered from a
    // check made each frame, but the display looks at it once a second, so the button can come
    // free up to about a second after the time has run out.
    EXPECT_TRUE(engine.RunUntil([&] { return item->leaveTime <= 0; }, DefaultFrameBound));
    EXPECT_TRUE(engine.RunUntil([&] { return Clickable(w->activeBtn); }, DefaultFrameBound));
    EXPECT_EQ(SpriteOf(w->activeBtn), "ui_zd_btn01");
    EXPECT_FALSE(Shown(w->timeObj));
}

// Hiding the window switches its camera off and stops it from hearing the fight message. Showing
// it again brings back the same camera, and closing the window destroys it.
TEST_F(LegionBossTest, TheCameraLivesFromTheFirstEnableAndTheFightMessageOnlyWhileEnabled)
{
    const auto item = Item("wujiang_dongzhuo", true);
    Boss* w = OpenBoss(Answer2(item), "Chief");
    ASSERT_NE(w, nullptr);
    AnswerReload(item);
    // Kept apart from the window's own field, so it can be compared after the window returns and
    // still be asked once the window is gone.
    const Handle<GameObject> camera = w->cfwCam;
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->name, "LegionBossCam");
    const Camera* cam = camera->GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 35);
    EXPECT_FLOAT_EQ(cam->farClipPlane, 300);
    // Hidden under another window: camera hidden, the message not heard.
    controller->ShowWindowWithOthersHide(Current(), Text("ui_win_a"), {}, false, nullptr);
    Settle();
    // Hidden but not destroyed: the handle still reaches the object, which is merely inactive.
    EXPECT_FALSE(camera->activeSelf());
    // The payload has the shape the window expects from a formation: a list holding the list of
    // generals and then the skills, here left empty. It would do for starting a fight if the
    // window were listening.
    MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick,
                                     Variant(VariantList{Variant(VariantList{Variant("wujiang_b")}), Variant()}));
    Settle();
    EXPECT_TRUE(requested.empty());
    controller->ReturnBack(Current(), nullptr);
    Settle();
    EXPECT_EQ(w->cfwCam, camera); // made once
    EXPECT_TRUE(camera->activeSelf());
    controller->ReturnBack(Current(), nullptr);
    Settle();
    EXPECT_FALSE(camera);
}

// Follows a fight from the button through the choice of generals to the start request held by the
// launcher, including a choice that is turned down.
TEST_F(LegionBossTest, TheFightGoesThroughTheFormationToTheLauncher)
{
    // The hand-off to the battle goes through the loading screen, whose fade the test steps
    // through further down.
    engine.CreateObject("BattleLoading").AddComponent<ZevBattleLoading>();
    Player().playerId = Text("p5");
    const auto item = Item("wujiang_dongzhuo", true);
    Boss* w = OpenBoss(Answer2(item), "Soldier");
    ASSERT_NE(w, nullptr);
    AnswerReload(item);
    // The formation window is asked for by name, but "ui_win_a" opens in its place. The test then
    // plays the formation's part by calling OnFormationFight itself.
    redirect = Text("ui_win_a");
    w->OnfightbtnZevClick(Variant());
    Settle();
    EXPECT_EQ(requested, std::vector<std::string>{"ui_win_limitbossformation"});
    ASSERT_EQ(controller->currentWindow, "ui_win_a");
    // The one general slot is empty, so the check refuses the choice with a toast and no fight
    // starts.
    w->OnFormationFight(VariantList{Variant(VariantList{Variant("")}), Variant(VariantList{})});
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"chooseformationwujiang"});
    w->OnFormationFight(
        VariantList{Variant(VariantList{Variant("wujiang_b"), Variant("")}), Variant(VariantList{Variant("ws_2")})});
    // Lets the fade run to its end, with two frames to spare, before the launcher is expected.
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    Settle();
    // The launcher opens over the boss window with the start request.
    ASSERT_TRUE(engine.RunUntil([&] { return controller->currentWindow == "ui_win_BattleTemp"; }, DefaultFrameBound));
    auto* launcher = Current()->GetComponent<BattleTempZevUIManager>();
    ASSERT_NE(launcher, nullptr);
    // The launcher keeps the start request in its req field; the cast fails unless it is the
    // legion boss kind.
    const auto start = launcher->req.AsShared<ZevStartLegionBossReq>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->legionId, 7);
    EXPECT_EQ(start->bossId, "wujiang_dongzhuo");
    EXPECT_EQ(start->level, 20);
    // The empty second slot is passed on and not dropped, so two places arrive although one
    // general was chosen.
    ASSERT_EQ(start->wuJiangs.Count(), 2u);
    EXPECT_EQ(start->wuJiangs[0], "wujiang_b");
    ASSERT_EQ(start->wiseskillIds.Count(), 1u);
    EXPECT_EQ(start->wiseskillIds[0], "ws_2");
}

// Adds the window shown after the fight. It reports the damage to the server first and opens with
// the answer, so a test calls OpenEnd, replies or fails the request, and only then fetches the
// window with Showing.
class LegionBossEndTest : public LegionBossTest
{
protected:
    // Builds the battle record with a single general, so the reported damage equals the number
    // given here.
    void OpenEnd(int64_t damage)
    {
        auto record = std::make_shared<BattleEndInfo>();
        PlayerInfoOnBattleEnd general;
        general.totalDam = damage;
        record->playerInfo = {general};
        auto start = MakeRef<ZevStartLegionBossReq>();
        start->legionId = 7;
        start->bossId = Text("wujiang_dongzhuo");
        // The record carries the request that started the fight; the legion and boss ids in the
        // report are expected to match it.
        record->info = Variant::Shared(start);
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(record));
        pars.Add(Variant());
        controller->ShowWindow(Current(), Text("ui_win_legionbossbattleend"), pars, false, nullptr);
        // Returns while the report is still waiting for its answer, which leaves the choice of the
        // answer to the test.
        ASSERT_TRUE(engine.RunUntil([&] { return server->Open("LegionBossBattleEnd") != nullptr; }, DefaultFrameBound));
    }
    BossEnd* Showing() const { return CityTest::Showing<BossEnd>("ui_win_legionbossbattleend"); }
};

// Statuses 1 and 2 both show the kill line, but the extra money appears for 1 alone. The unknown
// status 9 shows zeros even though its answer carries real numbers.
TEST_F(LegionBossEndTest, TheAnswersStatusDecidesWhatTheWindowShows)
{
    const struct
    {
        int32_t status;
        const char* hurt;
        const char* silver;
        bool killShown;
        const char* kill;
        bool moneyShown;
    } cases[] = {
        {0, "900", "45", false, "", false},
        {1, "900", "45", true, "legionboss_killed", true},
        {2, "900", "45", true, "legionboss_killedbyother", false},
        {3, "900", "45", false, "", false},
        {9, "0", "0", false, "", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.status);
        OpenEnd(900);
        const auto* ask = Request<ZevLegionBossBattleEndReq>("LegionBossBattleEnd");
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->legionId, 7);
        EXPECT_EQ(ask->bossId, "wujiang_dongzhuo");
        EXPECT_EQ(ask->hurt, 900);
        auto reply = MakeRef<ZevLegionBossBattleEndResp>();
        reply->status = c.status;
        // The same numbers are sent for every row, so the differences on screen can only come from
        // the status.
        reply->totalHurt = 900;
        reply->silver = 45;
        reply->jt = 30;
        reply->lastAttackNickName = Text("Bo");
        server->Reply("LegionBossBattleEnd", reply);
        Settle();
        BossEnd* w = Showing();
        ASSERT_NE(w, nullptr);
        StepFrames(3 * 60); // the count-ups run two seconds
        Settle();
        EXPECT_EQ(TextOf(w->hurt), c.hurt);
        EXPECT_EQ(TextOf(w->silver), c.silver);
        EXPECT_EQ(Shown(w->killObj), c.killShown);
        EXPECT_EQ(TextOf(w->kill), c.kill);
        EXPECT_EQ(Shown(w->moneyObj), c.moneyShown);
        // The money label is read just where its panel is shown; in the other rows its text is of
        // no interest.
        if (c.moneyShown)
        {
            EXPECT_EQ(TextOf(w->money), "30");
        }
        EXPECT_FALSE(Shown(w->weekActivity));
        // Whatever the status, the record handed on counts as a win.
        EXPECT_TRUE(w->battleEndRespInfo && w->battleEndRespInfo->isWin);
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}

// Confirming must go back past the windows in between to the boss window, which then reloads its
// boss once.
TEST_F(LegionBossEndTest, ConfirmingLeadsBackToTheRefreshedBossWindow)
{
    const auto item = Item("wujiang_dongzhuo", true);
    Boss* boss = OpenBoss(Answer2(item), "Soldier");
    ASSERT_NE(boss, nullptr);
    AnswerReload(item);
    // Two more windows are stacked over the boss window, so going back a single step would not be
    // enough to reach it.
    controller->ShowWindow(Current(), Text("ui_win_a"), {}, false, nullptr);
    Settle();
    controller->ShowWindow(Current(), Text("ui_win_b"), {}, false, nullptr);
    Settle();
    OpenEnd(100);
    // A failed report still opens the window, as an answer of no known status.
    server->Fail("LegionBossBattleEnd", "server down");
    Settle();
    BossEnd* w = Showing();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->hurt), "0");
    EXPECT_FALSE(Shown(w->killObj));
    // Taken just before the press, because opening the boss window has already sent a reload of
    // its own.
    const int reloads = server->Count("ReloadLegionBossItem");
    w->OnSureZevClick(Variant());
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_legionboss");
    EXPECT_EQ(server->Count("ReloadLegionBossItem"), reloads + 1);
}

// The boss window is still waiting underneath, yet status 3 passes it by and leads to the home
// window, so no further reload may be sent.
TEST_F(LegionBossEndTest, StatusThreeGoesHomeInsteadOfBackToTheBoss)
{
    const auto item = Item("wujiang_dongzhuo", true);
    ASSERT_NE(OpenBoss(Answer2(item), "Soldier"), nullptr);
    AnswerReload(item);
    OpenEnd(100);
    auto reply = MakeRef<ZevLegionBossBattleEndResp>();
    reply->status = 3;
    reply->totalHurt = 100;
    server->Reply("LegionBossBattleEnd", reply);
    Settle();
    BossEnd* w = Showing();
    ASSERT_NE(w, nullptr);
    const int reloads = server->Count("ReloadLegionBossItem");
    w->OnSureZevClick(Variant());
    Settle();
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_EQ(server->Count("ReloadLegionBossItem"), reloads);
}

// Opens the activity hub, the window that leads to the boss and the war, with a chosen legion
// level and right to fight.
class LegionHubTest : public LegionBossTest
{
protected:
    Hub* OpenHub(int32_t level, bool enableBattle)
    {
        legion = MakeRef<ZevLegionInfo>();
        legion->id = 7;
        legion->level = level;
        self = MakeRef<ZevSelfInfo>();
        self->memberType = Text("Soldier");
        self->enableBattle = enableBattle;
        // The hub takes the legion and then the member; unlike the boss window it gets no server
        // answer to begin with.
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(legion));
        pars.Add(Variant::Shared(self));
        return Open<Hub>("ui_win_legionActivity", pars);
    }
    // Makes a tile record by hand, so a test can press an activity that the table does not
    // contain.
    static Ref<ZevLegionActivity> Tile(int32_t id, int32_t status)
    {
        auto tile = MakeRef<ZevLegionActivity>();
        tile->activityID = id;
        tile->activityStatus = status;
        return tile;
    }
};

// The table rows give activity 2 first, but the tiles come out with 1 in front. One activity has
// status 1 and the other 0, hence one white tile and one grey.
TEST_F(LegionHubTest, TilesFollowTheTableAndClosedOnesAreGrey)
{
    Hub* w = OpenHub(3, true);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->activities.Count(), 2u);
    EXPECT_EQ(w->activities[0]->activityID, 1); // in the order of the table's keys
    int grey = 0, white = 0;
    // Rows without an activity item are skipped, so the two counters cover real tiles only.
    for (const Handle<GameObject>& row : w->activityList->ZevItems())
        if (auto* item = row ? row->GetComponent<ZevLegionActivityItem>() : nullptr)
        {
            ASSERT_TRUE(item->texture);
            const float r = item->texture->color.r;
            (r < 1.0f ? grey : white) += 1;
            // Any red below full counts as grey, and then it must be exactly 195 of 255.
            if (r < 1.0f)
            {
                EXPECT_FLOAT_EQ(r, 195.0f / 255.0f);
            }
        }
    EXPECT_EQ(grey, 1);
    EXPECT_EQ(white, 1);
}

// Presses one tile per row. A legion of level 2 is too low for the boss and level 3 is enough; the
// war needs the member's right to fight; an unknown number does nothing, not even a toast.
TEST_F(LegionHubTest, ATileOpensItsActivity)
{
    const struct
    {
        const char* what;
        int32_t level;
        bool battle;
        Ref<ZevLegionActivity> tile;
        std::vector<std::string> toasts;
        // The hub is still on top in every row, because the next window opens with the server's
        // answer and that has not come yet.
        const char* window; // the window on top afterwards
        int bossAsks, warAsks;
    } cases[] = {
        {"the boss below the unlock level", 2, true, Tile(1, 1), {"legionboss_leveltoolow"}, "ui_win_legionActivity", 0, 0},
        {"the boss", 3, true, Tile(1, 1), {}, "ui_win_legionActivity", 1, 0},
        {"the war without the right", 3, false, Tile(2, 1), {"lockedLegionFunc"}, "ui_win_legionActivity", 0, 0},
        {"the war", 3, true, Tile(2, 1), {}, "ui_win_legionActivity", 0, 1},
        {"an unknown number", 3, true, Tile(7, 1), {}, "ui_win_legionActivity", 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Hub* w = OpenHub(c.level, c.battle);
        ASSERT_NE(w, nullptr);
        // The server's counters run on from row to row, so each row compares against the values
        // from before its own press.
        const int boss = server->Count("InitLegionBoss");
        const int war = server->Count("InitLegionWar");
        w->OnActivityZevClick(c.tile);
        Settle();
        EXPECT_EQ(TakeToasts(), c.toasts);
        EXPECT_EQ(controller->currentWindow, c.window);
        EXPECT_EQ(server->Count("InitLegionBoss") - boss, c.bossAsks);
        EXPECT_EQ(server->Count("InitLegionWar") - war, c.warAsks);
        // One request at a time: what a row asked is answered before the next.
        if (server->Open("InitLegionBoss"))
            Answer("InitLegionBoss", MakeRef<ZevLegionBoss>());
        if (server->Open("InitLegionWar"))
            Answer("InitLegionWar", MakeRef<ZevInitLegionWarResp>());
        Settle();
        // An answer may have opened another window above the hub, so the way back is repeated
        // until home is reached, however deep the stack is.
        while (controller->currentWindow != "ui_win_home")
        {
            controller->ReturnBack(Current(), nullptr);
            Settle();
        }
    }
}

// The hub passes on the very records it was opened with, so both windows work on the same legion
// and member objects, and the server's first boss becomes the current one.
TEST_F(LegionHubTest, TheBossAnswerOpensTheBossWindowWithTheRecords)
{
    Hub* w = OpenHub(3, true);
    ASSERT_NE(w, nullptr);
    w->OnLegionPVEZevClick(Variant());
    Answer("InitLegionBoss", Answer2(Item("wujiang_dongzhuo", false)));
    Settle();
    ASSERT_EQ(controller->currentWindow, "ui_win_legionboss");
    auto* boss = Current()->GetComponent<Boss>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->legionInfo, legion);
    EXPECT_EQ(boss->selfInfo, self);
    ASSERT_TRUE(boss->currentBoss);
    EXPECT_EQ(boss->currentBoss->bossId, "wujiang_dongzhuo");
}
} // namespace
} // namespace zev::testing
