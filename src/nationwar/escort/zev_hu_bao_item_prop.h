#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
class Routine;
class UI3DFX;
struct ZevHuBaoItem;
/// One convoy slot of the escort home window. It holds the facade's own slot record, so the clock's countdown
/// and the merged replies show without a rebind. Labels: 0 the countdown, 1 the VIP requirement; sprite 1 the
/// picture; object 0 the countdown's background; click 0; effects 0 idle or locked, 1 arrived.
class ZevHuBaoItemProp final : public Behaviour
{
public:
    using ClickEvent = std::function<void(const Ref<ZevHuBaoItem>&)>;
    static constexpr const char* TimeRoutine = "ShowTime";

    Handle<ui::Label> time;
    Handle<ui::Sprite> icon;
    Handle<ui::Label> vipLevel;
    Handle<GameObject> back;
    Handle<OnClickWrapper> onClick;
    Handle<UI3DFX> addFx;
    Handle<UI3DFX> uiFx;
    ClickEvent onHuBaoZevClick;
    Ref<ZevHuBaoItem> currentItem;

    void Awake() override;
    void ZevBindValue(const Ref<ZevHuBaoItem>& item, ClickEvent clickEvent);
    void OnClickEvent(const Variant& obj);
    /// Once a second until the convoy arrives; it only reads the record.
    static Routine ShowTime(Handle<ZevHuBaoItemProp> self);
};
} // namespace zev
