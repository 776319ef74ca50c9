#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "ui/ui_event.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
class ZevRewardItemProp;
struct ZevMeleePvpInfo;
struct ZevMeleePvpRewardItem;
namespace ui
{
class Panel;
} // namespace ui

/// The daily reward box of the melee window: up to four reward slots, a click only while the day's reward can
/// be taken, and the reward detail while it is held down.
class ZevMeleeDailyRewardProp final : public Behaviour, public ui::EventReceiver
{
public:
    using ClickAction = std::function<void(Ref<ZevMeleePvpRewardItem>)>;

    std::array<Handle<GameObject>, 4> itemObjects;
    std::array<Handle<ZevRewardItemProp>, 4> items;
    Handle<ui::Panel> detailPanel;
    Handle<OnClickWrapper> clickWrapper;
    Ref<ZevMeleePvpRewardItem> myVal;
    ClickAction clickAction;
    int32_t depth = -1;

    void Awake() override;
    void ZevBindValue(const Ref<ZevMeleePvpInfo>& meleePVPInfo, const Ref<ZevMeleePvpRewardItem>& val,
                      ClickAction clickEvent);
    void DoClick(const Handle<GameObject>& sender);
    void OnPress(bool isDown) override;
    /// Whether a press now reaches the click action.
    [[nodiscard]] bool Clickable() const { return clickable; }

private:
    bool clickable = false;
};
} // namespace zev
