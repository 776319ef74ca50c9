#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>

namespace zev
{
struct BiographyInfo;
struct ZevWuJiang;

class BiographyList final : public ZevCheckedListBase<Ref<BiographyInfo>>
{
public:
    Ref<ZevWuJiang> detail;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_Biography"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<BiographyInfo>& val, GameObject& row) override;
    /// The position of that very record among the values; -1 when absent.
    [[nodiscard]] int32_t checkIndex(const Ref<BiographyInfo>& val) const;
};
} // namespace zev
