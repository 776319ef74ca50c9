// Battles that scripts start from a start request's bytes, and their end handed back to the script.
#include "api/zev_http_wrapper.h"
#include "battle/level/level_behaviour.h"
#include "battle/view/screens/battle_start_requests.h"
#include "core/debuger.h"
#include "protocol/messages/battle.h"
#include "scripting/http_adapter.h"
#include "scripting/http_adapter_bindings.h"
#include "scripting/lua_binding.h"

#include <stdexcept>
#include <string>

namespace zev::Client::Library
{
namespace
{
/// The rows that scripts start through, compared exactly, with case, in the launcher's order.
const BattleStartRequest* FindScriptRow(const std::string& url)
{
    for (const auto& rows :
         {EarlyStartRequests(), std::span<const BattleStartRequest>(&FriendStartRequest(), 1), LateStartRequests()})
        for (const BattleStartRequest& row : rows)
            if (row.forScripts && url == row.url)
                return &row;
    return nullptr;
}

// The battle's damage records reach the script's end action as records it reads by field.
bool PushHurtRecord(lua_State* L, const Variant& value)
{
    auto record = value.AsShared<ZevHurtRecord>();
    if (!record)
        return false;
    lua::PushRecord(L, ZevHurtRecord::Info(), std::move(record));
    return true;
}
[[maybe_unused]] const bool hurtRecordPusher = (lua::AddSharedPusher(&PushHurtRecord), true);
} // namespace

void HttpAdapter::startLevel(const Text& url, const std::vector<uint8_t>& datas)
{
    if (url.IsNull())
        throw std::runtime_error("HttpAdapter.startLevel: no request name");
    const BattleStartRequest* row = FindScriptRow(url.str());
    if (!row)
    {
        Facade().ZevSatrtLevelForLua(url, datas);
        return;
    }
    auto request = row->decode(datas);
    if (!request)
        throw std::runtime_error("HttpAdapter.startLevel(\"" + url.str() + "\"): " + request.error().message);
    if (!LevelBehaviour::instance())
        Debuger::Log("HttpAdapter: no battle level to start \"" + url.str() + "\"", LogLevel::Error);
    row->start(request.value());
}

void HttpAdapter::ZevOnLuaBattleEnd(const Variant& obj)
{
    if (battleEndForLuaAction)
        battleEndForLuaAction(obj);
    else
        Debuger::Log("HttpAdapter: no script takes this battle's end (BattleEndLuaAction unset); dropped",
                     LogLevel::Info);
}

void BindBattleStart(AdapterClass& cls)
{
    cls.Method("startLevel", &HttpAdapter::startLevel);
}
} // namespace zev::Client::Library
