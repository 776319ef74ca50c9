// The fight record and fight box windows from the shipped templates against a scripted server: the record rows,
// the held boxes from the inventory, and the one request that opens them all.

#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "nationwar/countrywar/country_war_fight_record_item.h"
#include "nationwar/countrywar/country_war_fight_record_list.h"
#include "nationwar/countrywar/country_war_fight_record_zev_ui_manager.h"
#include "nationwar/countrywar/country_war_fight_reward_zev_ui_manager.h"
#include "nationwar/tasks/tasks_testing.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "ui/popups/zev_received_item_prop.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// The name, the time and the forces are fixed so the tests can spell out whole row texts; only
// attack or defence, the result and the level differ.
Ref<CountryWarFightRecord> Record(bool isAttack, bool isWin, int32_t enemyLevel)
{
    auto r = MakeRef<CountryWarFightRecord>();
    r->isAttack = isAttack;
    r->isWin = isWin;
    r->enemyLevel = enemyLevel;
    r->enemyNickName = Text("Lu Bu");
    r->timeString = Text("12:30");
    r->loseForce = 40;
    r->enemyLoseForce = 70;
    return r;
}

class CountryWarFightWindowsTest : public TasksTest
{
protected:
    CountryWarFightRecordZevUIManager* OpenRecords(const List<Ref<CountryWarFightRecord>>& records)
    {
        // Opening through the helper includes its status check, which shows no window unless the
        // status is below 1.
        CountryWarHelper::ShowWindow(Current(), Text("ui_win_CountryWarFightRecord"), UIManager::Pars::New(), false,
                                     nullptr);
        // The request goes out only after the row template is loaded, so frames are run until the
        // server sees it. Replying sooner would find no open request. Null on reaching the bound
        // makes the caller's ASSERT_TRUE fail.
        if (!engine.RunUntil([this] { return server->Open("CountryWarFightRecord") != nullptr; }, DefaultFrameBound))
            return nullptr;
        auto resp = MakeRef<CountryWarFightRecordResp>();
        resp->fightRecords = records;
        server->Reply("CountryWarFightRecord", resp);
        Settle();
        return Window<CountryWarFightRecordZevUIManager>("ui_win_CountryWarFightRecord");
    }

    CountryWarFightRewardZevUIManager* OpenRewards(std::initializer_list<const char*> ids)
    {
        // ZevDoInitShow reads the ids as a shared List<Text> at argument 0, so they are wrapped
        // the same way here.
        auto list = std::make_shared<List<Text>>(List<Text>::New());
        for (const char* id : ids)
            list->Add(Text(id));
        auto pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(list));
        return Open<CountryWarFightRewardZevUIManager>("ui_win_CountryWarFightReward", pars);
    }

    void Hold(const char* id, int32_t count)
    {
        auto stack = MakeRef<ZevPackageItemInfo>();
        stack->itemId = Text(id);
        stack->count = count;
        // Puts the stack into the facade's inventory as an items reply would, so the window finds
        // its boxes without a request of its own.
        testing::FoldItemsReply(*facade, List<Ref<ZevPackageItemInfo>>{stack});
    }

    static bool Tappable(const Handle<GameObject>& button)
    {
        // A missing button or collider counts as not tappable, so a true result also proves that
        // both exist.
        const GameObject* b = button.Get();
        const auto* collider = b ? b->GetComponent<ui::BoxCollider>() : nullptr;
        return collider && collider->enabled();
    }
};

TEST_F(CountryWarFightWindowsTest, RecordRowsShowResultOpponentLevelAndDescriptions)
{
    // Two records reach both sides of the row's choices: a won attack on an opponent of level 0,
    // which shows the placeholder, and a lost defence against level 35.
    auto records = List<Ref<CountryWarFightRecord>>::New();
    records.Add(Record(true, true, 0));
    records.Add(Record(false, false, 35));
    auto* w = OpenRecords(records);
    ASSERT_TRUE(w);
    const auto rows = w->m_FightRecordList->ZevItems();
    ASSERT_EQ(rows.size(), 2u);
    auto* npc = rows[0]->GetComponent<CountryWarFightRecordItem>();
    auto* defended = rows[1]->GetComponent<CountryWarFightRecordItem>();
    ASSERT_TRUE(npc && defended);
    EXPECT_EQ(npc->m_OpponentLevel->text(), "Lv??");
    EXPECT_EQ(npc->m_BattleResult->text(), "Won");
    EXPECT_EQ(npc->m_FightDesc->text(), "12:30 attacked Lu Bu");
    EXPECT_EQ(npc->m_BattleSituationDesc->text(), "lost 40 / 70");
    EXPECT_EQ(defended->m_OpponentLevel->text(), "Lv35");
    EXPECT_EQ(defended->m_BattleResult->text(), "Lost");
    EXPECT_EQ(defended->m_FightDesc->text(), "12:30 held against Lu Bu");
}

TEST_F(CountryWarFightWindowsTest, AnEmptyRecordListShowsNoRowsAndAResultTextWithoutSplitStandsForBoth)
{
    auto* w = OpenRecords(List<Ref<CountryWarFightRecord>>::New());
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->m_FightRecordList->ZevItems().empty());
    // Called directly, since the localised text used by the other test does split into "Won" and
    // "Lost".
    EXPECT_EQ(CountryWarFightRecordItem::ResultTexts("Done"), (std::vector<std::string>{"Done", "Done"}));
}

TEST_F(CountryWarFightWindowsTest, HeldBoxesAreListedAndOpeningSendsOneRequestAndShowsWhatTheyGave)
{
    // Only the second of the two ids asked for is held, so a single row shows that kinds with none
    // in stock are left out.
    Hold("item_fightbox_b", 3);
    auto* w = OpenRewards({"item_fightbox_a", "item_fightbox_b"});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->m_RewardItems.Count(), 1u);
    EXPECT_EQ(w->m_RewardItems[0]->itemName.str(), "item_fightbox_b");
    EXPECT_EQ(w->m_RewardItems[0]->count, 3);
    EXPECT_TRUE(Tappable(w->m_OpenBtn));

    // One general is known before the first opening, so the expected names are not empty and an
    // early read can be told from a late one.
    auto g = MakeRef<WuJiangBase>();
    g->name = Text("wujiang_old");
    g->isWuJiang = true;
    testing::FoldGeneralsReply(*facade, List<Ref<WuJiangBase>>{g});
    // Two openings: the stack goes from 3 to 1 and then to 0. The row left after the first lets
    // the second click send its request, and the second round checks that a general gained in the
    // first now counts as known.
    for (int opening = 0; opening < 2; ++opening)
    {
        SCOPED_TRACE(opening);
        w->OnOpenBtnZevClick({});
        ASSERT_TRUE(server->Open("CountryWarOpenFightBox"));
        auto resp = MakeRef<CountryWarOpenFightBoxResp>();
        auto used = MakeRef<ZevPackageItemInfo>();
        used->itemId = Text("item_fightbox_b");
        used->count = opening == 0 ? 1 : 0;
        resp->packageItemInfos.Add(used);
        auto fresh = MakeRef<WuJiangBase>();
        fresh->name = Text("wujiang_new");
        fresh->isWuJiang = true;
        resp->wuJiangs.Add(fresh);
        resp->rewards.Add(Item("wujiang_new", 1));
        server->Reply("CountryWarOpenFightBox", resp);
        StepFrames(2);
        ASSERT_EQ(received.size(), static_cast<size_t>(opening + 1));
        // The names were read before the reply merged the new general: the popup treats it as new.
        EXPECT_EQ(received.back().names,
                  std::vector<std::string>(opening == 0 ? std::vector<std::string>{"wujiang_old"}
                                                        : std::vector<std::string>{"wujiang_old", "wujiang_new"}));
        EXPECT_EQ(w->m_ViewObj.Get(), popup);
    }
    EXPECT_EQ(w->m_RewardItems.Count(), 0u);
    EXPECT_FALSE(Tappable(w->m_OpenBtn));
    // With no rows left the click returns before the request, so the count stays at the 2 sent in
    // the loop.
    w->OnOpenBtnZevClick({});
    EXPECT_EQ(server->Count("CountryWarOpenFightBox"), 2);
}

TEST_F(CountryWarFightWindowsTest, AnOpeningThatGaveNothingToastsAndKeepsTheList)
{
    // The reply to come is empty, without rewards or changed stacks. The handler must return
    // before showing the popup, so received stays empty and the one row remains.
    Hold("item_fightbox_b", 2);
    auto* w = OpenRewards({"item_fightbox_b"});
    ASSERT_TRUE(w);
    w->OnOpenBtnZevClick({});
    server->Reply("CountryWarOpenFightBox", MakeRef<CountryWarOpenFightBoxResp>());
    StepFrames(2);
    EXPECT_EQ(toasts, std::vector<std::string>{"nothing inside"});
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(w->m_RewardItems.Count(), 1u);
}
} // namespace
} // namespace zev::testing
