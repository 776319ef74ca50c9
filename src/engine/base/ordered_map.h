#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zev
{
/// A map that iterates in the order its keys were first added, for the places where the order of a map shows
/// (lists built from it, texts joined from it). Setting an existing key keeps its place; a removed key that is
/// added again goes to the end. Look-up is by hash; removal shifts the later entries (these maps are small).
/// Adding or removing invalidates iterators and references, as for a vector.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>> class OrderedMap final
{
public:
    using Entry = std::pair<K, V>;

    [[nodiscard]] std::size_t Count() const { return entries.size(); }
    [[nodiscard]] bool IsEmpty() const { return entries.empty(); }
    [[nodiscard]] bool ContainsKey(const K& key) const { return index.find(key) != index.end(); }

    /// The value of `key`, or null when absent.
    [[nodiscard]] V* Find(const K& key)
    {
        const auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    [[nodiscard]] const V* Find(const K& key) const
    {
        const auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }

    /// Copies the value of `key` into `out`; false (and `out` untouched) when absent.
    bool TryGetValue(const K& key, V& out) const
    {
        const V* v = Find(key);
        if (v)
            out = *v;
        return v != nullptr;
    }

    /// The value of `key`, added with a default value at the end when absent.
    V& operator[](const K& key)
    {
        if (V* v = Find(key))
            return *v;
        return Append(key, V{});
    }

    /// Adds or replaces; a replaced key keeps its place.
    void Set(const K& key, V value)
    {
        if (V* v = Find(key))
            *v = std::move(value);
        else
            Append(key, std::move(value));
    }

    /// Adds at the end; false and nothing changed when the key is already there.
    bool TryAdd(const K& key, V value)
    {
        if (ContainsKey(key))
            return false;
        Append(key, std::move(value));
        return true;
    }

    /// False when the key was absent.
    bool Remove(const K& key)
    {
        const auto it = index.find(key);
        if (it == index.end())
            return false;
        const std::size_t at = it->second;
        index.erase(it);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < entries.size(); ++i)
            index[entries[i].first] = i;
        return true;
    }

    void Clear()
    {
        entries.clear();
        index.clear();
    }

    [[nodiscard]] std::vector<K> Keys() const
    {
        std::vector<K> keys;
        keys.reserve(entries.size());
        for (const auto& e : entries)
            keys.push_back(e.first);
        return keys;
    }

    // Entries in insertion order; keys must not be changed through them.
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    V& Append(const K& key, V value)
    {
        index.emplace(key, entries.size());
        entries.emplace_back(key, std::move(value));
        return entries.back().second;
    }

    std::vector<Entry> entries;
    std::unordered_map<K, std::size_t, Hash, Eq> index;
};
} // namespace zev
