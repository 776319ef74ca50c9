#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "generals/recruit/wise_skills_display_zev_ui_manager.h"
#include "ui/ui_manager.h"

namespace zev
{
class ZevWangZheBaseWindow;
struct ZevWangZheRankPlayerInfo;
namespace ui
{
class Label;
} // namespace ui

/// The read-only view "ui_win_wangzheoppformation" of another king player's formations, hidden by his rank.
/// Parameter: [the player's king detail].
class wangzheoppformationZevUIManager final : public UIManager
{
public:
    Handle<ui::Label> title;
    Handle<ZevWangZheBaseWindow> baseWindow;
    Ref<ZevWangZheRankPlayerInfo> playerInfo;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("WangZheOppFormation"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
