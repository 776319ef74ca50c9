/*
 * Checks the general requests and the cache lookups against a scripted server. Each table row
 * pairs a call with the request it must send, the reply to script, the text its callback must
 * produce and a one-line dump of the caches afterwards; one parameterized test hands these rows to
 * RunRow. Its fixture seeds the same small state for each row, so whatever differs from that state
 * in an expected dump comes from the call or its reply. The other tests cover what a row cannot
 * show: answers from the cache inside the call, a reply lacking its general, errors, the plain
 * lookups and the free-power order.
 */
#include "api/city/inventory_api.h"
#include "api/facade_fields.h"
#include "api/generals/develop_testing.h"
#include "api/generals/generals_api.h"
#include "engine/base/log.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/table_root_testing.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social_records.h"

#include <functional>
#include <string>

namespace zev
{
namespace
{
using testing::Detail;
using testing::DevelopTest;
using testing::Item;
using testing::Player;
using testing::RequestRow;
using testing::ScriptedServer;
using testing::SentRequest;
using testing::Summary;

// The caches as one line: summaries in cache order (level, star, soul-only, locked), details' levels,
// stacks, gold, the reward-general status and whether a prestige record is held.
std::string GeneralsApiDescribe(ZevHttpWrapper& w)
{
    // The state seeded by the row fixture reads "liubei L10 S2; | liubei L10 | yao_1:5 | gold 100
    // reward 0". Rows compare the whole text, so a change to spacing or order here means changing
    // each row's last string.
    std::string s;
    for (const auto& g : FacadeState(w).wuJCache->wuJiangs)
        s += g->name.str() + " L" + std::to_string(g->level) + " S" + std::to_string(g->star) +
             (g->isWuJiang ? "" : " soul") + (g->isLocked ? " locked" : "") + "; ";
    s += "|";
    // Details are listed apart from the summaries because the two can differ in order and in
    // content: a lock or a soul-only reward changes a summary alone, and the detail screen moves
    // summaries while the details stay where they were.
    for (const auto& [name, d] : FacadeState(w).wuJCache->wuJiangDetails)
        s += " " + name.str() + " L" + std::to_string(d->detail->level);
    s += " |";
    for (const auto& item : FacadeState(w).wuJCache->packageItems)
        s += " " + item->itemId.str() + ":" + std::to_string(item->count);
    s += " | gold " + std::to_string(FacadeState(w).playerInfo->gold);
    // The reward status is read from the facade's own fields, not from the general cache like the
    // parts before it.
    s += " reward " + std::to_string(FacadeFields(w).rewardWuJiangInit->rewardWuJiangStatus);
    // Adds nothing when no record is held, so only the row whose reply brings one has the extra
    // word at its end.
    s += FacadeState(w).wuJCache->prestigeInfo ? " prestige" : "";
    return s;
}

// Seeds the state that the expected dumps start from. A changed value here shifts the last string
// of nearly all rows.
class GeneralRequestsTest : public DevelopTest, public ::testing::WithParamInterface<RequestRow>
{
protected:
    void SetUp() override
    {
        // Must come first: the lines below already use the wrapper and its cache.
        DevelopTest::SetUp();
        // One detail merge fills both lists: liubei appears as L10 S2 among the summaries and as
        // L10 among the details.
        Cache().ZevUpdateWuJiangDetail(Detail("liubei", 10, 2));
        Cache().ZevUpdatePackageItem(Item("yao_1", 5));
        // Rows whose reply carries a player record replace this figure with 50, 70 or 80; in the
        // others it must still be 100.
        FacadeState(*wrapper).playerInfo->gold = 100;
        // Sent as f1 by the attribute bonus and team info requests, whose calls take no name.
        FacadeState(*wrapper).playerInfo->playerId = Text("p1");
    }
};

// Where a row merges two records of one general, the later merge shows: the order is pinned too.
const RequestRow GeneralsApiRows[] = {
    {"Levelup",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // The call takes the level before the item id, but the request carries the id in f2 and
         // the level in f3. The different values 11 and 7 would expose a swap.
         ZevWuJiangLevelup(
             w, Text("liubei"), 11, 7, [&a](int32_t s) { a = std::to_string(s); }, nullptr);
     },
     {"WuJiangLevelup", "1110", "f1: \"liubei\" f2: 7 f3: 11"},
     [](ScriptedServer& s)
     {
         // Status 3 does not stop the merge here, unlike in the talent call. The reply's level 12
         // also differs from the 11 asked for, so the dump proves that the reply's level is stored
         // and not the argument.
         auto r = MakeRef<ZevWuJiangLevelupResp>();
         r->status = 3;
         r->wuJiang = Detail("liubei", 12, 2);
         // A count of 0 removes the stack from the cache: yao_1 goes from 5 to absent, which
         // leaves the third part of the dump empty.
         r->yaoshui = Item("yao_1", 0);
         s.Reply("WuJiangLevelup", r);
     },
     "3",
     "liubei L12 S2; | liubei L12 | | gold 100 reward 0"},
    {"LevelupOnce",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevWuJiangLevelupOnce(
             w, Text("liubei"), [&a](int32_t s) { a = std::to_string(s); }, nullptr);
     },
     {"WuJiangAutoLevelOnce", "1110", "f1: \"liubei\""},
     [](ScriptedServer& s)
     {
         // The status is left at its default, hence the answer "0".
         auto r = MakeRef<ZevWuJiangAutoLevelupResp>();
         r->wuJiang = Detail("liubei", 13, 2);
         // Counts are new totals, not differences: yao_1 goes from 5 to 3, and yao_2, not held
         // before, is added behind it.
         r->items = List<Ref<ZevPackageItemInfo>>{Item("yao_1", 3), Item("yao_2", 1)};
         s.Reply("WuJiangAutoLevelOnce", r);
     },
     "0",
     "liubei L13 S2; | liubei L13 | yao_1:3 yao_2:1 | gold 100 reward 0"},
    {"AutoLevelup",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevWuJiangAutoLevelup(
             w, Text("liubei"), [&a](int32_t s) { a = std::to_string(s); }, nullptr);
     },
     {"WuJiangAutoLevelup", "1110", "f1: \"liubei\""},
     [](ScriptedServer& s)
     {
         // Same reply type as the single-step call, but with no items set: the merge must accept
         // that and leave yao_1 at 5.
         auto r = MakeRef<ZevWuJiangAutoLevelupResp>();
         r->status = 1;
         r->wuJiang = Detail("liubei", 20, 2);
         s.Reply("WuJiangAutoLevelup", r);
     },
     "1",
     "liubei L20 S2; | liubei L20 | yao_1:5 | gold 100 reward 0"},
    {"Starup",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevWuJiangStarup(
             w, Text("liubei"), 3, [&a](int32_t s) { a = std::to_string(s); }, nullptr);
     },
     {"WuJiangBreakup", "1110", "f1: \"liubei\" f2: 3"},
     [](ScriptedServer& s)
     {
         // The detail says star 3 and the summary star 4 for the same general. The expected S4
         // holds only if the summary is merged last; the opposite order would leave S3.
         auto r = MakeRef<ZevWuJiangBreakupResp>();
         r->breakupStatus = 2;
         r->detail = Detail("liubei", 10, 3);
         r->wuJiangBase = Summary("liubei", 10, 4); // merged after the detail
         s.Reply("WuJiangBreakup", r);
     },
     "2",
     "liubei L10 S4; | liubei L10 | yao_1:5 | gold 100 reward 0"},
    {"AwakeUpWithoutSummary",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevWuJiangAwakeUp(
             w, Text("liubei"), [&a](int32_t s) { a = std::to_string(s); }, nullptr);
     },
     {"WuJiangAwakeup", "1110", "f1: \"liubei\" f2: 0"},
     [](ScriptedServer& s)
     {
         // No summary is set, so the detail alone must bring the cached summary from L10 to L11.
         auto r = MakeRef<ZevWuJiangBreakupResp>();
         r->detail = Detail("liubei", 11, 2);
         s.Reply("WuJiangAwakeup", r);
     },
     "0",
     "liubei L11 S2; | liubei L11 | yao_1:5 | gold 100 reward 0"},
    {"ActiveUpOfANewGeneral",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevWuJiangActiveUp(
             w, Text("zhaoyun"), [&a](int32_t s) { a = std::to_string(s); }, nullptr);
     },
     {"wuJiangActive", "1110", "f1: \"zhaoyun\" f2: 0"},
     [](ScriptedServer& s)
     {
         // zhaoyun is not cached yet: merging the detail adds both a detail and a summary, each
         // placed after liubei.
         auto r = MakeRef<ZevWuJiangBreakupResp>();
         r->detail = Detail("zhaoyun", 1, 1);
         s.Reply("wuJiangActive", r);
     },
     "0",
     "liubei L10 S2; zhaoyun L1 S1; | liubei L10 zhaoyun L1 | yao_1:5 | gold 100 reward 0"},
    {"UpgradeKillLevel",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // The callback receives the whole reply, so its text covers two fields: success true and
         // life 30 give "1 life 30".
         ZevUpgradeWuJiangKillLevel(
             w, Text("liubei"),
             [&a](const Ref<ZevUpgradeWuJiangKillResp>& r)
             { a = std::to_string(r->success) + " life " + std::to_string(r->life); },
             nullptr);
     },
     {"UpgradeWuJiangKillLevel", "1110", "f1: \"liubei\""},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevUpgradeWuJiangKillResp>();
         r->success = true;
         r->life = 30;
         r->wuJiang = Detail("liubei", 10, 2);
         // A list holding one unknown item adds it and leaves the other stacks alone, so yao_1:5
         // stays in front of kill_1:2.
         r->items = List<Ref<ZevPackageItemInfo>>{Item("kill_1", 2)};
         s.Reply("UpgradeWuJiangKillLevel", r);
     },
     "1 life 30",
     "liubei L10 S2; | liubei L10 | yao_1:5 kill_1:2 | gold 100 reward 0"},
    {"UseKillItem",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevUseWuJiangKillItem(
             w, Text("liubei"), 9, [&a](int32_t s) { a = std::to_string(s); }, nullptr);
     },
     {"UseWuJiangKillItem", "1110", "f1: \"liubei\" f2: 9"},
     [](ScriptedServer& s)
     {
         // A non-zero status is again both merged and passed on: the callback gets 4 while yao_1
         // drops from 5 to 4.
         auto r = MakeRef<ZevUseWuJiangKillItemResp>();
         r->status = 4;
         r->wuJiang = Detail("liubei", 10, 2);
         r->item = Item("yao_1", 4);
         s.Reply("UseWuJiangKillItem", r);
     },
     "4",
     "liubei L10 S2; | liubei L10 | yao_1:4 | gold 100 reward 0"},
    {"SkillLevelup",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // Argument order and field order differ: level 3 goes to f3, skill type 2 to f2, and the
         // leading flag to f4.
         ZevSkillLevelup(
             w, true, Text("liubei"), 3, 2, [&a](int32_t s) { a = std::to_string(s); }, nullptr);
     },
     {"SkillLevelup", "1110", "f1: \"liubei\" f2: 2 f3: 3 f4: true"},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevSkillLevelupResp>();
         r->wuJiang = Detail("liubei", 10, 2);
         // The player record replaces the gold figure, 100 becoming 50; it is not subtracted from
         // it.
         r->playerInfo = Player(50);
         s.Reply("SkillLevelup", r);
     },
     "0",
     "liubei L10 S2; | liubei L10 | yao_1:5 | gold 50 reward 0"},
    {"SkillBreakup",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // The break level 4 comes before the skill type 1 in the call but after it in the
         // request, as f3 and f2.
         ZevSkillBreakup(
             w, Text("liubei"), 4, 1, [&a](int32_t s) { a = std::to_string(s); }, nullptr);
     },
     {"SkillBreakup", "1110", "f1: \"liubei\" f2: 1 f3: 4"},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevSkillBreakupResp>();
         r->status = 1;
         r->wuJiang = Detail("liubei", 10, 2);
         // This reply has a single item instead of a list. book_1 was not held, so it is added
         // behind yao_1.
         r->mat = Item("book_1", 6);
         s.Reply("SkillBreakup", r);
     },
     "1",
     "liubei L10 S2; | liubei L10 | yao_1:5 book_1:6 | gold 100 reward 0"},
    {"ResetSkillNum",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevResetSkillNum(
             w, [&a](bool ok) { a = std::to_string(ok); }, nullptr);
     },
     {"ResetSkillNum", "1110", "f1: \"\""},
     [](ScriptedServer& s)
     {
         // No general is involved: gold is the only part of the dump that may change.
         auto r = MakeRef<ZevResetSkillNumResp>();
         r->success = true;
         r->playerInfo = Player(70);
         s.Reply("ResetSkillNum", r);
     },
     "1",
     "liubei L10 S2; | liubei L10 | yao_1:5 | gold 70 reward 0"},
    {"TalentLevelUp",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevWuJiangTalentSkillLevelUp(
             w, Text("liubei"), [&a](const Ref<WuJiangTalentLevelUpResp>& r) { a = std::to_string(r->status); },
             nullptr);
     },
     {"levelUpFactionSkill", "1111", "f1: \"liubei\""},
     [](ScriptedServer& s)
     {
         // The default status of 0 lets the fold run, so gold becomes 80 and the details in the
         // list are merged, taking liubei to L21.
         auto r = MakeRef<WuJiangTalentLevelUpResp>();
         r->playerInfo = Player(80);
         r->wuJiangDetails = List<Ref<ZevWuJiang>>{Detail("liubei", 21, 2)};
         s.Reply("levelUpFactionSkill", r);
     },
     "0",
     "liubei L21 S2; | liubei L21 | yao_1:5 | gold 80 reward 0"},
    {"TalentLevelUpRefused",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevWuJiangTalentSkillLevelUp(
             w, Text("liubei"), [&a](const Ref<WuJiangTalentLevelUpResp>& r) { a = std::to_string(r->status); },
             nullptr);
     },
     {"levelUpFactionSkill", "1111", "f1: \"liubei\""},
     [](ScriptedServer& s)
     {
         // The same payload as in the row before, but with status 3: neither gold nor level may
         // move, yet the callback still receives the reply.
         auto r = MakeRef<WuJiangTalentLevelUpResp>();
         r->status = 3;
         r->playerInfo = Player(80);
         r->wuJiangDetails = List<Ref<ZevWuJiang>>{Detail("liubei", 21, 2)};
         s.Reply("levelUpFactionSkill", r);
     },
     "3",
     "liubei L10 S2; | liubei L10 | yao_1:5 | gold 100 reward 0"},
    {"AttributeBonuses",
     [](ZevHttpWrapper& w, std::string& a) {
         GetWujiangAttrInfo(w,
                            [&a](const Ref<WuJiangDetailAddAttribute>& r) { a = r->prestigeInfo ? "prestige" : "-"; });
     },
     {"WuJiangDetailAddAttribute", "1111", "f1: \"p1\""},
     [](ScriptedServer& s)
     {
         // The record must reach the cache as well as the callback, which is what the trailing
         // "prestige" in the dump shows.
         auto r = MakeRef<WuJiangDetailAddAttribute>();
         r->prestigeInfo = MakeRef<PrestigeInfo>();
         s.Reply("WuJiangDetailAddAttribute", r);
     },
     "prestige",
     "liubei L10 S2; | liubei L10 | yao_1:5 | gold 100 reward 0 prestige"},
    {"TeamInfo",
     [](ZevHttpWrapper& w, std::string& a)
     { ZevGetWujiangTeamInfo(w, [&a](const Ref<ZevWujiangTeamInfoResp>& r) { a = r ? "team" : "-"; }); },
     {"reqWujiangTeamInfo", "1111", "f1: \"p1\""},
     [](ScriptedServer& s) { s.Reply("reqWujiangTeamInfo", MakeRef<ZevWujiangTeamInfoResp>()); },
     "team",
     "liubei L10 S2; | liubei L10 | yao_1:5 | gold 100 reward 0"},
    {"Lock",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevLockWuJiang(
             w, Text("liubei"), [&a](const Ref<ZevLockWuJiangResp>& r) { a = std::to_string(r->success); }, nullptr);
     },
     {"lockoptimize", "1111", "f1: \"liubei\""},
     [](ScriptedServer& s)
     {
         // The reply carries a summary and no detail, so only the first part of the dump gains
         // "locked".
         auto r = MakeRef<ZevLockWuJiangResp>();
         r->success = true;
         r->wuJiang = Summary("liubei", 10, 2);
         r->wuJiang->isLocked = true;
         s.Reply("lockoptimize", r);
     },
     "1",
     "liubei L10 S2 locked; | liubei L10 | yao_1:5 | gold 100 reward 0"},
    {"InheritRefused",
     [](ZevHttpWrapper& w, std::string& a)
     {
         SendInheritReq(w, Text("liubei"), Text("zhaoyun"),
                        [&a](const Ref<WuJiangInheritResp>& r) { a = std::to_string(r->success); });
     },
     {"WuJiangInherit", "1111", "f1: \"liubei\" f2: \"zhaoyun\""},
     [](ScriptedServer& s)
     {
         // Success keeps its default of false, so the general and the item set below must be
         // ignored: liubei stays at L10 and yao_1 at 5. The callback still runs and reports 0.
         auto r = MakeRef<WuJiangInheritResp>();
         r->leftWuJiang = Detail("liubei", 1, 2);
         r->itemInfo = Item("yao_1", 1);
         s.Reply("WuJiangInherit", r);
     },
     "0",
     "liubei L10 S2; | liubei L10 | yao_1:5 | gold 100 reward 0"},
    {"InheritMergesLeftThenRight",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // Naming one general on both sides makes the two merges hit the same record, so their
         // order can be seen.
         SendInheritReq(w, Text("liubei"), Text("liubei"),
                        [&a](const Ref<WuJiangInheritResp>& r) { a = std::to_string(r->success); });
     },
     {"WuJiangInherit", "1111", "f1: \"liubei\" f2: \"liubei\""},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<WuJiangInheritResp>();
         r->success = true;
         // Left sets level 30, then right sets 31. The dump must end at L31; merging right first
         // would leave L30.
         r->leftWuJiang = Detail("liubei", 30, 2);
         r->rightWuJiang = Detail("liubei", 31, 2);
         r->itemInfo = Item("yao_1", 1);
         s.Reply("WuJiangInherit", r);
     },
     "1",
     "liubei L31 S2; | liubei L31 | yao_1:1 | gold 100 reward 0"},
    {"RewardGeneral",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevRewardWuJiang(
             w, [&a](bool ok) { a = std::to_string(ok); }, nullptr);
     },
     {"RewardWuJiang", "1111", "f1: \"\""},
     [](ScriptedServer& s)
     {
         // One reply feeds two places: the status 2 goes to the facade's reward fields, and the
         // summary to the general cache. That summary is soul-only and comes without a detail, so
         // zhaoyun is missing from the second part.
         auto r = MakeRef<ZevRewardWuJiangResp>();
         r->success = true;
         r->rewardWuJiangStatus = 2;
         r->info = Summary("zhaoyun", 1, 1, false);
         s.Reply("RewardWuJiang", r);
     },
     "1",
     "liubei L10 S2; zhaoyun L1 S1 soul; | liubei L10 | yao_1:5 | gold 100 reward 2"},
    {"DetailOfAGeneralWithoutSummary",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // With star 1, guanyu is listed behind liubei in the dump. Compare the detail screen row
         // below, where it ends up in front.
         ZevLoadWuJiangDetail(
             w, Text("guanyu"), [&a](const Ref<ZevWuJiang>& d) { a = d->name.str(); }, nullptr);
     },
     {"WuJiangDetail", "1111", "f1: \"guanyu\""},
     [](ScriptedServer& s) { s.Reply("WuJiangDetail", Detail("guanyu", 5, 1)); },
     "guanyu",
     "liubei L10 S2; guanyu L5 S1; | liubei L10 guanyu L5 | yao_1:5 | gold 100 reward 0"},
    {"DetailScreenOfAnUncachedGeneral",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevLoadInitWuJiangDetail(
             w, Text("guanyu"),
             [&a](const Ref<ZevWuJiangInitResp>& r)
             {
                 // The callback prints the screen's own list, which must already be in its final
                 // order when the caller gets it. guanyu leads at level 5 against liubei's 10, so
                 // level alone does not decide. The cached summaries show the same order
                 // afterwards, while the details keep liubei first.
                 a = r->detail->name.str() + ":";
                 for (const auto& g : r->wujiangs)
                     a += " " + g->name.str();
             },
             nullptr);
     },
     {"WuJiangDetail", "1111", "f1: \"guanyu\""},
     [](ScriptedServer& s) { s.Reply("WuJiangDetail", Detail("guanyu", 5, 3)); },
     "guanyu: guanyu liubei",
     "guanyu L5 S3; liubei L10 S2; | liubei L10 guanyu L5 | yao_1:5 | gold 100 reward 0"},
};

TEST_P(GeneralRequestsTest, SendsItsRequestFoldsTheReplyInOrderAndCallsBack)
{
    // The dump is passed as a function because it has to be taken after the reply has been merged;
    // a string built at this point would only hold the seeded state.
    RunRow(GetParam(), [this] { return GeneralsApiDescribe(*wrapper); });
}

// Names each case after its row's op. GoogleTest needs these names to be unique and made of
// letters, digits and underscores, so a new row must follow that too.
INSTANTIATE_TEST_SUITE_P(GeneralsApiRows, GeneralRequestsTest, ::testing::ValuesIn(GeneralsApiRows),
                         [](const ::testing::TestParamInfo<RequestRow>& info) { return std::string(info.param.op); });

using GeneralLookupsTest = DevelopTest;

// The first load goes to the server and fills the cache; the second must be answered from it.
TEST_F(GeneralLookupsTest, ACachedDetailAnswersInsideTheCallWithTheCachedObject)
{
    Ref<ZevWuJiang> first;
    ZevLoadWuJiangDetail(
        *wrapper, Text("guanyu"), [&](const Ref<ZevWuJiang>& d) { first = d; }, nullptr);
    Frame();
    server->Reply("WuJiangDetail", Detail("guanyu", 5));
    ASSERT_TRUE(first);
    Ref<ZevWuJiang> second;
    ZevLoadWuJiangDetail(
        *wrapper, Text("guanyu"), [&](const Ref<ZevWuJiang>& d) { second = d; }, nullptr);
    // No Frame() runs between the second call and this check, so the callback has to fire within
    // the call. The count of 1 below confirms that nothing more was sent.
    EXPECT_EQ(second, first);
    EXPECT_EQ(server->Count("WuJiangDetail"), 1);
    // No summary was ever merged by hand: the detail reply created it, and marked the general as
    // owned.
    EXPECT_TRUE(ZevGetWuJiang(*wrapper, Text("guanyu"))->isWuJiang);
}

// zhaoyun is below liubei in level (3 against 9) and in star (1 against 5), so neither can be what
// puts it first on the screen.
TEST_F(GeneralLookupsTest, TheDetailScreenOfTheFirstFormationGeneralComesFromTheCache)
{
    Cache().ZevUpdateWuJiangDetail(Detail("zhaoyun", 3, 1));
    Cache().ZevUpdateWuJiangDetail(Detail("liubei", 9, 5));
    Cache().formation->wuJiangs.Add(Text("zhaoyun"));
    Ref<ZevWuJiangInitResp> screen;
    ZevLoadInitWuJiangDetail(
        *wrapper, Text(""), [&](const Ref<ZevWuJiangInitResp>& r) { screen = r; }, nullptr);
    // Checked before any frame runs: the answer must come within the call. It also guards the
    // dereferences that follow.
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->detail, Cache().ZevFindWuJiangDetail(Text("zhaoyun")));
    // The screen shares the cache's item list and does not hold a copy.
    EXPECT_TRUE(screen->yaoshuis.SameAs(Cache().yaoshuis));
    ASSERT_EQ(screen->wujiangs.Count(), 2u);
    EXPECT_EQ(screen->wujiangs[0]->name, Text("zhaoyun")); // the formation's first
    // A frame passes before the check, so a request that was merely waiting for one would still be
    // noticed.
    Frame();
    EXPECT_TRUE(requests.empty());
}

TEST_F(GeneralLookupsTest, WithoutAFormationOrANameTheDetailScreenAnswersNone)
{
    LogCapture log;
    bool called = false;
    // The flag turns true only if the callback runs and receives null; a missing call and a filled
    // reply both leave it false.
    ZevLoadInitWuJiangDetail(
        *wrapper, Text(""), [&](const Ref<ZevWuJiangInitResp>& r) { called = !r; }, nullptr);
    EXPECT_TRUE(called);
    EXPECT_TRUE(log.Contains("main formation is empty"));
    Frame();
    EXPECT_TRUE(requests.empty());
}

// The reply's parts are merged independently, so one that is absent must not hold back the others
// or the callback.
TEST_F(GeneralLookupsTest, AReplyWithoutItsGeneralMergesTheRestAndStillCallsBack)
{
    Cache().ZevUpdateWuJiangDetail(Detail("liubei", 10));
    LogCapture log;
    // Starts at -1, a value the scripted reply does not use, so that a callback that never ran
    // cannot pass for one.
    int32_t status = -1;
    ZevWuJiangLevelup(
        *wrapper, Text("liubei"), 11, 7, [&](int32_t s) { status = s; }, nullptr);
    Frame();
    auto reply = MakeRef<ZevWuJiangLevelupResp>();
    reply->status = 5;
    reply->yaoshui = Item("yao_1", 2);
    server->Reply("WuJiangLevelup", reply);
    EXPECT_EQ(status, 5);
    EXPECT_TRUE(log.Contains("\"WuJiangLevelup\": the reply carries no general"));
    // Still the seeded 10: the requested level 11 is not written to the cache on the caller's
    // behalf.
    EXPECT_EQ(Cache().ZevFindWuJiangDetail(Text("liubei"))->detail->level, 10);
    EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("yao_1")), 2);
}

TEST_F(GeneralLookupsTest, AnErrorMergesNothingAndReachesTheCallersErrorCallback)
{
    bool finished = false;
    bool failed = false;
    // Both flags start false, so the checks tell apart which of the two callbacks ran.
    ZevWuJiangStarup(
        *wrapper, Text("liubei"), 3, [&](int32_t) { finished = true; }, [&] { failed = true; });
    Frame();
    server->Fail("WuJiangBreakup", "950");
    EXPECT_FALSE(finished);
    EXPECT_TRUE(failed);
}

TEST_F(GeneralLookupsTest, LookupsOfGeneralsAnswerFromTheCache)
{
    // Only summaries are merged in this test, never a detail, which is why the last case expects
    // the detail lookup to find nothing for liubei.
    Cache().ZevUpdateWuJiangInfo(Summary("liubei", 10, 2));
    // Cached but not owned: zhaoyun is left out of the owned list, which counts 2 of the 3
    // summaries, and ZevIsWuJiang denies it, yet its soul and jiangling counts can still be read.
    auto soulOnly = Summary("zhaoyun", 1, 1, false);
    soulOnly->soulCount = 12;
    soulOnly->jianglingCount = 3;
    Cache().ZevUpdateWuJiangInfo(soulOnly);
    Cache().ZevUpdateWuJiangInfo(Summary("guanyu", 4, 1));
    struct Case
    {
        // Reading through a function that returns text lets counts, flags and null checks share
        // one table; flags appear as "0" or "1".
        std::function<std::string()> read;
        std::string want;
    };
    const Case cases[] = {
        {[&] { return std::to_string(ZevGetAllWuJiangs(*wrapper).Count()); }, "2"},
        {[&] { return std::to_string(ZevIsWuJiang(*wrapper, Text("zhaoyun"))); }, "0"},
        {[&] { return std::to_string(ZevIsWuJiang(*wrapper, Text("Liubei"))); }, "0"}, // exact case
        {[&] { return std::to_string(ZevIsWuJiang(*wrapper, Text("liubei"))); }, "1"},
        {[&] { return std::to_string(ZevGetJiangHunCount(*wrapper, Text("zhaoyun"))); }, "12"},
        {[&] { return std::to_string(ZevGetJiangLingCount(*wrapper, Text("zhaoyun"))); }, "3"},
        {[&] { return std::to_string(ZevGetJiangHunCount(*wrapper, Text("nobody"))); }, "0"},
        {[&] { return std::to_string(!ZevGetWuJiang(*wrapper, Text("nobody"))); }, "1"},
        {[&] { return std::to_string(!ZevGetWuJiangDetail(*wrapper, Text("liubei"))); }, "1"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].read(), cases[i].want) << "case " << i;
}

TEST_F(GeneralLookupsTest, FreePowerOrderTakesTheCountThenTheLevel)
{
    // The loader and the loaded tables are static state, outside the fixture, so this test has to
    // put them back itself at the end.
    ResTableContainer::SetRootLoader(
        [](std::string_view, bool)
        {
            // Columns are parallel: the first entries of all three belong to a, the second to b,
            // and so on. A general's power is freePower plus starExtraPower times its star, so c
            // has 9 + 0 x 1 = 9.
            return testing::MakeRoot({{"actor",
                                       {{"id", {"a", "b", "c", "d"}},
                                        {"freePower", {"5", "5", "9", "1"}},
                                        {"starExtraPower", {"1", "1", "0", "1"}}}}});
        });
    // Tables loaded earlier are dropped first, so that the load below goes through the loader just
    // set.
    ResTableContainer::UnloadAll();
    ResTableContainer::LoadTables();
    // a: 5 + 1 x 2 = 7 at level 3; b: 7 at level 8; c: 9; d: 1 + 4 = 5; e is not owned.
    Cache().ZevUpdateWuJiangInfo(Summary("a", 3, 2));
    // Level 50 is the highest among the owned generals, yet d must come last: the level only
    // breaks ties.
    Cache().ZevUpdateWuJiangInfo(Summary("d", 50, 4));
    Cache().ZevUpdateWuJiangInfo(Summary("b", 8, 2));
    Cache().ZevUpdateWuJiangInfo(Summary("c", 1, 1));
    Cache().ZevUpdateWuJiangInfo(Summary("e", 99, 9, false));
    std::string order;
    for (const auto& g : ZevGetFreePowerWuJiangs(*wrapper))
        order += g->name.str();
    // c leads with 9; a and b tie at 7, so b at level 8 goes before a at level 3; d follows with
    // 5. The insertion order was a, d, b, c, so leaving the list unsorted would not pass.
    EXPECT_EQ(order, "cbad");
    EXPECT_EQ(Cache().wuJiangs[0]->name, Text("a")); // the cache keeps its order
    // Clears the loader and then the test's actor table, so later tests do not read it. The checks
    // above are EXPECTs, which let the test run on to this point even when one fails.
    ResTableContainer::SetRootLoader({});
    ResTableContainer::UnloadAll();
}
} // namespace
} // namespace zev
