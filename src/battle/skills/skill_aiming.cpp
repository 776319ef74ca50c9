/*
 * Decides where a skill aims, whom it locks, whom its buffs reach and what it summons. The choices
 * are made afresh from the current BattleField's unit lists on each call. Buff groups lie flat in
 * sData->enbuffs: ForeachEnbuffTarget walks them and hands each target to an action such as
 * EnbuffOn, while HasPreEnbuff takes the teleport and self-hide groups which that walk skips.
 * HasPreEnbuff also sets the flags WaitPreEnbuff reads, so it has to run first. IncMultiSkillRound
 * moves a staged skill on, then summons and buffs for the new round.
 */
#include "battle/buffs/control_buffs.h"
#include "battle/buffs/soldier_buffs.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/soldier_skill.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/battle_field.h"
#include "battle/units/crowd_index.h"
#include "engine/game_object.h"
#include "protocol/messages/battle_units.h"

#include <string>

namespace zev
{
namespace
{
using B = SkillData::BuffIds;

// Compared with squared distances, so clusters merge when two of their units stand less than 3
// apart; exactly 3 apart gives 9 and does not merge.
constexpr float MergeSqDist = 9;
constexpr float CrystalOffset = 1.5f;

float SqDist(Vector2 a, Vector2 b)
{
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

Vector2 NoPointValue()
{
    return {SoldierSkill::NoPoint, SoldierSkill::NoPoint};
}

// An empty list gives the origin, which is also a valid position, so a caller that must tell the
// two apart has to test for emptiness itself.
Vector2 Mean(const std::vector<Vector2>& points)
{
    Vector2 sum{0, 0};
    for (Vector2 p : points)
        sum = sum + p;
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

// Handles that no longer resolve are dropped, but life is not tested here; a caller that wants
// only living allies checks IsAlive itself.
std::vector<Soldier*> Allies(const Soldier& owner)
{
    std::vector<Soldier*> out;
    if (const BattleField* level = BattleField::Current())
        for (const Handle<Soldier>& h : level->GetUs(owner.camp))
            if (Soldier* s = h.Get())
                out.push_back(s);
    return out;
}

std::vector<Soldier*> Enemies(const Soldier& owner)
{
    const BattleField* level = BattleField::Current();
    return level ? level->GetEnemies(owner.camp) : std::vector<Soldier*>{};
}

// A name other than these four gives a zero offset, which leaves that summon on the owner's own
// position.
Vector2 CrystalDirection(const std::string& name)
{
    if (name == "zhaohuan_shuijing0_baqilan")
        return {0, -1};
    if (name == "zhaohuan_shuijing0_baqilv")
        return {0, 1};
    if (name == "zhaohuan_shuijing0_baqihong")
        return {-1, 0};
    if (name == "zhaohuan_shuijing0_baqihuang")
        return {1, 0};
    return {0, 0};
}
} // namespace

// When nothing qualifies, the enemy centre and the densest point fall back to ForwardFallback
// ahead of the owner, and the ally centre to the owner itself. A missing camera or an unknown lock
// type gives NoPoint in both coordinates, which is a marker and not a place.
Vector2 SoldierSkill::AimPos(int32_t lockType)
{
    // Within an effect range only the units the camp's index finds within its reach can count, in the list's order.
    auto centre = [this](bool ofEnemies, bool& found)
    {
        std::vector<Vector2> points;
        // The range is placed on the owner before its reach is computed and before units are
        // tested against it. Its direction stays {0, 1} whichever way the owner faces.
        effectRange.SetPivot(owner->Pos(), {0, 1});
        BattleField* level = BattleField::Current();
        std::vector<Soldier*> list;
        // An effectDist of 0 or less means no range limit: the whole camp list is used and the box
        // test below is passed over.
        if (level && sData->effectDist > 0)
        {
            const CampType camp = ofEnemies ? BattleField::GetEnemyCamp(owner->camp) : owner->camp;
            Vector2 center;
            // PlacedReach also fills center, so it has to run before the index is queried. The
            // query only narrows the list; the box test below makes the decision.
            const float reach = PlacedReach(effectRange, level->CrowdOf(camp).BodyReach(), center);
            list = ofEnemies ? level->GetEnemiesNear(owner->camp, center, reach)
                             : level->GetUsNear(owner->camp, center, reach);
        }
        else
            list = ofEnemies ? Enemies(*owner) : Allies(*owner);
        for (Soldier* s : list)
            if (s->IsAlive() && (sData->effectDist <= 0 || effectRange.IsCircleInterBox(s->Pos(), s->bodyRadius)))
                points.push_back(s->Pos());
        // Reported apart from the point, because the mean of nobody would look like a real aim at
        // the origin.
        found = !points.empty();
        return Mean(points);
    };
    bool found = false;
    switch (lockType)
    {
    case SkillData::LOCK_ALL_ENEMY_CENTER:
    {
        const Vector2 p = centre(true, found);
        return found ? p : owner->Pos() + owner->ForwardDir() * ForwardFallback;
    }
    case SkillData::LOCK_MOST_DENSE_POS:
        return MaxOf2Mean(Enemies(*owner), 4);
    case SkillData::LOCK_ALL_ALLY_CENTER:
    {
        const Vector2 p = centre(false, found);
        return found ? p : owner->Pos();
    }
    case SkillData::LOCK_CAMERA_CENTER:
        if (const BattleCamera* cam = BattleCamera::instance())
        {
            // Ground positions are two-dimensional here: world x and z become x and y, and the
            // height is dropped.
            const Vector3 f = cam->FocusPos();
            return {f.x, f.z};
        }
        return NoPointValue();
    default:
        return NoPointValue();
    }
}

// Candidates come straight from the level's enemy list, with no range test here. Null means that
// nobody fits or that the lock type does not pick a person.
Soldier* SoldierSkill::AimPerson(Soldier* nowTarget)
{
    const std::vector<Soldier*> enemies = Enemies(*owner);
    switch (sData->lockType)
    {
    case SkillData::LOCK_LOWEST_HP_PERCENT:
    {
        Soldier* best = nullptr;
        float bestRate = 0;
        for (size_t i = enemies.size(); i-- > 0;)
        {
            Soldier* s = enemies[i];
            // A unit without fight data or with no original life rates 0 and so ranks as the
            // weakest. A life of 50 out of 100 rates 0.5.
            const int64_t base = s->oriFightData ? s->oriFightData->OriLife() : 0;
            const float rate =
                base > 0 && s->fightData ? static_cast<float>(s->fightData->life) / static_cast<float>(base) : 0.0f;
            if (!best || rate < bestRate)
            {
                best = s;
                bestRate = rate;
            }
        }
        return best;
    }
    case SkillData::LOCK_NEAREST_RANGE_FIRST:
    {
        Soldier* best = nullptr;
        float bestSq = 0;
        for (size_t i = enemies.size(); i-- > 0;)
        {
            Soldier* s = enemies[i];
            const float sq = SqDist(s->Pos(), owner->Pos());
            // Ranged enemies compete only among themselves, so a closer melee enemy loses to a
            // distant ranged one. The nearest of any kind is taken only if there is no ranged
            // enemy at all.
            if (s->isLongRange && (!best || sq < bestSq))
            {
                best = s;
                bestSq = sq;
            }
        }
        return best ? best : LockNearest(enemies);
    }
    case SkillData::LOCK_NEAREST:
        return LockNearest(enemies);
    case SkillData::LOCK_NOW_TARGET:
        return nowTarget ? nowTarget : LockNearest(enemies);
    case SkillData::LOCK_RANDOM_ONE:
    {
        BattleField* level = BattleField::Current();
        // Emptiness is tested first, so nothing is drawn from the battle's shared random source
        // when there is nobody to pick.
        if (enemies.empty() || !level)
            return nullptr;
        return enemies[static_cast<size_t>(level->battleRandom().Range(0, static_cast<int32_t>(enemies.size())))];
    }
    default:
        return nullptr;
    }
}

// Walks from the end and replaces only on a strictly smaller distance, so the later entry wins a
// tie. With enemies at {0, 3} and {3, 0} around an owner at the origin, both squares are 9 and the
// second is returned.
Soldier* SoldierSkill::LockNearest(const std::vector<Soldier*>& list) const
{
    Soldier* best = nullptr;
    float bestSq = 0;
    for (size_t i = list.size(); i-- > 0;)
    {
        const float sq = SqDist(list[i]->Pos(), owner->Pos());
        if (!best || sq < bestSq)
        {
            best = list[i];
            bestSq = sq;
        }
    }
    return best;
}

// Looks for the densest spot in two steps. Living units in range are split by y into those ahead
// of the owner and those behind, and the larger side is kept, ahead on a tie. That side is then
// divided into two clusters in at most maxIter rounds, and the centroid of the bigger cluster is
// the answer unless the clusters nearly touch.
Vector2 SoldierSkill::MaxOf2Mean(const std::vector<Soldier*>& list, int32_t maxIter) const
{
    const Vector2 fallback = owner->Pos() + owner->ForwardDir() * ForwardFallback;
    if (list.empty())
        return fallback;
    // A lone enemy is answered before the life and range tests, which apply only to lists of two
    // or more.
    if (list.size() == 1)
        return list[0]->Pos();
    std::vector<Vector2> ahead;
    std::vector<Vector2> behind;
    for (size_t i = list.size(); i-- > 0;)
    {
        const Soldier* s = list[i];
        if (!s->IsAlive() || !IsInRange(*s))
            continue;
        (s->Pos().y >= owner->Pos().y ? ahead : behind).push_back(s->Pos());
    }
    const std::vector<Vector2>& group = ahead.size() >= behind.size() ? ahead : behind;
    if (group.empty())
        return fallback;
    if (group.size() == 1)
        return group[0];
    // Two centroids from the first two units of the whole list. A centroid whose cluster emptied has no mean:
    // it takes no member and is never the result.
    Vector2 centroid[2] = {list[0]->Pos(), list[1]->Pos()};
    bool valid[2] = {true, true};
    if (maxIter < 1)
        return centroid[0];
    // Labels start at 0, so a first round that puts every point into cluster 0 already counts as
    // settled. The centroids are still updated before the loop ends.
    std::vector<int32_t> label(group.size(), 0);
    std::vector<Vector2> cluster[2];
    for (int32_t iter = 0; iter < maxIter; ++iter)
    {
        cluster[0].clear();
        cluster[1].clear();
        bool changed = false;
        for (size_t j = group.size(); j-- > 0;)
        {
            const Vector2 p = group[j];
            // A point equally far from both centroids goes to cluster 1. The group is not empty,
            // so at least one cluster keeps a centroid after each round.
            int32_t to = 1;
            if (valid[0] && (!valid[1] || SqDist(p, centroid[0]) < SqDist(p, centroid[1])))
                to = 0;
            if (to != label[j])
                changed = true;
            label[j] = to;
            cluster[to].push_back(p);
        }
        // Centroids move only after all points are labelled, so that every point of a round is
        // measured against the same pair.
        for (int32_t c = 0; c < 2; ++c)
        {
            valid[c] = !cluster[c].empty();
            if (valid[c])
                centroid[c] = Mean(cluster[c]);
        }
        if (!changed)
            break;
    }
    // One close pair across the clusters is enough to treat the group as a single crowd. Units at
    // {0, 4} and {2, 4} have a squared distance of 4, below 9, so the result is their mean {1, 4}.
    for (Vector2 a : cluster[0])
        for (Vector2 b : cluster[1])
            if (SqDist(a, b) < MergeSqDist)
                return Mean(group);
    // On equal sizes cluster 0 wins, the one seeded by the first unit of the list. An emptied
    // cluster cannot win, because the other then holds the whole group of at least two.
    return cluster[0].size() >= cluster[1].size() ? centroid[0] : centroid[1];
}

// Uses the same split by y as MaxOf2Mean, but without its life test, clustering or fallback: with
// nobody in range the result is the origin.
Vector2 SoldierSkill::AvgMean(const std::vector<Soldier*>& list) const
{
    std::vector<Vector2> ahead;
    std::vector<Vector2> behind;
    for (const Soldier* s : list)
        if (IsInRange(*s))
            (s->Pos().y >= owner->Pos().y ? ahead : behind).push_back(s->Pos());
    return Mean(ahead.size() >= behind.size() ? ahead : behind);
}

// Walks forwards and replaces only on a strictly lower value, so the first entry wins a tie, the
// reverse of AimPerson. Units without fight data are skipped, and null is returned if none is
// left. With useHpRate, a missing or zero base counts as rate 0, the lowest.
Soldier* SoldierSkill::FindWeakest(const std::vector<Soldier*>& list, bool longRangeOnly, bool useHpRate)
{
    Soldier* best = nullptr;
    double bestVal = 0;
    for (Soldier* s : list)
    {
        if ((longRangeOnly && !s->isLongRange) || !s->fightData)
            continue;
        double v = static_cast<double>(s->fightData->life);
        if (useHpRate)
        {
            const int64_t base = s->oriFightData ? s->oriFightData->life : 0;
            v = base != 0 ? v / static_cast<double>(base) : 0.0;
        }
        if (!best || v < bestVal)
        {
            best = s;
            bestVal = v;
        }
    }
    return best;
}

namespace
{
// Every ally of the wanted kind (ranged or melee), then the others until two are taken.
std::vector<Soldier*> KindFirst(const std::vector<Soldier*>& allies, bool wantRanged)
{
    std::vector<Soldier*> taken;
    for (Soldier* s : allies)
        if (s->isLongRange == wantRanged)
            taken.push_back(s);
    // The limit of two applies only to this filling up: three allies of the wanted kind are all
    // kept. With one melee ally wanted among three ranged ones, the result is that melee ally and
    // the first ranged one.
    for (Soldier* s : allies)
    {
        if (taken.size() >= 2)
            break;
        if (s->isLongRange != wantRanged)
            taken.push_back(s);
    }
    return taken;
}

// The first ally whose main skill holds the most rage.
Soldier* HighestQi(const std::vector<Soldier*>& allies)
{
    Soldier* best = nullptr;
    // Starting below zero lets a main skill with no rage yet still be chosen; allies without a
    // main skill are passed over, so the result can be null.
    float bestQi = -1;
    for (Soldier* s : allies)
    {
        const SoldierSkill* main = s->skills ? s->skills->MainSkill() : nullptr;
        if (main && main->RageVal() > bestQi)
        {
            best = s;
            bestQi = main->RageVal();
        }
    }
    return best;
}
} // namespace

// A group holds target type, buff id, value and milliseconds, plus a stage number in staged
// skills. The action receives the group's starting offset and not its ordinal, so with four
// numbers per group an offset of 12 means the fourth group.
void SoldierSkill::ForeachEnbuffTarget(const EnbuffAction& action, bool considerRound)
{
    const bool staged = sData->IsMultiStage();
    // A staged definition keeps five numbers per group whether or not its stage is asked for.
    const size_t step = staged ? 5 : 4;
    const List<int32_t>& en = sData->enbuffs;
    // Numbers left over at the end that do not fill a group are ignored: six numbers with a step
    // of 4 give one group.
    for (size_t g = 0; g + step <= en.Count(); g += step)
    {
        const int32_t type = en[g];
        const int32_t id = en[g + 1];
        // HasPreEnbuff enables teleport groups, and hide on the caster with value -1, by itself.
        // Walking them here as well would start them a second time. A hide with another value or
        // target still passes.
        if (id == B::teleport)
            continue;
        if (id == B::hide && type == SkillData::ENBUFF_TARGET_ME && en[g + 2] == -1)
            continue;
        // Stages count from 0 and rounds from 1, so round 1 takes the groups marked 0.
        if (considerRound && staged && en[g + 4] != multiSkillRound - 1)
            continue;
        // Read again for each group, so changes an action made to the camp show up in the next
        // one. Being a copy, it also keeps the loops below off the level's own list while actions
        // run.
        const std::vector<Soldier*> allies = Allies(*owner);
        // The searches below may find nobody, so a null target is dropped here once for all of
        // them.
        auto apply = [&](Soldier* target)
        {
            if (target)
                action(*owner, *this, g, *target);
        };
        switch (type)
        {
        case SkillData::ENBUFF_TARGET_ME:
            apply(owner);
            break;
        case SkillData::ENBUFF_TARGET_MELEE_FIRST:
        case SkillData::ENBUFF_TARGET_RANGE_FIRST:
            for (Soldier* s : KindFirst(allies, type == SkillData::ENBUFF_TARGET_RANGE_FIRST))
                apply(s);
            break;
        case SkillData::ENBUFF_TARGET_ALL:
            for (Soldier* s : allies)
                apply(s);
            break;
        case SkillData::ENBUFF_TARGET_LOWEST_HP_RATE:
            apply(FindWeakest(allies, false, true));
            break;
        case SkillData::ENBUFF_TAEGET_RANDOM_ONE:
            if (BattleField* level = BattleField::Current(); level && !allies.empty())
                apply(allies[static_cast<size_t>(level->battleRandom().Range(0, static_cast<int32_t>(allies.size())))]);
            break;
        case SkillData::ENBUFF_TARGET_HIDE:
        {
            // With exactly one melee ally the buff goes to the ranged ally with the least life:
            // out of melee 50, ranged 80 and ranged 60, the last is chosen. A melee ally who is
            // alone takes it himself. With none or several, the least life of all decides.
            int32_t melee = 0;
            for (const Soldier* s : allies)
                melee += s->isLongRange ? 0 : 1;
            if (melee == 1)
                apply(allies.size() == 1 ? allies[0] : FindWeakest(allies, true, false));
            else
                apply(FindWeakest(allies, false, false));
            break;
        }
        case SkillData::ENBUFF_TARGET_LOWEST_HP:
            apply(FindWeakest(allies, false, false));
            break;
        case SkillData::ENBUFF_TARGET_HIGHEST_QI:
            apply(HighestQi(allies));
            break;
        case SkillData::ENBUFF_TARGET_ALL_RANGE_PHY:
        case SkillData::ENBUFF_TARGET_ALL_RANGE_MAG:
        {
            const bool phy = type == SkillData::ENBUFF_TARGET_ALL_RANGE_PHY;
            for (Soldier* s : allies)
                if (s->isLongRange && s->fightData && s->fightData->IsPhyAtk() == phy)
                    apply(s);
            break;
        }
        // An unknown type costs only its own group; the walk goes on with the next.
        default:
            LogError("unsupport buff target type " + std::to_string(type));
            break;
        }
    }
}

// The round is not considered, so a staged skill applies the groups of all its stages here.
void SoldierSkill::DoEnbuff()
{
    ForeachEnbuffTarget(&SoldierSkill::EnbuffOnWithHitFx, false);
}

// The stored duration is in milliseconds and is passed on in seconds, 1000 becoming 1. The buff's
// hit effect plays even on a target that has no buff component.
void SoldierSkill::EnbuffOn(Soldier& sender, SoldierSkill& skill, size_t ith, Soldier& target)
{
    const List<int32_t>& en = skill.sData->enbuffs;
    if (target.buff)
        target.buff->Enable(en[ith + 1], &sender, &skill, static_cast<float>(en[ith + 2]),
                            static_cast<float>(en[ith + 3]) * 0.001f);
    skill.PlayBuffHitFxOn(target);
}

// Differs from EnbuffOn by the skill's own hit effect, played before the buff's; the
// round-by-round path leaves it out.
void SoldierSkill::EnbuffOnWithHitFx(Soldier& sender, SoldierSkill& skill, size_t ith, Soldier& target)
{
    const List<int32_t>& en = skill.sData->enbuffs;
    if (target.buff)
        target.buff->Enable(en[ith + 1], &sender, &skill, static_cast<float>(en[ith + 2]),
                            static_cast<float>(en[ith + 3]) * 0.001f);
    skill.PlayHitFxOn(target);
    skill.PlayBuffHitFxOn(target);
}

// The counter has to go up first, because the buff walk compares stages with multiSkillRound - 1
// and would otherwise apply the previous stage's groups.
void SoldierSkill::IncMultiSkillRound()
{
    ++multiSkillRound;
    if (specParams.Param().summonParam)
        DoSummon(targetPos);
    if (sData->enbuffs.Count() > 0)
        ForeachEnbuffTarget(&SoldierSkill::EnbuffOn, true);
}

// Enables the caster's own teleport and hide groups ahead of the others and tells whether there is
// one to wait for. Stage numbers are not looked at.
bool SoldierSkill::HasPreEnbuff(Soldier* target)
{
    // Cleared on each call, so that flags left from an earlier cast cannot hold up WaitPreEnbuff.
    toWaitHideBuff = false;
    toWaitTeleportBuff = false;
    owner->teleTargetOfSkill = nullptr;
    const size_t step = sData->IsMultiStage() ? 5 : 4;
    const List<int32_t>& en = sData->enbuffs;
    for (size_t g = 0; g + step <= en.Count() && owner->buff; g += step)
    {
        const int32_t id = en[g + 1];
        const auto value = static_cast<float>(en[g + 2]);
        const float sec = static_cast<float>(en[g + 3]) * 0.001f;
        // This condition has to match the one ForeachEnbuffTarget skips by; if they differed, a
        // hide group could be applied twice or not at all.
        if (id == B::hide && en[g] == SkillData::ENBUFF_TARGET_ME && en[g + 2] == -1)
        {
            owner->buff->Enable(B::hide, owner, this, value, sec);
            toWaitHideBuff = true;
        }
        else if (id == B::teleport)
        {
            // The destination is handed over before Enable, so that it is already there when the
            // buff starts.
            owner->buff->teleport().SetTarget(target, targetPos);
            owner->buff->Enable(B::teleport, owner, this, value, sec);
            toWaitTeleportBuff = true;
        }
    }
    return toWaitHideBuff || toWaitTeleportBuff;
}

// Holds while a buff started by HasPreEnbuff is still on. A hide or teleport is ignored if its
// flag was not set by that call.
bool SoldierSkill::WaitPreEnbuff() const
{
    if (!owner->buff)
        return false;
    return (toWaitHideBuff && owner->buff->IsEnabled(B::hide)) ||
           (toWaitTeleportBuff && owner->buff->IsEnabled(B::teleport));
}

// Definitions are searched from the end for names that begin with the skill's summon prefix. An
// ordinary owner gets only the last match, at startPos; a crystal gets up to four, set around
// itself, and startPos plays no part.
std::vector<SoldierSkill::SummonChoice> SoldierSkill::ChooseSummons(Vector2 startPos) const
{
    std::vector<SummonChoice> out;
    const BattleField* level = BattleField::Current();
    if (!level)
        return out;
    const List<Ref<WarriorData>> defs = level->GetWarriorData(owner->camp);
    if (!defs)
        return out;
    const std::string prefix = Soldier::GetSummonPrefix(name);
    // The owner's object name decides this, while the prefix comes from the skill's name.
    const bool crystal = owner->gameObject().name.find("shuijing") != std::string::npos;
    for (size_t i = defs.Count(); i-- > 0;)
    {
        const Ref<WarriorData>& wd = defs[i];
        if (!wd || wd->warriorName.IsNullOrEmpty())
            continue;
        const std::string wname = wd->warriorName.str();
        // Searching backwards from index 0 can match only at the very start, so this is a
        // starts-with test.
        if (wname.rfind(prefix, 0) != 0)
            continue;
        if (!crystal)
        {
            out.push_back({wd, startPos});
            break;
        }
        // An owner at {1, 1} with direction {1, 0} places the summon at {2.5, 1}.
        out.push_back({wd, owner->Pos() + CrystalDirection(wname) * CrystalOffset});
        if (out.size() == 4)
            break;
    }
    return out;
}

// The choices are complete before the first unit is summoned, so units added on the way cannot
// alter them.
void SoldierSkill::DoSummon(Vector2 startPos)
{
    const std::optional<SkillSummonParam>& param = specParams.Param().summonParam;
    if (!param)
        return;
    for (const SummonChoice& choice : ChooseSummons(startPos))
        DoSummonAt(choice.startPos, choice.wd, *param);
}
} // namespace zev
