#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
class UI3DFX;
struct ZevBarrier;
struct ZevBarrierDso;
/// One barrier marker on a conquest city's picture: the guardian's head on a pedestal, grey once passed, with an
/// attention effect while open. Every marker takes clicks; the window answers a passed one with a toast.
class ZevConquerBarrierListItem final : public Behaviour
{
public:
    using ClickAction = std::function<void(const Ref<ZevBarrierDso>&, const Ref<ZevBarrier>&)>;

    Handle<OnClickWrapper> clickWrapper;
    Handle<UI3DFX> fx;
    Handle<ui::Sprite> barrierIcon;
    Handle<ui::Sprite> frame;
    Handle<ui::Sprite> dizuo;
    Handle<ui::Sprite> sanjiao;
    Handle<ui::Label> barrierName;
    ClickAction clickAction;
    Ref<ZevBarrier> barrier;
    Ref<ZevBarrierDso> barrierStatus;

    void Awake() override;
    void ZevBindConfigValue(const Ref<ZevBarrier>& value, ClickAction action);
    void ZevBindStatusValue(const Ref<ZevBarrierDso>& value);
    void ZevDoBarrierClick(Handle<GameObject> sender);
};
} // namespace zev
