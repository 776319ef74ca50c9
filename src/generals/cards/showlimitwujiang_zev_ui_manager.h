#pragma once

#include "core/hook_registry.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "generals/cards/zev_limit_wu_jiang_skill_show.h"
#include "ui/ui_manager.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace zev
{
/// What the limited-general preview asks of the gift and event layers above it: whether the pay gift (3),
/// the recruitment gift (4), the pay-day gift (5), the fight-power reward (6) and the month-card gift (8)
/// are open now. Empty: not open. Filled by their owners; hooks filled under an Engine end with it.
struct LimitWuJiangOfferHooks final
{
    inline static Hook<bool(int32_t curType)> isOpen;

    static auto Members() { return ZEV_HOOKS(isOpen); }
    ZEV_HOOKS_REGISTERED_IN_SOURCE;
};

/// The limited-general preview "ui_win_showlimitwujiang": the general's picture, three skill cells and a
/// gain button placed from table "showwujiang", the button leading to the activity or gift that gives the
/// general. Parameters: [0] the general's item name, [1] the type (0 to 10) naming where the button leads.
class showlimitwujiangZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "showlimitwujiang";
    /// The reward centre's handler that switches it to a tab, called by name with the tab id.
    static constexpr const char* RewardTabHandler = "ZevOnJiangLiItemZevClick";

    Handle<GameObject> limtwujianggain;
    Handle<GameObject> limitwujiangskill1;
    Handle<GameObject> limitwujiangskill2;
    Handle<GameObject> limitwujiangskill3;
    std::vector<Handle<ZevLimitWuJiangSkillShow>> limtwujiangskills;
    int32_t curType = 0;
    Text wujiangname = Text("");
    Handle<ui::TextureWidget> tex;

    /// Where the gain button of a type leads: a main-window handler, or a reward-centre tab.
    struct Destination
    {
        const char* mainHandler = nullptr;
        int32_t rewardTab = 0;
    };
    [[nodiscard]] static std::optional<Destination> DestinationOf(int32_t curType);

    showlimitwujiangZevUIManager();
    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoAfterEnable() override;

    void ZevLoadValue(Action onFinished);
    [[nodiscard]] bool ZevShowHuoDong() const;
    void OnCloseBtnZevClick(const Variant& sender);
    void OngainbtnZevClick(const Variant& sender);
};
} // namespace zev
