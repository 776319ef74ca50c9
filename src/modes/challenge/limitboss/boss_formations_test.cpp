// The two formation windows of the boss roads from their packed templates: the ten places of the boss team and its
// save without a fight action, which steps back even when the save fails; the ba-zhen-tu team's strategist skills
// from the formation's records, its filter and its conditions panel folded at every opening.

#include "generals/formation/pve_formation_testing.h"
#include "modes/challenge/bazhentu/ba_zhen_tu_formation_zev_ui_manager.h"
#include "modes/challenge/limitboss/limitbossformation_zev_ui_manager.h"
#include "protocol/messages/wise_skills.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Adds the two packed prefabs to the base fixture's mapping and gives the player twelve generals,
// general0 to general11, with fights 100 to 111. The rising fights let a test check a filter by
// counting who is left.
class BossFormationsTest : public PveFormationTest
{
protected:
    void SetUp() override
    {
        PveFormationTest::SetUp();
        std::string mapping;
        for (const char* name : {"ui_win_limitbossformation", "ui_win_BaZhenTuFormation"})
            mapping += std::string(name) + ",Sources/Product/UI/LimitBoss/" + name + ".prefab\r\n";
        manager->LoadAssetMapping(mapping);
        // Taken after the base SetUp, so the earlier hook is the one the base left in place. The
        // two formation names resolve to themselves and open for real; other names still go
        // through the earlier hook, which the lambda holds by value.
        const auto previous = UIController::checkWindowHook;
        UIController::checkWindowHook = [previous](const Text& name)
        {
            if (name == "ui_win_limitbossformation" || name == "ui_win_BaZhenTuFormation")
                return name;
            return previous(name);
        };
        for (int32_t i = 0; i < 12; ++i)
            Own("general" + std::to_string(i), 0, 100 + i);
    }
    template <class T> T* OpenScreen(const char* name, const UIManager::Pars& pars)
    {
        controller->uiManager->ZevShowWindow(Current(), Text(name), pars, false, nullptr);
        EXPECT_TRUE(Settle());
        return Window<T>(name);
    }
    // One entry for each slot in slot order, with "-" for an empty place, so a single comparison
    // checks who is placed, where, and how many places there are.
    template <class T> static Names Placed(const T& screen)
    {
        Names shown;
        for (const auto& slot : screen.formationWuJs)
        {
            const Text n = slot->ZevwuJiangName();
            shown.push_back(n.IsNullOrEmpty() ? "-" : n.str());
        }
        return shown;
    }
};
} // namespace

TEST_F(BossFormationsTest, TheBossTeamHasTenPlacesAndWithoutAFightActionItsSaveStepsBackEvenWhenItFails)
{
    const std::string before = controller->currentWindow.str();
    // The pars are read by position: formation, fight action, button caption, condition. The empty
    // second one makes this a save screen.
    auto* screen = OpenScreen<limitbossformationZevUIManager>(
        "ui_win_limitbossformation",
        ParsOf({Variant::Shared(Stored({"general0", "general1", "general2", "general3", "general4", "general5"})),
                Variant(), Variant(std::string("save")), Variant()}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->MaxWuJiangCount(), 10);
    EXPECT_EQ(Placed(*screen),
              (Names{"general0", "general1", "general2", "general3", "general4", "general5", "-", "-", "-", "-"}));
    EXPECT_EQ(screen->btnLabel->text(), "save");
    screen->DoFightClick();
    const auto sent = server->Open("ChangeFormation");
    ASSERT_NE(sent, nullptr);
    // Six of the ten places are filled, and only those six are sent; the empty places add nothing
    // to the request.
    EXPECT_EQ(static_cast<const ZevChangeFormationReq*>(sent->message.get())->wuJiangs.Count(), 6u);
    server->Fail("ChangeFormation", "refused");
    Settle();
    // The request was refused, yet the window shown before the opening is current again.
    EXPECT_EQ(controller->currentWindow.str(), before);
}

// With a fight action given, an empty team is stopped before the action: the recorder stays empty,
// the toast asks for a general, and no formation change is sent either.
TEST_F(BossFormationsTest, TheBossTeamsFightActionGetsThePlacesOnlyOnceSomeoneIsPlaced)
{
    auto* screen = OpenScreen<limitbossformationZevUIManager>(
        "ui_win_limitbossformation", ParsOf({Variant::Shared(Stored({})), Recorder(), Variant(std::string("fight")), Variant()}));
    ASSERT_NE(screen, nullptr);
    screen->DoFightClick();
    EXPECT_TRUE(fights.empty());
    EXPECT_EQ(toasts, std::vector<std::string>{"chooseformationwujiang"});
    EXPECT_EQ(server->Open("ChangeFormation"), nullptr);
}

TEST_F(BossFormationsTest, TheBaZhenTuTeamTakesSkillsFromTheRecordsFiltersAndFoldsItsConditionsAtEachOpening)
{
    // The formation carries skill s2 in its own list and s1 in a record. The two differ on
    // purpose: the s1 expected below can only have come from the records.
    auto formation = Stored({"general3"}, {"s2"});
    auto record = MakeRef<ZevWiseSkillData>();
    record->skillId = Text("s1");
    formation->wiseSkillDatas.Add(record);
    // Generals with a fight below 105 pass, which is general0 to general4 with 100 to 104, so five
    // of the twelve remain.
    const auto onlyLow = Fn(BaZhenTuFormationZevUIManager::Condition(
        [](const Ref<WuJiangBase>& g) { return g && g->fight < 105; }));
    // Two rounds are needed because the click further down unfolds the panel. Finding it folded at
    // the start of the second round shows that opening resets it, not just the prefab's initial
    // state.
    for (int opening = 0; opening < 2; ++opening)
    {
        SCOPED_TRACE(opening);
        auto* screen = OpenScreen<BaZhenTuFormationZevUIManager>(
            "ui_win_BaZhenTuFormation",
            ParsOf({Variant::Shared(formation), Recorder(), Variant(std::string("fight")), onlyLow,
                    Variant(std::string("life down 15.5%"))}));
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->content);
        EXPECT_FALSE(screen->content->activeSelf());
        EXPECT_EQ(screen->limitLabel->text(), "life down 15.5%");
        EXPECT_EQ(screen->formationInfo->wuJiangs.Count(), 5u) << "the filter keeps fights 100 to 104";
        const List<Text> skills = screen->ZevGetFormationWiseSkillIds();
        ASSERT_EQ(skills.Count(), 1u);
        EXPECT_EQ(skills[0], "s1");
        screen->OnLimitBtnZevClick(Variant());
        EXPECT_TRUE(screen->content->activeSelf());
        screen->DoFightClick();
        // The recorder is not cleared between rounds, so it holds one fight after the first
        // opening and two after the second; back() is the current round's.
        ASSERT_EQ(fights.size(), static_cast<size_t>(opening + 1));
        EXPECT_EQ(NamesOf(fights.back()[0]), Names{"general3"});
        // Leaves the screen so that the next round goes through a full opening again.
        controller->ReturnBack(Current(), nullptr);
        Settle();
    }
}
} // namespace zev::testing
