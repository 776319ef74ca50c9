// The friend duel preview from its shipped template: both teams' icons, the duel count of the guild's form,
// the start handing both profiles on, and parameters of another type refused.

#include "city/city_testing.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "generals/cards/wu_jiang_item.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"
#include "resources/atlas_manager.h"
#include "social/friends/friendbattle_zev_ui_manager.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zev::testing
{
namespace
{
// Opens the window through the controller with hand-made profiles; the battle action only records
// the two names, so a test can tell whether and in which order they arrived.
class FriendBattleTest : public CityTest
{
protected:
    // The two formats the window asks for, in the key = value form the language source delivers.
    static constexpr std::string_view Texts = "LegionBattleCount = {0} of {1}\n"
                                              "TongTianOppFormationTitle = against {0}\n";

    void SetUp() override
    {
        CityTest::SetUp();
        manager->LoadAssetMapping("ui_win_friendbattle,Sources/Product/UI/PVP/ui_win_friendbattle.prefab\r\n");
        // Notes each requested window and lets through only the preview and names starting with
        // ui_win_home; others get empty text.
        UIController::checkWindowHook = [this](const Text& name)
        {
            requested.push_back(name.str());
            return name.str() == "ui_win_friendbattle" || name.str().starts_with("ui_win_home") ? name : Text("");
        };
        engine.CreateObject("AtlasManager").AddComponent<AtlasManager>();
        engine.CreateObject("Localization").AddComponent<Localization>();
        // The source has to be set before LoadLanguage, which reads the texts from it.
        Localization::SetLanguageSource([](std::string_view) -> std::optional<std::vector<uint8_t>>
                                        { return std::vector<uint8_t>(Texts.begin(), Texts.end()); });
        Localization::instance()->LoadLanguage(Text("en"));
    }

    void TearDown() override
    {
        // Resets the source set in SetUp, so the next test does not inherit these texts.
        Localization::SetLanguageSource({});
        CityTest::TearDown();
    }

    // Builds a profile with one general per fight value, so the list length sets how many slots
    // are filled.
    static Ref<ZevPlayerBaseInfo> Team(const char* name, std::initializer_list<int32_t> fights)
    {
        auto info = MakeRef<ZevPlayerBaseInfo>();
        info->playerID = Text(std::string("id-") + name);
        info->playerName = Text(name);
        int n = 0;
        for (int32_t fight : fights)
        {
            auto general = MakeRef<ZevPlayerWuJiangInfo>();
            // The name uses the counter before it is raised and the level uses it after: the first
            // general is wujiang_0 at level 11, the second wujiang_1 at level 12.
            general->wuJiangName = Text("wujiang_" + std::to_string(n++));
            general->fight = fight;
            general->level = 10 + n;
            general->star = 3;
            info->wuJiangs.Add(general);
        }
        return info;
    }

    // Returns the window only after settling, once the show has run; the result is null if it did
    // not stay open, so callers assert on it.
    friendbattleZevUIManager* Open(UIManager::Pars pars)
    {
        controller->ShowWindow(Current(), Text("ui_win_friendbattle"), pars, false, nullptr);
        Settle();
        return Window<friendbattleZevUIManager>("ui_win_friendbattle");
    }

    // Builds the three parameters each form needs, in the order ZevDoInitShow reads them: player,
    // opponent, action.
    UIManager::Pars Pars(const Ref<ZevPlayerBaseInfo>& my, const Ref<ZevPlayerBaseInfo>& opp)
    {
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(my));
        pars.Add(Variant::Shared(opp));
        pars.Add(friendbattleZevUIManager::BattlePar(
            [this](const Ref<ZevPlayerBaseInfo>& a, const Ref<ZevPlayerBaseInfo>& b)
            { battles.push_back(a->playerName.str() + " vs " + b->playerName.str()); }));
        return pars;
    }

    // One "my vs opponent" entry per call of the action; an empty list means no fight was started.
    std::vector<std::string> battles;
};

TEST_F(FriendBattleTest, BothTeamsShowAndTheCountOnlyInTheGuildForm)
{
    struct Case
    {
        int extra; // 0: three parameters; 2: today and the maximum
        bool counted;
        const char* count;
    };
    // Three parameters hide the count, five show it. The second pass also opens the window anew
    // after the first pass closed it.
    for (const Case& c : {Case{0, false, ""}, Case{2, true, "2 of 5"}})
    {
        SCOPED_TRACE(c.extra);
        UIManager::Pars pars = Pars(Team("Me", {100, 200}), Team("Lu", {10, 20, 30}));
        // Adds today's count and the maximum as parameters 3 and 4, which brings the total to the
        // five the window tests for.
        if (c.extra)
        {
            pars.Add(Variant(2));
            pars.Add(Variant(5));
        }
        friendbattleZevUIManager* window = Open(pars);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->title->text(), "against Lu");
        // The shown fights are sums over the team: 10 + 20 + 30 = 60 for the opponent and 100 +
        // 200 = 300 for the player.
        EXPECT_EQ(window->oppFight->text(), "60");
        EXPECT_EQ(window->myFight->text(), "300");
        EXPECT_EQ(window->hint->activeSelf(), c.counted);
        EXPECT_EQ(window->countLabel->gameObject().activeSelf(), c.counted);
        if (c.counted)
        {
            EXPECT_EQ(window->countLabel->text(), c.count);
        }
        for (size_t i = 0; i < friendbattleZevUIManager::SlotCount; ++i)
        {
            ASSERT_TRUE(window->oppWuJiangs[i]);
            ASSERT_TRUE(window->oppWuJiangs[i]->wujiangLevel);
            // Three opponents: the last two icons are empty, without a level.
            EXPECT_EQ(window->oppWuJiangs[i]->wujiangLevel->text().empty(), i >= 3) << i;
            // The player has two generals, so blanks start at slot 2 here, not at slot 3.
            EXPECT_EQ(window->myWuJiangs[i]->wujiangLevel->text().empty(), i >= 2) << i;
        }
        // The handler ignores its sender, so an empty Variant will do.
        window->OnCloseBtnZevClick(Variant());
        Settle();
        EXPECT_FALSE(Window<friendbattleZevUIManager>("ui_win_friendbattle"));
    }
    // Closing through the close button must not start a fight in either form.
    EXPECT_TRUE(battles.empty());
}

TEST_F(FriendBattleTest, StartClosesTheWindowAndHandsOnBothProfiles)
{
    friendbattleZevUIManager* window = Open(Pars(Team("Me", {1}), Team("Lu", {2})));
    ASSERT_TRUE(window);
    // Called directly in place of a click; the fight is reported only after the step back, hence
    // the settle before the checks.
    window->OnBattleZevClick(Variant());
    Settle();
    EXPECT_FALSE(Window<friendbattleZevUIManager>("ui_win_friendbattle"));
    // Comparing the whole list also proves that the action ran exactly once, with the player
    // first.
    EXPECT_EQ(battles, std::vector<std::string>{"Me vs Lu"});
}

TEST_F(FriendBattleTest, ParametersOfAnotherTypeAreRefusedWithAStepBack)
{
    // Three parameters, so the count is right and only the types are wrong: two strings and a
    // number where profiles and an action belong.
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant("Me"));
    pars.Add(Variant("Lu"));
    pars.Add(Variant(3));
    controller->ShowWindow(Current(), Text("ui_win_friendbattle"), pars, false, nullptr);
    // The refused window closes from a routine that waits until showing has ended, so the test
    // settles twice before looking.
    Settle();
    Settle();
    EXPECT_FALSE(Window<friendbattleZevUIManager>("ui_win_friendbattle"));
    // The step back has to land on the home window, not merely remove the preview.
    EXPECT_EQ(controller->currentWindow, "ui_win_home");
    EXPECT_TRUE(battles.empty());
}
} // namespace
} // namespace zev::testing
