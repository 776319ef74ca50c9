#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "social/friends/zev_friend_item_prop.h"
#include "ui/lists/list_of.h"

#include <functional>

namespace zev
{
struct ZevFriendRecord;

/// The friends page's list "ui_item_friend"; the window sets the five row callbacks besides the base two.
class ZevFriendList final : public ListOf<Ref<ZevFriendRecord>, ZevFriendItemProp>
{
public:
    using RecordAction = std::function<void(const Ref<ZevFriendRecord>&)>;

    RecordAction onIconEvent, onGainEvent, onChatEvent, onBattleEvent, onDeleteEvent;
    bool isInDelete = false;
    bool isSeleted = false;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_friend"); }
    void PrepareCell(const Ref<ZevFriendRecord>& record, ZevFriendItemProp& item) override;
    void BindCell(const Ref<ZevFriendRecord>& record, ZevFriendItemProp& item) override;

    [[nodiscard]] bool ZevIsInDelete() const { return isInDelete; }
    void SetZevIsInDelete(bool value);
    /// Clears the selection of every record the list holds, shown or not, whatever the value.
    void SetZevIsSelected(bool value);
    /// Every row takes the delete mode and shows its record again.
    void ZevRefresh();

    void ZevOnIconZevClickEvent(const Handle<GameObject>& clicked);
    void ZevOnGainZevClickEvent(const Handle<GameObject>& clicked);
    void ZevOnChatZevClickEvent(const Handle<GameObject>& clicked);
    void ZevOnBattleZevClickEvent(const Handle<GameObject>& clicked);
    void ZevOnDeleteZevClickEvent(const Handle<GameObject>& clicked);

private:
    void Raise(const RecordAction& action, const Handle<GameObject>& clicked);
};
} // namespace zev
