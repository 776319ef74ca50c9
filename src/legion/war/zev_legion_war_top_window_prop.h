#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class GameObject;
struct ZevInitLegionWarResp;
/// Both legions, their scores and the score bar. Labels 0, 1, 3, 4, 5; sprites 0-2; objects 0-1.
class ZevLegionWarTopWindowProp final : public Behaviour
{
public:
    Handle<ui::Label> myLegionIntegral, myLegionName, myLegionWinCount, enemyLegionIntegral, enemyLegionName;
    Handle<ui::Sprite> myLegionIcon, enemyLegionIcon, legionInregralPregrassBar;
    Handle<GameObject> pregrassBarObj, enemyInregralObj;

    void Awake() override;
    void BindValue(const Ref<ZevInitLegionWarResp>& state);
    /// The bar's fill: half when both scores are 0.
    [[nodiscard]] static float Fill(int32_t mine, int32_t enemy);
};
} // namespace zev
