#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class OnClickWrapper;
struct GuajiwujiangInfo;
struct LevelData;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A general of the idle line-up with its +1, +10 and +100 level buttons. Parts: labels 0 name, 1 level,
/// 2 attack, 3 life, 4 to 6 the three prices; sprites 0 icon, 1 head frame; click relays 0 to 2 the buttons.
class AddWujiangItem final : public ZevListItemBase<Ref<GuajiwujiangInfo>>
{
public:
    Handle<ui::Label> nickName, Lv, ATK, HP, xiaohao1, xiaohao10, xiaohao100;
    Handle<ui::Sprite> wujiang, waikuang;
    Handle<OnClickWrapper> level1Btn, level10Btn, level100Btn;
    Ref<LevelData> sendVal;
    int32_t xiaohaoValuezhi = 0;
    std::function<void(Handle<GameObject>)> onLevelup;

    void Awake() override;
    void ZevDoBindValue(const Ref<GuajiwujiangInfo>& info) override;
    /// A level button: the request and price of code 1, 2 or 3, then the row's object to `onLevelup`.
    void Press(int32_t levelUp);
    /// The short form of a count (see ShortNumber).
    [[nodiscard]] static std::string x(int64_t z);
};
} // namespace zev
