/*
 * Forwards questions about script values to hooks that a script host fills, and gives a neutral
 * answer while a hook is empty. Only Call logs in that case; the others quietly return a null or
 * empty value.
 */
#include "ui/script_values.h"

#include "core/hook_registry.h"
#include "engine/base/log.h"

namespace zev
{
auto ScriptValueHooks::Members()
{
    // The return type is deduced here, so only code after this definition can use it.
    return ZEV_HOOKS(isFunction, isTable, call, formation, pbBytes, field);
}

void ScriptValueHooks::Clear()
{
    detail::PutHooks<ScriptValueHooks>(nullptr);
}

bool ScriptValueHooks::RegisterWithEngine()
{
    return ResetWithEngine<ScriptValueHooks>("ScriptValueHooks");
}

void ScriptValueHooks::Call(const Variant& function, const VariantList& args)
{
    if (!call)
    {
        LogWarning("ScriptValueHooks: no script host to call a script function");
        return;
    }
    call(function, args);
}

Ref<ZevFormation> ScriptValueHooks::Formation()
{
    return formation ? formation() : nullptr;
}

Variant ScriptValueHooks::Field(const Variant& table, const std::string& key)
{
    return field ? field(table, key) : Variant();
}

std::optional<std::vector<uint8_t>> ScriptValueHooks::PbBytes(const Variant& value)
{
    return pbBytes ? pbBytes(value) : std::nullopt;
}

// Initialising this constant performs the registration.
const bool ScriptValueHooks::resetWithEngine = RegisterWithEngine();
} // namespace zev
