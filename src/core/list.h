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

// Out of line, as the blocks' ones.
[[nodiscard]] void* AllocateListElements(ListMemory* memory, std::size_t size);
void ReleaseListElements(void* elements) noexcept;

/// The elements' buffer of a list: from the list memory the list was made in while that memory's source still
/// fills records on this thread (a parse), else from the heap. A list made in a list memory marks each buffer
/// with where it came from, as it may outlive the source or grow on another thread; a heap list's buffers are
/// plain.
template <class T> struct ElementAllocator
{
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type; // the buffer moves with its mark
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    ElementAllocator() noexcept = default;
    explicit ElementAllocator(ListMemory* memory) noexcept : memory(memory) {}
    template <class U> ElementAllocator(const ElementAllocator<U>& other) noexcept : memory(other.memory) {}

    T* allocate(std::size_t n)
    {
        if (!memory)
            return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(AllocateListElements(memory, n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t /*n*/) noexcept
    {
        // The unsized delete: clang, which builds the fuzz tree, does not enable sized deallocation by default.
        if (!memory)
            ::operator delete(p);
        else
            ReleaseListElements(p);
    }
    // A copy of a list is the copier's: it takes its buffer where the copier makes lists.
    [[nodiscard]] ElementAllocator select_on_container_copy_construction() const noexcept
    {
        return ElementAllocator(CurrentListMemory());
    }

    template <class U> bool operator==(const ElementAllocator<U>& other) const noexcept
    {
        return memory == other.memory;
    }

    ListMemory* memory = nullptr;
};

template <class T> using ListItems = std::vector<T, ElementAllocator<T>>;

// A list's elements read against a vector's, as the tests and callers compare them.
template <class T> bool operator==(const ListItems<T>& a, const std::vector<T>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}
} // namespace detail

/// What a list holds: a vector whose buffer comes with the list.
template <class T> using ListItems = detail::ListItems<T>;

/// A list that can be absent and is shared by reference: copying a List shares the same elements,
/// as the game's records do; Clone makes an independent copy.
template <class T> class List final
{
public:
    List() = default; // null
    List(std::nullptr_t) {}
    List(std::initializer_list<T> items) : items(Make(items)) {}
    explicit List(std::vector<T> v) : items(Make(std::make_move_iterator(v.begin()), std::make_move_iterator(v.end())))
    {
    }

    /// A new, empty, non-null list.
    static List New() { return List(Make()); }

    [[nodiscard]] bool IsNull() const { return !items; }
    explicit operator bool() const { return items != nullptr; }
    [[nodiscard]] std::size_t Count() const { return items ? items->size() : 0; }
    [[nodiscard]] bool IsNullOrEmpty() const { return Count() == 0; }

    // Access requires a non-null list.
    ListItems<T>& operator*() const { return *items; }
    ListItems<T>* operator->() const { return items.get(); }
    T& operator[](std::size_t i) const { return (*items)[i]; }

    void Add(T item) { Ensure().push_back(std::move(item)); }
    /// The elements as a vector of their own (empty for null).
    [[nodiscard]] std::vector<T> ToVector() const
    {
        return items ? std::vector<T>(items->begin(), items->end()) : std::vector<T>();
    }
    [[nodiscard]] List Clone() const { return items ? List(Make(items->begin(), items->end())) : List(); }
    /// The same list object (reference identity), not equal contents.
    [[nodiscard]] bool SameAs(const List& other) const { return items == other.items; }

    auto begin() const { return items ? items->begin() : typename ListItems<T>::iterator(); }
    auto end() const { return items ? items->end() : typename ListItems<T>::iterator(); }

private:
    using Items = ListItems<T>;
    explicit List(std::shared_ptr<Items> made) : items(std::move(made)) {}

    Items& Ensure()
    {
        if (!items)
            items = Make();
        return *items;
    }

    // The block and the buffer both where this thread makes lists now.
    template <class... Args> static std::shared_ptr<Items> Make(Args&&... args)
    {
        detail::ListMemory* memory = detail::CurrentListMemory();
        return std::allocate_shared<Items>(detail::ListAllocator<Items>(memory), std::forward<Args>(args)...,
                                           detail::ElementAllocator<T>(memory));
    }

    std::shared_ptr<Items> items;
};
} // namespace zev
