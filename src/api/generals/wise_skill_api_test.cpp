/*
 * Exercises the strategist-skill calls against a scripted server and a real inventory cache. Tests
 * of requests make the call, run Frame(), look at the last request, then hand back a built reply
 * and check the log, the cached data and whether the callback ran. The tests of step replies and
 * lookups skip the load by placing WiseData straight into the facade's wiseSkillResp field.
 * Several checks compare references rather than contents, because callers may keep a cached object
 * while later replies change it.
 */
#include "api/facade_fields.h"
#include "api/generals/develop_testing.h"
#include "api/generals/wise_skill_api.h"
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
using testing::DevelopTest;
using testing::Item;

// The strategist data: skill "s1" activates with 2 of "frag_1" or of "act_1".
Ref<ZevInitWiseSkillResp> WiseData(int32_t code, int32_t state = 0)
{
    // Each call builds a new set of objects, so comparing references tells one load from another,
    // and patching one reply cannot disturb the next.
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
    data->state = state;
    data->advanceLevel = 1;
    r->wiseSkillDatas.Add(data);
    // Deliberately out of order, so that a sorted list can only come from the load. The ids carry
    // the experience, which lets the order be read back as "i10 i20 i30 ".
    for (int32_t exp : {30, 10, 20})
    {
        auto item = MakeRef<ZevIntensifyItem>();
        item->itemId = Text("i" + std::to_string(exp));
        item->exp = exp;
        r->intensifyItems.Add(item);
    }
    // Level 2 is the sole entry, so asking for level 2 gives 120 while level 7 takes the not-found
    // path and gives 0.
    auto intensify = MakeRef<ZevIntensify>();
    intensify->level = 2;
    intensify->requiredExp = 120;
    r->skillIntensifys.Add(intensify);
    // Skill and level match the data above ("s1", advanceLevel 1), which gives the advance lookup
    // an entry to find.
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
    ZevCheckWiseSkillResp(*wrapper, [&](const Ref<ZevInitWiseSkillResp>&) { ++answers; });
    Frame();
    EXPECT_EQ(Last().url, "InitWiseSkill");
    EXPECT_EQ(Last().flags, "1111");
    auto reply = WiseData(0);
    server->Reply("InitWiseSkill", reply);
    EXPECT_EQ(answers, 1);
    // The cache holds the reply object itself, so the order read through reply below is also the
    // order of the cached list.
    EXPECT_EQ(ZevCheckWiseSkillResp(*wrapper), reply);
    std::string order;
    for (const auto& item : reply->intensifyItems)
        order += item->itemId.str() + " ";
    EXPECT_EQ(order, "i10 i20 i30 ");
    // No Frame() follows: the callback has to run inside the call. The counter goes from 1 to 2
    // only if the very same object is handed over, and the request count must stay at 1.
    ZevCheckWiseSkillResp(*wrapper, [&](const Ref<ZevInitWiseSkillResp>& r) { answers += r == reply ? 1 : 0; });
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(server->Count("InitWiseSkill"), 1);
}

TEST_F(WiseSkillTest, CodeMinusOneIsLoggedLeavesTheDataUnloadedAndTheNextCallAsksAgain)
{
    LogCapture log;
    int answers = 0;
    ZevCheckWiseSkillResp(*wrapper, [&](const Ref<ZevInitWiseSkillResp>&) { ++answers; });
    Frame();
    // This reply carries a full set of skills besides its code, so the empty data checked below
    // shows that the code alone decides whether it is kept.
    server->Reply("InitWiseSkill", WiseData(-1));
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(log.Contains("InitWiseSkill failed, code = -1!!!"));
    EXPECT_TRUE(ZevCheckWiseSkillResp(*wrapper)->wiseSkillDatas.IsNullOrEmpty());
    ZevCheckWiseSkillResp(*wrapper, [&](const Ref<ZevInitWiseSkillResp>&) { ++answers; });
    Frame();
    EXPECT_EQ(server->Count("InitWiseSkill"), 2);
}

TEST_F(WiseSkillTest, TheHintMarkerShowsWhenASkillCanBeActivatedAndSurvivesItsWindow)
{
    GameObject& marker = engine.CreateObject("hint");
    ZevCheckWiseSkillResp(*wrapper, Handle<GameObject>(marker));
    Frame();
    // The item arrives after the request but before the reply, so the marker must be judged by the
    // inventory at reply time: 2 of "frag_1" meet the 2 required.
    Cache().ZevUpdatePackageItem(Item("frag_1", 2));
    server->Reply("InitWiseSkill", WiseData(0));
    EXPECT_TRUE(marker.activeSelf());
    // The update sets the count instead of adding to it: 1 is below the required 2, so the marker
    // hides. Added up it would be 3, and the marker would stay.
    Cache().ZevUpdatePackageItem(Item("frag_1", 1));
    ZevCheckWiseSkillResp(*wrapper, Handle<GameObject>(marker)); // loaded: at once
    EXPECT_FALSE(marker.activeSelf());
    // Clearing the facade drops the loaded skills, so the next call must send a second request,
    // which is the count checked at the end.
    wrapper->ZevClear();
    GameObject& gone = engine.CreateObject("gone");
    ZevCheckWiseSkillResp(*wrapper, Handle<GameObject>(gone));
    Frame();
    // The object goes away between request and reply; the waiting callback holds only a handle and
    // has to find that out when the reply comes.
    engine.world().Destroy(gone);
    Frame();
    server->Reply("InitWiseSkill", WiseData(0)); // nothing to show or hide any more
    EXPECT_EQ(server->Count("InitWiseSkill"), 2);
}

TEST_F(WiseSkillTest, StepRepliesFoldOnlyWithCodeZeroAfterTheirLogLine)
{
    FacadeFields(*wrapper).wiseSkillResp = WiseData(0);
    // Kept across all the cases: reading the new levels through this old reference works only
    // while replies patch the object and do not swap it.
    const Ref<ZevWiseSkillData> cached = ZevGetWiseskillData(*wrapper, Text("s1"));
    struct Case
    {
        std::function<void(std::string&)> call;
        std::string url;
        std::string fields;
        int32_t code;
    };
    // Used twice below, once answered with code 0 and once with code 2, so the same request is
    // seen both folded and refused.
    auto intensify = [this](std::string& a)
    {
        ZevSendIntensifyWiseSkillReq(*wrapper, Text("s1"), Text("i10"), 1,
                                     [&a](const Ref<ZevIntensifyWiseSkillResp>&) { a = "called"; });
    };
    const Case cases[] = {
        {[this](std::string& a) {
             ZevSendActiveWiseSkillReq(*wrapper, Text("s1"),
                                       [&a](const Ref<ZevActivateWiseSkillResp>&) { a = "called"; });
         },
         "ActivateWiseSkill", "f1: \"s1\"", 0},
        {intensify, "IntensifyWiseSkill", "f1: \"s1\" f2: 1 f3 { f1: \"i10\" f2: 0 f3: 0 f4: 0 }", 0},
        {intensify, "IntensifyWiseSkill", "f1: \"s1\" f2: 1 f3 { f1: \"i10\" f2: 0 f3: 0 f4: 0 }", 2},
        {[this](std::string& a) {
             ZevSendAdvanceWiseSkillReq(*wrapper, Text("s1"),
                                        [&a](const Ref<ZevAdvanceWiseSkillResp>&) { a = "called"; });
         },
         "AdvanceWiseSkill", "f1: \"s1\"", 0},
    };
    // Tracks the level the cache should hold. The cases send 1, 2, 3 and 3: the third has code 2,
    // so the cache stays at 2 and the counter steps back, and the last case sends 3 again and
    // keeps it.
    int32_t level = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        // A new capture and a new answer for each case, so a "resp.code = 0" line or a "called"
        // from an earlier case cannot satisfy a later check.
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
        // Checked for code 2 as well: the line is logged before the code is tested, though the
        // callback then stays silent.
        EXPECT_TRUE(log.Contains("resp.code = " + std::to_string(cases[i].code))) << "case " << i;
        const bool folded = cases[i].code == 0;
        EXPECT_EQ(answer, folded ? "called" : "") << "case " << i;
        EXPECT_EQ(cached->intensifyLevel, folded ? level : level - 1) << "case " << i;
        if (!folded)
            --level;
    }
    EXPECT_EQ(ZevGetWiseskillData(*wrapper, Text("s1")), cached); // patched in place, never replaced
}

TEST_F(WiseSkillTest, LookupsReadTheCachedDataAndTheInventory)
{
    EXPECT_FALSE(ZevCanActiveWiseSkill(*wrapper)); // not loaded
    FacadeFields(*wrapper).wiseSkillResp = WiseData(0, 1);
    // Here the activation item meets the requirement, where the marker test used the fragment;
    // either one alone is enough.
    Cache().ZevUpdatePackageItem(Item("act_1", 2));
    LogCapture log;
    struct Case
    {
        std::function<std::string()> read;
        std::string want;
    };
    // Results are compared as text so that differing return types fit one table; a bool becomes
    // "1" or "0".
    const Case cases[] = {
        {[&] { return std::to_string(ZevCanActiveWiseSkill(*wrapper)); }, "1"}, // whatever its state
        {[&] { return std::to_string(ZevCheckIsWiseskillCanActive(*wrapper, FacadeFields(*wrapper).wiseSkillResp->wiseSkillDatas)); },
         "0"}, // already active
        {[&] { return std::to_string(ZevGetWiseSkillActiveItemNum(*wrapper, Text("s1"))); }, "2"},
        {[&] { return std::to_string(ZevGetWiseSkillActiveItemNum(*wrapper, Text("s9"))); }, "0"},
        {[&] { return std::to_string(ZevGetWiseSkillIntensifyRequiredExp(*wrapper, 2)); }, "120"},
        {[&] { return std::to_string(ZevGetWiseSkillIntensifyRequiredExp(*wrapper, 7)); }, "0"},
        {[&] {
             return ZevGetWiseSkillAdvanceConsume(*wrapper, ZevGetWiseskillData(*wrapper, Text("s1")))
                 ->consume1Id.str();
         },
         "c1"},
        {[&] { return ZevGetWiseSkill(*wrapper, Text("s1"))->activateItemId.str(); }, "act_1"},
        {[&] { return std::to_string(ZevGetWiseSkill(*wrapper, Text("s9"))->activateItemNum); }, "0"}, // never none
        {[&] { return std::to_string(!ZevGetWiseskillData(*wrapper, Text("s9"))); }, "1"},
        {[&] { return std::to_string(!ZevGetWiseskillPassiveInfo(*wrapper, Text("s1"))); }, "1"},
        {[&] { return std::to_string(ZevGetWiseSkillOpenLevels(*wrapper).Count()); }, "2"},
        {[&] { return std::to_string(ZevGetWiseskillIds(List<Ref<ZevWiseSkillData>>()).Count()); }, "0"},
        {[&] { return ZevGetWiseskillIds(FacadeFields(*wrapper).wiseSkillResp->wiseSkillDatas)[0].str(); }, "s1"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].read(), cases[i].want) << "case " << i;
    // Checked after the loop because the table only stores the reads; the lookups of "s9" and
    // level 7 log when the loop runs them.
    EXPECT_TRUE(log.Contains("error wiseskillId : s9"));
    EXPECT_TRUE(log.Contains("no intensify level 7"));
}
} // namespace
} // namespace zev
