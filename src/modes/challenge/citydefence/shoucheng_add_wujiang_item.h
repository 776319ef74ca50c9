#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class OnClickWrapper;
struct ShouChengwujiangInfo;
struct ShouchengLevelData;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A defending general's row ("ui_item_shouchengwujiang"): labels 0-6 name, level, attack, life and the three
/// prices; sprites 0-4 icon, frame and the three button backgrounds; click wrappers 0-2 the +1, +10 and +100 buttons.
class ShouchengAddWujiangItem final : public ZevListItemBase<Ref<ShouChengwujiangInfo>>
{
public:
    Handle<ui::Label> nickName, Lv, ATK, HP, xiaohao1, xiaohao10, xiaohao100;
    Handle<ui::Sprite> wujiang, waikuang, background1, background2, background3;
    std::array<Handle<OnClickWrapper>, 3> buttons;
    Ref<ShouchengLevelData> sendVal; ///< reused by every press; both fields are overwritten before it goes out
    int32_t xiaohaoValuezhi = 0;     ///< the price of the last pressed button
    Text name;
    std::function<void(const Handle<GameObject>& sender)> onLevelup;

    void Awake() override;
    void ZevDoBindValue(const Ref<ShouChengwujiangInfo>& info) override;
    void Add1();
    void Add10();
    void Add100();
    /// Black price and "ui_com_anniu1" where the silver covers the price, red and "ui_com_anniu8" elsewhere.
    void ChangeColor(int32_t silver);
    /// The short number of a price or attribute.
    [[nodiscard]] static std::string x(int32_t z);

private:
    void Press(int32_t code, int32_t price);
};
} // namespace zev
