/*
 * Describes the messages of the chat bus: signing in, sending to the different audiences, and
 * asking for what is new. Each Info() builds one static description on its first call, pairing
 * field numbers with members, and hands out the same reference afterwards. The registrar at the
 * end gathers all of these functions. The send requests carry much the same members but number
 * them differently, so a table must not be copied from one to another without checking each
 * number.
 */
#include "protocol/messages/chat_bus.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ChatContent::Info()
{
    using M = ChatContent;
    // The description is a local static, so it is built on first use, exactly once even with
    // concurrent callers, and the reference stays valid until the program ends.
    static const MessageInfo info = Describe<M>("ChatContent", {
                                                                   {1, ZEV_MEMBER(playerId)},
                                                                   {2, ZEV_MEMBER(nickName)},
                                                                   {3, ZEV_MEMBER(contentType)},
                                                                   {4, ZEV_MEMBER(content)},
                                                                   {5, ZEV_MEMBER(time)},
                                                                   {6, ZEV_MEMBER(friendNickName)},
                                                                   {7, ZEV_MEMBER(friendPlayerId)},
                                                                   {8, ZEV_MEMBER(friendZone)},
                                                                   {9, ZEV_MEMBER(zone)},
                                                                   {10, ZEV_MEMBER(vipLevel)},
                                                               });
    return info;
}

// The member called content also exists in ChatContent, but there it has number 4 and here number
// 2; the number counts only within its own message.
const MessageInfo& ChatRecord::Info()
{
    using M = ChatRecord;
    static const MessageInfo info = Describe<M>("ChatRecord", {
                                                                  {1, ZEV_MEMBER(chatType)},
                                                                  {2, ZEV_MEMBER(content)},
                                                              });
    return info;
}

const MessageInfo& LoginChatReq::Info()
{
    using M = LoginChatReq;
    // zone is number 2 here and number 9 in ChatContent, while playerId is 3 here and 1 there.
    static const MessageInfo info = Describe<M>("LoginChatReq", {
                                                                    {1, ZEV_MEMBER(channel)},
                                                                    {2, ZEV_MEMBER(zone)},
                                                                    {3, ZEV_MEMBER(playerId)},
                                                                });
    return info;
}

const MessageInfo& LoginChatResp::Info()
{
    using M = LoginChatResp;
    static const MessageInfo info = Describe<M>("LoginChatResp", {
                                                                     {1, ZEV_MEMBER(uid)},
                                                                 });
    return info;
}

// Has the same two members under the same numbers as CheckChatReq. The two stay separate types,
// each registered under its own name, and their replies differ.
const MessageInfo& CheckChatContentReq::Info()
{
    using M = CheckChatContentReq;
    static const MessageInfo info = Describe<M>("CheckChatContentReq", {
                                                                           {1, ZEV_MEMBER(time)},
                                                                           {2, ZEV_MEMBER(legionId)},
                                                                       });
    return info;
}

const MessageInfo& CheckChatContentResp::Info()
{
    using M = CheckChatContentResp;
    // Number 1 is time in the request and in this reply alike; number 2 changes from legionId to
    // contents.
    static const MessageInfo info = Describe<M>("CheckChatContentResp", {
                                                                            {1, ZEV_MEMBER(time)},
                                                                            {2, ZEV_MEMBER(contents)},
                                                                        });
    return info;
}

const MessageInfo& ChatZoneReq::Info()
{
    using M = ChatZoneReq;
    // contentType comes before nickName here, as in ChatLegionReq. ChatAllReq and ChatVipReq have
    // the two the other way round, so swapping these numbers to match them would change this
    // message's format.
    static const MessageInfo info = Describe<M>("ChatZoneReq", {
                                                                   {1, ZEV_MEMBER(contentType)},
                                                                   {2, ZEV_MEMBER(nickName)},
                                                                   {3, ZEV_MEMBER(content)},
                                                                   {4, ZEV_MEMBER(vipLevel)},
                                                               });
    return info;
}

const MessageInfo& ChatAllReq::Info()
{
    using M = ChatAllReq;
    // With nickName as 1 and contentType as 2, this is the reverse of ChatZoneReq; content and
    // vipLevel keep 3 and 4 in both.
    static const MessageInfo info = Describe<M>("ChatAllReq", {
                                                                  {1, ZEV_MEMBER(nickName)},
                                                                  {2, ZEV_MEMBER(contentType)},
                                                                  {3, ZEV_MEMBER(content)},
                                                                  {4, ZEV_MEMBER(vipLevel)},
                                                              });
    return info;
}

// Numbered exactly like ChatAllReq. Only the type and the registered name set the two apart, so
// the name string has to match the struct.
const MessageInfo& ChatVipReq::Info()
{
    using M = ChatVipReq;
    static const MessageInfo info = Describe<M>("ChatVipReq", {
                                                                  {1, ZEV_MEMBER(nickName)},
                                                                  {2, ZEV_MEMBER(contentType)},
                                                                  {3, ZEV_MEMBER(content)},
                                                                  {4, ZEV_MEMBER(vipLevel)},
                                                              });
    return info;
}

const MessageInfo& ChatLegionReq::Info()
{
    using M = ChatLegionReq;
    // legionId takes number 3, which moves content to 4 and vipLevel to 5, one higher than in
    // ChatZoneReq.
    static const MessageInfo info = Describe<M>("ChatLegionReq", {
                                                                     {1, ZEV_MEMBER(contentType)},
                                                                     {2, ZEV_MEMBER(nickName)},
                                                                     {3, ZEV_MEMBER(legionId)},
                                                                     {4, ZEV_MEMBER(content)},
                                                                     {5, ZEV_MEMBER(vipLevel)},
                                                                 });
    return info;
}

const MessageInfo& ChatPrivateReq::Info()
{
    using M = ChatPrivateReq;
    // The three members about the friend are not adjacent: friendZone is 2, friendPlayerId 3 and
    // friendNickName 6. In ChatContent the same members are 8, 7 and 6, so only friendNickName has
    // the same number in both.
    static const MessageInfo info = Describe<M>("ChatPrivateReq", {
                                                                      {1, ZEV_MEMBER(nickName)},
                                                                      {2, ZEV_MEMBER(friendZone)},
                                                                      {3, ZEV_MEMBER(friendPlayerId)},
                                                                      {4, ZEV_MEMBER(contentType)},
                                                                      {5, ZEV_MEMBER(content)},
                                                                      {6, ZEV_MEMBER(friendNickName)},
                                                                      {7, ZEV_MEMBER(vipLevel)},
                                                                  });
    return info;
}

// Describes the lighter of the two checks: its reply carries hasNewChat where CheckChatContentResp
// carries contents.
const MessageInfo& CheckChatReq::Info()
{
    using M = CheckChatReq;
    static const MessageInfo info = Describe<M>("CheckChatReq", {
                                                                    {1, ZEV_MEMBER(time)},
                                                                    {2, ZEV_MEMBER(legionId)},
                                                                });
    return info;
}

const MessageInfo& CheckChatResp::Info()
{
    using M = CheckChatResp;
    // Since time is number 1 in this reply and in CheckChatContentResp, while number 2 has a
    // different meaning in each, a reply must be read with the description that belongs to its
    // request.
    static const MessageInfo info = Describe<M>("CheckChatResp", {
                                                                     {1, ZEV_MEMBER(time)},
                                                                     {2, ZEV_MEMBER(hasNewChat)},
                                                                 });
    return info;
}

namespace chat_bus_records
{
// Being const at namespace scope, the object is local to this source file, and its own namespace
// keeps it distinct from the registrar of the same name in chat_records. It is given function
// addresses, so no description has to exist before it is constructed. Every Info() defined above
// appears once; a new message needs its entry added by hand, as the compiler does not notice a
// gap.
const MessageRegistrar registrar{&ChatContent::Info,   &ChatRecord::Info,          &LoginChatReq::Info,
                                 &LoginChatResp::Info, &CheckChatContentReq::Info, &CheckChatContentResp::Info,
                                 &ChatZoneReq::Info,   &ChatAllReq::Info,          &ChatVipReq::Info,
                                 &ChatLegionReq::Info, &ChatPrivateReq::Info,      &CheckChatReq::Info,
                                 &CheckChatResp::Info};
} // namespace chat_bus_records
} // namespace zev
