#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "generals/cards/zev_pvp_opponent_wu_jiang_item.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "ui/widgets_fwd.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
class Camera;
struct ZevPlayerBaseInfo;
struct ZevPlayerWuJiangInfo;
/// The player detail window "ui_win_playerdetail": another player's generals standing in the arena scene
/// behind the UI with a card for each, the strategist skills and beast, fight, level, name, VIP and guild.
/// Parameters: [0] the player's profile. The base of the arena's detail windows.
class playerdetailZevUIManager : public WiseSkillDisplayZevUIManager
{
public:
    static constexpr const char* SceneName = "pvpnew";
    static constexpr size_t SlotCount = 5;

    /// One general's place for a team size: model position and rotation, and the card's x.
    struct Pose
    {
        Vector3 position;
        Vector3 rotation;
        float slotX = 0;
    };

    Handle<ui::Label> fight, playerName, vipLabel, armyName, level;
    std::array<Handle<ZevPVPOpponentWuJiangItem>, SlotCount> wujiangs;
    Ref<ZevPlayerBaseInfo> oppInfo;
    Handle<GameObject> cfwCam;
    Handle<Camera> PlayerCamera;
    /// Raised by every clearing and loading of the models: a model that arrives for an older one is dropped.
    int32_t modelGeneration = 0;
    Handle<GameObject> armyObj, fightObj;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text("playerDetail"); }
    void ZevDeActive() override;
    void ZevDoEnable() override;
    void ZevDoShow3D() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    virtual void ZevCheckAssets(std::vector<std::string>& assets);
    virtual void ZevLoadOtherParam(const Pars& pars) { (void)pars; }
    virtual void ZevLoadValue();

    void ZevLoadWuJiangs(const List<Ref<ZevPlayerWuJiangInfo>>& generals);
    void ZevClearWuJiangs();
    void ZevLoad3D(const Ref<ZevPlayerWuJiangInfo>& general, Vector3 position, Vector3 rotation, Vector3 scale);
    /// Binds the first action as animation 1 (0.1 s fade) and plays it from its start.
    static void ZevDoAni(GameObject& model, const List<Text>& actions);
    void OnCloseBtnZevClick(const Variant& sender);

    /// The poses of a team of `size` (1 to 5); empty for any other size.
    [[nodiscard]] static std::vector<Pose> Poses(size_t size);
};
} // namespace zev
