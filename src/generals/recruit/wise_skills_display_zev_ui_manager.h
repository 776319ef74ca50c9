#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "ui/ui_manager.h"

#include <vector>

namespace zev
{
class GameObject;
struct ZevFormation;
struct ZevWiseSkillData;

/// Base of the windows that show three teams per side, each with three strategist skills and its boss
/// head. Template: the root's second object container lists the own team groups (entries 0 to 2) and,
/// when it has more, the enemy team groups (3 to 5), each group listing its three skill slots in its
/// own object container; the third lists the boss slots of the own teams (0 to 2) and of the enemy
/// teams (3 to 5). By the opponent's rank the last one to three enemy teams stay hidden.
class WiseSkillsDisplayZevUIManager : public UIManager
{
public:
    std::vector<Handle<GameObject>> _myWiseSkillParents;
    std::vector<Handle<GameObject>> _enemySkillParents; ///< empty when the window has no enemy side
    std::vector<Handle<GameObject>> bossItems;
    std::vector<Handle<GameObject>> enemyBossItems;

    void ZevInitOther() override;
    void ZevDeActive() override;

    /// Every team's row: the own side all shown, the enemy side by rank (-1: all shown).
    void ZevInitWiseSkillInfo(const List<Ref<ZevFormation>>& own, const List<Ref<ZevFormation>>& enemy, Vector3 offset,
                              int32_t rank);
    /// The formations' record lists in order; empty for an absent list.
    [[nodiscard]] static List<List<Ref<ZevWiseSkillData>>>
    ZevGetWiseSkillDataLists(const List<Ref<ZevFormation>>& formations);
    /// One side; a team without a list (fewer formations than groups) stays hidden.
    static void ZevBindWiseSkillItemsSprites(const std::vector<Handle<GameObject>>& groups,
                                             const List<List<Ref<ZevWiseSkillData>>>& lists, Vector3 offset,
                                             int32_t rank);
    /// One team, once the strategist data is loaded; frames from the records' own advance levels.
    static void ZevBindWiseSkillItemsSprites(const std::vector<Handle<GameObject>>& slots,
                                             const List<Ref<ZevWiseSkillData>>& records, Vector3 offset, bool isShow);
    void InitBindBossItemsInfo(const Text& ownBossId, const Text& enemyBossId);
    void BindBossItemsSprite(const Text& bossID);
    void BindEnemyBossItemsSprite(const Text& bossID);
    /// The rank the cross-server opponent screen passes for its count of hidden teams: 3 → 1, 2 → 5,
    /// 1 → 100, any other → -1.
    [[nodiscard]] static int32_t RankOfHiddenTeams(int32_t hiddenTeams);
};
} // namespace zev
