#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class GameObject;
struct ZevLegionWarTeamWuJiang;
/// A general of a guild-war fight, with its life: objects 0 the star root, 1 the dead mark; sprites 0 head
/// frame, 1 icon, 2 talent, 3 life bar; labels 0 name, 1 level.
class ZevLegionWarBattleWuJiangProp final : public Behaviour
{
public:
    Handle<GameObject> starRoot, deadObj;
    Handle<ui::Sprite> headFrame, logo, talent, blood;
    Handle<ui::Label> wujiangName, level;

    void Awake() override;
    /// Shows the general when show is set (and there is one); else the empty cell: no stars, talent or dead
    /// mark, no texts, a full bar and the empty frame.
    void BindValue(const Ref<ZevLegionWarTeamWuJiang>& val, bool show);
    /// life / totalLife within 0 to 1; a general without total life has an empty bar.
    [[nodiscard]] static float LifeFill(int64_t life, int64_t totalLife);
};
} // namespace zev
