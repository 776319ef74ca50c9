#pragma once

namespace zev
{
class Collider;

/// The trigger notifications, as virtual steps: a behaviour that derives from this receives the events of
/// the colliders on its object (and of those whose rigid body is on its object), disabled or not.
class TriggerReceiver
{
public:
    virtual ~TriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};
} // namespace zev
