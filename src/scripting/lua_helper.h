#pragma once

#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "scripting/lua_pb_info.h"
#include "scripting/lua_ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace zev
{
class LuaState;
}

namespace zev::Client::Library
{
class UILuaBehaviour;

/// The Lua host: owns the one Lua state of the client (created with the component, never rebuilt),
/// loads scripts from the packs by module name through a byte cache that is never evicted, runs
/// "Core.Main" when it wakes, ticks the state once per second of game time with a full collection
/// every 120 ticks, and hands the main data to the scripts' "DataManager". Every call into Lua is
/// protected: a raising script is logged with its traceback and the caller gets a failure value.
/// Registered by class name so that the boot chain creates it on the object "LuaHelper". Main thread.
class LuaHelper final : public SingletonBehaviour<LuaHelper>
{
public:
    /// Where scripts and schema files come from; by default the resource manager's script and
    /// schema bundles. Tests and tools set their own; the empty result means "not in the packs".
    struct Sources
    {
        std::function<std::vector<uint8_t>(std::string_view name)> loadLua;
        std::function<std::vector<uint8_t>(std::string_view name)> loadPb;
    };
    static Sources& sources();
    using ScriptReader = std::function<std::vector<uint8_t>(std::string_view name)>;
    /// A script reader for sources(): once the start-up has loaded the packs (after the hot update),
    /// the resource manager's script bundle; before that, and for a script the bundle lacks,
    /// `unpacked`. Only names inside the script root are read.
    [[nodiscard]] static ScriptReader PackedScriptsOr(ScriptReader unpacked);

    static constexpr float GCInterval = 1.0f;

    LuaHelper();
    ~LuaHelper() override;

    void Awake() override;
    void Update() override;
    /// Due once a collection interval has passed.
    [[nodiscard]] bool UpdateIdle() const override;
    void OnDestroy() override;

    [[nodiscard]] lua_State* state() const;
    [[nodiscard]] LuaState& luaState() const { return *luaEnv; }
    /// The global table, and a new empty table of the state.
    [[nodiscard]] LuaRef Global() const;
    [[nodiscard]] LuaRef NewTable() const;
    /// A new script environment: a table that reads through to the globals and keeps its own.
    [[nodiscard]] LuaRef NewScriptEnv() const;

    /// The script's bytes, from the cache or the packs (stored either way; empty when missing).
    std::vector<uint8_t> readFile(std::string_view fileName);
    void loadFile(std::string_view fileName,
                  const std::function<void(bool hasLua, std::vector<uint8_t> bytes)>& onFinished);
    void loadFile(const LuaRef& scriptEnv, std::string_view fileName,
                  const std::function<void(bool ran, std::vector<LuaRef> results)>& onFinished,
                  std::string_view chunkName);
    void doLua(const LuaRef& scriptEnv, const std::vector<uint8_t>& bytes,
               const std::function<void(bool ran, std::vector<LuaRef> results)>& onFinished,
               std::string_view chunkName);
    std::string GetLuaScript(std::string_view luaScriptName);
    [[nodiscard]] std::string LoadScriptContent(std::string_view luaScriptName) const;
    /// Calls the global function with the one argument args (as an array); nothing when it is no function.
    void CallLuaGlobalFunctionStr(std::string_view funcName, const std::vector<std::string>& args);
    void CallLuaGlobalFunctionObj(std::string_view funcName, const VariantList& args);
    void GetLuaMainMsgData(const Text& pb);
    void RemoveAllLuaAction();
    /// For scripts: a schema file, from the cache or the packs.
    std::vector<uint8_t> loadPbFile(std::string_view fileName);
    [[nodiscard]] static std::vector<std::string> GetLuaFileList(const std::vector<uint8_t>& allbytes);
    [[nodiscard]] static bool InDevelop() { return false; }
    /// "<packaged folder>/Scripts/LuaScripts": where a development build keeps its loose scripts.
    [[nodiscard]] static std::string LocalLuaScriptPath();
    /// A development module loader that nothing installs: `filepath`, a module name, becomes that module's
    /// file path; gives the file's bytes, or none when it is missing or the name leaves the script folder.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> LocalLuaLoader(std::string& filepath);
    /// A script-made view to dispose when the host is destroyed.
    void AddBehaviour(UILuaBehaviour& luaBehaviour);
    /// What the scripts' "DataManager" recorded (its "summary" and "listenersRemoved"), read through the
    /// guarded accessors: a metamethod there is script code under the bounds.
    [[nodiscard]] std::string DataManagerSummary() const;
    /// The state's memory in use, in whole kilobytes.
    [[nodiscard]] int64_t MemoryKb() const;

    float lastGCTime = 0;
    int32_t FullGCInterval = 120;
    std::map<std::string, std::string, std::less<>> _luaScripts;
    std::map<std::string, std::vector<uint8_t>, std::less<>> luaCache;
    std::vector<Handle<UILuaBehaviour>> _aliveBehaviours;

    // What the tick did, for the overlay and the tests.
    int64_t ticks = 0;
    int64_t fullCollections = 0;

private:
    /// The file's bytes from the cache, else from the loader and then cached (empty ones too: a missing file
    /// is asked for once); nothing for a name outside the script root.
    std::vector<uint8_t> ReadCached(std::string_view fileName,
                                    const std::function<std::vector<uint8_t>(std::string_view name)>& load);
    std::vector<LuaRef> RunIn(const LuaRef& scriptEnv, const std::vector<uint8_t>& bytes, std::string_view chunkName,
                              bool& ran);
    void CallDataManager(const char* function, const std::shared_ptr<LuaPbInfo>* info);

    std::unique_ptr<LuaState> luaEnv;
};
} // namespace zev::Client::Library
