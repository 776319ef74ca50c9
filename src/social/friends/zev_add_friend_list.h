/*
 * Declares the list of candidate players, which pairs player records with candidate rows and names
 * the row template.
 */
#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "social/friends/zev_add_friend_item_prop.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevPlayerRecord;

class ZevAddFriendList final : public ListOf<Ref<ZevPlayerRecord>, ZevAddFriendItemProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_addfriend"); }
};
} // namespace zev
