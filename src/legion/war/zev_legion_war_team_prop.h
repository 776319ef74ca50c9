#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class GameObject;
struct WuJiangBase;
struct ZevLegionWarWuJiangBase;
/// A general cell of the team rows: labels 0 level, 1 name; sprites 0 head, 1 frame, 2 talent; object 0 the
/// star root.
class ZevLegionWarTeamProp final : public Behaviour
{
public:
    Handle<ui::Label> level, wuJiangName;
    Handle<ui::Sprite> icon, headFrame, talent;
    Handle<GameObject> starRoot;

    void Awake() override;
    /// A member team's general: wide stars.
    void BindValue(const Ref<ZevLegionWarWuJiangBase>& general);
    /// An own general: narrow stars.
    void BindValue(const Ref<WuJiangBase>& general);

private:
    void Show(const Text& name, int32_t lv, int32_t star, int32_t breakLevel, float step, int32_t size);
};
} // namespace zev
