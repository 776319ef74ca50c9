#include "battle/view/screens/battle_start_requests.h"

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

namespace zev
{
namespace
{
template <class T> bool IsA(const Variant& value)
{
    return value.AsShared<T>() != nullptr;
}

template <class T> void Request(const Variant& value, const char* url)
{
    if (ZevHttpWrapper* facade = ZevHttpWrapper::instance())
        facade->state.isInited = false;
    if (LevelBehaviour* level = LevelBehaviour::instance())
        level->StartLevel<T>(Text(url), value.AsShared<T>());
}

void Friend(const Variant& value, const char* url)
{
    if (LevelBehaviour* level = LevelBehaviour::instance())
        level->StartLevel<ZevSingleReq>(Text(url), value.AsShared<ZevSingleReq>());
}

template <class T> Result<Variant> Decode(std::span<const uint8_t> bytes)
{
    auto record = MakeRef<T>();
    if (auto read = ParseInto(*record, bytes); !read)
        return MakeError("the bytes are no " + std::string(T::Info().name) + " (" + read.error().message + ")");
    return Variant::Shared(std::move(record));
}

// A descriptor's name is a whole string literal, so its data ends with the terminator the row's text needs.
template <class T>
constexpr BattleStartRequest Row(const RequestDescriptor<T, LevelInfo>& request, const char* skipKey = "skipTips",
                                 bool forScripts = true)
{
    return {request.name.data(), skipKey, &IsA<T>, &Request<T>, &Decode<T>, forScripts, false};
}

constexpr BattleStartRequest Early[] = {
    Row<TiaozhanShouchengData>(Requests::EnterDefenceCityFight),
    Row<TiaozhanGuajiData>(Requests::EnterFight),
    Row<ZevAlwaysAttackBattleReq>(Requests::AlwaysAttackBattle),
    Row<ZevGuoGuanBattleReq>(Requests::GuoGuanBattle),
    Row<ZevStartHengSaoReq>(Requests::StartHengSao),
    Row<ZevStartLieZhuanReq>(Requests::LieZhuanBattle),
    Row<StartActivityPveReq>(Requests::ActivityPveBattle),
    Row<ZevStartMoWangReq>(Requests::StartMoWang),
    Row<ZevStartPVEPB>(Requests::PVEBattle),
    Row<ZevStartQunXiongReq>(Requests::StartQunXiong),
    Row<StartXianRenReq>(Requests::StartXianRen),
    Row<ZevStartLegionBossReq>(Requests::StartLegionBoss),
};
constexpr BattleStartRequest FriendRow = {
    Requests::FriendBattle.name.data(), "skipTips", &IsA<ZevSingleReq>, &Friend, &Decode<ZevSingleReq>, true, true};
constexpr BattleStartRequest Late[] = {
    Row<ZevHuBaoBattleReq>(Requests::HuBaoBattle),
    Row<ZevStartPVPReq>(Requests::PVPBattle, "skipReduceCountTips"),
    Row<ZevreqConquerBattleBegin>(Requests::ReqZlzyBattleBegin, "skipReduceCountTips"),
    Row<ZevTongTianBattleReq>(Requests::TongTianBattle),
    Row<ZevStartLimitBossReq>(Requests::StartLimitBoss),
    Row<ZveBaZhenTuFightReq>(Requests::BaZhenTuFightStart),
    // The launcher's alone: scripts reach these through the raw path.
    Row<PVPReq>(Requests::TestPVPVBattle, "skipTips", false),
    Row<PVEReq>(Requests::TestPVEBattle, "skipTips", false),
    Row<ZevStartGlobalPVEPB>(Requests::StartGeneralBattle, "skipTips", false),
};
} // namespace

std::span<const BattleStartRequest> EarlyStartRequests()
{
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
