#pragma once

// Test-only: the program's script host beside a loopback facade, as the end-to-end tests of the shipped
// probe scripts use it.

#include "scripting/lua_helper.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
class Engine;
class ZevHttpWrapper;
} // namespace zev

namespace zev::testing
{
/// The script pack's sources and the descriptor sets read as the program reads them before the packs load, the script
/// facade on the facade's object and a Lua host; the sources go back to what they were when it ends.
class ScriptHost
{
public:
    ScriptHost(Engine& engine, ZevHttpWrapper& facade);
    ~ScriptHost();
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    /// Runs code in the host; its one result as text, "error: ..." when it raised.
    std::string Eval(const std::string& code);
    /// A script global holding these bytes.
    void SetBytes(const char* name, const std::vector<uint8_t>& bytes);

private:
    Client::Library::LuaHelper::Sources saved;
    Client::Library::LuaHelper* host = nullptr;
};
} // namespace zev::testing
