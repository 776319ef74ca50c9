#pragma once

#include "core/cached_behaviour.h"
#include "core/static_reset.h"
#include "engine/base/handle.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/world.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace zev
{
namespace detail
{
/// A class's full name as logs show it: the registered type name, else the C++ name with namespaces joined by
/// dots and the project's own namespace left out.
std::string FullTypeName(const std::type_info& type);
void LogDuplicateSingletons(const std::type_info& type, std::size_t count);
} // namespace detail

/// The duplicate-instance error of SingletonBehaviour<T>. Nothing throws it; Check reports duplicates in the log.
template <class T> class MultiObjectsOfSingletonBehaviourCreated final : public std::runtime_error
{
public:
    MultiObjectsOfSingletonBehaviourCreated()
        : std::runtime_error("Multi objects of Singleton Behaviour " + detail::FullTypeName(typeid(T)) +
                             " has been Created.")
    {
    }

    /// Logs an error when more than one live object of type T is active in the scenes; the duplicates keep running.
    static void Check()
    {
        Engine* engine = Engine::Current();
        if (!engine)
            return;
        const std::size_t count = engine->world().FindAllOfType<T>().size();
        if (count >= 2)
            detail::LogDuplicateSingletons(typeid(T), count);
    }
};

/// The base of services and windows that live as a component: the first component of type T to wake registers
/// itself as the instance, and its object survives scene changes. Nothing here creates an instance; the boot code
/// adds the components. T is the derived class itself. The registration ends with its Engine. Main thread only.
template <class T> class SingletonBehaviour : public CachedBehaviour
{
public:
    /// The registered instance, or null before the first one woke and after it was destroyed. Never searches.
    [[nodiscard]] static T* instance() { return _instance.Get(); }

    /// Registers this component unless a live instance exists, then runs AfterAwake (also on a duplicate).
    /// A subclass that overrides it calls this first.
    void Awake() override
    {
        MultiObjectsOfSingletonBehaviourCreated<T>::Check();
        GameObject& object = gameObject();
        object.world().KeepAcrossScenes(object);
        if (!_instance)
        {
            _instance = Handle<T>(static_cast<T&>(*this));
            statics.Arm();
        }
        AfterAwake();
    }

    /// Set-up after registration, for subclasses that do not override Awake.
    virtual void AfterAwake() {}

private:
    static void ResetStatics() { _instance = nullptr; }

    inline static Handle<T> _instance;
    inline static StaticReset statics{&SingletonBehaviour::ResetStatics};
};

/// The base of data-asset services: created on first access, then AfterCreate runs once. The object lives outside
/// the scene until its Engine ends, when OnDestroy runs (without an Engine it lives until the process ends).
/// T is the derived class itself and is default-constructible. Main thread only.
template <class T> class SingletonScriptable : public Object
{
public:
    ~SingletonScriptable() override = default;

    /// The one object, created on first use.
    [[nodiscard]] static T* instance()
    {
        Init();
        return _instance.get();
    }
    /// The creation step of instance() without a result, to create the object ahead of its first use.
    static void Init()
    {
        if (_instance)
            return;
        _instance = std::make_unique<T>();
        statics.Arm();
        _instance->AfterCreate();
    }

    /// Runs once, right after the object is created.
    virtual void AfterCreate() {}
    /// Runs when the object is destroyed; every subclass supplies it.
    virtual void OnDestroy() = 0;

    [[nodiscard]] std::string DisplayName() const override { return detail::FullTypeName(typeid(T)); }

protected:
    SingletonScriptable() = default;

private:
    static void ResetStatics()
    {
        if (_instance)
            _instance->OnDestroy(); // still the instance while its destroy step runs
        _instance.reset();
    }

    inline static std::unique_ptr<T> _instance;
    inline static StaticReset statics{&SingletonScriptable::ResetStatics};
};
} // namespace zev
