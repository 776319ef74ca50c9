/*
 * Drives the general actions through the handler table the way a client would, by request name and
 * serialized body, against a player with two stored generals. The checks look at more than the
 * reply: they read the stored levels back, or ask for the general's detail and the main data, to
 * see that a change lasted or that a refusal left no trace. The tests are sequences, in which a
 * later request relies on what the earlier ones stored.
 */
#include "devserver/compose/main_data_handlers.h"
#include "devserver/generals/destinies.h"
#include "devserver/generals/general_actions_handlers.h"
#include "devserver/generals/generals_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/handler_testing.h"
#include "devserver/server/session_table.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/player_store.h"
#include "protocol/codec.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/sys_info.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev::devserver
{
namespace
{
// Gives each test an open session, the three groups of handlers and a saved player whose generals
// differ in level and stars, so that a trade or a star requirement shows in the numbers.
class GeneralActionsHandlersTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open("liubei");
        // The generals' handlers go in before the action handlers, which have to be registered
        // after them to take the place of their replies.
        RegisterGeneralsHandlers(table);
        RegisterGeneralActionsHandlers(table, statuses);
        RegisterMainDataHandlers(table);
        PlayerState start;
        start.nickName = "liubei";
        // The first two numbers are level and stars: wujiang_guanyu has level 10 and 2 stars,
        // wujiang_zhangfei level 60 and 5 stars. Their order matters too, since the destiny binds
        // the first two of the list.
        start.generals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}, {"wujiang_zhangfei", 60, 5, 0, 1, 3000}};
        ASSERT_TRUE(Players().Save(*session.accountId, Zone(), start));
    }

    PlayerStore Players() { return PlayerStore(*database); }
    std::string Zone() { return *Players().CurrentZone(*session.accountId); }
    // Loads the player afresh, so it tells what was saved and not what a reply claimed. It gives
    // -1 for a general who is not stored, which no expected level matches.
    int32_t StoredLevel(const std::string& name)
    {
        const auto stored = Players().Load(*session.accountId, Zone());
        for (const auto& g : stored->generals)
            if (g.name == name)
                return g.level;
        return -1;
    }
    template <class Request> HandlerReply Answer(std::string_view name, const Request& request)
    {
        // This template hides the fixture's function of the same name, so the base class must be
        // named here; an unqualified call would find the template again.
        return HandlerFixture::Answer(name, Serialize(request));
    }
    static WuJiangInheritReq Pair(const char* left, const char* right)
    {
        WuJiangInheritReq req;
        req.leftWuJiangName = Text(left);
        req.rightWuJiangName = Text(right);
        return req;
    }

    // Shared with the handlers registered in SetUp, so a status queued by a test is what the next
    // potion request answers.
    std::shared_ptr<KillItemStatuses> statuses = std::make_shared<KillItemStatuses>();
};

// Covers a strange general in each action that names one here, on either side of the inheritance,
// and the trade of a general with himself.
TEST_F(GeneralActionsHandlersTest, AGeneralThePlayerDoesNotOwnIsRefused)
{
    ZevWuJiangReq stranger;
    stranger.wuJiangName = Text("wj_caocao");
    ZevUseWuJiangKillItemReq potion;
    potion.wuJiangName = Text("wj_caocao");
    EXPECT_TRUE(Answer("jieYi", stranger).IsError());
    EXPECT_TRUE(Answer("lockoptimize", stranger).IsError());
    EXPECT_TRUE(Answer("UseWuJiangKillItem", potion).IsError());
    EXPECT_TRUE(Answer("WuJiangInheritInfo", Pair("wujiang_guanyu", "wj_caocao")).IsError());
    EXPECT_TRUE(Answer("WuJiangInherit", Pair("wj_caocao", "wujiang_guanyu")).IsError());
    EXPECT_TRUE(Answer("WuJiangInherit", Pair("wujiang_guanyu", "wujiang_guanyu")).IsError());
    // The exchanges above named this general on one side or both; his level of 10 shows that none
    // of them was stored.
    EXPECT_EQ(StoredLevel("wujiang_guanyu"), 10);
}

// The preview runs first and the stored level is read before the exchange. After the exchange the
// levels are already traded, and the test could no longer tell which request had stored them.
TEST_F(GeneralActionsHandlersTest, ThePreviewTradesTheLevelsAndOnlyTheInheritanceStoresThem)
{
    const auto preview = Ask<WuJiangInheritResp>("WuJiangInheritInfo", Pair("wujiang_guanyu", "wujiang_zhangfei"));
    EXPECT_TRUE(preview.success);
    EXPECT_EQ(preview.leftWuJiang->detail->level, 60);
    EXPECT_EQ(preview.rightWuJiang->detail->level, 10);
    EXPECT_EQ(StoredLevel("wujiang_guanyu"), 10);

    const auto done = Ask<WuJiangInheritResp>("WuJiangInherit", Pair("wujiang_guanyu", "wujiang_zhangfei"));
    EXPECT_TRUE(done.success);
    EXPECT_EQ(StoredLevel("wujiang_guanyu"), 60);
    EXPECT_EQ(StoredLevel("wujiang_zhangfei"), 10);
}

// Two queued statuses come out in the order they went in, and the third request finds the queue
// empty and answers 0.
TEST_F(GeneralActionsHandlersTest, PotionStatusesComeQueuedThenZero)
{
    statuses->Queue(4);
    statuses->Queue(2);
    ZevUseWuJiangKillItemReq potion;
    potion.wuJiangName = Text("wujiang_guanyu");
    EXPECT_EQ(Ask<ZevUseWuJiangKillItemResp>("UseWuJiangKillItem", potion).status, 4);
    EXPECT_EQ(Ask<ZevUseWuJiangKillItemResp>("UseWuJiangKillItem", potion).status, 2);
    const auto used = Ask<ZevUseWuJiangKillItemResp>("UseWuJiangKillItem", potion);
    EXPECT_EQ(used.status, 0);
    EXPECT_EQ(used.wuJiang->name.str(), "wujiang_guanyu");
}

// Nothing has locked this general before, so the single lock request must turn the lock on.
TEST_F(GeneralActionsHandlersTest, TheOathAndTheLockAnswerTheGeneralChanged)
{
    ZevWuJiangReq req;
    req.wuJiangName = Text("wujiang_guanyu");
    const auto sworn = Ask<SwornResp>("jieYi", req);
    EXPECT_TRUE(sworn.detail->favorInfo->isSworn);
    const auto locked = Ask<ZevLockWuJiangResp>("lockoptimize", req);
    EXPECT_TRUE(locked.success);
    EXPECT_TRUE(locked.wuJiang->isLocked);
}

TEST_F(GeneralActionsHandlersTest, TheOathIsKeptSoTheGeneralsDetailReadsHimSwornFromThenOn)
{
    ZevWuJiangReq req;
    req.wuJiangName = Text("wujiang_guanyu");
    // Asks again at each call and reads req by reference, so changing the name further down points
    // the same lambda at the other general.
    const auto detail = [&] { return Ask<ZevWuJiang>("WuJiangDetail", req); };
    // The pointer is asserted first because the checks below look through it.
    ASSERT_TRUE(detail().favorInfo);
    EXPECT_FALSE(detail().favorInfo->isSworn);
    Ask<SwornResp>("jieYi", req);
    EXPECT_TRUE(detail().favorInfo->isSworn);
    req.wuJiangName = Text("wujiang_zhangfei");
    EXPECT_FALSE(detail().favorInfo->isSworn) << "only the general sworn";
}

// Locks one general, then unlocks him, and checks after each request that the main data agrees;
// the other general must stay unlocked throughout.
TEST_F(GeneralActionsHandlersTest, TheLockIsStoredTurnedOverByEachRequestAndCarriedByTheMainData)
{
    ZevWuJiangReq req;
    req.wuJiangName = Text("wujiang_zhangfei");
    const auto lockedOf = [&](const char* name)
    {
        const auto main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
        for (const auto& g : main.wuJiangs)
            if (g->name.view() == name)
                return g->isLocked;
        // A general missing from the main data would otherwise pass for an unlocked one, so his
        // absence is reported as a failure of its own.
        ADD_FAILURE() << name << " missing";
        return false;
    };
    EXPECT_FALSE(lockedOf("wujiang_zhangfei"));
    EXPECT_TRUE(Ask<ZevLockWuJiangResp>("lockoptimize", req).wuJiang->isLocked);
    EXPECT_TRUE(lockedOf("wujiang_zhangfei"));
    EXPECT_FALSE(lockedOf("wujiang_guanyu"));
    const auto unlocked = Ask<ZevLockWuJiangResp>("lockoptimize", req);
    EXPECT_TRUE(unlocked.success);
    EXPECT_FALSE(unlocked.wuJiang->isLocked);
    EXPECT_FALSE(lockedOf("wujiang_zhangfei"));
}

// Goes from no points to rank 2, then checks that the general's own detail and the main data show
// the same rank and the full list of 15 steps.
TEST_F(GeneralActionsHandlersTest, AKillRankRisesOnceItsPointsAreReachedAndAnswersWhatItAdds)
{
    ZevUpgradeWuJiangKillReq req;
    req.name = Text("wujiang_guanyu");
    const auto none = Ask<ZevUpgradeWuJiangKillResp>("UpgradeWuJiangKillLevel", req);
    EXPECT_FALSE(none.success) << "no points";
    ASSERT_TRUE(none.wuJiang);
    EXPECT_EQ(none.wuJiang->killLevel, 0);
    ASSERT_EQ(none.wuJiang->killDetails.Count(), 15u);
    // The list holds the steps still to be reached as well, so it is complete at rank 0 and begins
    // with rank 1.
    EXPECT_EQ(none.wuJiang->killDetails[0]->level, 1);
    EXPECT_EQ(none.wuJiang->killDetails[0]->killNum, 20);
    EXPECT_EQ(none.wuJiang->killDetails[14]->killNum, 300);

    // The points are written straight into the growth table, as no request in this test earns any.
    ASSERT_TRUE(database->Execute("INSERT INTO general_growth VALUES (?, ?, 'wujiang_guanyu', 'kill.num', 45)",
                                  {*session.accountId, Zone()}));
    struct Step
    {
        bool success;
        // The level is the rank after the request; life and hurt are what that one request added,
        // not the totals.
        int32_t level, life, hurt;
    };
    // 45 points reach rank 2 (40), not rank 3 (60).
    for (const Step& step : {Step{true, 1, 100, 20}, Step{true, 2, 100, 20}, Step{false, 2, 0, 0}})
    {
        SCOPED_TRACE(step.level);
        const auto up = Ask<ZevUpgradeWuJiangKillResp>("UpgradeWuJiangKillLevel", req);
        EXPECT_EQ(up.success, step.success);
        ASSERT_TRUE(up.wuJiang);
        EXPECT_EQ(up.wuJiang->killLevel, step.level);
        EXPECT_EQ(up.wuJiang->killNum, 45) << "points are counted, not spent";
        EXPECT_EQ(up.life, step.life);
        EXPECT_EQ(up.hurt, step.hurt);
    }
    ZevWuJiangReq ask;
    ask.wuJiangName = Text("wujiang_guanyu");
    const auto own = Ask<ZevWuJiang>("WuJiangDetail", ask);
    EXPECT_EQ(own.killLevel, 2) << "the general's own detail, which the client folds over the cache, agrees";
    EXPECT_EQ(own.killNum, 45);
    EXPECT_EQ(own.killDetails.Count(), 15u);
    const auto main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    ASSERT_TRUE(main.sysInfo);
    EXPECT_EQ(main.sysInfo->maxKillLevel, 15);
    // Without this flag the loop would pass unnoticed if the main data did not carry the general
    // at all.
    bool seen = false;
    for (const auto& detail : main.wuJiangDetails)
        if (detail->name.view() == "wujiang_guanyu")
        {
            seen = true;
            EXPECT_EQ(detail->killLevel, 2);
            EXPECT_EQ(detail->killDetails.Count(), 15u);
        }
    EXPECT_TRUE(seen);
    // The refusal must carry a nonzero code for a general the player does not have.
    EXPECT_NE(Refused("UpgradeWuJiangKillLevel", [] {
        ZevUpgradeWuJiangKillReq other;
        other.name = Text("wujiang_caocao");
        return other;
    }()), 0);
}

// Takes the destiny from its starting level 1 to the top, with one unknown id and one lack of
// stars on the way.
TEST_F(GeneralActionsHandlersTest, TheDestinyRisesWhileItsGeneralsHaveTheStarsAndTheMainDataCarriesItsLevel)
{
    namespace D = DestinyRules;
    // The destiny binds wujiang_guanyu (2 stars) and wujiang_zhangfei (5 stars); level n + 1 needs n + 1 stars of both.
    const struct
    {
        int32_t id;
        int32_t guanyuStar; // stored before the request
        int32_t status;
        int32_t level; // in the reply, 0 for none
    } steps[] = {
        {9, 2, D::NoSuchDestiny, 0}, {D::Id, 2, D::Raised, 2}, {D::Id, 2, D::StarsShort, 2},
        {D::Id, 7, D::Raised, 3},    {D::Id, 7, D::Raised, 4},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(::testing::Message() << "to level " << step.level << ", status " << step.status);
        // The whole state is loaded and saved back with one star count changed. The destiny level
        // is not part of it, so it carries over from step to step.
        PlayerState state = *Players().Load(*session.accountId, Zone());
        state.generals[0].star = step.guanyuStar;
        ASSERT_TRUE(Players().Save(*session.accountId, Zone(), state));
        ZevDestinyUpReq req;
        req.id = step.id;
        const auto reply = Ask<ZevDestinyUpResp>("addwujiangDestiny", req);
        EXPECT_EQ(reply.status, step.status);
        // An unknown destiny is answered by its status alone, so there is no level to compare.
        if (step.level == 0)
        {
            EXPECT_FALSE(reply.destiny);
            continue;
        }
        ASSERT_TRUE(reply.destiny && reply.destiny->currentdestinyLv);
        EXPECT_EQ(reply.destiny->id, D::Id);
        EXPECT_EQ(reply.destiny->currentdestinyLv->lv, step.level);
        ASSERT_TRUE(reply.destiny->nextdestinyLv);
        EXPECT_EQ(reply.destiny->nextdestinyLv->lv, step.level + 1);
    }

    ZevDestinyUpReq req;
    req.id = D::Id;
    // This raises level 4 to 5, the top, so the same request sent again must answer AtTop.
    const auto top = Ask<ZevDestinyUpResp>("addwujiangDestiny", req); // five stars each are enough for the top
    EXPECT_EQ(top.status, D::Raised);
    EXPECT_FALSE(top.destiny->nextdestinyLv); // the top level has no next one
    EXPECT_EQ(Ask<ZevDestinyUpResp>("addwujiangDestiny", req).status, D::AtTop);

    const auto main = Ask<ZevMainPBRespExt>("syncMainInfo", ZevMainPBReq{});
    ASSERT_TRUE(main.sysInfo);
    ASSERT_EQ(main.sysInfo->destinyItems.Count(), 1u);
    EXPECT_EQ(main.sysInfo->destinyItems[0]->currentdestinyLv->lv, D::MaxLevel);
    EXPECT_EQ(main.sysInfo->destinyMaxLevel, D::MaxLevel);
}
} // namespace
} // namespace zev::devserver
