#pragma once

#include <atomic>
#include <cstdint>

namespace zev::detail
{
/// Counts every component added to or taken from any object, in every world: while it holds, every object's
/// components are as they were, and a service that keeps what it found on objects need not look again.
class ComponentChanges final
{
public:
    /// Inline, as ParentChanges::Count.
    [[nodiscard]] static uint64_t Count() { return count.load(std::memory_order_relaxed); }
    static void Note();

private:
    static std::atomic<uint64_t> count;
};

/// Counts every change of an object's layer, in every world: while it holds, every object keeps the layer it had.
class LayerChanges final
{
public:
    [[nodiscard]] static uint64_t Count();
    static void Note();
};

/// Counts every change of a transform's parent, in every world: while it holds (with ComponentChanges), every chain
/// of parents and each of its objects' components are as they were.
class ParentChanges final
{
public:
    /// Inline: a kept chain asks it for every collider at every pass.
    [[nodiscard]] static uint64_t Count() { return count.load(std::memory_order_relaxed); }
    static void Note();

private:
    static std::atomic<uint64_t> count;
};
} // namespace zev::detail
