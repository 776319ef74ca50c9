// The arena's opponent and revenge windows from their packed templates against a scripted server: the cards
// and the selected opponent, a refresh with fewer opponents, the challenge count check, the way back and the
// launcher with the arena's start request, and the revenge button held by the cooldown.

#include "core/msg_center.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/arena_caches.h"
#include "modes/pvp/arena/pvp_zev_ui_manager.h"
#include "modes/pvp/arena/pvpdetail_zev_ui_manager.h"
#include "modes/pvp/arena/pvphostilitydetail_zev_ui_manager.h"
#include "modes/pvp/pvp_testing.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"

#include <gtest/gtest.h>

namespace zev::testing
{
namespace
{
// Sets the arena up so that a challenge is allowed: two attempts left and one general in the
// formation. Tests build a reply with Opponents, open the window through OpenOpponents, which
// plays the server's part, and read the selection with Marks.
class PvpDetailTest : public PvpTest
{
protected:
    void SetUp() override
    {
        // The template names are in place before the base set-up runs, while the arena record is
        // reached through the facade and changed only after it.
        extraTemplates = {"ui_win_pvpdetail", "ui_win_pvphostilitydetail"};
        PvpTest::SetUp();
        Info().leaveCount = 2;
        Info().formation->wuJiangs.Add(Text("wujiang_a"));
    }

    ZevPVPInfo& Info() { return *facade->State().pvpCache->pvpInfo; }

    static Ref<ZevPVPOppResp> Opponents(std::initializer_list<const char*> names)
    {
        auto resp = MakeRef<ZevPVPOppResp>();
        int32_t rank = 10;
        for (const char* name : names)
        {
            auto row = MakeRef<ZevRankPlayerInfo>();
            row->rank = rank++;
            row->playerBaseInfo->playerID = Text(std::string("id_") + name);
            row->playerBaseInfo->playerName = Text(name);
            // The rank has already moved on here, so VIP and fight use the next number. The first
            // row has rank 10, VIP 11 % 2 = 1 and fight 1100; the second has rank 11, VIP 0 and
            // fight 1200; the third has rank 12, VIP 1 and fight 1300.
            row->playerBaseInfo->vipLevel = rank % 2;
            auto general = MakeRef<ZevPlayerWuJiangInfo>();
            general->wuJiangName = Text("wujiang_b");
            general->fight = 100 * rank;
            row->playerBaseInfo->wuJiangs.Add(general);
            resp->opponents.Add(row);
        }
        return resp;
    }

    // Opens the window with the parameters it expects, an unused first slot and the arena record,
    // and returns it once the server's answer has been drawn.
    pvpdetailZevUIManager* OpenOpponents(const Ref<ZevPVPOppResp>& resp)
    {
        controller->ShowWindow(Current(), Text("ui_win_pvpdetail"),
                               {Variant(), Variant::Shared(facade->State().pvpCache->pvpInfo)}, false, nullptr);
        // The reply needs a pending request, so the frames run until the window has asked. ASSERT_
        // macros need a void function, hence the EXPECT_ here and the null check in the tests.
        EXPECT_TRUE(engine.RunUntil([this] { return server->Open("CheckOpponent") != nullptr; }, DefaultFrameBound));
        server->Reply<ZevPVPOppResp>("CheckOpponent", resp);
        Settle();
        return Window<pvpdetailZevUIManager>("ui_win_pvpdetail");
    }

    static std::vector<bool> Marks(const pvpdetailZevUIManager& w)
    {
        std::vector<bool> marks;
        for (const auto& card : w.opponents)
            marks.push_back(card->Checked());
        return marks;
    }
};
} // namespace

TEST_F(PvpDetailTest, TheThirdOpponentIsSelectedAndAClickSelectsAnother)
{
    pvpdetailZevUIManager* w = OpenOpponents(Opponents({"Lu", "Ma", "Zhang"}));
    ASSERT_TRUE(w);
    // No card has been clicked yet, so this is the selection the window makes by itself.
    EXPECT_EQ(Marks(*w), (std::vector<bool>{false, false, true}));
    ASSERT_TRUE(w->oppInfo);
    EXPECT_EQ(w->oppInfo->playerName, "Zhang");
    EXPECT_EQ(w->opponents[0]->playerName->text(), "Lu");
    EXPECT_EQ(w->opponents[0]->rank->text(), "10");
    EXPECT_EQ(w->opponents[0]->vipLabel->text(), "VIP1");
    EXPECT_EQ(w->opponents[1]->vipLabel->text(), ""); // VIP 0 shows nothing
    // The third row's general was built after the rank had reached 13, so 100 * 13 is shown.
    EXPECT_EQ(w->opponents[2]->fight->text(), "1300");

    w->opponents[0]->OnDetail(Handle<GameObject>());
    EXPECT_EQ(Marks(*w), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(w->oppInfo->playerName, "Lu");
    // Clearing the field makes a repeated select action visible, because it would fill oppInfo
    // again.
    w->oppInfo = nullptr; // a click on the selected card does nothing
    w->opponents[0]->OnDetail(Handle<GameObject>());
    EXPECT_FALSE(w->oppInfo);

    // A refresh with two opponents hides the third card and selects the last one shown.
    w->OnChangeZevClick(Variant());
    // The refresh asks under the same request name as the opening, so it is answered in the same
    // way.
    server->Reply<ZevPVPOppResp>("CheckOpponent", Opponents({"Guan", "Zhao"}));
    Settle();
    EXPECT_FALSE(w->opponents[2]->gameObject().activeSelf());
    EXPECT_EQ(Marks(*w), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(w->oppInfo->playerName, "Zhao");
}

TEST_F(PvpDetailTest, AChallengeChecksTheCountThenGoesBackAndStartsTheLauncher)
{
    controller->ShowWindow(Current(), Text("ui_win_a"), {}, false, nullptr);
    Settle();
    controller->ShowWindow(Current(), Text("ui_win_b"), {}, false, nullptr); // the arena's place
    Settle();
    pvpdetailZevUIManager* w = OpenOpponents(Opponents({"Lu", "Ma", "Zhang"}));
    ASSERT_TRUE(w);

    // With no attempts left the click must end in the toast. The list of requested windows is
    // cleared before the second click, so that it holds just what that click asks for.
    Info().leaveCount = 0;
    w->OnTiaoZhanZevClick(Variant());
    Settle();
    EXPECT_EQ(toasts, (std::vector<std::string>{"pvpleavecountnotenough"}));
    Info().leaveCount = 2;
    requested.clear();
    w->OnTiaoZhanZevClick(Variant());
    Settle();
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_pveformation"}));

    Ref<ZevPlayerBaseInfo> announced;
    // The bus takes a receiver together with a member function, so the lambda is wrapped in a
    // shared std::function whose call operator serves as that member.
    const auto listener = std::make_shared<std::function<void(const Variant&)>>(
        [&announced](const Variant& v) { announced = v.AsShared<ZevPlayerBaseInfo>(); });
    MsgCenter::instance()->Subscribe(pvpZevUIManager::Notify_PVPBattle,
                                      MsgAction(listener, &std::function<void(const Variant&)>::operator()));
    requested.clear();
    redirect = Text("ui_win_c"); // the launcher's stand-in
    // Stands in for the formation window's confirmation: generals at index 0, skills at index 1,
    // each as a list of strings.
    w->ZevOnFormationFight({Variant(VariantList{Variant(std::string("wujiang_a"))}),
                            Variant(VariantList{Variant(std::string("skill_1"))})});
    Settle();
    ASSERT_TRUE(announced);
    // Zhang is the opponent selected on opening, since this test clicks no card.
    EXPECT_EQ(announced->playerName, "Zhang");
    EXPECT_EQ(requested, (std::vector<std::string>{"ui_win_BattleTemp"}));
    // Two windows back: the opponents and the window above the arena's place are gone.
    const std::vector<std::string> stack = Stack();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "ui_win_pvpdetail"), 0);
    EXPECT_EQ(std::count(stack.begin(), stack.end(), "ui_win_b"), 0);
}

TEST_F(PvpDetailTest, TheRevengeButtonWaitsForTheCooldown)
{
    // 61000 milliseconds are 61 seconds, which is 61 / 60 = 1 minute and 61 % 60 = 1 second, hence
    // "01:01" below.
    Info().nextFightTime = 61000;
    // The window takes the player's own record and not the ranked row around it, so a one-row
    // reply is built just to pick it out.
    auto attacker = Opponents({"Lu"})->opponents[0]->playerBaseInfo;
    controller->ShowWindow(Current(), Text("ui_win_pvphostilitydetail"),
                           {Variant::Shared(attacker), Variant::Shared(facade->State().pvpCache->pvpInfo)}, false,
                           nullptr);
    Settle();
    auto* w = Window<pvphostilitydetailZevUIManager>("ui_win_pvphostilitydetail");
    ASSERT_TRUE(w && w->tiaozhanBtn);
    const ui::Label* label = w->tiaozhanBtn->GetComponentInChildren<ui::Label>(true);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "back in 01:01");
    EXPECT_EQ(w->tiaozhanBtn->GetComponent<ui::Sprite>()->spriteName, "ui_com_anniu2");
    // The tick uses up the whole cooldown, and the frames after it give the window time to notice
    // and redraw its buttons.
    facade->ClockTick(61);
    StepFrames(40);
    EXPECT_EQ(label->text(), "Strike back");
    EXPECT_EQ(w->tiaozhanBtn->GetComponent<ui::Sprite>()->spriteName, "ui_com_anniu1");
    EXPECT_EQ(w->formationBtn->GetComponent<ui::Sprite>()->spriteName, "ui_com_anniu1");
}
} // namespace zev::testing
