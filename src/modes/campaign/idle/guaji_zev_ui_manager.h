#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "modes/campaign/idle/add_wujiang_list.h"
#include "modes/campaign/idle/guaji_rank_item_scroll_list.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <string>

namespace zev
{
struct GuajiPlayerInfo;
struct GuajiResp;
struct LevelData;
struct PlayerData;
namespace ui
{
class Label;
} // namespace ui

/// The idle battle window "ui_win_guaji" (opened by name, no parameters): the idle run's silver, stage and boss
/// over the boss in its own scene, the ranking by stage, and the line-up's level purchases; the challenge
/// button starts the boss battle. The line-up, the boss and the scene come from the local configuration.
class guajiZevUIManager final : public UIManager
{
public:
    static constexpr const char* WindowName = "ui_win_guaji";
    static constexpr const char* Group = "guaji";
    static constexpr const char* CameraName = "XianRenCam";

    List<Text> lightMaps = List<Text>::New();
    Text bossName = Text("");
    Handle<GameObject> cfwCam;
    Handle<GuajiRankItemScrollList> RankList;
    Handle<AddWujiangList> AddwujiangList;
    Handle<GameObject> Gmbtn;
    Handle<ui::Label> Yinbishu, Guanqiashu, Bossname;

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoShow3D() override;
    void ZevDoEnable() override;
    void ZevDeActive() override;

    void OntiaozhanBtnClick(const Variant& sender);
    void OngmBtnClick(const Variant& sender);
    void onIconEvent(const Ref<LevelData>& request, int32_t price);

    /// The scene's name and its asset.
    [[nodiscard]] static std::string SceneName();
    /// The line-up sent with "enterGuanQia": the three configured generals and the boss.
    [[nodiscard]] static Ref<GuajiPlayerInfo> LineUp();

private:
    void CheckAssets(std::vector<std::string>& assets);
    void Loaded(const Ref<GuajiResp>& reply);
    void ShowPlayerData(const Ref<PlayerData>& data);
    void Answered(const Ref<PlayerData>& data);
    void ShowScene();
};
} // namespace zev
