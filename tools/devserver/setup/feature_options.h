#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <utility>

namespace zev::devserver
{
/// Each feature's own options record, one per type, declared in the feature's folder and read by it at its
/// registration: the server's options carry them and name none. A record nobody set reads at its defaults; a copy
/// of the options copies every record.
class FeatureOptions final
{
public:
    FeatureOptions() = default;
    FeatureOptions(const FeatureOptions& other) { *this = other; }
    FeatureOptions(FeatureOptions&&) noexcept = default;
    FeatureOptions& operator=(FeatureOptions&&) noexcept = default;
    FeatureOptions& operator=(const FeatureOptions& other)
    {
        if (this == &other)
            return *this;
        records.clear();
        for (const auto& [type, record] : other.records)
            records.emplace(type, record->Clone());
        return *this;
    }

    /// The record of that type to change, made at its defaults when missing.
    template <class T> T& Of()
    {
        auto& held = records[std::type_index(typeid(T))];
        if (!held)
            held = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>&>(*held).value;
    }
    /// The record of that type; its defaults when nobody set it.
    template <class T> [[nodiscard]] const T& Get() const
    {
        const auto found = records.find(std::type_index(typeid(T)));
        if (found != records.end())
            return static_cast<const Holder<T>&>(*found->second).value;
        static const T defaults{};
        return defaults;
    }

private:
    struct Held
    {
        virtual ~Held() = default;
        [[nodiscard]] virtual std::unique_ptr<Held> Clone() const = 0;
    };
    template <class T> struct Holder final : Held
    {
        T value{};
        [[nodiscard]] std::unique_ptr<Held> Clone() const override { return std::make_unique<Holder>(*this); }
    };
    std::map<std::type_index, std::unique_ptr<Held>> records;
};
} // namespace zev::devserver
