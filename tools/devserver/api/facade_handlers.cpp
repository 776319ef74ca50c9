/*
 * Answers three requests that refresh what the client holds: its stored mode runs, the server's
 * time record, and a poll that joins recent notices with that time record and the player record.
 * The handlers load the player's state first and turn a failed load into a ServerFailure reply, so
 * no reply is built from a missing player. The time record comes from one builder shared by
 * "loadTime" and "syncSysInfo", and its clock is the request's own time.
 */
#include "devserver/api/facade_handlers.h"

#include "core/parse.h"
#include "devserver/city/services_handlers.h"
#include "devserver/events/gift_times.h"
#include "devserver/generals/recruit_handlers.h"
#include "devserver/modes/run_mode_handlers.h"
#include "devserver/modes/tower_handlers.h"
#include "devserver/server/handler_limits.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/server/session_table.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/player_store.h"
#include "engine/base/log.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/startup.h"
#include "protocol/messages/tower.h"
#include "protocol/requests/startup.h"

#include <algorithm>
#include <utility>

namespace zev::devserver
{
namespace
{
// The logged-in player's stored state in his current zone.
Result<PlayerState> LoadPlayer(RequestContext& context)
{
    // For handlers that need the state alone; the account and zone of the scope are dropped, and
    // the state is moved out instead of copied.
    auto player = PlayerScope::Load(context);
    if (!player)
        return player.error();
    return std::move(player->state);
}

} // namespace

// Fills everything that follows from the state and the clock. The draw times need the database, so
// the "loadTime" handler adds them afterwards.
Ref<ZevLoadTimeResp> BuildTimeRecord(const PlayerState& state, const std::string& playerId, int64_t nowMs)
{
    auto t = MakeRef<ZevLoadTimeResp>();
    // In C++ the remainder of a negative number is negative; adding a day and taking the remainder
    // again brings it into 0 to DayMs - 1. For nowMs = -1 the steps give -1, DayMs - 1, DayMs - 1.
    const int64_t intoDay = ((nowMs % DayMs) + DayMs) % DayMs;
    // Lies between 1 and DayMs: exactly at midnight intoDay is 0 and a full day is left, so the
    // countdown is not zero there.
    t->refreshTime = DayMs - intoDay;
    t->dayTime = static_cast<int32_t>(intoDay);
    t->serverTime = nowMs;
    t->playerInfo = PlayerRecordOf(state, playerId);
    StampGiftWeek(*t, nowMs);
    return t;
}

void RegisterFacadeHandlers(HandlerTable& table)
{
    table.RegisterTyped<ServerAccept>(
        Requests::UpdataCache,
        [](ServerAccept&, RequestContext& context) -> ReplyOf<UpdataCacheResp>
        {
            // The client replaces its records with these: they must be the
            // stored runs the main data reported, never blank ones.
            auto player = PlayerScope::Load(context);
            if (!player)
                return ServerFailure(context.name, player.error());
            // Needs the account and zone as well as the state, which is why this handler keeps the
            // whole scope and does not use LoadPlayer.
            auto attack = StoredAlwaysAttackInfo(context.database, player->accountId, player->zone, player->state);
            if (!attack)
                return ServerFailure(context.name, attack.error());
            auto tower = StoredTongTianInfo(context.database, player->accountId, player->zone, player->state);
            if (!tower)
                return ServerFailure(context.name, tower.error());
            UpdataCacheResp reply;
            reply.alwaysAttackInfo = *attack;
            reply.tongTianInfo = *tower;
            return ReplyOf(reply);
        });
    table.RegisterTyped<ServerAccept>(Requests::LoadTime,
                                      [](ServerAccept&, RequestContext& context) -> ReplyOf<ZevLoadTimeResp>
                                      {
                                          auto state = LoadPlayer(context);
                                          if (!state)
                                              return ServerFailure(context.name, state.error());
                                          const int64_t account = context.session.accountId.value_or(0);
                                          const int64_t now = context.now;
                                          auto times = BuildTimeRecord(*state, PlayerIdOf(account), now);
                                          // Adds to the record in place, so it must run before the
                                          // reply is made. A failure here fails the whole request
                                          // and no record without draw times is sent.
                                          if (auto draws = AddDrawTimes(context.database, account, *times, now); !draws)
                                              return ServerFailure(context.name, draws.error());
                                          return ReplyOf(*times);
                                      });
    table.RegisterTyped<ServerAccept>(
        Requests::SyncSysInfo,
        [](ServerAccept& request, RequestContext& context) -> ReplyOf<ZevSysNoticeEx>
        {
            auto state = LoadPlayer(context);
            if (!state)
                return ServerFailure(context.name, state.error());
            const std::string id = PlayerIdOf(context.session.accountId.value_or(0));
            ZevSysNoticeEx reply;
            reply.notice = MakeRef<ZevSysNotice>();
            // Creates the list up front, so the reply carries a list even when no notice falls
            // inside the window.
            reply.notice->noticeList = List<Text>::New();
            // The poll names the seconds it looks back over ("60").
            const int64_t window = std::clamp<int64_t>(ParseInt64Or(request.accStr.view(), 60), 1, 3600);
            for (const std::string& text : RecentScrollNotices(context.database, context.now, window * 1000))
                reply.notice->noticeList.Add(Text(text));
            reply.notice->time = Text("");
            // The same record as "loadTime" answers, but without the step that adds the draw
            // times.
            reply.time = BuildTimeRecord(*state, id, context.now);
            reply.playerInfo = PlayerRecordOf(*state, id);
            reply.success = true;
            return ReplyOf(reply);
        });
}
} // namespace zev::devserver
