#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "protocol/messages/chat.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One blocked player: the head icon and the nickname.
class ZevChatBlockPlayerItem final : public ZevListItemBase<Ref<ZevNewBlockPlayer>>
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Label> playerName;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevNewBlockPlayer>& player) override;
};
} // namespace zev
