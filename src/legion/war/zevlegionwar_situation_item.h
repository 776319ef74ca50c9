#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class GameObject;
struct ZevLegionWarRewardItem;
/// A fighter of the war: object 0 the enemy mark; sprite 0 head; labels 0 name, 1 kills, 2 survivors, 3 the
/// expected reward.
class ZevlegionwarSituationItem final : public ZevListItemBase<Ref<ZevLegionWarRewardItem>>
{
public:
    Handle<GameObject> isEnemyObj;
    Handle<ui::Sprite> icon;
    Handle<ui::Label> nameLbl, killCountLbl, AliveCountLbl, rewardCountLbl;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionWarRewardItem>& item) override;
};
} // namespace zev
