#pragma once

#include "battle/view/screens/battle_base_zev_ui_manager.h"
#include "core/ref.h"
#include "engine/base/handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zev
{
class Soldier;
struct CountryWarAttackReq;
struct CountryWarBattleEndResp;
struct CountryWarStartPersonEventReq;
struct ZevCrossPvpBattleWuJiang;
struct ZevStartLegionWarReq;
struct ZveBaZhenTuFightReq;

/// The window "ui_win_pvpbattle", the screen of battles against another player's team: both players' names,
/// heads and team blood (generals only), the automatic-release toggle kept in "PVPAutoReleaseKey", the mode read
/// from the parameters [units, LevelInfo, opponent id, name, head, extras...], and per mode the result request and
/// the end window, or the next battle of a series or of a cross-server match. A result request that fails leaves
/// the battle as a skip does, after the facade's own error display. Main thread only.
class pvpbattleZevUIManager final : public BattleBaseZevUIManager
{
public:
    static constexpr const char* PVPAutoReleaseKey = "PVPAutoReleaseKey";

    Handle<ui::Label> myName;
    Handle<ui::Sprite> autoReleasebg;
    Handle<ui::Sprite> myHead;
    Handle<ui::Sprite> myBlood;
    Handle<ui::Label> enemyName;
    Handle<ui::Sprite> enemyHead;
    Handle<ui::Sprite> enemyBlood;
    Handle<ui::Label> autoLabel;
    std::vector<Handle<Soldier>> mySoldiers;
    std::vector<Handle<Soldier>> enemySoldiers;
    int64_t myTotalLife = 0;
    int64_t enemyTotalLife = 0;
    bool isSeqBattle = false;
    VariantList levelInfos; ///< the series' levels (shared LevelInfo), one per battle
    int32_t count = 0;
    int32_t winCount = 0;
    int32_t loseCount = 0;
    std::string oppId;
    std::string oppName;
    std::string oppHead;
    Handle<GameObject> autoReleaseBtn;
    Handle<ui::Sprite> autoReleaseTex;
    Handle<UI3DFX> canRealeaseFx;
    int32_t myFormationId = 0;
    int32_t oppFormationId = 0;
    bool isCrossPvp = false;
    bool isLegionWar = false;
    bool isMeleePVP = false;
    bool isBaZhenTu = false;
    bool isCountryWarFight = false;
    bool isCountryWarStartEventFight = false;
    Ref<ZevStartLegionWarReq> legionWarReq;
    Ref<ZveBaZhenTuFightReq> baZhenTuFightReq;
    Ref<CountryWarAttackReq> countryWarAttackReq;
    Ref<CountryWarStartPersonEventReq> countryWarStartPersonEventReq;

    void ZevInitOther() override;
    void ZevDoShowUI() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void SetAutoRelease(bool autoRelease) override;
    void ZevBattleEnd(const Variant& msg) override;
    void ZevAddPerson(const Variant& msg) override;
    void ZevDecreaseBlood(const Variant& msg) override;
    [[nodiscard]] VariantList ZevLevelLoadedObj() const override;

    void Zevinit();
    static void ZevBindHead(ui::Sprite* sprite, const std::string& headName);
    void OnautoReleaseZevClick(const Variant& sender);
    void ZevPlayReleaseFx(bool autoRelease);
    static void ZevGetMyWuJiang(const BattleEndInfo& end, List<Ref<ZevCrossPvpBattleWuJiang>>& list);
    static void ZevGetEnemyInfo(const BattleEndInfo& end, List<Ref<ZevCrossPvpBattleWuJiang>>& list);
    void SkipBattle();
    void ZevreloadBlood(const Soldier& person);

private:
    /// A result request's failure leaves the battle as a skip does.
    [[nodiscard]] std::function<void()> SkipWhenFailed();
    [[nodiscard]] std::function<void(const Ref<CountryWarBattleEndResp>&)> ShowCountryWarEnd(const Variant& names);
    void ShowToggle(bool show);
    void ApplyStoredToggle();
    /// Shows the loading screen, then starts the next level of the fight when this screen still exists.
    void NextBattle(Ref<LevelInfo> level, bool keepScene);
    void CrossPvpEnd();
    void SeriesEnd();
    void LegionWarEnd();
    void CountryWarEnd();
    void PersonEventEnd();
    void BaZhenTuEnd(const Ref<ZveBaZhenTuFightReq>& request);
};
} // namespace zev
