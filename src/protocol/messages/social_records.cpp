/*
 * Describes and copies the records for descendants, marriage, gifts, training, preferences and
 * sworn relations. The Info() functions build their field table once, on first call, and the
 * registrar at the end takes their addresses. Simple records copy themselves through
 * CopyEveryMember, while Descendant, PreferenceInfo and AfterSwornInfo treat nested objects
 * separately. Descendant also answers questions about its own state, and derives text keys from
 * stage, sex and texture for itself and its partner.
 */
#include "protocol/messages/social_records.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/shape_tables.h"

#include <string>

namespace zev
{
const MessageInfo& SearchingInfo::Info()
{
    using M = SearchingInfo;
    static const MessageInfo info = Describe<M>("SearchingInfo", {
        {1, ZEV_MEMBER(isSearching)},
        {2, ZEV_MEMBER(searchQuality)},
        {3, ZEV_MEMBER(postTimeType)},
        {4, ZEV_MEMBER(leaveShowTime)},
        {5, ZEV_MEMBER(isShowID)},
    });
    return info;
}

void SearchingInfo::CopyFrom(const Ref<SearchingInfo>& other)
{
    CopyEveryMember(*this, other);
}

// Copies the source but keeps this descendant's existing stageInfo and searchingInfo objects where
// both sides have one, filling them with the source's values. Code that already holds a Ref to one
// of those objects therefore goes on seeing current data. partner, monther and master get no such
// treatment.
void Descendant::CopyFrom(const Ref<Descendant>& sou)
{
    // Both cases must leave early: a null source can't be dereferenced below, and a copy from
    // itself has nothing to merge.
    if (!sou || sou.get() == this)
    {
        CopyEveryMember(*this, sou); // logs a missing source
        return;
    }
    // Both Refs are saved before CopyEveryMember runs, because that call may replace them and the
    // old objects would then be out of reach.
    const Ref<StageInfo> ownStage = stageInfo;
    const Ref<SearchingInfo> ownSearch = searchingInfo;
    CopyEveryMember(*this, sou);
    // Three cases skip this block and keep what CopyEveryMember left: no stage object of our own,
    // none in the source, or one object already shared by both. Otherwise the values go into the
    // old object first, and then the member is pointed back at it.
    if (ownStage && sou->stageInfo && ownStage != sou->stageInfo)
    {
        ownStage->CopyFrom(sou->stageInfo);
        stageInfo = ownStage;
    }
    // The same merge for the search state, decided independently: one of the two objects can be
    // kept while the other is not.
    if (ownSearch && sou->searchingInfo && ownSearch != sou->searchingInfo)
    {
        ownSearch->CopyFrom(sou->searchingInfo);
        searchingInfo = ownSearch;
    }
}

namespace
{
// Joins stage, sex and texture with underscores, in that order. Stage 4, sex 1 and texture 2 give
// "4_1_2"; a null stage counts as zeros, so sex 1 gives "0_1_0".
Text FigureKey(const Ref<StageInfo>& stage, int32_t sex)
{
    const int32_t step = stage ? stage->stage : 0;
    const int32_t texture = stage ? stage->texture : 0;
    return Text(std::to_string(step) + "_" + std::to_string(sex) + "_" + std::to_string(texture));
}
} // namespace

Text Descendant::GetImageKey() const
{
    return FigureKey(stageInfo, sex);
}

// Without a partner FigureKey is not called. A partner whose stageInfo is null still gets a key,
// built with zeros for stage and texture.
Text Descendant::GetImagePartnerKey() const
{
    return partner ? FigureKey(partner->stageInfo, partner->sex) : Text("");
}

// A descendant without searchingInfo counts as not searching; the null test must come first.
bool Descendant::IsPostInfo() const
{
    return searchingInfo && searchingInfo->isSearching;
}

// Needs a partner with a non-empty id and this descendant's own stage at exactly 4. A partner
// object with no id does not count, nor does a missing stageInfo. The partner's stage is not
// looked at, so the two sides can give different answers.
bool Descendant::IsMarried() const
{
    return partner && !partner->id.IsNullOrEmpty() && stageInfo && stageInfo->stage == 4;
}

void GiftItem::CopyFrom(const Ref<GiftItem>& other)
{
    CopyEveryMember(*this, other);
}

void PrestigeInfo::CopyFrom(const Ref<PrestigeInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

void TrainBookInfo::CopyFrom(const Ref<TrainBookInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& Descendant::Info()
{
    using M = Descendant;
    // The shared basics come first and the entries here continue from 8, so the numbers in
    // DescendantBasicsFields have to stay clear of 8 to 13. Entry names come from the member
    // names, so renaming monther would also change the described name.
    static const MessageInfo info = Describe<M>("Descendant", DescendantBasicsFields<M>(),
                                                {
                                                    {8, ZEV_MEMBER(searchingInfo)},
                                                    {9, ZEV_MEMBER(partner)},
                                                    {10, ZEV_MEMBER(monther)},
                                                    {11, ZEV_MEMBER(master)},
                                                    {12, ZEV_MEMBER(ownerName)},
                                                    {13, ZEV_MEMBER(isLeaveMaster)},
                                                });
    return info;
}

const MessageInfo& DescendantDetail::Info()
{
    using M = DescendantDetail;
    static const MessageInfo info = Describe<M>("DescendantDetail", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(sex)},
    });
    return info;
}

const MessageInfo& GiftItem::Info()
{
    using M = GiftItem;
    static const MessageInfo info = Describe<M>("GiftItem", {
        {1, ZEV_MEMBER(giftId)},
        {2, ZEV_MEMBER(count)},
        {3, ZEV_MEMBER(status)},
    });
    return info;
}

const MessageInfo& MarriageInfo::Info()
{
    using M = MarriageInfo;
    static const MessageInfo info = Describe<M>("MarriageInfo", {
        {1, ZEV_MEMBER(marriageType)},
        {2, ZEV_MEMBER(childType)},
        {3, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& MarriageGeneraldata::Info()
{
    using M = MarriageGeneraldata;
    static const MessageInfo info = Describe<M>("MarriageGeneraldata", {
        {1, ZEV_MEMBER(searchFloat)},
        {2, ZEV_MEMBER(publishCostList)},
        {3, ZEV_MEMBER(marriageInfoList)},
    });
    return info;
}

const MessageInfo& PrestigeInfo::Info()
{
    using M = PrestigeInfo;
    static const MessageInfo info = Describe<M>("PrestigeInfo", {
        {1, ZEV_MEMBER(prestige)},
        {2, ZEV_MEMBER(crit)},
        {3, ZEV_MEMBER(defCrit)},
    });
    return info;
}

// A new TrainBook starts with its own ZevUseMaterial, so useMat is not null before anything has
// been filled in.
TrainBook::TrainBook() : useMat(MakeRef<ZevUseMaterial>()) {}

const MessageInfo& TrainBook::Info()
{
    using M = TrainBook;
    static const MessageInfo info = Describe<M>("TrainBook", {
        {1, ZEV_MEMBER(bookID)},
        {2, ZEV_MEMBER(unlockVipLevel)},
        {3, ZEV_MEMBER(useMat)},
        {4, ZEV_MEMBER(needGold)},
        {5, ZEV_MEMBER(needSilver)},
    });
    return info;
}

const MessageInfo& TrainBookInfo::Info()
{
    using M = TrainBookInfo;
    static const MessageInfo info = Describe<M>("TrainBookInfo", {
        {1, ZEV_MEMBER(trainCount)},
        {2, ZEV_MEMBER(maxTrainCount)},
        {3, ZEV_MEMBER(buyTrainCount)},
        {4, ZEV_MEMBER(trainBook)},
        {5, ZEV_MEMBER(leaveRecoverTime)},
    });
    return info;
}

const MessageInfo& Preference::Info()
{
    using M = Preference;
    static const MessageInfo info = Describe<M>("Preference", {
        {1, ZEV_MEMBER(itemOrTypeID)},
        {2, ZEV_MEMBER(status)},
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
        {1, ZEV_MEMBER(likeItems)},
        {2, ZEV_MEMBER(likeTypes)},
        {3, ZEV_MEMBER(hateTypes)},
    });
    return info;
}

// A null source leaves this object unchanged, since the check returns before the first
// dereference. Members are listed by hand, so a new one is not copied until it gets a line here.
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
    // The array is static and declared before info, so it is already filled when Describe reads it
    // on the first call.
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(curSwornLevel)},
        {2, ZEV_MEMBER(maxSwornLevel)},
        {3, ZEV_MEMBER(curSwornExp)},
        {4, ZEV_MEMBER(nextSwornExp)},
        {5, ZEV_MEMBER(addProperties)},
        {6, ZEV_MEMBER(maxDailyDrinkOrSleepCount)},
        {7, ZEV_MEMBER(curDailyDrinkOrSleepCount)},
        {8, ZEV_MEMBER(biographies)},
        {9, ZEV_MEMBER(prefer)},
    };
    static const MessageInfo info = Describe<M>("AfterSwornInfo", fields);
    return info;
}

// Plain numbers are assigned directly, while addProperties, biographies and prefer go through
// CopyCloned. A null source changes nothing. Like the table above, this list must be extended by
// hand when a member is added.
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

namespace social_records_records
{
// Lists the twelve Info functions defined in this source file; a record added above has to be
// entered here too.
const MessageRegistrar registrar{&SearchingInfo::Info, &Descendant::Info,     &DescendantDetail::Info,
                                 &GiftItem::Info,      &MarriageInfo::Info,   &MarriageGeneraldata::Info,
                                 &PrestigeInfo::Info,  &TrainBook::Info,      &TrainBookInfo::Info,
                                 &Preference::Info,    &PreferenceInfo::Info, &AfterSwornInfo::Info};
} // namespace social_records_records
} // namespace zev
