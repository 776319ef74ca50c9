// The fight's end as the player sees it: souls flying to the kill counter, the win show, the cheering general and
// the hero who stays on the field.
#include "battle/level/victory_show.h"

#include "battle/combat/soldier_dead.h"
#include "battle/level/level_behaviour.h"
#include "battle/level/special_levels_early.h"
#include "battle/stage/battle_camera.h"
#include "battle/stage/fx_manager.h"
#include "battle/stage/level_surroundings.h"
#include "battle/stage/special_fx.h"
#include "battle/units/soldier.h"
#include "battle/units/soldier_life.h"
#include "battle/units/soldier_looks.h"
#include "core/global_delegate.h"
#include "core/layer_manager.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "core/parse.h"
#include "core/util/utils.h"
#include "engine/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"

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
// Compared with greater-than in PlaySoulFx, so a new soul still starts while 14 are counted.
constexpr int32_t kMaxSouls = 14;

// Without a message centre the message is dropped.
void Broadcast(int32_t id, const Variant& payload)
{
    if (auto* bus = MsgCenter::instance())
        bus->Broadcast(id, payload);
}

// Reads one column of the "win" row in the "gameover" table; text that does not parse as a number
// gives the fallback.
float Cell(const char* column, float fallback)
{
    return ParseFloatOr(ResTableFullNameWrapper::GetItem(Text("gameover"), Text("win"), Text(column)), fallback);
}
/// The general who cheers at a win: drawn from the battle's generator, never a holy beast (-1 for none).
int32_t ChooseCheering(LevelBehaviour& level)
{
    // The list must not be empty, which Cheer checks. If the drawn unit is a beast, the first unit
    // takes over; if the first unit was the beast, a second draw picks among the rest. With three
    // units, a beast at 2 gives 0, and a beast at 0 gives 1 or 2. Adding or dropping a draw shifts
    // what battleRandom gives afterwards.
    const auto last = static_cast<int32_t>(level.player.size()) - 1;
    int32_t chosen = level.battleRandom().Range(0, last + 1);
    const Soldier* pick = level.player[static_cast<std::size_t>(chosen)].Get();
    if (pick && pick->IsTherion())
        chosen = chosen != 0 ? 0 : (last >= 1 ? level.battleRandom().Range(1, last + 1) : -1);
    return chosen;
}
// Special level 4's closing scene: the last hero and the last companion among the player units. Only a named hero
// takes the first unit's place: a level won after its hero fell has nobody for the companion to run to.
std::pair<Soldier*, Soldier*> LevelFourPair(const std::vector<Handle<Soldier>>& player)
{
    Soldier* hero = nullptr;
    Soldier* companion = nullptr;
    for (const Handle<Soldier>& h : player)
        if (Soldier* s = h.Get())
        {
            const std::string& name = s->gameObject().name;
            // A later match replaces an earlier one; either pointer stays null when no name fits.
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
    // May still be null when the first unit's handle no longer resolves.
    return player.empty() ? nullptr : player[0].Get();
}
} // namespace

GameOverFX::GameOverFX()
    : slowFactor(Cell("slowFactor", 0.3f)), slowTime(Cell("slowSec", 0.8f)), beginSlowF(Cell("beginSlowF", 0.6f)),
      zoomInDist(Cell("zoomInDist", 2.5f)), exposeFactor(Cell("exposeFactor", 2.5f)),
      zoomInTween(static_cast<int32_t>(Cell("zoomTweenType", 25)))
{
}

// The routine reads this object's fields as it runs, so the GameOverFX must live until it has
// finished.
Routine GameOverFX::DoGameOverShowWin()
{
    BattleCamera* cam = BattleCamera::instance();
    // Without a camera, or while its own slow motion runs (which ignores a new one), the progress never comes:
    // the show is over at once so that the result still follows.
    if (!cam || cam->slowing || slowTime <= 0)
        co_return;
    LevelSurroundings::SetOverexpose(true);
    // Shared with the camera's callback, which may outlive this routine's frame; the other values
    // are captured by copy for the same reason.
    auto running = std::make_shared<bool>(true);
    // Kept off 0 and 1 because both are divided by below, as begin and as 1 - begin.
    const float begin = std::clamp(beginSlowF, 0.01f, 0.99f);
    const float expose = exposeFactor;
    cam->SlowTime(slowFactor, slowTime,
                  [running, begin, expose](float t)
                  {
                      if (t >= 1)
                      {
                          *running = false;
                          LevelSurroundings::SetOverexpose(false);
                      }
                      // Exposure climbs from 1 to its peak at begin, then falls back to 1. With
                      // the fallbacks 0.6 and 2.5 it is 1.75 at t = 0.3, 2.5 at 0.6 and 1.75 again
                      // at 0.8.
                      if (t < begin)
                          LevelSurroundings::SetExposeFactor(1 + (expose - 1) * (t / begin));
                      else
                          LevelSurroundings::SetExposeFactor(expose + (1 - expose) * ((t - begin) / (1 - begin)));
                  });
    // Distance over slowTime matches the zoom to the slow motion: 2.5 over 0.8 is 3.125. The early
    // return has already ruled out a zero slowTime.
    cam->Zoom(zoomInDist, zoomInDist / slowTime, static_cast<BattleCamera::TweenType>(zoomInTween), false, nullptr);
    while (*running)
        co_await NextFrame();
}

void VictoryShow::Cheer()
{
    if (level.player.empty())
        return;
    const int32_t chosen = ChooseCheering(level);
    // At most one unit is passed as the chosen one, and -1 matches none. Counting down means a
    // unit leaving the list at i would not shift those still to visit.
    for (auto i = static_cast<int32_t>(level.player.size()) - 1; i >= 0; --i)
        if (Soldier* s = level.player[static_cast<std::size_t>(i)].Get())
            combat::Win(*s, i == chosen, true);
}

// Plays the slow motion, then a closing scene chosen by specId that settles which hero stays. The
// other units are recycled and the camera turns to the hero. Raw pointers are not trusted across a
// wait: they are read again from handles or from the list.
Routine VictoryShow::PlaySpecialWin()
{
    if (level.player.empty())
        co_return;
    {
        // fx lives in this block until the awaited show ends, since the show's routine uses it.
        GameOverFX fx;
        RoutineHandle show = level.StartRoutine(fx.DoGameOverShowWin());
        co_await show;
    }
    Soldier* hero = nullptr;
    if (level.specId == 4)
    {
        Soldier* companion = nullptr;
        std::tie(hero, companion) = LevelFourPair(level.player);
        // The scene needs both; a hero without his companion skips it and stays alone.
        if (hero && companion)
        {
            // The scene lasts many frames and the hero may be gone after it; the handle then gives
            // null where the raw pointer would dangle.
            const Handle<Soldier> kept(*hero);
            RoutineHandle scene = level.StartRoutine(LevelFourWinScene(level, kept, Handle<Soldier>(*companion)));
            co_await scene;
            hero = kept.Get();
        }
        else if (!hero)
            // The hero fell: whoever of the pair still stands takes the win alone, else the first unit.
            hero = companion ? companion : (level.player.empty() ? nullptr : level.player[0].Get());
    }
    else if (level.specId == 3)
    {
        Routine line = level.DebuteInBattle("PVE_01_S_4", "", true);
        co_await line;
        // Iterates over a copy, so a call that changes level.player cannot invalidate the loop.
        for (const Handle<Soldier>& h : std::vector<Handle<Soldier>>(level.player))
            if (Soldier* s = h.Get())
            {
                s->StopAll();
                s->Play(Soldier::Ani_prepare);
            }
        co_await WaitSeconds(1);
        // Looked up only after the wait, when the list may have changed.
        hero = level.player.empty() ? nullptr : level.player[0].Get();
    }
    else
    {
        for (const Handle<Soldier>& h : std::vector<Handle<Soldier>>(level.player))
            if (Soldier* s = h.Get())
                combat::Win(*s, false, false);
        // Lets the win poses show for half a second before the field is emptied.
        co_await WaitSeconds(0.5f);
        if (level.specId == 2)
        {
            hero = LevelTwoHero(level.player);
        }
        else
        {
            // One draw among the generals that may stay; with none, no hero is kept.
            std::vector<Soldier*> heroes;
            // Gates are left out although they may count as generals. The handles are read after
            // the wait, so only units still present can be drawn.
            for (const Handle<Soldier>& h : level.player)
                if (Soldier* s = h.Get(); s && s->IsWujiang() && !s->IsDoor())
                    heroes.push_back(s);
            hero = heroes.empty() ? nullptr
                                  : heroes[static_cast<std::size_t>(
                                        level.battleRandom().Range(0, static_cast<int32_t>(heroes.size())))];
        }
    }
    // Taken before the recycling, so that the hero can be looked up again once the lists are
    // emptied.
    const Handle<Soldier> keep = hero ? Handle<Soldier>(*hero) : Handle<Soldier>();
    for (auto it = level.player.rbegin(); it != level.player.rend(); ++it)
        if (Soldier* s = it->Get(); s && s != hero)
            life::Recycle(*s);
    // Without a hero the list is emptied entirely. The extra test is needed because a dead handle
    // also gives null, which would equal the null hero and be kept.
    std::erase_if(level.player, [hero](const Handle<Soldier>& h) { return h.Get() != hero || !hero; });
    for (const Handle<Soldier>& h : level.deading)
        if (Soldier* s = h.Get())
            life::Recycle(*s);
    level.deading.clear();
    for (const Handle<Soldier>& h : level.activeEnemy)
        if (Soldier* s = h.Get())
            life::Recycle(*s);
    level.activeEnemy.clear();
    // Asks the handle again in case the recycling took the hero too; with nobody left the show
    // ends on an empty field.
    hero = keep.Get();
    if (!hero)
        co_return;
    if (BattleCamera* cam = BattleCamera::instance())
        cam->PlaySpecialWin(Handle<GameObject>(hero->gameObject()));
    // Effects are cleared across the level before the hero's own are loaded again below; the other
    // order would expose the new ones to the clearing.
    level.ClearFX();
    hero->StopAll();
    // The hero's data is found by name, and the first match wins. Without a match his effects are
    // not reloaded, but he still cheers.
    for (int32_t i = 0; i < static_cast<int32_t>(level.playerData.Count()); ++i)
        if (const Ref<WarriorData>& wd = level.playerData[i]; wd && wd->warriorName.str() == hero->gameObject().name)
        {
            looks::ReloadSoldierFx(*hero, *wd);
            break;
        }
    combat::Win(*hero, true, false);
}

// Decides whether a kill gets a flying soul. If not, the combo message goes out at once with
// false; otherwise DoPlaySoulFX sends it with true when the flight ends.
void VictoryShow::PlaySoulFx(Vector2 deathPos)
{
    if (level.mode == LevelMode::PVP || level.mode == LevelMode::PVE_WORLDBOSS ||
        level.mode == LevelMode::PVE_LIMIT_WORLDBOSS || level.specId == 1 || !LevelSurroundings::SoulFx() ||
        !level.gaming || level.soulPlayingCnt > kMaxSouls)
    {
        Broadcast(MsgDef::Notify_ShowCombo, Variant(false));
        return;
    }
    level.StartRoutine(DoPlaySoulFX(deathPos));
}

Routine VictoryShow::DoPlaySoulFX(Vector2 deathPos)
{
    // Paired with the decrement at the end. An early exit added in between has to count down too,
    // or the souls in flight would stay overcounted and block later ones.
    ++level.soulPlayingCnt;
    // Shared because the effect's end condition may be asked after this routine's frame is gone.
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
    // The width also has to be positive because the flight's duration divides by it.
    if (view && fx && !name.empty() && w > 0)
    {
        // deathPos is a point on the ground: its y is the world's z, and the soul starts at height
        // 2.
        const Vector3 body{deathPos.x, 2, deathPos.y};
        // Positions are measured from the screen's centre, and the depth is dropped to keep the
        // flight flat.
        start = view->WorldToScreenPoint(body) - centre;
        start.z = 0;
        // The point that bends the path: the body's position moved up or down by a random amount,
        // so souls from one spot fly differently.
        height = view->WorldToScreenPoint(body + Vector3{0, level.battleRandom().Range(-5.0f, 3.0f), 0}) - centre;
        height.z = 0;
        const float scale = GlobalDelegate::getPixelScale();
        const float offset = scale * 65;
        // The upper left corner, 65 scaled pixels in from both edges. On a 1920 by 1080 screen at
        // scale 1 this is (-895, 475).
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
        // Speed is a quarter of the screen's width per second: 960 pixels on a 1920 wide screen
        // take 2 s.
        const float duration = (target - start).magnitude() * 4 / w;
        float elapsed = 0;
        while (elapsed < duration)
        {
            const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
            // The object may vanish during the flight, and it stops moving once the fight is over.
            // Time runs on in both cases, so the loop still ends and the count comes down.
            if (GameObject* obj = flying.Get(); obj && level.gaming)
            {
                const Vector3 a = start + (height - start) * t;
                // Two blends make the curve: start to height by t, then from there to the target
                // by t squared. At t = 0.5 the soul is a quarter of the way from the midpoint to
                // the target; the pull grows until it arrives at t = 1.
                obj->transform().SetPosition(a + (target - a) * (t * t));
            }
            co_await NextFrame();
            elapsed += Time::deltaTime();
        }
    }
    *finished = true;
    --level.soulPlayingCnt;
    // Sent after the flight so that the counter reacts when the soul arrives; a soul that could
    // not be shown gets here without waiting.
    Broadcast(MsgDef::Notify_ShowCombo, Variant(true));
}
} // namespace zev
