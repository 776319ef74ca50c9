// The challenge-mode slice of the request wrappers: every name under its spelling and form, the messages built from
// script arguments, the members answered inside the call and the guoguan members with one callback.
#include "api/formation_records.h"
#include "api/modes/guoguan_api.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/ranking.h"
#include "protocol/messages/tower.h"
#include "protocol/requests/equipment.h"
#include "scripting/facade_script_testing.h"
#include "scripting/lua_binding.h"

#include <functional>
#include <initializer_list>

namespace zev
{
namespace
{
// Builds a roster entry whose fight follows from its star: 5 gives 500, 4 gives 400, 3 gives 300.
// Sorting by either value therefore yields the same order, which the expected screens below depend
// on.
Ref<WuJiangBase> General(const char* name, int32_t star)
{
    auto g = MakeRef<WuJiangBase>();
    g->name = Text(name);
    g->isWuJiang = true;
    g->star = star;
    g->fight = star * 100;
    return g;
}

// Builds the state of one guoguan track: the current stage and the names of the fallen. An empty
// list of names leaves nobody dead.
Ref<ZevGuoGuanInfo> Track(int32_t current, std::initializer_list<const char*> dead)
{
    auto track = MakeRef<ZevGuoGuanInfo>();
    track->current = current;
    for (const char* name : dead)
        track->deadWuJs.Add(Text(name));
    return track;
}

// Adds helpers for putting C++ records into script globals and for loading a known guoguan state.
// The facade, server and script runner come from the base fixture.
class ModesWrapperTest : public testing::FacadeScriptTest
{
protected:
    // Lets a script use a record made in C++ under a global name, for arguments that cannot be
    // written as a Lua literal.
    template <class T> void SetRecord(const char* name, const Ref<T>& record)
    {
        // Push leaves the value on top of the Lua stack and lua_setglobal pops it, so the stack
        // ends as it began.
        lua::Value<Ref<T>>::Push(L(), record);
        lua_setglobal(L(), name);
    }

    /// Three generals, the line-up machao, zhangfei, guanyu, and the mode state with zhangfei fallen on the normal
    /// track and guanyu on the hard one.
    void LoadGuoGuan()
    {
        // The roster goes in before the line-up and the tracks, which refer to these generals by
        // name.
        testing::FoldGeneralsReply(*facade, List<Ref<WuJiangBase>>{General("guanyu", 5), General("zhangfei", 4), General("machao", 3)});
        ASSERT_EQ(Run("a:resetGuoGuanWuJiang({'machao', 'zhangfei', 'guanyu'}) return 0"), "0");
        auto info = MakeRef<ZevGuoGuanInitInfo>();
        // The two tracks have different stages and different casualties, so a test that reads the
        // wrong one gets a visibly different answer.
        info->normal = Track(5, {"zhangfei"});
        info->hard = Track(1003, {"guanyu"});
        // The callback is nil because the stored state is what matters here, not the notification.
        ASSERT_EQ(Run("a:checkGuoGuanInfo(nil) return 0"), "0");
        // One frame lets the request go out so that the server has something to answer, and the
        // frame after the reply delivers it.
        Frames(1);
        server->Reply<ZevGuoGuanInitInfo>("GuoGuanInfo", info);
        Frames(1);
        // Stops here if the reply was not stored, since later code dereferences info. ASSERT
        // macros need a function returning void, so this helper cannot return the state instead.
        ASSERT_TRUE(facade->PlayerFields().info);
    }
};

// A wrong count means a script's arguments would land in the wrong places. tongTianBattleEnd has
// 7, five values and two callbacks, while checkGuoGuanInfo has 1, as it takes no error callback.
// resetGuoGuanWuJiang is listed twice because both of its forms must exist.
TEST_F(ModesWrapperTest, EveryNameIsBoundWithItsArgumentCount)
{
    // Arguments after self, callbacks included.
    const std::pair<const char*, int> methods[] = {
        // Qunxiong, demon king, tower, bazhentu, xianren, hengsao ranking.
        {"qunXiongFormation", 1},
        {"loadQunXiongInfo", 2},
        {"qunXiongBattleEnd", 8},
        {"createKillWuJiangItem", 2},
        {"initMoWangResp", 2},
        {"GetMoWangResp", 0},
        {"loadMoWangResp", 2},
        {"moWangBattleEnd", 3},
        {"moWangBuff", 3},
        {"GetMoWangReward", 0},
        {"GetMoWangRank", 3},
        {"ReqSingleRank", 4},
        {"GetTongTianInfo", 0},
        {"GetTongTianFloorItem", 1},
        {"resetTongTian", 2},
        {"tongTianFormation", 2},
        {"tongTianBattleEnd", 7},
        {"tongTianSaoDang", 2},
        {"baZhenTuBattleEnd", 6},
        {"baZhenTuSaoDang", 4},
        {"initXianRenResp", 2},
        {"GetXianRenResp", 0},
        {"loadXianRenResp", 2},
        {"xianRenBattleEnd", 4},
        {"xianRenBuff", 3},
        {"xianRenSaoDang", 3},
        {"GetXianRenReward", 0},
        {"GetXianRenRank", 3},
        {"GetHengSaoRank", 5},
        // King battles, formations and rankings.
        {"GetWangZheInfo", 0},
        {"GetWangZheReward", 0},
        {"wangZheChangeFormation", 3},
        {"loadWangZheRank", 2},
        {"buyWangZheCount", 2},
        {"wangZheResetCD", 2},
        {"loadOpp", 4},
        {"startWangZheBattle", 5},
        {"wangZheBattleEnd", 6},
        {"wangZheRankPlayerDetail", 3},
        {"PVPChangeFormation", 4},
        {"GetFormationFight", 1},
        {"loadLadder", 4},
        {"rankPlayerDetail", 4},
        // Exploration, blocking, guoguan, limit boss, legion, books, bagua, bazhentu layers.
        {"loadExploreFormation", 2},
        {"changeExploreLevelId", 3},
        {"GetWuJiangKillYaoShuiItems", 0},
        {"GetPVEDaGuans", 0},
        {"blockPlayer", 4},
        {"unBlockPlayer", 4},
        {"resetGuoGuanWuJiang", 1},
        {"resetGuoGuanWuJiang", 2},
        {"GetGuoGuanWiseSKillIds", 0},
        {"checkGuoGuanInfo", 1},
        {"GuoGuanReward", 1},
        {"resetGuoGuan", 2},
        {"checkGuoGuanRewards", 1},
        {"GuoGuanFormation", 3},
        {"GuoGuanBattleEnd", 6},
        {"GetLimitBossResp", 0},
        {"loadLimitBossResp", 2},
        {"limitBossBattleEnd", 3},
        {"GetLimitBossRank", 3},
        {"legionBossBattleEnd", 5},
        {"legionResearch", 4},
        {"legionResearchten", 5},
        {"bookTechResearch", 5},
        {"bookBreakUp", 5},
        {"bookTechResearchTen", 6},
        {"initBaGuaYinYang", 2},
        {"levelUpBaGua", 5},
        {"levelUpBaGuaOnce", 3},
        {"levelUpBaGuaAuto", 3},
        {"initBaZhenTu", 2},
        {"baZhenTuPray", 3},
        {"baZhenTuReward", 3},
        {"baZhenTuNextLayer", 2},
    };
    // Properties are read without a call and so have no argument count. These are the Reading rows
    // of the table plus fightRate, the one that can also be written.
    const char* properties[] = {"moWangFormation", "xianRenFormation", "wangZheNextFightTime", "topFight", "fightRate"};
    testing::ExpectAdapterBindings(methods, properties);
}

// Runs script calls through the real binding and inspects the request that reaches the scripted
// server, covering the local functions that build messages as well as some facade functions bound
// directly.
TEST_F(ModesWrapperTest, MessagesBuiltFromScriptArguments)
{
    auto formation = MakeRef<ZevFormation>();
    // The loadOpp cases refer to this global, so it has to be set before the loop runs them.
    SetRecord("formation", formation);
    struct Case
    {
        const char* call;
        // The server's name for the request, which can differ from the script's: baZhenTuBattleEnd
        // goes out as BaZhenTuFightEnd and loadOpp as SelectWangZheOpp.
        const char* url;
        // Receives the captured request. A failed ASSERT inside leaves just this function, so the
        // loop still closes the request afterwards.
        std::function<void(const testing::ScriptedServer::Sent&)> check;
    };
    const Case cases[] = {
        // Surplus flags are ignored.
        {"a:tongTianBattleEnd(true, {'guanyu', 'machao'}, {true, false, true}, {'lvbu'}, {false}, nil, nil)",
         "TongTianBattleEnd",
         [](const testing::ScriptedServer::Sent& s)
         {
             // The cast is not checked at run time, so the type named here has to be the one sent
             // under this case's url.
             auto req = std::static_pointer_cast<const ZevTongTianBattleEndReq>(s.message);
             EXPECT_TRUE(req->isWin);
             // The count is asserted before indexing, so a missing entry ends the check instead of
             // reading past the list.
             ASSERT_EQ(req->wuJiangs.Count(), 2u);
             EXPECT_EQ(req->wuJiangs[0]->name.str(), "guanyu");
             EXPECT_TRUE(req->wuJiangs[0]->isDead);
             EXPECT_EQ(req->wuJiangs[1]->name.str(), "machao");
             // Flags {true, false, true} give guanyu true and machao false. A shift by one
             // position would swap the two results and show up here.
             EXPECT_FALSE(req->wuJiangs[1]->isDead);
             ASSERT_EQ(req->enemies.Count(), 1u);
             EXPECT_EQ(req->enemies[0]->name.str(), "lvbu");
             EXPECT_FALSE(req->enemies[0]->isDead);
         }},
        {"a:tongTianBattleEnd(false, {}, {}, {}, {}, nil, nil)", "TongTianBattleEnd",
         [](const testing::ScriptedServer::Sent& s)
         {
             auto req = std::static_pointer_cast<const ZevTongTianBattleEndReq>(s.message);
             EXPECT_FALSE(req->isWin);
             // A battle with no names on either side is valid input: 0 flags for 0 names passes
             // the size check.
             EXPECT_EQ(req->wuJiangs.Count(), 0u);
             EXPECT_EQ(req->enemies.Count(), 0u);
         }},
        // The kill list is present even when empty.
        {"a:baZhenTuBattleEnd(2, 5, true, {}, nil, nil)", "BaZhenTuFightEnd",
         [](const testing::ScriptedServer::Sent& s)
         {
             auto req = std::static_pointer_cast<const ZevBaZhenTuBattleEndReq>(s.message);
             EXPECT_EQ(req->curLayer, 2);
             EXPECT_EQ(req->guanQia, 5);
             EXPECT_TRUE(req->isWin);
             // Presence is checked apart from the count, because an absent list and an empty one
             // are different messages to the server.
             ASSERT_TRUE(req->killItems);
             EXPECT_EQ(req->killItems.Count(), 0u);
         }},
        {"a:baZhenTuBattleEnd(1, 1, false, {a:createKillWuJiangItem('guanyu', 3)}, nil, nil)", "BaZhenTuFightEnd",
         [](const testing::ScriptedServer::Sent& s)
         {
             auto req = std::static_pointer_cast<const ZevBaZhenTuBattleEndReq>(s.message);
             ASSERT_EQ(req->killItems.Count(), 1u);
             // The record made by createKillWuJiangItem inside the same script line arrives with
             // its name and count unchanged.
             EXPECT_EQ(req->killItems[0]->wuJiang.str(), "guanyu");
             EXPECT_EQ(req->killItems[0]->killCount, 3);
         }},
        {"a:xianRenBattleEnd(true, -1, nil, nil)", "XianRenBattleEnd",
         [](const testing::ScriptedServer::Sent& s)
         { EXPECT_EQ(std::static_pointer_cast<const XianRenBattleEndReq>(s.message)->hurt, int64_t{-1}); }},
        // The demon king's and the legion boss's hurt cross as 64-bit numbers.
        {"a:moWangBattleEnd(6000000000, nil, nil)", "MoWangBattleEnd",
         [](const testing::ScriptedServer::Sent& s)
         { EXPECT_EQ(std::static_pointer_cast<const ZevMoWangBattleEndReq>(s.message)->hurt, 6000000000LL); }},
        {"a:legionBossBattleEnd(3, 'boss1', 6000000000, nil, nil)", "LegionBossBattleEnd",
         [](const testing::ScriptedServer::Sent& s)
         {
             auto req = std::static_pointer_cast<const ZevLegionBossBattleEndReq>(s.message);
             EXPECT_EQ(req->legionId, 3);
             EXPECT_EQ(req->bossId.str(), "boss1");
             // The value lies above the 32-bit range, so it survives just when the whole path is
             // 64 bits wide. The script's total lands in the request's hurt field.
             EXPECT_EQ(req->hurt, 6000000000LL);
         }},
        // Unchanged formations are not sent.
        {"a:loadOpp({formation}, false, nil, nil)", "SelectWangZheOpp",
         [](const testing::ScriptedServer::Sent& s)
         {
             auto req = std::static_pointer_cast<const ZevWangZheSelectOppReq>(s.message);
             // Both loadOpp cases pass the same single formation. With the flag false the list
             // goes out empty, with true it holds 1, so the flag decides and not the list.
             EXPECT_FALSE(req->changeFormation);
             EXPECT_EQ(req->formations.Count(), 0u);
         }},
        {"a:loadOpp({formation}, true, nil, nil)", "SelectWangZheOpp",
         [](const testing::ScriptedServer::Sent& s)
         {
             auto req = std::static_pointer_cast<const ZevWangZheSelectOppReq>(s.message);
             EXPECT_TRUE(req->changeFormation);
             EXPECT_EQ(req->formations.Count(), 1u);
         }},
        {"a:GuoGuanBattleEnd(true, {}, {}, nil, {'guanyu'}, {})", "GuoGuanBattleEnd",
         [](const testing::ScriptedServer::Sent& s)
         {
             auto req = std::static_pointer_cast<const ZevGuoGuanBattleEndReq>(s.message);
             EXPECT_TRUE(req->isWin);
             // The nil callback is the fourth argument, between the enemies and the line-up. If
             // the adapter took it from the end instead, the lists would not arrive in these
             // fields.
             EXPECT_EQ(req->deadWuJs.Count(), 0u);
             EXPECT_EQ(req->enemies.Count(), 0u);
             // The script has no argument for the stage, so the field keeps its default of 0.
             EXPECT_EQ(req->current, 0);
             ASSERT_EQ(req->wuJiangs.Count(), 1u);
             EXPECT_EQ(req->wuJiangs[0].str(), "guanyu");
             EXPECT_EQ(req->wiseSkillIds.Count(), 0u);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.call);
        // Appending "return 0" gives a successful call a known result. A raised error comes back
        // as text starting with "error: " and fails the comparison.
        ASSERT_EQ(Run(std::string(c.call) + " return 0"), "0");
        Frames(1);
        // The request is looked up after one frame has passed, since it goes out with the frame
        // and not inside the script call.
        auto sent = server->Open(c.url);
        ASSERT_TRUE(sent);
        ASSERT_TRUE(sent->message);
        c.check(*sent);
        // Several cases use the same url, so the request is closed before the next case opens its
        // own; otherwise a later check could look at an earlier message.
        server->Fail(c.url, "901");
        Frames(1);
    }
}

TEST_F(ModesWrapperTest, AShortDeadFlagArrayRaisesBeforeSending)
{
    // The first call has 1 flag for 2 generals. The second has matching empty arrays for the
    // generals and 0 flags for 1 enemy, so it gets past the first check and fails in the second.
    for (const char* call : {"a:tongTianBattleEnd(true, {'guanyu', 'machao'}, {true}, {}, {}, nil, nil)",
                             "a:tongTianBattleEnd(true, {}, {}, {'lvbu'}, {}, nil, nil)"})
    {
        SCOPED_TRACE(call);
        // rfind with position 0 can match at the start alone, so a result of 0 means the text
        // begins with "error: ".
        EXPECT_EQ(Run(std::string(call) + " return 0").rfind("error: ", 0), 0u);
    }
    // A frame passes first, so a request that had been queued despite the error would have been
    // sent by the time the list is checked.
    Frames(1);
    EXPECT_TRUE(server->sent.empty());
}

// ReqSingleRank takes the ranking's name as its first argument. The same ranking is asked for
// through both members and the two messages are compared.
TEST_F(ModesWrapperTest, TheNamedRankingSendsWhatItsOwnMemberSends)
{
    ASSERT_EQ(Run("a:ReqSingleRank('GetXianRenRank', 10, nil, nil) return 0"), "0");
    Frames(1);
    auto named = server->Open("GetXianRenRank");
    ASSERT_TRUE(named);
    // Closes the first request, so the second Open finds the one made by GetXianRenRank and not
    // this one again.
    server->Fail("GetXianRenRank", "901");
    Frames(1);
    ASSERT_EQ(Run("a:GetXianRenRank(10, nil, nil) return 0"), "0");
    Frames(1);
    auto own = server->Open("GetXianRenRank");
    ASSERT_TRUE(own);
    // The messages are separate objects, so their serialized contents are compared and not the
    // pointers.
    EXPECT_EQ(Serialize(*std::static_pointer_cast<const ZevSingleRankReq>(named->message)),
              Serialize(*std::static_pointer_cast<const ZevSingleRankReq>(own->message)));
}

// Both callbacks are passed, but the success one must run before the script line ends and the
// error one must stay silent.
TEST_F(ModesWrapperTest, CachedAnswersComeInsideTheCallAndNeverFail)
{
    // With stars 5 and 3, guanyu comes first and machao second. Lua counts from 1, so wuJiangs[1]
    // is guanyu and wuJiangs[2] is machao.
    testing::FoldGeneralsReply(*facade, List<Ref<WuJiangBase>>{General("guanyu", 5), General("machao", 3)});
    // The formation screens arrive as records scripts can read.
    const std::pair<const char*, const char*> cases[] = {
        {"a:loadQunXiongInfo(ok, err)", "ok:"},
        {"a:initMoWangResp(ok, err)", "ok:"},
        {"a:initXianRenResp(ok, err)", "ok:"},
        {"a:tongTianFormation(function(r) got = 'ok:' .. #r.wuJiangs .. r.wuJiangs[1].wuJiang.name end, err)",
         "ok:2guanyu"},
        {"a:loadExploreFormation(function(r) got = 'ok:' .. #r.wuJiangs .. r.wuJiangs[2].wuJiang.name end, err)",
         "ok:2machao"},
    };
    for (const auto& [call, got] : cases)
    {
        SCOPED_TRACE(call);
        // The recorders are set up again for each case, so an answer left in got by the previous
        // one cannot make this one pass.
        Recorders();
        // got is read in the same script run, with no frame in between. An answer that needed a
        // server reply would come too late to be seen here.
        const std::string result = Run(std::string(call) + " return got");
        // Just the beginning is compared, as some cases expect no more than "ok:" and leave the
        // rest of the recorded text open. The full text is printed on failure.
        EXPECT_EQ(result.rfind(got, 0), 0u) << result;
    }
    Frames(1);
    EXPECT_TRUE(server->sent.empty());
}

// Stages 999 and 1000 lie on either side of the border between the tracks: the first must use the
// normal track's casualties, the second the hard one's.
TEST_F(ModesWrapperTest, TheGuoGuanFormationReadsTheTrackOfItsStage)
{
    LoadGuoGuan();
    // Loading the state has already sent a request, so the test compares counts instead of
    // expecting an empty list.
    const size_t sentBefore = server->sent.size();
    // The left part lists the living by strength, then the fallen; the right part is the saved
    // line-up without them. At 999 zhangfei is down: guanyu (5) and machao (3) come before him
    // although he has 4 stars, and machao, zhangfei, guanyu shrinks to machao guanyu.
    const std::pair<int, const char*> cases[] = {
        {999, "guanyu machao zhangfei(dead) | machao guanyu"},
        {1000, "zhangfei machao guanyu(dead) | machao zhangfei"},
    };
    for (const auto& [stage, screen] : cases)
    {
        SCOPED_TRACE(stage);
        Recorders();
        // The script flattens the record into one string: general names with a mark for the dead,
        // a bar, then the line-up. One comparison thus covers membership, order and flags.
        const std::string call = "a:GuoGuanFormation(" + std::to_string(stage) +
                                 ", function(r) local t = {} for _, e in ipairs(r.wuJiangs) do "
                                 "t[#t + 1] = e.wuJiang.name .. (e.isDead and '(dead)' or '') end "
                                 "t[#t + 1] = '|' for _, n in ipairs(r.formationWuJiangs) do t[#t + 1] = n end "
                                 "got = table.concat(t, ' ') end, err) return got";
        EXPECT_EQ(Run(call), screen);
    }
    Frames(1);
    EXPECT_EQ(server->sent.size(), sentBefore);
}

TEST_F(ModesWrapperTest, AWonGuoGuanBattleFoldsIntoTheNormalTrack)
{
    LoadGuoGuan();
    // Keeps the Ref itself, so the end of the test can tell whether the hard track is still the
    // same object.
    const Ref<ZevGuoGuanInfo> hard = facade->PlayerFields().info->hard;
    Recorders();
    // Unlike the formation screen, this call waits for the server, so got is still "none" when the
    // script line returns.
    ASSERT_EQ(Run("a:GuoGuanBattleEnd(true, {}, {}, function(r) got = 'ok:' .. r.info.current end, {'guanyu'}, {}) "
                  "return got"),
              "none");
    Frames(1);
    auto reply = MakeRef<ZevGuoGuanBattleEndResp>();
    // The reply moves the normal track from stage 5 to 6 and clears its one casualty, so both
    // fields visibly change.
    reply->info = Track(6, {});
    server->Reply<ZevGuoGuanBattleEndResp>("GuoGuanBattleEnd", reply);
    Frames(1);
    EXPECT_EQ(Eval("return got"), "ok:6");
    EXPECT_EQ(facade->PlayerFields().info->normal->current, 6);
    EXPECT_EQ(facade->PlayerFields().info->normal->deadWuJs.Count(), 0u);
    // Two checks are needed for the hard track: the pointer shows it was not replaced, and the
    // stage of 1003 shows it was not altered in place.
    EXPECT_EQ(facade->PlayerFields().info->hard, hard);
    EXPECT_EQ(hard->current, 1003);
}

// These members take a success callback and nothing else, so a failed request must leave the
// recorder untouched.
TEST_F(ModesWrapperTest, GuoGuanMembersWithOneCallbackHearNothingOnFailure)
{
    Recorders();
    ASSERT_EQ(Run("a:checkGuoGuanRewards(ok) return got"), "none");
    Frames(1);
    server->Fail("GuoGuanReward", "901");
    // Two frames pass before the check, so a callback that came a frame late would still be
    // noticed.
    Frames(2);
    EXPECT_EQ(Eval("return got"), "none");

    auto req = MakeRef<ResetGuoGuanGuanQiaReq>();
    // A stage from the hard range, different from the default of 0, shows that the number really
    // travels from the record into the request.
    req->current = 1004;
    SetRecord("req", req);
    ASSERT_EQ(Run("a:resetGuoGuan(req, ok) return got"), "none");
    Frames(1);
    auto sent = Sent<ResetGuoGuanGuanQiaReq>("ResetGuoGuanInfo");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->current, 1004);
    server->Fail("ResetGuoGuanInfo", "901");
    Frames(2);
    EXPECT_EQ(Eval("return got"), "none");

    // nil in place of the record has to raise an error, because the wrapper reads the stage from
    // it.
    EXPECT_EQ(Run("a:resetGuoGuan(nil, ok) return 0").rfind("error: ", 0), 0u);
    Frames(1);
    // The earlier request under this name was closed by the failure above, so an open one could
    // have come just from the nil call.
    EXPECT_FALSE(server->Open("ResetGuoGuanInfo"));
}

TEST_F(ModesWrapperTest, TheLineUpAndItsSkillsAreCachedAndReadAsNewArrays)
{
    // Before a line-up has been saved, the skills read as an empty table and not as nil; taking
    // the length of nil would raise an error.
    EXPECT_EQ(Run("return #a:GetGuoGuanWiseSKillIds()"), "0");
    ASSERT_EQ(Run("a:resetGuoGuanWuJiang({'guanyu', 'machao'}, {'w1'}) return 0"), "0");
    ASSERT_EQ(facade->PlayerFields().guoGuanFormation.Count(), 2u);
    EXPECT_EQ(facade->PlayerFields().guoGuanFormation[1].str(), "machao");
    // The script adds 'w9' to the table it received, then asks again. ids[1] is 'w1' and the new
    // table still has length 1, which joins to "w11"; a shared table would have given "w12".
    EXPECT_EQ(Run("local ids = a:GetGuoGuanWiseSKillIds() ids[2] = 'w9' return ids[1] .. #a:GetGuoGuanWiseSKillIds()"),
              "w11");
    // The one-array form keeps the skills.
    ASSERT_EQ(Run("a:resetGuoGuanWuJiang({}) return 0"), "0");
    // An empty table is a valid line-up and clears the saved one, whereas nil in the same place
    // raises an error, as checked below.
    EXPECT_EQ(facade->PlayerFields().guoGuanFormation.Count(), 0u);
    EXPECT_EQ(facade->PlayerFields().guoGuanWiseSkillIds.Count(), 1u);
    EXPECT_EQ(Run("return a:resetGuoGuanWuJiang(nil)").rfind("error: ", 0), 0u);

    // 12.5 can be stored exactly as a float, so the value comes back to the script as the same
    // text.
    EXPECT_EQ(Run("a.fightRate = 12.5 return a.fightRate"), "12.5");
    // Reading it from C++ shows that the setter reached the facade and did not merely store a
    // field on the script object.
    EXPECT_FLOAT_EQ(facade->ZevTeamFightSum(), 12.5F);
}

// The script's callback receives the list of results directly, not the reply message that carries
// it.
TEST_F(ModesWrapperTest, TenBookResearchesArriveAsAnArray)
{
    Recorders();
    ASSERT_EQ(Run("a:bookTechResearchTen('guanyu', 'atk', 1, 10, function(list) got = 'ok:' .. #list end, err) "
                  "return got"),
              "none");
    Frames(1);
    auto reply = MakeRef<ZevBookTechResearchTenResp>();
    reply->results.Add(MakeRef<ZevBookTechResearchResult>());
    reply->results.Add(MakeRef<ZevBookTechResearchResult>());
    // The url comes from the request definition and is turned into a std::string for the server
    // helper, so the test follows a change of that name.
    server->Reply<ZevBookTechResearchTenResp>(std::string(Requests::BookTechResearchTen.name), reply);
    Frames(1);
    // The callback joins "ok:" with the length of its argument, so the two results in the reply
    // give "ok:2".
    EXPECT_EQ(Eval("return got"), "ok:2");
}
} // namespace
} // namespace zev
