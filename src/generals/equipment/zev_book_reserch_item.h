#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
class OnClickWrapper;

/// One of the two research kinds (0 silver, 1 gold): its mark and a click that hands the cell to the page.
class ZevBookReserchItem final : public Behaviour
{
public:
    int32_t type = 0;
    Handle<GameObject> selecet;
    Handle<OnClickWrapper> onclickResearch;
    std::function<void(ZevBookReserchItem&)> onBack;

    void Awake() override;
    void ZevBindValue(bool isSelect, std::function<void(ZevBookReserchItem&)> back);
    void ZevOnResearchZevClick();
};
} // namespace zev
