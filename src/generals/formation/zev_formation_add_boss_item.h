#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
/// The boss slot: shows the main formation's beast companion; its taps only explain.
class ZevFormationAddBossItem final : public Behaviour
{
public:
    bool _hasInitUi = false;
    Handle<GameObject> _notOpen;
    Handle<ui::Sprite> _icon;
    Handle<ui::Sprite> _frame;
    Text boss;
    Handle<ui::Sprite> flag;

    void ZevDoBindValue(const Text& bossID);
    void OnClick();

private:
    void InitUi();
};
} // namespace zev
