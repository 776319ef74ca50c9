#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_checked_list_base.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
class UI3DFX;
namespace ui
{
class Sprite;
} // namespace ui

/// The city every general stands in before his first event: the localized "explorestartcity", which is
/// also its row of "explorecity".
[[nodiscard]] Text ZevExploreStartCity();

/// A city's map position (marker false) or a marker's position in it, from "explorecity"; a city the table
/// lacks lands far off screen and is logged.
[[nodiscard]] Vector3 ZevExploreCityPos(const Text& city, bool marker);

/// One general slot below the map: the general's icon and frame, the add effect of a free unlocked slot,
/// the lock of a slot the VIP level does not open yet, and the general's marker on the map.
class ZevExploreAddWuJiangProp final : public Behaviour
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<OnClickWrapper> onClick;
    Handle<UI3DFX> addFx;
    Handle<GameObject> mapWuJiangObj;
    Handle<GameObject> lockedObj;
    Text wuJiangName;
    bool isUnlock = false;
    int32_t index = 0;
    std::function<void(int32_t)> onAddWuJiangZevClick;

    void Awake() override;
    /// An empty name binds a free slot.
    void ZevBindValue(const Text& wuJiang, int32_t slot, std::function<void(int32_t)> clickEvent);
    void ZevBindIcon(const Text& wuJiang);
    /// "done" hides the marker; empty stands for the start city.
    void ZevUpdateCity(const Text& cityName);
    void ZevPlayFx(int32_t slot);
    void ZevOnClickEvent();
    [[nodiscard]] bool HasWuJiang() const { return !wuJiangName.IsNullOrEmpty(); }
};
} // namespace zev
