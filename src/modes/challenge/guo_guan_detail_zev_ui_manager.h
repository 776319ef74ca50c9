#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/component.h"
#include "modes/challenge/zev_guo_guan_enemy_info.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zev
{
class ZevGuoGuanRewardItem;
struct ZevGuoGuanGuanQiaInfo;
struct ZevGuoGuanInfo;
namespace ui
{
class Label;
} // namespace ui

/// One gate-pass stage "ui_win_GuoGuanDetail": title, drops, enemies with their carried losses; the challenge
/// and reset of the current stage. It passes the ladder's fight entry on to the formation window.
class GuoGuanDetailZevUIManager final : public UIManager
{
public:
    using FightEntry = std::function<void(const VariantList&)>;
    static constexpr int32_t BackLevel = 2;

    Ref<ZevGuoGuanInfo> info;
    Ref<ZevGuoGuanGuanQiaInfo> guanQiaInfo;
    std::shared_ptr<FightEntry> onFight;
    int32_t current = 0;
    Handle<ui::Label> title;
    std::array<Handle<ZevGuoGuanRewardItem>, 4> rewards;
    std::array<Handle<ZevGuoGuanEnemyInfo>, 5> enemies;
    Handle<GameObject> tiaozhanBtn, resetBtn;

    void ZevInitOther() override;
    void ZevDoAfterEnable() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;

    void ZevBindValue();
    /// The stage shown is the one to fight; otherwise warns which side of it the stage lies.
    bool CheckStatus();
    [[nodiscard]] Ref<ZevGuoGuanGuanQiaInfo> ZevcheckCurrentGuanQia() const;

    void OnTiaoZhanZevClick(const Variant& sender);
    void OnResetZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
};
} // namespace zev
