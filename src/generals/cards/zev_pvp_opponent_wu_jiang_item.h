#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
struct ZevPlayerWuJiangInfo;
/// One general card of another player: "[level]  title" in the colour of its break level, its stars and its
/// fight grades; held down, its detail panel.
class ZevPVPOpponentWuJiangItem final : public Behaviour, public ui::EventReceiver
{
public:
    static constexpr size_t GradeLabelCount = 9;

    Handle<ui::Label> wuJiangName;
    std::array<Handle<ui::Label>, GradeLabelCount> gradeLabels;
    Handle<GameObject> starRoot;
    Handle<ui::Panel> detailPanel;
    int32_t depth = -1;

    void Awake() override;
    void ZevBindValue(const Ref<ZevPlayerWuJiangInfo>& info);
    void OnPress(bool isPressed) override;
};
} // namespace zev
