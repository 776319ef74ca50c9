#pragma once

// Test-only (the scripting tests of HttpAdapter): a Lua host beside a facade whose requests go to a scripted
// server, with the script facade on the facade's object, as the scene set-up makes them.
#include "api/api_hooks.h"
#include "api/api_testing.h"
#include "api/zev_http_wrapper.h"
#include "core/msg_center.h"
#include "engine/ui/panel.h"
#include "protocol/codec.h"
#include "scripting/http_adapter.h"
#include "scripting/scripting_testing.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <lua.hpp>
#include <string>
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
        facade->RegisterHooks();
        adapter = &host.AddComponent<HttpAdapter>();
        Host();
    }
    ~FacadeScriptTest() override { ApiHooks::Clear(); }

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

    ZevHttpWrapper* facade = nullptr;
    ScriptedServer* server = nullptr;
    HttpAdapter* adapter = nullptr;

private:
    void MakeLoading()
    {
        GameObject& root = engine.CreateObject("Loading");
        root.SetActive(false);
        std::vector<Handle<GameObject>> parts{Handle<GameObject>()};
        std::vector<Handle<ui::Panel>> panels;
        for (const char* name : {"shade", "collider", "spinner"})
        {
            GameObject& part = engine.CreateObject(name);
            part.transform().SetParent(&root.transform());
            panels.emplace_back(part.AddComponent<ui::Panel>());
            part.SetActive(false);
            parts.emplace_back(part);
        }
        root.AddComponent<ObjectListContainer>().pars = parts;
        root.AddComponent<UIPanelContainer>().panels = panels;
        root.AddComponent<ZevLoading>();
        root.SetActive(true);
    }
};
} // namespace zev::testing
