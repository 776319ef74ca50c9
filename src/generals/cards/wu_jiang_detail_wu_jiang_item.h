#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <string>

namespace zev
{
class UI3DFX;
struct WuJiangBase;
/// A general of the detail window's strip: portrait, frame, name, level (owned only), stars, talent, red
/// dot, in-formation and lock marks, and the break effect.
class WuJiangDetailWuJiangItem final : public ZevCheckedItemBase<Ref<WuJiangBase>>
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> headFrame;
    Handle<ui::Sprite> talent;
    Handle<ui::Label> wuJiangName;
    Handle<ui::Label> level;
    Handle<GameObject> starRoot;
    Handle<GameObject> hint;
    Handle<GameObject> yishangzhen;
    Handle<GameObject> lockObj;
    Handle<UI3DFX> fx;

    void Awake() override;
    void ZevDoBindValue(const Ref<WuJiangBase>& val) override;
    /// Plays the break effect of the general's break level, then sets its frame again.
    void PlayFx();

    /// The break effect's name: "" at 0 or below, then four bands (1–3, 4–7, 8–12, 13 up).
    [[nodiscard]] static std::string BreakFxName(int32_t breakLevel);
};
} // namespace zev
