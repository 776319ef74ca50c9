#pragma once

#include "core/text.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"

#include <cstdint>

namespace zev
{
/// How the 3D scene behind the login screen (and the city-defence scene) is presented: which scene, camera,
/// general and pose, which effects. Read from the settings at construction, each key with its default; five
/// switches are the decimal digits of "SceneType" (remainders of truncating division, so a negative number has
/// negative ones). A value of the wrong type, or a vector text of fewer than three numbers, is logged with its
/// key and the default stands. Each user makes its own.
class ZevSceneType final
{
public:
    static constexpr int32_t SceneType_None = 0;
    static constexpr int32_t SceneType_3D = 1;
    static constexpr int32_t SceneType_3D2Lightmap = 2;
    static constexpr int32_t SceneType_2D = 3;
    static constexpr int32_t Fx_None = 0;
    static constexpr int32_t Fx_Has = 1;
    static constexpr int32_t WuJiang_None = 0;
    static constexpr int32_t WuJiang_Random = 1;
    static constexpr int32_t WuJiang_Specified = 2;
    static constexpr int32_t Action_Stand = 0;
    static constexpr int32_t Action_PlayCool = 1;
    static constexpr int32_t Bird_None = 0;
    static constexpr int32_t Bird_Has = 1;

    ZevSceneType();

    [[nodiscard]] int32_t config() const { return _config; }
    /// The ten-thousands digit.
    [[nodiscard]] int32_t sceneType() const;
    /// Only a thousands digit of exactly 1 turns the effect on.
    [[nodiscard]] bool ZevhasFx() const;
    /// The hundreds digit.
    [[nodiscard]] int32_t ZevwuJiangType() const;
    /// The tens digit is 0.
    [[nodiscard]] bool ZevisStand() const;
    /// The units digit is 1.
    [[nodiscard]] bool ZevhasBird() const;

    [[nodiscard]] const Text& sceneName() const { return _sceneName; }
    [[nodiscard]] bool Zevfxbefore3d() const { return _fxbefore3d; }
    [[nodiscard]] const Text& ZevfxName() const { return _fxName; }
    [[nodiscard]] const Text& ZevfxbackName() const { return _fxbackName; }
    [[nodiscard]] const Text& ZevwuJiangName() const { return _wuJiangName; }
    [[nodiscard]] const Text& ZevbackTexName() const { return _backTexName; }
    [[nodiscard]] int32_t Zevdepth() const { return _depth; }
    [[nodiscard]] float ZevfieldOfView() const { return _fieldOfView; }
    [[nodiscard]] float ZevfarClipPlane() const { return _farClipPlane; }
    [[nodiscard]] Vector3 Zevposition() const { return _pos; }
    [[nodiscard]] Quaternion Zevrotation() const { return _rotate; }
    [[nodiscard]] Vector3 ZevwuJPos() const { return _wuJPos; }
    /// Euler degrees, as configured.
    [[nodiscard]] Vector3 ZevwuJRotate() const { return _wuJRotate; }
    [[nodiscard]] Vector3 ZevwuJScale() const { return _wuJScale; }
    [[nodiscard]] const Text& ZevSubmitLanguage() const { return _submitlanguage; }
    /// The configured "mainWindow" is exactly "ui_win_main".
    [[nodiscard]] bool ZevisGeneralMain() const { return _mainWindow == "ui_win_main"; }
    /// The preference "LocalLanguage" when not empty, else the configured default language.
    [[nodiscard]] Text ZevDefaultLanguage() const;

private:
    int32_t _config = 0;
    Text _wuJiangName;
    Text _mainWindow;
    Text _sceneName;
    float _fieldOfView = 30;
    float _farClipPlane = 1000;
    Vector3 _pos;
    Quaternion _rotate;
    Text _fxName;
    bool _fxbefore3d = false;
    Vector3 _wuJPos;
    Vector3 _wuJRotate;
    Vector3 _wuJScale;
    int32_t _depth = 2;
    Text _backTexName;
    Text _defaultLanguage;
    Text _submitlanguage;
    Text _fxbackName;
};
} // namespace zev
