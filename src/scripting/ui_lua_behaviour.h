#pragma once

#include "engine/component.h"
#include "scripting/lua_ref.h"

#include <string>
#include <string_view>

namespace zev
{
class Transform;
}

namespace zev::Client::Library
{
/// A view that a script made from a template (`LuaUIUtility.CreateView`): the script
/// "Logic." + view name runs once globally, then in an environment whose "self" is this behaviour;
/// the view is that environment's class table's "new" (). Its "start", "onenable", "ondisable"
/// and "ondestroy" are fetched once and follow the component; Dispose ends the view.
class UILuaBehaviour final : public Behaviour
{
public:
    /// The view, or nil (logged) when the text does not run or has no class table with "new".
    LuaRef Init(const std::string& viewName, std::string_view luaScript);
    /// "ondisable", then "ondestroy"; forgets the functions and releases the view and its environment.
    void Dispose();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    LuaRef scriptEnv;
    LuaRef viewTable;
    LuaRef luaStart;
    LuaRef luaOnEnable;
    LuaRef luaOnDisable;
    LuaRef luaOnDestroy;

private:
    void CallKept(const LuaRef& function, std::string_view what) const;
};

/// What scripts use to make views; stateless.
class LuaUIUtility final
{
public:
    /// An active instance of the template under parent (local placement kept) with a UILuaBehaviour
    /// registered with the host; the view, or nil with "无法创建视图{0}" logged when the template
    /// cannot be created.
    static LuaRef CreateView(const std::string& viewName, Transform* parent);
};
} // namespace zev::Client::Library
