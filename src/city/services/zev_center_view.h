#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/singleton.h"
#include "engine/base/handle.h"

namespace zev
{
class Routine;
struct ZevCenterNotice;
struct ZevCenterNoticeItem;
namespace ui
{
class Label;
class Panel;
} // namespace ui

/// The centre notice: the entries of a second server list shown one at a time in the middle of the screen,
/// each for its own seconds of game time, polled every 120 s. Made by the scene set-up from "centerview";
/// started with the notice bar. One display runs at a time: a reply during a display ends it and shows the
/// new list from its start. Main thread only.
class ZevCenterView final : public SingletonBehaviour<ZevCenterView>
{
public:
    static constexpr float syncNoticeDeltaTime = 120;

    Handle<ui::Label> content; ///< label 0
    Handle<ui::Panel> window;  ///< panel 0
    List<Ref<ZevCenterNoticeItem>> noticeList = List<Ref<ZevCenterNoticeItem>>::New();
    float lastTime = 0;

    void AfterAwake() override;
    void ZevShow();
    void ZevHide();
    void ZevDoGetNotice();
    /// A poll reply (public for the poll and tests): a list with entries replaces the shown one.
    void OnNotice(const Ref<ZevCenterNotice>& reply);

private:
    void ShowWindow(bool shown);
    static Routine getCenterNotice(Handle<ZevCenterView> self);
    static Routine showNotice(Handle<ZevCenterView> self);
};
} // namespace zev
