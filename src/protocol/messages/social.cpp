/*
 * Builds the field tables that describe the friend-system messages: friend lists, searches,
 * applications, gifts and invitations. The Info() functions share one pattern: the first call
 * builds a function-local static MessageInfo from numbered member entries, and later calls return
 * a reference to that same object. The two records derived from PlayerCard take their first six
 * entries from one shared helper and add their own after them. At the end, a registrar receives
 * the address of every Info() function here.
 */
#include "protocol/messages/social.h"

#include "protocol/message_info.h"

#include <vector>

namespace zev
{
namespace
{
// The six entries common to both player records, numbered 1 to 6, so a record's own entries start
// at 7. It is a template because ZEV_MEMBER takes its member pointers through the name M, which
// here is the derived record and not PlayerCard. A seventh shared entry would collide with number
// 7 in both records.
template <class M> std::vector<FieldOf<M>> PlayerCardFields()
{
    return {
        {1, ZEV_MEMBER(playerId)}, {2, ZEV_MEMBER(nickName)}, {3, ZEV_MEMBER(headTexture)},
        {4, ZEV_MEMBER(level)},    {5, ZEV_MEMBER(vipLevel)}, {6, ZEV_MEMBER(fight)},
    };
}
} // namespace

const MessageInfo& ZevPlayerRecord::Info()
{
    using M = ZevPlayerRecord;
    // loginTime has number 7 here but 9 in ZevFriendRecord, so the two tables can't be swapped
    // although the records look alike.
    static const MessageInfo info = Describe<M>("ZevPlayerRecord", PlayerCardFields<M>(), {{7, ZEV_MEMBER(loginTime)}});
    return info;
}

const MessageInfo& ZevFriendRecord::Info()
{
    using M = ZevFriendRecord;
    // isSelected and isDeleted are left out on purpose: they are client-only state, so the table
    // must not describe them. A new member of the struct stays undescribed until it gets an entry
    // here.
    static const MessageInfo info = Describe<M>("ZevFriendRecord", PlayerCardFields<M>(),
                                                {
                                                    {7, ZEV_MEMBER(hasPower)},
                                                    {8, ZEV_MEMBER(canReward)},
                                                    {9, ZEV_MEMBER(loginTime)},
                                                    {10, ZEV_MEMBER(hasChat)},
                                                });
    return info;
}

const MessageInfo& ZevSingleReq::Info()
{
    using M = ZevSingleReq;
    static const MessageInfo info = Describe<M>("ZevSingleReq", {
        {1, ZEV_MEMBER(playerId)},
    });
    return info;
}

const MessageInfo& ZevInitFriendResp::Info()
{
    using M = ZevInitFriendResp;
    // friends starts as a new list in the struct, while myInfo has no initial object, so code that
    // reads a reply must be ready for myInfo to be empty.
    static const MessageInfo info = Describe<M>("ZevInitFriendResp", {
        {1, ZEV_MEMBER(friends)},
        {2, ZEV_MEMBER(hasApply)},
        {3, ZEV_MEMBER(myInfo)},
        {4, ZEV_MEMBER(maxCount)},
    });
    return info;
}

const MessageInfo& ZevRefreshFriendResp::Info()
{
    using M = ZevRefreshFriendResp;
    static const MessageInfo info = Describe<M>("ZevRefreshFriendResp", {
        {1, ZEV_MEMBER(players)},
    });
    return info;
}

const MessageInfo& ZevSearchResult::Info()
{
    using M = ZevSearchResult;
    // The struct creates no record of its own, so a result can hold a status with an empty record.
    static const MessageInfo info = Describe<M>("ZevSearchResult", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(record)},
    });
    return info;
}

const MessageInfo& ZevSingleApplyResp::Info()
{
    using M = ZevSingleApplyResp;
    static const MessageInfo info = Describe<M>("ZevSingleApplyResp", {
        {1, ZEV_MEMBER(status)},
    });
    return info;
}

const MessageInfo& ZevMultApply::Info()
{
    using M = ZevMultApply;
    static const MessageInfo info = Describe<M>("ZevMultApply", {
        {1, ZEV_MEMBER(targetIds)},
    });
    return info;
}

const MessageInfo& ZevMultApplyResp::Info()
{
    using M = ZevMultApplyResp;
    static const MessageInfo info = Describe<M>("ZevMultApplyResp", {
        {1, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& ZevInitApplyResp::Info()
{
    using M = ZevInitApplyResp;
    static const MessageInfo info = Describe<M>("ZevInitApplyResp", {
        {1, ZEV_MEMBER(applies)},
        {2, ZEV_MEMBER(canInviteFriend)},
    });
    return info;
}

const MessageInfo& ZevSingleAgreeResp::Info()
{
    using M = ZevSingleAgreeResp;
    // ZEV_MEMBER would use the member's own name, friend_ with its underscore, so the pointer and
    // the name are written out separately here.
    static const MessageInfo info = Describe<M>("ZevSingleAgreeResp", {
        {1, &M::friend_, "friend"}, // the server's name is a C++ keyword
    });
    return info;
}

const MessageInfo& ZevAllAgreeResp::Info()
{
    using M = ZevAllAgreeResp;
    static const MessageInfo info = Describe<M>("ZevAllAgreeResp", {
        {1, ZEV_MEMBER(friends)},
    });
    return info;
}

const MessageInfo& ZevDeleteFriendReq::Info()
{
    using M = ZevDeleteFriendReq;
    static const MessageInfo info = Describe<M>("ZevDeleteFriendReq", {
        {1, ZEV_MEMBER(ids)},
    });
    return info;
}

const MessageInfo& ZevGainResp::Info()
{
    using M = ZevGainResp;
    static const MessageInfo info = Describe<M>("ZevGainResp", {
        {1, ZEV_MEMBER(count)},
        {2, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& ZevRewardResp::Info()
{
    using M = ZevRewardResp;
    static const MessageInfo info = Describe<M>("ZevRewardResp", {
        {1, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& ZevInviteFriendReq::Info()
{
    using M = ZevInviteFriendReq;
    static const MessageInfo info = Describe<M>("ZevInviteFriendReq", {
        {1, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& ZevInviteFriendResp::Info()
{
    using M = ZevInviteFriendResp;
    static const MessageInfo info = Describe<M>("ZevInviteFriendResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(power)},
        {3, ZEV_MEMBER(canInviteFriend)},
        {4, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

namespace social_records
{
// Holds addresses and not results, so a table is built when its function is first called. A new
// message needs its Info added to this list as well as defined above.
const MessageRegistrar registrar{
    &ZevPlayerRecord::Info, &ZevFriendRecord::Info, &ZevSingleReq::Info, &ZevInitFriendResp::Info,
    &ZevRefreshFriendResp::Info, &ZevSearchResult::Info, &ZevSingleApplyResp::Info, &ZevMultApply::Info,
    &ZevMultApplyResp::Info, &ZevInitApplyResp::Info, &ZevSingleAgreeResp::Info, &ZevAllAgreeResp::Info,
    &ZevDeleteFriendReq::Info, &ZevGainResp::Info, &ZevRewardResp::Info, &ZevInviteFriendReq::Info,
    &ZevInviteFriendResp::Info};
} // namespace social_records
} // namespace zev
