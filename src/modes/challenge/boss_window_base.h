#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/mode_kit.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
class Camera;
class ZevHttpWrapper;
class ZevUI3DHelper;
struct ZevCheckRewardResp;
struct ZevSingleRankResp;
enum class ZevERuleDialogType : int32_t;
enum class ZevEHuoDongType : int32_t;
enum class LightmapTime : int32_t;

/// What the boss windows (demon king, xianren, limited boss, legion boss) share: their own camera over the boss
/// scene, made once on enable and destroyed on deactivate; the fight event they follow while enabled; the road
/// from the formation window back to the mode window and on to the battle launcher; the rank and reward
/// buttons. Each window keeps its scene, its record and its request.
class BossWindowBase : public UIManager
{
public:
    Handle<GameObject> cfwCam;
    Handle<GameObject> ruleObj;

    void ZevDoActive() override;
    void ZevDeActive() override;
    void ZevDoDisable() override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;

    void OnCloseBtnZevClick(const Variant& sender);

protected:
    /// The fight event's payload (the formation's team): the window builds and sends its start request.
    virtual void OnFightEvent(const Variant& payload) = 0;

    /// Makes the camera unless it is there (the new one, else null), plays the music, follows the fight event
    /// and lets the top bar refresh the window.
    Camera* EnableBoss(const ModeCameraSetup& setup, Action updateOther);
    /// Caches the window's assets under its group, then, if the window is still there, runs its `open` with the
    /// opening's finish (at once when there is no cache).
    template <class W>
    void CacheThenOpen(W& window, std::vector<std::string> assets, Action onFinished, void (W::*open)(Action))
    {
        const Handle<W> self(window);
        CacheThen(W::Group, std::move(assets),
                  [self, open, onFinished = std::move(onFinished)]() mutable
                  {
                      if (W* w = self.Get())
                          (w->*open)(std::move(onFinished));
                  });
    }
    /// The boss scene's 3D part loads.
    static void LoadBossScene(const Text& scene);
    /// The opening's last step: the rule dialog, then the activity tab bar, which finishes the opening.
    void ShowModeFrame(ZevERuleDialogType dialog, ZevEHuoDongType tab, Action onFinished);

    /// A checked team: covers the screen, goes back to the mode window and broadcasts the fight event there.
    void ReturnToFight(const VariantList& result);
    /// The window the battle launcher opens from: the current one, else this.
    [[nodiscard]] Handle<GameObject> TopWindowObject();
    /// Opens the battle launcher with the start request.
    void LaunchBattle(const Variant& start);

    /// The main scene hides and the boss scene shows; the 3D helper, null without one.
    static ZevUI3DHelper* OpenBossScene(const Text& scene, LightmapTime light);
    static ZevUI3DHelper* OpenBossScene(const Text& scene, const List<Text>& lightMaps);

    using RankRequest = void (*)(ZevHttpWrapper&, int32_t, std::function<void(const Ref<ZevSingleRankResp>&)>,
                                 std::function<void()>);
    using RewardsOf = Ref<ZevCheckRewardResp> (*)(const ZevHttpWrapper&);
    /// Asks the mode's ranking of `count` places, then opens the single ranking as that rank type.
    void ShowRank(RankRequest request, int32_t count, int32_t rankType);
    /// Opens the rank rewards the facade holds for the mode, when it holds them.
    void ShowRankRewards(RewardsOf rewardsOf);

private:
    static void CacheThen(const char* group, std::vector<std::string> assets, Action then);
    void Follow(bool on);
    bool following = false;
};
} // namespace zev
