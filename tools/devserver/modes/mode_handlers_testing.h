#pragma once

// The fixture of the challenge-mode and PVP handler tests.

#include "devserver/modes/pvp_handlers.h"
#include "devserver/server/handler_testing.h"
#include "devserver/store/player_store.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace zev::devserver
{
/// The handler fixture with one logged-in player owning three generals.
class ModeHandlersFixture : public HandlerFixture
{
protected:
    void SetUp() override
    {
        Open();
        first = Login("liubei");
    }

    /// Logs the account in and gives a player the zone has not seen three generals.
    int64_t Login(const char* name)
    {
        const int64_t id = LogIn(name);
        Store([](PlayerState& s) { s.generals = {{"wujiang_guanyu"}, {"wujiang_zhangfei"}, {"wujiang_zhaoyun"}}; });
        return id;
    }
    void Store(const std::function<void(PlayerState&)>& change)
    {
        PlayerStore players(*database);
        auto zone = players.CurrentZone(*session.accountId);
        ASSERT_TRUE(zone);
        auto state = players.Load(*session.accountId, *zone);
        ASSERT_TRUE(state);
        change(*state);
        ASSERT_TRUE(players.Save(*session.accountId, *zone, *state));
    }

    /// The arena a duel mode picks its opponents from, its level written in `levels` (the arena's first level).
    void OpenArena(const std::filesystem::path& levels)
    {
        std::ofstream(levels / "level_pvp.json") << R"({"firstLevelInfo":{"mode":2,"randomSeed":7}})";
        RegisterPvpHandlers(table);
    }

    int64_t first = 0;
};
} // namespace zev::devserver
