/*
 * Drives the melee requests against a fake server and checks both what goes out and what the
 * caller hears. The cases follow one path: call the API, run a frame, read the request the server
 * holds, reply by name, then look at the callback's result. State lives in the facade of the
 * fixture and carries over between the cases of a loop, so the first test resets the gold it
 * measures at the start of each case.
 */
#include "api/api_testing.h"
#include "api/facade_fields.h"
#include "api/modes/melee_pvp_api.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/melee_pvp.h"

#include <functional>
#include <string>
#include <string_view>

namespace zev::testing
{
namespace
{
class MeleePvpApiTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first: the next line writes into the player record of the facade
        // it prepares.
        FacadeTest::SetUp();
        // The opponent refresh sends this id as its body, which the first test compares with "p5".
        FacadeState(*wrapper).playerInfo->playerId = Text("p5");
    }

    // The player record a reply carries. It has the id of the cached player, so the gold is what
    // tells a folded reply (60) from an untouched cache (100).
    [[nodiscard]] static Ref<ZevPlayerInfo> Player(int32_t gold)
    {
        auto p = MakeRef<ZevPlayerInfo>();
        p->playerId = Text("p5");
        p->gold = gold;
        return p;
    }
};
} // namespace

// The battle end's and the opponent refresh's callers read the player as it stood (the spend they report is
// measured against it); the reply's record is folded once they have heard it, and only on the statuses that
// carry it.
TEST_F(MeleePvpApiTest, TheCallerHearsThePlayerAsItStoodThenTheReplyIsFoldedOnItsStatus)
{
    struct Case
    {
        std::string_view name;
        bool battleEnd;
        int32_t status;
        // Whether the cached gold must become the reply's once the callback has returned.
        bool folded;
    };
    // Status 0 folds for both requests. The status that blocks the fold differs: 2 for the battle
    // end, 1 for the opponent refresh.
    const Case cases[] = {
        {Requests::MeleePvpBattleEnd.name, true, 0, true},
        {Requests::MeleePvpBattleEnd.name, true, 2, false},
        {Requests::RefreshMeleePVPOPP.name, false, 0, true},
        {Requests::RefreshMeleePVPOPP.name, false, 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " status " + std::to_string(c.status));
        // A folded case leaves 60 behind, so the next one must start from 100 again.
        FacadeState(*wrapper).playerInfo->gold = 100;
        // No case can produce -1, so a callback that never runs fails the check for 100.
        int32_t goldHeard = -1;
        if (c.battleEnd)
        {
            ZevMeleePvpBattleEnd(
                *wrapper, true,
                [&](const Ref<ZevMeleePvpBattleEndResp>&) { goldHeard = FacadeState(*wrapper).playerInfo->gold; },
                nullptr);
            Frame();
            const auto* sent = server->Request<ZevMeleePvpBattleEndReq>(std::string(c.name));
            ASSERT_TRUE(sent);
            EXPECT_TRUE(sent->isWin);
            auto reply = MakeRef<ZevMeleePvpBattleEndResp>();
            reply->status = c.status;
            reply->playerInfo = Player(60);
            server->Reply(std::string(c.name), reply);
        }
        else
        {
            ZevRefreshMeleePVPOPP(
                *wrapper,
                [&](const Ref<ZevMeleePVPRefreshOPPResp>&) { goldHeard = FacadeState(*wrapper).playerInfo->gold; },
                nullptr);
            Frame();
            const auto* sent = server->Request<ServerAccept>(std::string(c.name));
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->accStr, Text("p5"));
            auto reply = MakeRef<ZevMeleePVPRefreshOPPResp>();
            reply->status = c.status;
            reply->playerInfo = Player(60);
            server->Reply(std::string(c.name), reply);
        }
        // Hearing 60 here would mean the fold ran before the callback.
        EXPECT_EQ(goldHeard, 100);
        EXPECT_EQ(FacadeState(*wrapper).playerInfo->gold, c.folded ? 60 : 100);
        Frame();
    }
}

// Each kind of change must go out under its own request name. Horse 9 is passed in all three
// calls, and the unload uses a body type of its own, of which the general is checked.
TEST_F(MeleePvpApiTest, AHorseChangeSendsItsOwnRequestAndAnUnloadNoHorse)
{
    struct Case
    {
        MeleeHorseChange change;
        std::string_view name;
    };
    const Case cases[] = {
        {MeleeHorseChange::Equip, Requests::MeleePVPEquipHorse.name},
        {MeleeHorseChange::Change, Requests::MeleePVPChangeHorse.name},
        {MeleeHorseChange::Unload, Requests::MeleePVPUnloadHorse.name},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        int answers = 0;
        ZevMeleePVPHorse(
            *wrapper, c.change, Text("guanyu"), 9, [&](const Ref<ZevMeleePVPRefreshWuJiangResp>&) { ++answers; },
            nullptr);
        Frame();
        // The three names differ, so the count is 1 in each round although the server is shared by
        // the whole loop.
        ASSERT_EQ(server->Count(std::string(c.name)), 1);
        if (c.change == MeleeHorseChange::Unload)
        {
            const auto* sent = server->Request<ZevUnloadHorseReq>(std::string(c.name));
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->wuJiang, Text("guanyu"));
        }
        else
        {
            // Equip and change share one body type; the request name alone tells them apart.
            const auto* sent = server->Request<ZevEquipHorseReq>(std::string(c.name));
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->wuJiang, Text("guanyu"));
            EXPECT_EQ(sent->horseId, 9);
        }
        // An empty record is enough: the reply has to reach the callback once, whatever it holds.
        server->Reply(std::string(c.name), MakeRef<ZevMeleePVPRefreshWuJiangResp>());
        EXPECT_EQ(answers, 1);
        Frame();
    }
}
} // namespace zev::testing
