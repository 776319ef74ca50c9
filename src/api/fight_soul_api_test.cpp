/*
 * Tests the facade's requests and lookups for fight souls and for wise skills against a scripted
 * server. A request test calls the facade, lets a frame run, checks what was sent, then has the
 * server reply and checks the callback, the cached state and sometimes the log. The fight soul
 * requests share one parameterized test fed by a table, while the wise skill tests are written out
 * because their data is loaded once and then patched by later replies. The two families treat a
 * refusal differently: a refused fight soul request calls back with false, a refused wise skill
 * request does not call back.
 */
#include "api/develop_test_fixture.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/wise_skills.h"

#include <functional>
#include <string>

namespace zev
{
namespace
{
using testing::Detail;
using testing::DevelopTest;
using testing::Item;
using testing::RequestRow;
using testing::ScriptedServer;
using testing::Soul;

// liubei's detail level, then the cached souls as id:level in cache order.
std::string Describe(ZevHttpWrapper& w)
{
    // The detail is used without a null check, so liubei must be in the cache before this is
    // called; the fixture's SetUp sees to that.
    std::string s = "liubei L" + std::to_string(w.ZevGetWuJiangDetail(Text("liubei"))->detail->level) + " |";
    for (const auto& soul : w.state.fightSoulCache->soulItems)
        s += " " + std::to_string(soul->id) + ":" + std::to_string(soul->level);
    return s;
}

// Gives every row the same start, "liubei L10 | 1:1 2:1". A row whose reply is refused expects
// exactly this text back.
class FightSoulRequestsTest : public DevelopTest, public ::testing::WithParamInterface<RequestRow>
{
protected:
    void SetUp() override
    {
        DevelopTest::SetUp();
        Cache().ZevUpdateWuJiangDetail(Detail("liubei", 10));
        wrapper->state.fightSoulCache->ZevUpdateFightSouls(List<Ref<FightSoulItem>>{Soul(1, 1), Soul(2, 2)});
    }
};

// Writes "1" or "0" into the caller's string, so an untouched string tells that the callback never
// ran. The string is held by reference and must outlive the reply.
std::function<void(bool)> Success(std::string& a)
{
    return [&a](bool ok) { a = std::to_string(ok); };
}

// The general and the soul are filled in even when success is false. A fold that ignored the flag
// would then show up as "liubei L11 | 7:1" in the refused row.
Ref<ZevEquipFightSoulResp> EquipReply(bool success)
{
    auto r = MakeRef<ZevEquipFightSoulResp>();
    r->success = success;
    r->wuJiang = Detail("liubei", 11);
    r->soulItems = List<Ref<FightSoulItem>>{Soul(7, 1)};
    return r;
}

// Each row gives a name, the call, the expected request, the server's reply, the expected callback
// text and the expected cache text. Equip and unload replace the whole soul list, so souls 1 and 2
// vanish when only 7 arrives; the other replies merge into the list or remove ids from it.
const RequestRow Rows[] = {
    {"EquipReplacesTheSouls",
     [](ZevHttpWrapper& w, std::string& a) { w.ZevEquipFightSoul(Text("liubei"), 2, 7, Success(a), nullptr); },
     {"EquipFightSoul", "1111", "f1: \"liubei\" f2: 2 f3: 7"},
     [](ScriptedServer& s) { s.Reply("EquipFightSoul", EquipReply(true)); },
     "1",
     "liubei L11 | 7:1"},
    {"UnloadReplacesTheSouls",
     [](ZevHttpWrapper& w, std::string& a) { w.ZevUnloadFightSoul(Text("liubei"), 2, Success(a), nullptr); },
     {"UnloadFightSoul", "1111", "f1: \"liubei\" f2: 2"},
     [](ScriptedServer& s) { s.Reply("UnloadFightSoul", EquipReply(true)); },
     "1",
     "liubei L11 | 7:1"},
    {"UnloadRefusedChangesNothing",
     [](ZevHttpWrapper& w, std::string& a) { w.ZevUnloadFightSoul(Text("liubei"), 2, Success(a), nullptr); },
     {"UnloadFightSoul", "1111", "f1: \"liubei\" f2: 2"},
     [](ScriptedServer& s) { s.Reply("UnloadFightSoul", EquipReply(false)); },
     "0",
     "liubei L10 | 1:1 2:1"},
    {"AutoEatExp",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // The callback text packs success, level-up and the number of souls in the reply, so "11
         // 2" reads as true, true and 2 souls. Soul 2 is already cached and rises to level 5 in
         // its place, while the unknown soul 9 is appended.
         w.ZevautoEatFightSoulExp(
             Text("liubei"), 1,
             [&a](bool ok, bool up, const List<Ref<FightSoulItem>>& items)
             { a = std::to_string(ok) + std::to_string(up) + " " + std::to_string(items.Count()); },
             nullptr);
     },
     {"autoEatFightSoulExp", "1111", "f1: \"liubei\" f2: 1"},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevAutoEatFightSoulExpResp>();
         r->success = true;
         r->isLevelup = true;
         r->wuJiang = Detail("liubei", 12);
         r->items = List<Ref<FightSoulItem>>{Soul(2, 2, 5), Soul(9, 3)};
         s.Reply("autoEatFightSoulExp", r);
     },
     "11 2",
     "liubei L12 | 1:1 2:5 9:1"},
    {"AutoEatExpRefused",
     [](ZevHttpWrapper& w, std::string& a)
     {
         w.ZevautoEatFightSoulExp(
             Text("liubei"), 1, [&a](bool ok, bool, const List<Ref<FightSoulItem>>&) { a = std::to_string(ok); },
             nullptr);
     },
     {"autoEatFightSoulExp", "1111", "f1: \"liubei\" f2: 1"},
     [](ScriptedServer& s)
     {
         // Success is left at its default, which counts as refused. The level 12 detail and the
         // level 5 soul must therefore not reach the cache, though the callback still hears "0".
         auto r = MakeRef<ZevAutoEatFightSoulExpResp>();
         r->wuJiang = Detail("liubei", 12);
         r->items = List<Ref<FightSoulItem>>{Soul(2, 2, 5)};
         s.Reply("autoEatFightSoulExp", r);
     },
     "0",
     "liubei L10 | 1:1 2:1"},
    {"EatExp",
     [](ZevHttpWrapper& w, std::string& a)
     {
         w.ZeveatFightSoulExp(
             Text("liubei"), 1, 3,
             [&a](bool ok, bool up, const Ref<FightSoulItem>& item)
             { a = std::to_string(ok) + std::to_string(up) + " " + std::to_string(item->id); },
             nullptr);
     },
     {"EatFightSoulExp", "1111", "f1: \"liubei\" f2: 1 f3: 3"},
     [](ScriptedServer& s)
     {
         // The level-up flag is left unset, hence "10 1": success, no level-up, soul 1. Only that
         // soul changes, to level 4.
         auto r = MakeRef<ZevEatFightSoulExpResp>();
         r->success = true;
         r->wuJiang = Detail("liubei", 13);
         r->item = Soul(1, 1, 4);
         s.Reply("EatFightSoulExp", r);
     },
     "10 1",
     "liubei L13 | 1:4 2:1"},
    {"EatRemovesTheEaten",
     [](ZevHttpWrapper& w, std::string& a)
     {
         w.ZeveatFightSoul(
             Text("liubei"), 1, List<int32_t>{2},
             [&a](bool ok, bool up) { a = std::to_string(ok) + std::to_string(up); }, nullptr);
     },
     {"EatFightSoul", "1111", "f1: \"liubei\" f2: 1 f3: 2"},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevEatFightSoulResp>();
         r->success = true;
         r->isLevelup = true;
         r->wuJiang = Detail("liubei", 14);
         // Id 99 is not in the cache: removing an unknown id must do no harm and must not stop the
         // removal of 2.
         r->removedSoulIds = List<int32_t>{2, 99};
         s.Reply("EatFightSoul", r);
     },
     "11",
     "liubei L14 | 1:1"},
    {"EquipOneAddsBeforeItRemoves",
     [](ZevHttpWrapper& w, std::string& a) { w.ZevequipFightSoulOne(Text("liubei"), Success(a), nullptr); },
     {"EquipFightSoulOne", "1111", "f1: \"liubei\""},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevEquipFightSoulOneResp>();
         r->success = true;
         r->wuJiang = Detail("liubei", 15);
         // Adding first gives 1, 2, 5, 6, and removing 1 and 6 then leaves 2 and 5. In the
         // opposite order soul 6 would be added after its removal and stay in the cache.
         r->addedSoulItems = List<Ref<FightSoulItem>>{Soul(5, 1), Soul(6, 2)};
         r->removedSoulIds = List<int32_t>{1, 6}; // 6 arrives in this very reply
         s.Reply("EquipFightSoulOne", r);
     },
     "1",
     "liubei L15 | 2:1 5:1"},
    {"UnloadOneMergesTheSouls",
     [](ZevHttpWrapper& w, std::string& a) { w.ZevunloadFightSoulOne(Text("liubei"), Success(a), nullptr); },
     {"UnloadFightSoulOne", "1111", "f1: \"liubei\""},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevUnloadFightSoulOneResp>();
         r->success = true;
         r->wuJiang = Detail("liubei", 16);
         // Soul 1 is updated to level 3 and soul 8 is appended, while soul 2, which the reply does
         // not mention, stays. This is where the request differs from UnloadFightSoul, which
         // replaces the list.
         r->soulItems = List<Ref<FightSoulItem>>{Soul(1, 1, 3), Soul(8, 4)};
         s.Reply("UnloadFightSoulOne", r);
     },
     "1",
     "liubei L16 | 1:3 2:1 8:1"},
};

TEST_P(FightSoulRequestsTest, SendsItsRequestFoldsTheReplyInOrderAndCallsBack)
{
    RunRow(GetParam(), [this] { return Describe(*wrapper); });
}

// GoogleTest builds each test's name from op, so a new row needs a name of its own, made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, FightSoulRequestsTest, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<RequestRow>& info) { return std::string(info.param.op); });

using FightSoulLookupsTest = DevelopTest;

// A soul fits when its type is one of 1 to 5 and that type is not yet equipped; type 6 only feeds
// other souls and never fills a slot. With types 2 and 4 cached and 2 equipped, type 4 is still
// missing, so the answer is true.
TEST_F(FightSoulLookupsTest, AFreeSlotNeedsACachedSoulOfAMissingType)
{
    struct Case
    {
        std::vector<int32_t> soulTypes;
        // Soul types already in a slot, not soul ids.
        List<int32_t> equipped;
        bool want;
    };
    const Case cases[] = {
        {{1, 2, 3}, List<int32_t>{1, 2, 3, 4, 5}, false}, // every slot type equipped
        {{3}, List<int32_t>::New(), true},
        {{6, 6}, List<int32_t>::New(), false}, // only feeding souls
        {{}, List<int32_t>::New(), false},
        {{2, 4}, List<int32_t>{2}, true},
        {{2}, List<int32_t>{2, 6}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        // Ids begin at 1 again in each case, so souls left over would mix in. Soul 3 of the first
        // case, of type 3, would turn the answer for the two feeding souls into true.
        wrapper->state.fightSoulCache->Zevclear();
        int32_t id = 1;
        for (int32_t type : cases[i].soulTypes)
            wrapper->state.fightSoulCache->ZevUpdateFightSoul(Soul(id++, type));
        EXPECT_EQ(wrapper->ZevExistCanEquipFightSoul(cases[i].equipped), cases[i].want) << "case " << i;
    }
}

TEST_F(FightSoulLookupsTest, CountsLeaveOutFeedingSoulsUnlessTheTypeIsAsked)
{
    auto soul = [](int32_t id, int32_t type, int32_t star, int32_t subType)
    {
        auto s = Soul(id, type);
        s->star = star;
        s->subType = subType;
        return s;
    };
    // Two feeding souls and two of type 1 that differ only in subType. The plain count finds the 2
    // of type 1; asking for type 6, star 2, subType 0 finds the feeding pair, and type 1, star 2,
    // subType 1 finds soul 4 alone.
    wrapper->state.fightSoulCache->ZevUpdateFightSouls(
        List<Ref<FightSoulItem>>{soul(1, 6, 2, 0), soul(2, 6, 2, 0), soul(3, 1, 2, 0), soul(4, 1, 2, 1)});
    EXPECT_EQ(wrapper->ZevZevFightSoulCount(), 2);
    EXPECT_EQ(wrapper->ZevZevFightSoulCount(6, 2, 0), 2);
    EXPECT_EQ(wrapper->ZevZevFightSoulCount(1, 2, 1), 1);
    // Unlike the plain count, this list keeps the feeding souls, so all 4 come back.
    const std::vector<Ref<FightSoulItem>> sorted = wrapper->ZevcheckFightSouls();
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0]->type, 6);
}

// The strategist data: skill "s1" activates with 2 of "frag_1" or of "act_1".
Ref<ZevInitWiseSkillResp> WiseData(int32_t code, int32_t state = 0)
{
    auto r = MakeRef<ZevInitWiseSkillResp>();
    r->code = code;
    auto skill = MakeRef<ZevWiseSkill>();
    skill->skillId = Text("s1");
    skill->activateItemId = Text("act_1");
    skill->activateItemNum = 2;
    skill->fragmentItemId = Text("frag_1");
    r->wiseSkills.Add(skill);
    auto data = MakeRef<ZevWiseSkillData>();
    data->skillId = Text("s1");
    // 0 is a skill that can still be activated, 1 one that is already active.
    data->state = state;
    // Equals the level of the advance cost added below, which is how the cost lookup for this
    // record arrives at "c1".
    data->advanceLevel = 1;
    r->wiseSkillDatas.Add(data);
    // Out of order on purpose, so that the load has something to sort.
    for (int32_t exp : {30, 10, 20})
    {
        auto item = MakeRef<ZevIntensifyItem>();
        item->itemId = Text("i" + std::to_string(exp));
        item->exp = exp;
        r->intensifyItems.Add(item);
    }
    auto intensify = MakeRef<ZevIntensify>();
    intensify->level = 2;
    intensify->requiredExp = 120;
    r->skillIntensifys.Add(intensify);
    auto consume = MakeRef<ZevAdvanceConsume>();
    consume->skillId = Text("s1");
    consume->level = 1;
    consume->consume1Id = Text("c1");
    r->advanceConsumes.Add(consume);
    r->openLevels = List<int32_t>{10, 20};
    return r;
}

using WiseSkillTest = DevelopTest;

TEST_F(WiseSkillTest, ALoadedReplyIsCachedOrderedAndAnswersTheNextCallAtOnce)
{
    int answers = 0;
    wrapper->ZevCheckWiseSkillResp([&](const Ref<ZevInitWiseSkillResp>&) { ++answers; });
    Frame();
    EXPECT_EQ(Last().url, "InitWiseSkill");
    EXPECT_EQ(Last().flags, "1111");
    auto reply = WiseData(0);
    server->Reply("InitWiseSkill", reply);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(wrapper->ZevCheckWiseSkillResp(), reply);
    // Read from the very object the server sent: the facade keeps that reply and orders its list
    // in place, by rising exp.
    std::string order;
    for (const auto& item : reply->intensifyItems)
        order += item->itemId.str() + " ";
    EXPECT_EQ(order, "i10 i20 i30 ");
    // No frame and no reply follow, so the count can reach 2 only if the callback runs inside this
    // call and receives the cached object.
    wrapper->ZevCheckWiseSkillResp([&](const Ref<ZevInitWiseSkillResp>& r) { answers += r == reply ? 1 : 0; });
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(server->Count("InitWiseSkill"), 1);
}

TEST_F(WiseSkillTest, CodeMinusOneIsLoggedLeavesTheDataUnloadedAndTheNextCallAsksAgain)
{
    LogCapture log;
    int answers = 0;
    wrapper->ZevCheckWiseSkillResp([&](const Ref<ZevInitWiseSkillResp>&) { ++answers; });
    Frame();
    server->Reply("InitWiseSkill", WiseData(-1));
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(log.Contains("InitWiseSkill failed, code = -1!!!"));
    // Before a load succeeds the getter still returns an object, with an empty list, so callers
    // can read it without a null check.
    EXPECT_TRUE(wrapper->ZevCheckWiseSkillResp()->wiseSkillDatas.IsNullOrEmpty());
    wrapper->ZevCheckWiseSkillResp([&](const Ref<ZevInitWiseSkillResp>&) { ++answers; });
    Frame();
    EXPECT_EQ(server->Count("InitWiseSkill"), 2);
}

TEST_F(WiseSkillTest, TheHintMarkerShowsWhenASkillCanBeActivatedAndSurvivesItsWindow)
{
    GameObject& marker = engine.CreateObject("hint");
    wrapper->ZevCheckWiseSkillResp(Handle<GameObject>(marker));
    Frame();
    // Two fragments are exactly what activation needs, and they are in the package before the
    // reply arrives, since the marker is decided when the data comes in. With one fragment the
    // later call hides it.
    Cache().ZevUpdatePackageItem(Item("frag_1", 2));
    server->Reply("InitWiseSkill", WiseData(0));
    EXPECT_TRUE(marker.activeSelf());
    Cache().ZevUpdatePackageItem(Item("frag_1", 1));
    wrapper->ZevCheckWiseSkillResp(Handle<GameObject>(marker)); // loaded: at once
    EXPECT_FALSE(marker.activeSelf());
    // Drops the loaded data, so the next call has to send a second request and wait with its
    // marker pending.
    wrapper->ZevClear();
    GameObject& gone = engine.CreateObject("gone");
    wrapper->ZevCheckWiseSkillResp(Handle<GameObject>(gone));
    Frame();
    // The object goes away between request and reply. The pending answer holds only a Handle,
    // which lets it notice this instead of touching a destroyed object.
    engine.world().Destroy(gone);
    Frame();
    server->Reply("InitWiseSkill", WiseData(0)); // nothing to show or hide any more
    EXPECT_EQ(server->Count("InitWiseSkill"), 2);
}

TEST_F(WiseSkillTest, StepRepliesFoldOnlyWithCodeZeroAfterTheirLogLine)
{
    // Placed directly, so no load request is sent and the step requests find their skill.
    wrapper->wiseSkillResp = WiseData(0);
    const Ref<ZevWiseSkillData> cached = wrapper->ZevGetWiseskillData(Text("s1"));
    struct Case
    {
        std::function<void(std::string&)> call;
        std::string url;
        std::string fields;
        int32_t code;
    };
    auto intensify = [this](std::string& a)
    {
        wrapper->ZevSendIntensifyWiseSkillReq(Text("s1"), Text("i10"), 1,
                                              [&a](const Ref<ZevIntensifyWiseSkillResp>&) { a = "called"; });
    };
    const Case cases[] = {
        {[this](std::string& a) {
             wrapper->ZevSendActiveWiseSkillReq(Text("s1"),
                                                [&a](const Ref<ZevActivateWiseSkillResp>&) { a = "called"; });
         },
         "ActivateWiseSkill", "f1: \"s1\"", 0},
        {intensify, "IntensifyWiseSkill", "f1: \"s1\" f2: 1 f3 { f1: \"i10\" f2: 0 f3: 0 f4: 0 }", 0},
        {intensify, "IntensifyWiseSkill", "f1: \"s1\" f2: 1 f3 { f1: \"i10\" f2: 0 f3: 0 f4: 0 }", 2},
        {[this](std::string& a) {
             wrapper->ZevSendAdvanceWiseSkillReq(Text("s1"),
                                                 [&a](const Ref<ZevAdvanceWiseSkillResp>&) { a = "called"; });
         },
         "AdvanceWiseSkill", "f1: \"s1\"", 0},
    };
    // Follows the level the cache should hold. The four cases send 1, 2, 3 and 3: the third is
    // refused with code 2, so the cache stays at 2 and the count is taken back before the last
    // case.
    int32_t level = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        // A new capture for each case, so that a "resp.code = 0" logged by an earlier case cannot
        // satisfy a later one.
        LogCapture log;
        std::string answer;
        cases[i].call(answer);
        Frame();
        EXPECT_EQ(Last().url, cases[i].url) << "case " << i;
        EXPECT_EQ(Last().flags, "1111") << "case " << i;
        EXPECT_EQ(Last().fields, cases[i].fields) << "case " << i;
        auto data = MakeRef<ZevWiseSkillData>();
        data->skillId = Text("s1");
        data->intensifyLevel = ++level;
        auto items = List<Ref<ZevPackageItemInfo>>{Item("i10", static_cast<int32_t>(i))};
        // Each request has its own reply type, so the same three values are filled in once per
        // type.
        if (cases[i].url == "ActivateWiseSkill")
        {
            auto r = MakeRef<ZevActivateWiseSkillResp>();
            r->code = cases[i].code;
            r->wiseSkillData = data;
            r->items = items;
            server->Reply(cases[i].url, r);
        }
        else if (cases[i].url == "IntensifyWiseSkill")
        {
            auto r = MakeRef<ZevIntensifyWiseSkillResp>();
            r->code = cases[i].code;
            r->wiseSkillData = data;
            r->items = items;
            server->Reply(cases[i].url, r);
        }
        else
        {
            auto r = MakeRef<ZevAdvanceWiseSkillResp>();
            r->code = cases[i].code;
            r->wiseSkillData = data;
            r->items = items;
            server->Reply(cases[i].url, r);
        }
        // The log line is expected for the refused case too, as it is written whatever the code
        // is.
        EXPECT_TRUE(log.Contains("resp.code = " + std::to_string(cases[i].code))) << "case " << i;
        const bool folded = cases[i].code == 0;
        EXPECT_EQ(answer, folded ? "called" : "") << "case " << i;
        EXPECT_EQ(cached->intensifyLevel, folded ? level : level - 1) << "case " << i;
        if (!folded)
            --level;
    }
    EXPECT_EQ(wrapper->ZevGetWiseskillData(Text("s1")), cached); // patched in place, never replaced
}

TEST_F(WiseSkillTest, LookupsReadTheCachedDataAndTheInventory)
{
    EXPECT_FALSE(wrapper->ZevCanActiveWiseSkill()); // not loaded
    wrapper->wiseSkillResp = WiseData(0, 1);
    Cache().ZevUpdatePackageItem(Item("act_1", 2));
    LogCapture log;
    struct Case
    {
        std::function<std::string()> read;
        std::string want;
    };
    // Lookups of unknown keys differ in what they return: ZevGetWiseSkill gives a blank skill with
    // an item number of 0, ZevGetWiseskillData gives null, and the number lookups give 0. The
    // first two cases differ because only the second one looks at the skill's state.
    const Case cases[] = {
        {[&] { return std::to_string(wrapper->ZevCanActiveWiseSkill()); }, "1"}, // whatever its state
        {[&] { return std::to_string(wrapper->ZevCheckIsWiseskillCanActive(wrapper->wiseSkillResp->wiseSkillDatas)); },
         "0"}, // already active
        {[&] { return std::to_string(wrapper->ZevGetWiseSkillActiveItemNum(Text("s1"))); }, "2"},
        {[&] { return std::to_string(wrapper->ZevGetWiseSkillActiveItemNum(Text("s9"))); }, "0"},
        {[&] { return std::to_string(wrapper->ZevGetWiseSkillIntensifyRequiredExp(2)); }, "120"},
        {[&] { return std::to_string(wrapper->ZevGetWiseSkillIntensifyRequiredExp(7)); }, "0"},
        {[&]
         { return wrapper->ZevGetWiseSkillAdvanceConsume(wrapper->ZevGetWiseskillData(Text("s1")))->consume1Id.str(); },
         "c1"},
        {[&] { return wrapper->ZevGetWiseSkill(Text("s1"))->activateItemId.str(); }, "act_1"},
        {[&] { return std::to_string(wrapper->ZevGetWiseSkill(Text("s9"))->activateItemNum); }, "0"}, // never none
        {[&] { return std::to_string(!wrapper->ZevGetWiseskillData(Text("s9"))); }, "1"},
        {[&] { return std::to_string(!wrapper->ZevGetWiseskillPassiveInfo(Text("s1"))); }, "1"},
        {[&] { return std::to_string(wrapper->ZevGetWiseSkillOpenLevels().Count()); }, "2"},
        {[&] { return std::to_string(ZevHttpWrapper::ZevGetWiseskillIds(List<Ref<ZevWiseSkillData>>()).Count()); },
         "0"},
        {[&] { return ZevHttpWrapper::ZevGetWiseskillIds(wrapper->wiseSkillResp->wiseSkillDatas)[0].str(); }, "s1"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].read(), cases[i].want) << "case " << i;
    // The lookups of "s9" and of level 7 in the table return plain values, but each must leave its
    // trace in the log.
    EXPECT_TRUE(log.Contains("error wiseskillId : s9"));
    EXPECT_TRUE(log.Contains("no intensify level 7"));
}
} // namespace
} // namespace zev
