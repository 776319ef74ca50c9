#pragma once

#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/variant.h"
#include "scripting/lua_ref.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zev::Client::Library
{
/// The kinds of update of the script data store; every value but opType_Remove adds or replaces.
enum class OpType : int32_t
{
    opType_Update = 0,
    opType_Add = 1,
    opType_Remove = 2,
};

/// An update as scripts queue it; the client does not use it.
struct DataItem final
{
    std::string key;
    std::vector<uint8_t> data;
    int32_t opType = 0;
};

/// The script data store: per class name either one value or a map of items (kept in insertion
/// order), filled by the script "AppData" from the server's payloads; every add is announced on
/// the bus (5 with [class, item], 6 with the class). A script adds the component when it needs
/// the store. Main thread only.
class AppData final : public SingletonBehaviour<AppData>
{
public:
    using Items = std::vector<std::pair<std::string, Variant>>;
    struct Entry
    {
        bool isItemMap = false;
        Variant value;
        Items items;
    };

    LuaRef scriptEnv;
    bool hasLuaScript = false;
    std::map<std::string, Entry, std::less<>> dataMap;

    void AfterAwake() override;
    void OnDestroy() override;

    /// Decodes the payload through the script (key "class.item" for an item) and announces it;
    /// opType 2 removes without a script call or an announcement; no bytes: nothing. A failure of
    /// the script is logged with the key and loses only this update.
    void updateValue(const std::string& key, const std::optional<std::vector<uint8_t>>& val, int32_t opType);
    void addData(const std::string& clsName, const Variant& val);
    /// Throws when the class holds a single value.
    void addDataItem(const std::string& clsName, const std::string& itemName, const Variant& val);
    [[nodiscard]] bool isValueLoaded(const std::string& clsName) const;
    [[nodiscard]] Variant checkData(const std::string& clsName) const;
    /// The items' values in insertion order as a list; null when the class is absent or refused.
    [[nodiscard]] Variant checkAllItems(const std::string& clsName) const;
    [[nodiscard]] Variant checkItem(const std::string& clsName, const std::string& itemId) const;
    void clear() { dataMap.clear(); }

private:
    /// The class's items; null (logged when the class holds a single value) when there are none to read.
    [[nodiscard]] const Items* ItemsOf(const std::string& clsName) const;
    /// Calls the environment's function with the arguments; false when it is missing or raised.
    bool CallScript(const char* function, const std::vector<Variant>& args, const std::string& key);
};

/// The proto map: through the script "protoMap", the descriptor file and the qualified name of a
/// message class, so that scripts can load the file and decode the class with "pb".
class ProtoManager final : public SingletonBehaviour<ProtoManager>
{
public:
    LuaRef scriptEnv;
    bool hasLuaScript = false;

    void AfterAwake() override;
    void OnDestroy() override;

    /// The script's checkProtoFile(clsName) + ".pb"; null without a script or an answer.
    [[nodiscard]] Text checkProtoFile(const std::string& clsName);
    /// The answer's part after its last "/", "." and the class name ("mail.ZevMailReq").
    [[nodiscard]] Text checkProtoMessage(const std::string& clsName);

private:
    [[nodiscard]] std::optional<std::string> ScriptPath(const std::string& clsName);
};
} // namespace zev::Client::Library
