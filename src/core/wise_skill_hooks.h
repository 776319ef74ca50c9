#pragma once

#include "core/hook_registry.h"
#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"

#include <cstdint>
#include <functional>
#include <tuple>

namespace zev
{
class GameObject;
struct ZevWiseSkillData;

/// The strategist rules that lower layers call (formation screens multiply team fight by the
/// coefficient, formation and team cells attach the press tip). The strategist library fills them
/// when it is linked; an empty hook means a coefficient of 1 and no tip.
struct WiseSkillHooks
{
    inline static Hook<float(const List<Text>& skillIds)> fightAddCoefficient;
    inline static Hook<float(const List<Ref<ZevWiseSkillData>>& datas)> dataFightAddCoefficient;
    inline static Hook<void(const Text& skillId, Handle<GameObject> target, Vector3 offset)> addPressHelper;
    inline static Hook<void(const Ref<ZevWiseSkillData>& data, Handle<GameObject> target, Vector3 offset)>
        addDataPressHelper;

    /// The coefficient through the hook, 1 when it is empty.
    [[nodiscard]] static float FightAddCoefficient(const List<Text>& skillIds)
    {
        return fightAddCoefficient ? fightAddCoefficient(skillIds) : 1.0f;
    }
    [[nodiscard]] static float DataFightAddCoefficient(const List<Ref<ZevWiseSkillData>>& datas)
    {
        return dataFightAddCoefficient ? dataFightAddCoefficient(datas) : 1.0f;
    }
    /// The `type` of the player's strategist skill of that id (0 for one not held); unfilled, 0.
    inline static Hook<int32_t(int32_t skillId)> getWiseSkillType;

    static auto Members()
    {
        return ZEV_HOOKS(fightAddCoefficient, dataFightAddCoefficient, addPressHelper, addDataPressHelper,
                         getWiseSkillType);
    }
    static void Clear();

    /// Every Engine ends with the hooks it began with.
    static bool RegisterWithEngine();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
