#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One stage of the xianren ladder as its row shows it.
struct XianRenXiaoGuan
{
    int32_t xiaoguanId = 0; ///< zero-based stage index
    bool isLocked = false;  ///< beyond the stage the player has reached
    int32_t unlockLevel = 0;

    bool operator==(const XianRenXiaoGuan&) const = default;
};

/// A stage row ("ui_item_xianren"): label 0 the title, click wrapper 0 the button, object 0 the locked cover,
/// sprite 0 the icon, label 1 the locked text.
class XianRenXiaoGuanProp final : public ZevListItemBase<XianRenXiaoGuan>
{
public:
    Handle<ui::Label> title;
    Handle<GameObject> lockedObj;
    Handle<ui::Sprite> icon;
    Handle<ui::Label> lockedLabel;

    void Awake() override;
    void ZevDoBindValue(const XianRenXiaoGuan& stage) override;
    /// "ui_com_liezhuan0" to "ui_com_liezhuan7"; every stage past 7 shares the last.
    [[nodiscard]] static Text IconOf(int32_t index);
};
} // namespace zev
