#pragma once

#include "core/hook_registry.h"
// What windows ask of script values that reach them as parameters: a script opener passes its tables and
// functions boxed in Variants, and only the script host can tell them apart or call them.

#include "core/ref.h"
#include "engine/base/variant.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
struct ZevFormation;

/// The script host's side of script values. The Lua bridge fills the hooks at start-up; until then (and in
/// tests that do not fill them) no value is a script table or function and nothing is called. Main thread
/// only; filled hooks end with their Engine.
struct ScriptValueHooks final
{
    /// Whether the value is a script function (a boxed one, as the bridge hands script values on).
    inline static Hook<bool(const Variant& value)> isFunction;
    /// Whether the value is a script table.
    inline static Hook<bool(const Variant& value)> isTable;
    /// Calls a script function with the arguments; a value that is no function does nothing.
    inline static Hook<void(const Variant& function, const VariantList& args)> call;
    /// The formation that scripts set before they open a formation screen with a script table.
    inline static Hook<Ref<ZevFormation>()> formation;
    /// The bytes of a script's encoded answer (a LuaPbInfo); none for any other value.
    inline static Hook<std::optional<std::vector<uint8_t>>(const Variant& value)> pbBytes;
    /// A script table's field as a script value (texts and numbers as themselves, tables and functions
    /// boxed); nil, or a value that is no table, gives the null value.
    inline static Hook<Variant(const Variant& table, const std::string& key)> field;

    static void Clear();
    static auto Members();

    [[nodiscard]] static bool IsFunction(const Variant& value) { return isFunction && isFunction(value); }
    [[nodiscard]] static bool IsTable(const Variant& value) { return isTable && isTable(value); }
    static void Call(const Variant& function, const VariantList& args);
    [[nodiscard]] static Ref<ZevFormation> Formation();
    [[nodiscard]] static std::optional<std::vector<uint8_t>> PbBytes(const Variant& value);
    [[nodiscard]] static Variant Field(const Variant& table, const std::string& key);

private:
    static bool RegisterWithEngine();
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};
} // namespace zev
