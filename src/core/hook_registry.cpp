#include "core/hook_registry.h"

#include "engine/engine.h"

namespace zev::detail
{
bool AddHookRegistry(std::shared_ptr<void> (*save)(), void (*put)(std::shared_ptr<void>))
{
    return Engine::RegisterHookRegistry(save, put);
}
} // namespace zev::detail
