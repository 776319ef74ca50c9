// The guide's overlay: a clone of the hinted target above a shade, with the finger, the arrow and the bubble,
// and the click panel over the clone that alone takes touches while a hint shows.

#include "api/generals/formation_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/global_delegate.h"
#include "core/util/utils.h"
#include "engine/assets/asset.h"
#include "engine/base/ascii.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "guide/zev_new_guide_controller.h"
#include "protocol/messages/shared_records.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "ui/controls/ui_page_table.h"
#include "ui/scale_manager.h"
#include "ui/sound_hooks.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_delegate.h"
#include "ui/ui_event.h"

namespace zev
{
using LocalUtils::Utils;

namespace
{
constexpr std::string_view ClickPanelName = "GuideBtnClick";
// Found by name: the potion cell lives in a library of its own.
constexpr std::string_view PotionCellType = "ZevYaoShuiPropItem";
constexpr std::string_view HideUseButton = "HideBtn";

// Falls back to 1 when there is no ScaleManager or its scale is not positive, so sizes multiplied
// by the result never collapse to zero.
float UiScale()
{
    const ScaleManager* scale = ScaleManager::instance();
    return scale && scale->Scale() > 0 ? scale->Scale() : 1.0f;
}

// Covers the root and its inactive children. Destruction is immediate, so later steps of the same
// call no longer find the component.
template <class T> void StripAll(GameObject& root)
{
    for (T* component : root.GetComponentsInChildren<T>(true))
        root.world().DestroyImmediate(*component);
}

void SetPanelDepth(ui::Panel* panel, int32_t depth)
{
    if (panel)
        panel->depth = depth;
}

ui::Panel* PanelOf(const Handle<GameObject>& object)
{
    return object ? object->GetComponent<ui::Panel>() : nullptr;
}

// Every overlay depth is an offset from this value. Without a UIController the offset is asked of
// UIDelegate with an empty handle.
int32_t DepthBase()
{
    const UIController* controller = UIController::instance();
    return controller ? controller->CalcDepthOffset() : UIDelegate::DepthOffsetOf(Handle<GameObject>());
}

/// The first general of the main battle formation, or an empty text.
Text PlayerWuJiang()
{
    const ZevHttpWrapper* facade = kit::Facade();
    // The conditional yields a temporary Ref, and binding it to a const reference keeps it alive
    // until the function returns.
    const Ref<ZevFormation>& formation = facade ? BattleFormation(*facade) : Ref<ZevFormation>();
    if (!formation || formation->wuJiangs.Count() == 0)
        return Text("");
    return formation->wuJiangs[0];
}
} // namespace

// Wires the overlay from the containers on this object, then hides it and asks for the finger
// effect. The object list is positional: arrow, hint, parent, window, shadow. A short list leaves
// empty handles, which the methods below test before use.
void ZevNewGuideController::AfterAwake()
{
    if (const auto* objects = GetComponent<ObjectListContainer>())
    {
        auto at = [objects](std::size_t i)
        { return i < objects->pars.size() ? objects->pars[i] : Handle<GameObject>(); };
        arrow = at(0);
        hint = at(1);
        parent = at(2);
        window = at(3);
        shadow = at(4);
    }
    if (const auto* labels = GetComponent<UILabelContainer>(); labels && !labels->labels.empty())
        hintLabel = labels->labels[0];
    if (window)
        if (Transform* click = window->transform().Find(ClickPanelName))
            if (auto* panel = click->gameObject().GetComponent<ui::Panel>())
                ClicBtnPanel = Handle<ui::Panel>(*panel);
    Hide();
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    auto loaded = WhileAlive(*this,
                             [this]
                             {
                                 ObjectCache* objects = ObjectCache::instance();
                                 // Once an instance is held, a later completion leaves it alone,
                                 // so the controller keeps a single one.
                                 if (!objects || fxPrefab)
                                     return;
                                 if (GameObject* fx = objects->CreateObject(FxName, false, &transform()))
                                     fxPrefab = Handle<GameObject>(*fx);
                             });
    cache->CacheAssets(true, FxGroup, {}, std::move(loaded), {FxName});
}

// Pauses the game if the step asks for it, then goes to DoHint at once or after the step's
// dialogue. An index past the current steps, or no current item, does nothing.
void ZevNewGuideController::Hint(std::size_t target)
{
    if (target >= currentGuideSteps.size() || !currentGuideItem)
        return;
    // The scale is saved only once per pause. If 0.5 was saved and a second hint came while
    // paused, saving again would store 0 and the real speed would be lost.
    if (currentGuideItem->pause && !timeSaved)
    {
        timeScale = Time::timeScale();
        timeSaved = true;
        Time::SetTimeScale(0);
    }
    if (currentGuideItem->dialogName.IsNullOrEmpty() || currentGuideItem->dialoged)
    {
        DoHint(target);
        return;
    }
    // The dialogue may end after the window or the step changed: then nothing is hinted for it.
    auto hint = WhileAlive(*this,
                           [this, generation = hintGeneration, target](const Ref<GuideItem>& item)
                           {
                               if (hintGeneration == generation && currentGuideItem == item)
                                   DoHint(target);
                           });
    // The step is held weakly, so a pending dialogue does not keep it alive. It is marked as
    // dialoged before the guarded callback runs, so even when that callback drops the hint, the
    // dialogue is not played again for this step.
    auto done = [hint, step = std::weak_ptr<GuideItem>(currentGuideItem)]
    {
        const Ref<GuideItem> item = step.lock();
        if (!item)
            return;
        item->dialoged = true;
        hint(item);
    };
    GlobalDelegate::debate(currentGuideItem->dialogName, nullptr, std::move(done), PlayerWuJiang(), true);
}

// Stacks the panels on the current base, records the target and starts the routine. hasHint is set
// here, while isHint turns true only in Show, after the routine has seen the target active.
void ZevNewGuideController::DoHint(std::size_t target)
{
    if (target >= currentGuideSteps.size())
        return;
    const int32_t base = DepthBase();
    SetPanelDepth(PanelOf(window), base + WindowDepth);
    if (ClicBtnPanel)
        ClicBtnPanel->depth = base + ClickDepth;
    SetPanelDepth(PanelOf(shadow), base + ShadeDepth);
    currentHint = target;
    hasHint = true;
    StartRoutine("DoHintStep", DoHintStep(Handle<ZevNewGuideController>(*this), currentGuideSteps[target].clickObj));
}

// Waits for the target to become active, then builds the clone and reveals the overlay. Controller
// and target come as handles because either may be destroyed between frames, so self is tested
// again after each wait.
Routine ZevNewGuideController::DoHintStep(Handle<ZevNewGuideController> self, Handle<GameObject> target)
{
    while (target && !target->activeInHierarchy())
    {
        co_await NextFrame();
        if (!self)
            co_return;
    }
    // The wait also ends when the target is destroyed, so it must be tested again before it is
    // cloned. An object already marked for destruction is refused too.
    if (!target || target->IsPendingDestroy())
        co_return;
    GameObject* clone = nullptr;
    if (GameObject* into = self->parent.Get())
    {
        clone = &into->world().Instantiate(*target, &into->transform());
        StripClone(*clone);
        Utils::SetLayer(Handle<GameObject>(*clone), into->layer());
        // World position is copied because the clone hangs under another parent than the target.
        clone->transform().SetPosition(target->transform().position());
        clone->transform().SetLocalScale(target->transform().localScale());
        clone->SetActive(true);
        if (const GameObject* fx = self->fxPrefab.Get())
            PlayFx(*fx, *clone);
        // Must follow the positioning above, since the click panel takes over the clone's local
        // position.
        self->TakeClickArea(*clone);
        HidePotionUseButton(*clone);
        self->PlaceArrowAndBubble(*clone);
    }
    Utils::SetActive(self->shadow, true);
    if (self->currentGuideItem && !self->currentGuideItem->sound.IsNullOrEmpty())
        self->PlaySound(self->currentGuideItem->sound);
    if (!self->currentGuideItem)
    {
        if (clone)
            clone->world().DestroyImmediate(*clone);
        co_return;
    }
    if (ui::Label* label = self->hintLabel.Get())
        label->SetText(self->currentGuideItem->hint.str());
    self->Show();
    if (clone)
        EnableButton(*clone);
}

// Removes event, paging and scroll-forwarding components from the copy, so it does not react in
// the target's place. The target keeps its own.
void ZevNewGuideController::StripClone(GameObject& clone)
{
    StripAll<UIEvent>(clone);
    StripAll<UIPageItem>(clone);
    StripAll<ui::ScrollForwarder>(clone);
}

// Moves the target's touch area to the click panel: position, size and centre are copied, then the
// clone loses its collider so the panel is what gets hit. Copying the local position lines the two
// up only while their parents share the same frame.
void ZevNewGuideController::TakeClickArea(GameObject& clone)
{
    ui::Panel* click = ClicBtnPanel.Get();
    if (!click)
        return;
    GameObject& panel = click->gameObject();
    panel.transform().SetLocalPosition(clone.transform().localPosition());
    if (ui::BoxCollider* box = clone.GetComponent<ui::BoxCollider>())
    {
        if (auto* own = panel.GetComponent<ui::BoxCollider>())
        {
            own->size = box->size;
            own->center = box->center;
        }
        clone.world().DestroyImmediate(*box);
    }
    // Assigned anew for each hint, so it replaces the previous handler and repeated hints do not
    // stack clicks.
    if (auto* wrapper = panel.GetComponent<OnClickWrapper>())
        wrapper->onClick = WhileAlive(*this, [this](Handle<GameObject> obj) { onClick(obj); });
}

// Finds the cell by its registered type name, ignoring case, and calls its handler through the
// type information with no arguments. Components without type information, or cells without that
// handler, are passed over.
void ZevNewGuideController::HidePotionUseButton(GameObject& clone)
{
    for (Component* component : clone.GetComponentsInChildren<Component>(true))
    {
        const TypeInfo* type = component->typeInfo();
        if (!type || !AsciiEqualsIgnoreCase(type->name, PotionCellType))
            continue;
        if (const HandlerInfo* handler = type->FindHandler(HideUseButton, Case::Insensitive))
            (void)handler->call(*component, std::span<const Variant>());
    }
}

// Measures the clone and lets PlaceGuideArrow choose the spots. At scale 1, a 120 x 60 target
// centred at (200, -100) has its top at y -70; the arrow goes to y -50 and the bubble to y 11.
void ZevNewGuideController::PlaceArrowAndBubble(const GameObject& clone)
{
    const GuideBounds box = Range(clone);
    const Vector3 centre = (box.min + box.max) / 2;
    const GuidePlacement at = PlaceGuideArrow(box, UiScale(), calcXOffset(centre), calcYOffset(centre));
    if (GameObject* pointer = arrow.Get())
    {
        pointer->transform().SetLocalEulerAngles({0, 0, at.arrowAngle});
        pointer->transform().SetPosition(at.arrow);
    }
    if (GameObject* bubble = hint.Get())
        bubble->transform().SetPosition(at.bubble);
}

// With a cache, the clip is loaded first and played from the completion. The callback owns a copy
// of the name, since the caller's Text may be gone by then, and looks up the AudioManager only
// when it runs.
void ZevNewGuideController::PlaySound(const Text& sound)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
    {
        SoundHooks::playUISound(sound);
        return;
    }
    auto play = [name = sound.str()]
    {
        if (AudioManager* audio = AudioManager::instance())
            audio->PlayUI(name);
    };
    cache->CacheAssets(false, SoundGroup, {}, std::move(play), {sound.str()});
}

void ZevNewGuideController::Show()
{
    isHint = true;
    Utils::SetActive(window, true);
    Utils::SetActive(shadow, true);
}

// The clone stays under parent; Recycle is what removes it.
void ZevNewGuideController::Hide()
{
    isHint = false;
    Utils::SetActive(window, false);
    Utils::SetActive(shadow, false);
}

void ZevNewGuideController::Recycle()
{
    GameObject* into = parent.Get();
    if (!into)
        return;
    Transform& at = into->transform();
    // Goes from the last child to the first, because immediate destruction shifts the indexes of
    // the children after the removed one.
    for (int32_t i = at.childCount() - 1; i >= 0; --i)
        into->world().DestroyImmediate(at.GetChild(i)->gameObject());
}

GuideBounds ZevNewGuideController::Range(const GameObject& obj)
{
    return GuideRange(obj);
}

// Hands over half the bubble's measured width and half the screen width, so the shift follows the
// bubble's present size. Without a bubble there is no shift.
float ZevNewGuideController::calcXOffset(Vector3 pos) const
{
    const GameObject* bubble = hint.Get();
    if (!bubble)
        return 0;
    const GuideBounds b = Range(*bubble);
    return GuideBubbleOffset(pos.x, (b.max.x - b.min.x) / 2, ScaleManager::width() / 2, UiScale());
}

float ZevNewGuideController::calcYOffset(Vector3 pos) const
{
    const GameObject* bubble = hint.Get();
    if (!bubble)
        return 0;
    const GuideBounds b = Range(*bubble);
    return GuideBubbleOffset(pos.y, (b.max.y - b.min.y) / 2, ScaleManager::height() / 2, UiScale());
}

// Hangs a copy of the effect on the clone, on the clone's layer, and draws it above the nearest
// panel. A panel starting at queue 3200 gives 3300; with no panel above, the fixed queue 3100 is
// used.
void ZevNewGuideController::PlayFx(const GameObject& fx, GameObject& onto)
{
    GameObject& copy = onto.world().Instantiate(fx, &onto.transform());
    Utils::MakeDirectRelation(Handle<Transform>(copy.transform()), Handle<Transform>(onto.transform()));
    Utils::SetLayer(Handle<GameObject>(copy), onto.layer());
    const ui::Panel* panel = Utils::FindInParents<ui::Panel>(Handle<GameObject>(onto));
    const int32_t queue = panel ? panel->startingRenderQueue() + FxQueueAbovePanel : FxQueueWithoutPanel;
    std::vector<ParticleSystem*> systems;
    Utils::Traverse(Handle<Transform>(copy.transform()),
                    [&systems, queue](Transform& node)
                    {
                        GameObject& object = node.gameObject();
                        if (auto* system = object.GetComponent<ParticleSystem>())
                            systems.push_back(system);
                        else if (auto* renderer = object.GetComponent<Renderer>())
                            renderer->material().renderQueue = queue;
                    });
    // Only the fresh copy is scaled, so repeated hints do not compound: a multiplier of 2 at scale
    // 1.5 gives 3 each time.
    const float s = UiScale();
    for (ParticleSystem* system : systems)
    {
        system->startSizeMultiplier *= s;
        system->renderer().material().renderQueue = queue;
    }
    // Activation comes last, so a copy of an inactive effect does not start with the unscaled size
    // or the old queue.
    Utils::SetActive(Handle<GameObject>(copy), true);
}

// Enables the first button found, even on an inactive child. It runs on the clone, so a disabled
// target looks ready while its real button stays disabled.
void ZevNewGuideController::EnableButton(GameObject& obj)
{
    if (ui::Button* button = obj.GetComponentInChildren<ui::Button>(true))
        button->SetIsEnabled(true);
}
} // namespace zev
