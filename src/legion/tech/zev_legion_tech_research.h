#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
struct ZevLegionResearch;
struct ZevLegionTech;
/// One research way as a row: labels 0 the price, 1 the title, 2 the count mark; objects 0 the research-once
/// button, 1 the research-several button.
class ZevLegionTechResearch final : public Behaviour
{
public:
    Handle<ui::Label> needVal, title, title1;
    Handle<GameObject> btn, tenbtn;

    void Awake() override;
    /// Whether the player can pay one research of the entry (way 2 tokens, 1 gold, 0 contribution; else false).
    [[nodiscard]] static bool ZevGetIsMoneyEnough(const Ref<ZevLegionResearch>& research);
    /// The several-times button's look: sprite "ui_com_anniu1" and a black caption, or "ui_com_anniu8" and a dark
    /// grey one; its collider stays as it is.
    static void ZevsetTenBtnEnable(GameObject* tenbtn, bool enable);
    void ZevBindValue(const Ref<ZevLegionResearch>& research, const Ref<ZevLegionTech>& tech, int32_t legionLevel);
};
} // namespace zev
