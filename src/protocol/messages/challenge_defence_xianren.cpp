/*
 * Builds the field tables for the city-defence and xianren messages and hands them to a registrar.
 * Each `Info` pairs numbers with members in a table that is created on the first call and returned
 * by reference from then on. Messages whose members come from a shared shape take their table from
 * that shape's helper instead of listing fields here. `XianRenResp` combines both ways and is also
 * the one message here with copy code.
 */
#include "protocol/messages/challenge.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/record_helpers.h"
#include "protocol/messages/shape_tables.h"

namespace zev
{
const MessageInfo& ShouChengEnterSceneReq::Info()
{
    using M = ShouChengEnterSceneReq;
    // A function-local static is initialised once, even when threads race to the first call, so
    // every caller gets a reference to the same object.
    static const MessageInfo info = Describe<M>("ShouChengEnterSceneReq", {
        {1, ZEV_MEMBER(wujiang)},
    });
    return info;
}

const MessageInfo& ShouChengwujiangInfo::Info()
{
    using M = ShouChengwujiangInfo;
    // The struct adds no members to its base, so the shared helper supplies the whole table. A
    // member added to the struct itself would need an entry of its own.
    static const MessageInfo info = DescribeClimbLineupGeneral<M>("ShouChengwujiangInfo");
    return info;
}

const MessageInfo& ShouChengPlayersInfo::Info()
{
    using M = ShouChengPlayersInfo;
    static const MessageInfo info = DescribeClimbRankRow<M>("ShouChengPlayersInfo");
    return info;
}

const MessageInfo& ShouChengEnterSceneRes::Info()
{
    using M = ShouChengEnterSceneRes;
    // The table holds two lists of nested messages, `playerRankInfo` and `guanQiaWuJiangList`,
    // whose element types have their own `Info` above.
    static const MessageInfo info = Describe<M>("ShouChengEnterSceneRes", {
        {1, ZEV_MEMBER(sliver)},
        {2, ZEV_MEMBER(playerRankInfo)},
        {3, ZEV_MEMBER(playerCurrentRank)},
        {4, ZEV_MEMBER(currentGuanQia)},
        {5, ZEV_MEMBER(sliverReward)},
        {6, ZEV_MEMBER(guanQiaWuJiangList)},
    });
    return info;
}

const MessageInfo& ShouchengBattleEndReq::Info()
{
    using M = ShouchengBattleEndReq;
    static const MessageInfo info = Describe<M>("ShouchengBattleEndReq", {
        {1, ZEV_MEMBER(isWin)},
        {2, ZEV_MEMBER(kill1)},
        {3, ZEV_MEMBER(kill2)},
        {4, ZEV_MEMBER(kill3)},
    });
    return info;
}

const MessageInfo& ShouchengBattleEndResp::Info()
{
    using M = ShouchengBattleEndResp;
    // Numbers belong to one message only: `isWin` is 6 here but 1 in `ShouchengBattleEndReq`, so
    // entries can't be carried over from the request.
    static const MessageInfo info = Describe<M>("ShouchengBattleEndResp", {
        {1, ZEV_MEMBER(guanQiaWuJiangList)},
        {2, ZEV_MEMBER(silver)},
        {3, ZEV_MEMBER(zhanshaOne)},
        {4, ZEV_MEMBER(zhanshaTwo)},
        {5, ZEV_MEMBER(zhanshaThree)},
        {6, ZEV_MEMBER(isWin)},
    });
    return info;
}

const MessageInfo& XiehcengReq::Info()
{
    using M = XiehcengReq;
    static const MessageInfo info = Describe<M>("XiehcengReq", {
        {1, ZEV_MEMBER(isTrue)},
    });
    return info;
}

const MessageInfo& XianRenResp::Info()
{
    using M = XianRenResp;
    // The inherited boss-event fields come from `BossEventFields`, and this type's own three
    // follow, numbered from 20. A new member here must take a number that neither group uses.
    static const MessageInfo info = Describe<M>("XianRenResp", BossEventFields<M>(),
                                                {
                                                    {20, ZEV_MEMBER(unlockLevelId)},
                                                    {21, ZEV_MEMBER(currentLevelId)},
                                                    {22, ZEV_MEMBER(unlockLevels)},
                                                });
    return info;
}

void XianRenResp::CopyFrom(const Ref<XianRenResp>& sou)
{
    // An absent source ends the copy before any member is touched, so the receiver keeps its
    // previous state.
    if (!CopySourcePresent(sou.get(), "XianRenResp"))
        return;
    // The shared helper leaves `formation` out, which is why the next line handles it separately.
    // Dropping that line would leave the receiver with its old formation.
    CopyBossEventButFormation(*this, *sou);
    CopyCloned(formation, sou->formation);
    unlockLevelId = sou->unlockLevelId;
    currentLevelId = sou->currentLevelId;
    // Both messages refer to the same list after this, so an element added or changed through one
    // shows up in the other.
    unlockLevels = sou->unlockLevels;
}

const MessageInfo& XianRenReq::Info()
{
    using M = XianRenReq;
    static const MessageInfo info = Describe<M>("XianRenReq", {
        {1, ZEV_MEMBER(playerId)},
    });
    return info;
}

const MessageInfo& XianRenBattleEndReq::Info()
{
    using M = XianRenBattleEndReq;
    static const MessageInfo info = Describe<M>("XianRenBattleEndReq", {
        {1, ZEV_MEMBER(isWin)},
        {2, ZEV_MEMBER(hurt)},
    });
    return info;
}

const MessageInfo& XianRenBattleEndResp::Info()
{
    using M = XianRenBattleEndResp;
    // `xianRenResp` and `playerInfo` start absent, unlike the plain values, which start at zero or
    // false. Code that uses either must allow for a reply without it.
    static const MessageInfo info = Describe<M>("XianRenBattleEndResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(totalHurt)},
        {3, ZEV_MEMBER(xianRenResp)},
        {4, ZEV_MEMBER(playerInfo)},
        {5, ZEV_MEMBER(addSilver)},
    });
    return info;
}

const MessageInfo& XianRenBuffReq::Info()
{
    using M = XianRenBuffReq;
    static const MessageInfo info = Describe<M>("XianRenBuffReq", {
        {1, ZEV_MEMBER(buffType)},
    });
    return info;
}

const MessageInfo& XianRenBuffResp::Info()
{
    using M = XianRenBuffResp;
    static const MessageInfo info = Describe<M>("XianRenBuffResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(xianRenResp)},
        {3, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& XianRenSaoDangReq::Info()
{
    using M = XianRenSaoDangReq;
    static const MessageInfo info = Describe<M>("XianRenSaoDangReq", {
        {1, ZEV_MEMBER(levelId)},
    });
    return info;
}

const MessageInfo& XiehcengResp::Info()
{
    using M = XiehcengResp;
    static const MessageInfo info = Describe<M>("XiehcengResp", {
        {1, ZEV_MEMBER(silver)},
    });
    return info;
}

const MessageInfo& ShouchengLevelData::Info()
{
    using M = ShouchengLevelData;
    static const MessageInfo info = DescribeClimbLevelUp<M>("ShouchengLevelData");
    return info;
}

const MessageInfo& ShouchengPlayerData::Info()
{
    using M = ShouchengPlayerData;
    // `ShouchengPlayerData` gets its list type from `ClimbLineup<ShouChengwujiangInfo>`, so it
    // carries the same general records as the enter and battle-end replies.
    static const MessageInfo info = DescribeClimbLineup<M>("ShouchengPlayerData");
    return info;
}

namespace challenge_defence_xianren_records
{
// The registrar receives function addresses, not finished tables, so it doesn't depend on any
// table having been built before it during static initialisation. All 17 `Info` functions defined
// above are listed; a new message needs its own entry as well as its definition.
const MessageRegistrar registrar{&ShouChengEnterSceneReq::Info,
                                 &ShouChengwujiangInfo::Info,
                                 &ShouChengPlayersInfo::Info,
                                 &ShouChengEnterSceneRes::Info,
                                 &ShouchengBattleEndReq::Info,
                                 &ShouchengBattleEndResp::Info,
                                 &XiehcengReq::Info,
                                 &XiehcengResp::Info,
                                 &ShouchengLevelData::Info,
                                 &ShouchengPlayerData::Info,
                                 &XianRenResp::Info,
                                 &XianRenReq::Info,
                                 &XianRenBattleEndReq::Info,
                                 &XianRenBattleEndResp::Info,
                                 &XianRenBuffReq::Info,
                                 &XianRenBuffResp::Info,
                                 &XianRenSaoDangReq::Info};
} // namespace challenge_defence_xianren_records
} // namespace zev
