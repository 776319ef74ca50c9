#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/chat_bus.h"

#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
namespace ui
{
class Label;
} // namespace ui

/// One line of the polled chat screen ("ui_win_chat_detail_left"), labelled by the server-side channel numbering.
class ZevChatRowProp final : public Behaviour
{
public:
    using HeadClick = std::function<void(const Ref<ZevChatDetail>&, Vector3 worldPosition)>;

    Handle<ui::Label> content, sender;
    Ref<ZevChatDetail> chatDetail;
    HeadClick onHeadZevClick;
    Handle<OnClickWrapper> onClickWrapper;

    void Awake() override;
    void ZevBindValue(const Ref<ZevChatDetail>& detail, bool isMySpeak, ZevNewChatType type, HeadClick onHeadClick);
    /// The bound line's sender id; empty with nothing bound.
    [[nodiscard]] Text ZevSenderId() const;
    void OnClick(Handle<GameObject> clicked);
};
} // namespace zev
