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
class GameObject;
class OnClickWrapper;
class UI3DFX;
class ZevRewardItemProp;
struct ZevBaZhenTuArray;
struct ZevBaZhenTuLayer;
namespace ui
{
class Panel;
} // namespace ui

/// One enemy array's slot on the ba-zhen-tu ring: its click reports (array id, array); the selected slot plays
/// its effect and cannot be clicked again.
class BaZhenTuProp final : public Behaviour
{
public:
    using Click = std::function<void(int32_t key, const Ref<ZevBaZhenTuArray>& array)>;

    Handle<OnClickWrapper> onClick;
    Handle<UI3DFX> selectedfx;
    int32_t key = 0;
    Ref<ZevBaZhenTuArray> array;

    void Awake() override;
    void ZevBindValue(int32_t arrayId, const Ref<ZevBaZhenTuArray>& value, Click click);
    void ZevCheckValue(int32_t selectedKey);

private:
    Click onSelect;
};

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
