/*
 * Keeps inactive soldiers in lists by name and camp, so that a battle can reuse units instead of
 * building them. PreCache fills the lists before the flocks are made, CreateSoldier takes from
 * them and turns to building or attaching when none fits, and Cache puts the dead back. The lists
 * hold handles, so a unit may be gone by the time it is looked up, and the code checks for null.
 * Wise units stay out of the pool, in two lists of the level, and are made and recycled here too.
 */
#include "battle/level/level_unit_pool.h"

#include "battle/level/level_behaviour.h"
#include "battle/stage/level_surroundings.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_binding.h"
#include "battle/units/soldier_life.h"
#include "core/debuger.h"
#include "core/msg_center.h"
#include "core/util/utils.h"
#include "engine/anim/animation.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/battle_units.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace zev
{
namespace
{
const char* CampName(CampType camp)
{
    return camp == CampType::Red ? "Red" : "Black";
}

// Compares by identity; handles whose unit is gone match nothing and stay in the list.
void Erase(std::vector<Handle<Soldier>>& list, const Soldier& unit)
{
    std::erase_if(list, [&unit](const Handle<Soldier>& h) { return h.Get() == &unit; });
}
} // namespace

// A bandit of the Black camp becomes banditBlack. Both overloads have to agree, so a unit is found
// again only if its object bears the warrior's name.
std::string LevelUnitPool::KeyOfSoldier(const Soldier& s)
{
    return s.gameObject().name + CampName(s.camp);
}

std::string LevelUnitPool::KeyOfSoldier(const std::string& name, CampType camp)
{
    return name + CampName(camp);
}

void LevelUnitPool::Cache(Soldier& dead)
{
    Erase(level.deading, dead);
    life::RecycleState(dead, true);
    auto& pool = inactive[KeyOfSoldier(dead)];
    dead.transform().SetParent(nullptr);
    dead.gameObject().SetActive(false);
    // A unit listed twice would later be handed out as two soldiers.
    if (std::none_of(pool.begin(), pool.end(), [&dead](const Handle<Soldier>& h) { return h.Get() == &dead; }))
        pool.emplace_back(dead);
}

// Takes the unit added last and drops empty handles on the way. The unit comes back still
// inactive; CreateSoldier wakes it.
Soldier* LevelUnitPool::LoadCache(const std::string& soldierName, CampType camp)
{
    const auto it = inactive.find(KeyOfSoldier(soldierName, camp));
    while (it != inactive.end() && !it->second.empty())
    {
        Soldier* unit = it->second.back().Get();
        it->second.pop_back();
        if (unit)
            return unit;
    }
    return nullptr;
}

void LevelUnitPool::DoPreCache(const WarriorData& wd, CampType camp, int32_t cnt)
{
    auto& pool = inactive[KeyOfSoldier(wd.warriorName.str(), camp)];
    for (int32_t i = 0; i < cnt; ++i)
    {
        Soldier* unit = binding::Create(wd, camp);
        if (!unit)
            return; // no model: the cache has logged it, and every later try would fail alike
        unit->gameObject().SetActive(false);
        pool.emplace_back(*unit);
    }
}

void LevelUnitPool::PreCache(const LevelInfo& info)
{
    // Counts how often the enemy flocks name each warrior index, as a measure of how many units
    // could be needed.
    std::unordered_map<int32_t, int32_t> uses;
    for (const Ref<FlockData>& flock : info.enemyFlockData)
        flock->ForeachWarrior([&uses](int32_t index) { ++uses[index]; });
    const int32_t bossCap = LevelSurroundings::PreCacheBossCount();
    const int32_t soldierCap = LevelSurroundings::PreCacheSoldierCount();
    for (std::size_t i = 0; i < info.enemyWarrior.Count(); ++i)
    {
        const WarriorData& wd = *info.enemyWarrior[i];
        const auto used = uses.find(static_cast<int32_t>(i));
        // Models in the scene are attached rather than created, and a warrior that no flock names
        // needs no unit.
        if (WarriorData::MeshInScene(wd.flag) || used == uses.end())
            continue;
        const bool bossLike = WarriorData::IsBoss(wd.flag) || WarriorData::IsSummon(wd.flag);
        // With 7 uses and a cap of 5, five units are made. Bosses and summons go by a cap of their
        // own.
        DoPreCache(wd, CampType::Black, std::min(used->second, bossLike ? bossCap : soldierCap));
    }
}

int32_t LevelUnitPool::EstimateCnt(CampType camp) const
{
    if (camp == CampType::Black && level.IsPVELikeBattleLevel())
    {
        return LevelSurroundings::PreCacheSoldierCount();
    }
    return 5;
}

// Can return null when the model is not found, so callers have to check.
Soldier* LevelUnitPool::CreateSoldier(CampType camp, const WarriorData& warrior)
{
    if (Soldier* pooled = LoadCache(warrior.warriorName.str(), camp))
    {
        pooled->gameObject().SetActive(true);
        // The pool key covers only name and camp, so Revive is given the warrior data wanted now.
        life::Revive(*pooled, warrior);
        return pooled;
    }
    if (!WarriorData::MeshInScene(warrior.flag))
        return binding::Create(warrior, camp);
    // The model is searched for under the scene root by its full name, built from the job and
    // modName columns of the actor table.
    const Text job = ResTableFullNameWrapper::GetItem(Text("actor"), warrior.warriorName, Text("job"));
    const Text mod = ResTableFullNameWrapper::GetItem(Text("actor"), warrior.warriorName, Text("modName"));
    const Text modName = ResTableFullNameWrapper::GetModFullName(job, mod);
    GameObject* root = level.scene.Get();
    Transform* found = root ? LocalUtils::Utils::Find(Handle<Transform>(root->transform()), modName.view()) : nullptr;
    if (!found)
    {
        Debuger::Log("find no mod " + modName.str() + " in scene " + (root ? root->name : std::string()),
                     LogLevel::Error);
        return nullptr;
    }
    return &binding::Attach(warrior, camp, found->gameObject());
}

// Without a skill the camp's list is left as it was; otherwise it is rebuilt with one soldier per
// skill.
void LevelUnitPool::CreateWise(const Ref<WiseSkillInfo>& wiseSkill, CampType camp)
{
    if (!wiseSkill || !wiseSkill->HasSkill())
        return;
    auto& list = camp == CampType::Red ? level.wisePlayer : level.wiseEnemy;
    list.clear();
    wiseSkill->Patch();
    for (const Ref<SkillData>& skill : wiseSkill->skill)
        list.emplace_back(DoCreateWise(level.gameObject().world(), skill, wiseSkill->data, camp));
}

Soldier& LevelUnitPool::DoCreateWise(World& world, const Ref<SkillData>& aSkill, const Ref<FightData>& data,
                                     CampType camp)
{
    WarriorData warrior;
    warrior.warriorName = Text(camp == CampType::Red ? "wujiang_playerwise" : "wujiang_enemywise");
    warrior.flag = 0x100000;
    warrior.skill.Add(aSkill);
    warrior.data = data;
    // The lowest finite float: a strategist never perceives anybody.
    warrior.visionRange = std::numeric_limits<float>::lowest();
    GameObject& obj = world.CreateObject("tmp");
    obj.AddComponent<Animation>();
    obj.SetActive(true);
    Soldier& unit = binding::Attach(warrior, camp, obj);
    // The units of the two camps stand 1e10 out on opposite sides, each facing the other across
    // the field.
    if (camp == CampType::Black)
        life::Place(unit, 0, 1e10f, {0, -1});
    else
        life::Place(unit, 0, -1e10f, {0, 1});
    unit.mode = Soldier::FightMode::Alarm;
    return unit;
}

// Goes over both camps and recycles the units before their handles are dropped.
void LevelUnitPool::DestroyWise()
{
    for (auto* list : {&level.wisePlayer, &level.wiseEnemy})
    {
        for (const Handle<Soldier>& unit : *list)
            if (Soldier* s = unit.Get())
                life::Recycle(*s);
        list->clear();
    }
}

// Recycling comes first: clearing the map alone would drop the handles without recycling the units
// behind them.
void LevelUnitPool::Clear()
{
    for (auto& [key, pool] : inactive)
        for (const Handle<Soldier>& unit : pool)
            if (Soldier* s = unit.Get())
                life::Recycle(*s);
    inactive.clear();
}
} // namespace zev
