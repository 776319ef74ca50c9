#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
class UI3DFX;
struct ZevBaZhenTuArray;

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
} // namespace zev
