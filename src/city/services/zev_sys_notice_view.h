#pragma once

#include "core/ref.h"
#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"

#include <cstdint>
#include <deque>

namespace zev
{
class Routine;
struct ZevSysNotice;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One message of the VIP chat channel as the chat window hands it over.
struct VipChatLine
{
    int32_t chatType = 0;
    Text zone;
    Text nickName;
    Text content;
    int32_t vipLevel = 0;
};

/// The system notice bar over every screen: server notices scroll right to left one after another, polled
/// every 60 s of game time (the poll also refreshes the server clock and the player record silently), and a
/// second line holds the latest VIP chat message for 10 s. Made by the scene set-up from "sysnoticeview";
/// started at the first main-city enable after a zone login, stopped at logout. Main thread only.
class ZevSysNoticeView final : public SingletonBehaviour<ZevSysNoticeView>
{
public:
    static constexpr float syncNoticeDeltaTime = 60;
    static constexpr float showVipWindowTime = 10;
    /// Real-time speed of the scroll, in units a second.
    static constexpr float ScrollSpeed = 60;

    Handle<ui::Label> notice;   ///< label 0
    Handle<ui::Label> vipLabel; ///< label 1
    Handle<ui::Label> vipLevel; ///< label 2
    Handle<ui::Sprite> vipLevelSprite;
    Handle<GameObject> window;
    Handle<GameObject> vipwindow;
    float noticeStart = 240;
    float noticeEnd = -110; ///< a notice of width w ends its run at noticeEnd - w
    std::deque<Text> sysNoticeList;
    Text lastNoticeTime = Text("60");
    bool isLabelMoving = false;
    bool started = false;
    float lastTime = 0;

    void AfterAwake() override;
    /// The scroll routine ends with the object; the next reply with notices starts it again.
    void OnDisable() override;
    void StartMove();
    void EndMove();
    void DoGetNotice();
    /// Queues the text of a system chat message (type 6); others are ignored.
    void ReceiveSystemMsg(int32_t chatType, const Text& msg);
    /// Shows a VIP channel message (type 5) for 10 s; a newer one replaces it and restarts the time.
    void ReceiveVipChatMsg(const VipChatLine& line);
    /// What a poll reply carries on to the bar (public for the poll's reply and tests).
    void OnNotice(const Ref<ZevSysNotice>& reply);

    /// Fills the scene-reset and chat hooks that reach the bar.
    static void RegisterHooks();

private:
    static Routine getSysNotice(Handle<ZevSysNoticeView> self);
    static Routine noticeLabelMoving(Handle<ZevSysNoticeView> self);
    static Routine OccupyScreenTiming(Handle<ZevSysNoticeView> self);
};
} // namespace zev
