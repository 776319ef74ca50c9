#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
/// A governor slot of a conquered state: the general with his title frame and title, or a plus sign, and the
/// city's name. A slot beyond the conquered cities shows a blank frame and takes no clicks.
class ZevConquerCityWujiangItem final : public Behaviour
{
public:
    using CityAction = std::function<void(int32_t cityId, bool isExiteWujiang)>;

    Handle<ui::Sprite> headFrame;
    Handle<ui::Sprite> logo;
    Handle<ui::Label> wujiangName;
    Handle<ui::Label> wujiangLevel;
    Handle<ui::Label> cityName;
    Handle<OnClickWrapper> onClickWrapper;
    CityAction city;
    int32_t cityId = 0;
    bool isExiteWujiang = false;

    void Awake() override;
    void ZevBindValue(int32_t cityID, const Text& name, int32_t level, bool isAppoint, CityAction callback);
    void OnClickWujiang();

private:
    void BindWidgets();
    bool widgetsBound = false;
};
} // namespace zev
