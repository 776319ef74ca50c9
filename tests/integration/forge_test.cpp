// The exclusive forge against the development server over loopback: a weapon is quenched past its required
// experience, forged, finished at once for gold and collected, and the facade folds each reply into the
// cached forge state, the inventory and the player record.
#include "api/city/inventory_api.h"
#include "api/generals/forge_api.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "devserver/server/dev_server.h"
#include "devserver/store/player_store.h"
#include "loopback_testing.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zev
{
namespace
{
// Runs the exclusive forge against a loopback server whose clock the test moves by hand. OpenForge
// fetches the forge state and must come before a weapon is read from the cache. Tip then sends one
// request and waits for the text it answers with, after which the checks read the cached weapon,
// the inventory and the player record.
class ForgeLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback(
            "forge-device",
            [this](devserver::DevServerOptions& o)
            {
                o.features.Of<devserver::PlayerStart>().starterGenerals = {{"wujiang_guanyu", 10, 2, 0, 1, 3000}};
                // The server's clock function holds its own share of the counter, so a step the
                // test adds is seen at the next reading and the counter lives as long as either
                // side needs it.
                o.clock = [clock = clock] { return clock->load(); };
            });
        ASSERT_TRUE(ConnectAndLogin("huang-zhong"));
        ASSERT_TRUE(LoadMain());
    }

    // Returns null when no reply comes before the wait runs out, so callers assert on the result
    // before going on.
    Ref<ExclusiveForgeResp> OpenForge()
    {
        Ref<ExclusiveForgeResp> forge;
        ZevSendExclusiveForgeReq(*wrapper, [&](const Ref<ExclusiveForgeResp>& r) { forge = r; });
        RunUntil([&] { return forge != nullptr; });
        return forge;
    }

    /// The tip a forge request calls back with.
    Text Tip(const std::function<void(std::function<void(const Text&)>)>& send)
    {
        // Null means no answer yet. It is shared with the callback, so a reply that comes after
        // the wait has ended still writes to live memory.
        auto tip = std::make_shared<Text>();
        // A null tip is stored as an empty text, or the wait could not tell an answer without a
        // tip from no answer at all.
        send([tip](const Text& t) { *tip = t.IsNull() ? Text("") : t; });
        RunUntil([tip] { return !tip->IsNull(); });
        return *tip;
    }

    // Server time in milliseconds. It stands still until a test adds to it, so forging time does
    // not run down by itself.
    std::shared_ptr<std::atomic<int64_t>> clock = std::make_shared<std::atomic<int64_t>>(5'000'000);
};
} // namespace

TEST_F(ForgeLoopbackTest, AWeaponIsQuenchedForgedFinishedAtOnceAndCollected)
{
    const Ref<ExclusiveForgeResp> forge = OpenForge();
    ASSERT_TRUE(forge);
    const Ref<ExclusiveWeapon> weapon = ZevGetExclusiveWeapon(*wrapper, Text("wujiang_guanyu"));
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->weaponState, WeaponState::Quenching);
    // Kept so that the check after quenching can show the weapon still has this same attribute
    // list.
    const auto attributes = weapon->exclusiveAttributes;

    auto req = MakeRef<QuenchingReq>();
    req->wuJiangName = Text("wujiang_guanyu");
    req->item = MakeRef<ZevPackageItemInfo>();
    req->item->itemId = Text("item_cuihuo_2");
    // Each item is worth 300 experience, as seven make 2100, so four give 1200: enough to move the
    // weapon to the Forge state without passing the top.
    req->item->count = 4;
    EXPECT_EQ(Tip([&](auto done) { ZevSendQuenchingReq(*wrapper, req, done); }), Text("e_tips_quenchingSuccess"));
    EXPECT_EQ(ZevGetExclusiveWeapon(*wrapper, Text("wujiang_guanyu")), weapon); // the cached weapon itself took it
    EXPECT_EQ(weapon->weaponState, WeaponState::Forge);
    EXPECT_TRUE(weapon->exclusiveAttributes.SameAs(attributes));
    // The kit of a player new to the forge held five; the reply's stack reaches the inventory.
    EXPECT_EQ(ZevGetPackageItemNum(*wrapper, Text("item_cuihuo_2")), 5 - 4);
    const int64_t silver = wrapper->State().playerInfo->silver;
    // Quenching costs 120 silver for each item: 4 * 120 = 480, leaving 19520.
    EXPECT_EQ(silver, 20000 - 4 * 120);

    EXPECT_EQ(Tip([&](auto done) { ZevSendForgeReq(*wrapper, Text("wujiang_guanyu"), done); }),
              Text("e_tips_startForge"));
    EXPECT_EQ(weapon->weaponState, WeaponState::Forging);
    // The clock has not moved since the start, so the whole forging time is still left.
    EXPECT_EQ(weapon->forgeRestTime, forge->forgeTotalTime);

    clock->fetch_add(forge->forgeTotalTime - 61000); // 61 s left on the server
    const int32_t gold = 500;                        // the kit's
    EXPECT_EQ(Tip([&](auto done) { ZevSendFastForgeReq(*wrapper, Text("wujiang_guanyu"), done); }),
              Text("e_tips_fastForgeSuccess"));
    EXPECT_EQ(weapon->weaponState, WeaponState::ForgeComplete);
    // 61 s is one full minute and one just begun, and the price is twice the cost quoted for 0.
    // With 60 s left the test would not show that a begun minute counts.
    EXPECT_EQ(wrapper->State().playerInfo->gold, gold - 2 * ZevGetFastForgeCost(*wrapper, 0));
    // Finishing at once is paid in gold alone; silver stays as quenching left it.
    EXPECT_EQ(wrapper->State().playerInfo->silver, silver);

    // Read as a number before collecting, so a record updated in place cannot change the value
    // compared against.
    const int32_t fight = ZevGetWuJiang(*wrapper, Text("wujiang_guanyu"))->fight;
    EXPECT_EQ(Tip([&](auto done) { ZevSendForgeCompleteReq(*wrapper, Text("wujiang_guanyu"), done); }),
              Text("e_tips_forgeSuccess"));
    EXPECT_EQ(weapon->forgeLevel, 1);
    // Collecting raises the forge level and puts the weapon back at the first state, ready for the
    // next round.
    EXPECT_EQ(weapon->weaponState, WeaponState::Quenching);
    EXPECT_GT(ZevGetWuJiang(*wrapper, Text("wujiang_guanyu"))->fight, fight);
}

TEST_F(ForgeLoopbackTest, ARefusedQuenchingAnswersItsKeyAndChangesNothing)
{
    // Fills the cached forge state; the weapon lookups at the end depend on it.
    ASSERT_TRUE(OpenForge());
    auto req = MakeRef<QuenchingReq>();
    req->wuJiangName = Text("wujiang_guanyu");
    req->item = MakeRef<ZevPackageItemInfo>();
    req->item->itemId = Text("item_cuihuo_2");
    req->item->count = 7; // 2100 experience: past the top
    EXPECT_EQ(Tip([&](auto done) { ZevSendQuenchingReq(*wrapper, req, done); }), Text("e_tips_expMaxOverTooMuch"));
    // The request is refused as a whole: no part of the seven items is counted, not even what
    // would still have fitted.
    EXPECT_EQ(ZevGetExclusiveWeapon(*wrapper, Text("wujiang_guanyu"))->alreadyInputNum, 0);
    EXPECT_EQ(ZevGetExclusiveWeapon(*wrapper, Text("wujiang_guanyu"))->currentQuenchingExp, 0);
}
} // namespace zev
