#pragma once

#include "core/hook_registry.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct LevelInfo;                      // a battle's whole input (protocol)
struct PBLevelInfo;                    // a level file (game data)
class Soldier;                         // a battle unit
struct WarriorDataDict;                // a unit dictionary file
enum class FightHUDInfoType : int32_t; // the kind of a floating battle number

/// Battle-side hooks that the battle layers call and start-up fills. A hook holds nothing until
/// filled; filling it again replaces the callback. Main thread only.
class GlobalDelegate final
{
public:
    GlobalDelegate() = default;

    using Debate = Hook<void(const Text& key, std::function<void()> initDebate,
                                      std::function<void()> onFinished, const Text& playerWuJiang, bool redialog)>;
    using ShowFightHUDText =
        Hook<void(Handle<Soldier> target, bool fromLeftToRight, FightHUDInfoType type, int32_t val)>;

    inline static Debate debate;
    /// Reloads the story dialogues from their table (`DialogManager::InitDialog`), after each login.
    inline static Hook<void()> initDialog;
    /// Forgets which story dialogues the player has seen (`DialogManager::clearDebateStatus`).
    inline static Hook<void()> clearDebateStatus;
    inline static Hook<void()> returnHome;
    inline static ShowFightHUDText showFightHUDText;
    inline static Hook<Ref<PBLevelInfo>(const Text& name, bool decode)> loadFirstBattle;
    inline static Hook<Ref<LevelInfo>(const Text& name, bool decode)> loadShowSkillLevel;
    inline static Hook<Ref<WarriorDataDict>(const Text& name, bool decode)> loadWarriorDataDict;
    inline static Hook<float()> getPixelScale;

    /// Empties every hook.
    static void Clear();
    /// Every hook, tied; hooks filled under an Engine end with it.
    static auto Members();

private:
    static bool RegisterWithEngine();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
