/*
 * Drives the legion requests through the handler table against a real database and checks the
 * replies, logging accounts in one after another to act as chief, applicant or soldier. Play
 * switches the session and rewrites that player's saved state, so whoever was played last is the
 * one who sends the next request. Found, Apply, Set and Init wrap the common requests, and their
 * effects are read back mostly through a later Init. The second fixture builds on the first: it
 * starts from a legion with two soldiers and covers appointing, demoting, dismissing and quitting.
 */
#include "devserver/legion/legion_handlers.h"
#include "devserver/legion/legion_store.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/account_store.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/social.h"

#include <string>
#include <type_traits>
#include <vector>

namespace zev::devserver
{
namespace
{
// Keeps the handlers, the shared status queue and the request helpers in one place. The helpers
// return the raw reply and check nothing themselves, so a test must look at the status before it
// relies on an id such as legionId.
class LegionHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open();
        RegisterLegionHandlers(table, statuses);
    }

    /// Logs the account in as a player of that level and gold; its id.
    int64_t Play(const char* account, int32_t level, int32_t gold)
    {
        // Logging in also switches the session, so requests sent after this go out as this
        // account. Playing a known name again returns to the same player, with his legion and
        // applications intact.
        const int64_t id = LogIn(account);
        PlayerState state;
        state.nickName = account;
        state.level = level;
        state.gold = gold;
        // The state is built afresh and saved over the old one, so level and gold go back to the
        // values passed here. A chief who paid 200 of his 500 gold has 500 again after the next
        // Play.
        EXPECT_TRUE(PlayerStore(*database).Save(id, "zone1", state));
        return id;
    }

    // Founds a legion as the player logged in last, who must hold at least
    // LegionRules::CreateMoney in gold. The flag and the declaration are fixed because the tests
    // tell legions apart by name and id.
    ZevCreateLegionResp Found(const char* name)
    {
        ZevCreateLegionReq request;
        request.name = Text(name);
        request.flag = Text("ui_skill_sunjian0");
        request.decalaration = Text("we ride at dawn");
        return Ask<ZevCreateLegionResp>("CreateLegion", request);
    }

    ZevLegionAddResp Apply(int32_t legionId)
    {
        LegionAddReq request;
        request.legionId = legionId;
        return Ask<ZevLegionAddResp>("addLegion", request);
    }

    // Sends the whole settings form, so besides the condition and the level it also replaces the
    // declaration with "changed words". The tests use cond 0 for joining by approval, 1 for
    // joining at once and 2 for a closed legion.
    LegionSetResp Set(int32_t legionId, int32_t cond, int32_t needLevel)
    {
        LegionSetReq request;
        request.armyId = legionId;
        request.flag = Text("ui_skill_sunjian0");
        request.addCond = cond;
        request.needLevel = needLevel;
        request.declaration = Text("changed words");
        return Ask<LegionSetResp>("legionSet", request);
    }

    // Reports the session player's legion state; the request names nobody, so the answer depends
    // on who was played last.
    ZevInitLegionResp Init() { return Ask<ZevInitLegionResp>("InitLegion", ServerAccept{}); }

    // Shared with the registered handlers, so a status queued here during a test is seen by the
    // next request of that name.
    std::shared_ptr<LegionStatuses> statuses = std::make_shared<LegionStatuses>();
};
} // namespace

// Covers both shapes of the reply: outside a legion the join screen is filled, inside one the
// legion, its members and the player's own info are. The pointers are asserted first because the
// lines after them dereference them.
TEST_F(LegionHandlersTest, InitLegionGivesTheJoinScreenUntilThePlayerFoundsALegion)
{
    Play("guanyu", 20, 500);
    const auto none = Init();
    EXPECT_FALSE(none.isLegion);
    ASSERT_TRUE(none.addLegion && none.addLegion->legionInfo);
    EXPECT_EQ(none.addLegion->legionInfo->createMoney, LegionRules::CreateMoney);
    EXPECT_EQ(none.remainingTime, 0);

    const auto made = Found("Peach Garden");
    ASSERT_EQ(made.status, 0);
    ASSERT_TRUE(made.playerInfo);
    EXPECT_EQ(made.playerInfo->gold, 500 - LegionRules::CreateMoney);

    const auto in = Init();
    EXPECT_TRUE(in.isLegion);
    ASSERT_TRUE(in.legionInfo && in.legionInfo->legionInfo && in.legionInfo->selfInfo && in.legionInfo->myInfo);
    EXPECT_EQ(in.legionInfo->legionInfo->name, "Peach Garden");
    EXPECT_EQ(in.legionInfo->legionInfo->id, made.legionId);
    EXPECT_EQ(in.legionInfo->legionInfo->member, 1);
    EXPECT_EQ(in.legionInfo->selfInfo->memberType, "Chief");
    ASSERT_EQ(in.legionInfo->members.Count(), 1u);
    EXPECT_EQ(in.legionInfo->members[0]->nickName, "guanyu");
    EXPECT_EQ(in.legionInfo->myInfo->playerName, "guanyu");
}

TEST_F(LegionHandlersTest, APlayerWhoLeftWaitsBeforeTheJoinScreenLetsHimIn)
{
    const int64_t id = Play("guanyu", 20, 500);
    // Writes the end of the wait straight into the store, as an absolute time on the fixture's
    // clock, so no legion has to be founded and left first.
    ASSERT_TRUE(LegionStore(*database, "zone1").SetRejoinAt(id, now + LegionRules::RejoinWaitMs));
    now += 1000;
    // The wait is 86,400,000 ms, so one second later 86,399,000 remain.
    EXPECT_EQ(Init().remainingTime, LegionRules::RejoinWaitMs - 1000); // counted on the request's clock
    now += LegionRules::RejoinWaitMs;
    // The clock now stands 1000 ms past the end; the remaining time stops at 0 and does not go
    // negative.
    EXPECT_EQ(Init().remainingTime, 0);
}

TEST_F(LegionHandlersTest, CreateLegionRefusesATakenNameAndAnEmptyPurse)
{
    Play("guanyu", 20, 500);
    ASSERT_EQ(Found("Peach Garden").status, 0);
    Play("zhangfei", 20, 500);
    EXPECT_EQ(Found("Peach Garden").status, ZevCreateLegionStatus::status_sameName);
    // One gold short of the price, 199 against 200, pins the boundary. The name is new, so the
    // refusal can only come from the purse.
    Play("liubei", 20, LegionRules::CreateMoney - 1);
    const auto poor = Found("Shu");
    EXPECT_EQ(poor.status, 3);
    EXPECT_FALSE(Init().isLegion);
}

// Runs one applicant per row against the same legion, with the chief changing the conditions
// before each. Every row has its own applicant, so an application or membership left by an earlier
// row cannot affect a later one.
TEST_F(LegionHandlersTest, AddLegionAnswersByTheLegionsConditionAndTheApplicant)
{
    struct Case
    {
        const char* applicant;
        int32_t level;
        int32_t cond;
        int32_t needLevel;
        int32_t legion; // 0: the founded one
        int32_t status;
        bool member;
    };
    const Case cases[] = {
        {"a1", 20, 0, 1, 0, ZevAddLegionStatus::status_WaitApproval, false},
        {"a2", 20, 1, 1, 0, ZevAddLegionStatus::status_success, true},
        {"a3", 20, 2, 1, 0, ZevAddLegionStatus::status_Nobody, false},
        {"a4", 5, 1, 10, 0, ZevAddLegionStatus::status_needLevel, false},
        {"a5", 20, 0, 1, 99, ZevAddLegionStatus::status_noLegion, false},
    };
    Play("chief", 20, 500);
    const int32_t legion = Found("Peach Garden").legionId;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.applicant);
        // The chief must be back in the session here, since the previous round ended as an
        // applicant and a soldier or outsider may not change the legion.
        Play("chief", 20, 500);
        ASSERT_EQ(Set(legion, c.cond, c.needLevel).status, 0);
        Play(c.applicant, c.level, 0);
        // Row a5 asks for id 99, which no legion has in this test; the other rows use the id the
        // founding returned.
        const auto reply = Apply(c.legion ? c.legion : legion);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(Init().isLegion, c.member);
        if (c.status == ZevAddLegionStatus::status_needLevel)
        {
            // The refusal carries the level asked for: a4 is level 5 and the reply names 10.
            EXPECT_EQ(reply.level, c.needLevel);
        }
        ASSERT_TRUE(reply.info);
        // An application is expected to be listed just when the answer was to wait for approval. A
        // member taken in at once and a refused applicant both have an empty list.
        const bool waiting = reply.info->appliedIds.Count() == 1 && reply.info->appliedIds[0] == legion;
        EXPECT_EQ(waiting, c.status == ZevAddLegionStatus::status_WaitApproval);
    }
}

TEST_F(LegionHandlersTest, AnApplicantWithTheMostApplicationsIsRefusedAndCanWithdrawOne)
{
    std::vector<int32_t> legions;
    // One legion more than a player may apply to, each with its own chief, so that the fourth
    // application meets the limit of 3 and not some other refusal.
    for (const char* chief : {"c1", "c2", "c3", "c4"})
    {
        Play(chief, 20, 500);
        legions.push_back(Found(chief).legionId);
    }
    Play("applicant", 20, 0);
    for (int32_t i = 0; i < LegionRules::MaxApplyCount; ++i)
        ASSERT_EQ(Apply(legions[i]).status, ZevAddLegionStatus::status_WaitApproval);
    EXPECT_EQ(Apply(legions[3]).status, ZevAddLegionStatus::status_maxApplied);
    LegionAddReq cancel;
    cancel.legionId = legions[0];
    const auto left = Ask<ZevAddLegionInfo>("cancelAddLegion", cancel);
    // The reply to the withdrawal already holds the new list, 2 of the 3 applications, and the
    // freed place lets the fourth legion be asked.
    EXPECT_EQ(left.appliedIds.Count(), static_cast<size_t>(LegionRules::MaxApplyCount - 1));
    EXPECT_EQ(Apply(legions[3]).status, ZevAddLegionStatus::status_WaitApproval);
}

// Follows one application from both sides: the applicant sends it, the chief sees and accepts it,
// and the applicant then finds himself a member. The session changes hands three times, and the
// order matters because each step checks what the previous player left behind.
TEST_F(LegionHandlersTest, TheChiefAcceptsAnApplicantWhoThenBelongsAndTheLogSaysSo)
{
    Play("chief", 20, 500);
    const int32_t legion = Found("Peach Garden").legionId;
    const int64_t applicant = Play("zhaoyun", 22, 0);
    ASSERT_EQ(Apply(legion).status, ZevAddLegionStatus::status_WaitApproval);

    Play("chief", 20, 500);
    EXPECT_TRUE(Init().legionInfo->legionInfo->hasApply);
    ZevLegionApplyReq check;
    check.armyId = legion;
    const auto applies = Ask<ZevLegionApplyResp>("CheckLegionApply", check);
    ASSERT_EQ(applies.status, 0);
    ASSERT_EQ(applies.records.Count(), 1u);
    EXPECT_EQ(applies.records[0]->nickName, "zhaoyun");
    EXPECT_EQ(applies.records[0]->level, 22);
    // Player ids travel as text, so the account id is compared in its PlayerIdOf form.
    EXPECT_EQ(applies.records[0]->playerId.str(), PlayerIdOf(applicant));

    ZevApprovalApplyReq approve;
    approve.armyId = legion;
    approve.playerId = Text(PlayerIdOf(applicant));
    approve.accept = true;
    const auto accepted = Ask<ZevApprovalApplyResp>("ApprovalApply", approve);
    EXPECT_EQ(accepted.status, ZevApplyStatus::Pass);
    ASSERT_TRUE(accepted.member);
    EXPECT_EQ(accepted.member->memberType, "Soldier");
    // Gone from the applications once handled.
    EXPECT_EQ(Ask<ZevApprovalApplyResp>("ApprovalApply", approve).status, ZevApplyStatus::ApplyCanceled);

    ZevLegionLogReq logReq;
    logReq.armyId = legion;
    const auto log = Ask<ZevLegionLogResp>("CheckLegionLog", logReq);
    ASSERT_TRUE(log.success);
    // The count is asserted before indexing: a day header without content comes first, and the
    // newest entry, which must name the accepted player, comes last.
    ASSERT_GE(log.logs.Count(), 3u);
    EXPECT_TRUE(log.logs[0]->content.IsNullOrEmpty()); // the day's header
    EXPECT_NE(log.logs[log.logs.Count() - 1]->content.str().find("zhaoyun"), std::string::npos);

    Play("zhaoyun", 22, 0);
    const auto member = Init();
    ASSERT_TRUE(member.isLegion);
    EXPECT_EQ(member.legionInfo->members.Count(), 2u);
    // A soldier may neither see the applications nor change the legion.
    EXPECT_EQ(Ask<ZevLegionApplyResp>("CheckLegionApply", check).status, 1);
    // The request itself is valid, joining at once from level 1, so status 2 comes from the
    // soldier's duty alone.
    EXPECT_EQ(Set(legion, 1, 1).status, 2);
}

TEST_F(LegionHandlersTest, TheLegionMailIsSentOnceAndTheDeclarationChanges)
{
    Play("chief", 20, 500);
    const int32_t legion = Found("Peach Garden").legionId;
    ZevSendMailReq mail;
    mail.armyId = legion;
    mail.content = Text("gather at the gate");
    const auto first = Ask<ZevSendMailResp>("SendLegionMail", mail);
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(first.hasSendMail);
    const auto second = Ask<ZevSendMailResp>("SendLegionMail", mail);
    // The second mail is refused with 3, yet hasSendMail stays true because the first one did go
    // out.
    EXPECT_EQ(second.status, 3);
    EXPECT_TRUE(second.hasSendMail);

    ZevChangeDecReq dec;
    dec.armyId = legion;
    dec.decalaration = Text("brothers in arms");
    const auto changed = Ask<ZevChangeDecResp>("ChangeDec", dec);
    EXPECT_EQ(changed.status, 0);
    ASSERT_TRUE(changed.legionInfo);
    EXPECT_EQ(changed.legionInfo->declaration, "brothers in arms");
    // Changing the declaration must not reset the mail flag set earlier.
    EXPECT_TRUE(changed.legionInfo->hasSendMail);
    // An id next to the caller's own legion stands for a legion he does not belong to.
    dec.armyId = legion + 1;
    EXPECT_EQ(Ask<ZevChangeDecResp>("ChangeDec", dec).status, ZevLegionDecStatus::status_NoArmy);
}

TEST_F(LegionHandlersTest, AQueuedStatusAnswersOnceAndChangesNothing)
{
    Play("guanyu", 20, 500);
    // The queue holds a single status. The first founding answers it without reaching the store;
    // the second uses the same name and succeeds, which shows that the first neither took the name
    // nor founded anything.
    statuses->Queue("CreateLegion", 4);
    EXPECT_EQ(Found("Peach Garden").status, 4);
    EXPECT_FALSE(Init().isLegion);
    EXPECT_EQ(Found("Peach Garden").status, 0);
}
} // namespace zev::devserver

namespace zev::devserver
{
namespace
{
/// A chief and two soldiers who joined a legion anyone may join.
class LegionDutiesTest : public LegionHandlersTest
{
protected:
    // The base SetUp has to run first because the helpers need the open database and the
    // registered handlers. Joining is then opened to anyone, so the two soldiers belong as soon as
    // they apply, and the chief is logged in last so that the tests start as him.
    void SetUp() override
    {
        LegionHandlersTest::SetUp();
        chief = Play("chief", 20, 500);
        legion = Found("Peach Garden").legionId;
        ASSERT_EQ(Set(legion, 1, 1).status, 0);
        for (const char* name : {"zhaoyun", "machao"})
        {
            ids.push_back(Play(name, 20, 0));
            ASSERT_EQ(Apply(legion).status, ZevAddLegionStatus::status_success);
        }
        Play("chief", 20, 500);
    }

    // Builds the request shared by appointing, demoting and dismissing. The playerId is the
    // chief's whoever is logged in, so when zhaoyun sends a Demote and is refused, it is the
    // session that decided and not the id in the request.
    template <class Resp, class Req> Resp Duty(const char* name, const char* member, const char* duty = "")
    {
        Req request;
        request.playerId = Text(PlayerIdOf(chief));
        request.armyId = legion;
        request.memberId = Text(member);
        // The duty is written for an appointment alone; the branch is dropped at compile time for
        // the other request types, which therefore need no such field.
        if constexpr (std::is_same_v<Req, ZevAppointReq>)
            request.duty = Text(duty);
        return Ask<Resp>(name, request);
    }

    ZevAppointResp Appoint(const std::string& member, const char* duty)
    {
        return Duty<ZevAppointResp, ZevAppointReq>("Appoint", member.c_str(), duty);
    }
    ZevDemoteResp Demote(const std::string& member)
    {
        return Duty<ZevDemoteResp, ZevDemoteReq>("Demote", member.c_str());
    }
    ZevDimissResp Dimiss(const std::string& member)
    {
        return Duty<ZevDimissResp, ZevDimissReq>("Dimiss", member.c_str());
    }

    // Index 0 is zhaoyun and 1 is machao, in the order SetUp let them join.
    std::string Id(size_t i) const { return PlayerIdOf(ids[i]); }

    int64_t chief = 0;
    int32_t legion = 0;
    std::vector<int64_t> ids;
};
} // namespace

TEST_F(LegionDutiesTest, AppointDemoteAndDismissFollowTheDutyRules)
{
    const auto appointed = Appoint(Id(0), "SubChief");
    ASSERT_EQ(appointed.status, 0);
    ASSERT_TRUE(appointed.member);
    EXPECT_EQ(appointed.member->memberType, "SubChief");
    // The outer memberType is the caller's own duty after the act, while member describes the
    // target. It stays "Chief" here, but becomes "Soldier" when the chief hands over his post.
    EXPECT_EQ(appointed.memberType, "Chief");
    EXPECT_EQ(Appoint("nobody", "SubChief").status,
              ZevAppointStatus::status_NoSuchMember);

    // The vice chief may dismiss a soldier but not the chief.
    Play("zhaoyun", 20, 0);
    EXPECT_EQ(Dimiss(PlayerIdOf(chief)).status,
              ZevDimissStatus::status_CanNotDismissTarget);
    EXPECT_EQ(Demote(Id(1)).status, ZevDemoteStatus::status_NoAutority);
    EXPECT_EQ(Dimiss(Id(1)).status, 0);
    Play("machao", 20, 0);
    const auto dismissed = Init();
    EXPECT_FALSE(dismissed.isLegion);
    EXPECT_GT(dismissed.remainingTime, 0); // the join wait started

    Play("chief", 20, 500);
    const auto demoted = Demote(Id(0));
    ASSERT_EQ(demoted.status, 0);
    EXPECT_EQ(demoted.member->memberType, "Soldier");
    // The same demotion again finds a plain soldier, so it is refused and not silently repeated.
    EXPECT_EQ(Demote(Id(0)).status,
              ZevDemoteStatus::status_TargetIsNotSubChief);
}

// Sends one unchanged quit request three times: refused while the caller is chief, granted once he
// has handed over, and answered as not in the legion after he left.
TEST_F(LegionDutiesTest, TheChiefHandsOverBeforeHeMayQuit)
{
    ZevQuitReq quit;
    quit.armyId = legion;
    EXPECT_EQ(Ask<ZevQuitResp>("quitLegion", quit).status, ZevQuitStatus::status_ChiefCanNotQuit);
    const auto handed = Appoint(Id(0), "Chief");
    ASSERT_EQ(handed.status, 0);
    EXPECT_EQ(handed.memberType, "Soldier");
    EXPECT_EQ(Init().legionInfo->selfInfo->memberType, "Soldier");
    EXPECT_EQ(Ask<ZevQuitResp>("quitLegion", quit).status, 0);
    EXPECT_FALSE(Init().isLegion);
    EXPECT_EQ(Ask<ZevQuitResp>("quitLegion", quit).status, ZevQuitStatus::status_NotInTheArmy);
}
} // namespace zev::devserver
