/*
 * Binds wrapper tables to the adapter class and hands out the list of those tables.
 */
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

std::span<const std::span<const ScriptWrapper>> WrapperSlices()
{
    // Static, because the returned span still refers to this array after the call ends.
    static const std::span<const ScriptWrapper> slices[] = {CoreWrappers(), ShopWrappers(), ModesWrappers(),
                                                            GiftsWrappers(), GrowthWrappers()};
    return slices;
}
} // namespace zev::Client::Library
