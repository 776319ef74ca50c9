#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/settings.h"
#include "core/static_reset.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

namespace zev
{
class ShouchengAddWujiangList;
class ShouchengRankItemScrollList;
class UI3DFX;
class ZevSceneType;
struct ShouChengEnterSceneRes;
struct ShouchengLevelData;
struct ShouchengPlayerData;
namespace ui
{
class Label;
} // namespace ui

/// The city defence "ui_win_shoucheng": silver, place, stage and reward, the three configured defenders with
/// their level-ups priced in silver, the ranking by stage, the configured background scene, and the challenge.
/// Idle silver is collected every 5 s while the window lives. Every opening asks the server again.
class shouchengZevUIManager final : public UIManager
{
public:
    static constexpr const char* Group = "shoucheng";
    static constexpr const char* CameraName = "shouchengcam";
    static constexpr const char* SilverMethod = "fasongSilver";

    Handle<ui::Label> Yinbishu, Number, Guanqiashu, Jiangli;
    Handle<ShouchengRankItemScrollList> RankList;
    Handle<ShouchengAddWujiangList> AddwujiangList;
    Handle<GameObject> obj3d, objFx, cfwCam;
    Handle<UI3DFX> fx;
    std::shared_ptr<ZevSceneType> sceneType;
    Text wuJiang = Text(""); ///< the general showcased now

    /// True until the process's first idle-silver reply; an Engine's end sets it back.
    [[nodiscard]] static bool isSend() { return sendFirst; }

    /// A key of the local configuration as T (text, int32_t or bool), or `def` without it.
    template <class T> static T loadValue(std::string_view tag, T def)
    {
        if (!Settings::Has(tag))
            return def;
        if constexpr (std::is_same_v<T, Text>)
            return Text(Settings::GetString(tag, def.view()));
        else if constexpr (std::is_same_v<T, bool>)
            return Settings::GetBool(tag, def);
        else
            return static_cast<T>(Settings::GetInt(tag, static_cast<int32_t>(def)));
    }

    void ZevInitOther() override;
    [[nodiscard]] Text ZevgroupName() override { return Text(Group); }
    void ZevDoInitShow(const Pars& pars, Action onFinished) override;
    void ZevDoEnable() override;
    void ZevDoShow3D() override;
    void ZevdoHide() override;
    void ZevdoUnhide() override;
    void ZevDeActive() override;

    void onIconEvent(const Ref<ShouchengLevelData>& val, int32_t zhi);
    void OnShouchengtiaozhanBtnClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);
    void SendSilver();
    void fasongSilver();
    void CheckColor(int32_t silver);
    void Fuzhi(const ShouChengEnterSceneRes& resp);
    void Fuzhi2(const ShouchengPlayerData& resp);
    /// The background's preparation during the opening.
    void texiaofuzhi();
    void Load3DWuJiang();
    /// Whether the scene settings need the window's own camera.
    [[nodiscard]] bool NeedsCamera() const;
    void initCamera();

    /// The showcased general among `candidates`: the configured one for kind 2 with a name, else a random one
    /// that is in `shown` and is not `current`; empty when none qualifies.
    [[nodiscard]] static Text PickWuJiang(const List<Text>& candidates, const List<Text>& shown, const Text& current,
                                          int32_t wuJiangType, const Text& configured);

private:
    static void ResetStatics() { sendFirst = true; }
    inline static bool sendFirst = true;
    inline static StaticReset statics{&shouchengZevUIManager::ResetStatics};
    void CheckAssets(std::vector<std::string>& assets) const;
    void ShowScene();
};
} // namespace zev
