#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>

namespace zev::devserver
{
class AccountStore;
class Database;

/// The services the features offer their tests and each other (a payment platform's call, a queued status, the
/// packs they serve), one per type: the server holds them and names none. Filled once, by the composition, before
/// the server answers; read from any thread after that, so a service that changes locks itself or goes through
/// the server's `ServerDoor`.
class FeatureServices final
{
public:
    /// Keeps the service of its type (a second one of the same type replaces the first); the service.
    template <class T> std::shared_ptr<T> Add(std::shared_ptr<T> service)
    {
        services[std::type_index(typeid(T))] = service;
        return service;
    }
    /// The service of that type; null when no feature offers one.
    template <class T> [[nodiscard]] T* Find() const
    {
        const auto found = services.find(std::type_index(typeid(T)));
        return found == services.end() ? nullptr : static_cast<T*>(found->second.get());
    }
    /// The service of that type, shared; null when no feature offers one.
    template <class T> [[nodiscard]] std::shared_ptr<T> Share() const
    {
        const auto found = services.find(std::type_index(typeid(T)));
        return found == services.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> services;
};

/// What a step run through the door sees: the server's database and accounts at its clock's time.
struct DoorContext
{
    Database& database;
    AccountStore& accounts;
    int64_t now = 0; // milliseconds, on the server's one clock
};

/// The running server as a feature's service reaches it from outside a request (a test, a platform's call):
/// one step at a time, under the server's lock.
class ServerDoor
{
public:
    virtual ~ServerDoor() = default;
    /// Runs the step under the server's lock; an error when the server is not started (no database yet).
    [[nodiscard]] virtual Result<void> Run(const std::function<Result<void>(DoorContext&)>& step) = 0;

    /// The same for a step that makes a value.
    template <class T> [[nodiscard]] Result<T> RunFor(const std::function<Result<T>(DoorContext&)>& step)
    {
        std::optional<Result<T>> made;
        auto ran = Run(
            [&](DoorContext& context) -> Result<void>
            {
                made.emplace(step(context));
                return Result<void>();
            });
        if (!ran)
            return ran.error();
        return std::move(*made);
    }
};
} // namespace zev::devserver
