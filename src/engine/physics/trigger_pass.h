#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zev
{
class Collider;

namespace detail
{
/// What came into and went out of the physics' list of colliders between two of its passes, in the order it
/// happened; a leaving collider is named by its id alone, as it may be gone. Past Room changes the list is read whole.
struct ListChanges
{
    static constexpr size_t Room = 64;
    struct Change
    {
        int32_t id;
        Collider* collider;
        bool joined;
    };
    std::vector<Change> changes;
    uint64_t since = 0;    // the handover these follow
    uint64_t handover = 0; // this one
    bool overflowed = false;
};

/// The trigger pass, run after each physics step. A pair of colliders qualifies when both are enabled on
/// active objects, their layers collide, at least one is a trigger and at least one side has a rigid body
/// (kinematic counts) or is a character controller. Enter fires when a qualifying pair overlaps now and
/// did not at the last pass, Stay while it goes on, Exit when the overlap ends; a pair ended by disabling,
/// deactivation or destruction is dropped without an Exit. Pairs go by (lower id, higher id), the lower
/// side first. A collider's shape and box are kept from pass to pass while its transform and sizes hold (of the
/// transforms, only those the physics index names as moved are read again), and only
/// boxes that share a cell of a grid over the ground are compared: a pair of two colliders that stayed as they were
/// stands as it was without a test, unless its last answer hung on which of two boxes that start at one place along
/// the sweep axis came first. A collider's receivers
/// are taken when the pass first sends to it, so one added by a callback hears from the next pass on, and kept while
/// the objects from its own to its body's keep their components; each is sent only the events it says it hears.
class TriggerPass final
{
public:
    TriggerPass();
    ~TriggerPass();
    TriggerPass(TriggerPass&&) noexcept;
    TriggerPass& operator=(TriggerPass&&) noexcept;

    /// moved: the colliders whose transforms may have changed since the last pass, as the physics index followed
    /// them; null when any may have. The others' poses are not read again. changes: how the list differs from the
    /// one handed over at its since; null (or out of step with the last pass) when it is to be read whole.
    void Run(const std::vector<Collider*>& colliders, const std::vector<const Collider*>* moved = nullptr,
             const ListChanges* changes = nullptr);
    [[nodiscard]] size_t PairCount() const { return pairs.size(); }

    struct Pair
    {
        int32_t lowId;
        int32_t highId;
        uint32_t ends;      // where the pass keeps the two sides' handles
        uint32_t lowRecord; // the records the pass that found it kept each side in
        uint32_t highRecord;
    };
    struct Scratch;

private:
    std::vector<Pair> pairs;          // by (lowId, highId)
    std::unique_ptr<Scratch> scratch; // buffers and caches kept from pass to pass
};
} // namespace detail
} // namespace zev
