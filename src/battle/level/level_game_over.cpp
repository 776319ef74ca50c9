// The battle's end: every death reaches the driver, which keeps its counters, applies the mode's rule, and on game
// over plays the end show, gathers the result and sends it (message 111).

#include "battle/combat/battle_end_info.h"
#include "battle/combat/soldier_dead.h"
#include "battle/level/level_behaviour.h"
#include "battle/skills/soldier_main_skill.h"
#include "battle/skills/soldier_parts.h"
#include "battle/stage/fx_manager.h"
#include "battle/stage/level_surroundings.h"
#include "battle/units/soldier.h"
#include "core/debuger.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
using GoType = LevelBehaviour::GameOverType;
constexpr float kResultWait = 2.0f;

// Without a message centre the message is simply dropped.
void Broadcast(int32_t id, const Variant& payload)
{
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(id, payload);
}

void EraseUnit(std::vector<Handle<Soldier>>& list, const Soldier& unit)
{
    // Units are matched by address, so handles whose unit is gone give null, never match and stay
    // in the list.
    std::erase_if(list, [&unit](const Handle<Soldier>& h) { return h.Get() == &unit; });
}

bool Listed(const std::vector<Handle<Soldier>>& list, const Soldier& unit)
{
    return std::any_of(list.begin(), list.end(), [&unit](const Handle<Soldier>& h) { return h.Get() == &unit; });
}

// Decides which units get a result entry of their own on the player's side, and which dead enemies
// are reported.
bool Counted(const Soldier& s)
{
    return s.IsWujiang() || s.IsTherion();
}

PlayerInfoOnBattleEnd PlayerEntry(const Soldier& s, bool alive)
{
    PlayerInfoOnBattleEnd e;
    e.name = s.gameObject().name;
    // A dead unit counts as having lost its whole life, whatever Hp says. With a total of 1000 and
    // 300 left, a living unit reports 700 and a dead one 1000.
    e.bloodLoss = alive ? s.TotalLife() - s.Hp() : s.TotalLife();
    e.killCnt = s.KillCnt();
    e.alive = alive;
    e.lq = alive ? skills::RageVal(s) : 0;
    e.totalDam = s.TotalDam();
    e.star = s.Star();
    e.breakLevel = s.breakLevel();
    e.skillTotalDams = skills::GetSkillDamage(s);
    e.normalDam = s.NormalDam();
    e.totalTreatmen = s.TotalTreatment();
    return e;
}

EnemyInfoOnBattleEnd EnemyEntry(const Soldier& s, bool alive)
{
    EnemyInfoOnBattleEnd e;
    e.name = s.gameObject().name;
    e.alive = alive;
    e.bloodLoss = alive ? s.TotalLife() - s.Hp() : s.TotalLife();
    // Measured from the life the unit entered this battle with, not from its total. With a total
    // of 1000, a start of 600 and 200 left, bloodLoss is 800 and this value 400; if it died, they
    // are 1000 and 600.
    e.bloodLossThisRound = alive ? s.StartLife() - s.Hp() : s.StartLife();
    // A dead enemy keeps the entry's default position, and CollectEnemies sorts it by those
    // defaults.
    if (alive)
    {
        e.flockId = s.FlockId;
        e.rowId = s.RowId;
        e.colId = s.ColId;
        e.lq = skills::RageVal(s);
    }
    e.totalDam = s.TotalDam();
    e.normalDam = s.NormalDam();
    e.totalTreatmen = s.TotalTreatment();
    e.skillTotalDams = skills::GetSkillDamage(s);
    e.star = s.Star();
    e.breakLevel = s.breakLevel();
    // Filled from Counted, so a therion is flagged here as well as a general.
    e.isWujiang = Counted(s);
    return e;
}

/// Units placed in this battle that went to the pool (pre-created ones never fought); those still listed are
/// counted with their lists.
std::vector<Soldier*> PooledOfThisBattle(const LevelBehaviour& level, CampType camp)
{
    std::vector<Soldier*> out;
    // The id tells whether the body still stands for the unit that fell. One that fell as 17 and
    // now carries id 42 has been reused and is skipped. Units still in a list are left out because
    // the callers count them from there, and the last test keeps a unit that fell twice from
    // appearing twice.
    for (const auto& [unit, id] : level.fallen)
        if (Soldier* s = unit.Get(); s && s->soldierId == id && s->camp == camp && !Listed(level.deading, *s) &&
                                     !Listed(level.player, *s) && !Listed(level.activeEnemy, *s) &&
                                     std::find(out.begin(), out.end(), s) == out.end())
            out.push_back(s);
    return out;
}

/// The player's side: the living, the dying, then this battle's pooled bodies. Plain soldiers give only their
/// kills (what it answers).
int32_t CollectPlayers(const LevelBehaviour& level, BattleEndInfo& end)
{
    int32_t soldierKills = 0;
    const auto add = [&end, &soldierKills](const Soldier& s, bool alive)
    {
        if (Counted(s))
            end.playerInfo.push_back(PlayerEntry(s, alive));
        else
            soldierKills += s.KillCnt();
    };
    for (const Handle<Soldier>& h : level.player)
        if (const Soldier* s = h.Get())
            add(*s, true);
    // The dying of both camps share one list, hence the camp test.
    for (const Handle<Soldier>& h : level.deading)
        if (const Soldier* s = h.Get(); s && s->camp == CampType::Red)
            add(*s, false);
    for (const Soldier* s : PooledOfThisBattle(level, CampType::Red))
        add(*s, false);
    // Only units with an entry are counted, so living plain soldiers don't add to this number.
    end.alivePlayerCnt = static_cast<int32_t>(
        std::count_if(end.playerInfo.begin(), end.playerInfo.end(), [](const auto& e) { return e.alive; }));
    return soldierKills;
}

/// The enemies: the current flock's inactive ones, the living, the dying and the pooled, in formation order.
std::vector<EnemyInfoOnBattleEnd> CollectEnemies(const LevelBehaviour& level)
{
    std::vector<EnemyInfoOnBattleEnd> enemies;
    // The back of the list is the group now being placed. Only a ContiFlock can report units it
    // has not yet brought into play; other kinds add nothing.
    if (!level.enemyFlock.empty())
        if (auto* current = dynamic_cast<ContiFlock*>(level.enemyFlock.back().get()))
            current->ExtractInactiveTo(enemies);
    // Living enemies are all entered, plain soldiers included, while the dying and pooled ones
    // below must pass Counted.
    for (const Handle<Soldier>& h : level.activeEnemy)
        if (const Soldier* s = h.Get())
            enemies.push_back(EnemyEntry(*s, true));
    for (const Handle<Soldier>& h : level.deading)
        if (const Soldier* s = h.Get(); s && s->camp == CampType::Black && Counted(*s))
            enemies.push_back(EnemyEntry(*s, false));
    for (const Soldier* s : PooledOfThisBattle(level, CampType::Black))
        if (Counted(*s))
            enemies.push_back(EnemyEntry(*s, false));
    // Orders by flock, then row, then column: (1,0,2), (0,3,1), (1,0,0) becomes (0,3,1), (1,0,0),
    // (1,0,2). The sort is stable, so entries with equal positions stay in the order they were
    // gathered.
    std::stable_sort(enemies.begin(), enemies.end(),
                     [](const EnemyInfoOnBattleEnd& a, const EnemyInfoOnBattleEnd& b)
                     {
                         if (a.flockId != b.flockId)
                             return a.flockId < b.flockId;
                         if (a.rowId != b.rowId)
                             return a.rowId < b.rowId;
                         return a.colId < b.colId;
                     });
    return enemies;
}

/// The plain soldiers' kills go to the generals, the remainder from the last one up; with no general nothing is
/// spread. The generals' kills in all.
int32_t SpreadKills(std::vector<PlayerInfoOnBattleEnd>& players, int32_t soldierKills)
{
    int32_t totalKills = 0;
    const auto n = static_cast<int32_t>(players.size());
    if (n == 0)
        return totalKills;
    // With 11 soldier kills and 3 generals, each gets 3 and 2 remain, which go to the last two.
    // Generals with 5, 2 and 0 kills end with 8, 6 and 4, and the total returned is 18. Dead
    // generals have entries too and take a share.
    const int32_t each = soldierKills / n;
    int32_t extra = soldierKills % n;
    for (int32_t i = n - 1; i >= 0; --i)
    {
        auto& e = players[static_cast<std::size_t>(i)];
        e.killCnt += each + (extra > 0 ? 1 : 0);
        if (extra > 0)
            --extra;
        totalKills += e.killCnt;
    }
    return totalKills;
}

} // namespace

bool LevelBehaviour::NoActiveEnemy(CampType camp) const
{
    // The camp is the one asking, so Black looks at the player's list. Units already reported dead
    // have left these lists, and groups not yet placed are not considered.
    return camp == CampType::Black ? player.empty() : activeEnemy.empty();
}

// Counters and lists are brought up to date first, because the mode's rule at the end reads them.
// Every call lowers the counters, so the message must come once per death.
void LevelBehaviour::OnSoldierDead(const Variant& msg)
{
    if (msg.kind() != Variant::Kind::Handle)
    {
        Debuger::Log("OnSoldierDead: the payload is not a unit", LogLevel::Error);
        return;
    }
    Soldier* unit = msg.AsHandle<Soldier>().Get();
    if (!unit)
        return;
    if (unit->camp == CampType::Black)
    {
        victory.PlaySoulFx(unit->Pos());
        if (unit->IsCastleAttacker())
            --enemyCastleAttackerCnt;
        if (unit->IsBoss())
        {
            --activeEnemyBossCnt;
            // The first-death message goes out for a camp's first fallen boss only; later ones
            // just lower the counter.
            if (!deadEnemyBossFirst)
            {
                deadEnemyBossFirst = true;
                Broadcast(MsgDef::Notify_TeamFirstDead, Variant(static_cast<int32_t>(CampType::Black)));
            }
        }
        EraseUnit(activeEnemy, *unit);
    }
    else
    {
        if (unit->IsBoss())
        {
            --playerBossCnt;
            if (!deadPlayerBossFirst)
            {
                deadPlayerBossFirst = true;
                Broadcast(MsgDef::Notify_TeamFirstDead, Variant(static_cast<int32_t>(CampType::Red)));
            }
        }
        EraseUnit(player, *unit);
    }
    if (!Listed(deading, *unit))
        deading.emplace_back(*unit);
    // The id is stored now, while the body still belongs to this unit; PooledOfThisBattle compares
    // it later.
    fallen.emplace_back(*unit, unit->soldierId);
    // On this level the body goes to the pool at once, and no rule below can end the fight.
    if (specId == 5)
    {
        OnSoldierVanish(msg);
        return;
    }
    // The scripted prologue decides its own end.
    if (specId == 1)
    {
        special.OnLevelOneDeath();
        return;
    }
    Soldier* door = defTarget.Get();
    // With no door set this is false, so the siege and defence rules then rest on their counters
    // alone.
    const bool doorDown = door && !door->IsAlive();
    switch (mode)
    {
    // The fallen door is tested first, so a siege is won even if the player's last boss is already
    // dead. In defence the door is the player's loss, and the other test counts castle attackers,
    // not bosses.
    case Mode::PVE_SIEGE:
        if (doorDown)
            OnGameOver(GoType::Win);
        else if (playerBossCnt <= 0)
            OnGameOver(GoType::Lose);
        break;
    case Mode::PVE_DEF:
        if (doorDown)
            OnGameOver(GoType::Lose);
        else if (enemyCastleAttackerCnt <= 0)
            OnGameOver(GoType::Win);
        break;
    case Mode::PVP:
    case Mode::PVE_LIEZHUAN:
    case Mode::PVP_TONGTIAN:
    case Mode::PVE_HEROS:
        // Losing is tested first: if both boss counters are at zero, the player loses. Enemy plain
        // soldiers still standing don't hold up a win.
        if (playerBossCnt <= 0)
            OnGameOver(GoType::Lose);
        else if (activeEnemyBossCnt <= 0)
            OnGameOver(GoType::Win);
        break;
    default:
        // Here a win needs Red to have no enemy left, so killing the enemy bosses alone is not
        // enough.
        if (playerBossCnt <= 0)
            OnGameOver(GoType::Lose);
        else if (NoEnemy(CampType::Red))
            OnGameOver(GoType::Win);
        break;
    }
}

void LevelBehaviour::OnSoldierVanish(const Variant& msg)
{
    if (msg.kind() != Variant::Kind::Handle)
        return;
    if (Soldier* unit = msg.AsHandle<Soldier>().Get())
        Cache(*unit);
}

void LevelBehaviour::OnGameOver(GameOverType goType)
{
    if (!gaming)
        return;
    LevelSurroundings::MarkFighting(false);
    // Cleared before the routine starts, so the first reason stands: a Lose that arrives after a
    // Win returns above and leaves lastGameOver as it was. It also stops Update from placing more
    // units.
    gaming = false;
    lastGameOver = goType;
    gameOver = StartRoutine(DoGameOver(goType));
}

void LevelBehaviour::ClearFX()
{
    skillSlow.Clear();
    if (FXManager* fx = FXManager::instance())
        fx->HaltAll();
    LevelSurroundings::ClearHudTexts();
    highlight.Clear();
}

Routine LevelBehaviour::DoGameOver(GameOverType goType)
{
    // The result is gathered before any show or wait, while the lists still describe the end of
    // the fight. The shared pointer keeps it alive across the waits until the last message hands
    // it over.
    auto end = std::make_shared<BattleEndInfo>();
    end->info = info;
    end->isWin = goType == GoType::Win;
    end->bSkip = goType == GoType::Skip;
    end->url = url;

    const int32_t soldierKills = CollectPlayers(*this, *end);
    end->enemyInfo = CollectEnemies(*this);
    // Built groups minus those still listed. With 3 groups and the second being placed, 2 are
    // listed and the value is 1; once all are used up it is 3.
    end->nowEnemyFlockId = totalEnemyFlockCnt - static_cast<int32_t>(enemyFlock.size());
    // Needs the entries from CollectPlayers and changes their kill counts in place, so it must run
    // before the result is sent.
    const int32_t totalKills = SpreadKills(end->playerInfo, soldierKills);
    Broadcast(MsgDef::Notify_EndCombo, Variant(totalKills));

    // The loops below walk a copy, so a call that changes the driver's own list can't disturb
    // them.
    const auto units = [](const std::vector<Handle<Soldier>>& list)
    {
        std::vector<Handle<Soldier>> copy = list;
        return copy;
    };
    // A time-out or a skip plays out like a defeat on the field; in the result, a skip is still
    // told apart by bSkip.
    if (goType == GoType::Lose || goType == GoType::TimeOut || goType == GoType::Skip)
    {
        ClearFX();
        for (const Handle<Soldier>& h : units(player))
            if (Soldier* s = h.Get())
                combat::Lose(*s);
        for (const Handle<Soldier>& h : units(activeEnemy))
            if (Soldier* s = h.Get())
                combat::Win(*s, false, false);
    }
    else if (goType == GoType::Win)
    {
        for (const Handle<Soldier>& h : units(activeEnemy))
            if (Soldier* s = h.Get())
                combat::Lose(*s);
        if (IsSpecialWinBattle())
        {
            RoutineHandle show = StartRoutine(victory.PlaySpecialWin());
            co_await show;
        }
        else
        {
            // The effect object lives in this routine's frame, so the show must be awaited inside
            // this block, before the object goes away. ClearFX comes after the wait because it
            // halts all effects.
            GameOverFX fx;
            RoutineHandle show = StartRoutine(fx.DoGameOverShowWin());
            co_await show;
            ClearFX();
            victory.Cheer();
        }
    }
    co_await WaitSeconds(kResultWait);
    Broadcast(MsgDef::Notify_BattleEnd, Variant::Shared(end));
}

} // namespace zev
