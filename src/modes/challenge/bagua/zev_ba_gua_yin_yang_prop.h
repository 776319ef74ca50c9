#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;
class UI3DFX;
struct ZevBaGuaItem;

/// One slot cell of the board: click wrapper 0, effects 0 and 1 (shown while it is the selected one).
class ZevBaGuaYinYangProp final : public Behaviour
{
public:
    using ClickEvent = std::function<void(int32_t index, const Ref<ZevBaGuaItem>& item)>;

    Handle<OnClickWrapper> click;
    Handle<UI3DFX> firstFx, secondFx;
    int32_t index = -1;
    Ref<ZevBaGuaItem> opp;
    ClickEvent onClickEvent;

    void Awake() override;
    void ZevBindValue(int32_t index, const Ref<ZevBaGuaItem>& opp, ClickEvent onClickEvent);
    void ZevCheckValue(int32_t checkIndex);
};
} // namespace zev
