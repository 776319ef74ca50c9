#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/base/vector.h"
#include "engine/routine.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zev
{
class DetailAnimator;
class FingerMove;
class UI3DFX;
class ZevLieZhuanWuJiangList;
class ZevLieZhuanXiaoGuanList;
struct WuJiangBase;
struct ZevLieZhuanInitResp;
struct ZevLieZhuanItem;
struct ZevLieZhuanXiaoGuan;
namespace ui
{
class Label;
class Panel;
class Sprite;
} // namespace ui

/// The biographies "ui_win_liezhuan": the player's generals, the chosen one standing in 3D with its idle
/// animations, and his biography stages with attempts, stars, challenge (or buy) and sweep. The mode window
/// of the biographies: it starts their battle on event 125. Every record shown is the facade's own.
/// Parameters: none, [general] or [general, stage id] (which opens that stage at once).
class liezhuanZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "WuJiangLieZhuanDetail";
    static constexpr const char* CameraName = "cfwWuJiangDetailCam";
    /// The camera stands in front of the model at the origin and looks back at it, tilted down a little.
    static constexpr Vector3 CameraPosition{-0.5f, 1.312f, 8.992f};
    static constexpr Vector3 CameraRotation{2.142f, 180, 0};

    Ref<ZevLieZhuanInitResp> liezhuanResp;
    Text wujiangName;
    int32_t checkIndex = 0;
    int32_t currentXiaoGuan = 0;
    bool hintable = false;
    Handle<GameObject> cfwCam;
    Handle<ui::Label> wuJiangName;
    std::vector<Handle<GameObject>> stars;
    Handle<ui::Sprite> country;
    Handle<ui::Panel> bgPanel;
    Handle<ZevLieZhuanWuJiangList> wuJiangList;
    Handle<ZevLieZhuanXiaoGuanList> xiaoGuanList;
    Handle<FingerMove> fingerMove;
    Handle<UI3DFX> backFx, leftFX, rightFX;

    void ZevInitOther() override;
    void ZevDoActive() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDeActive() override;
    void ZevDoEnable() override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;
    void ZevDoDisable() override;
    void ZevDoShowUI() override;
    void ZevDoShow3D() override;
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevAfterReloadValue() override;

    /// The general list, scrolled to the general shown.
    void ZevLoadValue();
    [[nodiscard]] int32_t ZevFindIndex(const Text& name) const;
    void ZevOnLieZhuanDetail(const Ref<WuJiangBase>& general);
    void ZevDoOnLieZhuanDetail(const Ref<WuJiangBase>& general);
    void ZevLoadWuJiangDetail(const Ref<ZevLieZhuanItem>& detail);
    void ZevChangeValue();
    void ZevLoad3DModel(const Ref<ZevLieZhuanItem>& detail);
    /// Frees the shown model: every UI 3D object but the cached scenes and the summoning's bird.
    static void ZevRecycle3DModel();
    void ZevClickXiaoGuan(int32_t xiaoguanId);
    void ZevOnXiaoGuanDetail(const Ref<ZevLieZhuanXiaoGuan>& stage);
    void OnSaoDangZevClick(const Ref<ZevLieZhuanXiaoGuan>& stage);
    void doSaoDangBack();
    void ZevNextWuJiang();
    void ZevPreWuJiang();
    void ZevStartFightClick(const Variant& payload);
    void ZevStartFight(const List<Text>& wuJiangs, const List<Text>& wiseSkillIds);
    void ZevPlayFX();
    [[nodiscard]] bool ShowHint(const Variant& obj) const;

    void OnCloseBtnZevClick(const Variant& sender);

    /// The model's idle: the shared routine at one chance in two after each 3 s of game time.
    static Routine DoAni(std::shared_ptr<DetailAnimator> animator, List<Text> actions);

private:
    void Follow(bool on);
    void DropCamera();
    void ShowName(const Ref<ZevLieZhuanItem>& detail);
    Routine doHint();
    bool following = false;
};
} // namespace zev
