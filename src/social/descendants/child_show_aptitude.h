#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

namespace zev
{
struct Descendant;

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
} // namespace zev
