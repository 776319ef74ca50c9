#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class OnClickWrapper;
class UI3DFX;
class ZevRewardItemProp;
struct ZevBaZhenTuLayer;
namespace ui
{
class Panel;
} // namespace ui

/// The layer chest: its effect by the chest's state, the first three rewards, a click only while claimable, and
/// the rewards' panel shown while it is pressed and not yet claimed.
class BaZhenTuRewardProp final : public Behaviour, public ui::EventReceiver
{
public:
    static constexpr const char* LockedFx = "fx_ui_baoxiang2";
    static constexpr const char* OpenFx = "fx_ui_baoxiang3";

    Handle<ui::Panel> detailPanel;
    Handle<OnClickWrapper> onClick;
    std::vector<Handle<ZevRewardItemProp>> rewardIcons;
    Handle<UI3DFX> baoxiangFx;
    int32_t depth = -1;
    Ref<ZevBaZhenTuLayer> layer;

    void Awake() override;
    void ZevBindValue(const Ref<ZevBaZhenTuLayer>& value, std::function<void()> click);
    void OnPress(bool isPressed) override;

private:
    std::function<void()> onChest;
};
} // namespace zev
