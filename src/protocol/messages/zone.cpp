/*
 * Builds the field tables that tie the login, naming, zone and role-creation messages to their
 * wire tags, and registers them. Each Info function builds its table on the first call and returns
 * the same object afterwards. The registrar at the end hands those functions to the registry,
 * through which generic code such as the cross-check tests reaches the classes without naming
 * them. A new message therefore needs both its own table and an entry in the registrar.
 */
#include "protocol/messages/zone.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

namespace zev
{
// The statics are initialised once, even if threads race for the first call. The returned
// reference stays valid, and its address identifies the class: SchemaFromTables keys its map by
// that address, so returning a fresh object per call would break the lookup.
const MessageInfo& ZevLoginZoneRequest::Info()
{
    using M = ZevLoginZoneRequest;
    // The number is the tag that identifies the member on the wire, so renumbering a row changes
    // the format for the other side, while renaming a member does not alter the tag.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(zone)},
    };
    static const MessageInfo info = Describe<M>("ZevLoginZoneRequest", fields);
    return info;
}

const MessageInfo& ZevLoginZoneResponse::Info()
{
    using M = ZevLoginZoneResponse;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(needNickName)},
        {2, ZEV_MEMBER(url)},
    };
    static const MessageInfo info = Describe<M>("ZevLoginZoneResponse", fields);
    return info;
}

const MessageInfo& QovtPLayerZoneLoginResponse::Info()
{
    using M = QovtPLayerZoneLoginResponse;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(userId)},
    };
    static const MessageInfo info = Describe<M>("QovtPLayerZoneLoginResponse", fields);
    return info;
}

const MessageInfo& ZevZoneInfo::Info()
{
    using M = ZevZoneInfo;
    // Rows are kept in ascending tag order. The Protocol Buffers library writes known fields in
    // that order, and the cross-check test demands identical bytes.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(zoneId)},
        {2, ZEV_MEMBER(zoneDbName)},
        {3, ZEV_MEMBER(zoneChName)},
        {4, ZEV_MEMBER(zoneStatus)},
    };
    static const MessageInfo info = Describe<M>("ZevZoneInfo", fields);
    return info;
}

const MessageInfo& ZevEnterCreateRoleReq::Info()
{
    using M = ZevEnterCreateRoleReq;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(channel)},
        {2, ZEV_MEMBER(zone)},
    };
    static const MessageInfo info = Describe<M>("ZevEnterCreateRoleReq", fields);
    return info;
}

const MessageInfo& ZevSetNicknameRequest::Info()
{
    using M = ZevSetNicknameRequest;
    // The rows run left to right, two lines for seven members; tags 5 to 7 continue the sequence
    // of the line above.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(nickname)}, {2, ZEV_MEMBER(channel)}, {3, ZEV_MEMBER(sub_channel)}, {4, ZEV_MEMBER(plat)},
        {5, ZEV_MEMBER(udid)},     {6, ZEV_MEMBER(imei)},    {7, ZEV_MEMBER(androidid)},
    };
    static const MessageInfo info = Describe<M>("ZevSetNicknameRequest", fields);
    return info;
}

const MessageInfo& ZevSetNicknameResponse::Info()
{
    using M = ZevSetNicknameResponse;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(nicknameUsed)},
        {2, ZEV_MEMBER(regTime)},
    };
    static const MessageInfo info = Describe<M>("ZevSetNicknameResponse", fields);
    return info;
}

const MessageInfo& WujiangInfo::Info()
{
    using M = WujiangInfo;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(name)},       {2, ZEV_MEMBER(weaponHandType)},
        {3, ZEV_MEMBER(weaponName)}, {4, ZEV_MEMBER(assistWeaponName)},
        {5, ZEV_MEMBER(height)},
    };
    static const MessageInfo info = Describe<M>("WujiangInfo", fields);
    return info;
}

const MessageInfo& FirstWuJiangList::Info()
{
    using M = FirstWuJiangList;
    // The list holds WujiangInfo records, so describing this message also pulls in that class's
    // table through the field's nested info.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(wujiangs)},
        {2, ZEV_MEMBER(nickName)},
    };
    static const MessageInfo info = Describe<M>("FirstWuJiangList", fields);
    return info;
}

const MessageInfo& CreateRoleRewardResp::Info()
{
    using M = CreateRoleRewardResp;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(allRecieved)},
        {2, ZEV_MEMBER(rewarItemList)},
        {3, ZEV_MEMBER(nextTime)},
    };
    static const MessageInfo info = Describe<M>("CreateRoleRewardResp", fields);
    return info;
}

const MessageInfo& ZevChangeNickNameReq::Info()
{
    using M = ZevChangeNickNameReq;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(modifiedname)},
    };
    static const MessageInfo info = Describe<M>("ZevChangeNickNameReq", fields);
    return info;
}

const MessageInfo& ZevChangeNicknameResp::Info()
{
    using M = ZevChangeNicknameResp;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(playerinfo)},
        {2, ZEV_MEMBER(changenameStatus)},
    };
    static const MessageInfo info = Describe<M>("ZevChangeNicknameResp", fields);
    return info;
}

const MessageInfo& ZevChooseHeadReq::Info()
{
    using M = ZevChooseHeadReq;
    // A row states no wire type. The member's declaration decides it, so time travels as text here
    // while chatType is an integer, and changing a type in the header changes the format.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(wuJiangId)},
        {2, ZEV_MEMBER(time)},
        {3, ZEV_MEMBER(chatType)},
    };
    static const MessageInfo info = Describe<M>("ZevChooseHeadReq", fields);
    return info;
}

const MessageInfo& ZevGuideStepFinishResp::Info()
{
    using M = ZevGuideStepFinishResp;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(packageItems)},
        {2, ZEV_MEMBER(wuJiangs)},
        {3, ZEV_MEMBER(playerInfo)},
    };
    static const MessageInfo info = Describe<M>("ZevGuideStepFinishResp", fields);
    return info;
}

const MessageInfo& ZevBlockPlayerReq::Info()
{
    using M = ZevBlockPlayerReq;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(playerId)},
        {2, ZEV_MEMBER(serverId)},
    };
    static const MessageInfo info = Describe<M>("ZevBlockPlayerReq", fields);
    return info;
}
void CreateRoleRewardResp::CopyFrom(const Ref<CreateRoleRewardResp>& sou)
{
    // Takes over the members of sou by sharing, so a list reached through both objects afterwards
    // is one list, and adding a gift through one shows in the other.
    CopyEveryMember(*this, sou);
}

namespace zone_records
{
// Constructed during static initialisation. It receives the addresses of the Info functions, not
// their results, so listing a class here does not itself require its table to exist yet. A class
// left out would be skipped by the tests that loop over RegisteredMessages.
const MessageRegistrar registrar{&ZevLoginZoneRequest::Info,
                                 &ZevLoginZoneResponse::Info,
                                 &QovtPLayerZoneLoginResponse::Info,
                                 &ZevZoneInfo::Info,
                                 &ZevEnterCreateRoleReq::Info,
                                 &ZevSetNicknameRequest::Info,
                                 &ZevSetNicknameResponse::Info,
                                 &WujiangInfo::Info,
                                 &FirstWuJiangList::Info,
                                 &CreateRoleRewardResp::Info,
                                 &ZevChangeNickNameReq::Info,
                                 &ZevChangeNicknameResp::Info,
                                 &ZevChooseHeadReq::Info,
                                 &ZevGuideStepFinishResp::Info,
                                 &ZevBlockPlayerReq::Info};
} // namespace zone_records
} // namespace zev
