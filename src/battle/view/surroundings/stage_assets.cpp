/*
 * Gives the battle stage its objects, clips, models, weapons and quality settings by forwarding to
 * the object cache, the model wrapper and the audio and quality managers. Calls that need the
 * cache look it up each time and give null or do nothing without it. OfferEffectPlayer works in
 * the opposite direction: it publishes the stage's effect player through EffectHooks, adapting raw
 * pointers to handles on the way.
 */
#include "battle/stage/stage_assets.h"

#include "battle/stage/fx_manager.h"
#include "core/list.h"
#include "core/text.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/transform.h"
#include "resources/audio_manager.h"
#include "resources/effect_hooks.h"
#include "resources/mat_binder.h"
#include "resources/model_wrapper.h"
#include "resources/object_cache.h"
#include "resources/quality_manager.h"

#include <utility>

namespace zev::StageAssets
{
GameObject* Create(std::string_view name, bool active, Transform* parent)
{
    // Null may mean that there is no cache or that the cache returned none; HasCache tells the two
    // apart.
    ObjectCache* cache = ObjectCache::instance();
    return cache ? cache->CreateObject(name, active, parent) : nullptr;
}

void Recycle(GameObject& object, Component* kept)
{
    // Without a cache the object is left as it is, neither pooled nor destroyed.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->Recycle(&object, kept);
}

void Warmup(std::string_view name, int32_t count)
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->WarmupObject(name, count);
}

void DecorateSharedMaterial(GameObject& object, std::string_view matFullName)
{
    MatBinder::Decorate(object, matFullName, true);
}

void OfferEffectPlayer(FXManager& player)
{
    EffectHooks::hasEffectPlayer = [] { return true; };
    // The lambda holds the player by plain reference, which is why it is wrapped in WhileAlive and
    // tied to that player.
    EffectHooks::playLocalFx =
        WhileAlive(player,
                   [&player](const Text& fxFullName, Handle<Transform> parent,
                             std::function<void(Handle<GameObject>, const List<Handle<ParticleSystem>>&)> onStart,
                             std::function<bool()> userHalt, std::function<void()> onFinish)
                   {
                       // Stays empty when the caller gave no onStart. Wrapping the empty function
                       // would make a start action that throws std::bad_function_call when run.
                       FXManager::StartAction start;
                       if (onStart)
                           start = [onStart](GameObject& fx, const FXManager::Emitters& systems)
                           {
                               // Each start builds a new list, so a receiver may keep it. Two
                               // emitters give two handles in the same order; no emitters give an
                               // empty list, not a null one.
                               auto list = List<Handle<ParticleSystem>>::New();
                               for (ParticleSystem* system : systems)
                                   list->push_back(Handle<ParticleSystem>(system));
                               onStart(Handle<GameObject>(fx), list);
                           };
                       return Handle<GameObject>(player.PlayLocal(fxFullName.str(), parent.Get(), std::move(start),
                                                                  std::move(userHalt), std::move(onFinish)));
                   });
}

bool HasCache()
{
    return ObjectCache::instance() != nullptr;
}

// The result shares ownership, so the clip lives at least as long as the caller holds it, whatever
// the cache does.
std::shared_ptr<const AudioClip> SharedAudioClip(std::string_view name)
{
    ObjectCache* cache = ObjectCache::instance();
    return cache ? cache->SharedAudioClip(name) : nullptr;
}

std::shared_ptr<const AnimationClip> SharedAnimationClip(std::string_view assetPath)
{
    ObjectCache* cache = ObjectCache::instance();
    return cache ? cache->SharedAnimationClip(assetPath) : nullptr;
}

GameObject* CreateModel3D(const Text& characterName, int32_t camp)
{
    return ModelWrapper::CreateModel3D(characterName, camp, false);
}

Component* EquipWeapon(GameObject& model, const WeaponData& weapon, bool isRightHand, int32_t camp, bool withCollider)
{
    return ModelWrapper::EquipWeapon(model, weapon, isRightHand, camp, withCollider);
}

bool SoundEnabled()
{
    const AudioManager* audio = AudioManager::instance();
    // Reads as off while there is no audio manager.
    return audio && audio->SoundEnabled();
}

bool HitFx()
{
    // Like the quality getters below, this keeps no copy, so every call asks the manager again.
    return QualityManager::HitFx();
}

bool ActorShadow()
{
    return QualityManager::ActorShadow();
}

bool ActorRenderQueue()
{
    return QualityManager::ActorRenderQueue();
}

bool FullQiFx()
{
    return QualityManager::FullQiFx();
}

bool WeaponFx()
{
    return QualityManager::WeaponFx();
}

bool StarFx()
{
    return QualityManager::StarFx();
}
} // namespace zev::StageAssets
