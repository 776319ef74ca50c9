#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace zev
{
class Object;
class World;

namespace detail
{
/// Shared by an object and every handle to it; outlives the object so a handle can tell it is gone.
struct LifeBlock
{
    uint32_t refs = 1;
    bool alive = true;
    std::string deadName; // the object's name, kept for the DeadHandle message
};

inline void Retain(LifeBlock* life)
{
    if (life)
        ++life->refs;
}

// Out of line so that the compiler does not see the delete beside uses of other handles to the
// same block, which it cannot prove alive (the release build's use-after-free warning).
void FreeLife(LifeBlock* life) noexcept;

inline void Release(LifeBlock* life)
{
    if (life && --life->refs == 0)
        FreeLife(life);
}

LifeBlock* LifeOf(const Object& object);
[[noreturn]] void ThrowDeadHandle(const LifeBlock* life, const std::type_info& type);
} // namespace detail

/// Thrown by `->` on a handle whose object was destroyed; the step or routine boundary catches it.
class DeadHandle final : public std::runtime_error
{
public:
    explicit DeadHandle(const std::string& message) : std::runtime_error(message) {}
};

/// The engine's base object: an id that is never reused and a liveness block that handles share.
/// Objects belong to the world; code keeps Handle<T>, never owning pointers.
class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] int32_t InstanceId() const { return instanceId; }
    [[nodiscard]] bool IsAlive() const { return life->alive; }
    /// The name used in logs and DeadHandle messages.
    [[nodiscard]] virtual std::string DisplayName() const = 0;
    /// What a DeadHandle message names once the object is gone (kept cheap: it is taken at every death).
    [[nodiscard]] virtual std::string DeadName() const { return DisplayName(); }

protected:
    // A transform shares its object's life: both die together.
    explicit Object(detail::LifeBlock* sharedLife);
    void MarkDead();

private:
    friend class World;
    friend detail::LifeBlock* detail::LifeOf(const Object& object);
    detail::LifeBlock* life;
    int32_t instanceId;
};

/// A weak reference to an engine object: reads as null once the object is destroyed. It compares
/// and hashes on its object's instance id, which is never reused and which the handle keeps after
/// the death: equal handles hash equal, and a dead handle never matches another object's handle.
/// A null handle has id 0 and equals only null handles.
template <class T> class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : ptr(&object), life(detail::LifeOf(object)), id(static_cast<const Object&>(object).InstanceId())
    {
        detail::Retain(life);
    }
    Handle(T* object) : Handle(object ? Handle(*object) : Handle()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : ptr(other.Unchecked()), life(other.Life()), id(other.Identity())
    {
        detail::Retain(life);
    }
    Handle(const Handle& other) : ptr(other.ptr), life(other.life), id(other.id) { detail::Retain(life); }
    Handle(Handle&& other) noexcept : ptr(other.ptr), life(other.life), id(other.id)
    {
        other.ptr = nullptr;
        other.life = nullptr;
        other.id = 0;
    }
    Handle& operator=(Handle other) noexcept
    {
        std::swap(ptr, other.ptr);
        std::swap(life, other.life);
        std::swap(id, other.id);
        return *this;
    }
    ~Handle() { detail::Release(life); }

    /// The object, or null once it is destroyed.
    [[nodiscard]] T* Get() const { return life && life->alive ? ptr : nullptr; }
    [[nodiscard]] bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// @note Throws DeadHandle when the object is gone.
    T* operator->() const
    {
        if (!Get())
            detail::ThrowDeadHandle(life, typeid(T));
        return ptr;
    }
    T& operator*() const { return *operator->(); }

    template <class U> bool operator==(const Handle<U>& other) const { return id == other.Identity(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* object) const { return Get() == object; }

    /// The instance id that equality and hashing use: 0 for a null handle, kept after the death.
    [[nodiscard]] int32_t Identity() const { return id; }
    // For conversions; these do not check liveness.
    [[nodiscard]] T* Unchecked() const { return ptr; }
    [[nodiscard]] detail::LifeBlock* Life() const { return life; }
    [[nodiscard]] const Object* AsObject() const
    {
        if (!Get())
            return nullptr;
        return static_cast<const Object*>(ptr);
    }

private:
    T* ptr = nullptr;
    detail::LifeBlock* life = nullptr;
    int32_t id = 0;
};

using ObjectHandle = Handle<Object>;

/// A handle to the same object as a more derived type, or null when the object is not a T.
template <class T, class U> Handle<T> HandleCast(const Handle<U>& handle)
{
    U* object = handle.Get();
    if (!object)
        return {};
    if constexpr (std::is_convertible_v<U*, T*>)
        return Handle<T>(static_cast<T*>(object));
    else
        return Handle<T>(dynamic_cast<T*>(object));
}

/// The handle at i of a list a template bound; none past its end.
template <class H> H At(const std::vector<H>& list, std::size_t i)
{
    return i < list.size() ? list[i] : H();
}

template <class T> struct HandleHash
{
    std::size_t operator()(const Handle<T>& h) const noexcept { return std::hash<int32_t>()(h.Identity()); }
};
} // namespace zev
