#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

namespace zev
{
class Transform;

/// Turns its target (else its own object) about the vertical axis as the pointer drags across it:
/// −0.5° per pixel to the right, times speed. A drag never ends in a click.
class ZevSpinWithMouse final : public Behaviour, public ui::EventReceiver
{
public:
    Handle<Transform> target;
    float speed = 1;
    Handle<Transform> mTrans;

    void Start() override;
    void OnDrag(Vector2 delta) override;
};
} // namespace zev
