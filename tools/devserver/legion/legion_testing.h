#pragma once

#include "devserver/legion/legion_store.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"
#include "protocol/messages/legion.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace zev::devserver
{
/// The legion tests' zone: players stored in "zone1" and a legion its chief founds through "CreateLegion".
class LegionFixture : public HandlerFixture
{
protected:
    /// A logged-in player of level 30 with 1000 silver and 500 gold, and these generals (level 20, fight 1000).
    int64_t Player(const char* name, const std::vector<const char*>& generals = {}, int32_t star = 0)
    {
        const int64_t id = LogIn(name);
        PlayerState state;
        state.nickName = name;
        state.level = 30;
        state.silver = 1000;
        state.gold = 500;
        for (const char* g : generals)
        {
            GeneralRecord r;
            r.name = g;
            r.level = 20;
            r.star = star;
            r.fight = 1000;
            state.generals.push_back(r);
        }
        EXPECT_TRUE(PlayerStore(*database).Save(id, "zone1", state));
        return id;
    }

    /// The caller founds "Peach Garden" (the legion handlers registered); its id, 0 when that failed.
    int32_t FoundLegion(int64_t chief)
    {
        ZevCreateLegionReq request;
        request.name = Text("Peach Garden");
        request.flag = Text("ui_skill_sunjian0");
        request.decalaration = Text("we ride at dawn");
        EXPECT_EQ(Ask<ZevCreateLegionResp>("CreateLegion", request).status, 0);
        LegionStore store(*database, "zone1");
        auto own = store.LegionOf(chief);
        EXPECT_TRUE(own && *own);
        return own && *own ? **own : 0;
    }
};
} // namespace zev::devserver
