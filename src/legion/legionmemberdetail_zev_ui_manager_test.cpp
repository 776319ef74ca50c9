#include "engine/transform.h"
#include "engine/ui/label.h"
#include "legion/legion_common.h"
#include "legion/legion_testing.h"
#include "legion/legionmemberdetail_zev_ui_manager.h"

#include <string>
#include <vector>

namespace zev::testing
{
namespace
{
using Buttons = ZevMemberDetailButtons;

/// One reply to a member request and what follows it: the last warning, the window on top and the legion
/// window's calls.
struct ReplyCase
{
    const char* request; ///< the request, or the duty an appointment asks for
    int32_t status;
    // Holds title and text key as "tip/key"; empty means that no warning may appear.
    std::string warning;
    std::string top;
    // Compared as a whole, so a missing, extra or reordered call fails the case.
    std::vector<std::string> calls;
};

/// The member detail opened above a stand-in of the legion window ("ui_win_a" over the home window).
class MemberDetailTest : public LegionTest
{
protected:
    void SetUp() override
    {
        LegionTest::SetUp();
        // Without this window in between, going back one and going back two could not be told
        // apart: one step must end on "ui_win_a", two on "ui_win_home".
        controller->ShowWindow(Current(), Text("ui_win_a"), {}, false, nullptr);
        Settle();
    }

    // The nickname is "n" plus the id, so "p9" is shown as "np9" and a label that took the id by
    // mistake is noticed.
    static Ref<ZevLegionMember> Member(const char* id, const char* duty)
    {
        auto m = MakeRef<ZevLegionMember>();
        m->playerId = Text(id);
        m->nickName = Text(std::string("n") + id);
        m->memberType = Text(duty);
        m->level = 12;
        m->loginTime = Text("2h");
        m->todayDonate = 40;
        m->weekDonate = 260;
        return m;
    }

    legionmemberdetailZevUIManager* OpenDetail(const Ref<ZevLegionMember>& m, const char* ownDuty,
                                               bool onlySelf = false)
    {
        // Keeps the very object passed to the window, so a test can later check that this record
        // was changed and not a copy.
        shown = m;
        // The order has to match the indexes read in ZevDoInitShow. The legion id 7 reappears in
        // the request check.
        UIManager::Pars pars = UIManager::Pars::New();
        pars.Add(Variant::Shared(m));
        pars.Add(Variant(std::string(ownDuty)));
        pars.Add(Variant(int32_t{7}));
        // Logs the duty found in the record at the time of the call: "update:SubChief" for a
        // member opened as Soldier proves that the reply was copied before the action ran.
        pars.Add(legion::FunctionPar(std::function<void(const Ref<ZevLegionMember>&)>(
            [this](const Ref<ZevLegionMember>& x) { calls.push_back("update:" + x->memberType.str()); })));
        pars.Add(legion::FunctionPar(
            std::function<void(const Text&)>([this](const Text& d) { calls.push_back("duty:" + d.str()); })));
        pars.Add(legion::FunctionPar(std::function<void(const Ref<ZevLegionMember>&)>(
            [this](const Ref<ZevLegionMember>& x) { calls.push_back("delete:" + x->playerId.str()); })));
        pars.Add(Variant(onlySelf));
        return Open<legionmemberdetailZevUIManager>("ui_win_legionmemberdetail", pars);
    }

    /// Presses the confirm dialog's "sure", then the warning's when one showed.
    void Sure()
    {
        ASSERT_TRUE(lastSure);
        // The stored action is emptied before it runs, so a later case cannot press an old dialog
        // by accident.
        std::exchange(lastSure, {})();
    }
    void WarningSure()
    {
        // Does nothing when no warning was shown, as after a plain success, so ExpectOutcome can
        // call it for each case.
        if (auto sure = std::exchange(lastWarningSure, {}))
            sure();
        Settle();
    }

    /// Closes a detail left open by the last case and reopens the stand-in when the case left it.
    void BackToLegionStandIn()
    {
        if (auto* open = Window<legionmemberdetailZevUIManager>("ui_win_legionmemberdetail"))
        {
            open->OnCloseZevClick(Variant());
            Settle();
        }
        if (Top() == "ui_win_home")
        {
            controller->ShowWindow(Current(), Text("ui_win_a"), {}, false, nullptr);
            Settle();
        }
    }

    std::string Top() const { return controller->currentWindow.str(); }

    /// After the reply: the case's last warning (then answered), window on top and calls.
    void ExpectOutcome(const ReplyCase& c)
    {
        // Warnings are collected before the button is pressed, while the window and the calls are
        // checked after it, because the Warn, WarnBack1 and Back2 effects do their work only on
        // that press.
        Settle();
        const auto shownWarnings = TakeWarnings();
        EXPECT_EQ(shownWarnings.empty() ? std::string() : shownWarnings.back(), c.warning);
        WarningSure();
        EXPECT_EQ(Top(), c.top);
        EXPECT_EQ(calls, c.calls);
    }

    Ref<ZevLegionMember> shown;
    std::vector<std::string> calls;
};

TEST_F(MemberDetailTest, ButtonsFollowOwnDutyMemberDutyAndOnlySelf)
{
    struct Case
    {
        const char* viewer;
        const char* memberDuty;
        bool isSelf, onlySelf;
        Buttons expected;
    };
    // Flags not set below stay false, and the comparison covers every flag, so a button shown in
    // excess fails as well as a missing one.
    Buttons quit, confirm, chiefOnSub, chiefOnSoldier, subOnSoldier;
    quit.quit = true;
    confirm.confirm = true;
    chiefOnSub.chief = chiefOnSub.dismiss = chiefOnSub.demote = true;
    chiefOnSoldier.chief = chiefOnSoldier.dismiss = chiefOnSoldier.subChief = true;
    subOnSoldier.dismiss = subOnSoldier.dismissAtOrigin = true;
    // Chief on his own row appears twice, with onlySelf as the sole difference: alone he gets
    // quit, otherwise confirm.
    const Case cases[] = {
        {"Soldier", "Soldier", true, false, quit},        {"SubChief", "SubChief", true, false, quit},
        {"Chief", "Chief", true, true, quit},             {"Chief", "Chief", true, false, confirm},
        {"Chief", "SubChief", false, false, chiefOnSub},  {"Chief", "Soldier", false, false, chiefOnSoldier},
        {"SubChief", "Soldier", false, false, subOnSoldier}, {"SubChief", "Chief", false, false, confirm},
        {"SubChief", "SubChief", false, false, confirm},  {"Soldier", "Chief", false, false, confirm},
        {"Soldier", "Soldier", false, false, confirm},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Buttons::For(Text(c.viewer), Text(c.memberDuty), c.isSelf, c.onlySelf), c.expected)
            << c.viewer << " on " << c.memberDuty << (c.isSelf ? " self" : "") << (c.onlySelf ? " alone" : "");
}

TEST_F(MemberDetailTest, WindowShowsTheMemberAndMovesTheViceChiefsDismissToTheCentre)
{
    auto* w = OpenDetail(Member("p9", "Soldier"), "SubChief");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->nickNameLabel->text(), "np9");
    EXPECT_EQ(w->dutyLabel->text(), "legionMemberType_Soldier");
    EXPECT_EQ(w->todayLabel->text(), "40");
    EXPECT_EQ(w->weekLabel->text(), "260");
    // A sub-chief looking at a soldier may only dismiss, so the other five buttons have to be
    // inactive.
    for (const auto& hidden : {w->cheifBtn, w->subCheifBtn, w->soldierBtn, w->quitBtn, w->sureBtn})
        EXPECT_FALSE(hidden->activeSelf());
    ASSERT_TRUE(w->dimissBtn->activeSelf());
    const Vector3 at = w->dimissBtn->transform().localPosition();
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 0);
    EXPECT_EQ(at.z, 0);
}

TEST_F(MemberDetailTest, OwnRowOfTheOnlyChiefOffersQuit)
{
    // "p5" is the player's own id in these tests, which makes this row the viewer's own; the last
    // argument says he is the only member.
    auto* w = OpenDetail(Member("p5", "Chief"), "Chief", true);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->quitBtn->activeSelf());
    EXPECT_FALSE(w->sureBtn->activeSelf());
}

TEST_F(MemberDetailTest, EveryOperationAsksFirstWithTheMembersName)
{
    auto* w = OpenDetail(Member("p9", "SubChief"), "Chief");
    ASSERT_NE(w, nullptr);
    w->OnSoldierBtnZevClick(Variant());
    EXPECT_EQ(alerts, (std::vector<std::string>{"tip/cancelSubCheif"}));
    // The click alone must send nothing; the request appears only after Sure.
    EXPECT_EQ(server->Open("Demote"), nullptr);
    Sure();
    const auto* sent = Request<ZevDemoteReq>("Demote");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->playerId, "p5");
    EXPECT_EQ(sent->armyId, 7);
    EXPECT_EQ(sent->memberId, "p9");
}

TEST_F(MemberDetailTest, AppointRepliesGoBackOneOrTwoAndReport)
{
    // Status 2 deletes the row and 4 refreshes it, both with the detail still open. Status 9 is in
    // no rule, so it falls back to leaving both windows without a call.
    const ReplyCase cases[] = {
        {"Chief", 0, "tip/ChangeCheifSuccess", "ui_win_home", {}},
        {"SubChief", 0, "", "ui_win_a", {"update:SubChief", "duty:Chief"}},
        {"SubChief", 2, "tip/AppointStatus_1", "ui_win_legionmemberdetail", {"delete:p9"}},
        {"SubChief", 4, "tip/AppointStatus_4", "ui_win_legionmemberdetail", {"update:SubChief"}},
        {"SubChief", 9, "tip/AppointStatus_9", "ui_win_home", {}},
    };
    for (const ReplyCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.request) + " " + std::to_string(c.status));
        // Both lines undo the last case: calls would otherwise add up, and the case may have ended
        // on any of the three windows.
        calls.clear();
        BackToLegionStandIn();
        auto* w = OpenDetail(Member("p9", "Soldier"), "Chief");
        ASSERT_NE(w, nullptr);
        if (std::string(c.request) == "Chief")
            w->OnCheifBtnZevClick(Variant());
        else
            w->OnSubCheifBtnZevClick(Variant());
        Sure();
        const auto* sent = Request<ZevAppointReq>("Appoint");
        ASSERT_NE(sent, nullptr);
        // Both buttons send "Appoint", so the duty is what tells the two requests apart.
        EXPECT_EQ(sent->duty, c.request);
        auto reply = MakeRef<ZevAppointResp>();
        reply->status = c.status;
        // The reply's member has another duty than the one opened above, so the copy into the
        // record is visible.
        reply->member = Member("p9", "SubChief");
        reply->memberType = Text("Chief");
        Answer("Appoint", reply);
        ExpectOutcome(c);
        if (c.status == 0 && std::string(c.request) == "SubChief")
        {
            EXPECT_EQ(shown->memberType, "SubChief"); // the legion window's own record changed
        }
    }
}

TEST_F(MemberDetailTest, DemoteDismissAndQuitRepliesFollowTheirTables)
{
    // Dimiss covers the four outcomes of its table: 0 closes and deletes, 2 warns first and then
    // does the same, 4 only warns, 9 falls back to two steps. Quit ends on home with a warning
    // even for status 0.
    const ReplyCase cases[] = {
        {"Demote", 0, "", "ui_win_a", {"update:Soldier"}},
        {"Demote", 3, "tip/DemoteStatus_3", "ui_win_legionmemberdetail", {"update:Soldier"}},
        {"Demote", 9, "tip/DemoteStatus_9", "ui_win_home", {}},
        {"Dimiss", 0, "", "ui_win_a", {"delete:p9"}},
        {"Dimiss", 2, "tip/DismissStatus_2", "ui_win_a", {"delete:p9"}},
        {"Dimiss", 4, "tip/DismissStatus_4", "ui_win_legionmemberdetail", {}},
        {"Dimiss", 9, "tip/DismissStatus_9", "ui_win_home", {}},
        {"quitLegion", 0, "tip/QuitStatus_0", "ui_win_home", {}},
        {"quitLegion", 5, "tip/QuitStatus_5", "ui_win_home", {}},
    };
    for (const ReplyCase& c : cases)
    {
        const std::string name = c.request;
        SCOPED_TRACE(name + " " + std::to_string(c.status));
        calls.clear();
        chats.clear();
        BackToLegionStandIn();
        // Quitting is tried on the player's own row, the other two on a sub-chief seen by the
        // chief, so the case matches a button the window would really offer.
        legionmemberdetailZevUIManager* w = name == "quitLegion" ? OpenDetail(Member("p5", "Soldier"), "Soldier")
                                                                 : OpenDetail(Member("p9", "SubChief"), "Chief");
        ASSERT_NE(w, nullptr);
        if (name == "Demote")
        {
            w->OnSoldierBtnZevClick(Variant());
            Sure();
            auto reply = MakeRef<ZevDemoteResp>();
            reply->status = c.status;
            // The reply lowers the sub-chief to Soldier, which is why the demote cases expect
            // "update:Soldier".
            reply->member = Member("p9", "Soldier");
            Answer("Demote", reply);
        }
        else if (name == "Dimiss")
        {
            w->OnDimissBtnZevClick(Variant());
            Sure();
            auto reply = MakeRef<ZevDimissResp>();
            reply->status = c.status;
            Answer("Dimiss", reply);
        }
        else
        {
            w->OnQuitBtnZevClick(Variant());
            Sure();
            auto reply = MakeRef<ZevQuitResp>();
            reply->status = c.status;
            Answer("quitLegion", reply);
            // The channel is left before the warning is even answered.
            EXPECT_EQ(chats, (std::vector<std::string>{""}));
        }
        ExpectOutcome(c);
    }
}
} // namespace
} // namespace zev::testing
