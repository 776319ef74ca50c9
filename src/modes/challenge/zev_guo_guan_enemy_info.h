#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevGuoGuanEnemy;
namespace ui
{
class Label;
class Slider;
class Sprite;
} // namespace ui

/// An enemy of a stage with what it kept from earlier attempts: label 0 (name), sprites 0-2 (frame, portrait,
/// talent), sliders 0 (blood) and 1 (rage), objects 0-2 (stars, the bars' root, the dead mark).
class ZevGuoGuanEnemyInfo final : public Behaviour
{
public:
    Handle<ui::Label> wuJName;
    Handle<ui::Sprite> headFrame, logo, talent;
    Handle<ui::Slider> blood, nuqi;
    Handle<GameObject> starRoot, bloodRoot, deadObj;
    Ref<ZevGuoGuanEnemy> enemy;

    void Awake() override;
    /// A null enemy hides the cell.
    void ZevBindValue(const Ref<ZevGuoGuanEnemy>& en);
    /// The part of the blood left, 0 when dead or without a total.
    [[nodiscard]] static float BloodOf(const ZevGuoGuanEnemy& en);
    [[nodiscard]] static float AngerOf(const ZevGuoGuanEnemy& en);
};
} // namespace zev
