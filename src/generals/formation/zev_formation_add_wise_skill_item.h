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
struct ZevWiseSkillData;
enum class ZevWiseSkillFormationTab : int32_t
{
    All = 0,
    Start = 1,
    Middle = 2,
    Damage = 3,
};

enum class ZevFormationState : int32_t
{
    Formation = 0,
    WiseSkill = 1,
};

/// One strategist slot (0 to 2): closed below its open level, the add sign while open and empty.
class ZevFormationAddWiseSkillItem final : public Behaviour
{
public:
    int32_t Index = 0;
    std::function<void(ZevFormationAddWiseSkillItem&)> OnAddBtnZevClickAction;
    Ref<ZevWiseSkillData> Data;
    bool _hasInitUi = false;
    Handle<GameObject> _open;
    Handle<GameObject> _notOpen;
    Handle<ui::Sprite> _icon;
    Handle<ui::Sprite> _frame;

    void ZevDoBindValue(const Ref<ZevWiseSkillData>& data);
    /// Open: the slot's action; closed: the toast "wiseSkill_openLevel" with the slot's level.
    void OnClick();
    /// The player reaches this slot's open level; a slot without an open level is closed.
    [[nodiscard]] static bool IsOpen(int32_t index);

private:
    void InitUi();
};
} // namespace zev
