#pragma once

#include "core/list.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/vector.h"
#include "engine/component.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
class Camera;
class Transform;
class ZevHudTextItemBase;

/// The floating texts of one target: texts wait in arrival order and are shown one at a time, each once
/// more than 0.3 s ÷ (texts waiting) of game time has passed since the previous one; a shown text is
/// moved each frame from where the target was on screen at the last add, until its kind says it is done
/// (it is given 0.6 s), then its instance goes back to the object cache. The holder deactivates itself
/// when it has nothing to show. Owned by HUDTextManager; item instances are its children.
class ZevHUDText final : public Behaviour
{
public:
    using Pars = List<Variant>;
    static constexpr float TotalTime = 0.6f;
    static constexpr float BurstTime = 0.3f;

    struct ZevEntry
    {
        Handle<ZevHudTextItemBase> script;
        Pars pars; ///< dropped once shown
    };

    bool disableIfInvisible = true;
    Handle<Transform> target;
    Handle<Camera> gameCamera;
    Handle<Camera> uiCamera;
    bool mIsVisible = false;
    std::string textItemName;
    float height = 0;
    float TextOffset = 0;
    float lastTime = 0;
    std::vector<ZevEntry> mList;
    std::deque<ZevEntry> waitQueue;
    Vector3 startPos;

    void ZevBindObject(Camera* targetCamera, Camera* hudCamera, std::string textName, float textHeight,
                       float textOffset);
    /// Queues a text of the registered item kind itemType with its values.
    void ZevAddText(const Pars& pars, std::string_view itemType);
    /// An inactive item instance under this holder, or an empty entry when it cannot be made.
    ZevEntry ZevCreate(std::string_view itemType);
    void ZevDelete(const ZevEntry& entry);
    void ZevClearText();
    void ZevClearQueue();
    void ZevRecycleChildren();
    [[nodiscard]] Vector3 ZevCalcPos(bool& isVisible);
    void ZevSetVisible(bool val);
    [[nodiscard]] Transform* ZevTarget() const { return target.Get(); }
    [[nodiscard]] int32_t ZevactiveCnt() const { return static_cast<int32_t>(mList.size()); }
    [[nodiscard]] bool GetBDestory() const;

    void Start() override;
    void Update() override;
    /// Idle while nothing waits, every shown text is still (ZevIdleAt) and the target's visibility holds.
    [[nodiscard]] bool UpdateIdle() const override;
    void OnDisable() override;
};
} // namespace zev
