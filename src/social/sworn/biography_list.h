/*
 * Declares the list that pairs biography records with their rows and passes its shared detail on
 * to each row it prepares.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "social/sworn/biography_item.h"
#include "ui/lists/list_of.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>

namespace zev
{
struct BiographyInfo;
struct ZevWuJiang;

class BiographyList final : public ListOf<Ref<BiographyInfo>, BiographyItem, ZevCheckedListBase<Ref<BiographyInfo>>>
{
public:
    // Copied into a row by PrepareCell, so a new value here reaches a row only when that row is
    // prepared again.
    Ref<ZevWuJiang> detail;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_Biography"); }
    void PrepareCell(const Ref<BiographyInfo>& val, BiographyItem& item) override;
    /// The position of that very record among the values; -1 when absent.
    [[nodiscard]] int32_t checkIndex(const Ref<BiographyInfo>& val) const;
};
} // namespace zev
