#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
class UI3DFX;
struct ZevAlwaysAttackDaGuanItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A chapter cell ("ui_item_alwaysattackdaguan"): sprite 0 the icon, label 0 the title, object 0 the title's
/// root, window effect 0 the current chapter's effect.
class ZevAlwaysAttackDaGuanPropItem final : public Behaviour
{
public:
    using ClickEvent = std::function<void(const Ref<ZevAlwaysAttackDaGuanItem>&)>;

    Handle<ui::Sprite> icon;
    Handle<ui::Label> title;
    Handle<GameObject> titleObj;
    Handle<UI3DFX> fx;
    Ref<ZevAlwaysAttackDaGuanItem> data;
    ClickEvent onClickEvent;
    int32_t currentDaguan = -1;

    void Awake() override;
    void ZevBindValue(const Ref<ZevAlwaysAttackDaGuanItem>& item, ClickEvent onClick, int32_t reached);
    void doOnClick(const Variant& sender);
    /// The effect plays only on the current chapter while it lies inside its clipping panel.
    void ZevonDragRefresh();
    /// Whether the rule last had the effect playing.
    [[nodiscard]] bool FxPlaying() const;

private:
    bool fxOn = false;
};
} // namespace zev
