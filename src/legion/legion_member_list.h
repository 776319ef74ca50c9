/*
 * Lists legion members as rows made from one template and lets the owner hook in an action for the
 * packet button. The action is read at click time, so it may be set late; without one the click
 * does nothing.
 */
#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "legion/zev_legion_member_item.h"
#include "ui/lists/list_of.h"

#include <functional>

namespace zev
{
struct ZevLegionMember;

class LegionMemberList final : public ListOf<Ref<ZevLegionMember>, ZevLegionMemberItem>
{
public:
    std::function<void(Ref<ZevLegionMember>)> onPacketEvent;

    void SetOnPacketZevClick(std::function<void(Ref<ZevLegionMember>)> action) { onPacketEvent = std::move(action); }
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_legionmember"); }
    void PrepareCell(const Ref<ZevLegionMember>& val, ZevLegionMemberItem& item) override;

    void OnPacketZevClickEvent(const Handle<GameObject>& sender);
    void DoOnPacketZevClick(ZevLegionMemberItem& item);
};
} // namespace zev
