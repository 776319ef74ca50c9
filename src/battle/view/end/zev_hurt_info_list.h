#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevHurtRecordItem;
class GameObject;

class ZevHurtInfoList final : public ZevListBase<Ref<ZevHurtRecordItem>>
{
public:
    bool IsEnemy = false;
    int64_t MaxHurt = 0;
    bool isHurt = true;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_hurtinfo"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevHurtRecordItem>& val, GameObject& row) override;
    /// Every row's count-up from the start.
    void StartMove();
};
} // namespace zev
