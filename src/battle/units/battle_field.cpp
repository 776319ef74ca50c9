/*
 * Answers the battle's questions about its units and its road: who is near, who is best by a given
 * measure, where units stand on average and where a wall cuts a move short. Units are kept as
 * handles in two lists, player for the Red camp and activeEnemy for the other side, and a handle
 * may come back empty, so it is tested before the unit is used. Near queries get slot numbers from
 * a camp's crowd and look the units up by them in that camp's list. Whether dead units count
 * differs from query to query.
 */
#include "battle/units/battle_field.h"

#include "battle/units/soldier.h"
#include "core/hook_registry.h"
#include "engine/game_object.h"
#include "engine/time.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zev
{
namespace
{
using Units = std::vector<Handle<Soldier>>;

// Keeps a list free of duplicates with a linear search, so adding a unit again leaves its first
// place in the order.
void AddOnce(Units& list, Soldier& unit)
{
    const Handle<Soldier> handle(unit);
    if (std::find(list.begin(), list.end(), handle) == list.end())
        list.push_back(handle);
}

// Reads one bit of a mask as a yes or no. The range test comes before the shift, because shifting
// by a negative number is undefined; a mode below the mask's first one thus simply gives false.
bool InMask(int32_t bit, int32_t count, int32_t mask)
{
    return bit >= 0 && bit < count && ((mask >> bit) & 1) != 0;
}

// The enemy in a crowd cell's slot, or none where the enemies' list passes over it (a therion; a unit special level
// 5 keeps hidden).
Soldier* EnemyInSlot(const Units& opposing, int32_t slot, int32_t specId)
{
    // The slot is used as an index without a check, so the crowd's slots must match the current
    // order and size of this list.
    Soldier* s = opposing[static_cast<std::size_t>(slot)].Get();
    if (!s || s->IsTherion() || (specId == 5 && !s->gameObject().activeSelf()))
        return nullptr;
    return s;
}
} // namespace

// Null when no hook is set, and also when the hook itself returns null, so callers have to test
// the result.
BattleField* BattleField::Current()
{
    return BattleFieldHook::current ? BattleFieldHook::current() : nullptr;
}

bool BattleFieldHook::RegisterWithEngine()
{
    return ResetWithEngine<BattleFieldHook>("BattleFieldHook");
}

bool BattleField::IsPVELikeMode(int32_t mode)
{
    // Bits 0, 4, 9, 10 and 12 are set, and bit 0 is mode 1, so modes 1, 5, 10, 11 and 13 match.
    return InMask(mode - 1, 13, 5649);
}

bool BattleField::IsPVPLikeMode(int32_t mode)
{
    // Bits 0, 2, 5, 7 and 10 are set, and bit 0 is mode 2, so modes 2, 4, 7, 9 and 12 match.
    return InMask(mode - 2, 11, 1189);
}

bool BattleField::IsPVELevelMode(int32_t mode)
{
    return IsPVELikeMode(mode) || mode == 7 || mode == 8 || mode == 12 || mode == 14;
}

bool BattleField::TagHeroMode(int32_t mode)
{
    // Together these accept modes 0 to 13 except 2 and 8: bits 0 and 6 of the mask are clear, and
    // so is bit 12 for mode 14.
    return mode == 0 || mode == 1 || InMask(mode - 2, 13, 4030);
}

// Restarts both generators from one number, so the same seed repeats both sequences. The XOR
// derives the second generator's seed from the first one's.
void BattleField::SeedGenerators(int32_t randomSeed)
{
    randGenerator.emplace(static_cast<int64_t>(randomSeed));
    generalRandom.InitState(randomSeed ^ GeneralSeedMix);
}

// Without a current battle the engine's time stands in, so callers need no field to ask for the
// time.
float BattleField::FightTime()
{
    const BattleField* field = Current();
    return field ? field->fightClock : Time::time();
}

void BattleField::SetLastSlow(Soldier* unit)
{
    lastSlow = unit ? Handle<Soldier>(*unit) : Handle<Soldier>();
}

// Makes one unit wait, the last living one in the list, and then empties the list even if none was
// alive. With A, B and a dead C, B waits and A is left alone.
void BattleField::DealWithCrowd(std::vector<Handle<Soldier>>& crowds)
{
    for (auto it = crowds.rbegin(); it != crowds.rend(); ++it)
        if (Soldier* s = it->Get(); Soldier::Alive(s))
        {
            s->Wait();
            break;
        }
    crowds.clear();
}

std::vector<Soldier*> BattleField::GetEnemiesNearOrInSightLastFirst(CampType camp, Vector2 center, float reach,
                                                                    Vector2 facing, float sight)
{
    const CampType enemyCamp = GetEnemyCamp(camp);
    const Units& opposing = GetUs(enemyCamp);
    std::vector<Soldier*> out;
    // Keeps the order in which the crowd returns the slots, unlike GetEnemiesNear, which reverses
    // it.
    for (const int32_t slot : CrowdOf(enemyCamp).NearOrInSight(center, reach, facing, sight))
        if (Soldier* s = EnemyInSlot(opposing, slot, specId))
            out.push_back(s);
    return out;
}

std::vector<Soldier*> BattleField::GetEnemiesNear(CampType camp, Vector2 center, float reach)
{
    const CampType enemyCamp = GetEnemyCamp(camp);
    const Units& opposing = GetUs(enemyCamp);
    const std::vector<int32_t> slots = CrowdOf(enemyCamp).Near(center, reach);
    std::vector<Soldier*> out;
    out.reserve(slots.size());
    for (auto it = slots.rbegin(); it != slots.rend(); ++it)
        if (Soldier* s = EnemyInSlot(opposing, *it, specId))
            out.push_back(s);
    return out;
}

std::vector<Soldier*> BattleField::GetUsNear(CampType camp, Vector2 center, float reach)
{
    const Units& us = GetUs(camp);
    const std::vector<int32_t> slots = CrowdOf(camp).Near(center, reach);
    std::vector<Soldier*> out;
    out.reserve(slots.size());
    // Walked from the back as in GetEnemiesNear, but own units are dropped only when their handle
    // is empty; the therion and hidden-unit filters do not apply.
    for (auto it = slots.rbegin(); it != slots.rend(); ++it)
        if (Soldier* s = us[static_cast<std::size_t>(*it)].Get())
            out.push_back(s);
    return out;
}

std::vector<Soldier*> BattleField::GetEnemies(CampType camp) const
{
    // Any camp other than Red gets the player list. Dead units stay in the result as long as their
    // handle resolves.
    const Units& opposing = camp == CampType::Red ? activeEnemy : player;
    std::vector<Soldier*> out;
    out.reserve(opposing.size());
    for (const Handle<Soldier>& unit : opposing)
    {
        Soldier* s = unit.Get();
        if (!s || s->IsTherion())
            continue;
        // The prologue's script keeps some opponents hidden until they enter.
        if (specId == 5 && !s->gameObject().activeSelf())
            continue;
        out.push_back(s);
    }
    return out;
}

Soldier* BattleField::DoSelect(const Units& candidates, const Better& better, Soldier* best)
{
    for (const Handle<Soldier>& unit : candidates)
    {
        Soldier* s = unit.Get();
        // The first living candidate is compared with a null best unless the caller passed one in,
        // so the predicate must accept null as its first argument. On a tie that it answers with
        // false, the earlier unit stays.
        if (s && s->IsAlive() && better(best, s))
            best = s;
    }
    return best;
}

// The best friend is carried into the enemy pass, so an enemy wins only by beating it. Null comes
// back when neither side is asked for or nobody living is preferred.
Soldier* BattleField::Select(CampType camp, bool withFriend, bool withEnemy, const Better& better) const
{
    Soldier* best = nullptr;
    if (withFriend)
        best = DoSelect(GetUs(camp), better, best);
    if (withEnemy)
        best = DoSelect(GetUs(GetEnemyCamp(camp == CampType::Red ? CampType::Red : CampType::Black)), better, best);
    return best;
}

// Friends are searched before enemies and list order decides between several matches. Being alive
// is not tested here, so a caller that needs it must put it into match.
Soldier* BattleField::FindFirst(CampType camp, bool withFriend, bool withEnemy,
                                   const std::function<bool(Soldier*)>& match) const
{
    auto first = [&match](const Units& list) -> Soldier*
    {
        for (const Handle<Soldier>& unit : list)
            if (Soldier* s = unit.Get(); s && match(s))
                return s;
        return nullptr;
    };
    const bool red = camp == CampType::Red;
    if (withFriend)
        if (Soldier* s = first(red ? player : activeEnemy))
            return s;
    if (withEnemy)
        return first(red ? activeEnemy : player);
    return nullptr;
}

// Calls action for dead units too. The action must not add units to or remove them from the list
// being walked, since that would invalidate the loop's iterators.
void BattleField::Foreach(CampType camp, bool withFriend, bool withEnemy,
                             const std::function<void(Soldier*)>& action) const
{
    const bool red = camp == CampType::Red;
    auto each = [&action](const Units& list)
    {
        for (const Handle<Soldier>& unit : list)
            if (Soldier* s = unit.Get())
                action(s);
    };
    if (withFriend)
        each(red ? player : activeEnemy);
    if (withEnemy)
        each(red ? activeEnemy : player);
}

// Adds to the caller's sum and count instead of resetting them, so two lists share one mean.
// Friends at x 0 and 2 with an enemy at x 10 give 12 / 3 = 4, not the mean of 1 and 10.
void BattleField::CountAvg(const Units& list, Vector2& sum, int32_t& cnt)
{
    for (const Handle<Soldier>& unit : list)
    {
        Soldier* s = unit.Get();
        if (s && s->IsAlive())
        {
            sum = sum + s->Pos();
            ++cnt;
        }
    }
}

bool BattleField::GetAvgPosOf(CampType camp, bool withFriend, bool withEnemy, Vector2& pos) const
{
    const bool red = camp == CampType::Red;
    Vector2 sum{0, 0};
    int32_t cnt = 0;
    if (withFriend)
        CountAvg(red ? player : activeEnemy, sum, cnt);
    if (withEnemy)
        CountAvg(red ? activeEnemy : player, sum, cnt);
    pos = cnt > 0 ? sum / static_cast<float>(cnt) : Vector2{0, 0};
    return cnt > 0;
}

bool BattleField::GetAvgPosOfLiveAll(Vector2& pos) const
{
    Vector2 sum{0, 0};
    int32_t cnt = 0;
    // Both lists are walked from the back; float sums depend on the order of adding, so another
    // order could change the last digits of the mean.
    for (const Units* list : {&player, &activeEnemy})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (Soldier* s = it->Get(); Soldier::Alive(s))
            {
                sum = sum + s->Pos();
                ++cnt;
            }
    pos = cnt > 0 ? sum / static_cast<float>(cnt) : Vector2{0, 0};
    return cnt > 0;
}

// Red faces towards greater y, so its foremost boss has the largest y, while the enemy version
// looks for the smallest. With no living boss the result is false and frontZ keeps its extreme
// start value.
bool BattleField::GetFrontZPosOfLiveBossPlayer(float& frontZ) const
{
    frontZ = -FLT_MAX;
    for (auto it = player.rbegin(); it != player.rend(); ++it)
        if (Soldier* s = it->Get(); Soldier::Alive(s) && s->IsBoss())
            frontZ = std::max(frontZ, s->Pos().y);
    return frontZ != -FLT_MAX;
}

bool BattleField::GetFrontZPosOfLiveBossEnemy(float& frontZ) const
{
    frontZ = FLT_MAX;
    for (auto it = activeEnemy.rbegin(); it != activeEnemy.rend(); ++it)
        if (Soldier* s = it->Get(); Soldier::Alive(s) && s->IsBoss())
            frontZ = std::min(frontZ, s->Pos().y);
    return frontZ != FLT_MAX;
}

namespace
{
bool MaxMinOfLiveWujiang(const Units& list, Vector2& min, Vector2& max)
{
    // The box starts inside out so that the first unit sets both corners. If none is found it
    // stays that way, and the false result tells the caller not to use it.
    min = {FLT_MAX, FLT_MAX};
    max = {-FLT_MAX, -FLT_MAX};
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (Soldier* s = it->Get(); Soldier::Alive(s) && s->IsWujiang())
        {
            const Vector2 p = s->Pos();
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
    return min.x != FLT_MAX;
}
} // namespace

bool BattleField::GetMaxMinOfLiveWujiangPlayers(Vector2& min, Vector2& max) const
{
    return MaxMinOfLiveWujiang(player, min, max);
}

bool BattleField::GetMaxMinOfLiveWujiangEnemies(Vector2& min, Vector2& max) const
{
    return MaxMinOfLiveWujiang(activeEnemy, min, max);
}

// Moves pos onto the road and tells whether it had to; a point exactly on the edge is left alone.
// With roadLength 100 and originYOffset 20, y runs from -20 to 80, so y 85 becomes 80 and the
// result is true.
bool BattleField::TestIfOutOfWall(Vector2& pos) const
{
    const float minY = -originYOffset;
    const float maxY = roadLength - originYOffset;
    const Vector2 clamped{std::clamp(pos.x, -roadMaxX, roadMaxX), std::clamp(pos.y, minY, maxY)};
    const bool changed = clamped.x != pos.x || clamped.y != pos.y;
    pos = clamped;
    return changed;
}

// Shortens dist to the wall that a move from a point on the road would hit first, and leaves it
// alone if none is reached. dist counts in lengths of dir, so it is a true distance only for a
// unit dir. From x 8 along (1, 0) with dist 5 and roadMaxX 10, the end at 13 is outside and dist
// becomes 2.
bool BattleField::TestIfKnockwall(Vector2 pos, Vector2 dir, float& dist) const
{
    const Vector2 end = pos + dir * dist;
    bool result = false;
    if (end.x < -roadMaxX)
    {
        result = true;
        if (dir.x != 0)
            dist = std::abs((-roadMaxX - pos.x) / dir.x);
    }
    else if (end.x > roadMaxX)
    {
        result = true;
        if (dir.x != 0)
            dist = std::abs((roadMaxX - pos.x) / dir.x);
    }
    const float back = -originYOffset;
    const float front = roadLength - originYOffset;
    std::optional<float> wall;
    if (end.y < back)
        wall = back;
    else if (end.y > front)
        wall = front;
    if (wall)
    {
        result = true;
        // Takes the smaller of this distance and the one the side walls may have cut already, so
        // in a corner the nearer wall wins: 2 from the side and 3 from the front leave 2.
        if (dir.y != 0)
            dist = std::abs(std::min((*wall - pos.y) / dir.y, dist));
    }
    return result;
}

Vector2 BattleField::GetForward(CampType camp)
{
    return camp == CampType::Red ? Vector2{0, 1} : Vector2{0, -1};
}

// Turns with GetForward: a unit facing down the y axis has its right hand towards negative x.
Vector2 BattleField::GetRight(CampType camp)
{
    return camp == CampType::Red ? Vector2{1, 0} : Vector2{-1, 0};
}

bool BattleField::FromLeftToRight(CampType camp) const
{
    const bool red = camp == CampType::Red;
    return mode == Mode::PVE_DEF ? !red : red;
}

void BattleField::AddCrowdMove(Soldier& unit)
{
    AddOnce(unit.Camp() == CampType::Red ? crowdPlayer : crowdEnemy, unit);
}

// Null for a camp that is neither Red nor Black, which makes adding and removing such a unit do
// nothing.
Units* BattleField::GetMainSkilling(CampType camp)
{
    if (camp == CampType::Red)
        return &playerMainSkilling;
    if (camp == CampType::Black)
        return &enemyMainSkilling;
    return nullptr;
}

void BattleField::AddMainSkilling(Soldier& unit)
{
    if (Units* list = GetMainSkilling(unit.Camp()))
        AddOnce(*list, unit);
}

void BattleField::RemoveMainSkilling(Soldier& unit)
{
    // The list is chosen by the camp the unit has now, so it must leave under the same camp it was
    // added in or its entry stays behind.
    if (Units* list = GetMainSkilling(unit.Camp()))
        std::erase(*list, Handle<Soldier>(unit));
}

// One long-range unit in the player list is enough; neither its boss flag nor whether it is alive
// is asked.
bool BattleField::IsBossPlayerHasLongRange() const
{
    return std::any_of(player.begin(), player.end(),
                       [](const Handle<Soldier>& unit) { return unit && unit.Get()->IsLongRange(); });
}

Soldier* BattleField::GuardBoss() const
{
    return defTarget.Get();
}

// The initialiser is there for its call, which registers the hook's reset with the engine during
// static initialisation.
const bool BattleFieldHook::resetWithEngine = RegisterWithEngine();
} // namespace zev
