/*
 * Hosts the game's Lua state: it finds script and pb bytes by name, runs them, and connects engine
 * hooks to script functions. The bytes come from replaceable sources, by default the resource
 * manager, and are kept by name after the first read. The constructor creates the state and opens
 * its bindings, Awake runs Core.Main and then installs the hooks, Update paces the garbage
 * collector, and OnDestroy disposes the remaining behaviours and removes the hooks. The methods
 * share one Lua stack, so whatever they push has to be gone again when they finish.
 */
#include "scripting/lua_helper.h"

#include "api/script_host_hooks.h"
#include "core/crypto/base64.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/platform/fs.h"
#include "engine/platform/paths.h"
#include "engine/time.h"
#include "engine/type_registry.h"
#include "resources/res_manager.h"
#include "scripting/lua_binding.h"
#include "scripting/lua_objects.h"
#include "scripting/lua_state.h"
#include "scripting/script_value_host.h"
#include "scripting/ui_lua_behaviour.h"
#include "scripting/window_view.h"
#include "ui/script_view.h"

#include <lua.hpp>

namespace zev::Client::Library
{
namespace
{
// The flag chooses between the manager's script and pb loaders. Without a manager the result is
// empty bytes and a logged error, not an exception.
std::vector<uint8_t> FromResManager(std::string_view name, bool script)
{
    ResManager* manager = ResManager::instance();
    if (!manager)
    {
        LogError("LuaHelper: no resource manager to read \"" + std::string(name) + "\" from");
        return {};
    }
    return script ? manager->loadLua(name) : manager->loadPb(name);
}

// Only borrows the bytes: the vector must outlive the span and must not be resized meanwhile.
std::span<const uint8_t> AsSpan(const std::vector<uint8_t>& bytes)
{
    return {bytes.data(), bytes.size()};
}
} // namespace

// Makes a reader that asks the packs first and the given reader second. The pack is asked whether
// it holds the name with ".lua" added, so "Core.Main" is looked up as "Core.Main.lua", while both
// loaders get the bare name.
LuaHelper::ScriptReader LuaHelper::PackedScriptsOr(ScriptReader unpacked)
{
    return [unpacked = std::move(unpacked)](std::string_view name)
    {
        // Checked ahead of both sources, so a name outside the root reaches neither.
        if (!LuaState::IsInsideRoot(name))
            return std::vector<uint8_t>{};
        // Window scripts the packs do not hold come from the unpacked sources without an error.
        if (const ResManager* manager = ResManager::instance();
            manager && manager->IsInitialized() && manager->HasAsset(std::string(name) + ".lua"))
            if (auto bytes = manager->loadLua(name); !bytes.empty())
                return bytes;
        // Reached when the manager is absent or not initialised, when it lacks the script, or when
        // it returned no bytes.
        return unpacked ? unpacked(name) : std::vector<uint8_t>{};
    };
}

LuaHelper::Sources& LuaHelper::sources()
{
    // Built on the first call and returned by mutable reference, so the readers can be replaced. A
    // replacement has no effect on names already cached.
    static Sources sources{[](std::string_view name) { return FromResManager(name, true); },
                           [](std::string_view name) { return FromResManager(name, false); }};
    return sources;
}

// The state exists from construction on, before the component wakes.
LuaHelper::LuaHelper() : luaEnv(std::make_unique<LuaState>([this](std::string_view name) { return readFile(name); }))
{
    // Bindings have to be in place before the first chunk runs on this state, which Awake does
    // with Core.Main.
    lua::OpenBindings(luaEnv->get());
}

// Defined here, where LuaState is a complete type, as the unique_ptr needs that to delete it.
LuaHelper::~LuaHelper() = default;

void LuaHelper::Awake()
{
    SingletonBehaviour<LuaHelper>::Awake();
    // The pb modules are in package.preload and the pack searcher is installed: StartMainLua.
    const std::string main = GetLuaScript("Core.Main");
    const std::vector<uint8_t> bytes(main.begin(), main.end());
    // A negative count means the chunk failed; zero or more is the number of results left on the
    // stack, which nobody needs here.
    const int results = luaEnv->Run(AsSpan(bytes), "Core.Main.lua");
    if (results > 0)
        lua_pop(luaEnv->get(), results);
    // Installed after Core.Main has run, so this helper's hooks do not reach DataManager before
    // the main script had its chance to define it. The lambdas hold a bare this, which is why
    // OnDestroy has to clear them.
    ScriptHostHooks::GetLuaMainMsgData = [this](const Text& pb) { GetLuaMainMsgData(pb); };
    ScriptHostHooks::RemoveAllLuaAction = [this] { RemoveAllLuaAction(); };
    ScriptViewHost::load = &LoadWindowView;
    ScriptViewHost::loadObject = &LoadObjectView;
    lua::FillScriptValueHooks();
}

// True while Update would return at once. The comparison has to stay the same as the one there; at
// exactly GCInterval both still count as idle.
bool LuaHelper::UpdateIdle() const
{
    return !(Time::time() - lastGCTime > GCInterval);
}

void LuaHelper::Update()
{
    const float t = Time::time();
    if (!(t - lastGCTime > GCInterval))
        return;
    lua_gc(luaEnv->get(), LUA_GCSTEP, 0); // releases the objects scripts no longer reference
    ++ticks;
    lastGCTime = Time::time();
    // FullGCInterval is a countdown, not a fixed interval. Starting from 120, the 120th collector
    // step brings it to 0, runs a full collection and sets it to 120 again.
    if (--FullGCInterval <= 0)
    {
        lua_gc(luaEnv->get(), LUA_GCCOLLECT, 0);
        ++fullCollections;
        FullGCInterval = 120;
    }
}

void LuaHelper::OnDestroy()
{
    // The handles do not keep behaviours alive, so Get may return null for one destroyed earlier.
    // The Lua state still exists at this point, as luaEnv goes only with the helper.
    for (const Handle<UILuaBehaviour>& behaviour : _aliveBehaviours)
        if (UILuaBehaviour* alive = behaviour.Get())
            alive->Dispose();
    _aliveBehaviours.clear();
    // The hooks are global, so a helper that is not the current instance leaves them alone.
    if (instance() == this)
    {
        ScriptHostHooks::GetLuaMainMsgData = {};
        ScriptHostHooks::RemoveAllLuaAction = {};
        ScriptViewHost::load = {};
        ScriptViewHost::loadObject = {};
        lua::ClearScriptValueHooks();
    }
}

void LuaHelper::AddBehaviour(UILuaBehaviour& luaBehaviour)
{
    // Dead handles are dropped on each addition, so the list does not grow as behaviours come and
    // go.
    std::erase_if(_aliveBehaviours, [](const Handle<UILuaBehaviour>& b) { return !b; });
    _aliveBehaviours.emplace_back(luaBehaviour);
}

lua_State* LuaHelper::state() const
{
    return luaEnv->get();
}

LuaRef LuaHelper::Global() const
{
    // LuaRef::Pop takes the pushed value off again, so the stack height is unchanged; NewTable and
    // NewScriptEnv work the same way.
    lua_pushglobaltable(state());
    return LuaRef::Pop(state());
}

LuaRef LuaHelper::NewTable() const
{
    lua_newtable(state());
    return LuaRef::Pop(state());
}

LuaRef LuaHelper::NewScriptEnv() const
{
    luaEnv->PushScriptEnvironment();
    return LuaRef::Pop(state());
}

// Checks the name, then the cache, and only then calls load. Empty results are cached too, so a
// file that was missing once stays empty for later reads. Callers get a copy and may change or
// move it without touching the cache.
std::vector<uint8_t> LuaHelper::ReadCached(std::string_view fileName,
                                           const std::function<std::vector<uint8_t>(std::string_view name)>& load)
{
    if (!LuaState::IsInsideRoot(fileName)) // scripts name the files they read
    {
        // The logged name stops at the first zero byte: "a\0b" is shown as "a". Without one, find
        // returns npos and substr keeps the whole name.
        LogError("LuaHelper: the script name \"" + std::string(fileName.substr(0, fileName.find('\0'))) +
                 "\" leaves the script root; nothing is read");
        return {};
    }
    if (auto it = luaCache.find(fileName); it != luaCache.end())
        return it->second;
    std::vector<uint8_t> bytes = load ? load(fileName) : std::vector<uint8_t>{};
    luaCache.emplace(std::string(fileName), bytes);
    return bytes;
}

std::vector<uint8_t> LuaHelper::readFile(std::string_view fileName)
{
    return ReadCached(fileName, sources().loadLua);
}

// onFinished runs before this returns, and also for a file that was not found, then with false and
// no bytes.
void LuaHelper::loadFile(std::string_view fileName,
                         const std::function<void(bool hasLua, std::vector<uint8_t> bytes)>& onFinished)
{
    std::vector<uint8_t> bytes = readFile(fileName);
    const bool hasLua = !bytes.empty(); // before the bytes move into the call
    if (onFinished)
        onFinished(hasLua, std::move(bytes));
}

void LuaHelper::loadFile(const LuaRef& scriptEnv, std::string_view fileName,
                         const std::function<void(bool ran, std::vector<LuaRef> results)>& onFinished,
                         std::string_view chunkName)
{
    doLua(scriptEnv, readFile(fileName), onFinished, chunkName);
}

void LuaHelper::doLua(const LuaRef& scriptEnv, const std::vector<uint8_t>& bytes,
                      const std::function<void(bool ran, std::vector<LuaRef> results)>& onFinished,
                      std::string_view chunkName)
{
    bool ran = false;
    std::vector<LuaRef> results;
    // An empty chunk is valid Lua and would count as run, so without this check a missing file
    // would be reported as a success.
    if (!bytes.empty())
        results = RunIn(scriptEnv, bytes, chunkName, ran);
    if (onFinished)
        onFinished(ran, std::move(results));
}

std::vector<LuaRef> LuaHelper::RunIn(const LuaRef& scriptEnv, const std::vector<uint8_t>& bytes,
                                     std::string_view chunkName, bool& ran)
{
    lua_State* L = state();
    scriptEnv.Push(L);
    // An absolute index is needed because Run pushes more values and -1 would no longer mean the
    // environment. Anything but a table gives 0, which is no valid stack index and stands for no
    // environment.
    const int env = lua_istable(L, -1) ? lua_gettop(L) : 0;
    const int n = luaEnv->Run(AsSpan(bytes), chunkName, env);
    std::vector<LuaRef> results;
    // Zero results is still a successful run; only a negative count is a failure.
    ran = n >= 0;
    if (n > 0)
    {
        results.resize(static_cast<std::size_t>(n));
        // The last result is on top, so filling from the back restores the order: with three
        // results, indices 2, 1 and 0 are popped in turn.
        for (int i = n - 1; i >= 0; --i)
            results[static_cast<std::size_t>(i)] = LuaRef::Pop(L);
    }
    lua_pop(L, 1); // the environment
    return results;
}

// Keeps text in its own cache and asks the source directly, not through luaCache. Empty text is
// remembered as well.
std::string LuaHelper::GetLuaScript(std::string_view luaScriptName)
{
    if (auto it = _luaScripts.find(luaScriptName); it != _luaScripts.end())
        return it->second;
    std::string text = LoadScriptContent(luaScriptName);
    _luaScripts.emplace(std::string(luaScriptName), text);
    return text;
}

std::string LuaHelper::LoadScriptContent(std::string_view luaScriptName) const
{
    // Calling an empty std::function would throw, so an unset reader counts as a script without
    // content.
    const std::vector<uint8_t> bytes = sources().loadLua ? sources().loadLua(luaScriptName) : std::vector<uint8_t>{};
    return std::string(bytes.begin(), bytes.end());
}

// The strings arrive as one table, not as separate arguments: {"a", "b"} calls the function with a
// single list of two. A global that is absent or not a function is ignored without a log entry.
void LuaHelper::CallLuaGlobalFunctionStr(std::string_view funcName, const std::vector<std::string>& args)
{
    lua_State* L = state();
    if (luaEnv->GetGlobal(funcName) != LUA_TFUNCTION)
    {
        // GetGlobal pushes a value even when it is not a function, so it has to be removed here.
        lua_pop(L, 1);
        return;
    }
    lua::Value<std::vector<std::string>>::Push(L, args);
    luaEnv->Call(1, 0, funcName);
}

void LuaHelper::CallLuaGlobalFunctionObj(std::string_view funcName, const VariantList& args)
{
    lua_State* L = state();
    if (luaEnv->GetGlobal(funcName) != LUA_TFUNCTION)
    {
        lua_pop(L, 1);
        return;
    }
    // Wrapping the list in one Variant makes it a single Lua argument, to match the count of 1
    // below.
    lua::PushVariant(L, Variant(args));
    luaEnv->Call(1, 0, funcName);
}

// Calls a DataManager function as a method, with the payload as second argument if info is not
// null. A missing table or function is ignored without a log entry.
void LuaHelper::CallDataManager(const char* function, const std::shared_ptr<LuaPbInfo>* info)
{
    lua_State* L = state();
    const int top = lua_gettop(L);
    if (luaEnv->GetGlobal("DataManager") != LUA_TTABLE || luaEnv->GetField(-1, function) != LUA_TFUNCTION)
    {
        // One or two values were pushed, depending on which check failed; going back to the saved
        // top covers both.
        lua_settop(L, top);
        return;
    }
    // A call needs the function below its arguments, so the table moves above it and becomes self.
    lua_insert(L, -2); // function, DataManager
    if (info)
        lua::Value<std::shared_ptr<LuaPbInfo>>::Push(L, *info);
    luaEnv->Call(info ? 2 : 1, 0, std::string("DataManager.") + function);
    lua_settop(L, top);
}

void LuaHelper::GetLuaMainMsgData(const Text& pb)
{
    auto decoded = Base64Decode(pb.str());
    if (!decoded)
    {
        // The scripts are never handed a partial payload.
        LogError("LuaHelper: the main data payload is not valid Base64 (" + decoded.error().message +
                 "); DataManager.GetMainMsgData is not called");
        return;
    }
    // Shared ownership lets the payload live on after this call if a script keeps it.
    auto info = std::make_shared<LuaPbInfo>();
    info->Bytes = std::move(decoded.value());
    CallDataManager("GetMainMsgData", &info);
}

void LuaHelper::RemoveAllLuaAction()
{
    CallDataManager("RemoveAllListener", nullptr);
}

std::vector<uint8_t> LuaHelper::loadPbFile(std::string_view fileName)
{
    return ReadCached(fileName, sources().loadPb);
}

std::string LuaHelper::LocalLuaScriptPath()
{
    return Format("{0}/Scripts/LuaScripts", {Paths::Packaged().string()});
}

// filepath goes in as a module name and comes out as the full path, also when no file is there; a
// refused name is left as it was. nullopt means nothing was read, which differs from an existing
// file of zero bytes.
std::optional<std::vector<uint8_t>> LuaHelper::LocalLuaLoader(std::string& filepath)
{
    // Scripts come from downloaded packs: a name that climbs out reads nothing, as require refuses it.
    if (!LuaState::IsInsideRoot(filepath))
    {
        LogError("LuaHelper: the module name \"" + filepath + "\" leaves the script folder; nothing is read");
        return std::nullopt;
    }
    filepath = Format("{0}/{1}.lua", {LocalLuaScriptPath(), filepath});
    if (!Fs::Exists(filepath))
        return std::nullopt;
    return Fs::ReadAllBytes(filepath);
}

// Splits at LF, CR or CRLF. "a\r\n\r\nb\n" gives "a", "" and "b": blank lines inside are kept, but
// the final line end adds no empty entry.
std::vector<std::string> LuaHelper::GetLuaFileList(const std::vector<uint8_t>& allbytes)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < allbytes.size(); ++i)
    {
        const char c = static_cast<char>(allbytes[i]);
        if (c == '\r' || c == '\n')
        {
            lines.push_back(std::move(line));
            // A moved-from string has an unspecified value, so it is emptied before the next line
            // is collected.
            line.clear();
            // Steps over the LF of a CRLF pair, which would otherwise add an empty line.
            if (c == '\r' && i + 1 < allbytes.size() && allbytes[i + 1] == '\n')
                ++i;
            continue;
        }
        line += c;
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

// Works without a DataManager as well. With no summary text but a count of 2 it returns
// "DataManager has no summary; its listeners were reset 2 times".
std::string LuaHelper::DataManagerSummary() const
{
    lua_State* L = luaEnv->get();
    const int top = lua_gettop(L);
    std::string summary = "DataManager has no summary";
    if (luaEnv->GetGlobal("DataManager") == LUA_TTABLE)
    {
        if (luaEnv->GetField(-1, "summary") == LUA_TSTRING)
            summary = lua_tostring(L, -1);
        // Removes the field, so that -1 is the DataManager table again for the next lookup.
        lua_pop(L, 1);
        if (luaEnv->GetField(-1, "listenersRemoved") == LUA_TNUMBER)
            summary += "; its listeners were reset " + std::to_string(lua_tointeger(L, -1)) + " times";
    }
    lua_settop(L, top);
    return summary;
}

int64_t LuaHelper::MemoryKb() const
{
    // Integer division rounds down: 2047 bytes count as 1.
    return static_cast<int64_t>(luaEnv->MemoryInUse() / 1024);
}

namespace
{
ZEV_REGISTER_TYPE(LuaHelper);

// What scripts reach of the host: its operations on the one instance, by their exact names.
LuaHelper& Host()
{
    // Looked up on every call, since the bindings are built before a helper exists and one may be
    // replaced later.
    LuaHelper* host = LuaHelper::instance();
    if (!host)
        throw std::runtime_error("LuaHelper: the host does not exist");
    return *host;
}

// The first three entries go through Host and raise an error in the script while no helper exists;
// the others call static functions and need none. LocalLuaLoader works on its own copy of the
// name, so scripts get the bytes but not the completed path.
const auto luaHelperBinding =
    lua::Class<LuaHelper>("LuaHelper")
        .Static("loadPbFile", [](std::string fileName) { return Host().loadPbFile(fileName); })
        .Static("readFile", [](std::string fileName) { return Host().readFile(fileName); })
        .Static("GetLuaScript", [](std::string name) { return Host().GetLuaScript(name); })
        .Static("GetLuaFileList", [](std::vector<uint8_t> bytes) { return LuaHelper::GetLuaFileList(bytes); })
        .Static("InDevelop", [] { return LuaHelper::InDevelop(); })
        .Static("LocalLuaScriptPath", [] { return LuaHelper::LocalLuaScriptPath(); })
        .Static("LocalLuaLoader", [](std::string filepath) { return LuaHelper::LocalLuaLoader(filepath); });

// Scripts create the payload as a shared_ptr, the same form in which CallDataManager pushes one.
const auto luaPbInfoBinding = lua::Class<LuaPbInfo>("LuaPbInfo")
                                  .Field("Bytes", &LuaPbInfo::Bytes)
                                  .Field("ServerError", &LuaPbInfo::ServerError)
                                  .Method("GetByteData", &LuaPbInfo::GetByteData)
                                  .Static("new", [] { return std::make_shared<LuaPbInfo>(); })
                                  .Shared(); // a panel hands its payload to its script view
} // namespace
} // namespace zev::Client::Library
