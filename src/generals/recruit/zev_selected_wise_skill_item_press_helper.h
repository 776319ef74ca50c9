#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "generals/recruit/zev_wise_skill_info.h"

#include <functional>

namespace zev
{
/// Reports presses of the selected skill's icon.
class ZevSelectedWiseSkillItemPressHelper final : public Behaviour, public ui::EventReceiver
{
public:
    std::function<void(bool)> OnSelectedWiseSkillZevPressAction;

    void OnPress(bool isPressed) override;
};
} // namespace zev
