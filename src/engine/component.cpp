/*
 * Forwards a component's everyday questions to its owner and turns a behaviour's requests into
 * calls on the World and the routine scheduler. The enabled and late-update flags are kept here,
 * while the World is told only when a change matters to it now. InvokeRepeating is built on a
 * named routine, so stopping routines by name ends it as well.
 */
#include "engine/component.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine_scheduler.h"
#include "engine/type_registry.h"
#include "engine/world.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace zev
{
Component::~Component() = default;

Transform& Component::transform() const
{
    return owner->transform();
}

const std::string& Component::name() const
{
    return owner->name;
}

const std::string& Component::tag() const
{
    return owner->tag;
}

std::string Component::DisplayName() const
{
    // A component without an owner shows "?" in place of the object's name, so logging it needs no
    // attached object.
    return (owner ? owner->name : std::string("?")) + " (" + TypeName() + ")";
}

std::string Component::DeadName() const
{
    return owner ? owner->name : std::string();
}

std::string Component::TypeName() const
{
    if (type)
        return type->name;
    // An unregistered type falls back to its C++ name. The demangled buffer comes from malloc,
    // hence std::free; if demangling fails, the raw name is used.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(*this).name());
}

void Behaviour::SetEnabled(bool value)
{
    if (enabledFlag == value)
        return;
    // Stored before the World is called, so code run from there sees the new value and a nested
    // call with the same value returns at once.
    enabledFlag = value;
    if (IsDestroyed() || !gameObject().activeInHierarchy() || !awoken)
        return;
    World& world = gameObject().world();
    world.EnterCall();
    if (value)
        world.MakeLive(*this);
    else
        world.MakeDormant(*this);
    world.LeaveCall();
}

void Behaviour::WantLateUpdate(bool want)
{
    // lateIdle is the opposite of want, so unequal values mean nothing changes: want true with
    // lateIdle false is already signed up.
    if (lateIdle != want)
        return;
    lateIdle = !want;
    if (listed && (steps & detail::StepLateUpdate) && !IsDestroyed())
        gameObject().world().SignLateUpdate(*this, want);
}

RoutineHandle Behaviour::StartRoutine(Routine body)
{
    return gameObject().world().engine().routines().Start(*this, {}, std::move(body), false);
}

RoutineHandle Behaviour::StartRoutine(std::string name, Routine body)
{
    // The final true makes this start replace running routines of the name; StartRoutineAlongside
    // passes false to keep them.
    return gameObject().world().engine().routines().Start(*this, std::move(name), std::move(body), true);
}

RoutineHandle Behaviour::StartRoutineAlongside(std::string name, Routine body)
{
    return gameObject().world().engine().routines().Start(*this, std::move(name), std::move(body), false);
}

void Behaviour::StopRoutine(const RoutineHandle& routine)
{
    detail::RoutineState* state = routine.Get();
    // A handle to another host's routine, or to one already gone, is ignored.
    if (state && state->host == this)
        state->scheduler->Stop(*state);
}

void Behaviour::StopRoutine(std::string_view name)
{
    gameObject().world().engine().routines().StopNamed(*this, name);
}

void Behaviour::StopAllRoutines()
{
    gameObject().world().engine().routines().StopAllOf(*this);
}

namespace
{
// Parameters are taken by value because the coroutine outlives its caller. The handle is resolved
// again after each wait, as the host may have been destroyed meanwhile.
Routine Repeat(Handle<Behaviour> self, std::string method, float delay, float rate)
{
    if (delay > 0)
        co_await WaitSeconds(delay);
    while (Behaviour* host = self.Get())
    {
        const TypeInfo* type = host->typeInfo();
        const HandlerInfo* handler = type ? type->FindHandler(method, Case::Exact) : nullptr;
        if (!handler)
        {
            LogError("InvokeRepeating: " + host->name() + " has no method " + method);
            co_return;
        }
        handler->call(*host, {});
        // Tested after the call, so a rate of 0 still gives exactly one call.
        if (rate <= 0)
        {
            LogError("InvokeRepeating: " + method + " needs a rate above 0; called once");
            co_return;
        }
        co_await WaitSeconds(rate);
    }
}
} // namespace

void Behaviour::InvokeRepeating(std::string method, float delay, float rate)
{
    // Copied beforehand because method is moved into the body, and the order in which arguments
    // are evaluated is not fixed.
    std::string name = method;
    StartRoutine(std::move(name), Repeat(Handle<Behaviour>(*this), std::move(method), delay, rate));
}

void Behaviour::CancelInvoke(std::string_view method)
{
    StopRoutine(method);
}
} // namespace zev
