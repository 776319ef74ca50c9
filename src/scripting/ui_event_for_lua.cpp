/*
 * Passes engine and interface events on to Lua functions found by name in a view built from the
 * object's own name. Both components build their view in Awake and record in hasLuaScript whether
 * a script was found; later events check that flag before they call the view. UIEventForLua also
 * takes native handlers, which win over the script's functions, while UIItem talks to its script
 * alone.
 */
#include "scripting/ui_event_for_lua.h"

#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "scripting/lua_binding.h"
#include "scripting/lua_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/sound_hooks.h"
#include "ui/window_hooks.h"

namespace zev::Client::Library
{
namespace
{
// With no Lua host this returns a default LuaView, so callers ask the view itself whether it has a
// script.
LuaView BuildView(GameObject& object, const std::string& scriptName, const std::string& chunkName)
{
    LuaHelper* host = LuaHelper::instance();
    return host ? LuaView::Build(*host, scriptName, chunkName, object) : LuaView{};
}
} // namespace

void UIEventForLua::Awake()
{
    view = BuildView(gameObject(), name(), name() + ".lua");
    hasLuaScript = view.hasLuaScript();
    if (!hasLuaScript)
        return;
    // Set before InitButton so that the script can already read it there. A value given to
    // SetSpecialValue before Awake was merely stored, and reaches the view here.
    view.Set("constValue", constValue);
    view.Call("InitButton");
}

void UIEventForLua::OnEnable()
{
    if (hasLuaScript)
        view.Call("DoEnable");
}

void UIEventForLua::OnDestroy()
{
    if (hasLuaScript)
        view.Call("OnDestroy");
    // The script hears of the destruction first, while its view still exists. Clearing the flag
    // afterwards keeps any later event from calling into the released view.
    view.Release();
    hasLuaScript = false;
}

void UIEventForLua::SetSpecialValue(const Variant& value)
{
    constValue = value;
    if (!hasLuaScript)
        return;
    view.Set("constValue", value);
    view.Call("DoShowBtn");
}

void UIEventForLua::OnClick()
{
    // AcceptClick stands last, so it is not consulted for a click that the disabled state or
    // another trigger already rules out.
    if (!enabled() || trigger != Trigger::OnClick || !ui::AcceptClick(clickStartTime))
        return;
    if (!soundName.empty())
        SoundHooks::playUISound(Text(soundName));
    WindowHooks::hideFloatHint();
    WindowHooks::HideGoToEffect();
    // A native handler replaces the script's function; the two never both run. For an object named
    // "Buy" the script's function is "BuyOnClick".
    if (onClick)
        onClick(Handle<GameObject>(gameObject()));
    else if (hasLuaScript)
        view.Call(name() + "OnClick");
}

// The flag goes to the view too, so that one function can tell a press from a release.
void UIEventForLua::OnPress(bool isPressed)
{
    if (!enabled())
        return;
    if (onPress)
        onPress(Handle<GameObject>(gameObject()), isPressed);
    else if (hasLuaScript)
        view.Call(name() + "OnPress", {Variant(isPressed)});
}

void UIItem::Awake()
{
    view = BuildView(gameObject(), name(), name());
    hasLuaScript = view.hasLuaScript();
    if (hasLuaScript)
        view.Call("InitOther");
}

void UIItem::Start()
{
    // Runs with or without a script, and before the script's "Start". Handles that yield no effect
    // are skipped, and an effect already playing is left to run on instead of being started again.
    for (const Handle<UI3DFX>& fx : fxs)
        if (UI3DFX* effect = fx.Get(); effect && !effect->IsPlaying())
            effect->Play();
    if (hasLuaScript)
        view.Call("Start");
}

void UIItem::OnEnable()
{
    if (hasLuaScript)
        view.Call("OnEnable");
}

void UIItem::OnDisable()
{
    if (hasLuaScript)
        view.Call("OnDisable");
}

void UIItem::OnDestroy()
{
    if (hasLuaScript)
        view.Call("OnDestroy");
}

// The button's name is a suffix here: "Close" calls "OnClick_Close".
void UIItem::BtnClick(const std::string& BtnName)
{
    if (hasLuaScript)
        view.Call("OnClick_" + BtnName);
}

ZEV_REGISTER_TYPE(UIEventForLua)
    .Property("trigger", &UIEventForLua::trigger)
    .Property("soundName", &UIEventForLua::soundName)
    .Handler("SetSpecialValue", &UIEventForLua::SetSpecialValue);
ZEV_REGISTER_TYPE(UIItem).Property("fxs", &UIItem::fxs);

namespace
{
// Lua sees more than the property list above offers, including onClick and onPress; a handler set
// in either takes the place of the script's own function.
const auto uiEventForLuaBinding = lua::Class<UIEventForLua>("UIEventForLua")
                                      .Field("hasLuaScript", &UIEventForLua::hasLuaScript)
                                      .Field("constValue", &UIEventForLua::constValue)
                                      .Field("trigger", &UIEventForLua::trigger)
                                      .Field("soundName", &UIEventForLua::soundName)
                                      .Field("onClick", &UIEventForLua::onClick)
                                      .Field("onPress", &UIEventForLua::onPress)
                                      .Field("clickStartTime", &UIEventForLua::clickStartTime)
                                      .Method("SetSpecialValue", &UIEventForLua::SetSpecialValue);
const auto uiItemBinding =
    lua::Class<UIItem>("UIItem").Field("hasLuaScript", &UIItem::hasLuaScript).Method("BtnClick", &UIItem::BtnClick);
} // namespace
} // namespace zev::Client::Library
