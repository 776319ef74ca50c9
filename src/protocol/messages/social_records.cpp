#include "protocol/messages/social_records.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/equipment.h"

namespace zev
{
const MessageInfo& SearchingInfo::Info()
{
    using M = SearchingInfo;
    static const MessageInfo info = Describe<M>("SearchingInfo", {
        {1, &M::isSearching},
        {2, &M::searchQuality},
        {3, &M::postTimeType},
        {4, &M::leaveShowTime},
        {5, &M::isShowID},
    });
    return info;
}

void SearchingInfo::CopyFrom(const Ref<SearchingInfo>& other)
{
    CopyEveryMember(*this, other);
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
    using M = MarriageInfo;
    static const MessageInfo info = Describe<M>("MarriageInfo", {
        {1, &M::marriageType},
        {2, &M::childType},
        {3, &M::count},
    });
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

TrainBook::TrainBook() : useMat(MakeRef<ZevUseMaterial>()) {}

const MessageInfo& TrainBook::Info()
{
    using M = TrainBook;
    static const MessageInfo info = Describe<M>("TrainBook", {
        {1, &M::bookID},
        {2, &M::unlockVipLevel},
        {3, &M::useMat},
        {4, &M::needGold},
        {5, &M::needSilver},
    });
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

const MessageInfo& Preference::Info()
{
    using M = Preference;
    static const MessageInfo info = Describe<M>("Preference", {
        {1, &M::itemOrTypeID},
        {2, &M::status},
    });
    return info;
}

void Preference::CopyFrom(const Ref<Preference>& other)
{
    CopyEveryMember(*this, other);
}

const MessageInfo& PreferenceInfo::Info()
{
    using M = PreferenceInfo;
    static const MessageInfo info = Describe<M>("PreferenceInfo", {
        {1, &M::likeItems},
        {2, &M::likeTypes},
        {3, &M::hateTypes},
    });
    return info;
}

void PreferenceInfo::CopyFrom(const Ref<PreferenceInfo>& other)
{
    if (!CopySourcePresent(other.get(), "PreferenceInfo"))
        return;
    CopyCloned(likeItems, other->likeItems);
    CopyCloned(likeTypes, other->likeTypes);
    CopyCloned(hateTypes, other->hateTypes);
}

const MessageInfo& AfterSwornInfo::Info()
{
    using M = AfterSwornInfo;
    static const FieldOf<M> fields[] = {
        {1, &M::curSwornLevel},
        {2, &M::maxSwornLevel},
        {3, &M::curSwornExp},
        {4, &M::nextSwornExp},
        {5, &M::addProperties},
        {6, &M::maxDailyDrinkOrSleepCount},
        {7, &M::curDailyDrinkOrSleepCount},
        {8, &M::biographies},
        {9, &M::prefer},
    };
    static const MessageInfo info = Describe<M>("AfterSwornInfo", fields);
    return info;
}

void AfterSwornInfo::CopyFrom(const Ref<AfterSwornInfo>& val)
{
    if (!CopySourcePresent(val.get(), "AfterSwornInfo"))
        return;
    curSwornLevel = val->curSwornLevel;
    maxSwornLevel = val->maxSwornLevel;
    curSwornExp = val->curSwornExp;
    nextSwornExp = val->nextSwornExp;
    CopyCloned(addProperties, val->addProperties);
    maxDailyDrinkOrSleepCount = val->maxDailyDrinkOrSleepCount;
    curDailyDrinkOrSleepCount = val->curDailyDrinkOrSleepCount;
    CopyCloned(biographies, val->biographies);
    CopyCloned(prefer, val->prefer);
}

namespace
{
const MessageRegistrar registrar{&SearchingInfo::Info, &Descendant::Info,     &DescendantDetail::Info,
                                 &GiftItem::Info,      &MarriageInfo::Info,   &MarriageGeneraldata::Info,
                                 &PrestigeInfo::Info,  &TrainBook::Info,      &TrainBookInfo::Info,
                                 &Preference::Info,    &PreferenceInfo::Info, &AfterSwornInfo::Info};
} // namespace
} // namespace zev
