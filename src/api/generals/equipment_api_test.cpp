/*
 * Checks the equipment, book, mount and forge calls from request to folded state against a
 * scripted server. Each entry of `Rows` pairs a call with the request it must send, a reply, the
 * text its callback must store and the state `Describe` must then print. The fixture gives the
 * rows one common start, so whatever differs from `liubei L10 S2 | stone:5 | gold 100 |
 * liubei:0:0` came from the reply. The tests after the table cover the weapon order, lookups in
 * the cached forge state and the refresh of cached weapons.
 */
#include "api/facade_fields.h"
#include "api/generals/develop_testing.h"
#include "api/generals/equipment_api.h"
#include "api/generals/forge_api.h"
#include "api/generals/generals_api.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/horses.h"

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
using testing::Summary;

// State and quenching exp are the two numbers `Describe` prints for a weapon. Forge level and rest
// time keep their defaults, so a test that needs them sets them afterwards. The `w_` prefix tells
// the weapon's name from its general's: `guanyu` owns `w_guanyu`.
Ref<ExclusiveWeapon> Weapon(const char* wuJiang, int32_t state, int32_t exp = 0)
{
    auto w = MakeRef<ExclusiveWeapon>();
    w->wuJiangName = Text(wuJiang);
    w->weaponName = Text(std::string("w_") + wuJiang);
    w->weaponState = state;
    w->currentQuenchingExp = exp;
    return w;
}

// liubei's detail level and summary star, the stacks, gold, and the cached weapons (general:state:exp).
std::string Describe(ZevHttpWrapper& w)
{
    // Both records are read without a null check, so liubei must be cached before this is called.
    // The level comes from the detail and the star from the summary, which lets a row tell the two
    // folds apart.
    std::string s = "liubei L" + std::to_string(ZevGetWuJiangDetail(w, Text("liubei"))->detail->level) + " S" +
                    std::to_string(ZevGetWuJiang(w, Text("liubei"))->star) + " |";
    // Stacks print in cache order, so a newly added one shows after `stone:5`. With no stack left
    // the text reads `S2 | | gold 100`.
    for (const auto& item : FacadeState(w).wuJCache->packageItems)
        s += " " + item->itemId.str() + ":" + std::to_string(item->count);
    s += " | gold " + std::to_string(FacadeState(w).playerInfo->gold) + " |";
    for (const auto& weapon : ZevGetExclusiveForgeInfo(w)->exclusiveWeapons)
        s += " " + weapon->wuJiangName.str() + ":" + std::to_string(weapon->weaponState) + ":" +
             std::to_string(weapon->currentQuenchingExp);
    return s;
}

// Seeds one general, one stack, some gold and one weapon before each row. The weapon has to be
// there for the forge rows, because a replied weapon whose general has none cached is dropped.
class EquipmentRequestsTest : public DevelopTest, public ::testing::WithParamInterface<RequestRow>
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the seeding below already uses the cache and the
        // wrapper.
        DevelopTest::SetUp();
        Cache().ZevUpdateWuJiangDetail(Detail("liubei", 10, 2));
        Cache().ZevUpdatePackageItem(Item("stone", 5));
        FacadeState(*wrapper).playerInfo->gold = 100;
        Cache().exclusiveForgeInfo->exclusiveWeapons.Add(Weapon("liubei", 0));
    }
};

// The returned callback keeps a reference to the string, so the string has to outlive the reply.
// The same holds for `AutoResult` and `Tips`.
std::function<void(int32_t)> Status(std::string& a)
{
    return [&a](int32_t s) { a = std::to_string(s); };
}
// The callback gets the inner result, not the outer reply that also holds the general and the
// player. It is read without a null check, so a scripted reply has to fill `resp`.
std::function<void(const Ref<ZevEquipAutoLevelupResp>&)> AutoResult(std::string& a)
{
    return [&a](const Ref<ZevEquipAutoLevelupResp>& r) { a = "cost " + std::to_string(r->costMoney); };
}
std::function<void(const Text&)> Tips(std::string& a)
{
    return [&a](const Text& t) { a = t.str(); };
}

// The cost is a fixed 40, whatever gold is passed in. The first row to use this starts at 100, is
// told 50 and expects 50, not 60: the gold shown is the replied total, and the cost is never
// subtracted locally.
Ref<ZevEquipAutoLevelupRespExt> AutoReply(int32_t level, int32_t gold)
{
    auto r = MakeRef<ZevEquipAutoLevelupRespExt>();
    r->resp = MakeRef<ZevEquipAutoLevelupResp>();
    r->resp->costMoney = 40;
    r->wuJiang = Detail("liubei", level, 2);
    r->playerInfo = Player(gold);
    return r;
}

// Shared by both breakup rows. The stone count of 0 removes the cached stack instead of leaving
// `stone:0`, and the weapon moves from state 0 to 1. No player record is set, so gold stays at
// 100.
Ref<ZevEquipBreakupResp> BreakupReply()
{
    auto r = MakeRef<ZevEquipBreakupResp>();
    r->status = 1;
    r->wuJiang = Detail("liubei", 12, 2);
    r->mats = List<Ref<ZevPackageItemInfo>>{Item("stone", 0)};
    r->weapon = Weapon("liubei", 1);
    return r;
}

// Fields in order: the row's label, the call, the expected request as operation, flags and body,
// the scripted reply, the callback's text and the final state. The last flag is 0 just for the
// four level-up calls, which go out with retry off. In the first row level 7 and type 2 change
// places on the way out: the type is `f2`, the level `f3`.
const RequestRow Rows[] = {
    {"LevelupEquip",
     [](ZevHttpWrapper& w, std::string& a) { ZevLevelupEquip(w, Text("liubei"), 7, 2, Status(a), nullptr); },
     {"LevelupEquip", "1110", "f1: \"liubei\" f2: 2 f3: 7"},
     [](ScriptedServer& s)
     {
         // The callback sees the status 3 alone. Level 11 and gold 60 reach the caller through the
         // cache and the player record.
         auto r = MakeRef<ZevEquipLevelupResp>();
         r->status = 3;
         r->wuJiang = Detail("liubei", 11, 2);
         r->playerInfo = Player(60);
         s.Reply("LevelupEquip", r);
     },
     "3",
     "liubei L11 S2 | stone:5 | gold 60 | liubei:0:0"},
    {"AutoLevelupEquip",
     [](ZevHttpWrapper& w, std::string& a) { ZevAutoLevelupEquip(w, Text("liubei"), 7, 2, AutoResult(a), nullptr); },
     {"AutoLevelupEquip", "1110", "f1: \"liubei\" f2: 2 f3: 7"},
     [](ScriptedServer& s) { s.Reply("AutoLevelupEquip", AutoReply(12, 50)); },
     "cost 40",
     "liubei L12 S2 | stone:5 | gold 50 | liubei:0:0"},
    {"LevelUpAllEquip",
     [](ZevHttpWrapper& w, std::string& a) { ZevAllLevelupEquip(w, Text("liubei"), AutoResult(a), nullptr); },
     {"LevelUpAllEquip", "1110", "f1: \"liubei\" f2: 0 f3: 0"},
     [](ScriptedServer& s) { s.Reply("LevelUpAllEquip", AutoReply(13, 40)); },
     "cost 40",
     "liubei L13 S2 | stone:5 | gold 40 | liubei:0:0"},
    {"AutoLevelupAllEquip",
     [](ZevHttpWrapper& w, std::string& a) { ZevAutoLevelupAllEquip(w, Text("liubei"), AutoResult(a), nullptr); },
     {"AutoLevelupAllEquip", "1110", "f1: \"liubei\" f2: 0 f3: 0"},
     [](ScriptedServer& s) { s.Reply("AutoLevelupAllEquip", AutoReply(14, 30)); },
     "cost 40",
     "liubei L14 S2 | stone:5 | gold 30 | liubei:0:0"},
    {"EquipBreakup",
     [](ZevHttpWrapper& w, std::string& a) { ZevEquipBreakup(w, Text("liubei"), 1, 4, Status(a), nullptr); },
     {"EquipBreakup", "1111", "f1: \"liubei\" f2: 1 f3: 4"},
     [](ScriptedServer& s) { s.Reply("EquipBreakup", BreakupReply()); },
     "1",
     "liubei L12 S2 | | gold 100 | liubei:1:0"},
    {"BreakUpAllEquip",
     [](ZevHttpWrapper& w, std::string& a) { ZevAllEquipBreakup(w, Text("liubei"), Status(a), nullptr); },
     {"BreakUpAllEquip", "1111", "f1: \"liubei\" f2: 0 f3: 0"},
     [](ScriptedServer& s) { s.Reply("BreakUpAllEquip", BreakupReply()); },
     "1",
     "liubei L12 S2 | | gold 100 | liubei:1:0"},
    {"BookTechResearch",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // The three values go out in the reverse of the parameter order: 1 as `f1`, `szbf` as
         // `f2` and `liubei` as `f3`.
         ZevBookTechResearch(
             w, Text("liubei"), Text("szbf"), 1,
             [&a](const Ref<ZevBookTechResearchResp>& r) { a = "x" + std::to_string(r->multiple); }, nullptr);
     },
     {"BookTechResearch", "1111", "f1: 1 f2: \"szbf\" f3: \"liubei\""},
     [](ScriptedServer& s)
     {
         // The callback gets the whole reply and prints its multiple. No stacks are set here, so
         // `stone:5` stays as seeded.
         auto r = MakeRef<ZevBookTechResearchResp>();
         r->multiple = 2;
         r->wuJiang = Detail("liubei", 15, 2);
         r->playerInfo = Player(90);
         s.Reply("BookTechResearch", r);
     },
     "x2",
     "liubei L15 S2 | stone:5 | gold 90 | liubei:0:0"},
    {"BookTechResearchTen",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // The single-research message is nested as `f1` and the count 10 follows as `f2`. A
         // research type of 0 is still written, as `f1: 0`.
         ZevBookTechResearchTen(
             w, Text("liubei"), Text("tpys"), 0, 10,
             [&a](const List<Ref<ZevBookTechResearchResult>>& r) { a = std::to_string(r.Count()) + " results"; },
             nullptr);
     },
     {"BookTechResearchTen", "1111", "f1 { f1: 0 f2: \"tpys\" f3: \"liubei\" } f2: 10"},
     [](ScriptedServer& s)
     {
         // Two results answer a request for ten, and the callback gets exactly those two: the list
         // is neither padded nor held against the count. The stone count is a new total, so 5
         // becomes 2 and not 7.
         auto r = MakeRef<ZevBookTechResearchTenResp>();
         r->results.Add(MakeRef<ZevBookTechResearchResult>());
         r->results.Add(MakeRef<ZevBookTechResearchResult>());
         r->wuJiang = Detail("liubei", 16, 2);
         r->playerInfo = Player(80);
         r->packageItems.Add(Item("stone", 2));
         s.Reply("BookTechResearchTen", r);
     },
     "2 results",
     "liubei L16 S2 | stone:2 | gold 80 | liubei:0:0"},
    {"BookTechIntensify",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevBookBreakUp(
             w, Text("liubei"), Text("qns"), 3,
             [&a](const Ref<ZevBookTechIntensifyResp>& r) { a = std::to_string(r->status); }, nullptr);
     },
     {"BookTechIntensify", "1111", "f1: 3 f2: \"qns\" f3: \"liubei\""},
     [](ScriptedServer& s)
     {
         // `book` is not cached yet, so it is added as a new stack, while `stone:5` stays although
         // the reply does not mention it. The replied stacks are changes, not the whole bag.
         auto r = MakeRef<ZevBookTechIntensifyResp>();
         r->status = true;
         r->wuJiang = Detail("liubei", 17, 2);
         r->playerInfo = Player(70);
         r->packageItems = List<Ref<ZevPackageItemInfo>>{Item("book", 1)};
         s.Reply("BookTechIntensify", r);
     },
     "1",
     "liubei L17 S2 | stone:5 book:1 | gold 70 | liubei:0:0"},
    {"RefreshHorseTalent",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // The locked ids 4 and 6 become two `f2` entries in list order, and the refresh count 2
         // follows as `f3`.
         ZevRefreshHorseTalent(
             w, Text("liubei"), List<int32_t>{4, 6}, 2,
             [&a](const Ref<ZevHorseTalentRefreshResp>& r) { a = std::to_string(r->status); }, nullptr);
     },
     {"refreshHorseTalent", "1111", "f1: \"liubei\" f2: 4 f2: 6 f3: 2"},
     [](ScriptedServer& s)
     {
         // No general is set in this reply, so liubei stays at level 10. Gold 20 and the new
         // `talent` stack are the parts that get folded.
         auto r = MakeRef<ZevHorseTalentRefreshResp>();
         r->status = 1;
         r->playerInfo = Player(20);
         r->packageItems = List<Ref<ZevPackageItemInfo>>{Item("talent", 3)};
         s.Reply("refreshHorseTalent", r);
     },
     "1",
     "liubei L10 S2 | stone:5 talent:3 | gold 20 | liubei:0:0"},
    {"SureTalent",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevSureGetHorseTalent(
             w, 8, Text("liubei"),
             [&a](const Ref<ZevHorseTalentRefreshSureResp>& r) { a = std::to_string(r->success); }, nullptr);
     },
     {"sureTalent", "1111", "f1: 8 f2: \"liubei\""},
     [](ScriptedServer& s)
     {
         // Just the general is set here: level 10 becomes 18, while gold and stacks keep their
         // seeded values.
         auto r = MakeRef<ZevHorseTalentRefreshSureResp>();
         r->success = true;
         r->wuJiang = Detail("liubei", 18, 2);
         s.Reply("sureTalent", r);
     },
     "1",
     "liubei L18 S2 | stone:5 | gold 100 | liubei:0:0"},
    {"SureGiftHorse",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevGetCustomHorseTalent(
             w, Text("box_7"), [&a](const Ref<ZevHorseTalentCustomGetResp>& r) { a = std::to_string(r->success); },
             nullptr);
     },
     {"sureGiftHorse", "1111", "f1: \"box_7\""},
     [](ScriptedServer& s)
     {
         // The box was never cached, and a count of 0 for it adds no stack, so the bag still reads
         // `stone:5`. In `BreakupReply` the same 0 removes a stack that was there.
         auto r = MakeRef<ZevHorseTalentCustomGetResp>();
         r->success = true;
         r->playerInfo = Player(10);
         r->packageItems = List<Ref<ZevPackageItemInfo>>{Item("box_7", 0)};
         s.Reply("sureGiftHorse", r);
     },
     "1",
     "liubei L10 S2 | stone:5 | gold 10 | liubei:0:0"},
    {"UpdateHorses",
     [](ZevHttpWrapper& w, std::string& a)
     {
         ZevUpdateHorses(
             w, [&a](const Ref<ZevInitHorseResp>& r) { a = r ? "horses" : "-"; }, nullptr);
     },
     {"UpdateHorses", "1111", "f1: \"\""},
     [](ScriptedServer& s)
     {
         // The callback takes the inner mount record, so the outer reply has to be unwrapped
         // before the call. A null mount would print `-` instead of `horses`.
         auto r = MakeRef<UpdatelHorsesResp>();
         r->horse = MakeRef<ZevInitHorseResp>();
         s.Reply("UpdateHorses", r);
     },
     "horses",
     "liubei L10 S2 | stone:5 | gold 100 | liubei:0:0"},
    {"Quenching",
     [](ZevHttpWrapper& w, std::string& a)
     {
         // The item is nested as `f2`, where its count 1 is the inner `f3`; the inner fields that
         // are 0 are written as well.
         auto req = MakeRef<QuenchingReq>();
         req->wuJiangName = Text("liubei");
         req->item = Item("stone", 1);
         ZevSendQuenchingReq(w, req, Tips(a));
     },
     {"Quenching", "1111", "f1: \"liubei\" f2 { f1: \"stone\" f2: 0 f3: 1 f4: 0 }"},
     [](ScriptedServer& s)
     {
         // The order of the folds shows in the star. The detail carries 2 and the summary 3, and
         // `S3` comes out only if the summary is applied last. The weapon keeps state 0 while its
         // exp goes from 0 to 5, which gives `liubei:0:5`.
         auto r = MakeRef<QuenchingResp>();
         r->tips = Text("quenched");
         r->wujiangdetial = Detail("liubei", 19, 2);
         r->playerInfo = Player(95);
         r->packageItemInfo.Add(Item("stone", 4));
         r->weapon = Weapon("liubei", 0, 5);
         r->wuJ = Summary("liubei", 19, 3); // after the detail
         s.Reply("Quenching", r);
     },
     "quenched",
     "liubei L19 S3 | stone:4 | gold 95 | liubei:0:5"},
    {"Forge",
     [](ZevHttpWrapper& w, std::string& a) { ZevSendForgeReq(w, Text("liubei"), Tips(a)); },
     {"Forge", "1111", "f1: \"liubei\""},
     [](ScriptedServer& s)
     {
         // Neither a player nor a summary is set, so gold stays at 100 and the star at 2. The
         // weapon goes from state 0 to 2 and the stone stack from 5 to 1.
         auto r = MakeRef<ForgeResp>();
         r->tips = Text("forging");
         r->packageItemInfo = List<Ref<ZevPackageItemInfo>>{Item("stone", 1)};
         r->weapon = Weapon("liubei", 2);
         r->weapon->forgeRestTime = 600;
         s.Reply("Forge", r);
     },
     "forging",
     "liubei L10 S2 | stone:1 | gold 100 | liubei:2:0"},
    {"FastForge",
     [](ZevHttpWrapper& w, std::string& a) { ZevSendFastForgeReq(w, Text("liubei"), Tips(a)); },
     {"FastForge", "1111", "f1: \"liubei\""},
     [](ScriptedServer& s)
     {
         // There is no detail in this reply, yet the star moves from 2 to 4: a summary alone is
         // enough to change it.
         auto r = MakeRef<FastForgeResp>();
         r->tips = Text("done");
         r->playerInfo = Player(5);
         r->weapon = Weapon("liubei", 3);
         r->wuJ = Summary("liubei", 10, 4);
         s.Reply("FastForge", r);
     },
     "done",
     "liubei L10 S4 | stone:5 | gold 5 | liubei:3:0"},
    {"ForgeComplete",
     [](ZevHttpWrapper& w, std::string& a) { ZevSendForgeCompleteReq(w, Text("liubei"), Tips(a)); },
     {"ForgeComplete", "1111", "f1: \"liubei\""},
     [](ScriptedServer& s)
     {
         // Detail and summary arrive together, as in the quenching row. Star 5 from the summary
         // must outlast star 2 from the detail, giving `L20 S5`.
         auto r = MakeRef<ForgeCompleteResp>();
         r->tips = Text("complete");
         r->wujiangdetial = Detail("liubei", 20, 2);
         r->weapon = Weapon("liubei", 4);
         r->wuJ = Summary("liubei", 20, 5);
         s.Reply("ForgeComplete", r);
     },
     "complete",
     "liubei L20 S5 | stone:5 | gold 100 | liubei:4:0"},
    {"ForgeOfAnotherGeneralsWeaponIsDropped",
     [](ZevHttpWrapper& w, std::string& a) { ZevSendForgeReq(w, Text("zhaoyun"), Tips(a)); },
     {"Forge", "1111", "f1: \"zhaoyun\""},
     [](ScriptedServer& s)
     {
         // The fold looks for a cached weapon of the same general. Zhaoyun has none, so nothing is
         // added and the list still reads `liubei:0:0`, but the callback gets its tips all the
         // same.
         auto r = MakeRef<ForgeResp>();
         r->tips = Text("forging");
         r->weapon = Weapon("zhaoyun", 2);
         s.Reply("Forge", r);
     },
     "forging",
     "liubei L10 S2 | stone:5 | gold 100 | liubei:0:0"},
};

// The state is passed as a function and not as a string, so that it can be read after the reply
// has been folded.
TEST_P(EquipmentRequestsTest, SendsItsRequestFoldsTheReplyInOrderAndCallsBack)
{
    RunRow(GetParam(), [this] { return Describe(*wrapper); });
}

// Tests are named after the row's label, not the operation sent. Two rows send `Forge`, and gtest
// wants distinct names made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, EquipmentRequestsTest, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<RequestRow>& info) { return std::string(info.param.op); });

// Weapons are written state:exp; the letters name them in input order.
TEST(ExclusiveWeaponOrderTest, OrdersByStateWithQuenchingExpDecidingAmongTheUnforged)
{
    struct Case
    {
        std::vector<std::pair<int32_t, int32_t>> in; // state, exp
        std::string want;                            // the input letters in output order
    };
    // The order is not a plain ranking by key. States 1 and 3 keep their places when they stand
    // alone, yet with a quenched weapon between them the 3 ends up ahead of the 1. The outcome
    // thus depends on the input order, and `std::sort`, which needs a consistent comparison, could
    // not stand in for this sort.
    const Case cases[] = {
        {{{1, 0}, {2, 0}}, "ab"},          // Forge ahead of Forging stays
        {{{2, 0}, {1, 0}}, "ab"},          // Forging ahead of Forge stays
        {{{0, 0}, {1, 0}}, "ba"},          // Forge goes ahead of an unquenched weapon
        {{{0, 0}, {0, 5}}, "ba"},          // the one being quenched goes first
        {{{0, 3}, {0, 5}}, "ab"},          // both being quenched: kept
        {{{4, 0}, {3, 0}, {4, 0}}, "acb"}, // MaxForgeLevel first stays; a later one passes ForgeComplete
        {{{-2, 0}, {-1, 0}, {0, 0}, {0, 2}, {2, 0}, {3, 0}, {4, 0}}, "gfedcba"},
        {{{1, 0}, {3, 0}}, "ab"},          // ForgeComplete does not take a Forge weapon's place
        {{{1, 0}, {0, 4}, {3, 0}}, "cba"}, // the quenched one passes Forge, then yields to ForgeComplete
        {{{0, 4}, {1, 0}, {0, 0}, {-1, 0}}, "abcd"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        auto list = List<Ref<ExclusiveWeapon>>::New();
        for (std::size_t k = 0; k < cases[i].in.size(); ++k)
        {
            auto w = Weapon("x", cases[i].in[k].first, cases[i].in[k].second);
            // Replaces the name with a letter for the input position: index 0 is `a`, index 2 is
            // `c`.
            w->weaponName = Text(std::string(1, static_cast<char>('a' + k)));
            list.Add(w);
        }
        // Reorders the list it is given, so the letters are read back from that same list.
        ZevSortExclusiveWeapon(list);
        std::string got;
        for (const auto& w : list)
            got += w->weaponName.str();
        EXPECT_EQ(got, cases[i].want) << "case " << i;
    }
}

using ForgeLookupsTest = DevelopTest;

// Both calls must answer before a frame runs, from the cache and without a request. The first
// hands out the cached object itself; the second answers with a reply whose weapon list is the
// cached one, which `SameAs` checks.
TEST_F(ForgeLookupsTest, ACachedForgeStateAnswersInsideTheCallInWeaponOrder)
{
    // Taken by reference, so the additions go into the cache and the new order can be read back
    // through it.
    auto& weapons = Cache().exclusiveForgeInfo->exclusiveWeapons;
    weapons.Add(Weapon("a", -1));
    weapons.Add(Weapon("b", 3));
    Ref<ExclusiveForgeResp> answered;
    ZevSendExclusiveForgeReq(*wrapper, [&](const Ref<ExclusiveForgeResp>& r) { answered = r; });
    EXPECT_EQ(answered, Cache().exclusiveForgeInfo);
    // `b` was added second, but its state 3 goes ahead of -1, so the call has sorted the cached
    // list itself.
    EXPECT_EQ(weapons[0]->wuJiangName, Text("b"));
    Ref<zev::ExclusiveWeaponsAttributeResp> attributes;
    wrapper->ExclusiveWeaponsAttributeResp([&](const Ref<zev::ExclusiveWeaponsAttributeResp>& r) { attributes = r; });
    ASSERT_TRUE(attributes);
    EXPECT_TRUE(attributes->exclusiveWeapons.SameAs(weapons));
    // A frame is run before the check so that a request still waiting to go out would be counted.
    Frame();
    EXPECT_TRUE(requests.empty());
}

// With no weapon cached the same call goes to the server. The reply object is handed to the
// callback as it came, and the cached list stays empty, so having asked once does not fill the
// cache for later calls.
TEST_F(ForgeLookupsTest, WithoutCachedWeaponsTheAttributesAreAskedAndNotCached)
{
    Ref<zev::ExclusiveWeaponsAttributeResp> attributes;
    wrapper->ExclusiveWeaponsAttributeResp([&](const Ref<zev::ExclusiveWeaponsAttributeResp>& r) { attributes = r; });
    Frame();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Last().url, "exclusiveWeapons");
    EXPECT_EQ(Last().flags, "1111");
    auto reply = MakeRef<zev::ExclusiveWeaponsAttributeResp>();
    reply->exclusiveWeapons.Add(Weapon("a", 1));
    server->Reply("exclusiveWeapons", reply);
    EXPECT_EQ(attributes, reply);
    EXPECT_TRUE(Cache().exclusiveForgeInfo->exclusiveWeapons.IsNullOrEmpty());
}

TEST_F(ForgeLookupsTest, LookupsReadTheCachedForgeState)
{
    ExclusiveForgeResp& forge = *Cache().exclusiveForgeInfo;
    forge.forgeTotalTime = 3600;
    forge.requireQuenchingExp = 50;
    forge.maxForgeLevel = 9;
    // The three weapons separate the conditions of the rest-time lookup, which needs state 2 and a
    // rest time above 0. Zhaoyun has the state without the time, guanyu the time without the
    // state, and both read 0.
    auto forging = Weapon("liubei", 2);
    forging->forgeRestTime = 10;
    forging->forgeLevel = 2;
    auto idleForging = Weapon("zhaoyun", 2);
    auto waiting = Weapon("guanyu", 1);
    waiting->forgeRestTime = 10;
    for (const auto& w : {forging, idleForging, waiting})
        forge.exclusiveWeapons.Add(w);
    auto material = [](const char* wuJiang, int32_t level, int32_t gold, const char* item)
    {
        auto m = MakeRef<ForgeMaterialItem>();
        m->wujiangName = Text(wuJiang);
        m->forgeLevel = level;
        m->goldConsume = gold;
        auto info = MakeRef<ForgeMaterialItemInfo>();
        info->itemId = Text(item);
        info->requireNum = 3;
        m->itemsInfo.Add(info);
        return m;
    };
    // The order of these two matters. Both are for level 2, and the cost lookup goes by level
    // alone and takes the first, so it answers 70; added the other way round it would answer 90.
    // The item lookup also matches the general and so finds `ore_l` in the second entry.
    forge.forgeMaterials.Add(material("zhaoyun", 2, 70, "ore_z"));
    forge.forgeMaterials.Add(material("liubei", 2, 90, "ore_l"));
    struct Case
    {
        std::function<std::string()> read;
        std::string want;
    };
    // What is not found gives a plain value and no failure: 0 for an unknown general's rest time
    // or a level without materials, an empty list for guanyu's items, and a null weapon for
    // `nobody`, which `!` turns into 1.
    const Case cases[] = {
        {[&] { return std::to_string(ZevGetForgeTotalTime(*wrapper)); }, "3600"},
        {[&] { return std::to_string(ZevGetQequireQuenchingExp(*wrapper)); }, "50"},
        {[&] { return std::to_string(ZevGetMaxForgeLevel(*wrapper)); }, "9"},
        {[&] { return std::to_string(GetForgeRestTime(*wrapper, Text("liubei"))); }, "1"},
        {[&] { return std::to_string(GetForgeRestTime(*wrapper, Text("zhaoyun"))); }, "0"}, // rest time 0
        {[&] { return std::to_string(GetForgeRestTime(*wrapper, Text("guanyu"))); }, "0"},  // not forging
        {[&] { return std::to_string(GetForgeRestTime(*wrapper, Text("nobody"))); }, "0"},
        {[&] { return std::to_string(ZevGetFastForgeCost(*wrapper, 2)); }, "70"}, // the first of the level
        {[&] { return std::to_string(ZevGetFastForgeCost(*wrapper, 5)); }, "0"},
        {[&] { return ZevGetForgeMaterialItemInfos(*wrapper, forging)[0]->itemId.str(); }, "ore_l"},
        {[&] { return std::to_string(ZevGetForgeMaterialItemInfos(*wrapper, waiting).Count()); }, "0"},
        {[&] { return ZevGetExclusiveWeapon(*wrapper, Text("guanyu"))->weaponName.str(); }, "w_guanyu"},
        {[&] { return std::to_string(!ZevGetExclusiveWeapon(*wrapper, Text("nobody"))); }, "1"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].read(), cases[i].want) << "case " << i;
}

// A refresh matches weapons by general and writes the new values into the object already cached,
// so code that holds that object sees them too. Zhaoyun has no cached weapon and is skipped, which
// keeps the count at 1.
TEST_F(ForgeLookupsTest, WeaponRefreshCopiesOverTwinsAndSkipsTheRest)
{
    auto cached = Weapon("liubei", 0);
    Cache().exclusiveForgeInfo->exclusiveWeapons.Add(cached);
    auto refreshed = Weapon("liubei", 3, 7);
    UpdateExclusiveWeaponsAttribute(*wrapper, List<Ref<ExclusiveWeapon>>{Weapon("zhaoyun", 4), refreshed});
    ASSERT_EQ(Cache().exclusiveForgeInfo->exclusiveWeapons.Count(), 1u);
    EXPECT_EQ(Cache().exclusiveForgeInfo->exclusiveWeapons[0], cached); // the cached object stays
    EXPECT_EQ(cached->weaponState, 3);
    EXPECT_EQ(cached->currentQuenchingExp, 7);
}
} // namespace
} // namespace zev
