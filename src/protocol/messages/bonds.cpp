#include "protocol/messages/bonds.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"

#include <algorithm>

namespace zev
{
const MessageInfo& InitSwornResp::Info()
{
    using M = InitSwornResp;
    static const MessageInfo info = Describe<M>("InitSwornResp", {
        {1, &M::success},
        {2, &M::detail},
        {3, &M::wujNames, field::Absent},
        {4, &M::buffs, field::Absent},
        {5, &M::curDailyTalkCount},
        {6, &M::maxDailyTalkCount},
        {7, &M::drinkOrSleepPrice},
        {8, &M::canLevelUpPrestige},
    });
    return info;
}

const MessageInfo& SwornTalkResp::Info()
{
    using M = SwornTalkResp;
    static const MessageInfo info = Describe<M>("SwornTalkResp", {
        {1, &M::detail},
        {2, &M::curDailyTalkCount},
        {3, &M::maxDailyTalkCount},
        {4, &M::val},
        {5, &M::canLevelUpPrestige},
    });
    return info;
}

const MessageInfo& SwornDrinkOrSleepReq::Info()
{
    using M = SwornDrinkOrSleepReq;
    static const MessageInfo info = Describe<M>("SwornDrinkOrSleepReq", {
        {1, &M::wujName},
        {2, &M::count},
    });
    return info;
}

const MessageInfo& SwornDrinkOrSleepResp::Info()
{
    using M = SwornDrinkOrSleepResp;
    static const MessageInfo info = Describe<M>("SwornDrinkOrSleepResp", {
        {1, &M::detail},
        {2, &M::playerInfo},
        {3, &M::val},
        {4, &M::drinkCount},
        {5, &M::canLevelUpPrestige},
        {6, &M::descendant},
    });
    return info;
}

const MessageInfo& PrestigeLevelUpResp::Info()
{
    using M = PrestigeLevelUpResp;
    static const MessageInfo info = Describe<M>("PrestigeLevelUpResp", {
        {1, &M::status},
        {2, &M::prestigeInfo},
    });
    return info;
}

const MessageInfo& AddProperty::Info()
{
    using M = AddProperty;
    static const MessageInfo info = Describe<M>("AddProperty", {
        {1, &M::type},
        {2, &M::addValue},
    });
    return info;
}

const MessageInfo& BiographyInfo::Info()
{
    using M = BiographyInfo;
    static const MessageInfo info = Describe<M>("BiographyInfo", {
        {1, &M::rewards},
        {2, &M::status},
        {3, &M::id},
    });
    return info;
}

const MessageInfo& BiographyResp::Info()
{
    using M = BiographyResp;
    static const MessageInfo info = Describe<M>("BiographyResp", {
        {1, &M::rewards},
        {2, &M::detail},
        {3, &M::playerInfo},
        {4, &M::items},
        {5, &M::infos},
    });
    return info;
}

const MessageInfo& InitGiftResp::Info()
{
    using M = InitGiftResp;
    static const MessageInfo info = Describe<M>("InitGiftResp", {
        {1, &M::success},
        {2, &M::gifts},
        {3, &M::rates},
    });
    return info;
}

const MessageInfo& UseGiftReq::Info()
{
    using M = UseGiftReq;
    static const MessageInfo info = Describe<M>("UseGiftReq", {
        {1, &M::wujName},
        {2, &M::itemId},
        {3, &M::count},
    });
    return info;
}

const MessageInfo& UseGiftResp::Info()
{
    using M = UseGiftResp;
    static const MessageInfo info = Describe<M>("UseGiftResp", {
        {1, &M::detail},
        {2, &M::giftItem},
        {3, &M::success},
        {4, &M::useCount},
        {5, &M::canLevelUpPrestige},
    });
    return info;
}

const MessageInfo& BuyApprenticePosCountReq::Info()
{
    using M = BuyApprenticePosCountReq;
    static const MessageInfo info = Describe<M>("BuyApprenticePosCountReq", {
        {1, &M::wujiangName},
    });
    return info;
}

const MessageInfo& GraduateReq::Info()
{
    using M = GraduateReq;
    static const MessageInfo info = Describe<M>("GraduateReq", {
        {1, &M::id},
        {2, &M::name},
    });
    return info;
}

const MessageInfo& GraduateResp::Info()
{
    using M = GraduateResp;
    static const MessageInfo info = Describe<M>("GraduateResp", {
        {1, &M::status},
        {2, &M::master},
        {3, &M::wuJiang},
    });
    return info;
}

const MessageInfo& ApprenticWujiangReq::Info()
{
    using M = ApprenticWujiangReq;
    static const MessageInfo info = Describe<M>("ApprenticWujiangReq", {
        {1, &M::id},
        {2, &M::name},
    });
    return info;
}

const MessageInfo& ApprenticWujiangResp::Info()
{
    using M = ApprenticWujiangResp;
    static const MessageInfo info = Describe<M>("ApprenticWujiangResp", {
        {1, &M::status},
        {2, &M::descendant},
        {3, &M::wujiang},
        {4, &M::zevWuJiang},
    });
    return info;
}

const MessageInfo& InitDescendant::Info()
{
    using M = InitDescendant;
    static const MessageInfo info = Describe<M>("InitDescendant", {
        {1, &M::descendants},
        {2, &M::maxChildPosCount},
        {3, &M::buyChildPosCount},
        {4, &M::trainInfo},
        {5, &M::marriageGeneraldata},
    });
    return info;
}

const MessageInfo& StageInfo::Info()
{
    using M = StageInfo;
    static const MessageInfo info = Describe<M>("StageInfo", {
        {1, &M::stage},
        {2, &M::leaveTime},
        {3, &M::curValue},
        {4, &M::maxValue},
        {5, &M::texture},
        {6, &M::totalTime},
    });
    return info;
}

const MessageInfo& Aptitude::Info()
{
    using M = Aptitude;
    static const MessageInfo info = Describe<M>("Aptitude", {
        {1, &M::leader},
        {2, &M::force},
        {3, &M::IQ},
        {4, &M::political},
    });
    return info;
}

const MessageInfo& Partner::Info()
{
    using M = Partner;
    static const MessageInfo info = Describe<M>("Partner", {
        {1, &M::id},
        {2, &M::sex},
        {3, &M::name},
        {4, &M::stageInfo},
        {5, &M::qulity},
        {6, &M::qulityValue},
        {7, &M::aptitude},
        {8, &M::monther},
        {9, &M::ownerName},
    });
    return info;
}

const MessageInfo& PublishCost::Info()
{
    using M = PublishCost;
    static const MessageInfo info = Describe<M>("PublishCost", {
        {1, &M::id},
        {2, &M::type},
        {3, &M::count},
        {4, &M::hideCost},
    });
    return info;
}

const MessageInfo& SetNickNameReq::Info()
{
    using M = SetNickNameReq;
    static const MessageInfo info = Describe<M>("SetNickNameReq", {
        {1, &M::id},
        {2, &M::name},
    });
    return info;
}

const MessageInfo& SetNickNameResp::Info()
{
    using M = SetNickNameResp;
    static const MessageInfo info = Describe<M>("SetNickNameResp", {
        {1, &M::status},
        {2, &M::descendant},
    });
    return info;
}

const MessageInfo& BuyChildPosCountReq::Info()
{
    using M = BuyChildPosCountReq;
    static const MessageInfo info = Describe<M>("BuyChildPosCountReq", {
        {1, &M::type},
    });
    return info;
}

const MessageInfo& BuyChildPosCountResp::Info()
{
    using M = BuyChildPosCountResp;
    static const MessageInfo info = Describe<M>("BuyChildPosCountResp", {
        {1, &M::status},
        {2, &M::maxChildPosCount},
        {3, &M::buyChildPosCount},
        {4, &M::playerInfo},
    });
    return info;
}

const MessageInfo& TrainBookReq::Info()
{
    using M = TrainBookReq;
    static const MessageInfo info = Describe<M>("TrainBookReq", {
        {1, &M::id},
        {2, &M::bookID},
    });
    return info;
}

const MessageInfo& TrainBookResp::Info()
{
    using M = TrainBookResp;
    static const MessageInfo info = Describe<M>("TrainBookResp", {
        {1, &M::status},
        {2, &M::descendant},
        {3, &M::descendantTrainInfo},
        {4, &M::wujiang},
        {5, &M::playerInfo},
        {6, &M::packageItems, field::Optional | field::Absent},
    });
    return info;
}

const MessageInfo& TrainBuyBookReq::Info()
{
    using M = TrainBuyBookReq;
    static const MessageInfo info = Describe<M>("TrainBuyBookReq", {
        {1, &M::type},
        {2, &M::num},
    });
    return info;
}

const MessageInfo& TrainBuyBookResp::Info()
{
    using M = TrainBuyBookResp;
    static const MessageInfo info = Describe<M>("TrainBuyBookResp", {
        {1, &M::status},
        {2, &M::descendantTrainInfo},
        {3, &M::playerInfo},
    });
    return info;
}

const MessageInfo& PostChildInfoReq::Info()
{
    using M = PostChildInfoReq;
    static const MessageInfo info = Describe<M>("PostChildInfoReq", {
        {1, &M::id},
        {2, &M::qualityList, field::Absent},
        {3, &M::postTimeType},
        {4, &M::isHiddenId},
    });
    return info;
}

const MessageInfo& PostChildInfoResp::Info()
{
    using M = PostChildInfoResp;
    static const MessageInfo info = Describe<M>("PostChildInfoResp", {
        {1, &M::status},
        {2, &M::playerInfo},
        {3, &M::descendant},
    });
    return info;
}

const MessageInfo& RevokeChildInfoReq::Info()
{
    using M = RevokeChildInfoReq;
    static const MessageInfo info = Describe<M>("RevokeChildInfoReq", {
        {1, &M::id},
    });
    return info;
}

const MessageInfo& RevokeChildInfoResp::Info()
{
    using M = RevokeChildInfoResp;
    static const MessageInfo info = Describe<M>("RevokeChildInfoResp", {
        {1, &M::status},
        {2, &M::descendant},
    });
    return info;
}

const MessageInfo& SearchPartnerReq::Info()
{
    using M = SearchPartnerReq;
    static const MessageInfo info = Describe<M>("SearchPartnerReq", {
        {1, &M::id},
        {2, &M::searchID, field::Absent},
    });
    return info;
}

const MessageInfo& SearchPartnerResp::Info()
{
    using M = SearchPartnerResp;
    static const MessageInfo info = Describe<M>("SearchPartnerResp", {
        {1, &M::status},
        {2, &M::descendant, field::Absent},
    });
    return info;
}

void AddProperty::CopyFrom(const Ref<AddProperty>& sou)
{
    CopyEveryMember(*this, sou);
}

void BiographyInfo::CopyFrom(const Ref<BiographyInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "BiographyInfo"))
        return;
    CopyCloned(rewards, sou->rewards);
    status = sou->status;
    id = sou->id;
}

void InitDescendant::CopyFrom(const Ref<InitDescendant>& sou)
{
    CopyEveryMember(*this, sou);
}

void StageInfo::CopyFrom(const Ref<StageInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

void Aptitude::CopyFrom(const Ref<Aptitude>& sou)
{
    CopyEveryMember(*this, sou);
}

Text Aptitude::GetMainAptitude(const LocalizeText& localize) const
{
    std::string_view key = "Descendant_Political";
    if (leader >= force && leader >= IQ && leader >= political)
        key = "Descendant_Leader";
    else if (force >= leader && force >= IQ && force >= political)
        key = "Descendant_Force";
    else if (IQ >= leader && IQ >= force && IQ >= political)
        key = "Descendant_IQ";
    if (!localize)
        return Text();
    const Text localized = localize(key);
    if (localized.IsNull())
        return localized;
    std::string stripped = localized.str();
    stripped.erase(std::remove(stripped.begin(), stripped.end(), ':'), stripped.end());
    return Text(std::move(stripped));
}

namespace
{
const MessageRegistrar registrar{
    &InitSwornResp::Info,
    &SwornTalkResp::Info,
    &SwornDrinkOrSleepReq::Info,
    &SwornDrinkOrSleepResp::Info,
    &PrestigeLevelUpResp::Info,
    &AddProperty::Info,
    &BiographyInfo::Info,
    &BiographyResp::Info,
    &InitGiftResp::Info,
    &UseGiftReq::Info,
    &UseGiftResp::Info,
    &BuyApprenticePosCountReq::Info,
    &GraduateReq::Info,
    &GraduateResp::Info,
    &ApprenticWujiangReq::Info,
    &ApprenticWujiangResp::Info,
    &InitDescendant::Info,
    &StageInfo::Info,
    &Aptitude::Info,
    &Partner::Info,
    &PublishCost::Info,
    &SetNickNameReq::Info,
    &SetNickNameResp::Info,
    &BuyChildPosCountReq::Info,
    &BuyChildPosCountResp::Info,
    &TrainBookReq::Info,
    &TrainBookResp::Info,
    &TrainBuyBookReq::Info,
    &TrainBuyBookResp::Info,
    &PostChildInfoReq::Info,
    &PostChildInfoResp::Info,
    &RevokeChildInfoReq::Info,
    &RevokeChildInfoResp::Info,
    &SearchPartnerReq::Info,
    &SearchPartnerResp::Info};
} // namespace
} // namespace zev
