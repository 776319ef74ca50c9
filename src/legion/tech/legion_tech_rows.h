#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevLegionResearch;
struct ZevLegionTech;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A technology row of template "ui_item_legiontech": icon, frame, level-up icon, name, level, and the lock
/// while the legion is below the technology's level (object 0 the check mark, object 1 the lock, click area 0).
class ZevLegionTechItem final : public ZevCheckedItemBase<Ref<ZevLegionTech>>
{
public:
    Handle<ui::Sprite> icon, frame, upIcon;
    Handle<ui::Label> techName, level;
    Handle<GameObject> lockIcon;
    int32_t LegionLevel = 0;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevLegionTech>& val) override;
};

/// The legion's technologies, one checked; its rows learn the legion's level before they bind.
class ZevLegionTechList final : public ZevCheckedListBase<Ref<ZevLegionTech>>
{
public:
    int32_t LegionLevel = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legiontech"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevLegionTech>& val, GameObject& row) override;
};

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
