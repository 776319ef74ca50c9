#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/routine.h"
#include "generals/recruit/wise_skills_display_zev_ui_manager.h"

#include <cstdint>
#include <map>
#include <string>

namespace zev
{
class ZevWangZheBaseWindow;
struct ZevFightRecord;
struct ZevRankPlayerInfo;
struct ZevWangZhePB;
struct ZevWangZheRankPlayerInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// The king mode's main window "ui_win_wangzhe": rank, challenges, cooldown and the player's three formations
/// on a board that saves every swap and edit at once; from it the challenge (opponent window), purchases of
/// challenges and of the cooldown's end, the king ranking, the fight records with revenge, the rank rewards, the
/// store, the rules and the one-click optimizer. Works on its own copy of the facade's king state, taken when
/// it opens; the cooldown is always read from the facade. No parameters.
class wangzheZevUIManager final : public WiseSkillsDisplayZevUIManager
{
public:
    static constexpr const char* Group = "WangZhe";

    Handle<ui::Label> rank, unRank, leaveCount, cooldownTimeLabel;
    Handle<GameObject> leaveCountRoot, coolDownCDRoot;
    Handle<ZevWangZheBaseWindow> baseWindow;
    Handle<ui::Sprite> selectBtnSprite;
    std::map<std::string, Ref<ZevWangZheRankPlayerInfo>> players;
    Handle<GameObject> ruleObj;
    Ref<ZevWangZhePB> info;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDeActive() override;

    void ZevloadValue(const Ref<ZevWangZhePB>& info);
    void ZevRefresh();
    void ZevUpdateValue();
    /// Sends the copy's formations ("WangZheChangeFormation"); the answer is not waited for.
    void ZevChangeFormation();
    void ZevOnRankDetail(const Ref<ZevRankPlayerInfo>& rankInfo);
    void ZevFightRecordDetail(const Ref<ZevFightRecord>& record);
    void ZevShowRecord(const Ref<ZevFightRecord>& record);
    static Routine ShowTime(Handle<wangzheZevUIManager> self);

    void OnCloseBtnZevClick(const Variant& sender);
    void OnOppBtnZevClick(const Variant& sender);
    void OnBuyZevClick(const Variant& sender);
    void OnRankBtnZevClick(const Variant& sender);
    void OnFightRecordBtnZevClick(const Variant& sender);
    void OnEnemyBtnZevClick(const Variant& sender);
    void OnRuleBtnZevClick(const Variant& sender);
    void OnStoreBtnZevClick(const Variant& sender);
    void OnOptimizeBtnZevClick(const Variant& sender);

    /// Challenges left on the copy.
    [[nodiscard]] bool HasChallenge() const;
    /// The king cooldown as shown: "mm:ss", with the hours in front ("h:mm:ss") from one hour on.
    [[nodiscard]] static std::string CooldownText(int64_t milliseconds);
    /// The facade's king cooldown in milliseconds (0 without a facade).
    [[nodiscard]] static int64_t CachedCooldown();

private:
    void ShowRank(int32_t value);
    /// Empty bosses take the main battle formation's.
    void FillBosses();
    /// The challenge purchase: the VIP and gold checks, the dialog, the request. With saveOnRefusal a refused
    /// check saves the formations; with acceptAnyAnswer the copy takes the cached state whatever the answer.
    void BuyCount(bool saveOnRefusal, bool acceptAnyAnswer);
    void ResetCooldown();
    void OpenOppFormation(const Ref<ZevWangZheRankPlayerInfo>& player);
};
} // namespace zev
