#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"

#include <cstdint>
#include <string_view>

namespace zev
{

/// A legion in the joining list; carried in ZevAddLegionResp and ZevLegionDetail.
struct ZevLegion final : MessageBase
{
    int32_t id = -1;
    Text name;
    int32_t level = 0;
    int32_t member = 0;
    int32_t maxMember = 0;
    Text cheifId;
    Text cheifName;
    bool isApplied = false; // client-only: set by checkIsApplied

    static const MessageInfo& Info();
    /// Whether the player has applied: some entry of appliedIds equals id.
    void checkIsApplied(const List<int32_t>& appliedIds);
};

/// The player's own legion; carried in ZevChangeDecResp, ZevDonateResp, ZevInitLegionInfo and LegionSetResp.
struct ZevLegionInfo final : MessageBase
{
    int32_t id = 0;
    Text name;
    Text flag;
    int32_t member = 0;
    int32_t maxMember = 0;
    int32_t needLevel = 0;
    int32_t level = 0;
    int32_t maxLevel = 0;
    int32_t currentExp = 0;
    int32_t nextExp = 0;
    Text declaration;
    bool hasApply = false;
    int32_t donate1SilverCount = 0;
    int32_t donate1Val = 0;
    int32_t donate2SilverCount = 0;
    int32_t donate2Val = 0;
    int32_t donate3GoldCount = 0;
    int32_t donate3Val = 0;
    bool hasSendMail = false;
    int32_t addLegionCond = 0;
    int32_t donate1Exp = 0;
    int32_t donate2Exp = 0;
    int32_t donate3Exp = 0;
    int32_t dailyLimitExp = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLegionInfo>& sou);
};

/// Another legion as the joining screen shows it; carried in ZevAddLegionResp and ZevLegionDetailResp.
struct ZevLegionDetail final : MessageBase
{
    Ref<ZevLegion> legion;
    int32_t needLevel = 0;
    int32_t cond = 0;
    Text flag;
    Text declaration;

    static const MessageInfo& Info();
};

/// A red packet a member has sent.
struct ZevPacket final : MessageBase
{
    int32_t id = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevPacket>& sou);
};

/// One member of the player's legion.
struct ZevLegionMember final : MessageBase
{
    Text playerId;
    Text nickName;
    int32_t level = 0;
    Text memberType; // a ZevMemberType text
    Text loginTime;
    Text headTexture;
    List<Ref<ZevPacket>> packets = List<Ref<ZevPacket>>::New();
    int32_t todayDonate = 0;
    int32_t weekDonate = 0;
    bool hasBattleCount = false; // client-only: the viewing player still has legion duels left today

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLegionMember>& sou); // leaves hasBattleCount as it is
};

/// What the player may do in the legion today.
struct ZevSelfInfo final : MessageBase
{
    bool enableBattle = false;
    bool enableBoss = false;
    bool enableStore = false;
    bool enableDonate = false;
    bool enableTech = false;
    Text memberType; // a ZevMemberType text
    bool hasDonate = false;
    int32_t todayDonate = 0;
    int32_t todayBattleCount = 0;
    int32_t maxBattleCount = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevSelfInfo>& sou);
};

/// Reply of "cancelAddLegion"; the player's applications, also carried in ZevAddLegionResp, ZevLegionAddResp and
/// ZevLegionDetailResp.
struct ZevAddLegionInfo final : MessageBase
{
    int32_t maxApplyCount = 0;
    List<int32_t> appliedIds = List<int32_t>::New();
    int32_t legionId = 0;
    Text legionName;
    int32_t createMoney = 0;

    static const MessageInfo& Info();
    /// Takes maxApplyCount, legionId and the identifiers; legionName and createMoney keep their values.
    void CopyFrom(const Ref<ZevAddLegionInfo>& sou);
};

/// One application to the player's legion.
struct ZevApplyRecord final : MessageBase
{
    Text playerId;
    Text nickName;
    int32_t level = 0;
    Text headTexture;

    static const MessageInfo& Info();
};

/// A member's duty.
struct ZevMemberType final
{
    static constexpr std::string_view DUTY_CHIEF = "Chief";
    static constexpr std::string_view DUTY_SUBCHIEF = "SubChief";
    static constexpr std::string_view DUTY_SOLDIER = "Soldier";
};

/// Reply telling whether the player is in a legion; no operation of the client reads it.
struct IsInLegionResp final : MessageBase
{
    bool isInLegion = false;
    int32_t legionId = 0;

    static const MessageInfo& Info();
};

/// The player's legion as "InitLegion" gives it.
struct ZevInitLegionInfo final : MessageBase
{
    Ref<ZevLegionInfo> legionInfo;
    Ref<ZevSelfInfo> selfInfo;
    List<Ref<ZevLegionMember>> members = List<Ref<ZevLegionMember>>::New();
    Ref<ZevPlayerBaseInfo> myInfo;

    static const MessageInfo& Info();
};

/// The joining screen as "InitLegion" gives it to a player without a legion.
struct ZevAddLegionResp final : MessageBase
{
    List<Ref<ZevLegion>> legions = List<Ref<ZevLegion>>::New();
    Ref<ZevAddLegionInfo> legionInfo;
    Ref<ZevLegionDetail> detail;

    static const MessageInfo& Info();
};

/// Reply of "InitLegion".
struct ZevInitLegionResp final : MessageBase
{
    bool isLegion = false;
    Ref<ZevAddLegionResp> addLegion;
    Ref<ZevInitLegionInfo> legionInfo;
    int64_t remainingTime = 0;

    static const MessageInfo& Info();
};

/// Request "legionDetail".
struct ZevLegionDetailReq final : MessageBase
{
    int32_t legionId = 0;

    static const MessageInfo& Info();
};

/// Reply of "legionDetail".
struct ZevLegionDetailResp final : MessageBase
{
    Ref<ZevLegionDetail> detail;
    Ref<ZevAddLegionInfo> info;

    static const MessageInfo& Info();
};

/// Request "addLegion" and "cancelAddLegion".
struct LegionAddReq final : MessageBase
{
    int32_t legionId = 0;

    static const MessageInfo& Info();
};

/// Reply of "addLegion".
struct ZevLegionAddResp final : MessageBase
{
    Ref<ZevAddLegionInfo> info;
    int32_t status = 0; // a ZevAddLegionStatus value
    int32_t level = 0;

    static const MessageInfo& Info();
};

/// The status of "addLegion".
struct ZevAddLegionStatus final
{
    static constexpr int32_t status_success = 0;
    static constexpr int32_t status_WaitApproval = 1;
    static constexpr int32_t status_isFull = 2;
    static constexpr int32_t status_needLevel = 3;
    static constexpr int32_t status_Nobody = 4;
    static constexpr int32_t status_isMember = 5;
    static constexpr int32_t status_maxApplied = 6;
    static constexpr int32_t status_noLegion = 7;
};

/// Request "CreateLegion".
struct ZevCreateLegionReq final : MessageBase
{
    Text name;
    Text flag;
    Text decalaration;

    static const MessageInfo& Info();
};

/// Reply of "CreateLegion".
struct ZevCreateLegionResp final : MessageBase
{
    int32_t status = 0; // a ZevCreateLegionStatus value
    Ref<ZevPlayerInfo> playerInfo;
    int32_t legionId = 0;

    static const MessageInfo& Info();
};

/// The status of "CreateLegion".
struct ZevCreateLegionStatus final
{
    static constexpr int32_t status_success = 0;
    static constexpr int32_t status_IsMember = 1;
    static constexpr int32_t status_sameName = 2;
};

/// Request "CheckLegionApply".
struct ZevLegionApplyReq final : MessageBase
{
    Text playerId;
    int32_t armyId = 0;

    static const MessageInfo& Info();
};

/// Reply of "CheckLegionApply".
struct ZevLegionApplyResp final : MessageBase
{
    List<Ref<ZevApplyRecord>> records = List<Ref<ZevApplyRecord>>::New();
    int32_t status = 0;

    static const MessageInfo& Info();
};

/// Request "ApprovalApply".
struct ZevApprovalApplyReq final : MessageBase
{
    Text cheifId;
    Text playerId;
    int32_t armyId = 0;
    bool accept = false;

    static const MessageInfo& Info();
};

/// Reply of "ApprovalApply".
struct ZevApprovalApplyResp final : MessageBase
{
    int32_t status = 0; // a ZevApplyStatus value
    Ref<ZevLegionMember> member;

    static const MessageInfo& Info();
};

/// The status of "ApprovalApply".
struct ZevApplyStatus final
{
    static constexpr int32_t Pass = 0;
    static constexpr int32_t NoAuthority = 1;
    static constexpr int32_t Joined = 2;
    static constexpr int32_t ApplyCanceled = 3;
    static constexpr int32_t Full = 4;
    static constexpr int32_t JoinedOther = 5;
    static constexpr int32_t Deny = 6;
    static constexpr int32_t NoSuchArmy = 7;
};

/// Request "Appoint".
struct ZevAppointReq final : MessageBase
{
    Text playerId;
    int32_t armyId = 0;
    Text memberId;
    Text duty; // a ZevMemberType text

    static const MessageInfo& Info();
};

/// Reply of "Appoint".
struct ZevAppointResp final : MessageBase
{
    int32_t status = 0; // a ZevAppointStatus value
    Ref<ZevLegionMember> member;
    Text memberType; // a ZevMemberType text

    static const MessageInfo& Info();
};

/// The status of "Appoint".
struct ZevAppointStatus final
{
    static constexpr int32_t status_Success = 0;
    static constexpr int32_t status_NoAuthority = 1;
    static constexpr int32_t status_NoSuchMember = 2;
    static constexpr int32_t status_NoSuchArmy = 3;
    static constexpr int32_t status_MaxCount = 4;
};

/// Request "Demote".
struct ZevDemoteReq final : MessageBase
{
    Text playerId;
    int32_t armyId = 0;
    Text memberId;

    static const MessageInfo& Info();
};

/// Reply of "Demote".
struct ZevDemoteResp final : MessageBase
{
    int32_t status = 0; // a ZevDemoteStatus value
    Ref<ZevLegionMember> member;

    static const MessageInfo& Info();
};

/// The status of "Demote".
struct ZevDemoteStatus final
{
    static constexpr int32_t status_Success = 0;
    static constexpr int32_t status_NoSuchArmy = 1;
    static constexpr int32_t status_NoAutority = 2;
    static constexpr int32_t status_TargetIsNotSubChief = 3;
};

/// Request "Dimiss".
struct ZevDimissReq final : MessageBase
{
    Text playerId;
    int32_t armyId = 0;
    Text memberId;

    static const MessageInfo& Info();
};

/// Reply of "Dimiss".
struct ZevDimissResp final : MessageBase
{
    int32_t status = 0; // a ZevDimissStatus value

    static const MessageInfo& Info();
};

/// The status of "Dimiss".
struct ZevDimissStatus final
{
    static constexpr int32_t status_Success = 0;
    static constexpr int32_t status_NoAuthority = 1;
    static constexpr int32_t status_TargetNotInTheArmy = 2;
    static constexpr int32_t status_NoSuchArmy = 3;
    static constexpr int32_t status_CanNotDismissTarget = 4;
};

/// Request "quitLegion".
struct ZevQuitReq final : MessageBase
{
    Text playerId;
    int32_t armyId = 0;

    static const MessageInfo& Info();
};

/// Reply of "quitLegion".
struct ZevQuitResp final : MessageBase
{
    int32_t status = 0; // a ZevQuitStatus value

    static const MessageInfo& Info();
};

/// The status of "quitLegion".
struct ZevQuitStatus final
{
    static constexpr int32_t status_Success = 0;
    static constexpr int32_t status_NotInTheArmy = 1;
    static constexpr int32_t status_NoSuchArmy = 2;
    static constexpr int32_t status_ChiefCanNotQuit = 3;
};

/// Who may join a legion.
struct ZevAddLegionCond final
{
    static constexpr int32_t cond_verification = 0; // applications wait for approval
    static constexpr int32_t cond_any = 1;          // anyone joins at once
    static constexpr int32_t cond_nobody = 2;
};

/// The status of "legionSet".
struct LegionSetStatus final
{
    static constexpr int32_t status_success = 0;
    static constexpr int32_t status_NoArmy = 1;
    static constexpr int32_t status_NoAuth = 2;
};

/// Request "legionSet".
struct LegionSetReq final : MessageBase
{
    Text playerId;
    int32_t armyId = 0;
    Text flag;
    int32_t addCond = 0;
    int32_t needLevel = 0;
    Text declaration;

    static const MessageInfo& Info();
};

/// Reply of "legionSet".
struct LegionSetResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevLegionInfo> legion;

    static const MessageInfo& Info();
};

/// Request "ChangeDec".
struct ZevChangeDecReq final : MessageBase
{
    Text playerId;
    int32_t armyId = 0;
    Text decalaration;

    static const MessageInfo& Info();
};

/// Reply of "ChangeDec".
struct ZevChangeDecResp final : MessageBase
{
    int32_t status = 0; // a ZevLegionDecStatus value
    Ref<ZevLegionInfo> legionInfo;

    static const MessageInfo& Info();
};

/// The status of "ChangeDec".
struct ZevLegionDecStatus final
{
    static constexpr int32_t status_success = 0;
    static constexpr int32_t status_NoArmy = 1;
    static constexpr int32_t status_NoAuth = 2;
};

/// Request "SendLegionMail".
struct ZevSendMailReq final : MessageBase
{
    Text sender;
    Text title;
    Text abs;
    Text content;
    int32_t armyId = 0;

    static const MessageInfo& Info();
};

/// Reply of "SendLegionMail".
struct ZevSendMailResp final : MessageBase
{
    int32_t status = 0;
    bool hasSendMail = false;

    static const MessageInfo& Info();
};

/// Request "CheckLegionLog".
struct ZevLegionLogReq final : MessageBase
{
    Text playerId;
    int32_t armyId = 0;

    static const MessageInfo& Info();
};

/// One line of the legion's log.
struct ZevLegionLogVal final : MessageBase
{
    Text date;
    Text content;

    static const MessageInfo& Info();
};

/// Reply of "CheckLegionLog".
struct ZevLegionLogResp final : MessageBase
{
    List<Ref<ZevLegionLogVal>> logs = List<Ref<ZevLegionLogVal>>::New();
    bool success = false;

    static const MessageInfo& Info();
};

/// Request "donate".
struct ZevDonateReq final : MessageBase
{
    Text playerId;
    int32_t donateType = 0; // a ZevDonateType value
    int32_t armyId = 0;

    static const MessageInfo& Info();
};

/// Reply of "donate".
struct ZevDonateResp final : MessageBase
{
    int32_t status = 0; // a ZevDonateStatus value
    Ref<ZevLegionInfo> legionInfo;
    Ref<ZevSelfInfo> selfInfo;
    Ref<ZevLegionMember> member;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// The status of "donate".
struct ZevDonateStatus final
{
    static constexpr int32_t status_Success = 0;
    static constexpr int32_t status_Donated = 1;
    static constexpr int32_t status_NotInArmy = 2;
};

/// The kinds of donation.
struct ZevDonateType final
{
    static constexpr int32_t type_junior = 0;
    static constexpr int32_t type_middle = 1;
    static constexpr int32_t type_senior = 2;
};

/// Request "pickPacket".
struct ZevLegionPacketReq final : MessageBase
{
    Text playerId;
    int32_t armyId = 0;
    Text memberId;
    int32_t packetId = 0;

    static const MessageInfo& Info();
};

/// Who took how much of a red packet.
struct ZevLegionPacketLog final : MessageBase
{
    Text playerId;
    Text nickName;
    int32_t gold = 0;

    static const MessageInfo& Info();
};

/// Reply of "pickPacket".
struct ZevLegionPacketResp final : MessageBase
{
    int32_t status = 0; // a ZevLegionPacketStatus value
    Ref<ZevLegionMember> member;
    int32_t gold = 0;
    int32_t pickedCount = 0;
    int32_t allCount = 0;
    List<Ref<ZevLegionPacketLog>> logs = List<Ref<ZevLegionPacketLog>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    int32_t totalGold = 0;

    static const MessageInfo& Info();
};

/// The status of "pickPacket".
struct ZevLegionPacketStatus final
{
    static constexpr int32_t Status_Success = 0;
    static constexpr int32_t Status_PacketIsEmpty = 1;
    static constexpr int32_t Status_NotInArmy = 2;
    static constexpr int32_t Status_GotBefore = 3;
};

/// Request "LegionBattle"; a duel between members.
struct ZevLegionBattleReq final : MessageBase
{
    Text oppId;

    static const MessageInfo& Info();
};

/// Reply of "LegionBattle".
struct ZevLegionBattleResp final : MessageBase
{
    int32_t status = 0; // a ZevLegionBattleStatus value
    Ref<ZevSelfInfo> selfInfo;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<LevelInfo> levelInfo;

    static const MessageInfo& Info();
};

/// The status of "LegionBattle".
struct ZevLegionBattleStatus final
{
    static constexpr int32_t status_success = 0;
    static constexpr int32_t status_NoCount = 1;
    static constexpr int32_t status_NotInArmy = 2;
};

} // namespace zev
