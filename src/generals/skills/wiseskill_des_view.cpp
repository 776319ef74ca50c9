/*
 * Runs the strategist tip: AfterAwake finds the child widgets and hides the object, both Show
 * overloads work out the effect text and hand over to Place, and Hide deactivates the object
 * again. Place fills the widgets, moves the tip and activates it. Widgets are held as handles and
 * tested at each use, so a tip lacking one of them still shows the rest.
 */
#include "generals/skills/wiseskill_des_view.h"

#include "api/generals/wise_skill_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/type_binders.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/skills/wise_skill_rules.h"
#include "generals/skills/wise_skill_sprites.h"
#include "protocol/messages/wise_skills.h"
#include "ui/ui_controller.h"

namespace zev
{
namespace
{
// Gives an empty handle when either the child or its component is missing, so one test of Get()
// covers both.
template <class T> Handle<T> ChildOf(GameObject& root, std::string_view path)
{
    Transform* child = root.transform().Find(path);
    T* component = child ? child->gameObject().GetComponent<T>() : nullptr;
    return component ? Handle<T>(*component) : Handle<T>();
}

void BindDesView(Component&)
{
    WiseSkillRules::RegisterHooks();
}

// The constant exists for its initializer: Register runs during static initialization, with no
// call from elsewhere.
const bool desViewBound = TypeBinders::Register("WiseskillDesView", &BindDesView);
} // namespace

void WiseskillDesView::AfterAwake()
{
    GameObject& root = gameObject();
    _type = ChildOf<ui::Sprite>(root, "Sprite_type");
    _triggerContent = ChildOf<ui::Label>(root, "Label_triggerContent");
    _effectContent = ChildOf<ui::Label>(root, "Label_effectContent");
    if (auto* panel = root.GetComponent<ui::Panel>())
        _panel = Handle<ui::Panel>(*panel);
    root.SetActive(false);
}

void WiseskillDesView::Show(const Text& skillId, GameObject* pressed, Vector3 offset)
{
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevWiseSkillData> own = facade ? ZevGetWiseskillData(*facade, skillId) : nullptr;
    // Without a record of the player's the tip describes the skill as not yet active.
    const Text effect = own ? WiseSkillRules::GetWiseSkillDes(own) : ZevWiseSkillTbl::getInactiveDes(skillId);
    Place(skillId, effect, pressed, offset);
}

void WiseskillDesView::Show(const Ref<ZevWiseSkillData>& data, GameObject* pressed, Vector3 offset)
{
    // A null record leaves the tip as it was, whether shown or hidden.
    if (!data)
        return;
    Place(data->skillId, WiseSkillRules::GetWiseSkillDes(data), pressed, offset);
}

void WiseskillDesView::Place(const Text& skillId, const Text& effect, GameObject* pressed, Vector3 offset)
{
    if (RecalDepth)
    {
        // Cleared before the panel and controller are tested, so the depth is not tried again
        // until RecalDepth is set anew. An offset of 40 gives depth 45.
        RecalDepth = false;
        if (ui::Panel* panel = _panel.Get())
            if (UIController* controller = UIController::instance())
                panel->depth = controller->CalcDepthOffset() + 5;
    }
    WiseSkillSprites::BindType(skillId, _type.Get(), false);
    if (ui::Label* trigger = _triggerContent.Get())
        trigger->SetText(ZevWiseSkillTbl::getTrigger(skillId).str());
    if (ui::Label* label = _effectContent.Get())
        label->SetText(effect.str());
    if (pressed)
    {
        // World positions, so the two objects need no common parent: pressed at (200, 50, 0) with
        // offset (0, 100, 0) puts the tip at (200, 150, 0). Without a pressed object the tip keeps
        // its last position.
        const Vector3 at = pressed->transform().position();
        gameObject().transform().SetPosition(Vector3{at.x + offset.x, at.y + offset.y, at.z + offset.z});
    }
    gameObject().SetActive(true);
}

void WiseskillDesView::Hide()
{
    gameObject().SetActive(false);
}

ZEV_REGISTER_TYPE(WiseskillDesView);
} // namespace zev
