#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevHurtRecordItem;
class GameObject;

class ZevHurtDetaiInfoList final : public ZevListBase<Ref<ZevHurtRecordItem>>
{
public:
    int64_t MaxHurt = 0;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_hurtinfoDetail"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevHurtRecordItem>& val, GameObject& row) override;
};
} // namespace zev
