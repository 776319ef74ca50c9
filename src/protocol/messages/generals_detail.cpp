#include "protocol/messages/generals_detail.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/record_helpers.h"

namespace zev
{
const MessageInfo& ZevWuJiangReq::Info()
{
    using M = ZevWuJiangReq;
    static const MessageInfo info = Describe<M>("ZevWuJiangReq", {
        {1, &M::wuJiangName},
    });
    return info;
}

const MessageInfo& ZevWuJiangInitResp::Info()
{
    using M = ZevWuJiangInitResp;
    static const MessageInfo info = Describe<M>("ZevWuJiangInitResp", {
        {1, &M::detail},
        {2, &M::wujiangs},
        {3, &M::yaoshuis},
    });
    return info;
}

const MessageInfo& WuJiangMaxResp::Info()
{
    using M = WuJiangMaxResp;
    static const MessageInfo info = Describe<M>("WuJiangMaxResp", {
        {1, &M::playerInfo},
        {2, &M::infos},
    });
    return info;
}

const MessageInfo& ZevWuJiangLevelupReq::Info()
{
    using M = ZevWuJiangLevelupReq;
    static const MessageInfo info = Describe<M>("ZevWuJiangLevelupReq", {
        {1, &M::wuJiangName},
        {2, &M::yaoshuiID},
        {3, &M::level},
    });
    return info;
}

const MessageInfo& ZevWuJiangLevelupResp::Info()
{
    using M = ZevWuJiangLevelupResp;
    static const MessageInfo info = Describe<M>("ZevWuJiangLevelupResp", {
        {1, &M::status},
        {2, &M::wuJiang},
        {3, &M::yaoshui},
    });
    return info;
}

const MessageInfo& ZevWuJiangAutoLevelupReq::Info()
{
    using M = ZevWuJiangAutoLevelupReq;
    static const MessageInfo info = Describe<M>("ZevWuJiangAutoLevelupReq", {
        {1, &M::name},
    });
    return info;
}

const MessageInfo& ZevWuJiangAutoLevelupResp::Info()
{
    using M = ZevWuJiangAutoLevelupResp;
    static const MessageInfo info = Describe<M>("ZevWuJiangAutoLevelupResp", {
        {1, &M::status},
        {2, &M::wuJiang},
        {3, &M::items, field::Absent},
    });
    return info;
}

const MessageInfo& ZevWuJiangBreakupReq::Info()
{
    using M = ZevWuJiangBreakupReq;
    static const MessageInfo info = Describe<M>("ZevWuJiangBreakupReq", {
        {1, &M::name},
        {2, &M::star},
    });
    return info;
}

const MessageInfo& ZevWuJiangBreakupResp::Info()
{
    using M = ZevWuJiangBreakupResp;
    static const MessageInfo info = Describe<M>("ZevWuJiangBreakupResp", {
        {1, &M::breakupStatus},
        {2, &M::detail},
        {3, &M::wuJiangBase},
    });
    return info;
}

const MessageInfo& AddWuJiangMatResp::Info()
{
    using M = AddWuJiangMatResp;
    static const MessageInfo info = Describe<M>("AddWuJiangMatResp", {
        {1, &M::wuJiang},
        {2, &M::items},
    });
    return info;
}

const MessageInfo& TestWuJiangReq::Info()
{
    using M = TestWuJiangReq;
    static const MessageInfo info = Describe<M>("TestWuJiangReq", {
        {1, &M::name},
    });
    return info;
}

const MessageInfo& ZevLockWuJiangResp::Info()
{
    using M = ZevLockWuJiangResp;
    static const MessageInfo info = Describe<M>("ZevLockWuJiangResp", {
        {1, &M::wuJiang},
        {2, &M::success},
    });
    return info;
}

const MessageInfo& ZevRewardWuJiangInitResp::Info()
{
    using M = ZevRewardWuJiangInitResp;
    static const MessageInfo info = Describe<M>("ZevRewardWuJiangInitResp", {
        {1, &M::rewardWuJiangStatus},
        {2, &M::soulName},
        {3, &M::totalDay},
        {4, &M::dailyCount},
        {5, &M::validity},
    });
    return info;
}

const MessageInfo& ZevRewardWuJiangResp::Info()
{
    using M = ZevRewardWuJiangResp;
    static const MessageInfo info = Describe<M>("ZevRewardWuJiangResp", {
        {1, &M::success},
        {2, &M::rewardWuJiangStatus},
        {3, &M::info},
    });
    return info;
}

const MessageInfo& WuJiangDetailAddAttribute::Info()
{
    using M = WuJiangDetailAddAttribute;
    static const MessageInfo info = Describe<M>("WuJiangDetailAddAttribute", {
        {1, &M::zlzyAttribute},
        {2, &M::yybgAddAtrributte},
        {3, &M::prestigeInfo},
        {4, &M::wiseSkillPassiveAdd},
        {5, &M::swornTeamAddValue},
        {6, &M::therionBossTeamAdd},
        {7, &M::factionWeaponAttr},
        {8, &M::weaponTrainTeamAdd},
        {9, &M::extraAdd},
    });
    return info;
}

const MessageInfo& YybgAddAtrributte::Info()
{
    using M = YybgAddAtrributte;
    static const MessageInfo info = Describe<M>("YybgAddAtrributte", {
        {1, &M::atkShu},
        {2, &M::defShu},
        {3, &M::atkWei},
        {4, &M::defWei},
        {5, &M::atkWu},
        {6, &M::defWu},
        {7, &M::atkQun},
        {8, &M::defQun},
        {9, &M::defBao},
    });
    return info;
}

const MessageInfo& SwornTeamAddValue::Info()
{
    using M = SwornTeamAddValue;
    static const MessageInfo info = Describe<M>("SwornTeamAddValue", {
        {1, &M::hurtAddValue},
        {2, &M::finalLifeAddValue},
    });
    return info;
}

const MessageInfo& SwornResp::Info()
{
    using M = SwornResp;
    static const MessageInfo info = Describe<M>("SwornResp", {
        {1, &M::detail},
        {2, &M::swornTeamAddValue},
    });
    return info;
}

const MessageInfo& ZevFavorInfo::Info()
{
    using M = ZevFavorInfo;
    static const MessageInfo info = Describe<M>("ZevFavorInfo", {
        {1, &M::sex},
        {2, &M::curDegree},
        {3, &M::maxDegree},
        {4, &M::isSworn},
        {5, &M::swornInfo},
        {6, &M::curGiftCount},
        {7, &M::maxGiftCount},
    });
    return info;
}

const MessageInfo& GradeFightDicInfo::Info()
{
    using M = GradeFightDicInfo;
    static const MessageInfo info = Describe<M>("GradeFightDicInfo", {
        {1, &M::grade},
        {2, &M::start},
        {3, &M::end},
    });
    return info;
}

const MessageInfo& ZevAwakeItemMat::Info()
{
    using M = ZevAwakeItemMat;
    static const MessageInfo info = Describe<M>("ZevAwakeItemMat", {
        {1, &M::id},
        {2, &M::addVal},
        {3, &M::isActive},
    });
    return info;
}

const MessageInfo& ZevWuJiangAwakeInfo::Info()
{
    using M = ZevWuJiangAwakeInfo;
    static const MessageInfo info = Describe<M>("ZevWuJiangAwakeInfo", {
        {1, &M::level},
        {2, &M::Maxlevel},
        {3, &M::curAwakeItems},
        {4, &M::needMat},
    });
    return info;
}

const MessageInfo& ZevTongTianWuJiangItem::Info()
{
    using M = ZevTongTianWuJiangItem;
    static const MessageInfo info = Describe<M>("ZevTongTianWuJiangItem", {
        {1, &M::name},
        {2, &M::isDead},
    });
    return info;
}

const MessageInfo& ZevSkillAttr::Info()
{
    using M = ZevSkillAttr;
    static const MessageInfo info = Describe<M>("ZevSkillAttr", {
        {1, &M::resName},
        {2, &M::breakLevel},
        {3, &M::level},
    });
    return info;
}

const MessageInfo& ZevSkill::Info()
{
    using M = ZevSkill;
    static const MessageInfo info = Describe<M>("ZevSkill", {
        {1, &M::name},
        {2, &M::type},
        {3, &M::owner},
        {4, &M::detail},
    });
    return info;
}

const MessageInfo& ZevSkillLevelupReq::Info()
{
    using M = ZevSkillLevelupReq;
    static const MessageInfo info = Describe<M>("ZevSkillLevelupReq", {
        {1, &M::owner},
        {2, &M::type},
        {3, &M::level},
        {4, &M::islevelAll},
    });
    return info;
}

const MessageInfo& ZevSkillLevelupResp::Info()
{
    using M = ZevSkillLevelupResp;
    static const MessageInfo info = Describe<M>("ZevSkillLevelupResp", {
        {1, &M::status},
        {2, &M::wuJiang},
        {3, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevSkillBreakupReq::Info()
{
    using M = ZevSkillBreakupReq;
    static const MessageInfo info = Describe<M>("ZevSkillBreakupReq", {
        {1, &M::owner},
        {2, &M::type},
        {3, &M::breakLevel},
    });
    return info;
}

const MessageInfo& ZevSkillBreakupResp::Info()
{
    using M = ZevSkillBreakupResp;
    static const MessageInfo info = Describe<M>("ZevSkillBreakupResp", {
        {1, &M::status},
        {2, &M::wuJiang},
        {3, &M::mat},
    });
    return info;
}

const MessageInfo& ZevResetSkillNumResp::Info()
{
    using M = ZevResetSkillNumResp;
    static const MessageInfo info = Describe<M>("ZevResetSkillNumResp", {
        {1, &M::success},
        {2, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevSkillDebuff::Info()
{
    using M = ZevSkillDebuff;
    static const MessageInfo info = Describe<M>("ZevSkillDebuff", {
        {1, &M::buffID},
        {2, &M::val},
        {3, &M::lastTime},
    });
    return info;
}

const MessageInfo& ZevSkillEnBuff::Info()
{
    using M = ZevSkillEnBuff;
    static const MessageInfo info = Describe<M>("ZevSkillEnBuff", {
        {1, &M::buffID},
        {2, &M::targetType},
        {3, &M::val},
        {4, &M::lastTime},
    });
    return info;
}

const MessageInfo& WuJiangTalentLevelUpReq::Info()
{
    using M = WuJiangTalentLevelUpReq;
    static const MessageInfo info = Describe<M>("WuJiangTalentLevelUpReq", {
        {1, &M::wuJiangName},
    });
    return info;
}

const MessageInfo& WuJiangTalentLevelUpResp::Info()
{
    using M = WuJiangTalentLevelUpResp;
    static const MessageInfo info = Describe<M>("WuJiangTalentLevelUpResp", {
        {1, &M::status},
        {2, &M::playerInfo},
        {3, &M::wuJiangDetails, field::Absent},
    });
    return info;
}

const MessageInfo& ZevKillDetail::Info()
{
    using M = ZevKillDetail;
    static const MessageInfo info = Describe<M>("ZevKillDetail", {
        {1, &M::level},
        {2, &M::killNum},
        {3, &M::life},
        {4, &M::hurt},
        {5, &M::normalDefense},
        {6, &M::magicDefense},
        {7, &M::hitRate},
        {8, &M::dodge},
        {9, &M::crit},
    });
    return info;
}

const MessageInfo& ZevUpgradeWuJiangKillReq::Info()
{
    using M = ZevUpgradeWuJiangKillReq;
    static const MessageInfo info = Describe<M>("ZevUpgradeWuJiangKillReq", {
        {1, &M::name},
    });
    return info;
}

const MessageInfo& ZevUpgradeWuJiangKillResp::Info()
{
    using M = ZevUpgradeWuJiangKillResp;
    static const MessageInfo info = Describe<M>("ZevUpgradeWuJiangKillResp", {
        {1, &M::success},
        {2, &M::wuJiang},
        {3, &M::life},
        {4, &M::hurt},
        {5, &M::normalDefense},
        {6, &M::magicDefense},
        {7, &M::hitRate},
        {8, &M::dodge},
        {9, &M::crit},
        {10, &M::items, field::Absent},
    });
    return info;
}

const MessageInfo& ZevUseWuJiangKillItemReq::Info()
{
    using M = ZevUseWuJiangKillItemReq;
    static const MessageInfo info = Describe<M>("ZevUseWuJiangKillItemReq", {
        {1, &M::wuJiangName},
        {2, &M::killItemID},
    });
    return info;
}

const MessageInfo& ZevUseWuJiangKillItemResp::Info()
{
    using M = ZevUseWuJiangKillItemResp;
    static const MessageInfo info = Describe<M>("ZevUseWuJiangKillItemResp", {
        {1, &M::status},
        {2, &M::wuJiang},
        {3, &M::item},
    });
    return info;
}

const MessageInfo& ZevDestinyLvItem::Info()
{
    using M = ZevDestinyLvItem;
    static const MessageInfo info = Describe<M>("ZevDestinyLvItem", {
        {1, &M::lv},
        {2, &M::hurt},
        {3, &M::life},
        {4, &M::crit},
        {5, &M::defCrit},
        {6, &M::fight},
        {7, &M::name},
    });
    return info;
}

const MessageInfo& ZevDestiny::Info()
{
    using M = ZevDestiny;
    static const MessageInfo info = Describe<M>("ZevDestiny", {
        {1, &M::id},
        {2, &M::currentdestinyLv},
        {3, &M::nextdestinyLv},
        {4, &M::wuJiangs},
        {5, &M::wuJiang},
    });
    return info;
}

const MessageInfo& ZevDestinyUpReq::Info()
{
    using M = ZevDestinyUpReq;
    static const MessageInfo info = Describe<M>("ZevDestinyUpReq", {
        {1, &M::id},
    });
    return info;
}

const MessageInfo& ZevDestinyUpResp::Info()
{
    using M = ZevDestinyUpResp;
    static const MessageInfo info = Describe<M>("ZevDestinyUpResp", {
        {1, &M::status},
        {2, &M::destiny},
    });
    return info;
}

const MessageInfo& WuJiangInheritReq::Info()
{
    using M = WuJiangInheritReq;
    static const MessageInfo info = Describe<M>("WuJiangInheritReq", {
        {1, &M::leftWuJiangName},
        {2, &M::rightWuJiangName},
    });
    return info;
}

const MessageInfo& WuJiangInheritResp::Info()
{
    using M = WuJiangInheritResp;
    static const MessageInfo info = Describe<M>("WuJiangInheritResp", {
        {1, &M::leftWuJiang},
        {2, &M::rightWuJiang},
        {3, &M::success},
        {4, &M::itemInfo},
        {5, &M::exclusiveWeaponsInfo},
    });
    return info;
}

const MessageInfo& ZevChangeFormationReq::Info()
{
    using M = ZevChangeFormationReq;
    static const MessageInfo info = Describe<M>("ZevChangeFormationReq", {
        {1, &M::formationName},
        {2, &M::wuJiangs},
        {3, &M::wiseSkillIds},
        {4, &M::bossID},
    });
    return info;
}

const MessageInfo& ZevOptimizeFormation::Info()
{
    using M = ZevOptimizeFormation;
    static const MessageInfo info = Describe<M>("ZevOptimizeFormation", {
        {1, &M::wuJiangs},
    });
    return info;
}

const MessageInfo& ZevOptimizeFormationReq::Info()
{
    using M = ZevOptimizeFormationReq;
    static const MessageInfo info = Describe<M>("ZevOptimizeFormationReq", {
        {1, &M::allFormation},
    });
    return info;
}

const MessageInfo& ZevOptimizeFormationResp::Info()
{
    using M = ZevOptimizeFormationResp;
    static const MessageInfo info = Describe<M>("ZevOptimizeFormationResp", {
        {1, &M::allwuJiangs},
        {2, &M::success},
        {3, &M::soulItems},
    });
    return info;
}

const MessageInfo& ZevStartExploreReq::Info()
{
    using M = ZevStartExploreReq;
    static const MessageInfo info = Describe<M>("ZevStartExploreReq", {
        {1, &M::wuJiangs},
        {2, &M::grade},
    });
    return info;
}

const MessageInfo& ZevStartExploreResp::Info()
{
    using M = ZevStartExploreResp;
    static const MessageInfo info = Describe<M>("ZevStartExploreResp", {
        {1, &M::success},
        {2, &M::resp},
    });
    return info;
}

void ZevRewardWuJiangInitResp::CopyFrom(const Ref<ZevRewardWuJiangInitResp>& sou)
{
    CopyEveryMember(*this, sou);
}

void SwornTeamAddValue::CopyFrom(const Ref<SwornTeamAddValue>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevFavorInfo::CopyFrom(const Ref<ZevFavorInfo>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevFavorInfo"))
        return;
    sex = sou->sex;
    curDegree = sou->curDegree;
    maxDegree = sou->maxDegree;
    isSworn = sou->isSworn;
    CopyCloned(swornInfo, sou->swornInfo);
    curGiftCount = sou->curGiftCount;
    maxGiftCount = sou->maxGiftCount;
}

void GradeFightDicInfo::CopyFrom(const Ref<GradeFightDicInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevTongTianWuJiangItem::CopyFrom(const Ref<ZevTongTianWuJiangItem>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevSkillAttr::CopyFrom(const Ref<ZevSkillAttr>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevSkill::CopyFrom(const Ref<ZevSkill>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevSkill"))
        return;
    name = sou->name;
    type = sou->type;
    owner = sou->owner;
    CopyClonedIfPresent(detail, sou->detail);
}

void ZevSkillDebuff::CopyFrom(const Ref<ZevSkillDebuff>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevSkillEnBuff::CopyFrom(const Ref<ZevSkillEnBuff>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevKillDetail::CopyFrom(const Ref<ZevKillDetail>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevDestiny::CopyFrom(const Ref<ZevDestiny>& sou)
{
    CopyEveryMember(*this, sou);
}

bool ZevDestiny::CanlevelUp(const DestinyCheckSource& source) const
{
    // A destiny without its level records cannot be judged: it is not offered for raising.
    if (!currentdestinyLv || !nextdestinyLv)
        return false;
    if (currentdestinyLv->lv >= source.destinyMaxLevel())
        return false;
    for (const auto& name : wuJiangs)
    {
        const auto general = source.ZevGetWuJiang(name.view());
        if (!general || !general->isWuJiang || general->star < nextdestinyLv->lv)
            return false;
    }
    return true;
}

namespace
{
const MessageRegistrar registrar{
    &ZevWuJiangReq::Info,
    &ZevWuJiangInitResp::Info,
    &WuJiangMaxResp::Info,
    &ZevWuJiangLevelupReq::Info,
    &ZevWuJiangLevelupResp::Info,
    &ZevWuJiangAutoLevelupReq::Info,
    &ZevWuJiangAutoLevelupResp::Info,
    &ZevWuJiangBreakupReq::Info,
    &ZevWuJiangBreakupResp::Info,
    &AddWuJiangMatResp::Info,
    &TestWuJiangReq::Info,
    &ZevLockWuJiangResp::Info,
    &ZevRewardWuJiangInitResp::Info,
    &ZevRewardWuJiangResp::Info,
    &WuJiangDetailAddAttribute::Info,
    &YybgAddAtrributte::Info,
    &SwornTeamAddValue::Info,
    &SwornResp::Info,
    &ZevFavorInfo::Info,
    &GradeFightDicInfo::Info,
    &ZevAwakeItemMat::Info,
    &ZevWuJiangAwakeInfo::Info,
    &ZevTongTianWuJiangItem::Info,
    &ZevSkillAttr::Info,
    &ZevSkill::Info,
    &ZevSkillLevelupReq::Info,
    &ZevSkillLevelupResp::Info,
    &ZevSkillBreakupReq::Info,
    &ZevSkillBreakupResp::Info,
    &ZevResetSkillNumResp::Info,
    &ZevSkillDebuff::Info,
    &ZevSkillEnBuff::Info,
    &WuJiangTalentLevelUpReq::Info,
    &WuJiangTalentLevelUpResp::Info,
    &ZevKillDetail::Info,
    &ZevUpgradeWuJiangKillReq::Info,
    &ZevUpgradeWuJiangKillResp::Info,
    &ZevUseWuJiangKillItemReq::Info,
    &ZevUseWuJiangKillItemResp::Info,
    &ZevDestinyLvItem::Info,
    &ZevDestiny::Info,
    &ZevDestinyUpReq::Info,
    &ZevDestinyUpResp::Info,
    &WuJiangInheritReq::Info,
    &WuJiangInheritResp::Info,
    &ZevChangeFormationReq::Info,
    &ZevOptimizeFormation::Info,
    &ZevOptimizeFormationReq::Info,
    &ZevOptimizeFormationResp::Info,
    &ZevStartExploreReq::Info,
    &ZevStartExploreResp::Info};
} // namespace
} // namespace zev
