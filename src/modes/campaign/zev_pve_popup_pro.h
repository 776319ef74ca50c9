#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevInitPVEResp;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One of the three difficulty buttons of the chapter map.
class ZevPvePopupPro final : public Behaviour
{
public:
    Handle<ui::Sprite> background;
    Handle<ui::Label> label;
    int32_t difficulty = 0;
    bool selected = false;
    Ref<ZevInitPVEResp> pveInfo;
    /// The button and the chapter to show.
    std::function<void(ZevPvePopupPro&, int32_t)> onSelect;

    void Awake() override;
    void ZevBindValue(const Ref<ZevInitPVEResp>& info, int32_t model);
    [[nodiscard]] bool IsAvailable() const;
    /// The last unlocked chapter of the button's difficulty, in list order; 0 when none.
    [[nodiscard]] int32_t TargetDaGuan() const;
    void OnPopupZevClick();
};
} // namespace zev
