/*
 * Checks the recruit, tavern, bagua and formation calls of the facade against a scripted server.
 * Each entry of RecruitApiRows pairs one call with the request it must send, the reply the server
 * gives, the text its callback must write and the text of the caches afterwards.
 * RecruitRequestsTest fills the caches with a known state, Start spells that state out, and rows
 * express their expected result as Start with a few replacements or as a full text. The remaining
 * tests cover what a row can't show: answers given inside the call, the order of notifications and
 * the merging into an empty reward list.
 */
#include "api/facade_fields.h"
#include "api/formation_records.h"
#include "api/generals/develop_testing.h"
#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "api/generals/recruit_api.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/recharge.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"

#include <functional>
#include <string>

namespace zev
{
namespace
{
using testing::Detail;
using testing::DevelopTest;
using testing::Item;
using testing::MainFormationReply;
using testing::Player;
using testing::RequestRow;
using testing::ScriptedServer;
using testing::Soul;
using testing::Summary;

// A template because the look-for and soul-hunt gifts sit in different record types that share the
// huoDongGifts list. The leading space before each pair leaves an empty list as an empty string.
template <class Gifts> std::string GiftText(const Ref<Gifts>& gifts)
{
    std::string s;
    for (const auto& g : gifts->huoDongGifts)
        s += " " + std::to_string(g->count) + ":" + std::to_string(g->ReceivedStatus);
    return s;
}

// Generals, stacks, gold, souls, the look-for price, the two gift records (count:status), the hunt prices,
// the limited general (count, reward statuses) and the main formation (name: generals | skills | boss).
std::string RecruitApiDescribe(ZevHttpWrapper& w)
{
    PlayerState& st = FacadeState(w);
    std::string s = "g[";
    // The "(soul)" mark tells a general who is only listed from one who is owned, so a row that
    // summons or draws him shows up as the mark going away.
    for (const auto& g : st.wuJCache->wuJiangs)
        s += " " + g->name.str() + (g->isWuJiang ? "" : "(soul)");
    s += " ] i[";
    for (const auto& item : st.wuJCache->packageItems)
        s += " " + item->itemId.str() + ":" + std::to_string(item->count);
    s += " ] gold " + std::to_string(st.playerInfo->gold) + " souls[";
    for (const auto& soul : st.fightSoulCache->soulItems)
        s += " " + std::to_string(soul->id);
    // The pay records are read without a null check, so the fixture has to create all four before
    // a row runs. The look-for price and the limited general's record are there without its help.
    s += " ] look " + std::to_string(FacadeFields(w).lookForInit->money) + " lg[" +
         GiftText(st.payCache->lookForGiftResp) + " ] sg[" + GiftText(st.payCache->huntSoulGiftResp) + " ] hunt " +
         std::to_string(st.payCache->huntSoulInitResp->money) + "/" +
         std::to_string(st.payCache->huntHorseInitResp->money) + " lim " +
         std::to_string(st.limitWuJiangCache->resp->limitWuJiangCount) + "[";
    for (const auto& r : st.limitWuJiangCache->resp->rewards)
        s += " " + std::to_string(r->status);
    const ZevFormation& f = *st.wuJCache->formation;
    s += " ] f[" + f.name.str() + ":";
    for (const auto& n : f.wuJiangs)
        s += " " + n.str();
    s += " |";
    for (const auto& n : f.wiseSkillIds)
        s += " " + n.str();
    return s + " | " + f.bossID.str() + "]";
}

// Leaves count at its default, so a fresh gift prints as "0:" and its status. The count appears
// only once a reply has been folded.
Ref<ZevHuoDongGift> Gift(int32_t needCount, int32_t status)
{
    auto g = MakeRef<ZevHuoDongGift>();
    g->needCount = needCount;
    g->ReceivedStatus = status;
    return g;
}

// One step of the limited general's reward list: needCount tells the steps apart, and the status
// is what the describing text prints.
Ref<ZevBoxRewardItem> Box(int32_t needCount, int32_t status)
{
    auto b = MakeRef<ZevBoxRewardItem>();
    b->needCount = needCount;
    b->status = status;
    return b;
}

// Gives every row the same filled caches, chosen so that a reply folded into the wrong place
// changes the text.
class RecruitRequestsTest : public DevelopTest, public ::testing::WithParamInterface<RequestRow>
{
protected:
    void SetUp() override
    {
        DevelopTest::SetUp();
        Cache().ZevUpdateWuJiangInfo(Summary("liubei", 10, 2));
        // Known but not owned: the summon, look-for and optimize rows turn this entry into an
        // owned one, and no second entry may appear beside it.
        Cache().ZevUpdateWuJiangInfo(Summary("zhaoyun", 1, 1, false));
        Cache().ZevUpdatePackageItem(Item("yao", 5));
        FacadeState(*wrapper).playerInfo->gold = 100;
        FacadeState(*wrapper).fightSoulCache->ZevUpdateFightSoul(Soul(1, 1));
        ZevPayCache& pay = *FacadeState(*wrapper).payCache;
        pay.lookForGiftResp = MakeRef<ZevLookForGiftResp>();
        // Three cases for one draw total: 3 is reached exactly by the DoLookFor row, 5 is not
        // reached, and the gift already at status 2 must keep it.
        for (const auto& g : {Gift(3, 0), Gift(5, 0), Gift(2, 2)})
            pay.lookForGiftResp->huoDongGifts.Add(g);
        pay.huntSoulGiftResp = MakeRef<ZevHuntSoulGiftResp>();
        // Needs 4: the soul hunt row reports exactly 4 draws, while the horse hunt row reports 9
        // and must leave this gift alone.
        pay.huntSoulGiftResp->huoDongGifts.Add(Gift(4, 0));
        pay.huntSoulInitResp = MakeRef<ZevHuntSoulInitResp>();
        // The two hunt prices differ, so a reply written to the wrong one is visible in "hunt
        // 10/20".
        pay.huntSoulInitResp->money = 10;
        pay.huntHorseInitResp = MakeRef<ZevHuntHorseInitResp>();
        pay.huntHorseInitResp->money = 20;
        // Two steps, because the limited-general rows depend on the list length: a reply of two
        // steps updates the statuses, a reply of one does not.
        FacadeState(*wrapper).limitWuJiangCache->resp->rewards = List<Ref<ZevBoxRewardItem>>{Box(10, 0), Box(20, 0)};
        Cache().formation->name = Text("main");
        Cache().formation->wuJiangs.Add(Text("liubei"));
        // The formation rows expect this boss to survive a change, and one of them expects it in
        // the request too.
        Cache().formation->bossID = Text("b0");
    }
};

// The text RecruitApiDescribe gives right after SetUp, so both have to change together. It must
// also stay above RecruitApiRows: objects in one source file are initialised in order of
// definition, and the rows build their expected texts from it.
const std::string Start = "g[ liubei zhaoyun(soul) ] i[ yao:5 ] gold 100 souls[ 1 ] look 0 lg[ 0:0 0:0 0:2 ] sg[ 0:0 ] "
                          "hunt 10/20 lim 0[ 0 0 ] f[main: liubei | | b0]";

// Serves both as the item the caller talks to and as an item listed in the reply. The uuId is what
// the request carries and what links the two.
Ref<TavernItem> TalkedItem(const char* uuId, int32_t eventId)
{
    auto item = MakeRef<TavernItem>();
    item->uuId = Text(uuId);
    item->eventId = eventId;
    return item;
}

// Lists guanyu's detail under the given uuId, so a row decides by that argument whether the talked
// item is found. Gold 95 and one wine come along in any case, which shows that the ordinary
// folding doesn't depend on the match.
Ref<ZevRewardTavernResp> TalkReply(const char* listedUuId)
{
    auto r = MakeRef<ZevRewardTavernResp>();
    r->success = true;
    r->playerInfo = Player(95);
    r->packageItems.Add(Item("wine", 1));
    r->tarvernResp = MakeRef<ZevTavernInviteResp>();
    // The listed item has event 5 even when the row talks to an item of event 2, so that row
    // proves that the caller's item decides about the merge.
    auto listed = TalkedItem(listedUuId, 5);
    listed->detail = Detail("guanyu", 5);
    r->tarvernResp->items.Add(listed);
    return r;
}

// Writes through a reference to the row's answer string, which therefore has to outlive the reply.
std::function<void(const Ref<ZevBaGuaLevelUpResp>&)> BaGuaStatus(std::string& a)
{
    return [&a](const Ref<ZevBaGuaLevelUpResp>& r) { a = std::to_string(r->status); };
}

// Shared by the three level-up rows, which differ only in url and request. The yao count of 1
// replaces the cached 5 instead of being added to it, so the rows expect "yao:1" and not "yao:6".
void BaGuaReply(ScriptedServer& s, const char* url)
{
    auto r = MakeRef<ZevBaGuaLevelUpResp>();
    r->status = 1;
    r->packageItemsInfo = List<Ref<ZevPackageItemInfo>>{Item("yao", 1)};
    s.Reply(url, r);
}

// Changes the first occurrence only. If the pattern is absent, find gives npos and
// std::string::replace throws std::out_of_range, so a pattern that no longer fits Start stops the
// program at start-up instead of leaving a row that expects no change.
std::string Replace(std::string s, const std::string& from, const std::string& to)
{
    s.replace(s.find(from), from.size(), to);
    return s;
}

// The columns are the test name, the call, the expected request, the scripted reply, the text
// expected from the callback and the caches expected at the end. The calls write their answer into
// the string passed as second argument.
const RequestRow RecruitApiRows[] = {
    {"DoLookFor",
     [](ZevHttpWrapper& w, std::string& a)
     {
         DoLookFor(
             w, 1, false, [&a](const Ref<ZevLookForResp>& r) { a = "type " + std::to_string(r->type); }, nullptr);
     },
     {"DoLookFor", "1111", "f1: 1 f2: false"},
     [](ScriptedServer& s)
     {
         // The server sends an outer record, but the callback receives only its inner resp. The
         // price, player, generals, items and draw total in the outer one can be seen only through
         // the caches.
         auto r = MakeRef<ZevLookForRespExt>();
         r->resp = MakeRef<ZevLookForResp>();
         r->resp->type = 1;
         r->initResp = MakeRef<ZevLookForInitResp>();
         r->initResp->money = 300;
         r->playerInfo = Player(90);
         // Arrives as owned, so "zhaoyun(soul)" becomes "zhaoyun" in the same place of the list.
         r->infos.Add(Summary("zhaoyun", 1, 3));
         r->packageItems.Add(Item("yao", 4));
         // The total goes into the count of all three gifts, and only status 0 with the need met
         // moves to 1: 3 of 3 gives "3:1", 3 of 5 gives "3:0", and the gift at status 2 stays
         // "3:2".
         r->totalGoldLookForCount = 3; // reaches the first gift exactly
         s.Reply("DoLookFor", r);
     },
     "type 1",
     "g[ liubei zhaoyun ] i[ yao:4 ] gold 90 souls[ 1 ] look 300 lg[ 3:1 3:0 3:2 ] sg[ 0:0 ] hunt 10/20 lim 0[ 0 0 ] "
     "f[main: liubei | | b0]"},
    {"DoHuntSoul",
     [](ZevHttpWrapper& w, std::string& a)
     {
         DoHuntSoul(
             w, 10, [&a](const Ref<ZevHuntSoulResp>& r) { a = "items " + std::to_string(r->items.Count()); }, nullptr);
     },
     {"DoHuntSoul", "1111", "f1: 10"},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevHuntSoulResp>();
         r->items.Add(MakeRef<ZevHuntSoulRespItem>());
         // Added next to the cached soul 1, giving "souls[ 1 5 ]"; a hunt doesn't replace the list
         // as the optimize reply does.
         r->addFightSouls.Add(Soul(5, 2));
         r->playerInfo = Player(80);
         r->resp = MakeRef<ZevHuntSoulInitResp>();
         // Replaces the soul price 10 and leaves the horse price, so the text reads "hunt 77/20".
         r->resp->money = 77;
         // Meets the soul gift's need of 4 exactly, so "0:0" becomes "4:1".
         r->todayHuntSoulCount = 4;
         s.Reply("DoHuntSoul", r);
     },
     "items 1",
     "g[ liubei zhaoyun(soul) ] i[ yao:5 ] gold 80 souls[ 1 5 ] look 0 lg[ 0:0 0:0 0:2 ] sg[ 4:1 ] hunt 77/20 lim 0[ 0 "
     "0 "
     "] f[main: liubei | | b0]"},
    {"DoHuntHorseLeavesTheSoulGifts",
     [](ZevHttpWrapper& w, std::string& a)
     {
         DoHuntHorse(
             w, 1, [&a](const Ref<ZevHuntHorseResp>& r) { a = "type " + std::to_string(r->type); }, nullptr);
     },
     {"DoHuntHorse", "1111", "f1: 1"},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevHuntHorseResp>();
         r->type = 1;
         r->playerInfo = Player(70);
         r->resp = MakeRef<ZevHuntHorseInitResp>();
         r->resp->money = 66;
         // More than the soul gift's need of 4, yet the expected text keeps "sg[ 0:0 ]": a horse
         // count must not reach the soul gifts.
         r->todayHuntHorseCount = 9;
         s.Reply("DoHuntHorse", r);
     },
     "type 1",
     Replace(Replace(Start, "gold 100", "gold 70"), "hunt 10/20", "hunt 10/66")},
    {"SummonWuJiang",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevSummonWuJiang(
             w, Text("zhaoyun"), [&a](bool ok) { a = std::to_string(ok); }, nullptr);
     },
     {"SummonWuJiang", "1111", "f1: \"zhaoyun\""},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevSummonResp>();
         r->success = true;
         r->wuJiangBase = Summary("zhaoyun", 1, 1);
         s.Reply("SummonWuJiang", r);
     },
     "1",
     Replace(Start, "zhaoyun(soul)", "zhaoyun")},
    {"InitLimitWuJiangWithEqualRewardLists",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // Compares the records by identity: the caller has to get the cached record that the
         // reply was merged into, not the reply itself.
         ZevInitLimitWuJiang(
             w,
             [&a, &w](const Ref<ZevLimitWuJiangResp>& r)
             { a = r == FacadeState(w).limitWuJiangCache->resp ? "cached" : "copy"; },
             nullptr);
     },
     {"InitLimitWuJiang", "1110", "f1: \"\""},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevLimitWuJiangResp>();
         r->limitWuJiangCount = 3;
         // As long as the cached list, so the statuses are taken over step by step and "0[ 0 0 ]"
         // becomes "3[ 1 0 ]".
         r->rewards = List<Ref<ZevBoxRewardItem>>{Box(10, 1), Box(20, 0)};
         s.Reply("InitLimitWuJiang", r);
     },
     "cached",
     Replace(Start, "lim 0[ 0 0 ]", "lim 3[ 1 0 ]")},
    {"StartLimitWuJiangWithAnotherRewardLength",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // Here the caller does get the reply, but its resp must already point to the cached
         // record when the callback runs.
         ZevStartLimitWuJiang(
             w, true,
             [&a, &w](const Ref<ZevStartLimitWuJiangResp>& r)
             { a = r->resp == FacadeState(w).limitWuJiangCache->resp ? "cached" : "copy"; },
             nullptr);
     },
     {"StartLimitWuJiang", "1110", "f1: true"},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevStartLimitWuJiangResp>();
         r->playerInfo = Player(60);
         // Not known before, so he is appended after the two generals of the fixture.
         r->infos.Add(Summary("guanyu", 1, 1));
         r->packageItems.Add(Item("yao", 2));
         r->resp = MakeRef<ZevLimitWuJiangResp>();
         r->resp->limitWuJiangCount = 4;
         // One step against two cached ones: the lengths differ, so the status 2 is not taken over
         // and both steps stay at 0. The count 4 is merged all the same, giving "lim 4[ 0 0 ]".
         r->resp->rewards = List<Ref<ZevBoxRewardItem>>{Box(10, 2)};
         s.Reply("StartLimitWuJiang", r);
     },
     "cached",
     "g[ liubei zhaoyun(soul) guanyu ] i[ yao:2 ] gold 60 souls[ 1 ] look 0 lg[ 0:0 0:0 0:2 ] sg[ 0:0 ] hunt 10/20 lim "
     "4[ 0 0 ] f[main: liubei | | b0]"},
    {"RewardLimitWuJiang",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevRewardLimitWuJiang(
             w, 20, [&a](const Ref<ZevRewardLimitWuJiangResp>& r) { a = std::to_string(r->success); }, nullptr);
     },
     {"RewardLimitWuJiang", "1110", "f1: 20"},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevRewardLimitWuJiangResp>();
         r->success = true;
         // Only the step that needs 20 moves to status 2. The first step stays at 0, as does the
         // draw count.
         r->item = Box(20, 2);
         r->playerInfo = Player(50);
         s.Reply("RewardLimitWuJiang", r);
     },
     "1",
     Replace(Replace(Start, "gold 100", "gold 50"), "lim 0[ 0 0 ]", "lim 0[ 0 2 ]")},
    {"InitTavern",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevInitTavernInvite(
             w, [&a](const Ref<ZevTavernInviteResp>& r) { a = std::to_string(r->talkLeaveCount); }, nullptr);
     },
     {"initJiuGuanInfo", "1111", "f1: \"\""},
     [](ScriptedServer& s)
     {
         // Carries nothing for the caches the text covers, so the row expects Start unchanged and
         // the record only in the callback.
         auto r = MakeRef<ZevTavernInviteResp>();
         r->talkLeaveCount = 3;
         s.Reply("initJiuGuanInfo", r);
     },
     "3",
     Start},
    {"RefreshTavern",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevRefreshTavern(
             w, Text("2"), [&a](const Ref<TavernRefreshResp>& r) { a = std::to_string(r->success); }, nullptr);
     },
     {"jiuGuanRefreshEvent", "1111", "f1: \"2\""},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<TavernRefreshResp>();
         r->success = true;
         // The player is the one part of this reply that reaches the described caches, so just the
         // gold changes.
         r->playerInfo = Player(40);
         s.Reply("jiuGuanRefreshEvent", r);
     },
     "1",
     Replace(Start, "gold 100", "gold 40")},
    {"TavernTalkOfEventFiveMergesTheListedGeneral",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // Event 5 with a listed item of the same uuId: guanyu's detail is merged and he appears
         // at the end of the generals as owned.
         ZevTavernTalk(
             w, TalkedItem("u1", 5), [&a](const Ref<ZevRewardTavernResp>& r) { a = std::to_string(r->success); },
             nullptr);
     },
     {"jiuGuanTalk", "1111", "f1: \"u1\""},
     [](ScriptedServer& s) { s.Reply("jiuGuanTalk", TalkReply("u1")); },
     "1",
     Replace(Replace(Replace(Start, "gold 100", "gold 95"), "yao:5", "yao:5 wine:1"), "zhaoyun(soul)",
             "zhaoyun(soul) guanyu")},
    {"TavernTalkOfEventFiveMissingFromTheReply",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // The reply lists "u2" while the talk was with "u1". No general is merged, but the gold
         // and wine are, and the callback still runs.
         ZevTavernTalk(
             w, TalkedItem("u1", 5), [&a](const Ref<ZevRewardTavernResp>& r) { a = std::to_string(r->success); },
             nullptr);
     },
     {"jiuGuanTalk", "1111", "f1: \"u1\""},
     [](ScriptedServer& s) { s.Reply("jiuGuanTalk", TalkReply("u2")); },
     "1",
     Replace(Replace(Start, "gold 100", "gold 95"), "yao:5", "yao:5 wine:1")},
    {"TavernTalkOfAnotherEventLeavesTheList",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevTavernTalk(
             w, TalkedItem("u1", 2), [&a](const Ref<ZevRewardTavernResp>& r) { a = std::to_string(r->success); },
             nullptr);
     },
     {"jiuGuanTalk", "1111", "f1: \"u1\""},
     [](ScriptedServer& s)
     {
         auto r = TalkReply("u1");
         // The general sent directly is merged for an event other than 5 as well, so zhaoyun
         // becomes owned while guanyu, listed under the right uuId, stays out.
         r->wuJangBase = Summary("zhaoyun", 1, 1);
         s.Reply("jiuGuanTalk", r);
     },
     "1",
     Replace(Replace(Replace(Start, "gold 100", "gold 95"), "yao:5", "yao:5 wine:1"), "zhaoyun(soul)", "zhaoyun")},
    {"BuyTavernCount",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevBuyTavernChatCount(
             w,
             [&a](const Ref<ZevBuyTavernCountResp>& r)
             { a = std::to_string(r->leaveCount) + "/" + std::to_string(r->totalCount); },
             nullptr);
     },
     {"jiuGuanTalkVipBuy", "1111", "f1: \"\""},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevBuyTavernCountResp>();
         r->totalCount = 5;
         r->leaveCount = 2;
         r->playerInfo = Player(30);
         s.Reply("jiuGuanTalkVipBuy", r);
     },
     "2/5",
     Replace(Start, "gold 100", "gold 30")},
    {"InitBaGua",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevInitBaGuaYinYang(
             w, [&a](const Ref<ZevBaGuaYinYangInitResp>& r) { a = std::to_string(r->maxLevel); }, nullptr);
     },
     {"initYybgFoster", "1111", "f1: \"\""},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevBaGuaYinYangInitResp>();
         r->maxLevel = 8;
         s.Reply("initYybgFoster", r);
     },
     "8",
     Start},
    {"LevelUpBaGua",
     [](ZevHttpWrapper& w, std::string& a) { ZevLevelUpBaGua(w, 3, Text("yao"), 2, BaGuaStatus(a), nullptr); },
     {"yybgLevelup", "1111", "f1: 3 f2: \"yao\" f3: 2"},
     [](ScriptedServer& s) { BaGuaReply(s, "yybgLevelup"); },
     "1",
     Replace(Start, "yao:5", "yao:1")},
    {"LevelUpBaGuaOnce",
     [](ZevHttpWrapper& w, std::string& a) { ZevLevelUpBaGuaOnce(w, 3, BaGuaStatus(a), nullptr); },
     {"yybgAutoLevelOnce", "1111", "f1: 3 f3: 0"},
     [](ScriptedServer& s) { BaGuaReply(s, "yybgAutoLevelOnce"); },
     "1",
     Replace(Start, "yao:5", "yao:1")},
    {"LevelUpBaGuaAuto",
     [](ZevHttpWrapper& w, std::string& a) { ZevLevelUpBaGuaAuto(w, 3, BaGuaStatus(a), nullptr); },
     {"yybgAutoLevelup", "1111", "f1: 3 f3: 0"},
     [](ScriptedServer& s) { BaGuaReply(s, "yybgAutoLevelup"); },
     "1",
     Replace(Start, "yao:5", "yao:1")},
    {"ChangeFormationKeepsTheBoss",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // This overload sends only the names. The skills in the expected state come from the
         // reply, and the cached boss stays.
         ZevChangeFormation(
             w, List<Text>{Text("zhaoyun"), Text("liubei")}, [&a] { a = "done"; }, nullptr);
     },
     {"ChangeFormation", "1111", "f2: \"zhaoyun\" f2: \"liubei\""},
     [](ScriptedServer& s) { s.Reply("ChangeFormation", MainFormationReply()); },
     "done",
     Replace(Start, "f[main: liubei | | b0]", "f[main: zhaoyun liubei | s1 | b0]")},
    {"ChangeFormationWithSkillsSendsTheCachedBoss",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // The caller passes no boss; the f4 field of the request is filled from the cached
         // formation, "b0" here.
         ZevChangeFormation(
             w, List<Text>{Text("zhaoyun"), Text("liubei")}, List<Text>{Text("s1")}, [&a] { a = "done"; }, nullptr);
     },
     {"ChangeFormation", "1111", "f2: \"zhaoyun\" f2: \"liubei\" f3: \"s1\" f4: \"b0\""},
     [](ScriptedServer& s) { s.Reply("ChangeFormation", MainFormationReply()); },
     "done",
     Replace(Start, "f[main: liubei | | b0]", "f[main: zhaoyun liubei | s1 | b0]")},
    {"Optimize",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // Each inner list becomes one repeated f1 message holding its names in order.
         w.ZevOptimizeFormation(
             {List<Text>{Text("liubei")}, List<Text>{Text("zhaoyun"), Text("guanyu")}}, [&a] { a = "done"; }, nullptr);
     },
     {"optimize", "1111", "f1 { f1: \"liubei\" } f1 { f1: \"zhaoyun\" f1: \"guanyu\" }"},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevOptimizeFormationResp>();
         r->success = true;
         r->allwuJiangs.Add(Detail("zhaoyun", 30));
         // The soul list is replaced, not extended: soul 1 of the fixture is gone and only 9
         // remains.
         r->soulItems.Add(Soul(9, 3));
         s.Reply("optimize", r);
     },
     "done",
     Replace(Replace(Start, "zhaoyun(soul)", "zhaoyun"), "souls[ 1 ]", "souls[ 9 ]")},
    {"OptimizeRefusedMergesNothingAndCallsNothing",
     [](ZevHttpWrapper& w, std::string& a)
     {
         w.ZevOptimizeFormation(
             {List<Text>{Text("liubei")}}, [&a] { a = "done"; }, nullptr);
     },
     {"optimize", "1111", "f1 { f1: \"liubei\" }"},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevOptimizeFormationResp>();
         r->allwuJiangs.Add(Detail("zhaoyun", 30));
         r->soulItems.Add(Soul(9, 3));
         s.Reply("optimize", r);
     },
     "<none>",
     Start},
};

TEST_P(RecruitRequestsTest, SendsItsRequestFoldsTheReplyInOrderAndCallsBack)
{
    // The description is passed as a function, so the text is made when RunRow asks for it and not
    // here, before the request has gone out.
    RunRow(GetParam(), [this] { return RecruitApiDescribe(*wrapper); });
}

// The op text becomes part of the test name, so it has to be unique among the rows and made of
// letters, digits or underscores, as googletest demands of parameter names.
INSTANTIATE_TEST_SUITE_P(RecruitApiRows, RecruitRequestsTest, ::testing::ValuesIn(RecruitApiRows),
                         [](const ::testing::TestParamInfo<RequestRow>& info) { return std::string(info.param.op); });

using RecruitLookupsTest = DevelopTest;

// The five calls must answer from the caches before they return, with the cached objects
// themselves and without a request.
TEST_F(RecruitLookupsTest, InitialisingOperationsAnswerTheCachedRecordsInsideTheCall)
{
    // The plain fixture is used here, so the pay records that RecruitRequestsTest would create are
    // made by hand.
    FacadeState(*wrapper).payCache->huntSoulInitResp = MakeRef<ZevHuntSoulInitResp>();
    FacadeState(*wrapper).payCache->huntHorseInitResp = MakeRef<ZevHuntHorseInitResp>();
    FacadeState(*wrapper).payCache->lookForGiftResp = MakeRef<ZevLookForGiftResp>();
    Cache().ZevUpdateWuJiangInfo(Summary("liubei", 1, 1));
    Cache().ZevUpdateWuJiangInfo(Summary("zhaoyun", 1, 1, false));
    std::vector<bool> same;
    InitLookFor(
        *wrapper, [&](const Ref<ZevLookForInitResp>& r) { same.push_back(r == FacadeFields(*wrapper).lookForInit); }, nullptr);
    ZevInitLookForGift(
        *wrapper,
        [&](const Ref<ZevLookForGiftResp>& r) { same.push_back(r == FacadeState(*wrapper).payCache->lookForGiftResp); },
        nullptr);
    ZevInitHuntSoulResp(*wrapper, [&](const Ref<ZevHuntSoulInitResp>& r)
                        { same.push_back(r == FacadeState(*wrapper).payCache->huntSoulInitResp); });
    ZevInitHuntHorseResp(*wrapper, [&](const Ref<ZevHuntHorseInitResp>& r)
                         { same.push_back(r == FacadeState(*wrapper).payCache->huntHorseInitResp); });
    // Only the owned liubei may be listed; zhaoyun is known by his souls alone and has to be left
    // out.
    ZevInitSummon(
        *wrapper,
        [&](const List<Ref<WuJiangBase>>& list)
        { same.push_back(list.Count() == 1 && list[0] == ZevGetWuJiang(*wrapper, Text("liubei"))); },
        nullptr);
    // Checked before Frame, so an answer that came late would leave the vector shorter than five
    // and fail here, just as a false entry would.
    EXPECT_EQ(same, std::vector<bool>(5, true));
    // Lets a frame pass first, so a request that was merely waiting for it would be caught as
    // well.
    Frame();
    EXPECT_TRUE(requests.empty());
}

TEST_F(RecruitLookupsTest, SummoningNeedsANotOwnedGeneralWithEnoughSouls)
{
    struct Case
    {
        bool owned;
        int32_t souls;
        int32_t needed;
        bool want;
    };
    // An owned general doesn't count however many souls he has, 10 of 10 is enough, and 9 of 10 is
    // not.
    const Case cases[] = {
        {true, 99, 10, false},
        {false, 10, 10, true},
        {false, 9, 10, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        // Clears the previous case's general, so one case can't decide the result of the next.
        wrapper->ZevClear();
        auto w = Summary("zhaoyun", 1, 1, cases[i].owned);
        w->soulCount = cases[i].souls;
        w->soulRescruit = cases[i].needed;
        Cache().ZevUpdateWuJiangInfo(w);
        EXPECT_EQ(ZevCanSummonWuJiang(*wrapper), cases[i].want) << "case " << i;
    }
}

// Listeners of message 134 have to run before the draw's own callback, so that whatever they
// refresh is current when the window reacts. The reward call is made afterwards to show that it
// sends no such message.
TEST_F(RecruitLookupsTest, TheLimitedDrawTellsThePlayerInfoListenersBeforeTheWindow)
{
    std::vector<std::string> order;
    auto* bus = MsgCenter::instance();
    ASSERT_NE(bus, nullptr);
    struct Listener
    {
        std::vector<std::string>* order;
        void On(const Variant&) { order->push_back("134"); }
    };
    // Held in a local shared pointer, so the listener lives until the test ends. It writes through
    // a pointer to order, which is declared earlier and therefore destroyed later.
    auto listener = std::make_shared<Listener>(Listener{&order});
    bus->Subscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction(listener, &Listener::On));
    ZevStartLimitWuJiang(
        *wrapper, false, [&](const Ref<ZevStartLimitWuJiangResp>&) { order.push_back("window"); }, nullptr);
    Frame();
    server->Reply("StartLimitWuJiang", MakeRef<ZevStartLimitWuJiangResp>());
    ZevRewardLimitWuJiang(
        *wrapper, 10, [&](const Ref<ZevRewardLimitWuJiangResp>&) { order.push_back("reward"); }, nullptr);
    Frame();
    server->Reply("RewardLimitWuJiang", MakeRef<ZevRewardLimitWuJiangResp>());
    // Comparing the whole list checks the order and also that 134 was sent once: a message from
    // the reward call would add a fourth entry.
    EXPECT_EQ(order, (std::vector<std::string>{"134", "window", "reward"}));
}

// The exception to the equal-length rule: with no cached steps, the reply's list is taken over
// although the lengths 0 and 1 differ.
TEST_F(RecruitLookupsTest, AnEmptyCachedRewardListTakesTheRepliesList)
{
    // Passes no callbacks, so the merge has to work without a caller waiting for it.
    ZevInitLimitWuJiang(*wrapper, nullptr, nullptr);
    Frame();
    auto reply = MakeRef<ZevLimitWuJiangResp>();
    reply->rewards = List<Ref<ZevBoxRewardItem>>{Box(5, 1)};
    server->Reply("InitLimitWuJiang", reply);
    const auto& cached = FacadeState(*wrapper).limitWuJiangCache->resp;
    ASSERT_EQ(cached->rewards.Count(), 1u);
    EXPECT_EQ(cached->rewards[0]->needCount, 5);
    EXPECT_NE(cached, reply); // the cached record stays the one windows hold
}

} // namespace
} // namespace zev
