#pragma once

#include "engine/base/handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zev
{
class GameObject;
class Atlas;
class Engine;
class Font;
class Texture;
} // namespace zev

namespace zev::ui
{
class BoxCollider;
class EventSystem;
class Grid;
class Panel;
class Table;
class Root;
class UiCamera;
class Widget;

/// The toolkit's state for one Engine: the screen size, the atlases, fonts and textures found by
/// name, the live touch targets and cameras, and the event system. Made on first use; its frame
/// hooks (phase 7 dispatch, phase 12 refresh) are installed then, and it ends with its Engine.
/// Main thread only.
class UiSystem final
{
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The system of that Engine, made on first use.
    static UiSystem& For(Engine& engine);
    /// The system of Engine::Current(); null without an Engine.
    static UiSystem* Current();
    /// Without making one: for disable steps that run while the Engine ends.
    static UiSystem* Existing(Engine& engine);

    [[nodiscard]] Engine& engine() const { return *owner; }
    [[nodiscard]] EventSystem& events() { return *eventPart; }

    /// The screen's size in pixels (Screen's, which owns it); 1280 x 720 until set.
    [[nodiscard]] int32_t screenWidth() const;
    [[nodiscard]] int32_t screenHeight() const;
    void SetScreenSize(int32_t w, int32_t h);
    /// Dots per inch as the platform reports them; 0 (the default) when it does not know.
    [[nodiscard]] float screenDpi() const { return dpi; }
    void SetScreenDpi(float value) { dpi = value < 0 ? 0 : value; }

    // Assets by name (the packs' short names, ASCII case folded); a later one of a name replaces it.
    void AddAtlas(std::shared_ptr<const Atlas> atlas);
    void AddFont(std::shared_ptr<const Font> font);
    void AddTexture(std::shared_ptr<const Texture> texture);
    /// Forgets the atlas of that name; sprites naming it then find none.
    void RemoveAtlas(std::string_view name);
    [[nodiscard]] std::shared_ptr<const Atlas> FindAtlas(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<const Font> FindFont(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<const Texture> FindTexture(std::string_view name) const;

    /// True the first time a key is given (one warning per missing sprite and atlas, say).
    bool FirstTime(std::string key);

    /// Enabled colliders on active objects, in no particular order.
    [[nodiscard]] const std::vector<BoxCollider*>& colliders() const { return liveColliders; }
    /// Enabled cameras on active objects, by descending depth, then descending id.
    [[nodiscard]] std::vector<UiCamera*> CamerasByDepth() const;

    /// Phase 12: grids and tables flagged by RepositionLater lay out, then render queues are assigned.
    void Refresh();
    void RequestLayout(Grid& grid);
    void RequestLayout(Table& table);

    // Kept without run-time type look-ups, for the per-frame refresh: panels and roots from their
    // Awake to their destruction, widgets while enabled on active objects.
    void AddPanel(Panel& panel);
    void RemovePanel(Panel& panel);
    void AddRoot(Root& root);
    void RemoveRoot(Root& root);
    void AddWidget(Widget& widget);
    void RemoveWidget(Widget& widget);
    /// The first panel (root) component of the object, or null.
    [[nodiscard]] Panel* PanelOn(const GameObject& object) const;
    [[nodiscard]] Root* RootOn(const GameObject& object) const;
    [[nodiscard]] const std::vector<Panel*>& panels() const { return allPanels; }
    [[nodiscard]] const std::vector<Widget*>& widgets() const { return liveWidgets; }

private:
    friend class BoxCollider;
    friend class UiCamera;

    void AddCollider(BoxCollider& collider);
    void RemoveCollider(BoxCollider& collider);
    void AddCamera(UiCamera& camera);
    void RemoveCamera(UiCamera& camera);

    Engine* owner;
    std::unique_ptr<EventSystem> eventPart;
    float dpi = 0;
    std::vector<std::shared_ptr<const Atlas>> atlases;
    std::vector<std::shared_ptr<const Font>> fonts;
    std::vector<std::shared_ptr<const Texture>> textures;
    std::vector<BoxCollider*> liveColliders;
    std::vector<UiCamera*> liveCameras;
    std::vector<Panel*> allPanels;
    std::unordered_map<const GameObject*, Panel*> panelByObject;
    std::unordered_map<const GameObject*, Root*> rootByObject;
    std::vector<Widget*> liveWidgets;
    std::vector<Handle<Grid>> pendingGrids;
    std::vector<Handle<Table>> pendingTables;
    std::vector<int32_t> hookIds;
    std::unordered_set<std::string> seenKeys;
};
} // namespace zev::ui
