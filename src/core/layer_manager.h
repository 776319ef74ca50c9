#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zev
{

/// The engine render layers the game uses, by number, and the battle camps' layer rules. Numbers
/// are looked up by name in the engine's layer table once, before first use. Main thread only.
class LayerManager final
{
public:
    /// The engine's layer number of a name; −1 for an unknown name.
    [[nodiscard]] static int32_t NameToLayer(std::string_view layerName);

    static int32_t Body();
    static int32_t Body1();
    static int32_t Weapon();
    static int32_t Weapon1();
    static int32_t SBody();
    static int32_t SBody1();
    static int32_t Default();
    static int32_t After3DUILayer();
    static int32_t Before3DUILayer();
    static int32_t Dialog3DLayer();
    static int32_t NoShow();
    static int32_t UI3DFxLayer();
    static int32_t MainScene();
    static int32_t occlusion();
    static int32_t VideoLayer();
    static int32_t mainBackground();
    static int32_t WuJiangLayer();

    /// Camp values as the battle units have them: Red 0, any other is the second camp.
    [[nodiscard]] static int32_t GetBodyLayer(int32_t camp);
    [[nodiscard]] static int32_t GetSBodyLayer(int32_t camp);
    [[nodiscard]] static int32_t GetWeaponLayer(int32_t camp);
    [[nodiscard]] static int32_t GetWeaponLayerBy(int32_t bodyLayer);
    /// A weapon hits only the other camp's SBody layer.
    [[nodiscard]] static bool WeaponHitBody(int32_t weaponLayer, int32_t bodyLayer);
    [[nodiscard]] static bool FriendCollideFriend(int32_t body1Layer, int32_t body2Layer);
    /// 1 << (layer mod 32).
    [[nodiscard]] static int32_t GetLayerMask(int32_t layer);
    /// The or of the masks; −1 (every bit) for an empty list.
    [[nodiscard]] static int32_t GetAllLayerMask(std::span<const int32_t> layers);
};
} // namespace zev
