/*
 * Hosts panels drawn by a script. The activity type travels in the window's name, from which Awake
 * recovers the script name and the number: type 7 opens "ui_win_activity7", which leads to the
 * script "activity7" and back to 7. LoadValue requests the activity's data, and OnReply passes the
 * decoded bytes to the script. The script's functions are optional, so each is looked for before
 * it is called.
 */
#include "events/carnival/jianianhua_lua_ui.h"

#include "api/events/carnival_windows_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/crypto/base64.h"
#include "core/fail.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "protocol/messages/carnival.h"
#include "ui/lua_pb_info.h"
#include "ui/script_view.h"

#include <charconv>
#include <utility>

namespace zev
{
JiaNianHuaLuaUI::JiaNianHuaLuaUI()
{
    // The script panels share the hub's group; the hub releases it when it closes.
    releasesTopBar = false;
}

// Defined here because the header only forward-declares ScriptView, and unique_ptr needs the
// complete type to delete it.
JiaNianHuaLuaUI::~JiaNianHuaLuaUI() = default;

void JiaNianHuaLuaUI::Show(GameObject* parent, GameObject* obj, std::function<void()> update,
                           std::function<void(GameObject*)> cacheObj, int32_t activityType)
{
    JiaNianHuaUIBase::Show(parent, obj, Text("ui_win_activity" + std::to_string(activityType)), jianianhuaLuaClassName,
                           [update = std::move(update), cacheObj = std::move(cacheObj)](GameObject& object)
                           { Finish(object, update, cacheObj); },
                           {});
}

std::string JiaNianHuaLuaUI::ScriptNameOf(const std::string& objectName)
{
    std::string name = objectName;
    // Erases the 7 characters of "ui_win_"; a name without them is returned unchanged.
    if (const auto at = name.find("ui_win_"); at != std::string::npos)
        name.erase(at, 7);
    return name;
}

int32_t JiaNianHuaLuaUI::TypeOf(const std::string& scriptName)
{
    std::string rest = scriptName;
    if (const auto at = rest.find("activity"); at != std::string::npos)
        rest.erase(at, 8);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The whole rest must be a number that fits 32 bits: "activity23" gives 23, while "activity",
    // "activity23b" and an overflowing number give 0.
    return error == std::errc() && end == rest.data() + rest.size() && !rest.empty() ? value : 0;
}

void JiaNianHuaLuaUI::Awake()
{
    JiaNianHuaUIBase::Awake();
    // Depends on the object still carrying its window's name, since both the script and the type
    // are derived from it.
    luaName = ScriptNameOf(gameObject().name);
    curActivityType = TypeOf(luaName);
    if (ScriptViewHost::loadObject)
        viewTable = ScriptViewHost::loadObject(luaName, gameObject());
    // Stays false when no loader is installed or the loader returns nothing.
    hasLuaScript = viewTable != nullptr;
    if (hasLuaScript && viewTable->Has("InitOther"))
        viewTable->Call("InitOther", {});
}

void JiaNianHuaLuaUI::LoadValue()
{
    JiaNianHuaUIBase::LoadValue();
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Sent even without a script; OnReply then drops the answer.
    ZevGetSigleActivity(*facade, curActivityType, Weak(*this, &JiaNianHuaLuaUI::OnReply));
}

void JiaNianHuaLuaUI::OnReply(const Ref<SigleActivityResp>& reply)
{
    if (!hasLuaScript || !viewTable || !reply || reply->datas.IsNull() || reply->datas.str().empty() ||
        !viewTable->Has("LoadValue"))
        return;
    auto decoded = Base64Decode(reply->datas.str());
    if (!decoded)
    {
        LogWarning("JiaNianHuaLuaUI: the payload of " + luaName + " is not Base64; dropped");
        return;
    }
    auto payload = std::make_shared<Client::Library::LuaPbInfo>();
    payload->Bytes = std::move(*decoded);
    viewTable->Call("LoadValue", {Variant::Shared(std::move(payload))});
}

void JiaNianHuaLuaUI::OnDestroy()
{
    if (viewTable)
    {
        // The script is told while it can still run; only then is it disposed of. The reset makes
        // a late reply stop at the null test in OnReply.
        if (viewTable->Has("OnDestroy"))
            viewTable->Call("OnDestroy", {});
        viewTable->Dispose();
        viewTable.reset();
    }
    JiaNianHuaUIBase::OnDestroy();
}

ZEV_REGISTER_TYPE(JiaNianHuaLuaUI);
} // namespace zev
