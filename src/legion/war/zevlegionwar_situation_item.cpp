/*
 * Fills one fighter's row in the legion war's situation list. Awake stores the widgets found by
 * position, and ZevDoBindValue writes the fighter's figures through them.
 */
#include "legion/war/zevlegionwar_situation_item.h"

#include "core/text.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "legion/legion_common.h"
#include "protocol/messages/legion_war.h"
#include "resources/zev_atlas_helper.h"

#include <string>

namespace zev
{
using namespace legion;

void ZevlegionwarSituationItem::Awake()
{
    const GameObject& root = gameObject();
    isEnemyObj = ObjectAt(root, 0);
    icon = SpriteAt(root, 0);
    nameLbl = LabelAt(root, 0);
    killCountLbl = LabelAt(root, 1);
    AliveCountLbl = LabelAt(root, 2);
    rewardCountLbl = LabelAt(root, 3);
}

void ZevlegionwarSituationItem::ZevDoBindValue(const Ref<ZevLegionWarRewardItem>& item)
{
    // A null fighter leaves the row untouched.
    if (!item)
        return;
    // Set on each bind in both directions, so a row that showed an enemy loses the mark when it is
    // given an own fighter.
    SetActive(isEnemyObj, !item->isOurTeam);
    ZevAtlasHelper::ZevBindDropSprite(icon.Get(), item->headTexture, false);
    SetPlayerText(nameLbl, item->nickName.str());
    SetText(killCountLbl, std::to_string(item->killCount));
    SetText(AliveCountLbl, std::to_string(item->aliveCount));
    SetText(rewardCountLbl, std::to_string(item->expectedRewards));
}

ZEV_REGISTER_TYPE(ZevlegionwarSituationItem);
} // namespace zev
