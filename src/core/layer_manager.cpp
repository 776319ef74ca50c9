/*
 * Maps layer names to the engine's numbers and builds the camp rules and bit masks on them. The
 * named getters read one cached table, which the first call to any of them fills through
 * NameToLayer. The camp rules compare against those cached numbers, while the mask functions work
 * on whatever number they are given.
 */
#include "core/layer_manager.h"

#include "engine/render/layer_mask.h"

namespace zev
{
namespace
{
constexpr int32_t RedCamp = 0;

// Constructing this does all the lookups, one per member initialiser. An unknown name stays in its
// member as −1.
struct Layers
{
    int32_t body = LayerManager::NameToLayer("Body");
    int32_t body1 = LayerManager::NameToLayer("Body1");
    int32_t weapon = LayerManager::NameToLayer("Weapon");
    int32_t weapon1 = LayerManager::NameToLayer("Weapon1");
    int32_t sBody = LayerManager::NameToLayer("SBody");
    int32_t sBody1 = LayerManager::NameToLayer("SBody1");
    int32_t defaultLayer = LayerManager::NameToLayer("Default");
    int32_t after3D = LayerManager::NameToLayer("UILayer");
    int32_t before3D = LayerManager::NameToLayer("BeforeUILayer");
    int32_t dialog3D = LayerManager::NameToLayer("Dialog3D");
    int32_t noShow = LayerManager::NameToLayer("NoShow");
    int32_t ui3DFx = LayerManager::NameToLayer("UI3DFX");
    int32_t mainScene = LayerManager::NameToLayer("MainScene");
    int32_t occlusion = LayerManager::NameToLayer("Occlusion");
    int32_t video = LayerManager::NameToLayer("Video");
    int32_t mainBackground = LayerManager::NameToLayer("mainBackground");
    int32_t wuJiang = LayerManager::NameToLayer("WuJiang");
};

// The table lives as long as the process and is not looked up again, so the engine's layer names
// must be in place before the first getter runs.
const Layers& L()
{
    static const Layers layers; // looked up once, before first use
    return layers;
}
} // namespace

int32_t LayerManager::NameToLayer(std::string_view layerName)
{
    return LayerMask::NameToLayer(layerName);
}

int32_t LayerManager::Body()
{
    return L().body;
}
int32_t LayerManager::Body1()
{
    return L().body1;
}
int32_t LayerManager::Weapon()
{
    return L().weapon;
}
int32_t LayerManager::Weapon1()
{
    return L().weapon1;
}
int32_t LayerManager::SBody()
{
    return L().sBody;
}
int32_t LayerManager::SBody1()
{
    return L().sBody1;
}
int32_t LayerManager::Default()
{
    return L().defaultLayer;
}
int32_t LayerManager::After3DUILayer()
{
    return L().after3D;
}
int32_t LayerManager::Before3DUILayer()
{
    return L().before3D;
}
int32_t LayerManager::Dialog3DLayer()
{
    return L().dialog3D;
}
int32_t LayerManager::NoShow()
{
    return L().noShow;
}
int32_t LayerManager::UI3DFxLayer()
{
    return L().ui3DFx;
}
int32_t LayerManager::MainScene()
{
    return L().mainScene;
}
int32_t LayerManager::occlusion()
{
    return L().occlusion;
}
int32_t LayerManager::VideoLayer()
{
    return L().video;
}
int32_t LayerManager::mainBackground()
{
    return L().mainBackground;
}
int32_t LayerManager::WuJiangLayer()
{
    return L().wuJiang;
}

// Any camp other than 0, negative values included, gets the second camp's layer; the two functions
// below choose the same way.
int32_t LayerManager::GetBodyLayer(int32_t camp)
{
    return camp == RedCamp ? Body() : Body1();
}
int32_t LayerManager::GetSBodyLayer(int32_t camp)
{
    return camp == RedCamp ? SBody() : SBody1();
}
int32_t LayerManager::GetWeaponLayer(int32_t camp)
{
    return camp == RedCamp ? Weapon() : Weapon1();
}
// Expects a Body or Body1 layer. Everything that is not Body, an SBody layer too, is answered with
// Weapon1.
int32_t LayerManager::GetWeaponLayerBy(int32_t bodyLayer)
{
    return bodyLayer == Body() ? Weapon() : Weapon1();
}

// The pairs are crossed: Weapon hits SBody1 and Weapon1 hits SBody. The plain Body layers are not
// hit targets here.
bool LayerManager::WeaponHitBody(int32_t weaponLayer, int32_t bodyLayer)
{
    return (weaponLayer == Weapon() && bodyLayer == SBody1()) || (weaponLayer == Weapon1() && bodyLayer == SBody());
}

// Compares the Body layers, not the SBody ones that weapons hit; two units on any other shared
// layer do not count as friends.
bool LayerManager::FriendCollideFriend(int32_t body1Layer, int32_t body2Layer)
{
    return (body1Layer == Body() && body2Layer == Body()) || (body1Layer == Body1() && body2Layer == Body1());
}

// Wraps any number into bits 0 to 31: layer 33 gives shift 1 and mask 2. Layer −1, the answer for
// an unknown name, gives −1 + 32 = 31, so it yields the top bit and not an empty mask.
int32_t LayerManager::GetLayerMask(int32_t layer)
{
    // Modulo of the game's arithmetic: a negative layer keeps its sign's remainder.
    const int32_t shift = ((layer % 32) + 32) % 32;
    // The shift is done unsigned so that bit 31 is well defined; as int32_t that mask is negative.
    return static_cast<int32_t>(1u << static_cast<uint32_t>(shift));
}

int32_t LayerManager::GetAllLayerMask(std::span<const int32_t> layers)
{
    // An empty list means every layer, not none, so a caller whose filtered list may run empty has
    // to handle that case first.
    if (layers.empty())
        return -1;
    int32_t mask = 0;
    // Repeated layers change nothing: 1, 3, 3 gives 2 | 8 | 8 = 10.
    for (int32_t layer : layers)
        mask |= GetLayerMask(layer);
    return mask;
}
} // namespace zev
