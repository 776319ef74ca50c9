/*
 * Runs the fight-soul requests against a scripted server and checks the lookups over the cache.
 * Each request is a row of data: the call to make, the request expected on the wire, the reply to
 * script, and two strings for the caller's answer and the state afterwards. Every row starts from
 * the same general and two souls, so the state string shows exactly what the reply changed. The
 * lookup tests skip the server and fill the cache directly.
 */
#include "api/facade_fields.h"
#include "api/generals/develop_testing.h"
#include "api/generals/fight_soul_api.h"
#include "api/generals/generals_api.h"
#include "protocol/messages/recruit.h"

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
std::string DescribeFightSouls(ZevHttpWrapper& w)
{
    // The detail is read without a null check, so liubei must already be cached; SetUp sees to
    // that. Souls print in cache order, so the rows also pin down the order after a merge.
    std::string s = "liubei L" + std::to_string(ZevGetWuJiangDetail(w, Text("liubei"))->detail->level) + " |";
    for (const auto& soul : FacadeState(w).fightSoulCache->soulItems)
        s += " " + std::to_string(soul->id) + ":" + std::to_string(soul->level);
    return s;
}

class FightSoulRequestsTest : public DevelopTest, public ::testing::WithParamInterface<RequestRow>
{
protected:
    void SetUp() override
    {
        // The base set-up must run first, since the lines after it already use the wrapper and its
        // caches.
        DevelopTest::SetUp();
        Cache().ZevUpdateWuJiangDetail(Detail("liubei", 10));
        // Soul takes an id and a type, with level 1 unless a third argument is given, so the
        // starting state reads "liubei L10 | 1:1 2:1".
        FacadeState(*wrapper).fightSoulCache->ZevUpdateFightSouls(List<Ref<FightSoulItem>>{Soul(1, 1), Soul(2, 2)});
    }
};

// Writes "1" or "0" into the row's answer. The string is captured by reference and must outlive
// the reply.
std::function<void(bool)> Success(std::string& a)
{
    return [&a](bool ok) { a = std::to_string(ok); };
}

// Serves both equipping and unloading, which share this reply type. Level 11 and soul 7 differ
// from the starting state whatever the flag says, so the refused row really proves that nothing
// was folded.
Ref<ZevEquipFightSoulResp> EquipReply(bool success)
{
    auto r = MakeRef<ZevEquipFightSoulResp>();
    r->success = success;
    r->wuJiang = Detail("liubei", 11);
    r->soulItems = List<Ref<FightSoulItem>>{Soul(7, 1)};
    return r;
}

// The strings in a row follow the order of the run: its name, the call, the request, the reply,
// then the answer and the state expected at the end.
const RequestRow FightSoulRows[] = {
    {"EquipReplacesTheSouls",
     [](ZevHttpWrapper& w, std::string& a) { ZevEquipFightSoul(w, Text("liubei"), 2, 7, Success(a), nullptr); },
     {"EquipFightSoul", "1111", "f1: \"liubei\" f2: 2 f3: 7"},
     [](ScriptedServer& s) { s.Reply("EquipFightSoul", EquipReply(true)); },
     "1",
     "liubei L11 | 7:1"},
    {"UnloadReplacesTheSouls",
     [](ZevHttpWrapper& w, std::string& a) { ZevUnloadFightSoul(w, Text("liubei"), 2, Success(a), nullptr); },
     {"UnloadFightSoul", "1111", "f1: \"liubei\" f2: 2"},
     [](ScriptedServer& s) { s.Reply("UnloadFightSoul", EquipReply(true)); },
     "1",
     "liubei L11 | 7:1"},
    {"UnloadRefusedChangesNothing",
     [](ZevHttpWrapper& w, std::string& a) { ZevUnloadFightSoul(w, Text("liubei"), 2, Success(a), nullptr); },
     {"UnloadFightSoul", "1111", "f1: \"liubei\" f2: 2"},
     [](ScriptedServer& s) { s.Reply("UnloadFightSoul", EquipReply(false)); },
     "0",
     "liubei L10 | 1:1 2:1"},
    {"AutoEatExp",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // The answer joins both flags and the number of souls: "11 2" means success, level-up and
         // two items.
         ZevautoEatFightSoulExp(
             w, Text("liubei"), 1,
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
         // One soul already cached and one new, so the row covers both updating in place and
         // adding at the end.
         r->items = List<Ref<FightSoulItem>>{Soul(2, 2, 5), Soul(9, 3)};
         s.Reply("autoEatFightSoulExp", r);
     },
     "11 2",
     "liubei L12 | 1:1 2:5 9:1"},
    {"AutoEatExpRefused",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevautoEatFightSoulExp(
             w, Text("liubei"), 1, [&a](bool ok, bool, const List<Ref<FightSoulItem>>&) { a = std::to_string(ok); },
             nullptr);
     },
     {"autoEatFightSoulExp", "1111", "f1: \"liubei\" f2: 1"},
     [](ScriptedServer& s)
     {
         // The success flag is left at its default, which the expected "0" shows to be false. The
         // detail and soul are filled in all the same, so folding them by mistake would show up as
         // level 12 or 2:5.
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
         ZeveatFightSoulExp(
             w, Text("liubei"), 1, 3,
             [&a](bool ok, bool up, const Ref<FightSoulItem>& item)
             { a = std::to_string(ok) + std::to_string(up) + " " + std::to_string(item->id); },
             nullptr);
     },
     {"EatFightSoulExp", "1111", "f1: \"liubei\" f2: 1 f3: 3"},
     [](ScriptedServer& s)
     {
         // The level-up flag stays unset, so the answer is "10 1": success, no level-up, soul id
         // 1. A differing pair of flags would reveal it if the two were swapped.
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
         ZeveatFightSoul(
             w, Text("liubei"), 1, List<int32_t>{2},
             [&a](bool ok, bool up) { a = std::to_string(ok) + std::to_string(up); }, nullptr);
     },
     {"EatFightSoul", "1111", "f1: \"liubei\" f2: 1 f3: 2"},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevEatFightSoulResp>();
         r->success = true;
         r->isLevelup = true;
         r->wuJiang = Detail("liubei", 14);
         // Id 99 was never cached, so this also checks that removing an unknown soul does no harm.
         r->removedSoulIds = List<int32_t>{2, 99};
         s.Reply("EatFightSoul", r);
     },
     "11",
     "liubei L14 | 1:1"},
    {"EquipOneAddsBeforeItRemoves",
     [](ZevHttpWrapper& w, std::string& a) { ZevequipFightSoulOne(w, Text("liubei"), Success(a), nullptr); },
     {"EquipFightSoulOne", "1111", "f1: \"liubei\""},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevEquipFightSoulOneResp>();
         r->success = true;
         r->wuJiang = Detail("liubei", 15);
         r->addedSoulItems = List<Ref<FightSoulItem>>{Soul(5, 1), Soul(6, 2)};
         // Adding first gives 1, 2, 5, 6, and removing 1 and 6 then leaves 2 and 5. Removing first
         // would leave 6 in the state string.
         r->removedSoulIds = List<int32_t>{1, 6}; // 6 arrives in this very reply
         s.Reply("EquipFightSoulOne", r);
     },
     "1",
     "liubei L15 | 2:1 5:1"},
    {"UnloadOneMergesTheSouls",
     [](ZevHttpWrapper& w, std::string& a) { ZevunloadFightSoulOne(w, Text("liubei"), Success(a), nullptr); },
     {"UnloadFightSoulOne", "1111", "f1: \"liubei\""},
     [](ScriptedServer& s)
     {
         auto r = MakeRef<ZevUnloadFightSoulOneResp>();
         r->success = true;
         r->wuJiang = Detail("liubei", 16);
         // Soul 2 is not named and must survive, which tells this merge from the full replacement
         // after ZevUnloadFightSoul.
         r->soulItems = List<Ref<FightSoulItem>>{Soul(1, 1, 3), Soul(8, 4)};
         s.Reply("UnloadFightSoulOne", r);
     },
     "1",
     "liubei L16 | 1:3 2:1 8:1"},
};

TEST_P(FightSoulRequestsTest, SendsItsRequestFoldsTheReplyInOrderAndCallsBack)
{
    // The state goes in as a function, not a string, so that it is read when RunRow asks for it
    // and not before the request has been made.
    RunRow(GetParam(), [this] { return DescribeFightSouls(*wrapper); });
}

// The op becomes the test's name suffix, so gtest needs it to be unique among the rows and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, FightSoulRequestsTest, ::testing::ValuesIn(FightSoulRows),
                         [](const ::testing::TestParamInfo<RequestRow>& info) { return std::string(info.param.op); });

using FightSoulLookupsTest = DevelopTest;

TEST_F(FightSoulLookupsTest, AFreeSlotNeedsACachedSoulOfAMissingType)
{
    struct Case
    {
        std::vector<int32_t> soulTypes;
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
        // The wrapper is shared by all cases, so souls of the case before must go first.
        FacadeState(*wrapper).fightSoulCache->Zevclear();
        // Each soul needs its own id, or the second one of a case would update the first instead
        // of joining it.
        int32_t id = 1;
        for (int32_t type : cases[i].soulTypes)
            FacadeState(*wrapper).fightSoulCache->ZevUpdateFightSoul(Soul(id++, type));
        EXPECT_EQ(ZevExistCanEquipFightSoul(*wrapper, cases[i].equipped), cases[i].want) << "case " << i;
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
    // Souls 3 and 4 differ only in sub-type, so the count of 1 below holds only if the sub-type is
    // compared as well.
    FacadeState(*wrapper).fightSoulCache->ZevUpdateFightSouls(
        List<Ref<FightSoulItem>>{soul(1, 6, 2, 0), soul(2, 6, 2, 0), soul(3, 1, 2, 0), soul(4, 1, 2, 1)});
    EXPECT_EQ(ZevZevFightSoulCount(*wrapper), 2);
    EXPECT_EQ(ZevZevFightSoulCount(*wrapper, 6, 2, 0), 2);
    EXPECT_EQ(ZevZevFightSoulCount(*wrapper, 1, 2, 1), 1);
    const std::vector<Ref<FightSoulItem>> sorted = ZevcheckFightSouls(*wrapper);
    // The sorted list still has all four souls, though the bag's count is 2, and a feeding soul
    // comes first.
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0]->type, 6);
}

} // namespace
} // namespace zev
