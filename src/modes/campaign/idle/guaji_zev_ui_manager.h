#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class OnClickWrapper;
struct GuajiPlayerInfo;
struct GuajiPlayersInfo;
struct GuajiwujiangInfo;
struct GuajiResp;
struct LevelData;
struct PlayerData;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A row of the idle ranking: medal or number, name and stage in the rank's colour, a separator on even
/// ranks. Parts: sprite 0 the medal; labels 0 rank, 1 name, 2 stage; object 0 the separator.
class GuajiRankItem final : public ZevListItemBase<Ref<GuajiPlayersInfo>>
{
public:
    Handle<ui::Sprite> background;
    Handle<ui::Label> rank, playerName, guanqia;
    Handle<GameObject> fenge;

    void Awake() override;
    void ZevDoBindValue(const Ref<GuajiPlayersInfo>& info) override;
    /// The colour of a rank: gold, violet and green for the first three, white below.
    [[nodiscard]] static const char* RankColour(int32_t r);
};

class GuajiRankItemScrollList final : public ZevListBase<Ref<GuajiPlayersInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_guaji"); }
    Component& EnsureItem(GameObject& row) override;
};

/// A general of the idle line-up with its +1, +10 and +100 level buttons. Parts: labels 0 name, 1 level,
/// 2 attack, 3 life, 4 to 6 the three prices; sprites 0 icon, 1 head frame; click relays 0 to 2 the buttons.
class AddWujiangItem final : public ZevListItemBase<Ref<GuajiwujiangInfo>>
{
public:
    Handle<ui::Label> nickName, Lv, ATK, HP, xiaohao1, xiaohao10, xiaohao100;
    Handle<ui::Sprite> wujiang, waikuang;
    Handle<OnClickWrapper> level1Btn, level10Btn, level100Btn;
    Ref<LevelData> sendVal;
    int32_t xiaohaoValuezhi = 0;
    std::function<void(Handle<GameObject>)> onLevelup;

    void Awake() override;
    void ZevDoBindValue(const Ref<GuajiwujiangInfo>& info) override;
    /// A level button: the request and price of code 1, 2 or 3, then the row's object to `onLevelup`.
    void Press(int32_t levelUp);
    /// The short form of a count (see ShortNumber).
    [[nodiscard]] static std::string x(int64_t z);
};

class AddWujiangList final : public ZevListBase<Ref<GuajiwujiangInfo>>
{
public:
    std::function<void(const Ref<LevelData>&, int32_t)> onIconEvent;

    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_guajiwujiang"); }
    Component& EnsureItem(GameObject& row) override;
    void ZevBindValue(const Ref<GuajiwujiangInfo>& val, GameObject& row) override;
    /// The row on the object or its nearest ancestor reports its pending request and price.
    void OnLevelup(const Handle<GameObject>& object);
};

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
