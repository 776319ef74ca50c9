#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

namespace zev
{
class ZevWangZheBaseWindow;
struct ZevWangZhePB;
struct ZevWangZheRankPlayerInfo;
namespace ui
{
class Label;
} // namespace ui

/// The king mode's revenge window "ui_win_wangzhehostility": the attacker of a lost defence with his formations
/// hidden by his rank, and a challenge button that stays disabled while the king cooldown runs or no challenge is
/// left; the challenge goes through the versus window. Parameters: [the attacker's king detail, the main window's
/// copy of the king state]; the copy is only read.
class wangzhehostilityZevUIManager final : public UIManager
{
public:
    Handle<ui::Label> title;
    Handle<ZevWangZheBaseWindow> baseWindow;
    Handle<GameObject> tiaozhanBtn;
    Ref<ZevWangZheRankPlayerInfo> playerInfo;
    Ref<ZevWangZhePB> info;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("WangZheHostility"); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoAfterEnable() override;
    void ZevDeActive() override;

    [[nodiscard]] bool ZevCheckLeaveCount() const;
    void OnTiaoZhanZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    static Routine ShowTime(Handle<wangzhehostilityZevUIManager> self);

    [[nodiscard]] bool HasChallenge() const;
    /// The label inside the challenge button; none when the template has none.
    [[nodiscard]] ui::Label* ButtonLabel() const;
};
} // namespace zev
