#include "battle/view/screens/battle_start_requests.h"

#include "api/zev_http_wrapper.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/level_behaviour_requests.h"
#include "protocol/codec.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/legion_war.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/social.h"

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

template <class T>
constexpr BattleStartRequest Row(const char* url, const char* skipKey = "skipTips", bool forScripts = true)
{
    return {url, skipKey, &IsA<T>, &Request<T>, &Decode<T>, forScripts, false};
}

constexpr BattleStartRequest Early[] = {
    Row<TiaozhanShouchengData>("enterDefenceCityFight"),
    Row<TiaozhanGuajiData>("enterFight"),
    Row<ZevAlwaysAttackBattleReq>("AlwaysAttackBattle"),
    Row<ZevGuoGuanBattleReq>("GuoGuanBattle"),
    Row<ZevStartHengSaoReq>("startHengSao"),
    Row<ZevStartLieZhuanReq>("LieZhuanBattle"),
    Row<StartActivityPveReq>("ActivityPveBattle"),
    Row<ZevStartMoWangReq>("startMoWang"),
    Row<ZevStartPVEPB>("PVEBattle"),
    Row<ZevStartQunXiongReq>("startQunXiong"),
    Row<StartXianRenReq>("startXianRen"),
    Row<ZevStartLegionBossReq>("StartLegionBoss"),
};
constexpr BattleStartRequest FriendRow = {
    "FriendBattle", "skipTips", &IsA<ZevSingleReq>, &Friend, &Decode<ZevSingleReq>, true, true};
constexpr BattleStartRequest Late[] = {
    Row<ZevHuBaoBattleReq>("HuBaoBattle"),
    Row<ZevStartPVPReq>("PVPBattle", "skipReduceCountTips"),
    Row<ZevreqConquerBattleBegin>("reqZlzyBattleBegin", "skipReduceCountTips"),
    Row<ZevTongTianBattleReq>("TongTianBattle"),
    Row<ZevStartLimitBossReq>("startLimitBoss"),
    Row<ZveBaZhenTuFightReq>("BaZhenTuFightStart"),
    // The launcher's alone: scripts reach these through the raw path.
    Row<PVPReq>("TestPVPVBattle", "skipTips", false),
    Row<PVEReq>("TestPVEBattle", "skipTips", false),
    Row<ZevStartGlobalPVEPB>("startGeneralBattle", "skipTips", false),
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
