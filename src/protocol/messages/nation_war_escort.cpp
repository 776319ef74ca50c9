#include "protocol/messages/nation_war_escort.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

namespace zev
{
const MessageInfo& ZevHuBaoItem::Info()
{
    using M = ZevHuBaoItem;
    static const MessageInfo info = Describe<M>("ZevHuBaoItem", {
                                                                    {1, &M::pos},
                                                                    {2, &M::status},
                                                                    {3, &M::type},
                                                                    {4, &M::grade},
                                                                    {5, &M::leaveTime},
                                                                    {6, &M::gold},
                                                                    {7, &M::val},
                                                                    {8, &M::vipLevel},
                                                                    {9, &M::formation},
                                                                });
    return info;
}

const MessageInfo& ZevHuBaoResp::Info()
{
    using M = ZevHuBaoResp;
    static const MessageInfo info = Describe<M>("ZevHuBaoResp", {
                                                                    {1, &M::robPower},
                                                                    {2, &M::maxRobPower},
                                                                    {3, &M::searchMoney},
                                                                    {4, &M::unlockLevel},
                                                                    {5, &M::items},
                                                                    {6, &M::formation},
                                                                });
    return info;
}

const MessageInfo& ZevHuSongItem::Info()
{
    using M = ZevHuSongItem;
    static const MessageInfo info = Describe<M>("ZevHuSongItem", {
                                                                     {1, &M::type},
                                                                     {2, &M::grade},
                                                                     {3, &M::hour},
                                                                 });
    return info;
}

const MessageInfo& ZevInitHuBaoResp::Info()
{
    using M = ZevInitHuBaoResp;
    static const MessageInfo info = Describe<M>("ZevInitHuBaoResp", {
                                                                        {1, &M::resp},
                                                                        {2, &M::items},
                                                                    });
    return info;
}

const MessageInfo& ZevHuBaoReq::Info()
{
    using M = ZevHuBaoReq;
    static const MessageInfo info = Describe<M>("ZevHuBaoReq", {
                                                                   {1, &M::playerId},
                                                               });
    return info;
}

const MessageInfo& ZevStartHuSongReq::Info()
{
    using M = ZevStartHuSongReq;
    static const MessageInfo info = Describe<M>("ZevStartHuSongReq", {
                                                                         {1, &M::wuJiangs},
                                                                         {2, &M::pos},
                                                                         {3, &M::type},
                                                                         {4, &M::grade},
                                                                         {5, &M::wiseSkillIds},
                                                                         {6, &M::bossID},
                                                                     });
    return info;
}

const MessageInfo& ZevEndHuSongResp::Info()
{
    using M = ZevEndHuSongResp;
    static const MessageInfo info = Describe<M>("ZevEndHuSongResp", {
                                                                        {1, &M::success},
                                                                        {2, &M::item},
                                                                    });
    return info;
}

const MessageInfo& ZevHuBaoRewardReq::Info()
{
    using M = ZevHuBaoRewardReq;
    static const MessageInfo info = Describe<M>("ZevHuBaoRewardReq", {
                                                                         {1, &M::pos},
                                                                     });
    return info;
}

const MessageInfo& ZevHuBaoRewardResp::Info()
{
    using M = ZevHuBaoRewardResp;
    static const MessageInfo info = Describe<M>("ZevHuBaoRewardResp", {
                                                                          {1, &M::success},
                                                                          {2, &M::rewardGold},
                                                                          {3, &M::rewardVal},
                                                                          {4, &M::item},
                                                                          {5, &M::playerInfo},
                                                                          {6, &M::packageItem},
                                                                      });
    return info;
}

const MessageInfo& ZevHuBaoSearchReq::Info()
{
    using M = ZevHuBaoSearchReq;
    static const MessageInfo info = Describe<M>("ZevHuBaoSearchReq", {
                                                                         {1, &M::playerId},
                                                                     });
    return info;
}

const MessageInfo& ZevHuBaoSearchResp::Info()
{
    using M = ZevHuBaoSearchResp;
    static const MessageInfo info = Describe<M>("ZevHuBaoSearchResp", {
                                                                          {1, &M::success},
                                                                          {2, &M::searchMoney},
                                                                          {3, &M::type},
                                                                          {4, &M::canRobVal},
                                                                          {5, &M::oppInfo},
                                                                          {6, &M::playerInfo},
                                                                      });
    return info;
}

const MessageInfo& ZevHuBaoBattleEndReq::Info()
{
    using M = ZevHuBaoBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevHuBaoBattleEndReq", {
                                                                            {1, &M::playerId},
                                                                            {2, &M::isWin},
                                                                        });
    return info;
}

const MessageInfo& ZevHuBaoBattleEndResp::Info()
{
    using M = ZevHuBaoBattleEndResp;
    static const MessageInfo info = Describe<M>("ZevHuBaoBattleEndResp", {
                                                                             {1, &M::isWin},
                                                                             {2, &M::type},
                                                                             {3, &M::val},
                                                                             {4, &M::gold},
                                                                             {5, &M::resp},
                                                                             {6, &M::playerInfo},
                                                                             {7, &M::items},
                                                                         });
    return info;
}

const MessageInfo& ZevRobRecordReq::Info()
{
    using M = ZevRobRecordReq;
    static const MessageInfo info = Describe<M>("ZevRobRecordReq", {
                                                                       {1, &M::count},
                                                                   });
    return info;
}

const MessageInfo& ZevRobRecord::Info()
{
    using M = ZevRobRecord;
    static const MessageInfo info = Describe<M>("ZevRobRecord", {
                                                                    {1, &M::playerId},
                                                                    {2, &M::isWin},
                                                                    {3, &M::time},
                                                                    {4, &M::nickName},
                                                                    {5, &M::level},
                                                                    {6, &M::type},
                                                                    {7, &M::grade},
                                                                    {8, &M::val},
                                                                    {9, &M::gold},
                                                                    {10, &M::revenged},
                                                                });
    return info;
}

const MessageInfo& ZevRobRecordResp::Info()
{
    using M = ZevRobRecordResp;
    static const MessageInfo info = Describe<M>("ZevRobRecordResp", {
                                                                        {1, &M::robRecords},
                                                                    });
    return info;
}

void ZevHuBaoItem::CopyFrom(const Ref<ZevHuBaoItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHuBaoItem"))
        return;
    pos = sou->pos;
    status = sou->status;
    type = sou->type;
    grade = sou->grade;
    leaveTime = sou->leaveTime;
    gold = sou->gold;
    val = sou->val;
    vipLevel = sou->vipLevel;
    if (sou->formation) // a source read without a formation leaves the receiver's own
        CopyCloned(formation, sou->formation);
}

void ZevHuBaoResp::CopyFrom(const Ref<ZevHuBaoResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevHuBaoResp"))
        return;
    robPower = sou->robPower;
    maxRobPower = sou->maxRobPower;
    searchMoney = sou->searchMoney;
    unlockLevel = sou->unlockLevel;
    if (sou->formation)
        CopyCloned(formation, sou->formation);
    if (items.Count() == 0)
    {
        if (!sou->items.IsNull())
            items = sou->items;
    }
    else if (items.Count() == sou->items.Count())
    {
        for (std::size_t i = 0; i < items.Count(); ++i)
        {
            if (!items[i])
                items[i] = MakeRef<ZevHuBaoItem>();
            if (items[i] != sou->items[i])
                items[i]->CopyFrom(sou->items[i]);
        }
    }
}

void ZevHuSongItem::CopyFrom(const Ref<ZevHuSongItem>& sou)
{
    CopyEveryMember(*this, sou);
}

namespace
{
const MessageRegistrar registrar{
    &ZevHuBaoItem::Info,          &ZevHuBaoResp::Info,      &ZevHuSongItem::Info,      &ZevInitHuBaoResp::Info,
    &ZevHuBaoReq::Info,           &ZevStartHuSongReq::Info, &ZevEndHuSongResp::Info,   &ZevHuBaoRewardReq::Info,
    &ZevHuBaoRewardResp::Info,    &ZevHuBaoSearchReq::Info, &ZevHuBaoSearchResp::Info, &ZevHuBaoBattleEndReq::Info,
    &ZevHuBaoBattleEndResp::Info, &ZevRobRecordReq::Info,   &ZevRobRecord::Info,       &ZevRobRecordResp::Info};
} // namespace
} // namespace zev
