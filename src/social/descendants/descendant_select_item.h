#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"

#include <cstdint>
#include <functional>

namespace zev
{
/// One choice of a group (a quality, a duration, the id choice): its check mark "gou" and lock "Lock".
class DescendantSelectItem final : public Behaviour, public ui::EventReceiver
{
public:
    Handle<GameObject> gou, lockObj;
    int32_t index = 0;
    std::function<void(int32_t)> onClick;

    void Awake() override;
    void BindValue(int32_t id, bool isShowSelect, std::function<void(int32_t)> clickId, bool isShowLock);
    void OnClick() override;
};
} // namespace zev
