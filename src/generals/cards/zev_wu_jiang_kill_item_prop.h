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
class OnClickWrapper;
struct ZevYaoShuiItem;
using KillPotionAction = std::function<void(const Ref<ZevYaoShuiItem>&)>;

/// A battle-spirit potion slot: held, it shows its count and takes taps; not held, it shows the add button,
/// which asks for more.
class ZevWuJiangKillItemProp final : public Behaviour
{
public:
    Handle<OnClickWrapper> itemClick, addBtn;
    Handle<ui::Label> title, addVal, num;
    Handle<ui::Sprite> icon;
    Ref<ZevYaoShuiItem> item;
    KillPotionAction itemClickEvent, addClickEvent;

    void Awake() override;
    void ZevBindValue(const Ref<ZevYaoShuiItem>& val, KillPotionAction clickItem, KillPotionAction clickAdd);
    [[nodiscard]] bool ZevHasWuJiangKillItem() const;
    void OnItemZevClick();
    void OnAddZevClick();
};
} // namespace zev
