// The request wrappers' one mechanism, through the first slice: callback kinds, answers from the cache inside
// the call, absent callbacks, arrays, and the rows that differ.
#include "api/state_testing.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/bonds.h"
#include "scripting/facade_script_testing.h"

namespace zev
{
namespace
{
class ScriptWrapperTest : public testing::FacadeScriptTest
{
};

// Takes four rows through the same steps: define the callbacks, make the call, check that nothing
// was recorded, let the request out, answer it, then read what was recorded. The expected text
// comes from each answer: breakupStatus 3 gives "ok:3" and success gives "ok:true".
TEST_F(ScriptWrapperTest, EachCallbackKindGetsTheFacadesResultAndFailureGetsNothing)
{
    struct Case
    {
        const char* call;                                     // a wrapper call with the script callbacks `ok` and `err`
        const char* url;                                      // the request it sends
        std::function<void(testing::ScriptedServer&)> answer; // the server's answer
        const char* got;                                      // what the callbacks recorded
    };
    auto breakup = MakeRef<ZevWuJiangBreakupResp>();
    breakup->breakupStatus = 3;
    auto reset = MakeRef<ZevResetSkillNumResp>();
    reset->success = true;
    // Two rows make the same resetSkillNum call and differ in the answer alone, so the choice
    // between `ok` and `err` has to come from the reply. The formation row expects `ok` to be
    // called with no argument at all.
    const Case cases[] = {
        {"a:wuJiangStarup('guanyu', 2, ok, err)", "WuJiangBreakup",
         [&](testing::ScriptedServer& s) { s.Reply<ZevWuJiangBreakupResp>("WuJiangBreakup", breakup); }, "ok:3"},
        {"a:resetSkillNum(ok, err)", "ResetSkillNum",
         [&](testing::ScriptedServer& s) { s.Reply<ZevResetSkillNumResp>("ResetSkillNum", reset); }, "ok:true"},
        {"a:changeFormation({'guanyu'}, ok, err)", "ChangeFormation",
         [](testing::ScriptedServer& s) { s.Reply<ZevFormation>("ChangeFormation", MakeRef<ZevFormation>()); }, "ok:"},
        {"a:resetSkillNum(ok, err)", "ResetSkillNum",
         [](testing::ScriptedServer& s) { s.Fail("ResetSkillNum", "901"); }, "err:0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.call);
        // The callbacks and `got` are globals because the call, the reply and the final read
        // happen in separate chunks. Clearing `got` matters from the second row on: the previous
        // row's text would otherwise fail the "nil" check below. select('#', ...) counts the
        // arguments, so "ok:" means none were passed, whereas a passed nil would read "ok:nil";
        // `err` records just the count.
        ASSERT_EQ(
            Eval("got = nil "
                 "ok = function(...) local n = select('#', ...) got = 'ok:' .. (n > 0 and tostring(...) or '') end "
                 "err = function(...) got = 'err:' .. select('#', ...) end return 0"),
            "0");
        ASSERT_EQ(Run(std::string(c.call) + " return tostring(got)"), "nil"); // not before the reply
        Frames(1);
        ASSERT_TRUE(server->Open(c.url));
        c.answer(*server);
        Frames(1);
        EXPECT_EQ(Eval("return tostring(got)"), c.got);
    }
}

// Fills lookForInit first, so the wrapper has an answer at hand and needs no request. The script
// writes 77 into the record it is given, and the same number is then read back from the facade; a
// copy handed to the script would leave the facade's record unchanged.
TEST_F(ScriptWrapperTest, ACachedAnswerCallsBackInsideTheCallWithTheCachedRecordItself)
{
    testing::SetPlayerField(*facade, &FacadePlayerFields::lookForInit, MakeRef<ZevLookForInitResp>());
    // `got` is local and returned by the chunk that makes the call, so "ok" can come back only if
    // the callback ran before InitLookFor returned. A callback one frame later would give "none".
    EXPECT_EQ(Run("local got = 'none' "
                  "a:InitLookFor(function(r) r.money = 77 got = 'ok' end, function() got = 'err' end) return got"),
              "ok");
    EXPECT_EQ(facade->PlayerFields().lookForInit->money, 77); // the script held the live cache entry
    EXPECT_TRUE(server->sent.empty());
}

// Passing nil for both callbacks must drop neither the request nor the effect of its reply: the
// VipLevel of 6 carried in the reply's playerInfo has to show up in the facade's state.
TEST_F(ScriptWrapperTest, WithoutCallbacksTheRequestIsSentAndItsReplyFolded)
{
    zev::testing::ReplacePlayer(*facade);
    auto reset = MakeRef<ZevResetSkillNumResp>();
    reset->success = true;
    reset->playerInfo = MakeRef<ZevPlayerInfo>();
    reset->playerInfo->VipLevel = 6;
    ASSERT_EQ(Run("a:resetSkillNum(nil, nil) return 0"), "0");
    Frames(1);
    server->Reply<ZevResetSkillNumResp>("ResetSkillNum", reset);
    // No frame runs between the reply and this check, so the fold has to be finished when Reply
    // returns.
    EXPECT_EQ(facade->State().playerInfo->VipLevel, 6);
}

TEST_F(ScriptWrapperTest, ANilArrayRaisesBeforeAnythingIsSent)
{
    // rfind with position 0 matches at the very start or not at all, so this is a prefix test: the
    // chunk must raise, whatever the message says.
    EXPECT_EQ(Run("a:changeFormation(nil, nil, nil) return 0").rfind("error: ", 0), 0u);
    // Gives a request that was queued before the error a frame to go out; without it the empty
    // `sent` would prove little.
    Frames(1);
    EXPECT_TRUE(server->sent.empty());
}

// The form with one array takes three arguments and the form with two arrays takes four. An empty
// table is a valid array and arrives as a list of length 0, unlike nil, which raises. The forms
// also differ in bossID: the first sends it empty although "boss9" is cached, the second sends the
// cached one.
TEST_F(ScriptWrapperTest, BothFormationFormsSendTheirArraysAsLists)
{
    facade->State().wuJCache->formation = MakeRef<ZevFormation>();
    facade->State().wuJCache->formation->bossID = Text("boss9");
    ASSERT_EQ(Run("a:changeFormation({}, nil, nil) return 0"), "0");
    Frames(1);
    auto empty = Sent<ZevChangeFormationReq>("ChangeFormation");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->wuJiangs.Count(), 0u);
    EXPECT_TRUE(empty->bossID.IsNullOrEmpty());
    // This reply is a formation with no bossID set, yet the second call below still expects
    // "boss9", so the cached value has to outlive it.
    server->Reply<ZevFormation>("ChangeFormation", MakeRef<ZevFormation>());
    Frames(1);

    ASSERT_EQ(Run("a:changeFormation({'guanyu', 'zhangfei'}, {'ws1'}, nil, nil) return 0"), "0");
    Frames(1);
    auto both = Sent<ZevChangeFormationReq>("ChangeFormation");
    ASSERT_TRUE(both);
    ASSERT_EQ(both->wuJiangs.Count(), 2u);
    // The list counts from 0, so index 1 is the second name, which is index 2 in the Lua table.
    EXPECT_EQ(both->wuJiangs[1].str(), "zhangfei");
    ASSERT_EQ(both->wiseSkillIds.Count(), 1u);
    EXPECT_EQ(both->bossID.str(), "boss9");
}

// Makes the call with 20 and then with 0 and compares the two requests as serialized bytes. Equal
// bytes mean that the count leaves no trace in what is sent, without naming a field it might have
// gone into.
TEST_F(ScriptWrapperTest, TheCrossServerFightRecordSendsNoCount)
{
    ASSERT_EQ(Run("a:initCrossPVPFightRecord(20, nil, nil) return 0"), "0");
    Frames(1);
    auto twenty = Sent<ZevPVPLadderReq>("InitCrossPVPFightRecord");
    ASSERT_TRUE(twenty);
    const auto twentyBytes = Serialize(*twenty);
    server->Reply<ZevPVPFightRecordResp>("InitCrossPVPFightRecord", MakeRef<ZevPVPFightRecordResp>());
    Frames(1);
    ASSERT_EQ(Run("a:initCrossPVPFightRecord(0, nil, nil) return 0"), "0");
    Frames(1);
    auto zero = Sent<ZevPVPLadderReq>("InitCrossPVPFightRecord");
    ASSERT_TRUE(zero);
    EXPECT_EQ(twentyBytes, Serialize(*zero));
}

// The reply is a record with nothing set on it. "none" must survive it, which tells "no callback
// ran" from both "ok" and "err"; `got` is global so that a later chunk can read it after the
// reply.
TEST_F(ScriptWrapperTest, SwornBondsWithoutSuccessCallNeitherCallback)
{
    ASSERT_EQ(Run("got = 'none' a:initSworn('guanyu', function() got = 'ok' end, function() got = 'err' end) "
                  "return 0"),
              "0");
    Frames(1);
    // The request behind initSworn goes by another name, taken here from the request table instead
    // of being spelled out.
    server->Reply<InitSwornResp>(std::string(Requests::EnterHongYanJieYi.name), MakeRef<InitSwornResp>());
    Frames(1);
    EXPECT_EQ(Eval("return got"), "none");
}
} // namespace
} // namespace zev
