#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/vector.h"

namespace zev
{
class GameObject;
struct WiseSkillPassiveItem;
struct ZevWiseSkillData;
namespace ui
{
class Sprite;
}

/// The strategist rules that windows of many libraries use without opening the strategist window:
/// the team fight coefficient, the item badge, the effect and bonus texts and the press tip. All
/// static; the strategist window (`WiseSkillZevUIManager`) exposes them under its own name.
struct WiseSkillRules
{
    /// Kept in the formula although it is 0: a team's fight is shown unchanged.
    static constexpr float WISESKILL_FIGHT_ADD_COEFFICIENT = 0.0f;

    /// 1 + Σ intensifyLevel × the constant over the player's records of the ids (ids without one add
    /// nothing); 1 for an empty or absent list.
    [[nodiscard]] static float GetWiseskillFightAddCoefficient(const List<Text>& skillIds);
    /// The same over records; 1 for an empty or absent list.
    [[nodiscard]] static float GetWiseskillDataFightAddCoefficient(const List<Ref<ZevWiseSkillData>>& datas);
    [[nodiscard]] static bool CheckIsWiseSkillFragment(const Text& itemId);
    /// The upgrade text at the skill's level when active, the table's "inactiveDes" when inactive;
    /// "" for an absent record.
    [[nodiscard]] static Text GetWiseSkillDes(const Ref<ZevWiseSkillData>& data);
    /// Each bonus's attribute format with {0} = its value and {1} = a line break, trimmed.
    [[nodiscard]] static Text GetWiseSkillCurAttributeDes(const List<Ref<WiseSkillPassiveItem>>& items);
    /// The text of "wiseSkill_AdvanceNum" with {0} = each value, nothing between, trimmed.
    [[nodiscard]] static Text GetWiseSkillNextAttributeDes(const List<Ref<WiseSkillPassiveItem>>& items);
    /// The badge of strategist chips, souls and general chips after an item icon is bound.
    static void LoadWiseskillChip(GameObject* obj, const Text& itemId, ui::Sprite* frame, bool isFrameNormalize);
    /// Gets or adds the press tip on the object; by id it sets only the id, by record only the record.
    static void AddPressHelper(const Text& skillId, GameObject* target, Vector3 offset);
    static void AddPressHelper(const Ref<ZevWiseSkillData>& data, GameObject* target, Vector3 offset);

    /// Fills the hooks through which lower libraries reach these rules.
    static void RegisterHooks();
};
} // namespace zev
