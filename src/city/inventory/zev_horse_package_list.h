#pragma once

#include "city/inventory/zev_horse_package_prop.h"
#include "core/ref.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
struct ZevHorsePackageItem;

/// The horse grid ("ui_item_horsepackage" rows), padded with empty cells.
class ZevHorsePackageList final
    : public ListOf<Ref<ZevHorsePackageItem>, ZevHorsePackageProp, ZevCheckedListBase<Ref<ZevHorsePackageItem>>>
{
public:
    bool bagLook = false; ///< handed to every cell
    Ref<ZevHorsePackageItem> CreateEmptyItem() override;
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_horsepackage"); }
    [[nodiscard]] bool AddEmptyIfNotFull() const override { return true; }
    /// Rows come from a shared cache: each bind sets the cell's look from this list.
    void PrepareCell(const Ref<ZevHorsePackageItem>& val, ZevHorsePackageProp& item) override;
};
} // namespace zev
