// The shop slice of the request wrappers: every name under its spelling and form, the members whose script form
// differs from the rule, the messages built from script arguments, the payment report and the condition gifts.
#include "api/pay_hooks.h"
#include "api/state_testing.h"
#include "engine/base/log.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/mail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/social.h"
#include "protocol/requests/shop.h"
#include "scripting/facade_script_testing.h"
#include "scripting/lua_binding.h"

#include <optional>

namespace zev
{
namespace
{
// Scripts in these tests reach the facade as the global a. The base fixture supplies the fake
// server and the helpers that run script text, advance frames and read back sent requests.
class ShopWrapperTest : public testing::FacadeScriptTest
{
protected:
    // Builds a gift with just the three fields these tests depend on: the id for matching, the
    // flag that marks a condition gift, and the leave time for ordering.
    static Ref<ZevConditionGiftResp> Gift(const char* id, bool conditionGift, int64_t leaveTime)
    {
        auto gift = MakeRef<ZevConditionGiftResp>();
        gift->giftID = Text(id);
        gift->isConditionGift = conditionGift;
        gift->leaveTime = leaveTime;
        return gift;
    }
};

// Pins names and argument counts together, so a misspelled row or a changed helper signature shows
// up here. useItem is listed twice because the name has a six-argument and a four-argument form.
TEST_F(ShopWrapperTest, EveryNameIsBoundWithItsArgumentCount)
{
    // Arguments after self, callbacks included.
    const std::pair<const char*, int> methods[] = {
        {"listPackageItems", 2},
        {"transSoulToPackageItem", 1},
        {"transJianglingToPackageItem", 1},
        {"GetJiangHunCount", 1},
        {"GetJiangLingCount", 1},
        {"useItem", 6},
        {"useItem", 4},
        {"sellItem", 4},
        {"sellItems", 3},
        {"initStore", 3},
        {"refreshStore", 3},
        {"GetStoreRefreshItemList", 1},
        {"buyStoreItem", 4},
        {"rewardGoalTaskLimitTimeBuy", 3},
        {"GetChatHeads", 3},
        {"chooseChatHead", 5},
        {"doNewChat", 5},
        {"syncChatInfo", 4},
        {"doChat", 5},
        {"syncMainChatInfo", 3},
        {"syncSysInfo", 3},
        {"GetFriends", 1},
        {"GetMailList", 2},
        {"GetAllMailItem", 4},
        {"clickMailAttachement", 4},
        {"deleteAllMail", 4},
        {"deleteOneMail", 4},
        {"readMail", 4},
        {"syncDailyTask", 3},
        {"clickDailyTaskReward", 3},
        {"GetVitalityBoxreWard", 3},
        {"GetSignInitResp", 2},
        {"signToday", 3},
        {"GetTotalSignReward", 2},
        {"GetPlayerLevelUp", 3},
        {"initSummon", 2},
        {"summonWuJiang", 3},
        {"GetFreePowerWuJiangs", 0},
        {"initFreePower", 2},
        {"GetFreePower", 5},
        // King mode, biographies, activity PVE, always-attack, hengsao.
        {"initWangZheFightRecord", 3},
        {"checkOpponent", 3},
        {"GetPVPReward", 0},
        {"BuyPvpCount", 2},
        {"PVPResetCD", 2},
        {"PVPBattleEnd", 6},
        {"initLieZhuan", 3},
        {"InitActivityPve", 3},
        {"lieZhuanDetail", 3},
        {"ActivityPveDetail", 3},
        {"buyLieZhuanCount", 4},
        {"lieZhuanBattleEnd", 8},
        {"ActivityPveBattleEnd", 8},
        {"initAlwaysAttack", 2},
        {"alwaysAttackFormation", 2},
        {"alwaysAttackSaoDang", 2},
        {"alwaysAttackChongFeng", 2},
        {"ZevAlwaysAttackRestart", 2},
        {"loadHengSaoDaGuanInfo", 2},
        {"hengSaoBattleEnd", 6},
        // Condition gifts and red dots.
        {"UpdateConditionGifts", 1},
        {"UpdateConditionGift", 1},
        {"AddConditonGift", 1},
        {"RemoveHasShowConditionGift", 0},
        {"GetTrrigerConditionGift", 0},
        {"GetConditionGiftResps", 0},
        {"MinConditionGift", 0},
        {"ConditionGiftHint", 0},
        {"monthCardHint", 0},
        {"lifetimeCardHint", 0},
        {"firstPayHint", 0},
        {"huntSoulHint", 0},
        {"leiJiLoginHint", 0},
        {"GetGrowthFundGiftItem", 0},
        // Payment, gifts and cards.
        {"GetGiftList", 2},
        {"createBuyOrder", 3},
        {"createOnlyOrder", 3},
        {"BuyGiftItem", 3},
        {"OnPay", 3},
        {"OnSubmit", 1},
        {"GetPayItemMapID", 1},
        {"initBuySilver", 2},
        {"buySilver", 3},
        {"initBuyPower", 2},
        {"buyPower", 2},
        {"buySaodangling", 3},
        {"payGift", 2},
        {"GetPayGift", 3},
        {"InitLifeTimeCard", 2},
        {"RefreshLifeTimeCard", 2},
        {"GetLifeTimeCard", 2},
        {"GetLifeTimeCardGift", 2},
        {"initMonthCard", 2},
        {"refreshMonthCard", 2},
        {"GetMonthCard", 3},
        {"GetWelfareReward", 3},
        {"initVIPGift", 2},
        {"rewardVIPGift", 2},
        {"firstPayGift", 2},
        {"GetFirstPayGift", 2},
        {"GetMonthCardGift", 2},
    };
    // Read with a dot instead of being called, so they have no argument count. The first three
    // come from Reading rows and the seven trigger flags from Holding rows.
    const char* properties[] = {"alwaysAttackInfo",       "TomarrowGiftHint",         "hasUnRewardVipLevelGiftItem",
                                "playerLevelGiftTrigger", "advanceGiftTrigger",       "buyTenGiftTrigger",
                                "horseLevelGiftTrigger",  "huntSoulLevelGiftTrigger", "swornGiftTrigger",
                                "equipBookGiftTrigger"};
    testing::ExpectAdapterBindings(methods, properties);
}

// Each case runs the script call, lets the request go out, answers it from the fake server and
// compares what the recording callbacks noted.
TEST_F(ShopWrapperTest, CallbacksOfTheOddFormsGetWhatTheFacadeHandsBack)
{
    struct Case
    {
        const char* call;
        // Name under which the request must be open on the server before it is answered.
        const char* url;
        // A function and not a stored reply, because some cases answer with a record and one
        // answers with a failure.
        std::function<void(testing::ScriptedServer&)> answer;
        // Exact text expected from the recorder, except that a bare "ok:" is compared as a prefix.
        const char* got;
    };
    // The two flags are given different values on purpose: if they were handed over in the wrong
    // order, the result would read false,true.
    auto task = MakeRef<DailyTaskResp>();
    task->success = true;
    task->levelup = false;
    auto tokens = MakeRef<ZevBuySaodanglingResp>();
    tokens->success = true;
    // Left empty because the case checks just that the success callback ran, not how the record
    // prints.
    auto item = MakeRef<ZevPackageResp>();
    const Case cases[] = {
        // The two flags in the order success, levelup.
        {"a:clickDailyTaskReward('t1', ok, err)", "clickReward",
         [&](testing::ScriptedServer& s) { s.Reply<DailyTaskResp>("clickReward", task); }, "ok:true,false"},
        // A flag, not a reply record.
        {"a:buySaodangling(3, ok, err)", "BuySaodangling",
         [&](testing::ScriptedServer& s) { s.Reply<ZevBuySaodanglingResp>("BuySaodangling", tokens); }, "ok:true"},
        // Callbacks third and fourth.
        {"a:useItem('herb', false, ok, err, 2, 'gold')", "useItem",
         [](testing::ScriptedServer& s) { s.Fail("useItem", "901"); }, "err"},
        {"a:useItem('herb', true, ok, err)", "useItem",
         [&](testing::ScriptedServer& s) { s.Reply<ZevPackageResp>("useItem", item); }, "ok:"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.call);
        // Called for every case so that got starts again at "none"; otherwise the result of the
        // previous case could pass for this one.
        Recorders();
        // Still "none" right after the call: no callback may run before the server has answered.
        ASSERT_EQ(Run(std::string(c.call) + " return got"), "none");
        // One frame sends the queued request, and the one after the answer delivers it to the
        // callback. Without them the checks would look too early.
        Frames(1);
        ASSERT_TRUE(server->Open(c.url));
        c.answer(*server);
        Frames(1);
        std::string got = Eval("return got");
        // A reply record has no fixed text form to compare with, so here the start of the string
        // is enough.
        if (std::string(c.got) == "ok:")
            EXPECT_EQ(got.rfind("ok:", 0), 0u) << got;
        else
            EXPECT_EQ(got, c.got);
    }
}

// The same operation is reached through both script forms, and the request itself is inspected.
// Count and reward come after the callbacks, so a wrong callback position would show up in these
// fields.
TEST_F(ShopWrapperTest, UseItemSendsTheCountAndRewardThatFollowTheCallbacks)
{
    struct Case
    {
        const char* call;
        int32_t useCount;
        const char* rewardName;
    };
    const Case cases[] = {
        {"a:useItem('herb', true, nil, nil, 7, 'gold')", 7, "gold"},
        {"a:useItem('herb', true, nil, nil)", 1, ""}, // the operation's own defaults
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.call);
        // The callbacks are nil, which the binding has to accept, since the test looks at the
        // request alone.
        ASSERT_EQ(Run(std::string(c.call) + " return 0"), "0");
        Frames(1);
        auto sent = Sent<ZevPackageUseItem>("useItem");
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->itemId.str(), "herb");
        EXPECT_TRUE(sent->isBatchUse);
        EXPECT_EQ(sent->useCount, c.useCount);
        // The default reward may arrive as a null text, so null is mapped to the empty string
        // before the comparison.
        EXPECT_EQ(sent->rewardName.IsNull() ? "" : sent->rewardName.str(), c.rewardName);
        // Ends the open request so that the next case starts with none pending under the same
        // name.
        server->Fail("useItem", "901");
        Frames(1);
    }
}

// The answer is available within the script call itself: got is read with no frame in between, and
// the server sees no request.
TEST_F(ShopWrapperTest, FriendsAnsweredFromTheCacheHaveOnlyTheSuccessCallback)
{
    auto friendRecord = MakeRef<ZevFriendRecord>();
    friendRecord->nickName = Text("zhaoyun");
    testing::AddToPlayerList(*facade, &FacadePlayerFields::friends, friendRecord);
    // "zhaoyun1" joins the first friend's name with the length of the list, so one string checks
    // both the content and the count.
    EXPECT_EQ(Run("local got = 'none' a:GetFriends(function(list) got = list[1].nickName .. #list end) return got"),
              "zhaoyun1");
    EXPECT_TRUE(server->sent.empty());
}

TEST_F(ShopWrapperTest, BuyGiftItemSendsNothingAndCallsNeither)
{
    Recorders();
    ASSERT_EQ(Run("a:BuyGiftItem(12, ok, err) return got"), "none");
    // Two frames leave room for a late request or callback to appear before both are ruled out.
    Frames(2);
    EXPECT_TRUE(server->sent.empty());
    EXPECT_EQ(Eval("return got"), "none");
}

// Covers empty and filled arrays, since an empty script table must become an empty list in a
// request that is still sent. Each request but the last is failed before the next call, which
// keeps the lookups by name unambiguous.
TEST_F(ShopWrapperTest, MessagesBuiltFromScriptArrays)
{
    ASSERT_EQ(Run("a:sellItems({}, nil, nil) return 0"), "0");
    Frames(1);
    auto none = Sent<ZevPackageSellItems>("sellItems");
    ASSERT_TRUE(none);
    // Zero ids is a valid message here, not a reason to skip the request.
    EXPECT_EQ(none->itemIds.Count(), 0u);
    server->Fail("sellItems", "901");
    Frames(1);

    ASSERT_EQ(Run("a:sellItems({'herb', 'horn'}, nil, nil) return 0"), "0");
    Frames(1);
    auto two = Sent<ZevPackageSellItems>("sellItems");
    ASSERT_TRUE(two);
    ASSERT_EQ(two->itemIds.Count(), 2u);
    // The second id is checked because it shows that the order of the script's array is kept.
    EXPECT_EQ(two->itemIds[1].str(), "horn");
    server->Fail("sellItems", "901");
    Frames(1);

    ASSERT_EQ(Run("a:deleteAllMail({}, {}, nil, nil) return 0"), "0");
    Frames(1);
    auto empty = Sent<ZevAllMailReq>("deleteAllMail");
    ASSERT_TRUE(empty);
    // Two empty arrays agree in length, so the pairing check has nothing to reject.
    EXPECT_EQ(empty->listReq.Count(), 0u);
    server->Fail("deleteAllMail", "901");
    Frames(1);

    // Flags set the count; ids past it are ignored.
    ASSERT_EQ(Run("a:deleteAllMail({true, false}, {5, 6000000000, 7}, nil, nil) return 0"), "0");
    Frames(1);
    auto mails = Sent<ZevAllMailReq>("deleteAllMail");
    ASSERT_TRUE(mails);
    // Two flags against three ids: positions 0 and 1 become entries and the id 7 is dropped.
    ASSERT_EQ(mails->listReq.Count(), 2u);
    EXPECT_TRUE(mails->listReq[0]->isPersonal);
    EXPECT_EQ(mails->listReq[0]->mailId, 5);
    EXPECT_FALSE(mails->listReq[1]->isPersonal);
    // 6000000000 does not fit in 32 bits, so this fails if the id is narrowed anywhere between the
    // script and the message.
    EXPECT_EQ(mails->listReq[1]->mailId, 6000000000LL);
    server->Fail("deleteAllMail", "901");
    Frames(1);

    // Three different numbers, so a swap of the stage ids or the kill count would be noticed.
    ASSERT_EQ(Run("a:hengSaoBattleEnd(1, 4, 9, {}, nil, nil) return 0"), "0");
    Frames(1);
    auto battle = Sent<ZevHengSaoEndPB>("HengSaoBattleEnd");
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->daguanID, 1);
    EXPECT_EQ(battle->xiaoguanID, 4);
    EXPECT_EQ(battle->killCount, 9);
    EXPECT_EQ(battle->killItems.Count(), 0u);
}

TEST_F(ShopWrapperTest, AMailIdListShorterThanItsFlagsRaisesBeforeSending)
{
    // The first call lacks an id at position 1, after one good pair; the second lacks it at
    // position 0.
    for (const char* call : {"a:GetAllMailItem({true, true}, {5}, nil, nil)", "a:deleteAllMail({true}, {}, nil, nil)"})
    {
        SCOPED_TRACE(call);
        // Searching backwards from position 0 can match just at the start, so this tests for the
        // "error: " prefix without fixing the rest of the message.
        EXPECT_EQ(Run(std::string(call) + " return 0").rfind("error: ", 0), 0u);
    }
    // A request queued before the error would go out in this frame, which makes the empty list
    // below meaningful.
    Frames(1);
    EXPECT_TRUE(server->sent.empty());
}

// Both calls use product 42, and each request is looked up under its own endpoint name.
TEST_F(ShopWrapperTest, BothOrderFormsSendTheSameMessageUnderTheirNames)
{
    ASSERT_EQ(Run("a:createBuyOrder(42, nil, nil) return 0"), "0");
    Frames(1);
    auto buy = Sent<ZevCreateOrderReq>(std::string(Requests::CreateOrder.name));
    ASSERT_TRUE(buy);
    server->Fail(std::string(Requests::CreateOrder.name), "901");
    Frames(1);
    ASSERT_EQ(Run("a:createOnlyOrder(42, nil, nil) return 0"), "0");
    Frames(1);
    auto only = Sent<ZevCreateOrderReq>(std::string(Requests::CreateOnlyOrder.name));
    ASSERT_TRUE(only);
    EXPECT_EQ(buy->productId, 42);
    // Comparing the serialized form covers the whole message, so a field set in just one of the
    // two forms would fail the test.
    EXPECT_EQ(Serialize(*buy), Serialize(*only));
}

TEST_F(ShopWrapperTest, OnSubmitReportsThePaymentWithItsGold)
{
    // The zone supplies the server id and name of the report, and the player record set up below
    // supplies the rest that the script does not pass.
    facade->SetZone(Text("s7"), Text("Seven"));
    zev::testing::ReplacePlayer(*facade);
    testing::FoldPlayerReply(*facade,
                             [&](ZevPlayerInfo& player)
                             {
                                 player.playerId = Text("p1");
                                 player.nickName = Text("liubei");
                                 player.Level = 30;
                                 player.VipLevel = 4;
                             });
    // Optional, so that "the hook was not called" can be told from a report with empty fields.
    std::optional<PayOrder> reported;
    // Replaces the payment hook with a recorder, so the test sees exactly what would be handed on.
    PayHooks::OnSubmit = [&](const PayOrder& report) { reported = report; };
    struct Case
    {
        const char* pars;
        const char* gold; // nullptr: the call raises and reports nothing
    };
    // Gold is missing, valid, not a number, too large for 32 bits (the limit is 2147483647), and
    // finally the list is one value short. The three unusable forms report "0"; just the short
    // list raises.
    const Case cases[] = {
        {"{'o1', 'p', 'name', 'data', '6'}", "0"},      {"{'o1', 'p', 'name', 'data', '6', '120'}", "120"},
        {"{'o1', 'p', 'name', 'data', '6', 'x'}", "0"}, {"{'o1', 'p', 'name', 'data', '6', '99999999999'}", "0"},
        {"{'o1', 'p', 'name', 'data'}", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pars);
        // Clears the previous report; without this the last case would find an old one and its
        // check for no report would fail.
        reported.reset();
        const std::string result = Run(std::string("a:OnSubmit(") + c.pars + ") return 0");
        if (!c.gold)
        {
            EXPECT_EQ(result.rfind("error: ", 0), 0u);
            EXPECT_FALSE(reported);
            // After a raised error there is no report to inspect, so the field checks below must
            // be skipped.
            continue;
        }
        ASSERT_EQ(result, "0");
        ASSERT_TRUE(reported);
        // The hook receives gold as text, so the default is the string "0" and not an empty one.
        EXPECT_EQ(reported->point.str(), c.gold);
        EXPECT_EQ(reported->serverId.str(), "s7");
        EXPECT_EQ(reported->serverName.str(), "Seven");
        EXPECT_EQ(reported->playerName.str(), "liubei");
        EXPECT_EQ(reported->level, 30);
        EXPECT_EQ(reported->vipLevel, 4);
        EXPECT_EQ(reported->order.str(), "o1");
        EXPECT_EQ(reported->money.str(), "6");
    }
}

// The cache already holds g1, and the batch repeats g2. Of the three records just one is new,
// which leaves two gifts in the cache and one triggered.
TEST_F(ShopWrapperTest, AddingConditionGiftsSkipsKnownAndRepeatedIds)
{
    testing::AddToPlayerList(*facade, &FacadePlayerFields::conditionGiftRespsCache, Gift("g1", true, 10));
    SetRecordBytes("known", *Gift("g1", true, 99));
    SetRecordBytes("fresh", *Gift("g2", true, 5));
    ASSERT_EQ(Run("a:AddConditonGift({known, fresh, fresh}) return 0"), "0");
    ASSERT_EQ(facade->PlayerFields().conditionGiftRespsCache.Count(), 2u);
    // The incoming g1 carries 99. A value still at 10 proves that adding skips a known id and does
    // not update it.
    EXPECT_EQ(facade->PlayerFields().conditionGiftRespsCache[0]->leaveTime, 10);
    ASSERT_EQ(facade->PlayerFields().trrigerConditions.Count(), 1u);
    // The triggered gift is the new one; g1, which was in the cache before, is not triggered
    // again.
    EXPECT_EQ(Run("return a:GetTrrigerConditionGift().giftID"), "g2");
    // Once the shown gift is removed no triggered gift is left, and the script gets nil.
    EXPECT_EQ(Run("a:RemoveHasShowConditionGift() return tostring(a:GetTrrigerConditionGift())"), "nil");
}

// The unknown record stands between two known ones, so stopping at it would leave g2 at 20.
TEST_F(ShopWrapperTest, AnUpdateOfAnUnknownGiftIsDroppedAndTheOthersApplied)
{
    testing::AddToPlayerList(*facade, &FacadePlayerFields::conditionGiftRespsCache, Gift("g1", true, 10));
    testing::AddToPlayerList(*facade, &FacadePlayerFields::conditionGiftRespsCache, Gift("g2", true, 20));
    SetRecordBytes("one", *Gift("g1", true, 11));
    SetRecordBytes("unknown", *Gift("g9", true, 90));
    SetRecordBytes("two", *Gift("g2", true, 22));
    // Capture must begin before the call, as the warning is logged during it.
    LogCapture log;
    ASSERT_EQ(Run("a:UpdateConditionGifts({one, unknown, two}) return 0"), "0");
    EXPECT_EQ(facade->PlayerFields().conditionGiftRespsCache[0]->leaveTime, 11);
    EXPECT_EQ(facade->PlayerFields().conditionGiftRespsCache[1]->leaveTime, 22);
    // The count stays at two: an update does not add the gift it could not find.
    EXPECT_EQ(facade->PlayerFields().conditionGiftRespsCache.Count(), 2u);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    // The warning has to name the dropped id, so that a log reader can tell which gift was meant.
    EXPECT_TRUE(log.Contains("g9"));
}

// The good record for g1 comes before the bad one in the first call. A leave time still at 10
// afterwards shows that decoding finishes before the first change.
TEST_F(ShopWrapperTest, BytesThatDoNotDecodeRaiseAndChangeNothing)
{
    testing::AddToPlayerList(*facade, &FacadePlayerFields::conditionGiftRespsCache, Gift("g1", true, 10));
    SetRecordBytes("one", *Gift("g1", true, 11));
    SetBytes("bad", {0x0a, 0x09, 'g'}); // a text field cut short
    for (const char* call :
         {"a:UpdateConditionGifts({one, bad})", "a:UpdateConditionGift(bad)", "a:AddConditonGift({bad})"})
    {
        SCOPED_TRACE(call);
        EXPECT_EQ(Run(std::string(call) + " return 0").rfind("error: ", 0), 0u);
    }
    EXPECT_EQ(facade->PlayerFields().conditionGiftRespsCache.Count(), 1u);
    EXPECT_EQ(facade->PlayerFields().conditionGiftRespsCache[0]->leaveTime, 10);
    // The failed add must not trigger a gift either, so this list is checked along with the cache.
    EXPECT_EQ(facade->PlayerFields().trrigerConditions.Count(), 0u);
}

TEST_F(ShopWrapperTest, TheConditionGiftThatEndsFirstSkipsThoseWithoutTime)
{
    // Asked before any gift exists, to pin the answer for an empty cache.
    EXPECT_EQ(Run("return tostring(a:MinConditionGift())"), "nil");
    // One hint is a property and the other a method, hence the dot and the colon.
    EXPECT_EQ(Run("return tostring(a.TomarrowGiftHint) .. tostring(a:ConditionGiftHint())"), "falsefalse");
    testing::AddToPlayerList(*facade, &FacadePlayerFields::conditionGiftRespsCache, Gift("zero", true, 0));
    testing::AddToPlayerList(*facade, &FacadePlayerFields::conditionGiftRespsCache, Gift("fifty", true, 50));
    // Its time of 5 is the smallest above zero, but it is not a condition gift. If the flag were
    // ignored, this one would win instead of twenty.
    testing::AddToPlayerList(*facade, &FacadePlayerFields::conditionGiftRespsCache, Gift("tomorrow", false, 5));
    // Added after fifty, so taking the first gift with time left would give the wrong answer.
    testing::AddToPlayerList(*facade, &FacadePlayerFields::conditionGiftRespsCache, Gift("twenty", true, 20));
    EXPECT_EQ(Run("return a:MinConditionGift().giftID"), "twenty");
    // The list leaves out the gift without the flag but keeps the one with zero time, in the order
    // they were added. Skipping zero applies to the minimum alone.
    EXPECT_EQ(Run("local t = {} for _, g in ipairs(a:GetConditionGiftResps()) do t[#t + 1] = g.giftID end "
                  "return table.concat(t, ',')"),
              "zero,fifty,twenty");
}

TEST_F(ShopWrapperTest, TriggerFlagsHoldWhatScriptsWriteAndSendNothing)
{
    EXPECT_EQ(Run("return tostring(a.swornGiftTrigger)"), "false");
    EXPECT_EQ(Run("a.swornGiftTrigger = true return tostring(a.swornGiftTrigger)"), "true");
    // The script's write has to land in the player field itself, not in a value kept on the script
    // side.
    EXPECT_TRUE(facade->PlayerFields().ZevSwornGiftTrigger);
    // A neighbouring flag stays false, which guards against two rows bound to the same field.
    EXPECT_FALSE(facade->PlayerFields().ZevEquipBookGiftTrigger);
    // The opposite direction: a change made in C++ must be visible to the next script read.
    testing::SetPlayerField(*facade, &FacadePlayerFields::ZevEquipBookGiftTrigger, true);
    EXPECT_EQ(Run("return tostring(a.equipBookGiftTrigger)"), "true");
    Frames(1);
    // Checked after a frame, so a request queued by the write would have shown up by now.
    EXPECT_TRUE(server->sent.empty());
}
} // namespace
} // namespace zev
