#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/items/horse_talent_drawing.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class UI3DFX;
struct ZevHorseTalentInfo;
/// A candidate cell: the new talent with its arrival effect; pressed it shows the shared description popup.
class HorseTalentRefreshItem : public Behaviour, public ui::EventReceiver
{
public:
    Handle<ui::Sprite> icon, frame;
    Handle<ui::Label> talentLevel, talentName;
    Handle<GameObject> openObj, notGetObj, recommendObj;
    Handle<UI3DFX> refreshFx;

    Ref<ZevHorseTalentInfo> talent;
    List<Text> infos;
    bool isNull = true;
    int32_t depth = -1;

    void Awake() override;
    virtual void ZevBindValue(const Ref<ZevHorseTalentInfo>& value, bool playFx);
    void OnPress(bool isDown) override;
};
} // namespace zev
