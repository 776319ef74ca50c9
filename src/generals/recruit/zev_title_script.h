#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class GameObject;
class UI3DFX;
struct ZevLookForRespItem;
/// One result cell of the recruitment window: the drawn item's title, icon, frame, stars or count,
/// soul badge and talent mark, and its effect for the items worth a flourish. Widgets come from the
/// cell's template containers (labels 0 title, 1 count; sprites 0 icon, 1 frame, 2 talent; objects
/// 0 soul badge, 1 star row; effect 0).
class ZevTitleScript final : public Behaviour
{
public:
    Handle<ui::Label> wuJiangName;
    Handle<GameObject> soul;
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<GameObject> starParent;
    Handle<ui::Label> count;
    Handle<ui::Sprite> talent;
    Handle<UI3DFX> fx;

    void Awake() override;
    [[nodiscard]] const Ref<ZevLookForRespItem>& ZevRespWuJiang() const { return wuJiang; }
    void SetZevRespWuJiang(const Ref<ZevLookForRespItem>& item);
    void ZevBindValue(const Ref<ZevLookForRespItem>& item);

    /// Whether a cell of this item plays its effect: generals always, souls from 30 on, other items
    /// of colour 4 or 5.
    [[nodiscard]] static bool WantsEffect(const ZevLookForRespItem& item, int32_t colour);

private:
    Ref<ZevLookForRespItem> wuJiang;
};
} // namespace zev
