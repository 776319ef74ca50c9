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
} // namespace zev
