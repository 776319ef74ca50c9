#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

#include <functional>

namespace zev
{
struct Descendant;
namespace ui
{
class Label;
class Panel;
class Sprite;
} // namespace ui

/// Makes a head pressable: holding it shows the bound descendant's (or spouse's) aptitudes in the one shared
/// popup, under the window that was current at the first binding.
class ChildShowAptitude final : public Behaviour, public ui::EventReceiver
{
public:
    Ref<Descendant> clickChild;
    bool isShowPartner = false;
    Handle<GameObject> parent;
    /// The shared popup; reads null once the window it lives under is gone, and the next press makes a new one.
    static Handle<GameObject> viewObj;
    bool isInit = false;

    void BindValue(const Ref<Descendant>& child, bool isPartner);
    void OnPress(bool isPressed) override;
    /// Forgets the shared popup (the engine's reset).
    static void ResetStatics();

private:
    void Init();
};

/// The aptitude popup on the asset "ChildAptitudeWindow".
class ChildAptitudeWindow final : public Behaviour
{
public:
    Handle<ui::Label> title, quality, childName, leaderValue, forceVale, IQValue, politicalVale, playerName, motherName;
    Handle<ui::Panel> detailPanel;
    Handle<ui::Sprite> childIcon, childFrame;

    void Awake() override;
    /// Shows the popup under `parent`, reusing `viewObj`, else making it; `onFinished` gets a new popup.
    static void ShowChildItemView(const Handle<GameObject>& parent, const Handle<GameObject>& viewObj,
                                  const Ref<Descendant>& child, bool isPartner, bool isPress,
                                  std::function<void(Handle<GameObject>)> onFinished);
    void Show(const Ref<Descendant>& child, bool isPartner, bool isPress);
};
} // namespace zev
