#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace zev
{
namespace detail
{
/// Memory that the lists made on a thread take their shared block from while it fills records from one
/// source (a parse), so that those lists come with the records instead of one heap allocation each.
class ListMemory
{
public:
    /// A block of at least size bytes; counted until ReleaseBlock.
    virtual void* AllocateBlock(std::size_t size, std::size_t align) = 0;
    /// A block of this memory ended, on any thread.
    virtual void ReleaseBlock() noexcept = 0;

protected:
    ~ListMemory() = default;
};

/// This thread's list memory, or null for the heap.
[[nodiscard]] ListMemory*& CurrentListMemory() noexcept;

// Out of line, so that each element type's shared block compiles to two calls.
[[nodiscard]] void* AllocateListBlock(ListMemory* memory, std::size_t size);
void ReleaseListBlock(ListMemory* memory, void* block, std::size_t size) noexcept;

/// The lists' one allocator, for the heap and for a list memory alike, so that each element type compiles
/// one shared block.
template <class T> struct ListAllocator
{
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::false_type;
    using propagate_on_container_swap = std::false_type;
    using is_always_equal = std::false_type;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    explicit ListAllocator(ListMemory* memory) noexcept : memory(memory) {}
    template <class U> ListAllocator(const ListAllocator<U>& other) noexcept : memory(other.memory) {}

    T* allocate(std::size_t n) { return static_cast<T*>(AllocateListBlock(memory, n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ReleaseListBlock(memory, p, n * sizeof(T)); }

    template <class U> bool operator==(const ListAllocator<U>& other) const noexcept { return memory == other.memory; }

    ListMemory* memory;
};
} // namespace detail

/// A list that can be absent and is shared by reference: copying a List shares the same elements,
/// as the game's records do; Clone makes an independent copy.
template <class T> class List final
{
public:
    List() = default; // null
    List(std::nullptr_t) {}
    List(std::initializer_list<T> items) : items(Make(items)) {}
    explicit List(std::vector<T> v) : items(Make(std::move(v))) {}

    /// A new, empty, non-null list.
    static List New() { return List(std::vector<T>{}); }

    [[nodiscard]] bool IsNull() const { return !items; }
    explicit operator bool() const { return items != nullptr; }
    [[nodiscard]] std::size_t Count() const { return items ? items->size() : 0; }
    [[nodiscard]] bool IsNullOrEmpty() const { return Count() == 0; }

    // Access requires a non-null list.
    std::vector<T>& operator*() const { return *items; }
    std::vector<T>* operator->() const { return items.get(); }
    T& operator[](std::size_t i) const { return (*items)[i]; }

    void Add(T item) { Ensure().push_back(std::move(item)); }
    [[nodiscard]] List Clone() const { return items ? List(*items) : List(); }
    /// The same list object (reference identity), not equal contents.
    [[nodiscard]] bool SameAs(const List& other) const { return items == other.items; }

    auto begin() const { return items ? items->begin() : typename std::vector<T>::iterator(); }
    auto end() const { return items ? items->end() : typename std::vector<T>::iterator(); }

private:
    std::vector<T>& Ensure()
    {
        if (!items)
            items = Make();
        return *items;
    }

    template <class... Args> static std::shared_ptr<std::vector<T>> Make(Args&&... args)
    {
        return std::allocate_shared<std::vector<T>>(detail::ListAllocator<std::vector<T>>(detail::CurrentListMemory()),
                                                    std::forward<Args>(args)...);
    }

    std::shared_ptr<std::vector<T>> items;
};
} // namespace zev
