#pragma once

#include "core/list.h"
#include "core/text.h"
#include "engine/routine.h"

#include <functional>
#include <memory>

namespace zev
{
class DetailAnimator;
class GameObject;
class World;

/// The summon window's small 3D stage: its camera, the selected general's action cycle and the bird
/// that flies over the stage.
namespace SummonStage
{
/// The animation id bound to the last action, the general's kneel.
inline constexpr int32_t Kneel = 10;
inline constexpr const char* BirdModel = "mod_job102_npc300";
inline constexpr const char* BirdMaterial = "mat_job102_npc300_all";

/// The non-empty cells 4 to 6 of the general's "startAni" row, then its "kneel" of "mainAni".
[[nodiscard]] List<Text> Actions(const Text& wuJiangName);

/// "summonWuJiangCam": depth-only clear over the Body, Default and Weapon layers, a 25° field of view
/// narrowed on wide screens.
GameObject& CreateCamera(World& world);

/// Binds the actions (the first to id 0, the last to Kneel, the others to 1 and up), idles on id 0 and,
/// every 3 s of idling, plays the next actions once on an even draw of the global generator. Runs while
/// mayRun answers true and the model is shown.
Routine ActionCycle(std::shared_ptr<DetailAnimator> model, List<Text> actions, std::function<bool()> mayRun);

/// The bird's flights after its animations are bound: fly, stand 5 s, fly again, rest 10 s, over and
/// over. Ends when the bird is gone or hidden, so a freed bird is never driven.
Routine BirdCycle(std::shared_ptr<DetailAnimator> bird);

/// Loads the bird's assets into the group, makes the bird under the UI 3D root and runs BirdCycle.
Routine LoadBird(std::string group);
} // namespace SummonStage
} // namespace zev
