#include "core/list.h"

namespace zev
{
detail::ListMemory*& detail::CurrentListMemory() noexcept
{
    thread_local ListMemory* current = nullptr;
    return current;
}
} // namespace zev
