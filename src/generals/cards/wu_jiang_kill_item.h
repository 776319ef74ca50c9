#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class UI3DFX;
struct ZevKillDetail;
struct ZevWuJiang;
/// One battle-spirit step: its coloured title, icon, a lock mark while the general has not reached it, and
/// the step's effect.
class WuJiangKillItem final : public ZevCheckedItemBase<Ref<ZevKillDetail>>
{
public:
    Ref<ZevWuJiang> wuJiang;
    Handle<ui::Label> title;
    Handle<ui::Sprite> icon;
    Handle<GameObject> lockedObj;
    Handle<UI3DFX> fx;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevKillDetail>& val) override;
    /// Plays the step's effect; once it has played the lock mark goes.
    void PlayFx();
    /// The effect of a step level: "" at 0 or below, then six bands up to "fx_ui_zhanqian_5" from 15.
    [[nodiscard]] static std::string FxName(int32_t level);
};
} // namespace zev
