#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

#include <vector>

namespace zev
{
struct ZevLieZhuanXiaoGuan;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A biography stage: title, icon, attempts (or the unlock text while locked), stars, the challenge
/// (or buy) button and the sweep button. A disabled button here takes no clicks.
class ZevLieZhuanGuanQiaItem final : public ZevListItemBase<Ref<ZevLieZhuanXiaoGuan>>
{
public:
    Handle<ui::Label> title;
    Handle<ui::Label> leaveCount;
    Handle<ui::Label> totalCount;
    Handle<ui::Label> btnCaption;
    Handle<ui::Label> unlockText;
    Handle<ui::Sprite> icon;
    Handle<GameObject> countGroup;
    Handle<GameObject> challengeBtn;
    Handle<GameObject> saodangBtn;
    std::vector<Handle<GameObject>> stars;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLieZhuanXiaoGuan>& val) override;

    /// Too low a level, or the previous stage exists and is not passed.
    [[nodiscard]] static bool Locked(const ZevLieZhuanXiaoGuan& stage);
    /// How many attempts the player's VIP level may buy per stage and day.
    [[nodiscard]] static int32_t VipLimit();
};
} // namespace zev
