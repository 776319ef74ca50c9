/*
 * Builds constant tables that tie a battle request's name to the functions that recognise, decode
 * and start it. A row's type check tells whether a Variant holds its record, its decoder makes
 * such a Variant from bytes, and its starter hands the record to the current level. The friend
 * battle has a row of its own between the early and the late table.
 */
#include "battle/view/screens/battle_start_requests.h"

#include "api/facade.h"
#include "api/zev_http_wrapper.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "protocol/codec.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/social.h"
#include "protocol/requests/battle.h"
#include "protocol/requests/nation_war_conquest.h"
#include "protocol/requests/social.h"

#include <string>
#include <type_traits>

namespace zev
{
namespace
{
// AsShared gives null when the value holds another type, which makes it usable as a type test.
template <class T> bool IsA(const Variant& value)
{
    return value.AsShared<T>() != nullptr;
}

// The row's own descriptor sends the start, so its record type and name are the row's.
template <const auto& start> void Request(const Variant& value)
{
    using T = typename std::remove_cvref_t<decltype(start)>::Request;
    // Marked before the level starts. The facade and the level are checked separately, so without
    // a level the data is still marked stale but no battle begins.
    if (ZevHttpWrapper* facade = kit::Facade())
        facade->MarkMainDataStale();
    if (LevelBehaviour* level = LevelBehaviour::instance())
        level->StartLevel(start, value.AsShared<T>());
}

// Unlike Request, this starts the level without marking the main data stale, and it names its
// record type outright.
void Friend(const Variant& value)
{
    if (LevelBehaviour* level = LevelBehaviour::instance())
        level->StartLevel(Requests::FriendBattle, value.AsShared<ZevSingleReq>());
}

// A new record is made per call, so a failed parse leaves nothing half-filled with the caller,
// just an error naming the record type and the cause.
template <class T> Result<Variant> Decode(std::span<const uint8_t> bytes)
{
    auto record = MakeRef<T>();
    if (auto read = ParseInto(*record, bytes); !read)
        return MakeError("the bytes are no " + std::string(T::Info().name) + " (" + read.error().message + ")");
    return Variant::Shared(std::move(record));
}

// A descriptor's name is a whole string literal, so its data ends with the terminator the row's text needs.
template <const auto& start> constexpr BattleStartRequest Row(const char* skipKey = "skipTips", bool forScripts = true)
{
    using T = typename std::remove_cvref_t<decltype(start)>::Request;
    // Check, starter and decoder share the one T taken from the descriptor, so they can't disagree
    // about the record.
    return {start.name.data(), skipKey, &IsA<T>, &Request<start>, &Decode<T>, forScripts, false};
}

constexpr BattleStartRequest Early[] = {
    Row<Requests::EnterDefenceCityFight>(),
    Row<Requests::EnterFight>(),
    Row<Requests::AlwaysAttackBattle>(),
    Row<Requests::GuoGuanBattle>(),
    Row<Requests::StartHengSao>(),
    Row<Requests::LieZhuanBattle>(),
    Row<Requests::ActivityPveBattle>(),
    Row<Requests::StartMoWang>(),
    Row<Requests::PVEBattle>(),
    Row<Requests::StartQunXiong>(),
    Row<Requests::StartXianRen>(),
    Row<Requests::StartLegionBoss>(),
};
// Written out by hand because Row would use the generic starter and set the last flag to false.
constexpr BattleStartRequest FriendRow = {
    Requests::FriendBattle.name.data(), "skipTips", &IsA<ZevSingleReq>, &Friend, &Decode<ZevSingleReq>, true, true};
constexpr BattleStartRequest Late[] = {
    Row<Requests::HuBaoBattle>(),
    Row<Requests::PVPBattle>("skipReduceCountTips"),
    Row<Requests::ReqZlzyBattleBegin>("skipReduceCountTips"),
    Row<Requests::TongTianBattle>(),
    Row<Requests::StartLimitBoss>(),
    Row<Requests::BaZhenTuFightStart>(),
    // The launcher's alone: scripts reach these through the raw path.
    Row<Requests::TestPVPVBattle>("skipTips", false),
    Row<Requests::TestPVEBattle>("skipTips", false),
    Row<Requests::StartGeneralBattle>("skipTips", false),
};
} // namespace

std::span<const BattleStartRequest> EarlyStartRequests()
{
    // The arrays have static storage, so the returned span stays valid for the whole run.
    return Early;
}

const BattleStartRequest& FriendStartRequest()
{
    return FriendRow;
}

std::span<const BattleStartRequest> LateStartRequests()
{
    return Late;
}
} // namespace zev
