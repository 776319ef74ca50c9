/*
 * Lists reward records in a checked list whose rows are PackageChooseRewardProp cells; only the
 * row template's name is supplied here, the rest is inherited.
 */
#pragma once

#include "city/inventory/package_choose_reward_prop.h"
#include "core/ref.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevRewardItem;

class PackageChooseRewardList final
    : public ListOf<Ref<ZevRewardItem>, PackageChooseRewardProp, ZevCheckedListBase<Ref<ZevRewardItem>>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_packageChooseItem"); }
};
} // namespace zev
