/*
 * Keeps the liveness block that lets a handle outlast its object. Objects take a reference at
 * construction, and the last Release, from an object or a handle, frees the block.
 */
#include "engine/base/handle.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace zev
{
namespace
{
// Starts at 1 because id 0 belongs to null handles.
int32_t nextInstanceId = 1;

std::string Demangle(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
} // namespace

Object::Object() : life(new detail::LifeBlock()), instanceId(nextInstanceId++) {}

Object::Object(detail::LifeBlock* sharedLife) : life(sharedLife), instanceId(nextInstanceId++)
{
    detail::Retain(life);
}

Object::~Object()
{
    // Cleared before Release, which may free the block.
    life->alive = false;
    detail::Release(life);
}

void Object::MarkDead()
{
    if (!life->alive)
        return;
    // Taken here because DeadName is virtual and the derived part no longer exists when ~Object
    // runs.
    life->deadName = DeadName();
    life->alive = false;
}

namespace detail
{
void FreeLife(LifeBlock* life) noexcept
{
    delete life;
}

LifeBlock* LifeOf(const Object& object)
{
    return object.life;
}

void ThrowDeadHandle(const LifeBlock* life, const std::type_info& type)
{
    std::string message = "The " + Demangle(type) + " ";
    if (life && !life->deadName.empty())
        message += "'" + life->deadName + "' ";
    message += life ? "has been destroyed but is still being accessed" : "handle is null but is being accessed";
    throw DeadHandle(message);
}
} // namespace detail
} // namespace zev
