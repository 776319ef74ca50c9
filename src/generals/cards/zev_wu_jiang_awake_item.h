#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "generals/cards/wujiang_detail_ui_base.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
struct ZevAwakeItemMat;
/// One awakening slot cell: the "active" mark and the slot's name with its bonus.
class ZevWuJiangAwakeItem final : public Behaviour
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Label> add;

    void Awake() override;
    /// No entry: mark hidden, empty text.
    void BindValue(const Ref<ZevAwakeItemMat>& item);
    /// The bonus of a slot as shown: ids 0 and 1 in percent with one decimal, the others plain.
    [[nodiscard]] static std::string ValueText(int32_t id, float addVal);
};
} // namespace zev
