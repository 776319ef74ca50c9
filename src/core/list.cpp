#include "core/list.h"

namespace zev
{
detail::ListMemory*& detail::CurrentListMemory() noexcept
{
    thread_local ListMemory* current = nullptr;
    return current;
}

void* detail::AllocateListBlock(ListMemory* memory, std::size_t size)
{
    if (!memory)
        return ::operator new(size);
    return memory->AllocateBlock(size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
}

// The unsized delete: clang, which builds the fuzz tree, does not enable sized deallocation by default.
void detail::ReleaseListBlock(ListMemory* memory, void* block, std::size_t /*size*/) noexcept
{
    if (!memory)
        ::operator delete(block);
    else
        memory->ReleaseBlock(); // the memory goes with its source
}
namespace
{
// Before each buffer of a list made in a list memory: the memory it came from, or null for the heap. A whole
// alignment unit, so that the elements keep theirs.
constexpr std::size_t MarkSize = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
static_assert(MarkSize >= sizeof(detail::ListMemory*));
} // namespace

void* detail::AllocateListElements(ListMemory* memory, std::size_t size)
{
    // Only the thread filling the memory's records can take from it; afterwards the list grows on the heap.
    ListMemory* from = memory == CurrentListMemory() ? memory : nullptr;
    void* block =
        from ? from->AllocateBlock(size + MarkSize, __STDCPP_DEFAULT_NEW_ALIGNMENT__) : ::operator new(size + MarkSize);
    *static_cast<ListMemory**>(block) = from;
    return static_cast<char*>(block) + MarkSize;
}

void detail::ReleaseListElements(void* elements) noexcept
{
    void* block = static_cast<char*>(elements) - MarkSize;
    if (ListMemory* from = *static_cast<ListMemory**>(block))
        from->ReleaseBlock(); // the memory goes with its source
    else
        ::operator delete(block);
}
} // namespace zev
