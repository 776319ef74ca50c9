/*
 * Ties the members of the horse messages to their field numbers and makes the messages known to
 * the protocol layer. Each Info function builds its table on the first call and returns the same
 * object from then on. The CopyFrom functions leave the work to CopyEveryMember, and the registrar
 * at the end takes the address of every Info function in this code. A new message therefore needs
 * both an Info function and an entry in that list. Two small helpers, isEmpty and ToString, read
 * members directly.
 */
#include "protocol/messages/horses.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"

#include <string>

namespace zev
{
// The table is a function-local static, so it is built once, even with several threads calling,
// and the returned reference stays valid while the program runs. The alias M has to name this same
// message, because Describe takes its type from it.
const MessageInfo& ZevHorseTalentInfo::Info()
{
    using M = ZevHorseTalentInfo;
    // Members of one type can trade numbers without any type mismatch: exchanging 1 and 4 here
    // would put the talent level into talentId and the id into talentLevel.
    static const MessageInfo info = Describe<M>("ZevHorseTalentInfo", {
        {1, ZEV_MEMBER(talentId)},
        {2, ZEV_MEMBER(talentName)},
        {3, ZEV_MEMBER(attributeNum)},
        {4, ZEV_MEMBER(talentLevel)},
        {5, ZEV_MEMBER(isInit)},
        {6, ZEV_MEMBER(isGet)},
        {7, ZEV_MEMBER(isRecommend)},
        {8, ZEV_MEMBER(pos)},
    });
    return info;
}

// Names no member itself. What is copied, and what happens with a null source, is settled in
// CopyEveryMember for all records that copy this way.
void ZevHorseTalentInfo::CopyFrom(const Ref<ZevHorseTalentInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

// The talentResultId identifies this candidate set; ZevHorseTalentRefreshSureReq sends such an id
// back to keep the set.
const MessageInfo& ZevHorseTalentRefreshResult::Info()
{
    using M = ZevHorseTalentRefreshResult;
    static const MessageInfo info = Describe<M>("ZevHorseTalentRefreshResult", {
        {1, ZEV_MEMBER(talentResultId)},
        {2, ZEV_MEMBER(talentInfos)},
    });
    return info;
}

// Carries only the id of the chosen set and the general as text. The talents themselves are not
// sent back.
const MessageInfo& ZevHorseTalentRefreshSureReq::Info()
{
    using M = ZevHorseTalentRefreshSureReq;
    static const MessageInfo info = Describe<M>("ZevHorseTalentRefreshSureReq", {
        {1, ZEV_MEMBER(talentResultId)},
        {2, ZEV_MEMBER(wuJiang)},
    });
    return info;
}

// Field 1 is a bool here, while many other replies in this group start with an int32 status, so
// code that reads status does not fit this one.
const MessageInfo& ZevHorseTalentRefreshSureResp::Info()
{
    using M = ZevHorseTalentRefreshSureResp;
    static const MessageInfo info = Describe<M>("ZevHorseTalentRefreshSureResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(wuJiang)},
    });
    return info;
}

// The short form of a horse, used in lists and replies. Its id member is horseId, whereas
// ZevHorseDetailPB calls its own id, and the shared members have other numbers there: curExp is 10
// here and 18 in the detail.
const MessageInfo& ZevHorseBase::Info()
{
    using M = ZevHorseBase;
    static const MessageInfo info = Describe<M>("ZevHorseBase", {
        {1, ZEV_MEMBER(horseId)},
        {2, ZEV_MEMBER(horseName)},
        {3, ZEV_MEMBER(star)},
        {4, ZEV_MEMBER(level)},
        {5, ZEV_MEMBER(isAwake)},
        {6, ZEV_MEMBER(lifeAptitude)},
        {7, ZEV_MEMBER(phyHurtAptitude)},
        {8, ZEV_MEMBER(magHurtAptitude)},
        {9, ZEV_MEMBER(critAptitude)},
        {10, ZEV_MEMBER(curExp)},
        {11, ZEV_MEMBER(owner)},
    });
    return info;
}

void ZevHorseBase::CopyFrom(const Ref<ZevHorseBase>& sou)
{
    CopyEveryMember(*this, sou);
}

// The float members are exactly fields 27 to 37. Field 38, defBao, is an int32 again although its
// name continues the def members before it.
const MessageInfo& ZevHorseDetailPB::Info()
{
    using M = ZevHorseDetailPB;
    // Four groups repeat the order life, phyHurt, magHurt, crit: 5 to 8, 9 to 12, 13 to 16 and 39
    // to 42. Crit is thus 8, 12, 16 and 42. The rates at 27 to 29 break the pattern, with life
    // last.
    static const MessageInfo info = Describe<M>("ZevHorseDetailPB", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(horseName)},
        {3, ZEV_MEMBER(star)},
        {4, ZEV_MEMBER(level)},
        {5, ZEV_MEMBER(life)},
        {6, ZEV_MEMBER(phyHurt)},
        {7, ZEV_MEMBER(magHurt)},
        {8, ZEV_MEMBER(crit)},
        {9, ZEV_MEMBER(lifeAptitude)},
        {10, ZEV_MEMBER(phyHurtAptitude)},
        {11, ZEV_MEMBER(magHurtAptitude)},
        {12, ZEV_MEMBER(critAptitude)},
        {13, ZEV_MEMBER(lifeMaxAptitude)},
        {14, ZEV_MEMBER(phyHurtMaxAptitude)},
        {15, ZEV_MEMBER(magHurtMaxAptitude)},
        {16, ZEV_MEMBER(critMaxAptitude)},
        {17, ZEV_MEMBER(isAwake)},
        {18, ZEV_MEMBER(curExp)},
        {19, ZEV_MEMBER(nextExp)},
        {20, ZEV_MEMBER(breakMaterialItem)},
        {21, ZEV_MEMBER(breakMaterialCount)},
        {22, ZEV_MEMBER(canBreakup)},
        {23, ZEV_MEMBER(breakLevel)},
        {24, ZEV_MEMBER(horseTalent)},
        {25, ZEV_MEMBER(dodge)},
        {26, ZEV_MEMBER(hit)},
        {27, ZEV_MEMBER(phyHurtRate)},
        {28, ZEV_MEMBER(magHurtRate)},
        {29, ZEV_MEMBER(lifeRate)},
        {30, ZEV_MEMBER(atkShu)},
        {31, ZEV_MEMBER(defShu)},
        {32, ZEV_MEMBER(atkWei)},
        {33, ZEV_MEMBER(defWei)},
        {34, ZEV_MEMBER(atkWu)},
        {35, ZEV_MEMBER(defWu)},
        {36, ZEV_MEMBER(atkQun)},
        {37, ZEV_MEMBER(defQun)},
        {38, ZEV_MEMBER(defBao)},
        {39, ZEV_MEMBER(talentAddLifeAptitude)},
        {40, ZEV_MEMBER(talentAddPhyHurtAptitude)},
        {41, ZEV_MEMBER(talentAddMagHurtAptitude)},
        {42, ZEV_MEMBER(talentAddCritAptitude)},
    });
    return info;
}

// The horseTalent list holds references, so check CopyEveryMember before changing a talent in a
// copy: it decides whether the entries are shared with the source.
void ZevHorseDetailPB::CopyFrom(const Ref<ZevHorseDetailPB>& sou)
{
    CopyEveryMember(*this, sou);
}

// Souls carry no id and are told apart by horseName, the same key that ZevHorseCompoundReq sends.
const MessageInfo& ZevHorseSoul::Info()
{
    using M = ZevHorseSoul;
    static const MessageInfo info = Describe<M>("ZevHorseSoul", {
        {1, ZEV_MEMBER(horseName)},
        {2, ZEV_MEMBER(count)},
        {3, ZEV_MEMBER(needCount)},
    });
    return info;
}

void ZevHorseSoul::CopyFrom(const Ref<ZevHorseSoul>& sou)
{
    CopyEveryMember(*this, sou);
}

// Has no id either; ZevEatFodderReq refers to fodder by fodderName.
const MessageInfo& ZevFodder::Info()
{
    using M = ZevFodder;
    static const MessageInfo info = Describe<M>("ZevFodder", {
        {1, ZEV_MEMBER(fodderName)},
        {2, ZEV_MEMBER(star)},
        {3, ZEV_MEMBER(count)},
    });
    return info;
}

void ZevFodder::CopyFrom(const Ref<ZevFodder>& sou)
{
    CopyEveryMember(*this, sou);
}

// Both lists start out empty rather than null, so neither is marked field::Absent.
const MessageInfo& ZevInitHorseResp::Info()
{
    using M = ZevInitHorseResp;
    static const MessageInfo info = Describe<M>("ZevInitHorseResp", {
        {1, ZEV_MEMBER(fodders)},
        {2, ZEV_MEMBER(horses)},
        {3, ZEV_MEMBER(horseConcise)},
        {4, ZEV_MEMBER(conciseMoney)},
        {5, ZEV_MEMBER(maxLevel)},
        {6, ZEV_MEMBER(talentRefreshUseMat)},
    });
    return info;
}

// Wraps a complete ZevInitHorseResp in one field, so an update has the same layout as the first
// load. The reference is null until it is filled.
const MessageInfo& UpdatelHorsesResp::Info()
{
    using M = UpdatelHorsesResp;
    static const MessageInfo info = Describe<M>("UpdatelHorsesResp", {
        {1, ZEV_MEMBER(horse)},
    });
    return info;
}

// Answered by a bare ZevHorseDetailPB, with no status field around it.
const MessageInfo& ZevHorseDetailReq::Info()
{
    using M = ZevHorseDetailReq;
    static const MessageInfo info = Describe<M>("ZevHorseDetailReq", {
        {1, ZEV_MEMBER(horseId)},
    });
    return info;
}

const MessageInfo& ZevEatFodderReq::Info()
{
    using M = ZevEatFodderReq;
    static const MessageInfo info = Describe<M>("ZevEatFodderReq", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(fodderName)},
    });
    return info;
}

// Returns the one fodder that was named in the request; the automatic variant below has a list in
// the same position, field 4.
const MessageInfo& ZevEatFodderResp::Info()
{
    using M = ZevEatFodderResp;
    static const MessageInfo info = Describe<M>("ZevEatFodderResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(isLevelup)},
        {3, ZEV_MEMBER(wuJiang)},
        {4, ZEV_MEMBER(fodder)},
    });
    return info;
}

// Names no fodder, only the general and the isLevelUpMax choice.
const MessageInfo& ZevAutoEatFodderReq::Info()
{
    using M = ZevAutoEatFodderReq;
    static const MessageInfo info = Describe<M>("ZevAutoEatFodderReq", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(isLevelUpMax)},
    });
    return info;
}

const MessageInfo& ZevAutoEatFodderResp::Info()
{
    using M = ZevAutoEatFodderResp;
    static const MessageInfo info = Describe<M>("ZevAutoEatFodderResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(isLevelup)},
        {3, ZEV_MEMBER(wuJiang)},
        {4, ZEV_MEMBER(fodders)},
    });
    return info;
}

// The horse ids travel as one list, so a single request can cover several horses.
const MessageInfo& ZevHorseBreakupReq::Info()
{
    using M = ZevHorseBreakupReq;
    static const MessageInfo info = Describe<M>("ZevHorseBreakupReq", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(horseIds)},
    });
    return info;
}

const MessageInfo& ZevHorseBreakupResp::Info()
{
    using M = ZevHorseBreakupResp;
    // The field::Absent mark goes with the header, where horses has no New() default. Such a list
    // stays null when no entries arrive, so readers must expect null as well as empty. Keep the
    // mark and the default in step.
    static const MessageInfo info = Describe<M>("ZevHorseBreakupResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(horses), field::Absent},
    });
    return info;
}

const MessageInfo& ZevHorseConciseReq::Info()
{
    using M = ZevHorseConciseReq;
    static const MessageInfo info = Describe<M>("ZevHorseConciseReq", {
        {1, ZEV_MEMBER(wuJiang)},
    });
    return info;
}

// The four references after status start as null, so a reply that sets only the status leaves them
// that way.
const MessageInfo& ZevHorseConciseResp::Info()
{
    using M = ZevHorseConciseResp;
    static const MessageInfo info = Describe<M>("ZevHorseConciseResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(item)},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(wuJiang)},
        {5, ZEV_MEMBER(horse)},
    });
    return info;
}

// The expected values keep the order life, phyHurt, magHurt, crit. The general is called
// wuJiangName here, unlike wuJiang in the neighbouring requests.
const MessageInfo& ZevQuickHorseConciseReq::Info()
{
    using M = ZevQuickHorseConciseReq;
    static const MessageInfo info = Describe<M>("ZevQuickHorseConciseReq", {
        {1, ZEV_MEMBER(wuJiangName)},
        {2, ZEV_MEMBER(expectLife)},
        {3, ZEV_MEMBER(expectPhyhurt)},
        {4, ZEV_MEMBER(expectMaghurt)},
        {5, ZEV_MEMBER(expectCrit)},
        {6, ZEV_MEMBER(isAutoAwake)},
        {7, ZEV_MEMBER(count)},
    });
    return info;
}

const MessageInfo& SaveConciseReq::Info()
{
    using M = SaveConciseReq;
    static const MessageInfo info = Describe<M>("SaveConciseReq", {
        {1, ZEV_MEMBER(wuJiang)},
    });
    return info;
}

// Has no horse field of its own, unlike ZevHorseConciseResp; only the general is returned.
const MessageInfo& SaveConciseResp::Info()
{
    using M = SaveConciseResp;
    static const MessageInfo info = Describe<M>("SaveConciseResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(wuJiang)},
    });
    return info;
}

// Fields 2 and 4 are both ZevWuJiang references and both null by default, so anotherWuJiang can be
// left unset when only one general is involved.
const MessageInfo& ZevEquipHorseResp::Info()
{
    using M = ZevEquipHorseResp;
    static const MessageInfo info = Describe<M>("ZevEquipHorseResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(horse)},
        {4, ZEV_MEMBER(anotherWuJiang)},
    });
    return info;
}

const MessageInfo& ZevUnloadHorseResp::Info()
{
    using M = ZevUnloadHorseResp;
    static const MessageInfo info = Describe<M>("ZevUnloadHorseResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(horse)},
    });
    return info;
}

// Fields 3 and 4 have the same type, so exchanging their numbers would swap the removed and the
// added horse without an error. The second general sits at 5 here and at 4 in ZevEquipHorseResp.
const MessageInfo& ZevChangeHorseResp::Info()
{
    using M = ZevChangeHorseResp;
    static const MessageInfo info = Describe<M>("ZevChangeHorseResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(wuJiang)},
        {3, ZEV_MEMBER(unLoadHorse)},
        {4, ZEV_MEMBER(loadHorse)},
        {5, ZEV_MEMBER(anotherWuJiang)},
    });
    return info;
}

const MessageInfo& ZevCheckHorseResp::Info()
{
    using M = ZevCheckHorseResp;
    static const MessageInfo info = Describe<M>("ZevCheckHorseResp", {
        {1, ZEV_MEMBER(horses)},
        {2, ZEV_MEMBER(horseSouls)},
    });
    return info;
}

// The souls are field 1 here but field 2 in ZevCheckHorseResp, so the two replies cannot be read
// as one another.
const MessageInfo& ZevCheckHorseSoulResp::Info()
{
    using M = ZevCheckHorseSoulResp;
    static const MessageInfo info = Describe<M>("ZevCheckHorseSoulResp", {
        {1, ZEV_MEMBER(horseSouls)},
    });
    return info;
}

// Asks by horse name and not by id, matching the key of ZevHorseSoul.
const MessageInfo& ZevHorseCompoundReq::Info()
{
    using M = ZevHorseCompoundReq;
    static const MessageInfo info = Describe<M>("ZevHorseCompoundReq", {
        {1, ZEV_MEMBER(horseName)},
    });
    return info;
}

const MessageInfo& ZevHorseCompoundResp::Info()
{
    using M = ZevHorseCompoundResp;
    static const MessageInfo info = Describe<M>("ZevHorseCompoundResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(horse)},
        {3, ZEV_MEMBER(horseSoul)},
    });
    return info;
}

const MessageInfo& ZevHorseDecomposeReq::Info()
{
    using M = ZevHorseDecomposeReq;
    static const MessageInfo info = Describe<M>("ZevHorseDecomposeReq", {
        {1, ZEV_MEMBER(horseId)},
    });
    return info;
}

// Despite its singular name, horse is a list. Of the three lists only addFodders starts null;
// fodders and horse start empty.
const MessageInfo& ZevHorseDecomposeResp::Info()
{
    using M = ZevHorseDecomposeResp;
    static const MessageInfo info = Describe<M>("ZevHorseDecomposeResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(fodders)},
        {3, ZEV_MEMBER(addFodders), field::Absent},
        {4, ZEV_MEMBER(horse)},
    });
    return info;
}

const MessageInfo& ZevBatchHorseDecomposeReq::Info()
{
    using M = ZevBatchHorseDecomposeReq;
    static const MessageInfo info = Describe<M>("ZevBatchHorseDecomposeReq", {
        {1, ZEV_MEMBER(horseType)},
    });
    return info;
}

// Differs from the single reply in two ways: addFodders starts empty instead of null, and field 4
// holds horse ids instead of ZevHorseBase records.
const MessageInfo& ZevBatchHorseDecomposeResp::Info()
{
    using M = ZevBatchHorseDecomposeResp;
    static const MessageInfo info = Describe<M>("ZevBatchHorseDecomposeResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(fodders)},
        {3, ZEV_MEMBER(addFodders)},
        {4, ZEV_MEMBER(horseId)},
    });
    return info;
}

// With no locked talents set, lockTalentIds is null and not an empty list.
const MessageInfo& ZevHorseTalentRefreshReq::Info()
{
    using M = ZevHorseTalentRefreshReq;
    static const MessageInfo info = Describe<M>("ZevHorseTalentRefreshReq", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(lockTalentIds), field::Absent},
        {3, ZEV_MEMBER(refreshCount)},
    });
    return info;
}

// The packageItems list can be null, while refreshResults begins empty and takes one entry for
// each candidate set.
const MessageInfo& ZevHorseTalentRefreshResp::Info()
{
    using M = ZevHorseTalentRefreshResp;
    static const MessageInfo info = Describe<M>("ZevHorseTalentRefreshResp", {
        {1, ZEV_MEMBER(status)},
        {2, ZEV_MEMBER(packageItems), field::Absent},
        {3, ZEV_MEMBER(playerInfo)},
        {4, ZEV_MEMBER(refreshResults)},
    });
    return info;
}

const MessageInfo& ZevHorseTalentCustom::Info()
{
    using M = ZevHorseTalentCustom;
    static const MessageInfo info = Describe<M>("ZevHorseTalentCustom", {
        {1, ZEV_MEMBER(horseName)},
        {2, ZEV_MEMBER(star)},
        {3, ZEV_MEMBER(horseTalentInfos)},
    });
    return info;
}

// The box id is text, unlike the int32 horse ids elsewhere in this group.
const MessageInfo& ZevHorseTalentCustomGetReq::Info()
{
    using M = ZevHorseTalentCustomGetReq;
    static const MessageInfo info = Describe<M>("ZevHorseTalentCustomGetReq", {
        {1, ZEV_MEMBER(horseCustomBoxId)},
    });
    return info;
}

// The member called horse is a ZevHorseTalentCustom; the ordinary ZevHorseBase record is field 5,
// horseBase.
const MessageInfo& ZevHorseTalentCustomGetResp::Info()
{
    using M = ZevHorseTalentCustomGetResp;
    static const MessageInfo info = Describe<M>("ZevHorseTalentCustomGetResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(horse)},
        {3, ZEV_MEMBER(packageItems), field::Absent},
        {4, ZEV_MEMBER(playerInfo)},
        {5, ZEV_MEMBER(horseBase)},
    });
    return info;
}

// Only the name decides. A record with id 7 and no name is empty, and one with a name but id 0 is
// not, so code that fills a detail by hand must set horseName.
bool ZevHorseDetailPB::isEmpty() const
{
    return horseName.IsNullOrEmpty();
}

// With status 0 and no general the text is "EquipHorseResp: status 0, wujiang.name " and ends in a
// space. The horse and the second general are not part of it.
std::string ZevEquipHorseResp::ToString() const
{
    // A reply without a general shows an empty name rather than failing.
    const std::string name = wuJiang ? wuJiang->name.str() : std::string();
    return "EquipHorseResp: status " + std::to_string(status) + ", wujiang.name " + name;
}

namespace horses_records
{
// Built during static initialization. It receives function addresses and not finished tables, so
// listing a message here does not by itself build its table. The entries follow the order of the
// definitions above, which makes a forgotten one easy to spot.
const MessageRegistrar registrar{&ZevHorseTalentInfo::Info,
                                 &ZevHorseTalentRefreshResult::Info,
                                 &ZevHorseTalentRefreshSureReq::Info,
                                 &ZevHorseTalentRefreshSureResp::Info,
                                 &ZevHorseBase::Info,
                                 &ZevHorseDetailPB::Info,
                                 &ZevHorseSoul::Info,
                                 &ZevFodder::Info,
                                 &ZevInitHorseResp::Info,
                                 &UpdatelHorsesResp::Info,
                                 &ZevHorseDetailReq::Info,
                                 &ZevEatFodderReq::Info,
                                 &ZevEatFodderResp::Info,
                                 &ZevAutoEatFodderReq::Info,
                                 &ZevAutoEatFodderResp::Info,
                                 &ZevHorseBreakupReq::Info,
                                 &ZevHorseBreakupResp::Info,
                                 &ZevHorseConciseReq::Info,
                                 &ZevHorseConciseResp::Info,
                                 &ZevQuickHorseConciseReq::Info,
                                 &SaveConciseReq::Info,
                                 &SaveConciseResp::Info,
                                 &ZevEquipHorseResp::Info,
                                 &ZevUnloadHorseResp::Info,
                                 &ZevChangeHorseResp::Info,
                                 &ZevCheckHorseResp::Info,
                                 &ZevCheckHorseSoulResp::Info,
                                 &ZevHorseCompoundReq::Info,
                                 &ZevHorseCompoundResp::Info,
                                 &ZevHorseDecomposeReq::Info,
                                 &ZevHorseDecomposeResp::Info,
                                 &ZevBatchHorseDecomposeReq::Info,
                                 &ZevBatchHorseDecomposeResp::Info,
                                 &ZevHorseTalentRefreshReq::Info,
                                 &ZevHorseTalentRefreshResp::Info,
                                 &ZevHorseTalentCustom::Info,
                                 &ZevHorseTalentCustomGetReq::Info,
                                 &ZevHorseTalentCustomGetResp::Info};
} // namespace horses_records
} // namespace zev
