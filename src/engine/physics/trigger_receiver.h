#pragma once

#include <cstdint>

namespace zev
{
class Collider;

/// The trigger notifications, as virtual steps: a behaviour that derives from this receives the events of
/// the colliders on its object (and of those whose rigid body is on its object), disabled or not. A receiver
/// that handles only some of them says which when it is made: the pass then does not send it the others (most
/// pairs go on for many steps, and their Stay calls would do nothing).
class TriggerReceiver
{
public:
    enum Heard : uint8_t
    {
        HearsEnter = 1,
        HearsStay = 2,
        HearsExit = 4,
        HearsAll = HearsEnter | HearsStay | HearsExit,
    };

    TriggerReceiver() = default;
    explicit TriggerReceiver(uint8_t hears) : heard(hears) {}
    virtual ~TriggerReceiver() = default;

    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

    /// Which of the three calls it is sent (HearsEnter, HearsStay, HearsExit).
    [[nodiscard]] uint8_t Hears() const { return heard; }

private:
    uint8_t heard = HearsAll;
};
} // namespace zev
