#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>

namespace zev
{
struct ZevChatInfo;
namespace ui
{
class Grid;
}

/// The head-picture window ("ui_win_choosehead"): a grid of the player's recruited generals, one cell
/// ("ui_win_chat_head") each; a click sends "chooseChatHead", then the window returns and refreshes its
/// opener. Opened from the player information window with its refresh action, or from the chat window with
/// [a shared `ChatRefresh`, the channel's time text, the channel number].
class chooseheadZevUIManager final : public UIManager
{
public:
    using ChatRefresh = std::function<void(const Ref<ZevChatInfo>&)>;

    Handle<ui::Grid> grid;
    Action updatePlayer;
    ChatRefresh updateChat;
    Text time = Text("-1");
    int32_t chatType = 0;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("ChooseHead"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;

    /// A head cell's click: the general whose head the player takes.
    void ChooseHead(const Text& wujiangId);
    void OnCloseZevClick(const Variant& sender);

private:
    void FillGrid(Action onFinished);
};
} // namespace zev
