// The battle's end: every death reaches the driver, which keeps its counters, applies the mode's rule, and on game
// over plays the end show, gathers the result and sends it (message 111).

#include "battle/combat/battle_end_info.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/special_levels_early.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/fx_manager.h"
#include "battle/stage/special_fx.h"
#include "battle/units/soldier.h"
#include "boot/init_behaviour.h"
#include "core/debuger.h"
#include "core/global_delegate.h"
#include "core/layer_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/parse.h"
#include "core/sys_delegate.h"
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "resources/quality_manager.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace zev
{
namespace
{
using GoType = LevelBehaviour::GameOverType;
constexpr int32_t kMaxSouls = 14;
constexpr float kResultWait = 2.0f;

void Broadcast(int32_t id, const Variant& payload)
{
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(id, payload);
}

void EraseUnit(std::vector<Handle<Soldier>>& list, const Soldier& unit)
{
    std::erase_if(list, [&unit](const Handle<Soldier>& h) { return h.Get() == &unit; });
}

bool Listed(const std::vector<Handle<Soldier>>& list, const Soldier& unit)
{
    return std::any_of(list.begin(), list.end(), [&unit](const Handle<Soldier>& h) { return h.Get() == &unit; });
}

bool Counted(const Soldier& s)
{
    return s.IsWujiang() || s.IsTherion();
}

PlayerInfoOnBattleEnd PlayerEntry(const Soldier& s, bool alive)
{
    PlayerInfoOnBattleEnd e;
    e.name = s.gameObject().name;
    e.bloodLoss = alive ? s.TotalLife() - s.Hp() : s.TotalLife();
    e.killCnt = s.KillCnt();
    e.alive = alive;
    e.lq = alive ? s.RageVal() : 0;
    e.totalDam = s.TotalDam();
    e.star = s.Star();
    e.breakLevel = s.breakLevel();
    e.skillTotalDams = s.GetSkillDamage();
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
    e.bloodLossThisRound = alive ? s.StartLife() - s.Hp() : s.StartLife();
    if (alive)
    {
        e.flockId = s.FlockId;
        e.rowId = s.RowId;
        e.colId = s.ColId;
        e.lq = s.RageVal();
    }
    e.totalDam = s.TotalDam();
    e.normalDam = s.NormalDam();
    e.totalTreatmen = s.TotalTreatment();
    e.skillTotalDams = s.GetSkillDamage();
    e.star = s.Star();
    e.breakLevel = s.breakLevel();
    e.isWujiang = Counted(s);
    return e;
}

float Cell(const char* column, float fallback)
{
    return ParseFloatOr(ResTableFullNameWrapper::GetItem(Text("gameover"), Text("win"), Text(column)), fallback);
}
/// Units placed in this battle that went to the pool (pre-created ones never fought); those still listed are
/// counted with their lists.
std::vector<Soldier*> PooledOfThisBattle(const LevelBehaviour& level, CampType camp)
{
    std::vector<Soldier*> out;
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
    for (const Handle<Soldier>& h : level.deading)
        if (const Soldier* s = h.Get(); s && s->camp == CampType::Red)
            add(*s, false);
    for (const Soldier* s : PooledOfThisBattle(level, CampType::Red))
        add(*s, false);
    end.alivePlayerCnt = static_cast<int32_t>(
        std::count_if(end.playerInfo.begin(), end.playerInfo.end(), [](const auto& e) { return e.alive; }));
    return soldierKills;
}

/// The enemies: the current flock's inactive ones, the living, the dying and the pooled, in formation order.
std::vector<EnemyInfoOnBattleEnd> CollectEnemies(const LevelBehaviour& level)
{
    std::vector<EnemyInfoOnBattleEnd> enemies;
    if (!level.enemyFlock.empty())
        if (auto* current = dynamic_cast<ContiFlock*>(level.enemyFlock.back().get()))
            current->ExtractInactiveTo(enemies);
    for (const Handle<Soldier>& h : level.activeEnemy)
        if (const Soldier* s = h.Get())
            enemies.push_back(EnemyEntry(*s, true));
    for (const Handle<Soldier>& h : level.deading)
        if (const Soldier* s = h.Get(); s && s->camp == CampType::Black && Counted(*s))
            enemies.push_back(EnemyEntry(*s, false));
    for (const Soldier* s : PooledOfThisBattle(level, CampType::Black))
        if (Counted(*s))
            enemies.push_back(EnemyEntry(*s, false));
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

/// The general who cheers at a win: drawn from the battle's generator, never a holy beast (-1 for none).
int32_t ChooseCheering(LevelBehaviour& level)
{
    const auto last = static_cast<int32_t>(level.player.size()) - 1;
    int32_t chosen = level.battleRandom().Range(0, last + 1);
    const Soldier* pick = level.player[static_cast<std::size_t>(chosen)].Get();
    if (pick && pick->IsTherion())
        chosen = chosen != 0 ? 0 : (last >= 1 ? level.battleRandom().Range(1, last + 1) : -1);
    return chosen;
}
// Special level 4's closing scene: the last hero and the last companion among the player units; without both
// the scene is skipped.
std::pair<Soldier*, Soldier*> LevelFourPair(const std::vector<Handle<Soldier>>& player)
{
    Soldier* hero = player.empty() ? nullptr : player[0].Get();
    Soldier* companion = nullptr;
    for (const Handle<Soldier>& h : player)
        if (Soldier* s = h.Get())
        {
            const std::string& name = s->gameObject().name;
            if (name.find("sunjian") != std::string::npos || name.find("zhaoyun") != std::string::npos)
                hero = s;
            if (name.find("wangyi") != std::string::npos)
                companion = s;
        }
    return {hero, companion};
}

// Special level 2: the companion stays when she fought; otherwise the first player unit.
Soldier* LevelTwoHero(const std::vector<Handle<Soldier>>& player)
{
    for (const Handle<Soldier>& h : player)
        if (Soldier* s = h.Get(); s && s->gameObject().name.find("sunshangxiang") != std::string::npos)
            return s;
    return player.empty() ? nullptr : player[0].Get();
}
} // namespace

LevelBehaviour::GameOverFX::GameOverFX()
    : slowFactor(Cell("slowFactor", 0.3f)), slowTime(Cell("slowSec", 0.8f)), beginSlowF(Cell("beginSlowF", 0.6f)),
      zoomInDist(Cell("zoomInDist", 2.5f)), exposeFactor(Cell("exposeFactor", 2.5f)),
      zoomInTween(static_cast<int32_t>(Cell("zoomTweenType", 25)))
{
}

Routine LevelBehaviour::GameOverFX::DoGameOverShowWin()
{
    BattleCamera* cam = BattleCamera::instance();
    // Without a camera, or while its own slow motion runs (which ignores a new one), the progress never comes:
    // the show is over at once so that the result still follows.
    if (!cam || cam->slowing || slowTime <= 0)
        co_return;
    InitBehaviour* init = InitBehaviour::instance();
    if (init)
        init->SetOverexpose(true);
    auto running = std::make_shared<bool>(true);
    const float begin = std::clamp(beginSlowF, 0.01f, 0.99f);
    const float expose = exposeFactor;
    cam->SlowTime(slowFactor, slowTime,
                  [running, begin, expose](float t)
                  {
                      InitBehaviour* in = InitBehaviour::instance();
                      if (t >= 1)
                      {
                          *running = false;
                          if (in)
                              in->SetOverexpose(false);
                      }
                      if (!in)
                          return;
                      if (t < begin)
                          in->SetExposeFactor(1 + (expose - 1) * (t / begin));
                      else
                          in->SetExposeFactor(expose + (1 - expose) * ((t - begin) / (1 - begin)));
                  });
    cam->Zoom(zoomInDist, zoomInDist / slowTime, static_cast<BattleCamera::TweenType>(zoomInTween), false, nullptr);
    while (*running)
        co_await NextFrame();
}

bool LevelBehaviour::NoActiveEnemy(CampType camp) const
{
    return camp == CampType::Black ? player.empty() : activeEnemy.empty();
}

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
        PlaySoulFx(unit->pos);
        if (unit->IsCastleAttacker())
            --enemyCastleAttackerCnt;
        if (unit->IsBoss())
        {
            --activeEnemyBossCnt;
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
    fallen.emplace_back(*unit, unit->soldierId);
    if (specId == 5)
    {
        OnSoldierVanish(msg);
        return;
    }
    // The scripted prologue decides its own end.
    if (specId == 1)
    {
        OnLevelOneDeath();
        return;
    }
    Soldier* door = defTarget.Get();
    const bool doorDown = door && !door->IsAlive();
    switch (mode)
    {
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
        if (playerBossCnt <= 0)
            OnGameOver(GoType::Lose);
        else if (activeEnemyBossCnt <= 0)
            OnGameOver(GoType::Win);
        break;
    default:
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
    if (UIController* ui = UIController::instance())
        ui->SetIsGaming(false);
    gaming = false;
    lastGameOver = goType;
    gameOver = StartRoutine(DoGameOver(goType));
}

void LevelBehaviour::ClearFX()
{
    skillSlow.Clear();
    if (FXManager* fx = FXManager::instance())
        fx->HaltAll();
    if (SysDelegate::clearHudText)
        SysDelegate::clearHudText();
    highlight.Clear();
}

Routine LevelBehaviour::DoGameOver(GameOverType goType)
{
    auto end = std::make_shared<BattleEndInfo>();
    end->info = info;
    end->isWin = goType == GoType::Win;
    end->bSkip = goType == GoType::Skip;
    end->url = url;

    const int32_t soldierKills = CollectPlayers(*this, *end);
    end->enemyInfo = CollectEnemies(*this);
    end->nowEnemyFlockId = totalEnemyFlockCnt - static_cast<int32_t>(enemyFlock.size());
    const int32_t totalKills = SpreadKills(end->playerInfo, soldierKills);
    Broadcast(MsgDef::Notify_EndCombo, Variant(totalKills));

    const auto units = [](const std::vector<Handle<Soldier>>& list)
    {
        std::vector<Handle<Soldier>> copy = list;
        return copy;
    };
    if (goType == GoType::Lose || goType == GoType::TimeOut || goType == GoType::Skip)
    {
        ClearFX();
        for (const Handle<Soldier>& h : units(player))
            if (Soldier* s = h.Get())
                s->Lose();
        for (const Handle<Soldier>& h : units(activeEnemy))
            if (Soldier* s = h.Get())
                s->Win(false, false);
    }
    else if (goType == GoType::Win)
    {
        for (const Handle<Soldier>& h : units(activeEnemy))
            if (Soldier* s = h.Get())
                s->Lose();
        if (IsSpecialWinBattle())
        {
            RoutineHandle show = StartRoutine(PlaySpecialWin());
            co_await show;
        }
        else
        {
            GameOverFX fx;
            RoutineHandle show = StartRoutine(fx.DoGameOverShowWin());
            co_await show;
            ClearFX();
            if (!player.empty())
            {
                const int32_t chosen = ChooseCheering(*this);
                for (auto i = static_cast<int32_t>(player.size()) - 1; i >= 0; --i)
                    if (Soldier* s = player[static_cast<std::size_t>(i)].Get())
                        s->Win(i == chosen, true);
            }
        }
    }
    co_await WaitSeconds(kResultWait);
    Broadcast(MsgDef::Notify_BattleEnd, Variant::Shared(end));
}

Routine LevelBehaviour::PlaySpecialWin()
{
    if (player.empty())
        co_return;
    {
        GameOverFX fx;
        RoutineHandle show = StartRoutine(fx.DoGameOverShowWin());
        co_await show;
    }
    Soldier* hero = nullptr;
    if (specId == 4)
    {
        Soldier* companion = nullptr;
        std::tie(hero, companion) = LevelFourPair(player);
        if (hero && companion && hero != companion)
        {
            const Handle<Soldier> kept(*hero);
            RoutineHandle scene = StartRoutine(LevelFourWinScene(*this, kept, Handle<Soldier>(*companion)));
            co_await scene;
            hero = kept.Get();
        }
        else
            Debuger::Log("special level 4: no hero and companion for the closing scene", LogLevel::Warning);
    }
    else if (specId == 3)
    {
        Routine line = DebuteInBattle("PVE_01_S_4", "", true);
        co_await line;
        for (const Handle<Soldier>& h : std::vector<Handle<Soldier>>(player))
            if (Soldier* s = h.Get())
            {
                s->StopAll();
                s->Play(Soldier::Ani_prepare);
            }
        co_await WaitSeconds(1);
        hero = player.empty() ? nullptr : player[0].Get();
    }
    else
    {
        for (const Handle<Soldier>& h : std::vector<Handle<Soldier>>(player))
            if (Soldier* s = h.Get())
                s->Win(false, false);
        co_await WaitSeconds(0.5f);
        if (specId == 2)
        {
            hero = LevelTwoHero(player);
        }
        else
        {
            // One draw among the generals that may stay; with none, no hero is kept.
            std::vector<Soldier*> heroes;
            for (const Handle<Soldier>& h : player)
                if (Soldier* s = h.Get(); s && s->IsWujiang() && !s->IsDoor())
                    heroes.push_back(s);
            hero = heroes.empty()
                       ? nullptr
                       : heroes[static_cast<std::size_t>(battleRandom().Range(0, static_cast<int32_t>(heroes.size())))];
        }
    }
    const Handle<Soldier> keep = hero ? Handle<Soldier>(*hero) : Handle<Soldier>();
    for (auto it = player.rbegin(); it != player.rend(); ++it)
        if (Soldier* s = it->Get(); s && s != hero)
            s->Recycle();
    std::erase_if(player, [hero](const Handle<Soldier>& h) { return h.Get() != hero || !hero; });
    for (const Handle<Soldier>& h : deading)
        if (Soldier* s = h.Get())
            s->Recycle();
    deading.clear();
    for (const Handle<Soldier>& h : activeEnemy)
        if (Soldier* s = h.Get())
            s->Recycle();
    activeEnemy.clear();
    hero = keep.Get();
    if (!hero)
        co_return;
    if (BattleCamera* cam = BattleCamera::instance())
        cam->PlaySpecialWin(Handle<GameObject>(hero->gameObject()));
    ClearFX();
    hero->StopAll();
    for (int32_t i = 0; i < static_cast<int32_t>(playerData.Count()); ++i)
        if (const Ref<WarriorData>& wd = playerData[i]; wd && wd->warriorName.str() == hero->gameObject().name)
        {
            hero->ReloadSoldierFx(*wd);
            break;
        }
    hero->Win(true, false);
}

void LevelBehaviour::PlaySoulFx(Vector2 deathPos)
{
    if (mode == Mode::PVP || mode == Mode::PVE_WORLDBOSS || mode == Mode::PVE_LIMIT_WORLDBOSS || specId == 1 ||
        !QualityManager::SoulFx() || !gaming || soulPlayingCnt > kMaxSouls)
    {
        Broadcast(MsgDef::Notify_ShowCombo, Variant(false));
        return;
    }
    StartRoutine(DoPlaySoulFX(deathPos));
}

Routine LevelBehaviour::DoPlaySoulFX(Vector2 deathPos)
{
    ++soulPlayingCnt;
    auto finished = std::make_shared<bool>(false);
    BattleCamera* cam = BattleCamera::instance();
    Camera* view = cam ? cam->engineCamera() : nullptr;
    FXManager* fx = FXManager::instance();
    const std::string& name = SpecialFX::sf_name()[SpecialFX::sf_deadSoul];
    GameObject* soul = nullptr;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const Vector3 centre{w / 2, h / 2, 0};
    Vector3 start, height, target;
    if (view && fx && !name.empty() && w > 0)
    {
        const Vector3 body{deathPos.x, 2, deathPos.y};
        start = view->WorldToScreenPoint(body) - centre;
        start.z = 0;
        height = view->WorldToScreenPoint(body + Vector3{0, battleRandom().Range(-5.0f, 3.0f), 0}) - centre;
        height.z = 0;
        const float scale = GlobalDelegate::getPixelScale ? GlobalDelegate::getPixelScale() : 1.0f;
        const float offset = scale * 65;
        target = {offset - w / 2, h / 2 - offset, 0};
        soul = fx->PlayWorld(
            name, start,
            [scale](GameObject&, const FXManager::Emitters& systems)
            {
                for (ParticleSystem* ps : systems)
                    if (ps)
                        ps->startSizeMultiplier *= scale;
            },
            [finished] { return *finished; }, nullptr);
    }
    // A soul that cannot be shown still counts out and reaches the kill counter.
    if (soul)
    {
        LocalUtils::Utils::SetLayer(Handle<GameObject>(*soul), LayerManager::NameToLayer("HudText"));
        const Handle<GameObject> flying(*soul);
        const float duration = (target - start).magnitude() * 4 / w;
        float elapsed = 0;
        while (elapsed < duration)
        {
            const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
            if (GameObject* obj = flying.Get(); obj && gaming)
            {
                const Vector3 a = start + (height - start) * t;
                obj->transform().SetPosition(a + (target - a) * (t * t));
            }
            co_await NextFrame();
            elapsed += Time::deltaTime();
        }
    }
    *finished = true;
    --soulPlayingCnt;
    Broadcast(MsgDef::Notify_ShowCombo, Variant(true));
}
} // namespace zev
