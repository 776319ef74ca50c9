#include "core/hook_registry.h"

#include "engine/engine.h"

namespace zev::detail
{
bool AddHookRegistry(std::shared_ptr<void> (*take)(), void (*put)(std::shared_ptr<void>))
{
    return Engine::RegisterHookRegistry(take, put);
}
} // namespace zev::detail
