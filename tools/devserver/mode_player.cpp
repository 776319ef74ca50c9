#include "devserver/mode_player.h"

#include "devserver/account_store.h"
#include "devserver/database.h"
#include "devserver/handler_table.h"
#include "devserver/session_table.h"
#include "devserver/wire.h"
#include "engine/base/log.h"
#include "protocol/messages/player_info.h"

#include <utility>

namespace zev::devserver
{
Result<ModePlayer> LoadModePlayer(RequestContext& context, const char* schema)
{
    PlayerStore players(context.database);
    ModePlayer p;
    p.accountId = context.session.accountId.value_or(0);
    auto zone = players.CurrentZone(p.accountId);
    if (!zone)
        return zone.error();
    p.zone = *zone;
    auto state = players.Load(p.accountId, p.zone);
    if (!state)
        return state.error();
    p.state = std::move(*state);
    if (!p.state.known && context.starterGenerals)
        p.state.generals = *context.starterGenerals;
    if (auto made = context.database.ExecuteScript(schema); !made)
        return made.error();
    return p;
}

Result<void> SaveModePlayer(Database& db, const ModePlayer& p)
{
    return PlayerStore(db).Save(p.accountId, p.zone, p.state);
}

Ref<ZevPlayerInfo> ModePlayerRecord(const ModePlayer& p)
{
    auto info = MakeRef<ZevPlayerInfo>();
    info->playerId = Text(PlayerIdOf(p.accountId));
    info->nickName = Text(p.state.nickName);
    info->Level = p.state.level;
    info->gold = p.state.gold;
    info->silver = p.state.silver;
    return info;
}

HandlerReply ModeFailure(std::string_view request, std::string_view what)
{
    LogError("devserver: " + std::string(request) + ": " + std::string(what));
    return HandlerReply::Error(ServerCode::unkownError, "the mode state cannot be read");
}
} // namespace zev::devserver
