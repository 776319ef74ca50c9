#pragma once

#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

namespace zev
{
struct ZevWiseSkillData;

/// Makes its object a press target of the strategist tip: a trigger box of the object's sprite size,
/// the tip shown while pressed. A record, once set, wins over an id.
class WiseskillItemPressHelper final : public Behaviour, public ui::EventReceiver
{
public:
    Ref<ZevWiseSkillData> _wiseskillData;
    Text _itemId;
    Vector3 _offset;

    void Awake() override;
    void BindValue(const Text& skillId, Vector3 offset);
    void BindValue(const Ref<ZevWiseSkillData>& data, Vector3 offset);
    void OnPress(bool isPress) override;
};
} // namespace zev
