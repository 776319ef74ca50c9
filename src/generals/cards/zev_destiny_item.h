#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "generals/cards/zev_destiny_wu_jiang_item.h"
#include "ui/lists/zev_list_base.h"
#include "ui/popups/desc_prop.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>

namespace zev
{
struct ZevDestiny;
/// A destiny: its name, the bonuses of its current level, up to five heads and one of three buttons (at the
/// top level, able to rise, or only details).
class ZevDestinyItem final : public ZevListItemBase<Ref<ZevDestiny>>
{
public:
    static constexpr std::size_t Heads = 5;

    Handle<ui::Label> destinyName, desc;
    std::array<Handle<ZevDestinyWuJiangItem>, Heads> wuJiangs;
    Handle<GameObject> levelUpBtn, levelMaxBtn, levelDetailBtn;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevDestiny>& val) override { ZevBindValue(val, false); }
    void ZevBindValue(const Ref<ZevDestiny>& destiny, bool normalSize);
};
} // namespace zev
