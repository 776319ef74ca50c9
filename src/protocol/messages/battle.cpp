/*
 * Builds the tables that tie each wire tag to a C++ member for the battle, fight-record, horse and
 * fight-soul messages. Each Info() makes its table once, on the first call, and hands out a
 * reference to it; the registrar at the end collects the addresses of those functions. Messages
 * whose members and tags run alike get the common entries from the templates at the top. A tag is
 * part of the wire format, so changing a number in a template changes every message built from it.
 */
#include "protocol/messages/battle.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/copy_rules.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
namespace
{
// The entries of the formation a battle start sends, from the tag of its first list on.
template <class M> std::vector<FieldOf<M>> FormationPickFields(uint32_t first)
{
    // The three tags are consecutive from first: 3 gives wuJiangs 3, wiseSkillIds 4 and bossID 5,
    // while 1 gives 1, 2 and 3. A message fits only if its own tags stay outside that run.
    return {{first, ZEV_MEMBER(wuJiangs)}, {first + 1, ZEV_MEMBER(wiseSkillIds)}, {first + 2, ZEV_MEMBER(bossID)}};
}

// Same layout as FormationPickFields except for the member wiseskillIds, with a small s. Member
// names are case-sensitive, so a class that has only the other spelling doesn't compile with the
// wrong template.
template <class M> std::vector<FieldOf<M>> LowerCasePickFields(uint32_t first)
{
    return {{first, ZEV_MEMBER(wuJiangs)}, {first + 1, ZEV_MEMBER(wiseskillIds)}, {first + 2, ZEV_MEMBER(bossID)}};
}

template <class M> MessageInfo DescribeChapterStage(std::string_view name)
{
    // The common entries are passed first although their tags, 3 to 5, follow the message's own 1
    // and 2. Each entry carries its tag, so what matters is the starting 3: with 2, wuJiangs and
    // xiaoGuanId would share a tag.
    return Describe<M>(name, FormationPickFields<M>(3), {{1, ZEV_MEMBER(daGuanId)}, {2, ZEV_MEMBER(xiaoGuanId)}});
}

// Unlike DescribeChapterStage, tag 1 is wuJiangName and tag 2 is xiaoguanId with a small g. The
// template doesn't derive name from M, so each caller has to pass the one that belongs to its
// class.
template <class M> MessageInfo DescribeStoryStage(std::string_view name)
{
    return Describe<M>(name, LowerCasePickFields<M>(3), {{1, ZEV_MEMBER(wuJiangName)}, {2, ZEV_MEMBER(xiaoguanId)}});
}

// A battle end's reply besides its result; each message adds its own entries after these.
template <class M> std::vector<FieldOf<M>> BattleEndReplyFields()
{
    // Tags 1 to 6 are taken in a message that uses this list, so an entry of its own starts at 7,
    // as in ZevBattleEndRespForLua. field::Optional is set on 4 to 6 alone.
    return {
        {1, ZEV_MEMBER(resp)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(formation)},
        {4, ZEV_MEMBER(wuJiangDetails), field::Optional},
        {5, ZEV_MEMBER(infos), field::Optional},
        {6, ZEV_MEMBER(packageItems), field::Optional},
    };
}
} // namespace

const MessageInfo& RandomAttribute::Info()
{
    using M = RandomAttribute;
    // A function-local static is built on the first call, and the language makes sure that
    // concurrent first calls build it once. It is therefore ready even during another file's
    // static initialisation, where a namespace-scope table might not exist yet. ZEV_MEMBER is
    // given only the member name; the class comes from the alias M, which each Info() defines
    // first.
    static const MessageInfo info = Describe<M>("RandomAttribute", {
        {1, ZEV_MEMBER(id)},
        {2, ZEV_MEMBER(attribute)},
    });
    return info;
}

const MessageInfo& LevelInfo::Info()
{
    using M = LevelInfo;
    // Members for the two sides alternate, player before enemy: 2 and 3, 4 and 5, 9 and 10, then
    // 11 and 12 with bgyyIds before oppBgyyIds. If a pair has one type, swapping its members still
    // compiles and exchanges the sides.
    static const MessageInfo info = Describe<M>("LevelInfo", {
        {1, ZEV_MEMBER(map)},
        {2, ZEV_MEMBER(playerWarrior)},
        {3, ZEV_MEMBER(enemyWarrior)},
        {4, ZEV_MEMBER(playerFlockData)},
        {5, ZEV_MEMBER(enemyFlockData)},
        {6, ZEV_MEMBER(randomSeed)},
        {7, ZEV_MEMBER(mode)},
        {8, ZEV_MEMBER(specId)},
        {9, ZEV_MEMBER(playerWiseSkill)},
        {10, ZEV_MEMBER(enemyWiseSkill)},
        {11, ZEV_MEMBER(bgyyIds)},
        {12, ZEV_MEMBER(oppBgyyIds)},
    });
    return info;
}

const MessageInfo& PBLevelInfo::Info()
{
    using M = PBLevelInfo;
    static const MessageInfo info = Describe<M>("PBLevelInfo", {
        {1, ZEV_MEMBER(firstLevelInfo)},
        {2, ZEV_MEMBER(playerCandi)},
    });
    return info;
}

const MessageInfo& ZevStartPVEPB::Info()
{
    using M = ZevStartPVEPB;
    // The tags match those of DescribeChapterStage, but the members are spelled daguanID and
    // xiaoguanID, so that template doesn't fit and the two leading entries are written out.
    static const MessageInfo info = Describe<M>("ZevStartPVEPB", FormationPickFields<M>(3),
                                                {{1, ZEV_MEMBER(daguanID)}, {2, ZEV_MEMBER(xiaoguanID)}});
    return info;
}

const MessageInfo& ZevStartPVPReq::Info()
{
    using M = ZevStartPVPReq;
    static const MessageInfo info =
        Describe<M>("ZevStartPVPReq", LowerCasePickFields<M>(3), {{1, ZEV_MEMBER(oppId)}, {2, ZEV_MEMBER(oppName)}});
    return info;
}

const MessageInfo& ZevStartHengSaoReq::Info()
{
    using M = ZevStartHengSaoReq;
    // Same tags and members as ZevStartQunXiongReq; only the class and the name string differ.
    static const MessageInfo info = DescribeChapterStage<M>("ZevStartHengSaoReq");
    return info;
}

const MessageInfo& ZevStartQunXiongReq::Info()
{
    using M = ZevStartQunXiongReq;
    static const MessageInfo info = DescribeChapterStage<M>("ZevStartQunXiongReq");
    return info;
}

const MessageInfo& ZevStartLieZhuanReq::Info()
{
    using M = ZevStartLieZhuanReq;
    static const MessageInfo info = DescribeStoryStage<M>("ZevStartLieZhuanReq");
    return info;
}

const MessageInfo& StartActivityPveReq::Info()
{
    using M = StartActivityPveReq;
    static const MessageInfo info = DescribeStoryStage<M>("StartActivityPveReq");
    return info;
}

const MessageInfo& ZevStartLimitBossReq::Info()
{
    using M = ZevStartLimitBossReq;
    // There is no bossID entry here, and both pick templates name that member, so the entries are
    // listed directly.
    static const MessageInfo info = Describe<M>("ZevStartLimitBossReq", {
        {1, ZEV_MEMBER(wuJiangs)},
        {2, ZEV_MEMBER(wiseskillIds)},
    });
    return info;
}

const MessageInfo& ZevStartMoWangReq::Info()
{
    using M = ZevStartMoWangReq;
    // Starting at 1 leaves no room for leading entries, hence the empty list: wuJiangs is 1,
    // wiseSkillIds 2 and bossID 3. ZevTongTianBattleReq, ZevAlwaysAttackBattleReq and
    // ZevMeleeStartBattleReq have the same layout.
    static const MessageInfo info = Describe<M>("ZevStartMoWangReq", FormationPickFields<M>(1), {});
    return info;
}

const MessageInfo& ZevStartLegionBossReq::Info()
{
    using M = ZevStartLegionBossReq;
    // Two members here differ only in case: bossId has tag 2, while bossID, which comes from
    // LowerCasePickFields, has tag 6. The three leading entries push the shared run to 4, 5 and 6.
    static const MessageInfo info =
        Describe<M>("ZevStartLegionBossReq", LowerCasePickFields<M>(4),
                    {{1, ZEV_MEMBER(legionId)}, {2, ZEV_MEMBER(bossId)}, {3, ZEV_MEMBER(level)}});
    return info;
}

const MessageInfo& ZevStartGlobalPVEPB::Info()
{
    using M = ZevStartGlobalPVEPB;
    static const MessageInfo info = Describe<M>("ZevStartGlobalPVEPB", FormationPickFields<M>(3),
                                                {{1, ZEV_MEMBER(levelID)}, {2, ZEV_MEMBER(activityID)}});
    return info;
}

const MessageInfo& StartXianRenReq::Info()
{
    using M = StartXianRenReq;
    static const MessageInfo info =
        Describe<M>("StartXianRenReq", FormationPickFields<M>(2), {{1, ZEV_MEMBER(levelId)}});
    return info;
}

const MessageInfo& ZevTongTianBattleReq::Info()
{
    using M = ZevTongTianBattleReq;
    static const MessageInfo info = Describe<M>("ZevTongTianBattleReq", FormationPickFields<M>(1), {});
    return info;
}

const MessageInfo& ZevAlwaysAttackBattleReq::Info()
{
    using M = ZevAlwaysAttackBattleReq;
    static const MessageInfo info = Describe<M>("ZevAlwaysAttackBattleReq", FormationPickFields<M>(1), {});
    return info;
}

const MessageInfo& ZevBaZhenTuBattleReq::Info()
{
    using M = ZevBaZhenTuBattleReq;
    static const MessageInfo info = Describe<M>("ZevBaZhenTuBattleReq", {
        {1, ZEV_MEMBER(wuJiangs)},
        {2, ZEV_MEMBER(wiseSkillIds)},
    });
    return info;
}

const MessageInfo& ZveBaZhenTuFightReq::Info()
{
    using M = ZveBaZhenTuFightReq;
    // FormationPickFields<M>(3) would give the same members and tags for the last three entries,
    // but without field::Absent on wuJiangs and wiseSkillIds. Switching to the template would drop
    // that flag.
    static const MessageInfo info = Describe<M>("ZveBaZhenTuFightReq", {
        {1, ZEV_MEMBER(curLayer)},
        {2, ZEV_MEMBER(guanQiaId)},
        {3, ZEV_MEMBER(wuJiangs), field::Absent},
        {4, ZEV_MEMBER(wiseSkillIds), field::Absent},
        {5, ZEV_MEMBER(bossID)},
    });
    return info;
}

const MessageInfo& ZevGuoGuanBattleReq::Info()
{
    using M = ZevGuoGuanBattleReq;
    // current, at tag 4, splits the usual run. FormationPickFields<M>(2) would put bossID at 4 and
    // collide with it, so the entries are written out.
    static const MessageInfo info = Describe<M>("ZevGuoGuanBattleReq", {
        {1, ZEV_MEMBER(playerId)},
        {2, ZEV_MEMBER(wuJiangs)},
        {3, ZEV_MEMBER(wiseSkillIds)},
        {4, ZEV_MEMBER(current)},
        {5, ZEV_MEMBER(bossID)},
    });
    return info;
}

const MessageInfo& ZevMeleeStartBattleReq::Info()
{
    using M = ZevMeleeStartBattleReq;
    static const MessageInfo info = Describe<M>("ZevMeleeStartBattleReq", FormationPickFields<M>(1), {});
    return info;
}

const MessageInfo& ZevHuBaoBattleReq::Info()
{
    using M = ZevHuBaoBattleReq;
    static const MessageInfo info = Describe<M>("ZevHuBaoBattleReq", {
        {1, ZEV_MEMBER(playerId)},
        {2, ZEV_MEMBER(wuJiangs)},
        {3, ZEV_MEMBER(wiseSkillIds)},
    });
    return info;
}

const MessageInfo& TiaozhanGuajiData::Info()
{
    using M = TiaozhanGuajiData;
    static const MessageInfo info = Describe<M>("TiaozhanGuajiData", {
        {1, ZEV_MEMBER(playerId)},
    });
    return info;
}

const MessageInfo& TiaozhanShouchengData::Info()
{
    using M = TiaozhanShouchengData;
    static const MessageInfo info = Describe<M>("TiaozhanShouchengData", {
        {1, ZEV_MEMBER(playerId)},
    });
    return info;
}

const MessageInfo& PVPReq::Info()
{
    using M = PVPReq;
    // The two sides alternate, with the opp member second in each pair. The skill members are
    // spelled wholly in lower case, a third spelling that neither pick template accepts.
    static const MessageInfo info = Describe<M>("PVPReq", {
        {1, ZEV_MEMBER(wujiangs), field::Absent},
        {2, ZEV_MEMBER(oppwujiangs), field::Absent},
        {3, ZEV_MEMBER(wiseskillids), field::Absent},
        {4, ZEV_MEMBER(oppwiseskillids), field::Absent},
    });
    return info;
}

const MessageInfo& WuJiangcoefficient::Info()
{
    using M = WuJiangcoefficient;
    // Two runs of four follow the same order, Wei, Shu, Wu, Qun, so a des tag is its anti tag plus
    // 4: antiWu is 7 and desWu is 11. antiCritRate shares the prefix but sits outside the run, at
    // 13.
    static const MessageInfo info = Describe<M>("WuJiangcoefficient", {
        {1, ZEV_MEMBER(lifeCoeff)},
        {2, ZEV_MEMBER(hurtCoeff)},
        {3, ZEV_MEMBER(defenseCoeff)},
        {4, ZEV_MEMBER(wuJiangStar)},
        {5, ZEV_MEMBER(antiWei)},
        {6, ZEV_MEMBER(antiShu)},
        {7, ZEV_MEMBER(antiWu)},
        {8, ZEV_MEMBER(antiQun)},
        {9, ZEV_MEMBER(desWei)},
        {10, ZEV_MEMBER(desShu)},
        {11, ZEV_MEMBER(desWu)},
        {12, ZEV_MEMBER(desQun)},
        {13, ZEV_MEMBER(antiCritRate)},
        {14, ZEV_MEMBER(skillLevel)},
    });
    return info;
}

const MessageInfo& PVEReq::Info()
{
    using M = PVEReq;
    // Tags 1 to 3 agree with PVPReq, but 4 is pveInfo here and oppwiseskillids there, so the two
    // layouts aren't interchangeable. pveInfo is also the one entry without field::Absent.
    static const MessageInfo info = Describe<M>("PVEReq", {
        {1, ZEV_MEMBER(wujiangs), field::Absent},
        {2, ZEV_MEMBER(oppwujiangs), field::Absent},
        {3, ZEV_MEMBER(wiseskillids), field::Absent},
        {4, ZEV_MEMBER(pveInfo)},
    });
    return info;
}

const MessageInfo& ZevBattleResp::Info()
{
    using M = ZevBattleResp;
    static const MessageInfo info = Describe<M>("ZevBattleResp", {
        {1, ZEV_MEMBER(myFormationId)},
        {2, ZEV_MEMBER(oppFormationId)},
        {3, ZEV_MEMBER(status)},
        {4, ZEV_MEMBER(levelInfo)},
        {5, ZEV_MEMBER(msg)},
    });
    return info;
}

const MessageInfo& KillWuJiangItem::Info()
{
    using M = KillWuJiangItem;
    static const MessageInfo info = Describe<M>("KillWuJiangItem", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(killCount)},
    });
    return info;
}

void KillWuJiangItem::CopyFrom(const Ref<KillWuJiangItem>& sou)
{
    // Names no members itself; CopyEveryMember settles what is taken from sou. The destination is
    // *this, so Refs already pointing at this object see the new values.
    CopyEveryMember(*this, sou);
}

const MessageInfo& BattleDropItem::Info()
{
    using M = BattleDropItem;
    static const MessageInfo info = Describe<M>("BattleDropItem", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(count)},
    });
    return info;
}

void BattleDropItem::CopyFrom(const Ref<BattleDropItem>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevBattleEndWuJiang::Info()
{
    using M = ZevBattleEndWuJiang;
    static const MessageInfo info = Describe<M>("ZevBattleEndWuJiang", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(oldLevel)},
        {3, ZEV_MEMBER(newLevel)},
        {4, ZEV_MEMBER(expAdd)},
        {5, ZEV_MEMBER(oldExpRate)},
        {6, ZEV_MEMBER(newExpRate)},
        {7, ZEV_MEMBER(star)},
        {8, ZEV_MEMBER(breakLevel)},
        {9, ZEV_MEMBER(killNum)},
        {10, ZEV_MEMBER(addNum)},
        {11, ZEV_MEMBER(killLevel)},
        {12, ZEV_MEMBER(isAwake)},
    });
    return info;
}

void ZevBattleEndWuJiang::CopyFrom(const Ref<ZevBattleEndWuJiang>& sou)
{
    CopyEveryMember(*this, sou);
}

const MessageInfo& ZevBattleEndResp::Info()
{
    using M = ZevBattleEndResp;
    // Old comes before new in both pairs, 3 with 4 and 5 with 6, though the names place the word
    // differently: playerOldLevel but oldPlayerExpRate.
    static const MessageInfo info = Describe<M>("ZevBattleEndResp", {
        {1, ZEV_MEMBER(playerExpAdd)},
        {2, ZEV_MEMBER(moneyAdd)},
        {3, ZEV_MEMBER(playerOldLevel)},
        {4, ZEV_MEMBER(playerNewLevel)},
        {5, ZEV_MEMBER(oldPlayerExpRate)},
        {6, ZEV_MEMBER(newPlayerExpRate)},
        {7, ZEV_MEMBER(isWin)},
        {8, ZEV_MEMBER(wuJiangs)},
        {9, ZEV_MEMBER(items)},
        {10, ZEV_MEMBER(count)},
        {11, ZEV_MEMBER(needPower)},
        {12, ZEV_MEMBER(leaveCount)},
        {13, ZEV_MEMBER(star)},
    });
    return info;
}

const MessageInfo& ZevBattleEndRespExt::Info()
{
    using M = ZevBattleEndRespExt;
    static const MessageInfo info = Describe<M>("ZevBattleEndRespExt", BattleEndReplyFields<M>(), {});
    return info;
}

const MessageInfo& ZevBattleEndRespForLua::Info()
{
    using M = ZevBattleEndRespForLua;
    // The added entry takes tag 7, the first one free after the shared six. It is a different
    // member from wuJiangDetails at 4 and is flagged Absent rather than Optional.
    static const MessageInfo info =
        Describe<M>("ZevBattleEndRespForLua", BattleEndReplyFields<M>(), {{7, ZEV_MEMBER(wuJiangs), field::Absent}});
    return info;
}

const MessageInfo& ZevBattleEndPBForLua::Info()
{
    using M = ZevBattleEndPBForLua;
    static const MessageInfo info = Describe<M>("ZevBattleEndPBForLua", {
        {1, ZEV_MEMBER(info)},
        {2, ZEV_MEMBER(killItems)},
        {3, ZEV_MEMBER(duration)},
    });
    return info;
}

const MessageInfo& ZevGetBattleRewardResp::Info()
{
    using M = ZevGetBattleRewardResp;
    // infos and packageItems are at 3 and 4 without field::Optional, whereas BattleEndReplyFields
    // has them at 5 and 6 with it, so that list can't be reused.
    static const MessageInfo info = Describe<M>("ZevGetBattleRewardResp", {
        {1, ZEV_MEMBER(success)},
        {2, ZEV_MEMBER(playerInfo)},
        {3, ZEV_MEMBER(infos)},
        {4, ZEV_MEMBER(packageItems)},
        {5, ZEV_MEMBER(rewardStatus)},
    });
    return info;
}

const MessageInfo& FightRateResp::Info()
{
    using M = FightRateResp;
    static const MessageInfo info = Describe<M>("FightRateResp", {
        {1, ZEV_MEMBER(fightRate)},
    });
    return info;
}

const MessageInfo& ZevHurtRecordItem::Info()
{
    using M = ZevHurtRecordItem;
    static const MessageInfo info = Describe<M>("ZevHurtRecordItem", {
        {1, ZEV_MEMBER(wuJiangName)},
        {2, ZEV_MEMBER(hurt)},
        {3, ZEV_MEMBER(breakLevel)},
        {4, ZEV_MEMBER(star)},
        {5, ZEV_MEMBER(level)},
        {6, ZEV_MEMBER(skillTotalDams), field::Absent},
        {7, ZEV_MEMBER(normalDam)},
        {8, ZEV_MEMBER(totalTreatmen)},
    });
    return info;
}

const MessageInfo& ZevHurtRecord::Info()
{
    using M = ZevHurtRecord;
    static const MessageInfo info = Describe<M>("ZevHurtRecord", {
        {1, ZEV_MEMBER(myHurts)},
        {2, ZEV_MEMBER(enemyHurts)},
    });
    return info;
}

const MessageInfo& ZevValidationPB::Info()
{
    using M = ZevValidationPB;
    static const MessageInfo info = Describe<M>("ZevValidationPB", {
        {1, ZEV_MEMBER(battledID)},
        {2, ZEV_MEMBER(passID)},
        {3, ZEV_MEMBER(difficulty)},
        {4, ZEV_MEMBER(bytes)},
    });
    return info;
}

const MessageInfo& ZevLegionWarBattleWuJiang::Info()
{
    using M = ZevLegionWarBattleWuJiang;
    static const MessageInfo info = Describe<M>("ZevLegionWarBattleWuJiang", {
        {1, ZEV_MEMBER(name)},
        {2, ZEV_MEMBER(bloodLoss)},
        {3, ZEV_MEMBER(isDead)},
        {4, ZEV_MEMBER(anger)},
    });
    return info;
}

const MessageInfo& CountryWarPersonEventEndReq::Info()
{
    using M = CountryWarPersonEventEndReq;
    static const MessageInfo info = Describe<M>("CountryWarPersonEventEndReq", {
        {1, ZEV_MEMBER(isWin)},
        {2, ZEV_MEMBER(formationName)},
    });
    return info;
}

const MessageInfo& ZevEquipHorseReq::Info()
{
    using M = ZevEquipHorseReq;
    static const MessageInfo info = Describe<M>("ZevEquipHorseReq", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(horseId)},
    });
    return info;
}

const MessageInfo& ZevUnloadHorseReq::Info()
{
    using M = ZevUnloadHorseReq;
    static const MessageInfo info = Describe<M>("ZevUnloadHorseReq", {
        {1, ZEV_MEMBER(wuJiang)},
    });
    return info;
}

const MessageInfo& ZevEquipFightSoulReq::Info()
{
    using M = ZevEquipFightSoulReq;
    // wuJiang is tag 1 in each of the horse and fight-soul requests. pos is 2 both here and in
    // ZevUnloadFightSoulReq, which has no soulId; the two One requests carry wuJiang alone.
    static const MessageInfo info = Describe<M>("ZevEquipFightSoulReq", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(pos)},
        {3, ZEV_MEMBER(soulId)},
    });
    return info;
}

const MessageInfo& ZevEquipFightSoulOneReq::Info()
{
    using M = ZevEquipFightSoulOneReq;
    static const MessageInfo info = Describe<M>("ZevEquipFightSoulOneReq", {
        {1, ZEV_MEMBER(wuJiang)},
    });
    return info;
}

const MessageInfo& ZevUnloadFightSoulReq::Info()
{
    using M = ZevUnloadFightSoulReq;
    static const MessageInfo info = Describe<M>("ZevUnloadFightSoulReq", {
        {1, ZEV_MEMBER(wuJiang)},
        {2, ZEV_MEMBER(pos)},
    });
    return info;
}

const MessageInfo& ZevUnloadFightSoulOneReq::Info()
{
    using M = ZevUnloadFightSoulOneReq;
    static const MessageInfo info = Describe<M>("ZevUnloadFightSoulOneReq", {
        {1, ZEV_MEMBER(wuJiang)},
    });
    return info;
}

std::string ZevLegionWarBattleWuJiang::ToString() const
{
    // With the name a, isDead false and an integer bloodLoss of 30 the result is a--False--30;
    // anger is left out. The words are spelled out because std::to_string would turn a bool into 1
    // or 0. The parentheses around the conditional are needed, since + binds tighter than ?: does.
    return name.str() + "--" + (isDead ? "True" : "False") + "--" + std::to_string(bloodLoss);
}

namespace battle_records
{
// Passes the functions' addresses, not their results, so writing the list builds no table. Each
// Info() above appears once, and a new message has to be added by hand: leaving it out still
// compiles, but the registrar is then never given that message.
const MessageRegistrar registrar{
    &RandomAttribute::Info, &LevelInfo::Info, &PBLevelInfo::Info, &ZevStartPVEPB::Info, &ZevStartPVPReq::Info, &ZevStartHengSaoReq::Info,
    &ZevStartQunXiongReq::Info, &ZevStartLieZhuanReq::Info, &StartActivityPveReq::Info, &ZevStartLimitBossReq::Info,
    &ZevStartMoWangReq::Info, &ZevStartLegionBossReq::Info, &ZevStartGlobalPVEPB::Info, &StartXianRenReq::Info,
    &ZevTongTianBattleReq::Info, &ZevAlwaysAttackBattleReq::Info, &ZevBaZhenTuBattleReq::Info,
    &ZveBaZhenTuFightReq::Info, &ZevGuoGuanBattleReq::Info, &ZevMeleeStartBattleReq::Info, &ZevHuBaoBattleReq::Info,
    &TiaozhanGuajiData::Info, &TiaozhanShouchengData::Info, &PVPReq::Info, &WuJiangcoefficient::Info, &PVEReq::Info,
    &ZevBattleResp::Info, &KillWuJiangItem::Info, &BattleDropItem::Info, &ZevBattleEndWuJiang::Info,
    &ZevBattleEndResp::Info, &ZevBattleEndRespExt::Info, &ZevBattleEndRespForLua::Info, &ZevBattleEndPBForLua::Info,
    &ZevGetBattleRewardResp::Info, &FightRateResp::Info, &ZevHurtRecordItem::Info, &ZevHurtRecord::Info,
    &ZevValidationPB::Info, &ZevLegionWarBattleWuJiang::Info, &CountryWarPersonEventEndReq::Info,
    &ZevEquipHorseReq::Info, &ZevUnloadHorseReq::Info, &ZevEquipFightSoulReq::Info, &ZevEquipFightSoulOneReq::Info,
    &ZevUnloadFightSoulReq::Info, &ZevUnloadFightSoulOneReq::Info};
} // namespace battle_records
} // namespace zev
