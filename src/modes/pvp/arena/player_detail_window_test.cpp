// The player detail window from its packed template: the cards' places by team size, the summed fight, the
// guild or its absence, the general cards' grades and colours, and the camera's life with the window.

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "generals/cards/playerdetail_zev_ui_manager.h"
#include "generals/cards/zev_pvp_opponent_wu_jiang_item.h"
#include "modes/pvp/pvp_testing.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/shared_records.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Opens the real "ui_win_playerdetail" template on a player record built in the test, so the
// checks read the same widgets that the window fills.
class PlayerDetailTest : public PvpTest
{
protected:
    void SetUp() override
    {
        // Named before the base SetUp runs, so that the template is already listed while the
        // fixture is being built.
        extraTemplates = {"ui_win_playerdetail"};
        PvpTest::SetUp();
    }

    // Makes one general per fight value, named by position: {100, 200} gives "wujiang_0" with 100
    // and "wujiang_1" with 200. Every general has 2 stars, and grades are left unset for the test
    // that needs them.
    static Ref<ZevPlayerBaseInfo> Player(std::initializer_list<int32_t> fights, const char* army)
    {
        auto info = MakeRef<ZevPlayerBaseInfo>();
        info->playerID = Text("p9");
        info->playerName = Text("Lu");
        info->level = 40;
        info->vipLevel = 3;
        info->armyName = Text(army);
        int n = 0;
        for (int32_t fight : fights)
        {
            auto general = MakeRef<ZevPlayerWuJiangInfo>();
            general->wuJiangName = Text("wujiang_" + std::to_string(n++));
            general->fight = fight;
            general->star = 2;
            info->wuJiangs.Add(general);
        }
        return info;
    }

    playerdetailZevUIManager* OpenDetail(const Ref<ZevPlayerBaseInfo>& info)
    {
        return Open<playerdetailZevUIManager>("ui_win_playerdetail", {Variant::Shared(info)});
    }
};
} // namespace

// The window is opened, checked and closed once per case, with the expected total as the trace
// that names a failing case.
TEST_F(PlayerDetailTest, CardsStandByTeamSizeAndTheFightIsSummed)
{
    struct Case
    {
        std::initializer_list<int32_t> fights;
        // The x of each card that must show. Its length is also the number of cards expected to be
        // active, and the slots after it must be hidden.
        std::vector<float> xs;
        const char* fight;
    };
    // In the last row six generals share five places, yet the total still counts all six:
    // 1+2+3+4+5+6 = 21.
    const Case cases[] = {
        {{100}, {0}, "100"},
        {{100, 200}, {-160, 160}, "300"},
        {{100, 200, 300}, {-320, 0, 320}, "600"},
        {{1, 2, 3, 4, 5}, {-400, -200, 0, 200, 400}, "15"},
        {{1, 2, 3, 4, 5, 6}, {-400, -200, 0, 200, 400}, "21"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fight);
        playerdetailZevUIManager* window = OpenDetail(Player(c.fights, "Wei"));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->fight->text(), c.fight);
        for (size_t i = 0; i < window->wujiangs.size(); ++i)
        {
            ZevPVPOpponentWuJiangItem* slot = window->wujiangs[i].Get();
            ASSERT_TRUE(slot);
            EXPECT_EQ(slot->gameObject().activeSelf(), i < c.xs.size()) << i;
            if (i < c.xs.size())
            {
                EXPECT_FLOAT_EQ(slot->transform().localPosition().x, c.xs[i]) << i;
            }
        }
        // Closed and settled before the next case, so that each case starts from a newly opened
        // window.
        window->OnCloseBtnZevClick(Variant());
        Settle();
    }
    // The outer two of three both face y 170; the fourth of five leans back.
    const auto three = playerdetailZevUIManager::Poses(3);
    EXPECT_FLOAT_EQ(three[0].rotation.y, 170);
    EXPECT_FLOAT_EQ(three[2].rotation.y, 170);
    EXPECT_FLOAT_EQ(playerdetailZevUIManager::Poses(5)[3].rotation.x, -6.9f);
    // Poses has no answer for six, although the window above showed five cards for six generals:
    // the cut to five is not made inside Poses.
    EXPECT_TRUE(playerdetailZevUIManager::Poses(6).empty());
}

// Without a guild the guild group is hidden and the fight group stands at -285; with one it moves
// to -393. The label key "playerNoArmy" is itself the expected text here.
TEST_F(PlayerDetailTest, AGuildOrItsAbsenceMovesTheFightGroup)
{
    struct Case
    {
        const char* army;
        bool group;
        const char* label;
        float x;
    };
    const Case cases[] = {{"", false, "playerNoArmy", -285}, {"Wei", true, "Wei", -393}};
    for (const Case& c : cases)
    {
        playerdetailZevUIManager* window = OpenDetail(Player({100}, c.army));
        // All three are needed below, so a missing one ends the test here instead of being
        // dereferenced.
        ASSERT_TRUE(window && window->armyObj && window->fightObj);
        EXPECT_EQ(window->armyObj->activeSelf(), c.group);
        EXPECT_EQ(window->armyName->text(), c.label);
        EXPECT_FLOAT_EQ(window->fightObj->transform().localPosition().x, c.x);
        EXPECT_EQ(window->playerName->text(), "Lu");
        EXPECT_EQ(window->vipLabel->text(), "VIP3");
        window->OnCloseBtnZevClick(Variant());
        Settle();
    }
}

// Only the first general gets a grade, and the camera is followed through a second enabling and
// the close.
TEST_F(PlayerDetailTest, GradesFillTheirLabelsAndTheCameraLivesWithTheWindow)
{
    const Ref<ZevPlayerBaseInfo> info = Player({100, 200}, "Wei");
    auto grade = MakeRef<GradeInfo>();
    grade->type = 2;
    grade->percent = 50;
    // Player leaves this list unset, so it is created before the add. The change must come before
    // OpenDetail, which fills the cards from the record.
    info->wuJiangs[0]->fightGrades = List<Ref<GradeInfo>>::New();
    info->wuJiangs[0]->fightGrades.Add(grade);
    info->wuJiangs[0]->isAwake = true;
    playerdetailZevUIManager* window = OpenDetail(info);
    ASSERT_TRUE(window);
    const ZevPVPOpponentWuJiangItem& card = *window->wujiangs[0];
    EXPECT_FALSE(card.gradeLabels[0]->text().empty());
    // One grade of type 2 fills label 0 and leaves the others empty, so the type is not the
    // label's index.
    for (size_t i = 1; i < card.gradeLabels.size(); ++i)
        EXPECT_EQ(card.gradeLabels[i]->text(), "") << i;
    // The colour tag is part of the name's text, so it is searched for instead of comparing the
    // whole string.
    EXPECT_NE(card.wuJiangName->text().find("[3ad5fd]"), std::string::npos);

    ASSERT_TRUE(window->cfwCam);
    // A handle of its own, because the window may be gone after the close while the camera still
    // has to be asked about.
    const Handle<GameObject> camera = window->cfwCam;
    window->ZevDoEnable(); // enabled again while it lives: the same camera
    EXPECT_EQ(window->cfwCam.Get(), camera.Get());
    EXPECT_FLOAT_EQ(window->PlayerCamera->fieldOfView, 35);
    window->OnCloseBtnZevClick(Variant());
    Settle();
    // The handle turns false once the camera is destroyed, which shows that the window took it
    // along.
    EXPECT_FALSE(camera);
}
} // namespace zev::testing
