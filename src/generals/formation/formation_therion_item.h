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
/// The beast companion of a team row: hidden without one, greyed while its feed is low.
class FormationTherionItem final : public Behaviour
{
public:
    Handle<ui::Sprite> m_TherionFrame;
    Handle<ui::Sprite> m_TherionIcon;

    void Awake() override;
    void BindValue(const Text& therionId);
};
} // namespace zev
