#include "scripting/script_wrappers.h"

#include "scripting/http_adapter.h"
#include "scripting/lua_binding.h"

namespace zev::Client::Library
{
void BindWrappers(AdapterClass& cls, std::span<const ScriptWrapper> entries)
{
    for (const ScriptWrapper& entry : entries)
        entry.bind(cls, entry.name);
}
} // namespace zev::Client::Library
