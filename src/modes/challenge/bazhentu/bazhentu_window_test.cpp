// The ba-zhen-tu window from its packed template: the conditions' texts, the ring's labels after steps both
// ways and after opening at a later layer, the buttons by passed layer, passed array and attempts, the layer
// moves and their notices, short or broken replies, the chest, and the fight road to the launcher.

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "modes/challenge/bazhentu/ba_zhen_tu_prop.h"
#include "modes/challenge/bazhentu/ba_zhen_tu_zev_ui_manager.h"
#include "modes/challenge/challenge_testing.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/shared_records.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
using BaZhenTuWindowMode = BaZhenTuZevUIManager;

// One condition as the server sends it. The type decides how the attributes text is read: type 3
// takes a signed fraction such as "-0.155", types 9 and 10 take general names joined by commas.
Ref<BuffOrDebuffEffect> Effect(int32_t type, const char* attributes)
{
    auto e = MakeRef<BuffOrDebuffEffect>();
    e->type = type;
    e->attributes = Text(attributes);
    return e;
}

/// A reply of `layers` layers of `arrays` arrays each; layers below `passed` are passed and claimed.
Ref<ZevBaZhenTuResp> Reply(int32_t layers, int32_t arrays, int32_t curPassedStorey, int32_t passed)
{
    // The attempts and the price are fixed values that tests overwrite or look for later; the 20
    // turns up again in the prayer's question.
    auto r = MakeRef<ZevBaZhenTuResp>();
    r->leaveCount = 3;
    r->totalCount = 5;
    r->price = 20;
    r->curPassedStorey = curPassedStorey;
    r->formation = MakeRef<ZevFormation>();
    r->formation->wuJiangs.Add(Text("wujiang_a"));
    for (int32_t l = 0; l < layers; ++l)
    {
        auto layer = MakeRef<ZevBaZhenTuLayer>();
        layer->layerId = l;
        layer->isPassLayer = l < passed;
        // Status 2 is a claimed chest and 0 one that cannot be claimed yet. Status 1, claimable,
        // is not built here; tests that need it set it by hand.
        layer->status = l < passed ? 2 : 0;
        for (int32_t a = 0; a < arrays; ++a)
        {
            auto array = MakeRef<ZevBaZhenTuArray>();
            // Ids count from 0 and so match the position in arrayInfo, while gateId runs one
            // ahead. A request that names array 3 therefore means arrayInfo[3].
            array->id = a;
            array->gateId = a + 1;
            // The layer and array are written into the id, so "opp_0_3" proves which enemy reached
            // the launcher.
            array->oppId = Text("opp_" + std::to_string(l) + "_" + std::to_string(a));
            array->oppName = Text("guard " + std::to_string(a));
            array->headTexture = Text("head_" + std::to_string(a));
            array->isPass = l < passed;
            // The arrays share one condition, so the limit label reads "life bazhentu_reduce
            // 15.5%" whichever array is selected.
            array->buffOrDebuffEffects.Add(Effect(3, "-0.155"));
            layer->arrayInfo.Add(array);
        }
        r->baZhenTuLayers.Add(layer);
    }
    return r;
}

class BaZhenTuWindowTest : public ChallengeTest
{
protected:
    void SetUp() override
    {
        extraMapping = "ui_win_bazhentu,Sources/Product/UI/LimitBoss/ui_win_bazhentu.prefab\r\n";
        ChallengeTest::SetUp();
        // Copied before the hook is replaced, so names not handled here still reach the hook that
        // was installed before.
        const auto previous = UIController::checkWindowHook;
        UIController::checkWindowHook = [this, previous](const Text& name)
        {
            if (name == "ui_win_bazhentu")
                return name;
            if (name == "ui_win_BaZhenTuFormation")
            {
                requested.push_back(name.str());
                return Text(FormationStandIn);
            }
            return previous(name);
        };
        // Warnings are kept as "title/content"; their callback is dropped, so nothing goes on from
        // a warning recorded here.
        AlertHooks::showWarning = [this](const Text& title, const Text& content, const Text&, std::function<void()>,
                                         bool) { alerts.push_back(title.str() + "/" + content.str()); };
        // Placeholder {0} takes the add or reduce word and {1} the percent or the general's title.
        // Type 9 with "wj_b" finds Zhang in the actor rows and fills "{1} strong {0}" to "Zhang
        // strong bazhentu_add".
        const auto root = MakeRoot({{"bmjs", {{"id", {"3", "9", "10"}},
                                              {"description", {"life {0} {1}", "{1} strong {0}", "{1} weak {0}"}}}},
                                    {"actor", {{"actorName", {"wj_a", "wj_b"}}, {"title", {"Guan", "Zhang"}}}}});
        UseTableRoot(root);
    }
    void TearDown() override
    {
        // The hook captures this fixture and must not outlive it.
        AlertHooks::showWarning = {};
        DropTables();
        ChallengeTest::TearDown();
    }
    // Shows the window, answers its first request and lets it bind. The result can be null, so
    // callers assert it before use. The 20 frames do not promise that an opening turn has ended;
    // tests that need the ring at rest run on until Turning() is false.
    BaZhenTuWindowMode* OpenWith(const Ref<ZevBaZhenTuResp>& reply)
    {
        controller->ShowWindow(Current(), Text("ui_win_bazhentu"), {}, false, nullptr);
        Settle();
        if (server->Open("initBaZhenTu"))
            server->Reply<ZevBaZhenTuResp>("initBaZhenTu", reply);
        Settle();
        StepFrames(20);
        return Window<BaZhenTuWindowMode>("ui_win_bazhentu");
    }
    static std::vector<std::string> Ring(const BaZhenTuWindowMode& mode)
    {
        std::vector<std::string> texts;
        for (const Handle<ui::Label>& l : mode.baguaLabels)
            texts.push_back(l ? l->text() : "<none>");
        return texts;
    }
    // Slot i is expected to show zhen (i + k) mod 8. The remainder is taken twice because % keeps
    // the sign in C++: for i = 0 and k = -3 the first gives -3, adding 8 gives 5, and the second
    // leaves 5.
    static std::vector<std::string> RingAfter(int32_t k)
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < 8; ++i)
            texts.push_back("bazhentu_zhen" + std::to_string(((i + k) % 8 + 8) % 8));
        return texts;
    }
    // A button counts as clickable by its collider; a missing button or collider reads as
    // disabled.
    static bool Enabled(const Handle<GameObject>& button)
    {
        const auto* collider = button ? button->GetComponent<ui::BoxCollider>() : nullptr;
        return collider && collider->enabled();
    }
};
} // namespace

// The sign picks the word and the magnitude gives the number, so -0.155 reads as reduce 15.5%.
// Text that is no number counts as 0 and takes the reduce wording. No window is needed, since the
// method is static and the tables suffice.
TEST_F(BaZhenTuWindowTest, ConditionsReadAsPercentsOrGeneralsAndNoneReadsTheLimitText)
{
    const struct
    {
        const char* what;
        std::vector<Ref<BuffOrDebuffEffect>> effects;
        const char* text;
    } cases[] = {
        {"a cut", {Effect(3, "-0.155")}, "life bazhentu_reduce 15.5%"},
        {"a raise", {Effect(3, "0.2")}, "life bazhentu_add 20%"},
        {"an eighth", {Effect(3, "0.125")}, "life bazhentu_add 12.5%"},
        {"two generals weakened", {Effect(10, "wj_a,wj_b")}, "Guan weak bazhentu_reduce\nZhang weak bazhentu_reduce"},
        {"a general strengthened, then a cut", {Effect(9, "wj_b"), Effect(3, "-0.5")},
         "Zhang strong bazhentu_add\nlife bazhentu_reduce 50%"},
        {"not a number", {Effect(3, "abc")}, "life bazhentu_reduce 0%"},
        {"none", {}, "bazhentu_limit"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto effects = List<Ref<BuffOrDebuffEffect>>::New();
        for (const auto& e : c.effects)
            effects.Add(e);
        EXPECT_EQ(BaZhenTuWindowMode::ZevConditionText(effects), c.text);
    }
}

// For k = 3 the ring goes to 3, back to 0, on to -3, where slot 0 shows zhen5, and home again. The
// labels are compared straight after the call, without waiting for frames.
TEST_F(BaZhenTuWindowTest, TheRingShowsZhenIPlusKAfterKStepsEitherWay)
{
    BaZhenTuWindowMode* mode = OpenWith(Reply(8, 8, 0, 0));
    ASSERT_NE(mode, nullptr);
    ASSERT_EQ(Ring(*mode), RingAfter(0));
    for (int32_t k : {1, 3, 5, 7})
    {
        SCOPED_TRACE(k);
        mode->ZevRotateSprites(k, true);
        EXPECT_EQ(Ring(*mode), RingAfter(k));
        mode->ZevRotateSprites(k, false);
        EXPECT_EQ(Ring(*mode), RingAfter(0));
        mode->ZevRotateSprites(k, false);
        EXPECT_EQ(Ring(*mode), RingAfter(-k));
        // Returns the ring to 0, the base that the next k's expectations start from.
        mode->ZevRotateSprites(k, true);
    }
}

TEST_F(BaZhenTuWindowTest, OpeningAtLayerFiveTurnsTheLabelsThreeBackAndTheBackgroundOneStep)
{
    BaZhenTuWindowMode* mode = OpenWith(Reply(8, 8, 5, 5));
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->curLayerIndex, 5);
    // Five steps forward and three back give the same labels: for slot 0, 5 mod 8 and -3 + 8 are
    // both 5. They are already right before the turn has ended.
    EXPECT_EQ(Ring(*mode), RingAfter(5));
    // The angle and the slots are settled once the turn is over, so both are read after this wait.
    ASSERT_TRUE(engine.RunUntil([&] { return !mode->Turning(); }, testing::DefaultFrameBound));
    const float z = mode->backgroundObj->transform().localEulerAngles().z;
    // Adding 360 before the remainder makes -45 and 315 compare equal. One step is 360 / 8 = 45
    // degrees.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 315.0f, 0.01f);
    EXPECT_TRUE(mode->arrayProps[0]->gameObject().activeSelf());
}

TEST_F(BaZhenTuWindowTest, TheLayerTitleCountsTheServersLayerIndexFromOne)
{
    BaZhenTuWindowMode* mode = OpenWith(Reply(8, 8, 1, 1));
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(mode->curFloorLabel);
    EXPECT_EQ(mode->curFloorLabel->text(), "bazhentu_layer2");
    mode->OnLastStoreyBtnZevClick(Variant());
    EXPECT_EQ(mode->curFloorLabel->text(), "bazhentu_layer1");
    // The index and the layer are separate fields, so jumping by hand has to set both. The layer
    // must also be passed and its chest claimed, or the next click answers with a notice instead
    // of moving.
    mode->curLayerIndex = 6;
    mode->layerResp = mode->myResp->baZhenTuLayers[6];
    mode->layerResp->isPassLayer = true;
    mode->layerResp->status = 2;
    mode->OnNextStoreyBtnZevClick(Variant());
    EXPECT_EQ(mode->curFloorLabel->text(), "bazhentu_layer8");
}

TEST_F(BaZhenTuWindowTest, ATurnCutShortByACoveringWindowLiftsTheBlockerAndShowsTheSlots)
{
    BaZhenTuWindowMode* mode = OpenWith(Reply(8, 8, 0, 0));
    ASSERT_NE(mode, nullptr);
    mode->ZevLoadValue(true, 1, true);
    // One frame starts the turn but is far short of its 0.3 seconds, so the slots are still hidden
    // when the other window arrives.
    StepFrames(1);
    ASSERT_TRUE(mode->Turning());
    EXPECT_FALSE(mode->arrayProps[0]->gameObject().activeSelf());
    // Calling the handler directly gets past the input block that holds during a turn.
    mode->OnFightBtnZevClick(Variant());
    Settle();
    ASSERT_NE(Showing(FormationStandIn), nullptr);
    EXPECT_FALSE(mode->Turning());
    EXPECT_TRUE(mode->arrayProps[0]->gameObject().activeSelf());
}

// The caption follows the layer alone. With attempts left, a passed array in a passed layer turns
// off the fight button but not prayer; with none left, both are off.
TEST_F(BaZhenTuWindowTest, TheFightButtonByPassedLayerPassedArrayAndAttempts)
{
    const struct
    {
        bool layerPassed, arrayPassed;
        int32_t left;
        bool fight, pray;
        const char* caption;
    } cases[] = {
        {false, false, 3, true, true, "fight"},   {true, false, 3, true, true, "saodang"},
        {true, true, 3, false, true, "saodang"},  {false, false, 0, false, false, "fight"},
        {true, false, 0, false, false, "saodang"},
    };
    BaZhenTuWindowMode* mode = OpenWith(Reply(8, 8, 0, 0));
    ASSERT_NE(mode, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.layerPassed) + std::to_string(c.arrayPassed) + std::to_string(c.left));
        // The values are written into the reply the window holds, and ZevCheckButton reads them
        // afresh without a request.
        mode->layerResp->isPassLayer = c.layerPassed;
        mode->arrayResp->isPass = c.arrayPassed;
        mode->myResp->leaveCount = c.left;
        mode->ZevCheckButton();
        EXPECT_EQ(Enabled(mode->fightButton), c.fight);
        EXPECT_EQ(Enabled(mode->prayButton), c.pray);
        EXPECT_EQ(mode->fightBtnLabel->text(), c.caption);
    }
}

TEST_F(BaZhenTuWindowTest, LayerMovesAnswerAtTheEndsAndBeforeTheChestAndMoveLocallyWhenHeld)
{
    // Opens on layer 0, which is passed and claimed, with layer 1 still unpassed.
    BaZhenTuWindowMode* mode = OpenWith(Reply(8, 8, 0, 1));
    ASSERT_NE(mode, nullptr);
    mode->OnLastStoreyBtnZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"bazhentu_lastLayerTip"});
    // A chest that is claimable but unclaimed holds the player on the layer.
    mode->layerResp->status = 1;
    toasts.clear();
    mode->OnNextStoreyBtnZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"bazhentu_nextTips"});
    mode->layerResp->status = 2;
    toasts.clear();
    mode->OnNextStoreyBtnZevClick(Variant());
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(mode->curLayerIndex, 1);
    // Layer 1 was already in the reply, so the move costs no request.
    EXPECT_EQ(server->Count("BaZhenTuNextLayer"), 0);
    // Layer 1 is not passed, which gives a different notice from the unclaimed chest.
    mode->OnNextStoreyBtnZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"bazhentu_curTips"});
    // Only the index changes; layerResp is still the unpassed layer 1. Getting the last-layer
    // notice shows that the end is tested before the passed state.
    mode->curLayerIndex = 7;
    toasts.clear();
    mode->OnNextStoreyBtnZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"bazhentu_nextLayerTip"});
}

TEST_F(BaZhenTuWindowTest, ShortRepliesBindWhatTheyHold)
{
    // The server names layer 9 but sends three, so the index falls back to the last one held, 2.
    BaZhenTuWindowMode* mode = OpenWith(Reply(3, 6, 9, 0));
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->curLayerIndex, 2);
    // Slots stay hidden during a turn, so their state means something only afterwards.
    ASSERT_TRUE(engine.RunUntil([&] { return !mode->Turning(); }, testing::DefaultFrameBound));
    for (size_t i = 0; i < mode->arrayProps.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(mode->arrayProps[i]->gameObject().activeSelf(), i < 6);
    }
    EXPECT_EQ(mode->limitConditionLabel->text(), "life bazhentu_reduce 15.5%");
}

TEST_F(BaZhenTuWindowTest, TheChestAnswersByStatusAndTheLastLayersClaimEndsWithItsNotice)
{
    // Layer 7 is the last and not yet passed, so its chest has status 0 and a click ends in a
    // toast.
    BaZhenTuWindowMode* mode = OpenWith(Reply(8, 8, 7, 7));
    ASSERT_NE(mode, nullptr);
    mode->OnRewardBtnZevClick(Variant());
    EXPECT_EQ(toasts, std::vector<std::string>{"bazhentu_rewardCanNotReceive"});
    EXPECT_EQ(server->Count("BahZhenTuLayerReward"), 0);
    mode->layerResp->status = 1;
    mode->OnRewardBtnZevClick(Variant());
    const auto* ask = Request<ZevBaZhenTuReq>("BahZhenTuLayerReward");
    ASSERT_NE(ask, nullptr);
    // The layer travels as text and by its index from 0, not by the number in the title.
    EXPECT_EQ(ask->layerId, "7");
    auto reply = MakeRef<ZevBaZhenTuRewardResp>();
    reply->success = true;
    reply->rewardItems = List<Ref<ZevRewardItem>>::New();
    auto silver = MakeRef<ZevRewardItem>();
    silver->itemName = Text("silver");
    silver->count = 300;
    reply->rewardItems.Add(silver);
    server->Reply<ZevBaZhenTuRewardResp>("BahZhenTuLayerReward", reply);
    Settle();
    ASSERT_EQ(received.size(), 1u);
    // Leaves just the alerts raised by closing the popup, which is what marks the chest as
    // claimed.
    alerts.clear();
    received[0].close(); // the popup's close button
    EXPECT_EQ(mode->layerResp->status, 2);
    EXPECT_EQ(alerts, std::vector<std::string>{"tip/bazhentu_hasPassed"});
    // Index 7 has no successor, so the claim ends in the notice and asks for no next layer.
    EXPECT_EQ(server->Count("BaZhenTuNextLayer"), 0);
}

TEST_F(BaZhenTuWindowTest, TheFormationsFightReachesTheLauncherAsAPvpBattle)
{
    Cover();
    BaZhenTuWindowMode* mode = OpenWith(Reply(8, 8, 0, 0));
    ASSERT_NE(mode, nullptr);
    // Picks an array other than the first, so the ids checked below cannot match by default.
    mode->ZevOnSelectClick(3, mode->layerResp->arrayInfo[3]);
    mode->OnFightBtnZevClick(Variant());
    Settle();
    RecordingWindow* formation = Showing(FormationStandIn);
    ASSERT_NE(formation, nullptr);
    ASSERT_EQ(formation->receivedPars.Count(), 5u);
    EXPECT_EQ(formation->receivedPars[4].AsString(), "life bazhentu_reduce 15.5%");
    // The first inner list is the line-up chosen in the formation window. It has to win over
    // "wujiang_a" from the server's reply.
    mode->ZevOnFormationFight(VariantList{Variant(VariantList{Variant("wujiang_b")}), Variant(VariantList{})});
    // The launcher appears after the loading fade, so the frames must run past it.
    StepFrames(ZevBattleLoading::fadeFrame + 2);
    Settle();
    RecordingWindow* launcher = Showing(LauncherStandIn);
    ASSERT_NE(launcher, nullptr);
    ASSERT_EQ(launcher->receivedPars.Count(), 5u);
    const auto req = launcher->receivedPars[0].AsShared<ZveBaZhenTuFightReq>();
    ASSERT_TRUE(req);
    EXPECT_EQ(req->curLayer, 0);
    EXPECT_EQ(req->guanQiaId, 3);
    EXPECT_EQ(req->wuJiangs[0], "wujiang_b");
    EXPECT_EQ(req->bossID, "boss_x");
    EXPECT_EQ(launcher->receivedPars[1].AsString(), "opp_0_3");
    // Compared by pointer: parameters 0 and 4 carry the same request object.
    EXPECT_EQ(launcher->receivedPars[4].AsShared<ZveBaZhenTuFightReq>().get(), req.get());
}
TEST_F(BaZhenTuWindowTest, APrayerNamesTheLayerByIndexAndASweepReadsTheStateAgainOnceItsPopupCloses)
{
    // Layer 2 is open and layers 0 to 2 are passed, so one step back lands on a layer that can be
    // swept.
    BaZhenTuWindowMode* mode = OpenWith(Reply(8, 8, 2, 3));
    ASSERT_NE(mode, nullptr);
    ASSERT_TRUE(engine.RunUntil([&] { return !mode->Turning(); }, testing::DefaultFrameBound));
    alerts.clear();
    mode->OnPrayBtnZevClick(Variant());
    ASSERT_EQ(alerts, std::vector<std::string>{"tip/bazhentu_prayTip/20"});
    EXPECT_EQ(server->Count("changeGateLimitInfo"), 0) << "nothing before the confirmation";
    ASSERT_TRUE(lastSure);
    // Runs the stored confirmation, as pressing the sure button would.
    lastSure();
    const auto* pray = Request<ZevBaZhenTuReq>("changeGateLimitInfo");
    ASSERT_NE(pray, nullptr);
    EXPECT_EQ(pray->layerId, "2");
    auto prayed = MakeRef<ZevChangeGateLimitInfoResp>();
    prayed->success = true;
    prayed->price = 40;
    prayed->baZhenTuLayer = MakeRef<ZevBaZhenTuLayer>();
    prayed->baZhenTuLayer->CopyFrom(mode->layerResp);
    // Array 0 is the selected one, so its new condition must show in the label once the reply is
    // bound.
    prayed->baZhenTuLayer->arrayInfo[0]->buffOrDebuffEffects->clear();
    prayed->baZhenTuLayer->arrayInfo[0]->buffOrDebuffEffects.Add(Effect(3, "0.2"));
    server->Reply<ZevChangeGateLimitInfoResp>("changeGateLimitInfo", prayed);
    Settle();
    // The reply's price replaces the 20 in the held state.
    EXPECT_EQ(mode->myResp->price, 40);
    EXPECT_EQ(mode->limitConditionLabel->text(), "life bazhentu_add 20%");

    // A passed layer's array is swept after a confirmation; the popup's close reads the state again.
    mode->OnLastStoreyBtnZevClick(Variant());
    ASSERT_EQ(mode->curLayerIndex, 1);
    // A passed array in a passed layer cannot be swept, so it is reopened first.
    mode->arrayResp->isPass = false;
    alerts.clear();
    mode->OnFightBtnZevClick(Variant());
    ASSERT_EQ(Showing(FormationStandIn), nullptr) << "a passed layer sweeps instead of fighting";
    ASSERT_TRUE(lastSure);
    lastSure();
    const auto* sweep = Request<ZevBaZhenTuSaoDangReq>("BaZhenTuSaoDang");
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->curLayer, 1);
    EXPECT_EQ(sweep->guanQia, 0);
    auto swept = MakeRef<ZevBattleEndResp>();
    swept->isWin = true;
    auto drop = MakeRef<BattleDropItem>();
    drop->name = Text("silver");
    drop->count = 50;
    swept->items.Add(drop);
    auto sweptReply = MakeRef<ZevBattleEndRespExt>();
    sweptReply->resp = swept;
    server->Reply<ZevBattleEndRespExt>("BaZhenTuSaoDang", sweptReply);
    Settle();
    ASSERT_EQ(received.size(), 1u);
    ASSERT_EQ(received[0].items.size(), 1u);
    EXPECT_EQ(received[0].items[0].first, "silver");
    // Opening the window already sent this request, so the difference is checked rather than a
    // total.
    const int before = server->Count("initBaZhenTu");
    received[0].close();
    EXPECT_EQ(server->Count("initBaZhenTu"), before + 1);
}
} // namespace zev::testing
