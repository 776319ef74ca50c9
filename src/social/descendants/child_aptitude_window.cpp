/*
 * Shows a popup with the aptitudes of a descendant or of the descendant's partner while a head is
 * held. ShowChildItemView is the entry: it reuses a live popup at once, or loads the asset and
 * builds one in a callback. Both ways end in Show, which opens the detail panel on press and
 * closes it on release. Show writes through the handles that Awake collects, so Awake has to run
 * first.
 */
#include "social/descendants/child_aptitude_window.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "gamedata/tables/descendant_tables.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/social_records.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <string>
#include <utility>

namespace zev
{
using namespace sworn_widgets;

namespace
{
// Names the asset both when caching and when creating, so the two calls cannot drift apart.
constexpr const char* PopupAsset = "ChildAptitudeWindow";
} // namespace

void ChildAptitudeWindow::Awake()
{
    const GameObject& root = gameObject();
    // Position in this array is the label's index in the container: 0 is the title, 8 the mother's
    // name.
    Handle<ui::Label>* labels[] = {&title,   &quality,       &childName,  &leaderValue, &forceVale,
                                   &IQValue, &politicalVale, &playerName, &motherName};
    for (size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = At(root, &UILabelContainer::labels, i);
    detailPanel = At(root, &UIPanelContainer::panels, 0);
    childIcon = At(root, &UISpriteContainer::sprites, 0);
    childFrame = At(root, &UISpriteContainer::sprites, 1);
}

void ChildAptitudeWindow::ShowChildItemView(const Handle<GameObject>& parent, const Handle<GameObject>& viewObj,
                                            const Ref<Descendant>& child, bool isPartner, bool isPress,
                                            std::function<void(Handle<GameObject>)> onFinished)
{
    // A live popup is handled here in full, and `onFinished` is not called for it.
    if (GameObject* view = viewObj.Get())
    {
        const Transform* current = view->transform().parent();
        GameObject* to = parent.Get();
        // Moved only when it has no parent or the parent's object name differs, so repeated
        // presses under one window leave the hierarchy alone.
        if (to && (!current || current->gameObject().name != to->name))
            view->transform().SetParent(&to->transform(), false);
        view->SetActive(true);
        if (auto* window = view->GetComponent<ChildAptitudeWindow>())
            window->Show(child, isPartner, isPress);
        return;
    }
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    // The callback may run after the caller has returned, so everything is captured by value: the
    // Ref keeps the descendant alive, and the parent handle is resolved again inside.
    cache->CacheAssets(false, "Descendant", nullptr,
                       [parent, child, isPartner, isPress, onFinished = std::move(onFinished)]
                       {
                           ObjectCache* c = ObjectCache::instance();
                           GameObject* to = parent.Get();
                           if (!c)
                               return;
                           // If the parent has gone by now, the popup is created without one.
                           GameObject* view = c->CreateObject(PopupAsset, false, to ? &to->transform() : nullptr);
                           if (!view)
                               return;
                           view->SetActive(true);
                           auto& window = view->AddComponent<ChildAptitudeWindow>();
                           window.Show(child, isPartner, isPress);
                           if (onFinished)
                               onFinished(Handle<GameObject>(*view));
                       },
                       {PopupAsset});
}

void ChildAptitudeWindow::Show(const Ref<Descendant>& child, bool isPartner, bool isPress)
{
    // Toggled before the early return, because a release has nothing to do but hide this panel;
    // the popup object itself stays active for the next press.
    if (ui::Panel* panel = detailPanel.Get())
        panel->gameObject().SetActive(isPress);
    if (!isPress || !child)
        return;
    SetText(title, Str(kit::Loc(isPartner ? "Descendant_Partneraptitude" : "Descendant_ChildAptitude")));
    ZevAtlasHelper::ZevBindSprite(childIcon.Get(), GetHeadAtlas(*child, isPartner), GetHeadIcon(*child, isPartner),
                                  false);
    ZevStarHelper::ZevBindHeadFrame(childFrame.Get(), GetColorID(*child, isPartner), false);
    int32_t q = child->qulity;
    Text name = child->name;
    Ref<Aptitude> aptitude = child->aptitude;
    Text owner = child->ownerName;
    Text mother = child->monther;
    // The partner's values replace the child's as one set. With no partner present the child's own
    // values stay.
    if (isPartner && child->partner)
    {
        q = child->partner->qulity;
        name = child->partner->name;
        aptitude = child->partner->aptitude;
        owner = child->partner->ownerName;
        mother = child->partner->monther;
    }
    SetText(quality, Str(kit::Loc("Descendant_Quality" + std::to_string(q))));
    SetText(childName, Str(name));
    // A missing aptitude record shows as 0 in all four labels.
    SetText(leaderValue, std::to_string(aptitude ? aptitude->leader : 0));
    SetText(forceVale, std::to_string(aptitude ? aptitude->force : 0));
    SetText(IQValue, std::to_string(aptitude ? aptitude->IQ : 0));
    SetText(politicalVale, std::to_string(aptitude ? aptitude->political : 0));
    SetText(playerName, Str(owner));
    SetText(motherName,
            mother.IsNullOrEmpty() ? Str(kit::Loc("Descendant_Unknown")) : Str(ZevDropHelper::ZevDropTitle(mother)));
    // Worked out again on each press that gets this far, as the offset may have changed: an offset
    // of 40 puts the panel at 37.
    if (ui::Panel* panel = detailPanel.Get())
        if (UIController* controller = UIController::instance())
            panel->depth = controller->CalcDepthOffset() - 3;
}

ZEV_REGISTER_TYPE(ChildAptitudeWindow);
} // namespace zev
