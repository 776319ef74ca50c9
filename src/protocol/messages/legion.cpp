/*
 * Describes the legion requests, replies and nested records to the protocol layer, and gives some
 * of the records their copy logic. Every `Info()` returns a descriptor that ties field numbers to
 * members, and the registrar at the end takes the address of each of these functions. The copy
 * methods overwrite an existing record from another one, some through a shared helper and some
 * field by field, so a new member may need work in its table and in its copy method.
 * `checkIsApplied` is the exception: it derives a flag locally from a list of ids.
 */
#include "protocol/messages/legion.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

namespace zev
{
// The descriptor is a function-local static: it is built on the first call, that initialisation is
// thread-safe, and later calls return the same object, so callers may keep the reference.
// `isApplied` has no entry here because `checkIsApplied` works it out locally from an id list.
const MessageInfo& ZevLegion::Info()
{
    using M = ZevLegion;
    // Each inner brace pair is one field: its number, then its member. `ZEV_MEMBER` is given only
    // the member name, so the class comes from the alias `M`; a table pasted into another `Info()`
    // needs that alias and the `Describe` argument to name the new type.
    static const MessageInfo info = Describe<M>("ZevLegion", {
                                                                 {1, ZEV_MEMBER(id)},
                                                                 {2, ZEV_MEMBER(name)},
                                                                 {3, ZEV_MEMBER(level)},
                                                                 {4, ZEV_MEMBER(member)},
                                                                 {5, ZEV_MEMBER(maxMember)},
                                                                 {6, ZEV_MEMBER(cheifId)},
                                                                 {7, ZEV_MEMBER(cheifName)},
                                                             });
    return info;
}

// The longest table here. Related fields are not always neighbours: the counts and values of the
// three donation kinds take 13 to 18, while their `Exp` members sit at 21 to 23. Regrouping them
// by renumbering would change the number under which existing members are described, so a new
// field is best added with the next free number, 25.
const MessageInfo& ZevLegionInfo::Info()
{
    using M = ZevLegionInfo;
    static const MessageInfo info = Describe<M>("ZevLegionInfo", {
                                                                     {1, ZEV_MEMBER(id)},
                                                                     {2, ZEV_MEMBER(name)},
                                                                     {3, ZEV_MEMBER(flag)},
                                                                     {4, ZEV_MEMBER(member)},
                                                                     {5, ZEV_MEMBER(maxMember)},
                                                                     {6, ZEV_MEMBER(needLevel)},
                                                                     {7, ZEV_MEMBER(level)},
                                                                     {8, ZEV_MEMBER(maxLevel)},
                                                                     {9, ZEV_MEMBER(currentExp)},
                                                                     {10, ZEV_MEMBER(nextExp)},
                                                                     {11, ZEV_MEMBER(declaration)},
                                                                     {12, ZEV_MEMBER(hasApply)},
                                                                     {13, ZEV_MEMBER(donate1SilverCount)},
                                                                     {14, ZEV_MEMBER(donate1Val)},
                                                                     {15, ZEV_MEMBER(donate2SilverCount)},
                                                                     {16, ZEV_MEMBER(donate2Val)},
                                                                     {17, ZEV_MEMBER(donate3GoldCount)},
                                                                     {18, ZEV_MEMBER(donate3Val)},
                                                                     {19, ZEV_MEMBER(hasSendMail)},
                                                                     {20, ZEV_MEMBER(addLegionCond)},
                                                                     {21, ZEV_MEMBER(donate1Exp)},
                                                                     {22, ZEV_MEMBER(donate2Exp)},
                                                                     {23, ZEV_MEMBER(donate3Exp)},
                                                                     {24, ZEV_MEMBER(dailyLimitExp)},
                                                                 });
    return info;
}

// Field 1 is the `legion` member, and the other four stand beside it. None of those four names
// occurs in the table of `ZevLegion`, so code that holds only a `ZevLegion` cannot get them from
// there.
const MessageInfo& ZevLegionDetail::Info()
{
    using M = ZevLegionDetail;
    static const MessageInfo info = Describe<M>("ZevLegionDetail", {
                                                                       {1, ZEV_MEMBER(legion)},
                                                                       {2, ZEV_MEMBER(needLevel)},
                                                                       {3, ZEV_MEMBER(cond)},
                                                                       {4, ZEV_MEMBER(flag)},
                                                                       {5, ZEV_MEMBER(declaration)},
                                                                   });
    return info;
}

// With a single field the double braces are still needed: the outer pair is the list and the inner
// pair its one entry.
const MessageInfo& ZevPacket::Info()
{
    using M = ZevPacket;
    static const MessageInfo info = Describe<M>("ZevPacket", {
                                                                 {1, ZEV_MEMBER(id)},
                                                             });
    return info;
}

// These nine fields are the same nine that `CopyFrom` below handles by name. The two lists are
// kept by hand, so a field added only here would be described but would keep its old value after a
// copy.
const MessageInfo& ZevLegionMember::Info()
{
    using M = ZevLegionMember;
    static const MessageInfo info = Describe<M>("ZevLegionMember", {
                                                                       {1, ZEV_MEMBER(playerId)},
                                                                       {2, ZEV_MEMBER(nickName)},
                                                                       {3, ZEV_MEMBER(level)},
                                                                       {4, ZEV_MEMBER(memberType)},
                                                                       {5, ZEV_MEMBER(loginTime)},
                                                                       {6, ZEV_MEMBER(headTexture)},
                                                                       {7, ZEV_MEMBER(packets)},
                                                                       {8, ZEV_MEMBER(todayDonate)},
                                                                       {9, ZEV_MEMBER(weekDonate)},
                                                                   });
    return info;
}

// `memberType` and `todayDonate` are also in the `ZevLegionMember` table, under 4 and 8 there and
// 6 and 8 here. They are separate members of separate records, so updating one record does not
// update the other.
const MessageInfo& ZevSelfInfo::Info()
{
    using M = ZevSelfInfo;
    static const MessageInfo info = Describe<M>("ZevSelfInfo", {
                                                                   {1, ZEV_MEMBER(enableBattle)},
                                                                   {2, ZEV_MEMBER(enableBoss)},
                                                                   {3, ZEV_MEMBER(enableStore)},
                                                                   {4, ZEV_MEMBER(enableDonate)},
                                                                   {5, ZEV_MEMBER(enableTech)},
                                                                   {6, ZEV_MEMBER(memberType)},
                                                                   {7, ZEV_MEMBER(hasDonate)},
                                                                   {8, ZEV_MEMBER(todayDonate)},
                                                                   {9, ZEV_MEMBER(todayBattleCount)},
                                                                   {10, ZEV_MEMBER(maxBattleCount)},
                                                               });
    return info;
}

// `appliedIds` has the name of the list that `ZevLegion::checkIsApplied` takes as its argument.
// That method does not look the list up itself; whoever calls it has to pass the ids in.
const MessageInfo& ZevAddLegionInfo::Info()
{
    using M = ZevAddLegionInfo;
    static const MessageInfo info = Describe<M>("ZevAddLegionInfo", {
                                                                        {1, ZEV_MEMBER(maxApplyCount)},
                                                                        {2, ZEV_MEMBER(appliedIds)},
                                                                        {3, ZEV_MEMBER(legionId)},
                                                                        {4, ZEV_MEMBER(legionName)},
                                                                        {5, ZEV_MEMBER(createMoney)},
                                                                    });
    return info;
}

// All four names also occur in `ZevLegionMember`, but the numbers agree only for the first three:
// `headTexture` is 4 here and 6 there. The tables are therefore not interchangeable, even for the
// fields they share.
const MessageInfo& ZevApplyRecord::Info()
{
    using M = ZevApplyRecord;
    static const MessageInfo info = Describe<M>("ZevApplyRecord", {
                                                                      {1, ZEV_MEMBER(playerId)},
                                                                      {2, ZEV_MEMBER(nickName)},
                                                                      {3, ZEV_MEMBER(level)},
                                                                      {4, ZEV_MEMBER(headTexture)},
                                                                  });
    return info;
}

// The descriptor name repeats the C++ type name exactly, so it has no `Zev` prefix.
// `LegionAddReq`, `LegionSetReq` and `LegionSetResp` are the other types here named this way.
const MessageInfo& IsInLegionResp::Info()
{
    using M = IsInLegionResp;
    static const MessageInfo info = Describe<M>("IsInLegionResp", {
                                                                      {1, ZEV_MEMBER(isInLegion)},
                                                                      {2, ZEV_MEMBER(legionId)},
                                                                  });
    return info;
}

// `selfInfo` and `myInfo` are two distinct members with their own numbers, 2 and 4. Take care not
// to swap them when editing, since the names alone are easy to confuse.
const MessageInfo& ZevInitLegionInfo::Info()
{
    using M = ZevInitLegionInfo;
    static const MessageInfo info = Describe<M>("ZevInitLegionInfo", {
                                                                         {1, ZEV_MEMBER(legionInfo)},
                                                                         {2, ZEV_MEMBER(selfInfo)},
                                                                         {3, ZEV_MEMBER(members)},
                                                                         {4, ZEV_MEMBER(myInfo)},
                                                                     });
    return info;
}

// Field numbers have meaning only inside their own table. `legionInfo` shows this: it is 2 here, 1
// in `ZevInitLegionInfo` and 3 in `ZevInitLegionResp`, so a number cannot be carried over from one
// message to another by name.
const MessageInfo& ZevAddLegionResp::Info()
{
    using M = ZevAddLegionResp;
    static const MessageInfo info = Describe<M>("ZevAddLegionResp", {
                                                                        {1, ZEV_MEMBER(legions)},
                                                                        {2, ZEV_MEMBER(legionInfo)},
                                                                        {3, ZEV_MEMBER(detail)},
                                                                    });
    return info;
}

// `addLegion` and `legionInfo` have separate entries next to the `isLegion` flag. The table states
// no link between the flag and the two members, so any rule about which of them is filled has to
// be kept by the code that uses the message.
const MessageInfo& ZevInitLegionResp::Info()
{
    using M = ZevInitLegionResp;
    static const MessageInfo info = Describe<M>("ZevInitLegionResp", {
                                                                         {1, ZEV_MEMBER(isLegion)},
                                                                         {2, ZEV_MEMBER(addLegion)},
                                                                         {3, ZEV_MEMBER(legionInfo)},
                                                                         {4, ZEV_MEMBER(remainingTime)},
                                                                     });
    return info;
}

// The id is called `legionId` here and in `LegionAddReq`, while the requests from
// `ZevLegionApplyReq` down to `ZevLegionPacketReq` call theirs `armyId`. The macro needs the exact
// member name, so check which of the two a struct uses before copying an entry.
const MessageInfo& ZevLegionDetailReq::Info()
{
    using M = ZevLegionDetailReq;
    static const MessageInfo info = Describe<M>("ZevLegionDetailReq", {
                                                                          {1, ZEV_MEMBER(legionId)},
                                                                      });
    return info;
}

// One member is itself called `info`, like the local static. Inside the initialiser a bare `info`
// already means the local being defined, so the member can only be reached through its class,
// which is why it has to go through `ZEV_MEMBER`.
const MessageInfo& ZevLegionDetailResp::Info()
{
    using M = ZevLegionDetailResp;
    static const MessageInfo info = Describe<M>("ZevLegionDetailResp", {
                                                                           {1, ZEV_MEMBER(detail)},
                                                                           {2, ZEV_MEMBER(info)},
                                                                       });
    return info;
}

// The table is identical to that of `ZevLegionDetailReq`. Only the type argument and the name
// string tell the two descriptors apart, so both must be changed together when one function is
// used as the pattern for another.
const MessageInfo& LegionAddReq::Info()
{
    using M = LegionAddReq;
    static const MessageInfo info = Describe<M>("LegionAddReq", {
                                                                    {1, ZEV_MEMBER(legionId)},
                                                                });
    return info;
}

// `status` is number 2 here and in `ZevLegionApplyResp`, and number 1 in every other table of this
// group that has it. Code that handles replies generically cannot assume that the first field is
// the status. The member `info` shares its name with the local static, as in
// `ZevLegionDetailResp`.
const MessageInfo& ZevLegionAddResp::Info()
{
    using M = ZevLegionAddResp;
    static const MessageInfo info = Describe<M>("ZevLegionAddResp", {
                                                                        {1, ZEV_MEMBER(info)},
                                                                        {2, ZEV_MEMBER(status)},
                                                                        {3, ZEV_MEMBER(level)},
                                                                    });
    return info;
}

// The member is spelled `decalaration` here and in `ZevChangeDecReq`, but `declaration` in
// `ZevLegionInfo`, `ZevLegionDetail` and `LegionSetReq`. Each entry has to match its own struct,
// so a rename must touch the struct and the table at once.
const MessageInfo& ZevCreateLegionReq::Info()
{
    using M = ZevCreateLegionReq;
    static const MessageInfo info = Describe<M>("ZevCreateLegionReq", {
                                                                          {1, ZEV_MEMBER(name)},
                                                                          {2, ZEV_MEMBER(flag)},
                                                                          {3, ZEV_MEMBER(decalaration)},
                                                                      });
    return info;
}

// `playerInfo` comes back in four replies, each time under another number: 2 here, 5 in
// `ZevDonateResp`, 7 in `ZevLegionPacketResp` and 3 in `ZevLegionBattleResp`.
const MessageInfo& ZevCreateLegionResp::Info()
{
    using M = ZevCreateLegionResp;
    static const MessageInfo info = Describe<M>("ZevCreateLegionResp", {
                                                                           {1, ZEV_MEMBER(status)},
                                                                           {2, ZEV_MEMBER(playerInfo)},
                                                                           {3, ZEV_MEMBER(legionId)},
                                                                       });
    return info;
}

// `playerId` as 1 and `armyId` as 2 is the usual opening of the requests that follow.
// `ZevApprovalApplyReq`, `ZevSendMailReq`, `ZevDonateReq` and `ZevLegionBattleReq` depart from it,
// so look at the table before relying on it.
const MessageInfo& ZevLegionApplyReq::Info()
{
    using M = ZevLegionApplyReq;
    static const MessageInfo info = Describe<M>("ZevLegionApplyReq", {
                                                                         {1, ZEV_MEMBER(playerId)},
                                                                         {2, ZEV_MEMBER(armyId)},
                                                                     });
    return info;
}

// The payload comes first and `status` second, the reverse of `ZevApprovalApplyResp` just below,
// where `status` is 1.
const MessageInfo& ZevLegionApplyResp::Info()
{
    using M = ZevLegionApplyResp;
    static const MessageInfo info = Describe<M>("ZevLegionApplyResp", {
                                                                          {1, ZEV_MEMBER(records)},
                                                                          {2, ZEV_MEMBER(status)},
                                                                      });
    return info;
}

// `cheifId` takes number 1, which moves `playerId` to 2 and `armyId` to 3. In `ZevLegionApplyReq`
// the same two names are 1 and 2, so the two requests cannot share one table although they belong
// to the same exchange.
const MessageInfo& ZevApprovalApplyReq::Info()
{
    using M = ZevApprovalApplyReq;
    static const MessageInfo info = Describe<M>("ZevApprovalApplyReq", {
                                                                           {1, ZEV_MEMBER(cheifId)},
                                                                           {2, ZEV_MEMBER(playerId)},
                                                                           {3, ZEV_MEMBER(armyId)},
                                                                           {4, ZEV_MEMBER(accept)},
                                                                       });
    return info;
}

// Has the same two entries as `ZevDemoteResp`. They remain separate types with separate
// descriptors, so a field added to one does not appear in the other.
const MessageInfo& ZevApprovalApplyResp::Info()
{
    using M = ZevApprovalApplyResp;
    static const MessageInfo info = Describe<M>("ZevApprovalApplyResp", {
                                                                            {1, ZEV_MEMBER(status)},
                                                                            {2, ZEV_MEMBER(member)},
                                                                        });
    return info;
}

// Carries two player-like ids, `playerId` and `memberId`, under 1 and 3. The first three entries
// match `ZevDemoteReq` and `ZevDimissReq`; `duty` is what this request adds, under 4.
const MessageInfo& ZevAppointReq::Info()
{
    using M = ZevAppointReq;
    static const MessageInfo info = Describe<M>("ZevAppointReq", {
                                                                     {1, ZEV_MEMBER(playerId)},
                                                                     {2, ZEV_MEMBER(armyId)},
                                                                     {3, ZEV_MEMBER(memberId)},
                                                                     {4, ZEV_MEMBER(duty)},
                                                                 });
    return info;
}

// `memberType` is sent beside `member` as a field of its own, although `ZevLegionMember` also has
// a `memberType`. The table does not tie the two values together.
const MessageInfo& ZevAppointResp::Info()
{
    using M = ZevAppointResp;
    static const MessageInfo info = Describe<M>("ZevAppointResp", {
                                                                      {1, ZEV_MEMBER(status)},
                                                                      {2, ZEV_MEMBER(member)},
                                                                      {3, ZEV_MEMBER(memberType)},
                                                                  });
    return info;
}

// Unlike `ZevAppointReq` it has no `duty`, so the request cannot say which rank the member should
// end up with.
const MessageInfo& ZevDemoteReq::Info()
{
    using M = ZevDemoteReq;
    static const MessageInfo info = Describe<M>("ZevDemoteReq", {
                                                                    {1, ZEV_MEMBER(playerId)},
                                                                    {2, ZEV_MEMBER(armyId)},
                                                                    {3, ZEV_MEMBER(memberId)},
                                                                });
    return info;
}

// Has no separate `memberType` as `ZevAppointResp` has; besides the status, `member` is all that
// the reply can deliver.
const MessageInfo& ZevDemoteResp::Info()
{
    using M = ZevDemoteResp;
    static const MessageInfo info = Describe<M>("ZevDemoteResp", {
                                                                     {1, ZEV_MEMBER(status)},
                                                                     {2, ZEV_MEMBER(member)},
                                                                 });
    return info;
}

// Same fields and numbers as `ZevDemoteReq`, so the contents of the two requests cannot tell them
// apart; the message type has to. The spelling `Dimiss` is used in both the type and its name
// string, and the two should stay equal.
const MessageInfo& ZevDimissReq::Info()
{
    using M = ZevDimissReq;
    static const MessageInfo info = Describe<M>("ZevDimissReq", {
                                                                    {1, ZEV_MEMBER(playerId)},
                                                                    {2, ZEV_MEMBER(armyId)},
                                                                    {3, ZEV_MEMBER(memberId)},
                                                                });
    return info;
}

// Only a status comes back, with no `member` as in the appoint and demote replies. A receiver that
// wants to update its member list has to remember which `memberId` it asked about.
const MessageInfo& ZevDimissResp::Info()
{
    using M = ZevDimissResp;
    static const MessageInfo info = Describe<M>("ZevDimissResp", {
                                                                     {1, ZEV_MEMBER(status)},
                                                                 });
    return info;
}

// There is no `memberId`, in contrast to `ZevDimissReq`: the only person this request can name is
// `playerId`.
const MessageInfo& ZevQuitReq::Info()
{
    using M = ZevQuitReq;
    static const MessageInfo info = Describe<M>("ZevQuitReq", {
                                                                  {1, ZEV_MEMBER(playerId)},
                                                                  {2, ZEV_MEMBER(armyId)},
                                                              });
    return info;
}

// As with `ZevDimissResp`, the reply says nothing but the status, so any other change on the
// receiving side has to come from what it already knows.
const MessageInfo& ZevQuitResp::Info()
{
    using M = ZevQuitResp;
    static const MessageInfo info = Describe<M>("ZevQuitResp", {
                                                                   {1, ZEV_MEMBER(status)},
                                                               });
    return info;
}

// Four settings travel together after the two ids. The numbers differ from those in
// `ZevLegionInfo` even where the names agree: `needLevel` is 5 here and 6 there, `declaration` is
// 6 here and 11 there, and only `flag` is 3 in both.
const MessageInfo& LegionSetReq::Info()
{
    using M = LegionSetReq;
    static const MessageInfo info = Describe<M>("LegionSetReq", {
                                                                    {1, ZEV_MEMBER(playerId)},
                                                                    {2, ZEV_MEMBER(armyId)},
                                                                    {3, ZEV_MEMBER(flag)},
                                                                    {4, ZEV_MEMBER(addCond)},
                                                                    {5, ZEV_MEMBER(needLevel)},
                                                                    {6, ZEV_MEMBER(declaration)},
                                                                });
    return info;
}

// The second field is named `legion`, while `ZevChangeDecResp` and `ZevDonateResp` use
// `legionInfo` for the same number. Code written for one of these replies does not compile against
// the other without changing the member name.
const MessageInfo& LegionSetResp::Info()
{
    using M = LegionSetResp;
    static const MessageInfo info = Describe<M>("LegionSetResp", {
                                                                     {1, ZEV_MEMBER(status)},
                                                                     {2, ZEV_MEMBER(legion)},
                                                                 });
    return info;
}

// Covers the text alone, whereas `LegionSetReq` carries its text together with the flag, condition
// and level. The text is number 3 here and 6 there.
const MessageInfo& ZevChangeDecReq::Info()
{
    using M = ZevChangeDecReq;
    static const MessageInfo info = Describe<M>("ZevChangeDecReq", {
                                                                       {1, ZEV_MEMBER(playerId)},
                                                                       {2, ZEV_MEMBER(armyId)},
                                                                       {3, ZEV_MEMBER(decalaration)},
                                                                   });
    return info;
}

// `legionInfo` is a whole member of its own and not just the changed text, so the reply has room
// for more than the request sent.
const MessageInfo& ZevChangeDecResp::Info()
{
    using M = ZevChangeDecResp;
    static const MessageInfo info = Describe<M>("ZevChangeDecResp", {
                                                                        {1, ZEV_MEMBER(status)},
                                                                        {2, ZEV_MEMBER(legionInfo)},
                                                                    });
    return info;
}

// Opens with `sender` instead of the usual `playerId`, and `armyId` comes last as 5. Entries
// copied from a neighbouring request would therefore collide with `title` at 2.
const MessageInfo& ZevSendMailReq::Info()
{
    using M = ZevSendMailReq;
    static const MessageInfo info = Describe<M>("ZevSendMailReq", {
                                                                      {1, ZEV_MEMBER(sender)},
                                                                      {2, ZEV_MEMBER(title)},
                                                                      {3, ZEV_MEMBER(abs)},
                                                                      {4, ZEV_MEMBER(content)},
                                                                      {5, ZEV_MEMBER(armyId)},
                                                                  });
    return info;
}

// `hasSendMail` also exists in `ZevLegionInfo`, under 19. Having it here lets a receiver refresh
// that flag without being sent the whole legion record again.
const MessageInfo& ZevSendMailResp::Info()
{
    using M = ZevSendMailResp;
    static const MessageInfo info = Describe<M>("ZevSendMailResp", {
                                                                       {1, ZEV_MEMBER(status)},
                                                                       {2, ZEV_MEMBER(hasSendMail)},
                                                                   });
    return info;
}

// The same two entries as `ZevLegionApplyReq` and `ZevQuitReq`. There is no page or range field,
// so a request cannot ask for part of the log.
const MessageInfo& ZevLegionLogReq::Info()
{
    using M = ZevLegionLogReq;
    static const MessageInfo info = Describe<M>("ZevLegionLogReq", {
                                                                       {1, ZEV_MEMBER(playerId)},
                                                                       {2, ZEV_MEMBER(armyId)},
                                                                   });
    return info;
}

// One log line as a pair of `date` and `content`; neither a player id nor an entry id is included,
// so a line cannot be traced back through its fields.
const MessageInfo& ZevLegionLogVal::Info()
{
    using M = ZevLegionLogVal;
    static const MessageInfo info = Describe<M>("ZevLegionLogVal", {
                                                                       {1, ZEV_MEMBER(date)},
                                                                       {2, ZEV_MEMBER(content)},
                                                                   });
    return info;
}

// Reports its outcome as `success` under number 2. It is the only reply here that uses this name,
// so code that looks for `status` will not find one in this message.
const MessageInfo& ZevLegionLogResp::Info()
{
    using M = ZevLegionLogResp;
    static const MessageInfo info = Describe<M>("ZevLegionLogResp", {
                                                                        {1, ZEV_MEMBER(logs)},
                                                                        {2, ZEV_MEMBER(success)},
                                                                    });
    return info;
}

// `donateType` sits between the two ids and pushes `armyId` to 3. `ZevLegionInfo` numbers its
// donation members 1 to 3, but this table sets no range for the type.
const MessageInfo& ZevDonateReq::Info()
{
    using M = ZevDonateReq;
    static const MessageInfo info = Describe<M>("ZevDonateReq", {
                                                                    {1, ZEV_MEMBER(playerId)},
                                                                    {2, ZEV_MEMBER(donateType)},
                                                                    {3, ZEV_MEMBER(armyId)},
                                                                });
    return info;
}

// One donation can touch several records, and the reply has a slot for each: the legion, the
// player's own standing, the member entry and the player. Sending them together lets a receiver
// update all of them from a single message.
const MessageInfo& ZevDonateResp::Info()
{
    using M = ZevDonateResp;
    static const MessageInfo info = Describe<M>("ZevDonateResp", {
                                                                     {1, ZEV_MEMBER(status)},
                                                                     {2, ZEV_MEMBER(legionInfo)},
                                                                     {3, ZEV_MEMBER(selfInfo)},
                                                                     {4, ZEV_MEMBER(member)},
                                                                     {5, ZEV_MEMBER(playerInfo)},
                                                                 });
    return info;
}

// Needs two ids to point at a packet, `memberId` and `packetId`, in addition to the `playerId` and
// `armyId` of the request itself.
const MessageInfo& ZevLegionPacketReq::Info()
{
    using M = ZevLegionPacketReq;
    static const MessageInfo info = Describe<M>("ZevLegionPacketReq", {
                                                                          {1, ZEV_MEMBER(playerId)},
                                                                          {2, ZEV_MEMBER(armyId)},
                                                                          {3, ZEV_MEMBER(memberId)},
                                                                          {4, ZEV_MEMBER(packetId)},
                                                                      });
    return info;
}

// `gold` is number 3 here and also number 3 in `ZevLegionPacketResp`. They are members of
// different records, one in a log entry and one in the reply.
const MessageInfo& ZevLegionPacketLog::Info()
{
    using M = ZevLegionPacketLog;
    static const MessageInfo info = Describe<M>("ZevLegionPacketLog", {
                                                                          {1, ZEV_MEMBER(playerId)},
                                                                          {2, ZEV_MEMBER(nickName)},
                                                                          {3, ZEV_MEMBER(gold)},
                                                                      });
    return info;
}

// Keeps two amounts apart, `gold` as 3 and `totalGold` as 8, and likewise two counts,
// `pickedCount` as 4 and `allCount` as 5. The members of each pair are easy to mix up, and a
// swapped number would still compile if their types match.
const MessageInfo& ZevLegionPacketResp::Info()
{
    using M = ZevLegionPacketResp;
    static const MessageInfo info = Describe<M>("ZevLegionPacketResp", {
                                                                           {1, ZEV_MEMBER(status)},
                                                                           {2, ZEV_MEMBER(member)},
                                                                           {3, ZEV_MEMBER(gold)},
                                                                           {4, ZEV_MEMBER(pickedCount)},
                                                                           {5, ZEV_MEMBER(allCount)},
                                                                           {6, ZEV_MEMBER(logs)},
                                                                           {7, ZEV_MEMBER(playerInfo)},
                                                                           {8, ZEV_MEMBER(totalGold)},
                                                                       });
    return info;
}

// `oppId` is the whole request: it carries neither `playerId` nor `armyId`, so whoever handles it
// must know the asking side from elsewhere.
const MessageInfo& ZevLegionBattleReq::Info()
{
    using M = ZevLegionBattleReq;
    static const MessageInfo info = Describe<M>("ZevLegionBattleReq", {
                                                                          {1, ZEV_MEMBER(oppId)},
                                                                      });
    return info;
}

// `selfInfo` is part of the reply, and the `ZevSelfInfo` table holds `todayBattleCount` and
// `maxBattleCount`, the counters that a battle would concern.
const MessageInfo& ZevLegionBattleResp::Info()
{
    using M = ZevLegionBattleResp;
    static const MessageInfo info = Describe<M>("ZevLegionBattleResp", {
                                                                           {1, ZEV_MEMBER(status)},
                                                                           {2, ZEV_MEMBER(selfInfo)},
                                                                           {3, ZEV_MEMBER(playerInfo)},
                                                                           {4, ZEV_MEMBER(levelInfo)},
                                                                       });
    return info;
}

// Stores its answer in `isApplied` and returns nothing, so it must run after `id` has been filled
// and again whenever the list changes. With `id` 7 and the list 3, 7, 9 it stops at the second
// element with true; with 3, 9 or an empty list it ends with false.
void ZevLegion::checkIsApplied(const List<int32_t>& appliedIds)
{
    // Cleared first because the loop only ever sets the flag to true; without this, a record
    // checked earlier against another list would keep its old result.
    isApplied = false;
    for (const int32_t applied : appliedIds)
        if (applied == id)
        {
            // One match settles the question, so duplicates in the list make no difference and the
            // rest need not be read.
            isApplied = true;
            return;
        }
}

// Overwrites this record in place instead of replacing it, so code that already holds a reference
// to it sees the new values. The member-by-member work is left to the shared helper, which spares
// this long record a list of assignments.
void ZevLegionInfo::CopyFrom(const Ref<ZevLegionInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

// Goes through the same helper as `ZevLegionInfo`, so no field name appears here even though the
// record is tiny.
void ZevPacket::CopyFrom(const Ref<ZevPacket>& sou)
{
    CopyEveryMember(*this, sou);
}

// Written out by hand, unlike the copies that use `CopyEveryMember`, with `packets` treated
// differently from the plain fields. A new member therefore needs a line here.
void ZevLegionMember::CopyFrom(const Ref<ZevLegionMember>& sou)
{
    // The check comes before any assignment, so when it fails the target keeps all its old values
    // and is never left half copied. The name string tells the helper which record type is being
    // copied.
    if (!CopySourcePresent(sou.get(), "ZevLegionMember"))
        return;
    playerId = sou->playerId;
    nickName = sou->nickName;
    level = sou->level;
    memberType = sou->memberType;
    loginTime = sou->loginTime;
    headTexture = sou->headTexture;
    // Handed to a helper instead of assigned. A plain assignment of a list would leave both
    // records using one list object, as happens with `rewardItems` in
    // `ZevPackageItemInfo::CopyFrom`, and a later change through one would show in the other.
    CopyCloned(packets, sou->packets);
    todayDonate = sou->todayDonate;
    weekDonate = sou->weekDonate;
}

// Like `ZevLegionInfo`, hands the whole record to the helper; nothing here treats one of the
// permission flags or counters differently from the rest.
void ZevSelfInfo::CopyFrom(const Ref<ZevSelfInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

// Transfers the application limit, the list of ids and `legionId`. Members not named in the body
// keep the values that the target had before the call.
void ZevAddLegionInfo::CopyFrom(const Ref<ZevAddLegionInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevAddLegionInfo"))
        return;
    maxApplyCount = sou->maxApplyCount;
    // Passes the target's list to the helper along with the source's, instead of assigning one
    // handle to the other, which would make both records share a single list.
    CopyRefilled(appliedIds, sou->appliedIds);
    legionId = sou->legionId;
}

namespace legion_records
{
// Lists every `Info()` defined above, in the same order, which makes an omission easy to spot. The
// functions are passed by address, not called here. The enclosing namespace keeps this `registrar`
// from clashing with the one for the inventory messages if both sources end up in one translation
// unit.
const MessageRegistrar registrar{
    &ZevLegion::Info,           &ZevLegionInfo::Info,        &ZevLegionDetail::Info,    &ZevPacket::Info,
    &ZevLegionMember::Info,     &ZevSelfInfo::Info,          &ZevAddLegionInfo::Info,   &ZevApplyRecord::Info,
    &IsInLegionResp::Info,      &ZevInitLegionInfo::Info,    &ZevAddLegionResp::Info,   &ZevInitLegionResp::Info,
    &ZevLegionDetailReq::Info,  &ZevLegionDetailResp::Info,  &LegionAddReq::Info,       &ZevLegionAddResp::Info,
    &ZevCreateLegionReq::Info,  &ZevCreateLegionResp::Info,  &ZevLegionApplyReq::Info,  &ZevLegionApplyResp::Info,
    &ZevApprovalApplyReq::Info, &ZevApprovalApplyResp::Info, &ZevAppointReq::Info,      &ZevAppointResp::Info,
    &ZevDemoteReq::Info,        &ZevDemoteResp::Info,        &ZevDimissReq::Info,       &ZevDimissResp::Info,
    &ZevQuitReq::Info,          &ZevQuitResp::Info,          &LegionSetReq::Info,       &LegionSetResp::Info,
    &ZevChangeDecReq::Info,     &ZevChangeDecResp::Info,     &ZevSendMailReq::Info,     &ZevSendMailResp::Info,
    &ZevLegionLogReq::Info,     &ZevLegionLogVal::Info,      &ZevLegionLogResp::Info,   &ZevDonateReq::Info,
    &ZevDonateResp::Info,       &ZevLegionPacketReq::Info,   &ZevLegionPacketLog::Info, &ZevLegionPacketResp::Info,
    &ZevLegionBattleReq::Info,  &ZevLegionBattleResp::Info};
} // namespace legion_records
} // namespace zev
