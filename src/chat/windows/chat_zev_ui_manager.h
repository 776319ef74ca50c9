#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/routine.h"
#include "protocol/messages/chat_bus.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace zev
{
namespace ui
{
class Grid;
class Input;
class Label;
class ScrollView;
} // namespace ui
class UIPageTable;
class ZevChatBlockPlayerList;
struct ZevChatDetail;
struct ZevChatInfo;
struct ZevNewBlockPlayer;
struct ZevPackageItemInfo;
struct ZevPlayerBaseInfo;

/// The chat screen that runs over plain requests ("ui_win_chat"), for builds whose main data sets a chat type:
/// it polls every 20 s, speaks with a small trumpet and acts on a sender (details, friend request, block, duel).
/// Channel mode [refresh action or none, prefilled text or none] has the all-chat and legion pages and the
/// blocked players; private mode [player id, nick name] talks with one player. Main thread only.
class chatZevUIManager final : public UIManager
{
public:
    static constexpr const char* KEY_XIAOLABA = "item_xiaohao_xiaolaba";
    static constexpr float DefaultDeltaT = 20;
    using BattleAction = std::function<void(const Ref<ZevPlayerBaseInfo>&, const Ref<ZevPlayerBaseInfo>&)>;

    bool isSysChat = true;
    int32_t current = 1; ///< 1 all chat, 2 legion chat, 3 blocked players; also the channels' chat type
    ZevNewChatType currentChatType{};
    // Stream positions. The very first page-1 poll leaves before the set-up, so they start at "-1" too.
    Text time = Text("-1");
    Text legionChatTime = Text("-1");
    int32_t sysSingleChatTime = -1;
    Text playerId, nickName; ///< the other player of the private mode
    Action updatePlayer;
    float deltaT = DefaultDeltaT;
    bool isInSyncChat = false;
    Ref<ZevPlayerBaseInfo> myInfo, oppInfo;
    std::map<std::string, Ref<ZevPlayerBaseInfo>> players;
    List<Ref<ZevNewBlockPlayer>> blockedPlayers = List<Ref<ZevNewBlockPlayer>>::New();
    Ref<ZevChatDetail> selectDetail;
    Ref<ZevPackageItemInfo> ITEM_XIAOLABA;
    Handle<GameObject> viewObj;

    // Widgets, by position in the template's lists.
    Handle<ui::Input> input;
    Handle<ui::Grid> allGrid, legionGrid;
    Handle<ui::Label> title;
    Handle<GameObject> allScroll, shade, playerPopup, friendBtn, legionScroll, blockBtn, blockHost, channelSelector;
    Handle<ZevChatBlockPlayerList> blockList;
    Handle<UIPageTable> pageTable;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("UI_CHAT_MAIN"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoAfterEnable() override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;

    /// The position sent with the shown page's requests.
    [[nodiscard]] const Text& CurrentTime() const;
    void ZevOnPageShow(int32_t index);
    void ZevdoSyncRequest();
    void ZevaddChat(const List<Ref<ZevChatDetail>>& lines);
    void onHeadZevClick(const Ref<ZevChatDetail>& line);
    void UnBlockPlayer(const Ref<ZevNewBlockPlayer>& player);
    void hidePages(int32_t index);
    void ZevDoUpdate(const Ref<ZevChatInfo>& reply);
    void DoBattle(const Ref<ZevPlayerBaseInfo>& my, const Ref<ZevPlayerBaseInfo>& opponent);

    void OnSpeakZevClick(const Variant& sender);
    void OnCloseZevClick(const Variant& sender);
    void OnSelectChatZevClick(const Variant& sender);
    void OnCloseBackZevClick(const Variant& sender);
    void OnAddFriendZevClick(const Variant& sender);
    void OnDetailZevClick(const Variant& sender);
    void OnBlockZevClick(const Variant& sender);
    void OnBattleZevClick(const Variant& sender);
    void OnChangeLogoZevClick(const Variant& sender);

private:
    bool opened = false;
    RoutineHandle polling;

    void ZevinitChat();
    void StartPolling();
    static Routine Poll(Handle<chatZevUIManager> self);
    [[nodiscard]] ui::Grid* CurrentGrid() const;
    [[nodiscard]] GameObject* CurrentScroll() const;
    void SetCurrentTime(const Text& value);
    void ShowPopup(bool shown);
    void LayOut();
    void ZevCheckCallOutGift(const Ref<ZevChatInfo>& reply);
    [[nodiscard]] bool IsBlocked(const Text& id) const;
};
} // namespace zev
