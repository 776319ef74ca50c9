#pragma once

#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class GameObject;
struct ZevWiseSkillData;
/// The one strategist tip: type mark, trigger text and effect text, placed at the pressed object plus
/// an offset (UI world units). A singleton on "WiseskillDesWindow", made by the scene set-up and
/// kept until the process ends; hidden between presses. Main thread only.
class WiseskillDesView final : public SingletonBehaviour<WiseskillDesView>
{
public:
    bool RecalDepth = true; ///< the next Show takes the depth of the window then on top
    Handle<ui::Sprite> _type;
    Handle<ui::Label> _triggerContent;
    Handle<ui::Label> _effectContent;
    Handle<ui::Panel> _panel;

    void AfterAwake() override;
    /// By id the effect is that of the player's own record of the id (the inactive text without one).
    void Show(const Text& skillId, GameObject* pressed, Vector3 offset);
    void Show(const Ref<ZevWiseSkillData>& data, GameObject* pressed, Vector3 offset);
    void Hide();

private:
    void Place(const Text& skillId, const Text& effect, GameObject* pressed, Vector3 offset);
};
} // namespace zev
