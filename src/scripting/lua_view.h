#pragma once

#include "engine/base/variant.h"
#include "scripting/lua_ref.h"

#include <string>
#include <string_view>

namespace zev
{
class GameObject;
}

namespace zev::Client::Library
{
class LuaHelper;

/// One object's script view: the script run in an environment of its own, and the view that the
/// script's class table (named like the script) made with "new". Every call into the view is
/// protected: a raising function is logged and the caller goes on. Main thread only.
class LuaView final
{
public:
    /// Reads the script through the host's byte cache and runs it in a new environment under the
    /// chunk name; then V = E[scriptName].new() with V.sceneObject and V.transform set. No view
    /// (hasLuaScript false) when the script is missing or empty, fails to run, or lacks the class
    /// table or its "new".
    static LuaView Build(LuaHelper& host, const std::string& scriptName, std::string_view chunkName,
                         GameObject& object);

    [[nodiscard]] bool hasLuaScript() const { return viewTable.IsValid(); }
    /// Whether V[function] is a function.
    [[nodiscard]] bool Has(std::string_view function) const;
    /// V[function](V, args...) when it is a function; its first result (null when absent or raising).
    Variant Call(std::string_view function, const VariantList& args = {}) const;
    /// V[name] = value; a Variant holding a script value goes back as that value.
    void Set(std::string_view name, const Variant& value) const;
    /// E[name] = value.
    void SetEnv(std::string_view name, const Variant& value) const;
    /// Forgets the environment and the view (their slots are released).
    void Release();

    LuaRef scriptEnv;
    LuaRef viewTable;
    std::string scriptName; // for the log of a raising function
};
} // namespace zev::Client::Library
