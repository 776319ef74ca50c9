#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"

#include <cstdint>

namespace zev
{

/// The kind of goods a convoy carries.
enum class ZevEHuBaoType : int32_t
{
    Silver = 0,
    Exp = 1,
    Item = 2,
};

enum class ZevEHuBaoGrade : int32_t
{
    Low = 0,
    Midium = 1,
    High = 2,
};

/// A slot's state: idle, on the road, or arrived with its goods waiting.
enum class ZevEHuBaoStatus : int32_t
{
    NotStart = 0,
    Started = 1,
    Done = 2,
};

/// One escort journey slot.
struct ZevHuBaoItem final : MessageBase
{
    int32_t pos = 0; // the slot's key
    int32_t status = 0;
    int32_t type = 0;
    int32_t grade = 0;
    int64_t leaveTime = 0;
    int32_t gold = 0;
    int32_t val = 0;
    int32_t vipLevel = 0;
    Ref<ZevFormation> formation;

    static const MessageInfo& Info();
    /// Copies every member; the source's formation fills the receiver's own (made when it has none).
    void CopyFrom(const Ref<ZevHuBaoItem>& sou);
};

/// Reply of "LoadHuBaoResp": the escort state.
struct ZevHuBaoResp final : MessageBase
{
    int32_t robPower = 0;
    int32_t maxRobPower = 0;
    int32_t searchMoney = 0;
    int32_t unlockLevel = 0;
    List<Ref<ZevHuBaoItem>> items = List<Ref<ZevHuBaoItem>>::New();
    Ref<ZevFormation> formation = MakeRef<ZevFormation>();

    static const MessageInfo& Info();
    /// The counters, the formation filled in place, and the journeys: an empty list takes the source's
    /// list itself, an equal count is filled in place, any other count stays as it was.
    void CopyFrom(const Ref<ZevHuBaoResp>& sou);
};

/// A journey on offer.
struct ZevHuSongItem final : MessageBase
{
    int32_t type = 0;
    int32_t grade = 0;
    int32_t hour = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevHuSongItem>& sou);
};

/// The escort state that the main data reply carries.
struct ZevInitHuBaoResp final : MessageBase
{
    Ref<ZevHuBaoResp> resp;
    List<Ref<ZevHuSongItem>> items = List<Ref<ZevHuSongItem>>::New();

    static const MessageInfo& Info();
};

/// Request "LoadHuBaoResp".
struct ZevHuBaoReq final : MessageBase
{
    Text playerId;

    static const MessageInfo& Info();
};

/// Request "StartHuSong".
struct ZevStartHuSongReq final : MessageBase
{
    List<Text> wuJiangs = List<Text>::New();
    int32_t pos = 0;
    int32_t type = 0;
    int32_t grade = 0;
    List<Text> wiseSkillIds = List<Text>::New();
    Text bossID;

    static const MessageInfo& Info();
};

/// Reply of "StartHuSong".
struct ZevEndHuSongResp final : MessageBase
{
    bool success = false;
    Ref<ZevHuBaoItem> item;

    static const MessageInfo& Info();
};

/// Request "GetHuBaoReward".
struct ZevHuBaoRewardReq final : MessageBase
{
    int32_t pos = 0;

    static const MessageInfo& Info();
};

/// Reply of "GetHuBaoReward".
struct ZevHuBaoRewardResp final : MessageBase
{
    bool success = false;
    int32_t rewardGold = 0;
    int32_t rewardVal = 0;
    Ref<ZevHuBaoItem> item;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevPackageItemInfo> packageItem;

    static const MessageInfo& Info();
};

/// Request "HuBaoSearch".
struct ZevHuBaoSearchReq final : MessageBase
{
    Text playerId;

    static const MessageInfo& Info();
};

/// Reply of "HuBaoSearch".
struct ZevHuBaoSearchResp final : MessageBase
{
    bool success = false;
    int32_t searchMoney = 0;
    int32_t type = 0;
    int32_t canRobVal = 0;
    Ref<ZevPlayerBaseInfo> oppInfo;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Request "HuBaoBattleEnd".
struct ZevHuBaoBattleEndReq final : MessageBase
{
    Text playerId;
    bool isWin = false;

    static const MessageInfo& Info();
};

/// Reply of "HuBaoBattleEnd".
struct ZevHuBaoBattleEndResp final : MessageBase
{
    bool isWin = false;
    int32_t type = 0;
    int32_t val = 0;
    int32_t gold = 0;
    Ref<ZevHuBaoResp> resp;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> items = List<Ref<ZevPackageItemInfo>>::New();

    static const MessageInfo& Info();
};

/// Request "GetRobRecords".
struct ZevRobRecordReq final : MessageBase
{
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// One robbery of or by the player.
struct ZevRobRecord final : MessageBase
{
    Text playerId;
    bool isWin = false;
    Text time;
    Text nickName;
    int32_t level = 0;
    int32_t type = 0;
    int32_t grade = 0;
    int32_t val = 0;
    int32_t gold = 0;
    bool revenged = false;

    static const MessageInfo& Info();
};

/// Reply of "GetRobRecords".
struct ZevRobRecordResp final : MessageBase
{
    List<Ref<ZevRobRecord>> robRecords = List<Ref<ZevRobRecord>>::New();

    static const MessageInfo& Info();
};

} // namespace zev
