/*
 * Keeps one UiSystem per Engine in a process-wide map and ties it into that Engine's frame. For
 * makes the system, whose constructor installs the input and refresh hooks, and registers a static
 * reset that takes both away again. UI parts enter and leave its lists by raw pointer, so they
 * must be removed before they die. During a frame, touches are dispatched first; Refresh later
 * runs the requested layouts and then assigns render queues.
 */
#include "engine/ui/ui_system.h"

#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/frame.h"
#include "engine/game_object.h"
#include "engine/input/input_driver.h"
#include "engine/platform/screen.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid.h"
#include "engine/ui/panel.h"
#include "engine/ui/property_codecs.h"
#include "engine/ui/root.h"
#include "engine/ui/widget.h"

#include <algorithm>
#include <map>

namespace zev::ui
{
namespace
{
// One system per live Engine; an entry ends with its Engine's static resets.
std::map<Engine*, std::unique_ptr<UiSystem>>& Systems()
{
    static std::map<Engine*, std::unique_ptr<UiSystem>> systems;
    return systems;
}

template <class A>
std::shared_ptr<const A> FindByName(const std::vector<std::shared_ptr<const A>>& list, std::string_view name)
{
    // AddByName drops an equal name before it inserts, so at most one entry should match; the
    // search starts at the newest.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (detail::EqualsIgnoreCase((*it)->name, name))
            return *it;
    return nullptr;
}

template <class A> void AddByName(std::vector<std::shared_ptr<const A>>& list, std::shared_ptr<const A> asset)
{
    if (!asset)
        return;
    // The name is read from asset here, so the move into the list must come after. Adding the same
    // asset twice is harmless, as the parameter still holds it while the old entry goes.
    std::erase_if(list, [&](const auto& a) { return detail::EqualsIgnoreCase(a->name, asset->name); });
    list.push_back(std::move(asset));
}
} // namespace

namespace detail
{
bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        // Only A to Z are folded, whatever the locale: 'B' (66) becomes 66 - 65 + 97 = 98, 'b'.
        // Bytes of multi-byte UTF-8 characters must match exactly.
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}
} // namespace detail

// EventSystem receives a reference while the lists declared after eventPart are not yet
// constructed, so its constructor may keep the reference but must not use those lists.
UiSystem::UiSystem(Engine& engine) : owner(&engine), eventPart(std::make_unique<EventSystem>(*this))
{
    // The dispatch hands on only what the frame's input phase applied.
    hookIds.push_back(engine.AddFrameHook(
        Phase::Input, HookRank::UiEvents, [this] { eventPart->Dispatch(); }, [] { return InputDriver::NothingQueued(); }));
    // Render queues follow from the widgets as they stand, with no game code run: without a layout to run, a
    // passed frame may assign them as its own refresh would, and a later frame of the same skip finds them assigned.
    const auto noLayout = [this] { return pendingGrids.empty() && pendingTables.empty(); };
    // The predicates read the pending lists when called, not when installed, so a RequestLayout
    // turns them false until Refresh has emptied the lists.
    hookIds.push_back(engine.AddFrameHook(
        Phase::UiRefresh, HookRank::UiLayout, [this] { Refresh(); },
        [this, noLayout] { return noLayout() && owner->FramesPassedInThisSkip() > 0; }, noLayout));
}

UiSystem::~UiSystem()
{
    // Colliders and cameras point back at the system and may outlive it. Widgets hold only a slot
    // and look the system up through Existing.
    for (BoxCollider* c : liveColliders)
        c->system = nullptr;
    for (UiCamera* c : liveCameras)
        c->system = nullptr;
}

UiSystem& UiSystem::For(Engine& engine)
{
    // The entry exists with a null pointer while the system is being built. A std::map keeps
    // references valid across inserts, so slot stays good meanwhile.
    auto& slot = Systems()[&engine];
    if (!slot)
    {
        slot = std::make_unique<UiSystem>(engine);
        Engine* key = &engine;
        engine.AddStaticReset(
            [key]
            {
                auto& all = Systems();
                const auto it = all.find(key);
                if (it == all.end())
                    return;
                // The hooks captured the system's address, so they must go before it is destroyed.
                for (int32_t id : it->second->hookIds)
                    key->RemoveFrameHook(id);
                // Ownership leaves the map before the entry is erased, so the destructor runs at
                // the end of this scope, when Existing already answers null for this Engine.
                auto doomed = std::move(it->second);
                all.erase(it);
            });
    }
    return *slot;
}

UiSystem* UiSystem::Current()
{
    Engine* engine = Engine::Current();
    return engine ? &For(*engine) : nullptr;
}

UiSystem* UiSystem::Existing(Engine& engine)
{
    // Uses find, since operator[] would add an empty entry for an Engine that has no system.
    const auto& all = Systems();
    const auto it = all.find(&engine);
    return it == all.end() ? nullptr : it->second.get();
}

int32_t UiSystem::screenWidth() const
{
    return Screen::width();
}

int32_t UiSystem::screenHeight() const
{
    return Screen::height();
}

void UiSystem::SetScreenSize(int32_t w, int32_t h)
{
    Screen::SetSize(w, h);
}

void UiSystem::AddAtlas(std::shared_ptr<const Atlas> atlas)
{
    AddByName(atlases, std::move(atlas));
}

void UiSystem::AddFont(std::shared_ptr<const Font> font)
{
    AddByName(fonts, std::move(font));
}

void UiSystem::AddTexture(std::shared_ptr<const Texture> texture)
{
    AddByName(textures, std::move(texture));
}

void UiSystem::RemoveAtlas(std::string_view name)
{
    // Drops only the system's share; whoever still holds the shared_ptr keeps the atlas alive.
    std::erase_if(atlases, [&](const auto& a) { return detail::EqualsIgnoreCase(a->name, name); });
}

std::shared_ptr<const Atlas> UiSystem::FindAtlas(std::string_view name) const
{
    return FindByName(atlases, name);
}

std::shared_ptr<const Font> UiSystem::FindFont(std::string_view name) const
{
    return FindByName(fonts, name);
}

std::shared_ptr<const Texture> UiSystem::FindTexture(std::string_view name) const
{
    return FindByName(textures, name);
}

bool UiSystem::FirstTime(std::string key)
{
    // The insert tests and records in one step. No method here takes a key out again, so it counts
    // as seen for the system's whole life.
    return seenKeys.insert(std::move(key)).second;
}

std::vector<UiCamera*> UiSystem::CamerasByDepth() const
{
    // Sorts a copy, so a caller can walk the result while cameras are enabled or disabled.
    auto sorted = liveCameras;
    std::sort(sorted.begin(), sorted.end(),
              [](const UiCamera* a, const UiCamera* b)
              {
                  // std::sort does not keep the order of equals, so the id settles ties: ids 7 and
                  // 9 at depth 1 and id 4 at depth 3 come out as 4, 9, 7.
                  if (a->EffectiveDepth() != b->EffectiveDepth())
                      return a->EffectiveDepth() > b->EffectiveDepth();
                  return a->InstanceId() > b->InstanceId();
              });
    return sorted;
}

void UiSystem::Refresh()
{
    // A layout may flag others (a table of grids): those wait for the next frame.
    auto grids = std::move(pendingGrids);
    pendingGrids.clear();
    // Works on the list moved out above, because a Reposition that requests a layout would
    // otherwise grow the vector under this loop. A destroyed grid gives null from its handle, and
    // one no longer pending is passed over.
    for (const auto& g : grids)
        if (Grid* grid = g.Get(); grid && grid->isRepositionPending())
            grid->Reposition();
    // Taken only after the grids have run, so a table requested by a grid's layout is still laid
    // out in this frame.
    auto tables = std::move(pendingTables);
    pendingTables.clear();
    for (const auto& t : tables)
        if (Table* table = t.Get(); table && table->isRepositionPending())
            table->Reposition();
    AssignRenderQueues(*this);
}

void UiSystem::RequestLayout(Grid& grid)
{
    pendingGrids.emplace_back(grid);
}

void UiSystem::RequestLayout(Table& table)
{
    pendingTables.emplace_back(table);
}

void UiSystem::AddPanel(Panel& panel)
{
    allPanels.push_back(&panel);
    // try_emplace leaves an existing entry alone, so the object's first panel stays the one
    // PanelOn finds.
    panelByObject.try_emplace(&panel.gameObject(), &panel);
}

void UiSystem::RemovePanel(Panel& panel)
{
    // Must come before the search for a successor below, which would otherwise find this same
    // panel again.
    std::erase(allPanels, &panel);
    const auto it = panelByObject.find(&panel.gameObject());
    if (it == panelByObject.end() || it->second != &panel)
        return;
    panelByObject.erase(it);
    for (Panel* other : allPanels) // a second panel of the object takes its place
        if (&other->gameObject() == &panel.gameObject())
        {
            panelByObject.emplace(&other->gameObject(), other);
            break;
        }
}

void UiSystem::AddRoot(Root& root)
{
    rootByObject.try_emplace(&root.gameObject(), &root);
}

void UiSystem::RemoveRoot(Root& root)
{
    const auto it = rootByObject.find(&root.gameObject());
    // A second root on the object never got the entry, so its removal must not take the first
    // one's away.
    if (it != rootByObject.end() && it->second == &root)
        rootByObject.erase(it);
}

void UiSystem::AddWidget(Widget& widget)
{
    widget.slot = static_cast<int32_t>(liveWidgets.size());
    liveWidgets.push_back(&widget);
}

void UiSystem::RemoveWidget(Widget& widget)
{
    const int32_t i = widget.slot;
    // Covers a widget that is not listed, whose slot is -1, and a slot that now belongs to another
    // widget.
    if (i < 0 || i >= static_cast<int32_t>(liveWidgets.size()) || liveWidgets[i] != &widget)
        return;
    // Fills the gap with the last widget instead of shifting the rest: with five widgets and slot
    // 1 leaving, the fifth moves to slot 1. The order of the list is therefore not kept.
    liveWidgets[i] = liveWidgets.back();
    liveWidgets[i]->slot = i;
    liveWidgets.pop_back();
    // Must follow the slot write above: when the widget is itself the last one, that line has just
    // given it i again.
    widget.slot = -1;
}

Panel* UiSystem::PanelOn(const GameObject& object) const
{
    const auto it = panelByObject.find(&object);
    return it == panelByObject.end() ? nullptr : it->second;
}

Root* UiSystem::RootOn(const GameObject& object) const
{
    const auto it = rootByObject.find(&object);
    return it == rootByObject.end() ? nullptr : it->second;
}

void UiSystem::AddCollider(BoxCollider& collider)
{
    collider.system = this;
    collider.slot = static_cast<int32_t>(liveColliders.size());
    liveColliders.push_back(&collider);
}

void UiSystem::RemoveCollider(BoxCollider& collider)
{
    const int32_t i = collider.slot;
    if (i < 0 || i >= static_cast<int32_t>(liveColliders.size()) || liveColliders[i] != &collider)
        return;
    // The same swap with the last entry as for widgets, so the collider moved here needs its slot
    // updated too.
    liveColliders[i] = liveColliders.back();
    liveColliders[i]->slot = i;
    liveColliders.pop_back();
    collider.slot = -1;
    collider.system = nullptr;
}

void UiSystem::AddCamera(UiCamera& camera)
{
    camera.system = this;
    liveCameras.push_back(&camera);
}

void UiSystem::RemoveCamera(UiCamera& camera)
{
    std::erase(liveCameras, &camera);
    camera.system = nullptr;
}
} // namespace zev::ui
