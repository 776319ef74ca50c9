#pragma once

#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "scripting/lua_view.h"
#include "ui/ui_event.h"

#include <functional>
#include <string>
#include <vector>

namespace zev
{
class UI3DFX;
}

namespace zev::Client::Library
{
/// A button or widget driven by the script named like its object (chunk name + ".lua"). A click
/// is accepted as UIEvent accepts one (0.1 s of real time, `trigger` OnClick only), plays
/// `soundName`, hides the floating hint and the go-to effect, then calls `onClick` or else the
/// view's name + "OnClick". Presses and releases always reach `onPress` or else the view's
/// name + "OnPress" with (view, pressed). Disabled: nothing.
class UIEventForLua final : public Behaviour, public ui::EventReceiver
{
public:
    using Trigger = UIEvent::Trigger;

    LuaView view;
    bool hasLuaScript = false;
    Variant constValue = Variant(int32_t{-1});
    Trigger trigger = Trigger::OnClick;
    std::string soundName;
    std::function<void(Handle<GameObject>)> onClick;
    std::function<void(Handle<GameObject>, bool)> onPress;
    float clickStartTime = -1; // none yet: the first click after start-up is taken

    /// Stores the value; with a script also sets the view's "constValue" and calls "DoShowBtn".
    void SetSpecialValue(const Variant& value);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnClick() override;
    void OnPress(bool isPressed) override;
};

/// A panel or item driven by the script named like its object (chunk name: the bare name). It
/// starts its effects and calls "Start" on start, "OnEnable", "OnDisable", "OnDestroy", and
/// "OnClick_" + the button's name for BtnClick. Releases nothing when destroyed.
class UIItem final : public Behaviour
{
public:
    std::vector<Handle<UI3DFX>> fxs;
    LuaView view;
    bool hasLuaScript = false;

    void BtnClick(const std::string& BtnName);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
} // namespace zev::Client::Library
