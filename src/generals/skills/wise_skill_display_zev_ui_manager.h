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
struct ZevWiseSkillData;

/// Base of the windows that show one team's three strategist skills, optionally an enemy team's three,
/// and the boss heads. Template: the root's second object container lists the own slots (entries 0 to
/// 2) and, when it has more, the enemy slots (3 to 5); the third lists the own boss slot and the enemy
/// boss slot. Derived windows call the base ZevInitOther and ZevDeActive first, then bind skills and
/// bosses whenever their data changes; bindings may be repeated.
class WiseSkillDisplayZevUIManager : public UIManager
{
public:
    std::vector<Handle<GameObject>> _wiseSkillItems;
    std::vector<Handle<GameObject>> _enemySkillItems; ///< empty when the window has no enemy row
    Handle<GameObject> bossItem;
    Handle<GameObject> enemyBossItem;

    void ZevInitOther() override;
    /// The next tip takes the depth of whatever window is then on top.
    void ZevDeActive() override;

    /// From skill ids, once the strategist data is loaded; frames from the player's own records.
    void ZevInitWiseSkillInfo(const List<Text>& ownIds, const List<Text>& enemyIds, Vector3 offset);
    /// From records, at once; frames from the table's frame colour.
    void ZevInitWiseSkillData(const List<Ref<ZevWiseSkillData>>& own, const List<Ref<ZevWiseSkillData>>& enemy,
                              Vector3 offset);
    void InitBossItemInfo(const Text& ownBossId, const Text& enemyBossId);
    void BindBossItemSprite(const Text& bossID);
    void BindeEnemyBossItemSprite(const Text& bossID);
    static void ZevBindWiseSkillItemsSprite(const std::vector<Handle<GameObject>>& slots, const List<Text>& ids,
                                            Vector3 offset);
    static void ZevBindWiseSkillItemsSpriteByWiseskillData(const std::vector<Handle<GameObject>>& slots,
                                                           const List<Ref<ZevWiseSkillData>>& records, Vector3 offset);
};
} // namespace zev
