#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/lists/zev_list_base.h"

#include <functional>

namespace zev
{
struct ZevPlayerRecord;

class ZevApplyFriendList final : public ZevListBase<Ref<ZevPlayerRecord>>
{
public:
    using RecordAction = std::function<void(const Ref<ZevPlayerRecord>&)>;
    RecordAction onIconEvent, onRefuseEvent;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_applyfriend"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<ZevPlayerRecord>& record, GameObject& row) override;
    void ZevOnIconZevClickEvent(const Handle<GameObject>& clicked);
    void ZevOnRefuseZevClickEvent(const Handle<GameObject>& clicked);
};
} // namespace zev
