/*
 * Describes the request and response records for sworn bonds, gifts, biographies, apprentices,
 * descendants and marriage, and gives some of them copying and one a text lookup. Each record has
 * an Info function that pairs field numbers with members and builds its table on the first call.
 * The registrar at the end collects the addresses of those functions, so a new record needs both a
 * table and an entry there. Copying mostly goes through a shared helper that takes the whole
 * record, with one record copied by hand.
 */
#include "protocol/messages/bonds.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/shape_tables.h"

#include <algorithm>

namespace zev
{
const MessageInfo& InitSwornResp::Info()
{
    using M = InitSwornResp;
    // A function-local static is built once, on the first call, and the language makes that safe
    // when several threads arrive together. Callers get a reference to this one object, so they
    // can keep it and must not expect a fresh copy. The other Info functions here work the same
    // way.
    static const MessageInfo info = Describe<M>("InitSwornResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(detail)},
        {3, ZEV_MEMBER(wujNames), field::Absent},
        {4, ZEV_MEMBER(buffs), field::Absent},
        {5, ZEV_MEMBER(curDailyTalkCount)},
        {6, ZEV_MEMBER(maxDailyTalkCount)},
        {7, ZEV_MEMBER(drinkOrSleepPrice)},
        {8, ZEV_MEMBER(canLevelUpPrestige)},
    });
    return info;
}

// Field numbers belong to one record and do not follow the member name: canLevelUpPrestige is 5
// here but 8 in InitSwornResp, and detail is 1 here but 2 there. When moving or copying an entry,
// take the number from the target record's own table.
const MessageInfo& SwornTalkResp::Info()
{
    using M = SwornTalkResp;
    static const MessageInfo info = Describe<M>("SwornTalkResp", {
        {1, ZEV_MEMBER(detail)},
        {2, ZEV_MEMBER(curDailyTalkCount)},
        {3, ZEV_MEMBER(maxDailyTalkCount)},
        {4, ZEV_MEMBER(val)},
        {5, ZEV_MEMBER(canLevelUpPrestige)},
    });
    return info;
}

const MessageInfo& SwornDrinkOrSleepReq::Info()
{
    using M = SwornDrinkOrSleepReq;
    static const MessageInfo info = Describe<M>("SwornDrinkOrSleepReq", {
        {1, ZEV_MEMBER(wujName)},
        {2, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& SwornDrinkOrSleepResp::Info()
{
    using M = SwornDrinkOrSleepResp;
    // The string is written by hand beside the template argument, so nothing in this call ties the
    // two together. Renaming a record means changing the type, the alias and this text.
    static const MessageInfo info = Describe<M>("SwornDrinkOrSleepResp", {
        {1, ZEV_MEMBER(detail)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(val)},
        {4, ZEV_MEMBER(drinkCount)},
        {5, ZEV_MEMBER(canLevelUpPrestige)},
        {6, ZEV_MEMBER(descendant)},
    });
    return info;
}

const MessageInfo& PrestigeLevelUpResp::Info()
{
    using M = PrestigeLevelUpResp;
    static const MessageInfo info = Describe<M>("PrestigeLevelUpResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(prestigeInfo)},
    });
    return info;
}

const MessageInfo& AddProperty::Info()
{
    using M = AddProperty;
    static const MessageInfo info = Describe<M>("AddProperty", {
        {1, ZEV_MEMBER(type)},
        {2, ZEV_MEMBER(addValue)},
    });
    return info;
}

// The three members listed here are repeated by hand in BiographyInfo::CopyFrom, so a member added
// to this table has to be added there too or copies will lose it.
const MessageInfo& BiographyInfo::Info()
{
    using M = BiographyInfo;
    static const MessageInfo info = Describe<M>("BiographyInfo", {
        {1, ZEV_MEMBER(rewards)},
        {2, ZEV_MEMBER(status)},
        {3, ZEV_MEMBER(id)},
    });
    return info;
}

const MessageInfo& BiographyResp::Info()
{
    using M = BiographyResp;
    static const MessageInfo info = Describe<M>("BiographyResp", {
        {1, ZEV_MEMBER(rewards)},
        {2, ZEV_MEMBER(detail)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(items)},
        {5, ZEV_MEMBER(infos)},
    });
    return info;
}

const MessageInfo& InitGiftResp::Info()
{
    using M = InitGiftResp;
    static const MessageInfo info = Describe<M>("InitGiftResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(gifts)},
        {3, ZEV_MEMBER(rates)},
    });
    return info;
}

const MessageInfo& UseGiftReq::Info()
{
    using M = UseGiftReq;
    static const MessageInfo info = Describe<M>("UseGiftReq", {
        {1, ZEV_MEMBER(wujName)},
        {2, ZEV_MEMBER(itemId)},
        {3, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& UseGiftResp::Info()
{
    using M = UseGiftResp;
    static const MessageInfo info = Describe<M>("UseGiftResp", {
        {1, ZEV_MEMBER(detail)},
        {2, ZEV_MEMBER(giftItem)},
        {3, ZEV_MEMBER(success)},
        {4, ZEV_MEMBER(useCount)},
        {5, ZEV_MEMBER(canLevelUpPrestige)},
    });
    return info;
}

const MessageInfo& BuyApprenticePosCountReq::Info()
{
    using M = BuyApprenticePosCountReq;
    // A table with a single field still needs both pairs of braces: the inner pair is one entry
    // and the outer pair is the list of entries.
    static const MessageInfo info = Describe<M>("BuyApprenticePosCountReq", {
        {1, ZEV_MEMBER(wujiangName)},
    });
    return info;
}

const MessageInfo& GraduateReq::Info()
{
    using M = GraduateReq;
    static const MessageInfo info = Describe<M>("GraduateReq", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(name)},
    });
    return info;
}

// Member names are case sensitive and differ between similar records: this one has wuJiang, while
// ApprenticWujiangResp has wujiang and zevWuJiang as two separate fields.
const MessageInfo& GraduateResp::Info()
{
    using M = GraduateResp;
    static const MessageInfo info = Describe<M>("GraduateResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(master)},
        {3, ZEV_MEMBER(wuJiang)},
    });
    return info;
}

const MessageInfo& ApprenticWujiangReq::Info()
{
    using M = ApprenticWujiangReq;
    static const MessageInfo info = Describe<M>("ApprenticWujiangReq", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(name)},
    });
    return info;
}

const MessageInfo& ApprenticWujiangResp::Info()
{
    using M = ApprenticWujiangResp;
    static const MessageInfo info = Describe<M>("ApprenticWujiangResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(descendant)},
        {3, ZEV_MEMBER(wujiang)},
        {4, ZEV_MEMBER(zevWuJiang)},
    });
    return info;
}

const MessageInfo& InitDescendant::Info()
{
    using M = InitDescendant;
    static const MessageInfo info = Describe<M>("InitDescendant", {
        {1, ZEV_MEMBER(descendants)},
        {2, ZEV_MEMBER(maxChildPosCount)},
        {3, ZEV_MEMBER(buyChildPosCount)},
        {4, ZEV_MEMBER(trainInfo)},
        {5, ZEV_MEMBER(marriageGeneraldata)},
    });
    return info;
}

const MessageInfo& StageInfo::Info()
{
    using M = StageInfo;
    static const MessageInfo info = Describe<M>("StageInfo", {
        {1, ZEV_MEMBER(stage)},
        {2, ZEV_MEMBER(leaveTime)},
        {3, ZEV_MEMBER(curValue)},
        {4, ZEV_MEMBER(maxValue)},
        {5, ZEV_MEMBER(texture)},
        {6, ZEV_MEMBER(totalTime)},
    });
    return info;
}

// GetMainAptitude compares these same four members by name. A fifth score added here would be
// described but could not become the main aptitude until that comparison includes it.
const MessageInfo& Aptitude::Info()
{
    using M = Aptitude;
    static const MessageInfo info = Describe<M>("Aptitude", {
        {1, ZEV_MEMBER(leader)},
        {2, ZEV_MEMBER(force)},
        {3, ZEV_MEMBER(IQ)},
        {4, ZEV_MEMBER(political)},
    });
    return info;
}

const MessageInfo& Partner::Info()
{
    using M = Partner;
    // Combines a field list shared through a template with two entries of its own. The template is
    // instantiated for this type, so Partner must itself have the members that list names. Its own
    // numbers start at 8 and must not collide with the shared ones, so check the shared list
    // before adding to either.
    static const MessageInfo info =
        Describe<M>("Partner", DescendantBasicsFields<M>(), {{8, ZEV_MEMBER(monther)}, {9, ZEV_MEMBER(ownerName)}});
    return info;
}

const MessageInfo& PublishCost::Info()
{
    using M = PublishCost;
    static const MessageInfo info = Describe<M>("PublishCost", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(type)},
        {3, ZEV_MEMBER(count)},
        {4, ZEV_MEMBER(hideCost)},
    });
    return info;
}

const MessageInfo& SetNickNameReq::Info()
{
    using M = SetNickNameReq;
    static const MessageInfo info = Describe<M>("SetNickNameReq", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(name)},
    });
    return info;
}

const MessageInfo& SetNickNameResp::Info()
{
    using M = SetNickNameResp;
    static const MessageInfo info = Describe<M>("SetNickNameResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(descendant)},
    });
    return info;
}

const MessageInfo& BuyChildPosCountReq::Info()
{
    using M = BuyChildPosCountReq;
    static const MessageInfo info = Describe<M>("BuyChildPosCountReq", {
        {1, ZEV_MEMBER(type)},
    });
    return info;
}

const MessageInfo& BuyChildPosCountResp::Info()
{
    using M = BuyChildPosCountResp;
    static const MessageInfo info = Describe<M>("BuyChildPosCountResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(maxChildPosCount)},
        {3, ZEV_MEMBER(buyChildPosCount)},
        {4, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& TrainBookReq::Info()
{
    using M = TrainBookReq;
    static const MessageInfo info = Describe<M>("TrainBookReq", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(bookID)},
    });
    return info;
}

const MessageInfo& TrainBookResp::Info()
{
    using M = TrainBookResp;
    // packageItems is the one entry in these tables with two flags. They are joined with a bitwise
    // or, so dropping either one changes how the field is described while the entry still
    // compiles.
    static const MessageInfo info = Describe<M>("TrainBookResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(descendant)},
        {3, ZEV_MEMBER(descendantTrainInfo)},
        {4, ZEV_MEMBER(wujiang)},
        {5, ZEV_MEMBER(playerInfo)},
        {6, ZEV_MEMBER(packageItems), field::Optional | field::Absent},
    });
    return info;
}

const MessageInfo& TrainBuyBookReq::Info()
{
    using M = TrainBuyBookReq;
    static const MessageInfo info = Describe<M>("TrainBuyBookReq", {
        {1, ZEV_MEMBER(type)},
        {2, ZEV_MEMBER(num)},
    });
    return info;
}

const MessageInfo& TrainBuyBookResp::Info()
{
    using M = TrainBuyBookResp;
    static const MessageInfo info = Describe<M>("TrainBuyBookResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(descendantTrainInfo)},
        {3, ZEV_MEMBER(playerInfo)},
    });
    return info;
}

const MessageInfo& PostChildInfoReq::Info()
{
    using M = PostChildInfoReq;
    // Only qualityList carries a flag here. Entries without a third value take the default
    // treatment, so the flag has to stay with this member if the table is reordered.
    static const MessageInfo info = Describe<M>("PostChildInfoReq", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(qualityList), field::Absent},
        {3, ZEV_MEMBER(postTimeType)},
        {4, ZEV_MEMBER(isHiddenId)},
    });
    return info;
}

const MessageInfo& PostChildInfoResp::Info()
{
    using M = PostChildInfoResp;
    static const MessageInfo info = Describe<M>("PostChildInfoResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(descendant)},
    });
    return info;
}

const MessageInfo& RevokeChildInfoReq::Info()
{
    using M = RevokeChildInfoReq;
    static const MessageInfo info = Describe<M>("RevokeChildInfoReq", {
        {1, ZEV_MEMBER(id)},
    });
    return info;
}

const MessageInfo& RevokeChildInfoResp::Info()
{
    using M = RevokeChildInfoResp;
    static const MessageInfo info = Describe<M>("RevokeChildInfoResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(descendant)},
    });
    return info;
}

const MessageInfo& SearchPartnerReq::Info()
{
    using M = SearchPartnerReq;
    static const MessageInfo info = Describe<M>("SearchPartnerReq", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(searchID), field::Absent},
    });
    return info;
}

// The descendant entry is flagged Absent here, but the members of the same name in SetNickNameResp
// and MarriageResp are not. The flag belongs to the entry and not to the member's type, so copying
// a line between tables can change its meaning.
const MessageInfo& SearchPartnerResp::Info()
{
    using M = SearchPartnerResp;
    static const MessageInfo info = Describe<M>("SearchPartnerResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(descendant), field::Absent},
    });
    return info;
}

const MessageInfo& MarriageReq::Info()
{
    using M = MarriageReq;
    static const MessageInfo info = Describe<M>("MarriageReq", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(partnerId)},
        {3, ZEV_MEMBER(marriageType)},
    });
    return info;
}

const MessageInfo& MarriageResp::Info()
{
    using M = MarriageResp;
    static const MessageInfo info = Describe<M>("MarriageResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(descendant)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(zevWuJiang)},
    });
    return info;
}

// Passes the source on without testing it, so the treatment of a null source is decided in
// CopyEveryMember. No member is named here, which means this body needs no edit when the record
// gains a field. InitDescendant, StageInfo and Aptitude copy the same way.
void AddProperty::CopyFrom(const Ref<AddProperty>& sou)
{
    CopyEveryMember(*this, sou);
}

void BiographyInfo::CopyFrom(const Ref<BiographyInfo>& sou)
{
    // Has to come first, because the lines below dereference the source. When the check fails the
    // function returns with this record unchanged, so a caller cannot tell a skipped copy from a
    // finished one by a return value.
    if (!CopySourcePresent(sou.get(), "BiographyInfo"))
        return;
    // The reward list goes through a cloning helper while the two members below are plainly
    // assigned. Assigning the list directly as well would drop that cloning step.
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

// Picks the highest of the four scores and returns its localized name without colons. Ties go to
// the earlier test, in the order leader, force, IQ: with leader 80, force 80, IQ 70 and political
// 60 the key is Descendant_Leader. Reordering the branches would change the answer for tied
// scores.
Text Aptitude::GetMainAptitude(const LocalizeText& localize) const
{
    // Political is the starting value and has no branch of its own. It remains only when it is
    // strictly above the other three, since any tie for the top is taken by a branch below. The
    // view refers to string literals, which live for the whole program, so it cannot dangle.
    std::string_view key = "Descendant_Political";
    if (leader >= force && leader >= IQ && leader >= political)
        key = "Descendant_Leader";
    else if (force >= leader && force >= IQ && force >= political)
        key = "Descendant_Force";
    else if (IQ >= leader && IQ >= force && IQ >= political)
        key = "Descendant_IQ";
    // An empty callback cannot be called, so this returns a default Text before the lookup is
    // tried.
    if (!localize)
        return Text();
    const Text localized = localize(key);
    // A null result goes back as it is, so the caller can still tell a missing translation from
    // one that is present but empty.
    if (localized.IsNull())
        return localized;
    std::string stripped = localized.str();
    // std::remove only moves the kept characters forward and returns the new end, and erase then
    // cuts off the leftover tail. Every colon goes, not just a trailing one, so "A:B:" becomes
    // "AB". Only the ASCII colon matches: in UTF-8 text a full-width colon is a different byte
    // sequence and stays.
    stripped.erase(std::remove(stripped.begin(), stripped.end(), ':'), stripped.end());
    return Text(std::move(stripped));
}

namespace bonds_records
{
// Runs during static initialization and takes function addresses, not finished tables. Since each
// table is built on its first call, it does not matter whether this object or one in another
// source file is initialized first. The list names every Info function defined above, in the same
// order, which makes an omission easy to spot. A record left out would still compile, because its
// Info function can be called directly.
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
    &SearchPartnerResp::Info,
    &MarriageReq::Info,
    &MarriageResp::Info};
} // namespace bonds_records
} // namespace zev
