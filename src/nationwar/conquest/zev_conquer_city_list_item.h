#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
class UI3DFX;
struct ZevCity;
struct ZevCityDso;
/// Whether some barrier of the city is not passed (a city without barriers has none open).
[[nodiscard]] bool HasUnpassedBarrier(const Ref<ZevCityDso>& city);

/// One city of a state on the conquest map: its picture, its governor (or a status text) and the attention
/// effect while a barrier is open. Clickable only while its state is the selected one. Bound first to the
/// configuration, then to every status that arrives; the click goes back to the map window.
class ZevConquerCityListItem final : public Behaviour
{
public:
    using ClickAction = std::function<void(const Ref<ZevCity>&, const Ref<ZevCityDso>&)>;

    int32_t id = 0;
    Handle<OnClickWrapper> clickWrapper;
    Handle<UI3DFX> fx;
    Handle<ui::Label> cityName;
    Handle<ui::Label> managerName;
    Handle<ui::Sprite> cityIcon;
    Handle<ui::BoxCollider> hitArea;
    ClickAction clickAction;
    Ref<ZevCity> city;
    Ref<ZevCityDso> cityStatus;

    [[nodiscard]] int32_t ID() const { return id; }
    void SetID(int32_t value) { id = value; }

    void Awake() override;
    void ZevBindConfigValue(const Ref<ZevCity>& value, ClickAction clickEvent);
    void ZevBindStatusInfo(const Ref<ZevCityDso>& value, bool isSelect);
    void ZevDoCityClick(Handle<GameObject> sender);
    /// Stops the effect when it plays.
    void ZevOnDisable();

private:
    void PlayFx(bool play);
};
} // namespace zev
