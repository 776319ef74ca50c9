/*
 * Declares the list of friend applications: it names the row template and adds callbacks for the
 * head and the refuse button.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "social/friends/zev_apply_friend_item_prop.h"
#include "ui/lists/list_of.h"

#include <functional>

namespace zev
{
struct ZevPlayerRecord;

class ZevApplyFriendList final : public ListOf<Ref<ZevPlayerRecord>, ZevApplyFriendItemProp>
{
public:
    using RecordAction = std::function<void(const Ref<ZevPlayerRecord>&)>;
    // May stay empty, in which case that click is ignored. Each receives the record of the clicked
    // row.
    RecordAction onIconEvent, onRefuseEvent;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_applyfriend"); }
    void BindCell(const Ref<ZevPlayerRecord>& record, ZevApplyFriendItemProp& item) override;
    void ZevOnIconZevClickEvent(const Handle<GameObject>& clicked);
    void ZevOnRefuseZevClickEvent(const Handle<GameObject>& clicked);
};
} // namespace zev
