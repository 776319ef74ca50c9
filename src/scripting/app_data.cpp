/*
 * Keeps script data by class name, and looks up the proto file and message name of a class; both
 * components run a Lua script in an environment of their own. An update's bytes go from
 * updateValue through CallScript to the script, which stores the decoded value by calling addData
 * or addDataItem back, and then the bus is told. The check functions read dataMap without the
 * script. AfterAwake has to load the script first: until hasLuaScript is set, calls into it are
 * refused.
 */
#include "scripting/app_data.h"

#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/log.h"
#include "engine/type_registry.h"
#include "scripting/lua_binding.h"
#include "scripting/lua_helper.h"
#include "scripting/lua_objects.h"
#include "scripting/lua_state.h"

#include <lua.hpp>
#include <stdexcept>

namespace zev::Client::Library
{
namespace
{
// Cuts at each dot and keeps empty parts: "hero.1001" gives "hero" and "1001", "hero." gives
// "hero" and "". The callers refuse a result that does not have exactly two parts.
std::vector<std::string> Split(const std::string& key)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = key.find('.'); at != std::string::npos; at = key.find('.', from))
    {
        parts.push_back(key.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(key.substr(from));
    return parts;
}

// A new script environment with "self" = the component.
LuaRef EnvironmentOf(LuaHelper& host, Object& self)
{
    LuaRef env = host.NewScriptEnv();
    lua_State* L = host.state();
    env.Push(L);
    lua::PushObject(L, &self);
    // The component lies on top of the environment, hence index -2. Setting the field pops the
    // component, and the pop below removes the environment, which leaves the stack as it was.
    lua_setfield(L, -2, "self");
    lua_pop(L, 1);
    return env;
}

// The result points into the items and holds until they are changed.
const Variant* FindItem(const AppData::Items& items, std::string_view name)
{
    for (const auto& [itemName, value] : items)
        if (itemName == name)
            return &value;
    return nullptr;
}
} // namespace

void AppData::AfterAwake()
{
    LuaHelper* host = LuaHelper::instance();
    if (!host)
        return;
    bool hasLua = false;
    std::vector<uint8_t> bytes;
    // The callback fills locals by reference and they are read right after, so this relies on
    // loadFile calling back before it returns.
    host->loadFile("AppData", [&](bool found, std::vector<uint8_t> read) { hasLua = found, bytes = std::move(read); });
    if (!hasLua)
    {
        hasLuaScript = false;
        return;
    }
    scriptEnv = EnvironmentOf(*host, *this);
    host->doLua(
        scriptEnv, bytes, [this](bool ran, std::vector<LuaRef>) { hasLuaScript = ran; }, "AppData");
    // CallScript refuses to run while hasLuaScript is false, so doInit has to wait for the
    // script's own run. The empty key keeps a script without doInit from being logged.
    if (hasLuaScript)
        CallScript("doInit", {}, "");
}

void AppData::OnDestroy()
{
    scriptEnv = {};
}

// Expects no results from the function. A non-empty key means that an update depends on the call,
// so a missing script or function is logged with that key; with an empty key it passes silently.
bool AppData::CallScript(const char* function, const std::vector<Variant>& args, const std::string& key)
{
    lua_State* L = scriptEnv.state();
    LuaState* owner = L ? LuaState::Of(L) : nullptr;
    if (!owner || !hasLuaScript)
    {
        if (!key.empty())
            LogError("AppData: no script \"AppData\" to decode \"" + key + "\"; the update is lost");
        return false;
    }
    // Resetting to this height drops the environment, the function and whatever a failed call
    // left, on each way out below.
    const int top = lua_gettop(L);
    scriptEnv.Push(L);
    if (owner->GetField(-1, function) != LUA_TFUNCTION)
    {
        lua_settop(L, top);
        if (!key.empty())
            LogError("AppData: the script has no \"" + std::string(function) + "\" to decode \"" + key +
                     "\"; the update is lost");
        return false;
    }
    // The arguments go above the function in order, the layout a Lua call needs.
    for (const Variant& arg : args)
        lua::PushVariant(L, arg);
    const std::string what =
        key.empty() ? std::string("AppData.") + function : "AppData." + std::string(function) + " of \"" + key + "\"";
    const bool ok = owner->Call(static_cast<int>(args.size()), 0, what);
    lua_settop(L, top);
    return ok;
}

void AppData::updateValue(const std::string& key, const std::optional<std::vector<uint8_t>>& val, int32_t opType)
{
    // This comes before the kind is looked at, so a removal without a payload does nothing either.
    // A payload that is present but empty goes on.
    if (!val)
        return;
    const bool dotted = key.find('.') != std::string::npos;
    if (opType == static_cast<int32_t>(OpType::opType_Remove))
    {
        if (!dotted)
        {
            dataMap.erase(key);
            return;
        }
        const auto parts = Split(key);
        // A removal with a wrong key shape is dropped silently, while an add of that shape is
        // logged.
        if (parts.size() != 2)
            return;
        // The entry stays when its last item goes: isValueLoaded still answers true and
        // checkAllItems gives an empty list, not null. A single value under that class is left
        // alone.
        if (auto it = dataMap.find(parts[0]); it != dataMap.end() && it->second.isItemMap)
            std::erase_if(it->second.items, [&](const auto& item) { return item.first == parts[1]; });
        return;
    }
    const Variant bytes(*val);
    if (dotted)
    {
        const auto parts = Split(key);
        if (parts.size() != 2)
        {
            LogError(key + " is error, only two layers allowed!!!");
            return;
        }
        // The script runs first so that listeners can already read what it stored; a failed call
        // is not announced.
        if (CallScript("addItem", {Variant(parts[0]), Variant(parts[1]), bytes}, key))
            if (auto* bus = MsgCenter::instance())
                bus->Broadcast(SysMsgDef::Notify_ItemDataChanged, Variant(VariantList{parts[0], parts[1]}));
        return;
    }
    if (CallScript("addSingleData", {Variant(key), bytes}, key))
        if (auto* bus = MsgCenter::instance())
            bus->Broadcast(SysMsgDef::Notify_SingleDataChanged, Variant(key));
}

void AppData::addData(const std::string& clsName, const Variant& val)
{
    // A new entry starts as a single value. An existing item map is refused and keeps its items.
    auto [it, added] = dataMap.try_emplace(clsName);
    if (!added && it->second.isItemMap)
    {
        LogError(clsName + " is item, but no itemName gived");
        return;
    }
    it->second.value = val;
}

void AppData::addDataItem(const std::string& clsName, const std::string& itemName, const Variant& val)
{
    // The first write decides the kind of a class, which then holds until the entry is erased or
    // the store cleared.
    auto [it, added] = dataMap.try_emplace(clsName);
    if (added)
        it->second.isItemMap = true;
    if (!it->second.isItemMap)
        throw std::runtime_error(clsName + " holds a single value, not items");
    Items& items = it->second.items;
    for (auto& item : items)
        if (item.first == itemName)
        {
            // Replacing in place keeps the order: after 1001, 1002 and 1001 again, 1001 is still
            // first.
            item.second = val;
            return;
        }
    items.emplace_back(itemName, val);
}

bool AppData::isValueLoaded(const std::string& clsName) const
{
    return dataMap.contains(clsName);
}

Variant AppData::checkData(const std::string& clsName) const
{
    const auto it = dataMap.find(clsName);
    if (it == dataMap.end())
        return {};
    // Null is the answer for an absent class as well, but just this case is logged.
    if (it->second.isItemMap)
    {
        LogError(clsName + " is item, but no itemName gived");
        return {};
    }
    return it->second.value;
}

// The pointer leads into dataMap and must not be kept past a removal of the class or a clear.
const AppData::Items* AppData::ItemsOf(const std::string& clsName) const
{
    const auto it = dataMap.find(clsName);
    if (it == dataMap.end())
        return nullptr;
    if (!it->second.isItemMap)
    {
        LogError(clsName + " is not item, but itemName gived");
        return nullptr;
    }
    return &it->second.items;
}

Variant AppData::checkAllItems(const std::string& clsName) const
{
    const Items* items = ItemsOf(clsName);
    if (!items)
        return {};
    VariantList values;
    values.reserve(items->size());
    for (const auto& item : *items)
        values.push_back(item.second);
    return Variant(std::move(values));
}

Variant AppData::checkItem(const std::string& clsName, const std::string& itemId) const
{
    const Items* items = ItemsOf(clsName);
    const Variant* value = items ? FindItem(*items, itemId) : nullptr;
    return value ? *value : Variant();
}

void ProtoManager::AfterAwake()
{
    LuaHelper* host = LuaHelper::instance();
    if (!host)
        return;
    // The environment has to exist before loadFile, which runs the script in it.
    scriptEnv = EnvironmentOf(*host, *this);
    host->loadFile(
        scriptEnv, "protoMap", [this](bool ran, std::vector<LuaRef>) { hasLuaScript = ran; }, "protoMap");
}

void ProtoManager::OnDestroy()
{
    scriptEnv = {};
}

// Empty when there is no script or no checkProtoFile function, when the call raises, or when the
// answer is not a string.
std::optional<std::string> ProtoManager::ScriptPath(const std::string& clsName)
{
    lua_State* L = scriptEnv.state();
    LuaState* owner = L ? LuaState::Of(L) : nullptr;
    if (!owner || !hasLuaScript)
        return std::nullopt;
    const int top = lua_gettop(L);
    scriptEnv.Push(L);
    std::optional<std::string> path;
    if (owner->GetField(-1, "checkProtoFile") == LUA_TFUNCTION)
    {
        lua_pushlstring(L, clsName.data(), clsName.size());
        // The exact type test refuses numbers, which lua_tostring would convert. The text is
        // copied into path before the stack is reset, since Lua may free a string once it is
        // popped.
        if (owner->Call(1, 1, "protoMap.checkProtoFile") && lua_type(L, -1) == LUA_TSTRING)
            path = lua_tostring(L, -1);
    }
    lua_settop(L, top);
    return path;
}

Text ProtoManager::checkProtoFile(const std::string& clsName)
{
    const auto path = ScriptPath(clsName);
    return path ? Text(*path + ".pb") : Text();
}

Text ProtoManager::checkProtoMessage(const std::string& clsName)
{
    auto path = ScriptPath(clsName);
    if (!path)
        return {};
    // Keeps what follows the last slash: in "proto/mail" the slash is at 5, six characters go, and
    // "mail" with ZevMailReq gives "mail.ZevMailReq". A path without a slash stays whole.
    if (const size_t slash = path->rfind('/'); slash != std::string::npos)
        path->erase(0, slash + 1);
    return Text(*path + "." + clsName);
}

ZEV_REGISTER_TYPE(AppData);
ZEV_REGISTER_TYPE(ProtoManager);

namespace
{
// The script's decoders store their results through addData and addDataItem on self, so these two
// must stay bound under these names.
const auto appDataBinding = lua::Class<AppData>("AppData")
                                .Field("hasLuaScript", &AppData::hasLuaScript)
                                .Field("scriptEnv", &AppData::scriptEnv)
                                .Method("updateValue", &AppData::updateValue)
                                .Method("addData", &AppData::addData)
                                .Method("addDataItem", &AppData::addDataItem)
                                .Method("isValueLoaded", &AppData::isValueLoaded)
                                .Method("checkData", &AppData::checkData)
                                .Method("checkAllItems", &AppData::checkAllItems)
                                .Method("checkItem", &AppData::checkItem)
                                .Method("clear", &AppData::clear)
                                .Static("instance", [] { return AppData::instance(); });
const auto protoManagerBinding = lua::Class<ProtoManager>("ProtoManager")
                                     .Field("hasLuaScript", &ProtoManager::hasLuaScript)
                                     .Method("checkProtoFile", &ProtoManager::checkProtoFile)
                                     .Method("checkProtoMessage", &ProtoManager::checkProtoMessage)
                                     .Static("instance", [] { return ProtoManager::instance(); });
} // namespace
} // namespace zev::Client::Library
