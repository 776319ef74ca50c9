/*
 * Plays a small battle to the test HUD over the message bus and checks what each message leaves
 * behind. The fixture installs the style table, builds the scene objects, runs Init and waits for
 * the card's assets, so the tests need only a few frames for a card to appear. Announce and Damage
 * send the messages the HUD's handlers listen to. The long test runs its phases in order, each
 * building on the state left by those before.
 */
#include "battle/units/soldier_life.h"
#include "battle/view/hud/hud_testing.h"
#include "battle/view/hud/test_battle_zev_ui_manager.h"
#include "battle/view/hud/zev_fight_wu_jiang.h"
#include "core/global_delegate.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/slider.h"
#include "ui/hud/hud_title.h"
#include "ui/hud/zev_hud_text.h"

#include <gtest/gtest.h>

namespace zev
{
namespace
{
class TestHudTest : public testing::BattleHudTest
{
protected:
    // The order counts: comboRoot is assigned before Init, which hides it, and the HUD gets a
    // parent first because Init puts the UI root component there.
    void SetUp() override
    {
        BattleHudTest::SetUp();
        testing::HudInfoTable styles;
        for (int32_t k = 0; k < 8; ++k)
        {
            styles.Row("r" + std::to_string(k), "0", k, 0, 0);
            styles.Row("b" + std::to_string(k), "1", k, 0, 0);
        }
        UseTables({styles.Def()});
        BindHudInfo();
        GameObject& uiRoot = engine.CreateObject("UIRoot");
        cards = &engine.CreateObject("cards");
        cards->transform().SetParent(&uiRoot.transform(), false);
        combo = &engine.CreateObject("combo");
        GameObject& object = engine.CreateObject("TestBattle");
        object.transform().SetParent(&uiRoot.transform(), false);
        hud = &object.AddComponent<TestBattleZevUIManager>();
        hud->wuJiangParent = Handle<GameObject>(*cards);
        hud->comboRoot = Handle<GameObject>(*combo);
        hud->startX = 300;
        hud->Init();
        // Set after Init, which would otherwise replace it with the battle camera's own if there
        // is one.
        hud->battleCamera = Handle<Camera>(*mainCamera);
        ASSERT_TRUE(
            engine.RunUntil([this] { return cache->IsCached("ui_item_battlewujiang"); }, testing::DefaultFrameBound));
    }

    void Announce(int32_t id, Soldier& unit) { bus->Broadcast(id, Variant(Handle<Soldier>(unit))); }
    // The amount must arrive in the third slot of the payload, where DecreaseBlood reads it.
    void Damage(Soldier& unit, int32_t amount)
    {
        bus->Broadcast(MsgDef::Notify_DecreaseBlood,
                       life::DecreaseBloodPayload(unit, Soldier::HitDamType::Normal, amount));
    }

    GameObject* cards = nullptr;
    GameObject* combo = nullptr;
    TestBattleZevUIManager* hud = nullptr;
};
} // namespace

TEST_F(TestHudTest, FollowsAScriptedBattleFromTheFirstUnitToTheEnd)
{
    EXPECT_FALSE(combo->activeSelf());
    Soldier& guanyu = Standing(CampType::Red, 1000, 1, "guanyu");
    Soldier& zhaoyun = Standing(CampType::Red, 1000, 1, "zhaoyun");
    Soldier& soldier = Standing(CampType::Red, 100, 0, "bing");
    Soldier& lvbu = Standing(CampType::Black, 2000, 1, "lvbu");
    for (Soldier* unit : {&guanyu, &zhaoyun, &soldier, &lvbu})
        Announce(MsgDef::Notify_SoldierCreate, *unit);
    // Cards are made in an asset callback, which may come later than the message, so a few frames
    // pass before the check.
    engine.RunFrames(2);
    for (Soldier* unit : {&guanyu, &zhaoyun, &soldier, &lvbu})
    {
        SCOPED_TRACE(unit->gameObject().name);
        EXPECT_NE(texts->HolderOf(&unit->gameObject()), nullptr);
        EXPECT_NE(titles->HolderOf(&unit->gameObject()), nullptr);
    }
    // Only the player's generals get cards, 120 apart from startX.
    ASSERT_EQ(hud->fightWuJiangs.size(), 2u);
    EXPECT_EQ(hud->CardOf(&guanyu)->transform().localPosition().x, 300);
    EXPECT_EQ(hud->CardOf(&zhaoyun)->transform().localPosition().x, 180);
    EXPECT_EQ(hud->CardOf(&guanyu)->transform().parent(), &cards->transform());
    EXPECT_EQ(hud->CardOf(&lvbu), nullptr);
    EXPECT_EQ(hud->CardOf(&soldier), nullptr);

    // Hits: the card and the bar follow, texts rise over the unit, enemy hits count a combo.
    Damage(guanyu, 250);
    // 1000 less 250 leaves 750 of 1000.
    EXPECT_FLOAT_EQ(hud->CardOf(&guanyu)->blood->value(), 0.75f);
    EXPECT_TRUE(titles->HolderOf(&guanyu.gameObject())->gameObject().activeSelf());
    GlobalDelegate::showFightHUDText(Handle<Soldier>(guanyu), true, FightHUDInfoType::Hit, 250);
    ZevHUDText* guanyuTexts = texts->HolderOf(&guanyu.gameObject());
    ASSERT_TRUE(
        engine.RunUntil([guanyuTexts] { return guanyuTexts->ZevactiveCnt() == 1; }, testing::DefaultFrameBound));
    Damage(soldier, 10); // no card: only its bar
    EXPECT_TRUE(titles->HolderOf(&soldier.gameObject())->gameObject().activeSelf());
    Damage(lvbu, 100);
    Damage(lvbu, 100);
    EXPECT_EQ(hud->comboCount, 2);
    // Hits only count the combo and do not show its root, so the test shows it by hand to see it
    // hidden again.
    combo->SetActive(true);
    engine.RunFrames(85); // 2.83 s
    EXPECT_EQ(hud->comboCount, 2);
    // 91 frames in all are about 3.03 s, just past the 3 s limit.
    engine.RunFrames(6);
    EXPECT_EQ(hud->comboCount, 0);
    EXPECT_FALSE(combo->activeSelf());

    // A death takes the bar, the vanishing the texts.
    Announce(MsgDef::Notify_SoldierDead, lvbu);
    EXPECT_EQ(titles->HolderOf(&lvbu.gameObject()), nullptr);
    EXPECT_NE(texts->HolderOf(&lvbu.gameObject()), nullptr);
    Announce(MsgDef::Notify_SoldierVanish, lvbu);
    EXPECT_EQ(texts->HolderOf(&lvbu.gameObject()), nullptr);

    // The end: every unit's texts and the cards go, and later damage reaches no card.
    bus->Broadcast(MsgDef::Notify_BattleEnd, Variant());
    EXPECT_TRUE(hud->fightWuJiangs.empty());
    EXPECT_EQ(texts->HolderOf(&guanyu.gameObject()), nullptr);
    EXPECT_EQ(texts->HolderOf(&soldier.gameObject()), nullptr);
    Damage(guanyu, 100);
    // One frame lets the destroyed cards leave their parent before its children are counted.
    engine.RunFrames(1);
    EXPECT_EQ(cards->transform().childCount(), 0);

    // A later battle's cards go on further left.
    Announce(MsgDef::Notify_SoldierCreate, zhaoyun);
    engine.RunFrames(2);
    ASSERT_EQ(hud->fightWuJiangs.size(), 1u);
    // Two cards were placed before, so the third stands at 300 less 240.
    EXPECT_EQ(hud->CardOf(&zhaoyun)->transform().localPosition().x, 60);
}

// Disabling unsubscribes the handlers. The two frames are as many as the cards get to appear in
// the test above, so an empty list here is not just a matter of looking too early.
TEST_F(TestHudTest, ADisabledHudFollowsNothing)
{
    hud->SetEnabled(false);
    Soldier& guanyu = Standing(CampType::Red, 1000, 1, "guanyu");
    Announce(MsgDef::Notify_SoldierCreate, guanyu);
    engine.RunFrames(2);
    EXPECT_EQ(texts->HolderOf(&guanyu.gameObject()), nullptr);
    EXPECT_TRUE(hud->fightWuJiangs.empty());
}
} // namespace zev
