/*
 * Tests how windows show strategist skills, boss heads and the tip for a pressed skill. The
 * fixture builds small windows out of list containers and named slots; a test binds ids, records
 * or formations and then reads sprites and visibility back from the slots. Binding by id may first
 * have to wait for the player's strategist data, while binding by record does not, and the request
 * count on the test server tells the two apart. The last tests press a slot or call the tip
 * directly and check its text, place and depth.
 */
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "generals/recruit/recruit_testing.h"
#include "generals/recruit/wise_skills_display_zev_ui_manager.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/wise_skill_slots.h"
#include "generals/skills/wiseskill_des_view.h"
#include "generals/skills/wiseskill_item_press_helper.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev
{
namespace
{
using testing::StrategistTest;

// A mode window as the stage detail screens derive it.
class SampleStageDetailZevUIManager final : public WiseSkillDisplayZevUIManager
{
};
// The counterpart for windows with several teams, where each list entry is a group of slots.
class SampleKingZevUIManager final : public WiseSkillsDisplayZevUIManager
{
};
ZEV_REGISTER_TYPE(SampleStageDetailZevUIManager).Base<WiseSkillDisplayZevUIManager>();
ZEV_REGISTER_TYPE(SampleKingZevUIManager).Base<WiseSkillsDisplayZevUIManager>();

class WiseSkillDisplayTest : public StrategistTest
{
protected:
    // Builds a slot with the two child sprites, under the names by which Part and Helper find them
    // again.
    GameObject& Slot(const std::string& name)
    {
        GameObject& slot = engine.CreateObject(name);
        for (const char* part : {"Sprite_icon", "Sprite_frame"})
        {
            GameObject& child = engine.CreateObject(part);
            child.transform().SetParent(&slot.transform());
            child.AddComponent<ui::Sprite>();
        }
        return slot;
    }
    // Expects a slot made by Slot, since the child and its sprite are used without a check.
    static ui::Sprite& Part(const Handle<GameObject>& slot, const char* part)
    {
        return *slot->transform().Find(part)->gameObject().GetComponent<ui::Sprite>();
    }
    // The press helper sits on the frame child, not on the slot itself. The result is null when no
    // tip was attached, which the tests use as a check.
    static WiseskillItemPressHelper* Helper(const Handle<GameObject>& slot)
    {
        return slot->transform().Find("Sprite_frame")->gameObject().GetComponent<WiseskillItemPressHelper>();
    }

    /// A window whose second container holds `skillSlots` slots and whose third holds `bossSlots`.
    template <class T> T& Window(size_t skillSlots, size_t bossSlots)
    {
        GameObject& root = engine.CreateObject("ui_win_sample");
        // The root stays inactive until the containers are filled and the window is added, so the
        // window wakes with its slots already in place.
        root.SetActive(false);
        // An empty placeholder: the window tells its containers apart by their order, and the
        // skills belong in the second.
        root.AddComponent<ObjectListContainer>();
        auto& skills = root.AddComponent<ObjectListContainer>();
        auto& bosses = root.AddComponent<ObjectListContainer>();
        for (size_t i = 0; i < skillSlots; ++i)
            skills.pars.emplace_back(Slot("skill" + std::to_string(i)));
        for (size_t i = 0; i < bossSlots; ++i)
            bosses.pars.emplace_back(Slot("boss" + std::to_string(i)));
        T& window = root.AddComponent<T>();
        root.SetActive(true);
        return window;
    }
    /// Six team groups of three slots each, and six boss slots.
    SampleKingZevUIManager& TeamWindow(size_t groups)
    {
        GameObject& root = engine.CreateObject("ui_win_teams");
        root.SetActive(false);
        root.AddComponent<ObjectListContainer>();
        auto& list = root.AddComponent<ObjectListContainer>();
        auto& bosses = root.AddComponent<ObjectListContainer>();
        // Each group adds one entry to both lists, so a window of 6 groups has 18 skill slots and
        // 6 boss slots.
        for (size_t g = 0; g < groups; ++g)
        {
            GameObject& group = engine.CreateObject("team" + std::to_string(g));
            auto& slots = group.AddComponent<ObjectListContainer>();
            for (int i = 0; i < 3; ++i)
                slots.pars.emplace_back(Slot("slot"));
            list.pars.emplace_back(group);
            bosses.pars.emplace_back(Slot("boss"));
        }
        auto& window = root.AddComponent<SampleKingZevUIManager>();
        root.SetActive(true);
        return window;
    }
    WiseskillDesView& TipView()
    {
        // The child names and the panel are what the view works with: the texts and type mark are
        // read back by the tests, and the panel carries the depth.
        GameObject& root = engine.CreateObject("WiseskillDesWindow");
        root.SetActive(false);
        root.AddComponent<ui::Panel>();
        for (const char* part : {"Sprite_type", "Label_triggerContent", "Label_effectContent"})
        {
            GameObject& child = engine.CreateObject(part);
            child.transform().SetParent(&root.transform());
            if (std::string_view(part).starts_with("Sprite"))
                child.AddComponent<ui::Sprite>();
            else
                child.AddComponent<ui::Label>();
        }
        auto& view = root.AddComponent<WiseskillDesView>();
        root.SetActive(true); // wakes and hides itself
        return view;
    }
    // Each inner vector becomes one formation, in the same order, so the index of a team is also
    // the index of its group in the window.
    static List<Ref<ZevFormation>> Formations(const std::vector<std::vector<Ref<ZevWiseSkillData>>>& teams)
    {
        auto list = List<Ref<ZevFormation>>::New();
        for (const auto& team : teams)
        {
            auto f = MakeRef<ZevFormation>();
            for (const auto& d : team)
                f->wiseSkillDatas.Add(d);
            list.Add(f);
        }
        return list;
    }
    // Counts the slots' own active flags, whatever the state of their parents.
    static int ShownSlots(const std::vector<Handle<GameObject>>& slots)
    {
        int n = 0;
        for (const auto& s : slots)
            n += s->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(WiseSkillDisplayTest, TwoIdsFillTwoOfThreeSlotsWithTheOwnRecordsFrames)
{
    AddSkill("101");
    // The arguments after the id are state, level and stage. The stage of 2 is what the frame of
    // slot 0 is checked against below.
    AddData("101", 2, 5, 2);
    auto& window = Window<SampleStageDetailZevUIManager>(3, 1);
    ASSERT_EQ(window._wiseSkillItems.size(), 3u);
    // Three skill slots are just enough for the player's row, so there is no enemy row.
    EXPECT_TRUE(window._enemySkillItems.empty());

    window.ZevInitWiseSkillInfo(List<Text>{Text("101"), Text("junshi_huogong")}, List<Text>(),
                                ZevWiseskillDesPanelOffset::Xianren);

    const auto& slots = window._wiseSkillItems;
    EXPECT_TRUE(slots[0]->activeSelf());
    EXPECT_TRUE(slots[1]->activeSelf());
    EXPECT_FALSE(slots[2]->activeSelf());
    EXPECT_EQ(Part(slots[0], "Sprite_icon").spriteName, "icon_101");
    EXPECT_EQ(Part(slots[1], "Sprite_icon").spriteName, "icon_huogong");
    EXPECT_EQ(Part(slots[0], "Sprite_frame").spriteName, ZevStarHelper::ZevWiseSkillFrameName(2).str());
    // No record of the player's: the first stage's frame.
    EXPECT_EQ(Part(slots[1], "Sprite_frame").spriteName, ZevStarHelper::ZevWiseSkillFrameName(0).str());
    // The helper got the id and the offset of the call, which the tip will need on a press.
    ASSERT_NE(Helper(slots[1]), nullptr);
    EXPECT_EQ(Helper(slots[1])->_itemId.str(), "junshi_huogong");
    EXPECT_EQ(Helper(slots[1])->_offset.y, 100);
    // The record added at the start is already cached, so binding by id finds its data without
    // asking the server.
    EXPECT_EQ(server->Count("InitWiseSkill"), 0);
}

TEST_F(WiseSkillDisplayTest, NoIdsHideEverySlotWithoutARequest)
{
    // Nothing cached: any wait would ask the server.
    auto& window = Window<SampleStageDetailZevUIManager>(3, 1);
    // A default-constructed list and an empty one made with New must both count as no ids.
    for (const List<Text>& ids : {List<Text>(), List<Text>::New()})
    {
        window.ZevInitWiseSkillInfo(ids, List<Text>(), ZevWiseskillDesPanelOffset::Xianren);
        EXPECT_EQ(ShownSlots(window._wiseSkillItems), 0);
    }
    EXPECT_EQ(server->Count("InitWiseSkill"), 0);
}

TEST_F(WiseSkillDisplayTest, IdsWaitHiddenForTheStrategistDataAndStayHiddenWhenItFails)
{
    auto& window = Window<SampleStageDetailZevUIManager>(3, 1);
    window.ZevInitWiseSkillInfo(List<Text>{Text("101")}, List<Text>(), ZevWiseskillDesPanelOffset::Xianren);
    // No answer has come yet, so the slot must not show a frame that could still change.
    EXPECT_EQ(ShownSlots(window._wiseSkillItems), 0);
    auto failed = MakeRef<ZevInitWiseSkillResp>();
    failed->code = -1;
    // A reply with code -1 counts as a failure and must not reveal the slots.
    server->Reply<ZevInitWiseSkillResp>("InitWiseSkill", failed);
    EXPECT_EQ(ShownSlots(window._wiseSkillItems), 0);

    // The failure leaves nothing cached, so the same call has to ask again, and the second reply
    // answers it.
    window.ZevInitWiseSkillInfo(List<Text>{Text("101")}, List<Text>(), ZevWiseskillDesPanelOffset::Xianren);
    auto loaded = MakeRef<ZevInitWiseSkillResp>();
    auto data = Data("101", 1, 1, 3);
    loaded->wiseSkillDatas.Add(data);
    server->Reply<ZevInitWiseSkillResp>("InitWiseSkill", loaded);
    EXPECT_EQ(ShownSlots(window._wiseSkillItems), 1);
    // The frame comes from the record in the reply, whose stage is 3.
    EXPECT_EQ(Part(window._wiseSkillItems[0], "Sprite_frame").spriteName,
              ZevStarHelper::ZevWiseSkillFrameName(3).str());
}

TEST_F(WiseSkillDisplayTest, RecordsBindAtOnceWithTheTablesFrameColourAndAnEnemyRowWhenThereIsOne)
{
    // Six skill slots split into rows, the enemy's having three; two boss slots give one to each
    // side.
    auto& window = Window<SampleStageDetailZevUIManager>(6, 2);
    ASSERT_EQ(window._enemySkillItems.size(), 3u);
    const List<Ref<ZevWiseSkillData>> own{Data("101", 1, 1, 4)};
    const List<Ref<ZevWiseSkillData>> enemy{Data("102", 1), Data("103", 1), Data("junshi_huogong", 1)};
    window.ZevInitWiseSkillData(own, enemy, ZevWiseskillDesPanelOffset::Friend);

    EXPECT_EQ(ShownSlots(window._wiseSkillItems), 1);
    EXPECT_EQ(ShownSlots(window._enemySkillItems), 3);
    // The table's colour of 101 is 1, whatever the record's own stage.
    EXPECT_EQ(Part(window._wiseSkillItems[0], "Sprite_frame").spriteName,
              ZevStarHelper::ZevWiseSkillFrameName(1).str());
    // Slot 1 of the enemy row holds 103, for which the expected table colour is 0.
    EXPECT_EQ(Part(window._enemySkillItems[1], "Sprite_frame").spriteName,
              ZevStarHelper::ZevWiseSkillFrameName(0).str());
    ASSERT_NE(Helper(window._enemySkillItems[0]), nullptr);
    // The helper keeps the enemy's record and not just an id, so the tip can describe the enemy's
    // skill instead of the player's.
    EXPECT_EQ(Helper(window._enemySkillItems[0])->_wiseskillData, enemy[0]);
    EXPECT_EQ(server->Count("InitWiseSkill"), 0);
}

TEST_F(WiseSkillDisplayTest, AWindowWithThreeSlotsIgnoresEnemyData)
{
    auto& window = Window<SampleStageDetailZevUIManager>(3, 1);
    // The player's list is empty and the enemy's has one record; that record must not spill into
    // the player's slots.
    window.ZevInitWiseSkillData(List<Ref<ZevWiseSkillData>>(), List<Ref<ZevWiseSkillData>>{Data("101", 1)},
                                ZevWiseskillDesPanelOffset::Friend);
    EXPECT_EQ(ShownSlots(window._wiseSkillItems), 0);
    EXPECT_TRUE(window._enemySkillItems.empty());
    // The single boss slot goes to the player, so the enemy's handle stays empty.
    EXPECT_FALSE(window.enemyBossItem);
}

TEST_F(WiseSkillDisplayTest, DontShowAttachesNoTipAndSaysSo)
{
    auto& window = Window<SampleStageDetailZevUIManager>(3, 1);
    // The capture has to exist before the bind, as the message is logged during it.
    LogCapture log;
    window.ZevInitWiseSkillData(List<Ref<ZevWiseSkillData>>{Data("101", 1)}, List<Ref<ZevWiseSkillData>>(),
                                ZevWiseskillDesPanelOffset::DontShow);
    // Leaving out the tip must not hide the skill itself.
    EXPECT_TRUE(window._wiseSkillItems[0]->activeSelf());
    EXPECT_EQ(Helper(window._wiseSkillItems[0]), nullptr);
    EXPECT_TRUE(log.Contains("tipsOffset is zero,do not show tips!"));
}

TEST_F(WiseSkillDisplayTest, EnemyTeamsHideByTheOpponentsRankFromTheLast)
{
    // One cached record is enough for the binds by id below to run at once instead of waiting for
    // the server.
    AddData("101", 1);
    auto& window = TeamWindow(6);
    ASSERT_EQ(window._enemySkillParents.size(), 3u);
    const auto teams = Formations({{Data("101", 1)}, {Data("101", 1)}, {Data("101", 1)}});
    struct Case
    {
        int32_t rank;
        std::vector<bool> enemyShown;
    };
    // Rank 1 hides all three enemy teams, 30 hides the last two and 120 the last one. Rank 301,
    // and the values 0 and -1, hide none.
    const Case cases[] = {{1, {false, false, false}}, {30, {true, false, false}}, {120, {true, true, false}},
                          {301, {true, true, true}},  {-1, {true, true, true}},   {0, {true, true, true}}};
    // The cases share one window, so they also check that a team hidden by one bind comes back in
    // the next: the first enemy team is hidden at rank 1 and shown at 30.
    for (const Case& c : cases)
    {
        window.ZevInitWiseSkillInfo(teams, teams, ZevWiseskillDesPanelOffset::WangzheOpp, c.rank);
        for (size_t t = 0; t < 3; ++t)
        {
            const auto own = WiseSkillSlots::TeamSlots(window._myWiseSkillParents[t]);
            const auto enemy = WiseSkillSlots::TeamSlots(window._enemySkillParents[t]);
            // Each formation has one record, so a visible team shows one of its three slots. The
            // player's teams ignore the rank.
            EXPECT_EQ(ShownSlots(own), 1) << "rank " << c.rank << " own team " << t;
            EXPECT_EQ(ShownSlots(enemy), c.enemyShown[t] ? 1 : 0) << "rank " << c.rank << " enemy team " << t;
        }
    }
}

TEST_F(WiseSkillDisplayTest, MissingFormationsLeaveTheirTeamsHidden)
{
    AddData("101", 1);
    auto& window = TeamWindow(3);
    // Three groups are used up by the player's teams, which leaves none for an enemy side.
    EXPECT_TRUE(window._enemySkillParents.empty());
    // One formation is given for three groups: the first fills two of its slots, the other two
    // groups have no data. The rank of -1 hides no team.
    window.ZevInitWiseSkillInfo(Formations({{Data("101", 1, 1, 2), Data("102", 1)}}), List<Ref<ZevFormation>>(),
                                ZevWiseskillDesPanelOffset::WangzheUI, -1);
    const auto first = WiseSkillSlots::TeamSlots(window._myWiseSkillParents[0]);
    EXPECT_EQ(ShownSlots(first), 2);
    // A team's frame is its record's own stage.
    EXPECT_EQ(Part(first[0], "Sprite_frame").spriteName, ZevStarHelper::ZevWiseSkillFrameName(2).str());
    EXPECT_EQ(ShownSlots(WiseSkillSlots::TeamSlots(window._myWiseSkillParents[1])), 0);
    EXPECT_EQ(ShownSlots(WiseSkillSlots::TeamSlots(window._myWiseSkillParents[2])), 0);
}

// Each count maps to one rank out of the range that hides that many teams: 5 stands for the same
// two hidden teams as rank 30 in the test above, and 100 for the same single one as 120.
TEST(WiseSkillsDisplayRankTest, TheCrossServerHiddenTeamsMapToRanks)
{
    EXPECT_EQ(WiseSkillsDisplayZevUIManager::RankOfHiddenTeams(3), 1);
    EXPECT_EQ(WiseSkillsDisplayZevUIManager::RankOfHiddenTeams(2), 5);
    EXPECT_EQ(WiseSkillsDisplayZevUIManager::RankOfHiddenTeams(1), 100);
    EXPECT_EQ(WiseSkillsDisplayZevUIManager::RankOfHiddenTeams(0), -1);
    // Each mapped rank hides exactly the count it came from.
    for (int32_t hidden : {0, 1, 2, 3})
        EXPECT_EQ(WiseSkillSlots::HiddenTeams(WiseSkillsDisplayZevUIManager::RankOfHiddenTeams(hidden)), hidden);
}

TEST_F(WiseSkillDisplayTest, BossHeadsGoGreyOnBothSidesWhileTheBeastIsUnderfed)
{
    auto& window = Window<SampleStageDetailZevUIManager>(6, 2);
    // Underfed comes first, so the second pass also checks that grey heads get their normal atlas
    // back on the same window.
    for (const int32_t feed : {0, 1})
    {
        // The feed must be set before the bind, because the atlas is chosen during it.
        FeedBeast(feed);
        window.InitBossItemInfo(Text("boss_tiger"), Text("boss_wolf"));
        const char* atlas = feed < 1 ? "atlas_headGray" : "atlas_head";
        EXPECT_EQ(Part(window.bossItem, "Sprite_icon").atlas, atlas);
        EXPECT_EQ(Part(window.bossItem, "Sprite_icon").spriteName, "head_tiger");
        EXPECT_EQ(Part(window.enemyBossItem, "Sprite_icon").atlas, atlas);
        EXPECT_EQ(Part(window.enemyBossItem, "Sprite_icon").spriteName, "head_wolf");
        EXPECT_EQ(Part(window.enemyBossItem, "Sprite_frame").spriteName, ZevStarHelper::ZevGetHeadFrameName(2).str());
        // Only the underfed pass checks the frame's atlas; the sprite names are the same in both
        // passes.
        if (feed < 1)
        {
            EXPECT_EQ(Part(window.bossItem, "Sprite_frame").atlas, "atlas_headGray");
        }
    }
    window.InitBossItemInfo(Text(""), Text());
    EXPECT_FALSE(window.bossItem->activeSelf());
    EXPECT_FALSE(window.enemyBossItem->activeSelf());
}

TEST_F(WiseSkillDisplayTest, EveryTeamsBossSlotShowsTheSameBoss)
{
    auto& window = TeamWindow(6);
    // One call with one boss per side has to fill the slot of each team.
    window.InitBindBossItemsInfo(Text("boss_tiger"), Text("boss_wolf"));
    for (const auto& slot : window.bossItems)
        EXPECT_EQ(Part(slot, "Sprite_icon").spriteName, "head_tiger");
    for (const auto& slot : window.enemyBossItems)
        EXPECT_EQ(Part(slot, "Sprite_icon").spriteName, "head_wolf");
}

TEST_F(WiseSkillDisplayTest, ATipByIdDescribesTheOwnRecordAndARecordOnceSetWins)
{
    AddSkill("101", 1);
    AddData("101", 1, 3);
    WiseskillDesView& tip = TipView();
    EXPECT_FALSE(tip.gameObject().activeSelf());
    GameObject& pressed = engine.CreateObject("pressed");
    // The position and the size are odd enough to tell where the tip's place and the collider's
    // size come from.
    pressed.transform().SetPosition(Vector3{10, 20, 0});
    pressed.AddComponent<ui::Sprite>().SetSize(60, 40);

    WiseSkillRules::AddPressHelper(Text("101"), &pressed, ZevWiseskillDesPanelOffset::MeleePvp);
    auto* helper = pressed.GetComponent<WiseskillItemPressHelper>();
    ASSERT_NE(helper, nullptr);
    auto* box = pressed.GetComponent<ui::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The collider takes the size of the sprite, so the whole picture reacts to a press.
    EXPECT_EQ(box->size.x, 60);
    EXPECT_EQ(box->size.y, 40);

    // The tip was not passed to the helper, which has to find the view by itself.
    helper->OnPress(true);
    EXPECT_TRUE(tip.gameObject().activeSelf());
    EXPECT_EQ(tip._effectContent->text(), "Heals 7+1"); // the player's level 3
    EXPECT_EQ(tip._triggerContent->text(), "In the middle");
    EXPECT_EQ(tip._type->spriteName, "ui_com_jsj03");
    // The offset of this kind of window moves the tip by -120 and +50 from the pressed object: 10
    // - 120 is -110, and 20 + 50 is 70.
    EXPECT_EQ(tip.transform().position().x, -110);
    EXPECT_EQ(tip.transform().position().y, 70);
    helper->OnPress(false);
    EXPECT_FALSE(tip.gameObject().activeSelf());

    // A foreign row's record, then an id again: the record still speaks.
    WiseSkillRules::AddPressHelper(Data("101", 0), &pressed, ZevWiseskillDesPanelOffset::MeleePvp);
    WiseSkillRules::AddPressHelper(Text("101"), &pressed, ZevWiseskillDesPanelOffset::MeleePvp);
    // Adding again must update the helper already there. A second one would answer the same press,
    // and the pointer held here would no longer be the only helper.
    EXPECT_EQ(pressed.GetComponents<WiseskillItemPressHelper>().size(), 1u);
    helper->OnPress(true);
    // The record set in between has state 0, so its inactive text wins over the player's own level
    // 3.
    EXPECT_EQ(tip._effectContent->text(), "Inactive 101");
}

TEST_F(WiseSkillDisplayTest, ATipWithoutTheOwnRecordShowsTheInactiveText)
{
    WiseskillDesView& tip = TipView();
    GameObject& pressed = engine.CreateObject("pressed");
    // Shown directly, without a helper, for a skill the player has no record of.
    tip.Show(Text("junshi_huogong"), &pressed, ZevWiseskillDesPanelOffset::Pvp);
    EXPECT_EQ(tip._effectContent->text(), "Burns the camp once learnt");
    EXPECT_EQ(tip._type->spriteName, ""); // no cached skill: no type mark
}

TEST_F(WiseSkillDisplayTest, TheTipTakesTheTopDepthAgainAfterADisplayWindowWentAway)
{
    GameObject& controllerObject = engine.CreateObject("UIRoot");
    auto& controller = controllerObject.AddComponent<UIController>();
    auto& first = Window<SampleStageDetailZevUIManager>(3, 1);
    first.gameObject().AddComponent<ui::Panel>().depth = 10;
    // The tip finds the current window through the controller, so swapping this handle stands for
    // opening another window.
    controller.uiManager = Handle<UIManager>(first);
    WiseskillDesView& tip = TipView();
    GameObject& pressed = engine.CreateObject("pressed");

    tip.Show(Text("101"), &pressed, ZevWiseskillDesPanelOffset::Pvp);
    // The tip lies 5 above the depth offset of the current window.
    const int32_t firstDepth = UIDelegate::DepthOffsetOf(Handle<GameObject>(first.gameObject())) + 5;
    EXPECT_EQ(tip._panel->depth, firstDepth);

    auto& second = Window<SampleStageDetailZevUIManager>(3, 1);
    second.gameObject().AddComponent<ui::Panel>().depth = 60;
    controller.uiManager = Handle<UIManager>(second);
    tip.Show(Text("101"), &pressed, ZevWiseskillDesPanelOffset::Pvp);
    EXPECT_EQ(tip._panel->depth, firstDepth); // kept until a display window goes away

    // The first window is no longer the current one, yet its leaving is what makes the tip take
    // its depth anew on the next show.
    first.ZevDeActive();
    tip.Show(Text("101"), &pressed, ZevWiseskillDesPanelOffset::Pvp);
    EXPECT_EQ(tip._panel->depth, UIDelegate::DepthOffsetOf(Handle<GameObject>(second.gameObject())) + 5);
    // Makes sure the two windows really give different depths; were they equal, the check for the
    // kept depth would prove nothing.
    EXPECT_NE(tip._panel->depth, firstDepth);
}
} // namespace
} // namespace zev
