#include "protocol/messages/social_records.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/bonds.h"

namespace zev
{
const MessageInfo& SearchingInfo::Info()
{
    static const MessageInfo info = Describe<SearchingInfo>("SearchingInfo");
    return info;
}

const MessageInfo& Descendant::Info()
{
    using M = Descendant;
    static const MessageInfo info = Describe<M>("Descendant", {
        {1, &M::id},
        {2, &M::sex},
        {3, &M::name},
        {4, &M::stageInfo},
        {5, &M::qulity},
        {6, &M::qulityValue},
        {7, &M::aptitude},
        {8, &M::searchingInfo},
        {9, &M::partner},
        {10, &M::monther},
        {11, &M::master},
        {12, &M::ownerName},
        {13, &M::isLeaveMaster},
    });
    return info;
}

const MessageInfo& DescendantDetail::Info()
{
    using M = DescendantDetail;
    static const MessageInfo info = Describe<M>("DescendantDetail", {
        {1, &M::id},
        {2, &M::sex},
    });
    return info;
}

const MessageInfo& GiftItem::Info()
{
    using M = GiftItem;
    static const MessageInfo info = Describe<M>("GiftItem", {
        {1, &M::giftId},
        {2, &M::count},
        {3, &M::status},
    });
    return info;
}

const MessageInfo& MarriageInfo::Info()
{
    static const MessageInfo info = Describe<MarriageInfo>("MarriageInfo");
    return info;
}

const MessageInfo& MarriageGeneraldata::Info()
{
    using M = MarriageGeneraldata;
    static const MessageInfo info = Describe<M>("MarriageGeneraldata", {
        {1, &M::searchFloat},
        {2, &M::publishCostList},
        {3, &M::marriageInfoList},
    });
    return info;
}

const MessageInfo& PrestigeInfo::Info()
{
    using M = PrestigeInfo;
    static const MessageInfo info = Describe<M>("PrestigeInfo", {
        {1, &M::prestige},
        {2, &M::crit},
        {3, &M::defCrit},
    });
    return info;
}

const MessageInfo& TrainBook::Info()
{
    static const MessageInfo info = Describe<TrainBook>("TrainBook");
    return info;
}

const MessageInfo& TrainBookInfo::Info()
{
    using M = TrainBookInfo;
    static const MessageInfo info = Describe<M>("TrainBookInfo", {
        {1, &M::trainCount},
        {2, &M::maxTrainCount},
        {3, &M::buyTrainCount},
        {4, &M::trainBook},
        {5, &M::leaveRecoverTime},
    });
    return info;
}

const MessageInfo& AfterSwornInfo::Info()
{
    static const MessageInfo info = Describe<AfterSwornInfo>("AfterSwornInfo");
    return info;
}

void AfterSwornInfo::CopyFrom(const Ref<AfterSwornInfo>& val)
{
    if (!CopySourcePresent(val.get(), "AfterSwornInfo"))
        return;
    CopyCloned(addProperties, val->addProperties);
    CopyCloned(biographies, val->biographies);
}

namespace
{
const MessageRegistrar registrar{
    &SearchingInfo::Info,
    &Descendant::Info,
    &DescendantDetail::Info,
    &GiftItem::Info,
    &MarriageInfo::Info,
    &MarriageGeneraldata::Info,
    &PrestigeInfo::Info,
    &TrainBook::Info,
    &TrainBookInfo::Info,
    &AfterSwornInfo::Info};
} // namespace
} // namespace zev
