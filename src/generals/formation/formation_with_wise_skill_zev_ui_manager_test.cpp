/*
 * Drives the formation window through its strategist skills: which stored ids are chosen at load,
 * what a tap on a list row or slot does, how the tabs filter and sort, and what the fight label
 * shows. The fixture puts a skills reply and a level into the player's fields, builds the object
 * tree the window reads, and then adds the window. Tests call window methods directly and judge
 * the result from the chosen ids, the slot items and the recorded toasts. Another line-up's skills
 * reach the window through a static list, which outlives a single window and so has to be emptied
 * between tests.
 */
#include "api/state_testing.h"
#include "engine/ui/sprite.h"
#include "generals/formation/formation_testing.h"
#include "generals/formation/formation_therion_item.h"
#include "generals/formation/formation_wise_skill_item.h"
#include "generals/formation/formation_with_wise_skill_zev_ui_manager.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wise_skills.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Ids = std::vector<std::string>;
using Screen = FormationWithWiseSkillZevUIManager<FormationWuJiangEx>;

// The default player is level 25 with open levels 1, 20 and 40, so slots 0 and 1 are open and slot
// 2 is closed. Tests that need another case change the level or swap the reply before they act.
class WiseFormationTest : public CityTest
{
protected:
    // The base set-up must run first, since the steps below already use the facade and the engine.
    // The window is added last, once the tree it reads is complete.
    void SetUp() override
    {
        CityTest::SetUp();
        auto reply = MakeRef<ZevInitWiseSkillResp>();
        for (int32_t level : {1, 20, 40})
            reply->openLevels.Add(level);
        // id, type, state, intensify level
        struct Skill
        {
            const char* id;
            int32_t type;
            int32_t state;
            int32_t intensify;
        };
        // The values are picked to separate the rules. s4 has the highest intensify level but
        // state 0, so it sorts first and still can't be chosen; s2 and s3 tie at 5, so their order
        // falls to the id. The type sits on the skill record and the state and level on the data
        // record, joined by skillId.
        for (const Skill& s : {Skill{"s1", 0, 1, 3}, Skill{"s2", 1, 1, 5}, Skill{"s3", 2, 1, 5}, Skill{"s4", 0, 0, 9}})
        {
            auto skill = MakeRef<ZevWiseSkill>();
            skill->skillId = Text(s.id);
            skill->type = s.type;
            reply->wiseSkills.Add(skill);
            auto data = MakeRef<ZevWiseSkillData>();
            data->skillId = Text(s.id);
            data->state = s.state;
            data->intensifyLevel = s.intensify;
            reply->wiseSkillDatas.Add(data);
        }
        testing::SetPlayerField(*facade, &FacadePlayerFields::wiseSkillResp, reply);
        SetPlayer(25, 1);

        GameObject& object = engine.CreateObject("ui_win_testwiseformation");
        object.AddComponent<ObjectListContainer>();
        // The page hangs in the second container of the window's object, so the order of the two
        // AddComponent calls matters.
        auto& second = object.AddComponent<ObjectListContainer>();
        GameObject& page = engine.CreateObject("page");
        second.pars.emplace_back(page);
        auto& pageObjects = page.AddComponent<ObjectListContainer>();
        // Four blank entries keep the positions in front of the slots: the strategist slots land
        // at 4 to 6 and the boss slot at 7.
        for (int32_t i = 0; i < 4; ++i)
            pageObjects.pars.emplace_back();
        for (int32_t i = 0; i < 3; ++i)
        {
            GameObject& slot = engine.CreateObject("slot");
            auto& looks = slot.AddComponent<ObjectListContainer>();
            looks.pars.emplace_back(engine.CreateObject("open"));
            looks.pars.emplace_back(engine.CreateObject("notOpen"));
            pageObjects.pars.emplace_back(slot);
        }
        GameObject& boss = engine.CreateObject("boss");
        boss.AddComponent<ObjectListContainer>().pars.emplace_back(engine.CreateObject("bossNotOpen"));
        pageObjects.pars.emplace_back(boss);
        screen = &object.AddComponent<Screen>();
        screen->formationInfo = MakeRef<FormationResp<FormationWuJiangEx>>();
    }

    void TearDown() override
    {
        // The list is static, so an id left here would hide that skill from the next test's
        // window.
        Screen::OtherFormationWiseSkillId()->clear();
        CityTest::TearDown();
    }

    static zev::List<Text> IdList(std::initializer_list<const char*> ids)
    {
        auto list = zev::List<Text>::New();
        for (const char* id : ids)
            list.Add(Text(id));
        return list;
    }
    // The reply is already in the player's fields, so the choice is complete on return and tests
    // can read it at once.
    void Init(std::initializer_list<const char*> ids) { screen->ZevInitWiseSkill(IdList(ids), 0, 0); }
    // Looks in the reply stored at the time of the call, so it follows a test that swapped the
    // reply. An unknown id gives a null Ref.
    Ref<ZevWiseSkillData> Data(const char* id) const
    {
        for (const auto& data : *facade->PlayerFields().wiseSkillResp->wiseSkillDatas)
            if (data->skillId.str() == id)
                return data;
        return {};
    }
    Ids Chosen() const
    {
        Ids ids;
        // Held in a local because a range-for over a dereferenced temporary would not keep the
        // handle alive during the loop.
        const zev::List<Text> chosen = screen->ZevGetFormationWiseSkillIds();
        for (const Text& id : *chosen)
            ids.push_back(id.str());
        return ids;
    }
    static Ids IdsOf(const zev::List<Ref<ZevWiseSkillData>>& datas)
    {
        Ids ids;
        for (const auto& data : *datas)
            ids.push_back(data->skillId.str());
        return ids;
    }
    bool SlotClosed(size_t i) const { return screen->_addWiseSkillItems[i]->_notOpen->activeSelf(); }

    Screen* screen = nullptr;
};

TEST_F(WiseFormationTest, TheWindowTakesItsStrategistSlotsAndBossSlotFromThePage)
{
    ASSERT_EQ(screen->_addWiseSkillItems.size(), 3u);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(screen->_addWiseSkillItems[static_cast<size_t>(i)]->Index, i);
    EXPECT_TRUE(screen->bossItem);
}

// At level 25 two slots are open, so s1 and s2 fit and s3 brings the toast and leaves the choice
// as it was.
TEST_F(WiseFormationTest, OpenSlotsFollowThePlayersLevelAndAFullSetRefusesAnother)
{
    Init({});
    EXPECT_EQ(screen->ZevGetOpenAddBtnNum(), 2);
    screen->ZevOnWiseSkillFormationItemZevClick(Data("s1"));
    screen->ZevOnWiseSkillFormationItemZevClick(Data("s2"));
    screen->ZevOnWiseSkillFormationItemZevClick(Data("s3"));
    EXPECT_EQ(Chosen(), (Ids{"s1", "s2"}));
    EXPECT_EQ(toasts, Ids{"wiseSkill_maxNum!"});
    EXPECT_FALSE(SlotClosed(1));
    EXPECT_TRUE(SlotClosed(2));
    EXPECT_EQ(screen->_addWiseSkillItems[1]->Data, Data("s2"));
}

// At level 0 no open level is reached, yet the count has a floor of 1. So s1 is accepted while
// slot 0 still shows as closed.
TEST_F(WiseFormationTest, BelowEveryOpenLevelOneSkillStillFits)
{
    SetPlayer(0, 1);
    Init({});
    EXPECT_EQ(screen->ZevGetOpenAddBtnNum(), 1);
    screen->ZevOnWiseSkillFormationItemZevClick(Data("s1"));
    EXPECT_EQ(Chosen(), Ids{"s1"});
    EXPECT_TRUE(SlotClosed(0));
}

TEST_F(WiseFormationTest, ASlotWithoutAnOpenLevelIsClosed)
{
    auto reply = MakeRef<ZevInitWiseSkillResp>(*facade->PlayerFields().wiseSkillResp);
    // The copy brings the old levels along, so a new list is needed to end up with just one.
    // Indexes 1 and 2 then lie past its end and must count as closed.
    reply->openLevels = zev::List<int32_t>::New();
    reply->openLevels.Add(1);
    testing::SetPlayerField(*facade, &FacadePlayerFields::wiseSkillResp, reply);
    EXPECT_TRUE(Screen::ZevCheckIsOpen(0));
    EXPECT_FALSE(Screen::ZevCheckIsOpen(1));
    EXPECT_FALSE(Screen::ZevCheckIsOpen(2));
    EXPECT_EQ(screen->ZevGetOpenAddBtnNum(), 1);
}

TEST_F(WiseFormationTest, AnInactiveSkillIsRefusedAndAChosenOneTappedAgainLeaves)
{
    Init({"s1"});
    screen->ZevOnWiseSkillFormationItemZevClick(Data("s4"));
    EXPECT_EQ(toasts, Ids{"wiseSkill_lock"});
    screen->ZevOnWiseSkillFormationItemZevClick(Data("s1"));
    EXPECT_TRUE(Chosen().empty());
    EXPECT_FALSE(screen->_addWiseSkillItems[0]->Data);
}

// The result follows the order of the owned skills, not of the stored ids: s3, s1 comes back as
// s1, s3. Chosen and inactive skills stay in the list, while s2, used elsewhere, is missing from
// it.
TEST_F(WiseFormationTest, StoredSkillsKeepTheOwnedOrderDropUnownedAndOtherLineUpsSkills)
{
    Screen::OtherFormationWiseSkillId().Add(Text("s2"));
    Init({"s3", "gone", "s2", "s1"});
    EXPECT_EQ(Chosen(), (Ids{"s1", "s3"}));
    screen->ZevLoadWiseSkillListDatasByTab(ZevWiseSkillFormationTab::All);
    EXPECT_EQ(IdsOf(screen->_resultDatas), (Ids{"s4", "s3", "s1"}));
    screen->ZevDeActive();
    EXPECT_TRUE(Screen::OtherFormationWiseSkillId()->empty());
}

// Loading is capped by the three slots, not by the two open at level 25, so s3 stays although a
// tap would refuse it.
TEST_F(WiseFormationTest, AStoredFormationWithMoreSkillsThanSlotsKeepsTheFirstThree)
{
    auto extra = MakeRef<ZevWiseSkillData>();
    extra->skillId = Text("s5");
    extra->state = 1;
    auto reply = MakeRef<ZevInitWiseSkillResp>(*facade->PlayerFields().wiseSkillResp);
    reply->wiseSkillDatas = zev::List<Ref<ZevWiseSkillData>>::New();
    for (const Ref<ZevWiseSkillData>& data : *facade->PlayerFields().wiseSkillResp->wiseSkillDatas)
        reply->wiseSkillDatas.Add(data);
    reply->wiseSkillDatas.Add(extra);
    testing::SetPlayerField(*facade, &FacadePlayerFields::wiseSkillResp, reply);
    Init({"s1", "s2", "s3", "s4", "s5"});
    EXPECT_EQ(Chosen(), (Ids{"s1", "s2", "s3"}));
}

TEST_F(WiseFormationTest, TabsListTheirTypeSortedByIntensifyLevelThenId)
{
    Init({});
    struct Case
    {
        int32_t index;
        Ids listed;
    };
    // Tab index 0 lists all skills, and index n from 1 to 3 lists type n - 1; index 1 gives type
    // 0, which is s4 (9) before s1 (3).
    for (const Case& c : {Case{1, {"s4", "s1"}}, Case{2, {"s2"}}, Case{3, {"s3"}}, Case{0, {"s4", "s2", "s3", "s1"}}})
    {
        screen->ZevOnWiseSkillPageChanged(c.index, {});
        EXPECT_EQ(IdsOf(screen->_resultDatas), c.listed) << c.index;
    }
    // An index outside the tabs falls back to All.
    screen->ZevOnWiseSkillPageChanged(9, {});
    EXPECT_EQ(screen->_wiseSkillFormationTab, ZevWiseSkillFormationTab::All);
}

TEST_F(WiseFormationTest, SlotTapsOpenThePageThenRemoveAndAGeneralSlotReturns)
{
    Init({"s1", "s2"});
    screen->_addWiseSkillItems[2]->OnClick();
    EXPECT_EQ(screen->_formationState, ZevFormationState::Formation) << "a closed slot only explains";
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].rfind("wiseSkill_openLevel", 0), 0u);

    // The first tap on a filled slot just opens the strategist page; the skill leaves on the
    // second, when that page is already showing.
    screen->_addWiseSkillItems[0]->OnClick();
    EXPECT_EQ(screen->_formationState, ZevFormationState::WiseSkill);
    screen->_addWiseSkillItems[0]->OnClick();
    EXPECT_EQ(Chosen(), Ids{"s2"});

    auto entry = MakeRef<FormationWuJiangEx>();
    entry->wuJiang = General("a", 0, 10);
    screen->formationInfo->wuJiangs.Add(entry);
    screen->formationInfo->formationWuJiangs.Add(Text("a"));
    screen->OnFormationWuJiangChecked(entry, 0);
    EXPECT_EQ(screen->_formationState, ZevFormationState::Formation);
    // The general stays placed, because on the strategist page this tap is used up by the return
    // to the general list.
    EXPECT_EQ(screen->formationInfo->formationWuJiangs->size(), 1u);
}

// Level 25 is below the unlock level 30 and gets the level hint. Level 30 itself counts as
// unlocked, so the bound is inclusive.
TEST_F(WiseFormationTest, TheBossSlotOnlyExplains)
{
    Rules().unlockTherionBossLevel = 30;
    screen->ZevLoadAddBtnData();
    screen->bossItem->OnClick();
    SetPlayer(30, 1);
    screen->ZevLoadAddBtnData();
    screen->bossItem->OnClick();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].rfind("TherionBoss_openLevel", 0), 0u);
    EXPECT_EQ(toasts[1], "TherionBoss_Goto");
}
TEST_F(WiseFormationTest, TheFightLabelStaysTheLineUpsSumWithSkillsChosen)
{
    auto label = &engine.CreateObject("fight").AddComponent<ui::Label>();
    screen->fight = Handle<ui::Label>(*label);
    Init({"s1", "s2"});
    screen->fightVal = 123'456'789;
    // A force of -1 means none was given, and the label falls back to fightVal; another value, as
    // below, is shown as it is.
    screen->ZevLoadFightWithWiseskill(-1);
    EXPECT_EQ(label->text(), "123456789");
    screen->ZevLoadFightWithWiseskill(987'654'321);
    EXPECT_EQ(label->text(), "987654321");
}

TEST_F(WiseFormationTest, TeamRowItemsHideWithoutASkillOrBeast)
{
    GameObject& skillObject = engine.CreateObject("skill");
    auto& skill = skillObject.AddComponent<FormationWiseSkillItem>();
    skill.BindValue(Text(""));
    EXPECT_FALSE(skillObject.activeSelf());
    // Showing s1 between the two hidden cases proves that binding switches the object both ways,
    // so a reused row keeps no old state.
    skill.BindValue(Data("s1"));
    EXPECT_TRUE(skillObject.activeSelf());
    skill.BindValue(Ref<ZevWiseSkillData>());
    EXPECT_FALSE(skillObject.activeSelf());

    GameObject& beastObject = engine.CreateObject("beast");
    auto& sprites = beastObject.AddComponent<UISpriteContainer>();
    sprites.sprites.emplace_back(engine.CreateObject("frame").AddComponent<ui::Sprite>());
    sprites.sprites.emplace_back(engine.CreateObject("icon").AddComponent<ui::Sprite>());
    auto& beast = beastObject.AddComponent<FormationTherionItem>();
    beast.BindValue(Text(""));
    EXPECT_FALSE(beastObject.activeSelf());
    beast.BindValue(Text("boss1"));
    EXPECT_TRUE(beastObject.activeSelf());
}
} // namespace
} // namespace zev::testing
