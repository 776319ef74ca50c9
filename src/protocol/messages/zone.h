#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"


namespace zev
{

/// Request of "doChooseZone", "ChooseMardleZone" and the bridge's zone choice.
struct ZevLoginZoneRequest final : MessageBase
{
    Text zone;

    static const MessageInfo& Info();
};

/// Reply of the zone choice.
struct ZevLoginZoneResponse final : MessageBase
{
    bool needNickName = false; // the naming window follows
    Text url;

    static const MessageInfo& Info();
};

/// A zone-login reply record that no request of the client receives.
struct QovtPLayerZoneLoginResponse final : MessageBase
{
    int32_t status = 0;
    int32_t userId = 0;

    static const MessageInfo& Info();
};

/// Value record: one zone (no request of the client carries it).
struct ZevZoneInfo final : MessageBase
{
    int32_t zoneId = 0;
    Text zoneDbName; // the zone's database name
    Text zoneChName; // its display name
    int32_t zoneStatus = 0;

    static const MessageInfo& Info();
};

/// Request of "EnterCreateRole"; the reply is a ServerAccept.
struct ZevEnterCreateRoleReq final : MessageBase
{
    Text channel;
    Text zone;

    static const MessageInfo& Info();
};

/// Request of "confirmNickName".
struct ZevSetNicknameRequest final : MessageBase
{
    Text nickname;
    Text channel;
    Text sub_channel;
    Text plat;
    Text udid;
    Text imei;
    Text androidid;

    static const MessageInfo& Info();
};

/// Reply of the naming.
struct ZevSetNicknameResponse final : MessageBase
{
    bool nicknameUsed = false; // the name is taken
    Text regTime;              // the role's registration time

    static const MessageInfo& Info();
};

/// A general offered as a new role's first, with what its model carries.
struct WujiangInfo final : MessageBase
{
    Text name;                  // the general's id, a row of table "actor"
    int32_t weaponHandType = 0; // 2: a second weapon in the other hand
    Text weaponName;
    Text assistWeaponName;
    float height = 0;

    static const MessageInfo& Info();
};

/// Reply of "getPlayerFirstWujiangList".
struct FirstWuJiangList final : MessageBase
{
    List<Ref<WujiangInfo>> wujiangs = List<Ref<WujiangInfo>>::New();
    Text nickName;

    static const MessageInfo& Info();
};

/// The gifts of a new role.
struct CreateRoleRewardResp final : MessageBase
{
    bool allRecieved = false; // every gift has been taken
    List<Ref<ZevRewardItem>> rewarItemList = List<Ref<ZevRewardItem>>::New();
    int64_t nextTime = 0; // time left until the next gift

    static const MessageInfo& Info();
    void CopyFrom(const Ref<CreateRoleRewardResp>& sou); // every member shared
};

/// Request of "changeNickName".
struct ZevChangeNickNameReq final : MessageBase
{
    Text modifiedname;

    static const MessageInfo& Info();
};

/// Reply of the name change.
struct ZevChangeNicknameResp final : MessageBase
{
    Ref<ZevPlayerInfo> playerinfo;
    int32_t changenameStatus = 0;

    static const MessageInfo& Info();
};

/// Request of "chooseChatHead"; its reply belongs to the chat messages.
struct ZevChooseHeadReq final : MessageBase
{
    Text wuJiangId; // the general whose picture becomes the head
    Text time;
    int32_t chatType = 0;

    static const MessageInfo& Info();
};

/// Reply of "GuideStepFinished": what a guide step gave.
struct ZevGuideStepFinishResp final : MessageBase
{
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<WuJiangBase>> wuJiangs = List<Ref<WuJiangBase>>::New();
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Request of "BlockPlayer" and "UnBlockPlayer".
struct ZevBlockPlayerReq final : MessageBase
{
    Text playerId = Text(""); // empty, not null: written even when unset
    Text serverId = Text(""); // the other player's server

    static const MessageInfo& Info();
};
} // namespace zev
