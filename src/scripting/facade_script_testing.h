#pragma once

// Test-only (the scripting tests of HttpAdapter): a Lua host beside a facade whose requests go to a scripted
// server, with the script facade on the facade's object, as the scene set-up makes them.
#include "api/api_testing.h"
#include "api/destiny_hooks.h"
#include "api/facade_hooks.h"
#include "api/facade_warning_hooks.h"
#include "api/level_start_hooks.h"
#include "api/pay_hooks.h"
#include "api/script_host_hooks.h"
#include "api/sdk_bridge_hooks.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "engine/ui/panel.h"
#include "protocol/codec.h"
#include "scripting/http_adapter.h"
#include "scripting/lua_binding.h"
#include "scripting/scripting_testing.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zev::testing
{
class FacadeScriptTest : public ScriptingTest
{
protected:
    using HttpAdapter = Client::Library::HttpAdapter;

    FacadeScriptTest()
    {
        engine.CreateObject("MsgCenter").AddComponent<MsgCenter>();
        MakeLoading();
        GameObject& host = engine.CreateObject("httpWrapper");
        facade = &host.AddComponent<ZevHttpWrapper>();
        auto scripted = std::make_unique<ScriptedServer>();
        server = scripted.get();
        facade->SetTransport(std::move(scripted));
        InstallFacadeHooks(); // the composition's binder: the facade's warnings as the program answers them
        facade->RegisterHooks();
        adapter = &host.AddComponent<HttpAdapter>();
        Host();
    }
    ~FacadeScriptTest() override
    {
        DestinyHooks::Clear();
        FacadeWarningHooks::Clear();
        LevelStartHooks::Clear();
        PayHooks::Clear();
        ScriptHostHooks::Clear();
        SdkBridgeHooks::Clear();
    }

    /// Runs code with `a` bound to the script facade; its one result as text, "error: ..." when it raised.
    std::string Run(const std::string& code) { return Eval("local a = HttpAdapter.instance()\n" + code); }

    /// A script global holding these bytes.
    void SetBytes(const char* name, const std::vector<uint8_t>& bytes)
    {
        lua_pushlstring(L(), reinterpret_cast<const char*>(bytes.data()), bytes.size());
        lua_setglobal(L(), name);
    }
    template <class T> void SetRecordBytes(const char* name, const T& record) { SetBytes(name, Serialize(record)); }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.Step(Engine::DefaultStep);
    }

    /// The message of the open request of that name, as its type; null when there is none.
    template <class T> std::shared_ptr<const T> Sent(const std::string& url)
    {
        auto s = server->Open(url);
        return s ? std::static_pointer_cast<const T>(s->message) : nullptr;
    }

    /// `ok` records its arguments as text into `got`, `err` records "err"; `got` starts as "none".
    void Recorders()
    {
        ASSERT_EQ(Eval("got = 'none' "
                       "ok = function(...) local t = {} for i = 1, select('#', ...) do "
                       "t[#t + 1] = tostring((select(i, ...))) end got = 'ok:' .. table.concat(t, ',') end "
                       "err = function() got = 'err' end return 0"),
                  "0");
    }

    ZevHttpWrapper* facade = nullptr;
    ScriptedServer* server = nullptr;
    HttpAdapter* adapter = nullptr;

private:
    void MakeLoading() { MakeLoadingIndicator(engine); }
};

/// Each of `methods` is bound on HttpAdapter with a form of that argument count (after self, callbacks included),
/// and each of `properties` is one of its properties.
inline void ExpectAdapterBindings(std::span<const std::pair<const char*, int>> methods,
                                  std::span<const char* const> properties)
{
    const lua::ClassBinding* cls = lua::FindBinding("HttpAdapter");
    ASSERT_NE(cls, nullptr);
    for (const auto& [name, arity] : methods)
    {
        SCOPED_TRACE(name);
        const auto found = cls->methods.find(name);
        if (found == cls->methods.end())
        {
            ADD_FAILURE() << "not bound";
            continue;
        }
        bool hasArity = false;
        for (const lua::Overload& overload : found->second)
            hasArity = hasArity || overload.arity == arity;
        EXPECT_TRUE(hasArity) << "no form with " << arity << " arguments";
    }
    for (const char* name : properties)
        EXPECT_TRUE(cls->properties.count(name)) << name;
}
} // namespace zev::testing
