#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"

#include <functional>

namespace zev
{
class OnClickWrapper;
namespace ui
{
class Sprite;
}

/// One avatar choice of the choose-head window ("ui_win_chat_head"): a general's head that, when
/// clicked, hands the general's name to the action bound to it.
class ZevChatHeadProp final : public Behaviour
{
public:
    Handle<ui::Sprite> head;
    Handle<OnClickWrapper> onItemZevClick;
    Text wujiangId;
    std::function<void(const Text&)> doClick;

    void Awake() override;
    void ZevBindItemClick(std::function<void(const Text&)> action) { doClick = std::move(action); }
    void OnItemClick();
};
} // namespace zev
