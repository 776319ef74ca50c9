#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

namespace zev
{
class GameObject;
struct ZevWiseSkillData;
/// The advance success panel: the skill before and after, and the stage caps 10 × (stage + 1).
/// Labels before, after; objects the item before, the item after.
class ZevWiseskillAdvanceSuccessPanel final : public Behaviour
{
public:
    Handle<ui::Label> _levelPre;
    Handle<ui::Label> _levelLater;
    Handle<GameObject> _wiseskillItemPre;
    Handle<GameObject> _wiseskillItemLater;

    void Awake() override;
    void BindValue(const Ref<ZevWiseSkillData>& before, const Ref<ZevWiseSkillData>& after);
    /// "Sprite_icon", "Sprite_frame", "Label_wiseskillName" and "levelObj/Label_level" of the item.
    static void LoadItemInfo(GameObject* item, const Ref<ZevWiseSkillData>& data);
};
} // namespace zev
