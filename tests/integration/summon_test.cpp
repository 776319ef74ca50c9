// Summoning and the draw countdowns against the development server over loopback: a summon is refused
// without the stored souls and otherwise makes the general the player's own in the facade's cache; the
// countdowns of the free draws come from the server's store.
#include "api/generals/generals_api.h"
#include "api/generals/recruit_api.h"
#include "api/zev_http_wrapper.h"
#include "devserver/generals/recruit_handlers.h"
#include "devserver/server/dev_server.h"
#include "devserver/server/session_table.h"
#include "devserver/store/player_store.h"
#include "engine/engine.h"
#include "loopback_testing.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"

#include <gtest/gtest.h>
#include <optional>

namespace zev
{
namespace
{
// Drives summons and draws through the client's API and turns each callback into something a test
// can wait for. Both tests log in, take the grant and load the main state before they ask for
// more, and their checks then read the wrapper's cached state. The fixture also registers a
// request of its own on the server that stores souls, so one account can be seen refused first and
// accepted afterwards.
class SummonLoopbackTest : public testing::LoopbackTest
{
protected:
    void SetUp() override
    {
        StartLoopback("summon-device", {},
                      [](devserver::DevServer& s)
                      {
                          // The granted general is owned from the start, which gives the summon
                          // test its second kind of refusal.
                          RegisterGrant(s, {{"wujiang_guanyu", 10, 2, 0, 1, 3000}},
                                        [](devserver::PlayerState& state) { state.gold = 1000; });
                          // Souls as a hunt or a draw would leave them.
                          s.Register("testSouls",
                                     [](devserver::RequestContext& context)
                                     {
                                         devserver::PlayerStore players(context.database);
                                         // The current zone is dereferenced below, so this request
                                         // belongs after login and grant. The souls added equal
                                         // the summon's own threshold, so the test succeeds with
                                         // that amount and not with a generous surplus.
                                         const int64_t id = context.session.accountId.value_or(0);
                                         (void)devserver::AddSouls(context.database, id, *players.CurrentZone(id),
                                                                   "wj_lvbu", devserver::DrawRules::SoulsToSummon);
                                         return devserver::HandlerReply::Message(ServerAccept{});
                                     });
                      });
    }
    // Tells three outcomes apart: no value when no answer came within the wait, false for a
    // refusal, true for a success. Comparing with an optional holding false therefore keeps a
    // timeout from passing as a refusal.
    std::optional<bool> Summon(const char* name)
    {
        std::optional<bool> answer;
        ZevSummonWuJiang(
            *wrapper, Text(name), [&](bool success) { answer = success; }, nullptr);
        if (!RunUntil([&] { return answer.has_value(); }))
            return std::nullopt;
        return answer;
    }
    // Reports only that the server replied in time; the reply's content is not looked at.
    bool GiveSouls()
    {
        bool given = false;
        std::function<void(const Ref<ServerAccept>&)> answered = [&](const Ref<ServerAccept>&) { given = true; };
        wrapper->ZevHttpRequest<ServerAccept, ServerAccept>("testSouls", MakeRef<ServerAccept>(), answered, nullptr,
                                                            RequestFlags{.showLoading = false, .retry = false});
        return RunUntil([&] { return given; });
    }
};

TEST_F(SummonLoopbackTest, ASummonNeedsTheStoredSoulsAndMakesTheGeneralOwned)
{
    ASSERT_TRUE(ConnectAndLogin("lv-bu"));
    ASSERT_TRUE(Grant());
    ASSERT_TRUE(LoadMain());
    EXPECT_EQ(Summon("wj_lvbu"), std::optional<bool>(false));
    // The refusal must also leave the cache alone, not just return false.
    EXPECT_FALSE(ZevIsWuJiang(*wrapper, Text("wj_lvbu")));
    EXPECT_EQ(Summon("wujiang_guanyu"), std::optional<bool>(false)); // owned already

    ASSERT_TRUE(GiveSouls());
    EXPECT_EQ(Summon("wj_lvbu"), std::optional<bool>(true));
    EXPECT_TRUE(ZevIsWuJiang(*wrapper, Text("wj_lvbu")));
    // The list is searched by name, so neither its order nor the other generals in it matter.
    bool listed = false;
    for (const auto& general : ZevGetSummonWuJiangs(*wrapper))
        listed = listed || general->name == Text("wj_lvbu");
    EXPECT_TRUE(listed);
    // The souls bought ownership, so a repeat is refused just as it was for the granted general.
    EXPECT_EQ(Summon("wj_lvbu"), std::optional<bool>(false));
}

TEST_F(SummonLoopbackTest, TheFreeDrawCountdownsComeFromTheServersStore)
{
    ASSERT_TRUE(ConnectAndLogin("zhou-yu"));
    ASSERT_TRUE(Grant());
    ASSERT_TRUE(LoadMain());
    bool loaded = false;
    wrapper->ZevLoadTime([&] { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    const int64_t day = devserver::DrawRules::GoldFreeEveryMs;
    // The countdown may already have run for a moment, so it is checked as a range: above a day's
    // interval less 60,000 ms and at most the full interval. Ten seconds gone passes, a full
    // minute gone does not.
    EXPECT_GT(wrapper->PlayerFields().lookForInit->nextFreeTime, day - 60 * 1000);
    EXPECT_LE(wrapper->PlayerFields().lookForInit->nextFreeTime, day);
    // Zero means the silver draw is free right now, which the draw below depends on.
    EXPECT_EQ(wrapper->PlayerFields().lookForInit->nextSilverFreeTime, 0);

    // The free silver single: the reply's state puts its countdown at ten minutes.
    Ref<ZevLookForResp> drawn;
    DoLookFor(
        *wrapper, 1, true, [&](const Ref<ZevLookForResp>& r) { drawn = r; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return drawn != nullptr; }));
    EXPECT_EQ(drawn->type, devserver::DrawRules::Success);
    EXPECT_FALSE(wrapper->PlayerFields().lookForInit->isSilverFree);
    // One free draw is used up, so the day's allowance is down by exactly one.
    EXPECT_EQ(wrapper->PlayerFields().lookForInit->silverFreeCount, devserver::DrawRules::SilverFreePerDay - 1);
    // Allows the same minute of slack as the first countdown.
    EXPECT_GT(wrapper->PlayerFields().lookForInit->nextSilverFreeTime,
              devserver::DrawRules::SilverFreeEveryMs - 60 * 1000);
}
} // namespace
} // namespace zev
