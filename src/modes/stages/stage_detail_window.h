#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
class WuJiangItem;
struct CheckResult;
class PlayerState;
class ZevDropItemList;
struct ZevFormation;

/// What the stage detail windows (campaign, biography, hengsao, qunxiong, xianren, conquest barrier) share: the
/// drop list at template entry 0 and the five team cards at entries 1 to 5, the shade and close button that step
/// back, the formation window, and the battle cover through which every fight leaves as event 125.
class StageDetailWindow : public WiseSkillDisplayZevUIManager
{
public:
    Handle<ZevDropItemList> itemList;
    std::vector<Handle<WuJiangItem>> wuJiangs;

    void ZevDoShowUI() override;
    void ZevDoAfterEnable() override;
    void OnCloseBtnZevClick(const Variant& sender);

    /// The fight the formation window starts, with its [general ids, skill ids, …] payload.
    virtual void ZevOnFormationFight(const VariantList& payload) = 0;
    /// The formation window changed the team: the shown power follows.
    virtual void ZevUpdateFight() = 0;
    /// The stage's records changed (a purchase, a sweep, the top bar's refresh): the window shows them again.
    virtual void ZevChangeValue() {}

protected:
    /// The skill panel, the window's animations and shade, the drop list and the team cards.
    void InitStageDetail();
    /// Caches the drop row under the window's group, then loads (while the window lives) and finishes.
    void CacheDropsThen(std::function<void()> load, Action onFinished);
    /// The cards of the named generals; a name no longer owned leaves its card empty.
    void BindTeam(const List<Text>& names);
    /// Opens the formation window on `team`; its fight and its power changes come back to this window.
    void OpenFormation(const Ref<ZevFormation>& team);
    /// Fights at once with the team as [general ids, skill ids].
    void FightWithTeam(const Ref<ZevFormation>& team);
    /// With `left` attempts and a general in the team, fights at once with it; otherwise the refusing check's toast.
    void FightIfReady(int32_t left, const Ref<ZevFormation>& team);
    /// The attempts' check, with its toast when none is left.
    [[nodiscard]] static bool HasAttempts(int32_t left);
    /// The sweep's checks in order, each with its own refusal: three stars, then a sweep token (whose alert may
    /// refresh the window).
    [[nodiscard]] bool SweepAllowed(int32_t star);
    /// The purchase of attempts' checks in order, each with its own refusal: the count's rule (given the player
    /// state and the window's refresh), then the gold on the top bar.
    [[nodiscard]] bool PurchaseAllowed(CheckResult (*rule)(const PlayerState&, int32_t, Action), int32_t bought,
                                       int32_t gold);
    /// With `left` attempts, the formation window on `team`; otherwise the attempts' toast.
    void OpenFormationIfAttempts(int32_t left, const Ref<ZevFormation>& team);
    /// A purchase's answer: on success, the window (while it lives) and the top bar show the new counts.
    [[nodiscard]] std::function<void(bool)> RefreshOnSuccess();
    /// Raises the battle cover, then goes back `levels` windows and sends event 125 with `payload`.
    void FightThroughCover(int32_t levels, Variant payload);
    /// Raises the battle cover, then goes back `levels` windows from the top and runs `afterBack`; when the window
    /// went while the cover rose, the cover falls and nothing runs.
    void ThroughCover(int32_t levels, Action afterBack);
    /// The orange button's drawn-disabled look keeps its collider: a click reaches the handler, whose check explains.
    static void SetLook(const Handle<GameObject>& button, bool enabled);
    /// The object of the template's button i, or none.
    [[nodiscard]] static Handle<GameObject> ButtonObjectAt(const GameObject& root, size_t i);
    /// "left/total" in the attempts' colours.
    [[nodiscard]] static std::string CountText(int32_t left, int32_t total);
    /// The line-up holds a general.
    [[nodiscard]] static bool HasEntry(const Ref<ZevFormation>& formation);
    /// A line-up's power times its strategist skills' coefficient, cut toward zero.
    [[nodiscard]] static int64_t WithSkills(int64_t fight, const List<Text>& wiseSkillIds);
    /// That power of `team` as the facade reckons it (0 without a facade).
    [[nodiscard]] static int64_t TeamFightOf(const Ref<ZevFormation>& team);
    /// The team's cards; the fight button enabled with `left` attempts and a general in the team, the formation
    /// button with `left` attempts.
    void ShowTeamWithButtons(const Ref<ZevFormation>& team, int32_t left, const Handle<GameObject>& fight,
                             const Handle<GameObject>& formationButton);
};
} // namespace zev
