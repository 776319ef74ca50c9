#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
// The merge patterns that every player-state cache follows. Each hands out the cached object itself:
// a window that holds a cached record sees the values of later replies. A key is a member pointer
// (`&StoreItem::id`) or a callable on the record; text keys compare by ordinal equality.

/// A cache's dictionary from a record's name to the record; iterates in the order names were added.
template <class T> using RecordMap = OrderedMap<Text, Ref<T>>;

namespace detail
{
/// The record's own CopyFrom; a record without one takes every member of the source.
template <class T> void CopyRecord(T& cached, const Ref<T>& given)
{
    if constexpr (requires { cached.CopyFrom(given); })
        cached.CopyFrom(given);
    else
        cached = *given;
}
} // namespace detail

/// Replace-into: copies `given` into the cached record, or makes `given` the cached record when there is none.
/// Answers the cached record; no record given leaves the field as it is.
template <class T> Ref<T> ReplaceInto(Ref<T>& field, const Ref<T>& given)
{
    if (!given)
        return field;
    if (!field)
        field = given;
    else if (field != given)
        detail::CopyRecord(*field, given);
    return field;
}

/// Copy-into: the cache made the record; `given` is copied into it. Answers the cached record.
template <class T> const Ref<T>& CopyInto(const Ref<T>& field, const Ref<T>& given)
{
    if (given && field && field != given)
        detail::CopyRecord(*field, given);
    return field;
}

/// Finder: the first element (list order) whose key equals `key`; null when there is none.
template <class T, class K, class Proj> [[nodiscard]] Ref<T> FindBy(const List<Ref<T>>& list, const K& key, Proj proj)
{
    for (const auto& e : list)
        if (e && std::invoke(proj, *e) == key)
            return e;
    return nullptr;
}

/// Finder over a dictionary; null when absent.
template <class T> [[nodiscard]] Ref<T> FindIn(const RecordMap<T>& map, const Text& key)
{
    const Ref<T>* found = map.Find(key);
    return found ? *found : nullptr;
}

/// Keyed merge of one element into a list: the first element of the same key takes a copy and is answered;
/// otherwise `given` itself is appended and answered. No element given answers null and adds nothing.
template <class T, class Proj> Ref<T> KeyedMerge(List<Ref<T>>& list, const Ref<T>& given, Proj proj)
{
    if (!given)
        return nullptr;
    if (Ref<T> cached = FindBy(list, std::invoke(proj, *given), proj))
    {
        if (cached != given)
            detail::CopyRecord(*cached, given);
        return cached;
    }
    list.Add(given);
    return given;
}

/// Keyed merge into a dictionary. A record without a name cannot be keyed: it is dropped with a log.
template <class T, class Proj> Ref<T> KeyedMerge(RecordMap<T>& map, const Ref<T>& given, Proj proj)
{
    if (!given)
        return nullptr;
    const Text key = std::invoke(proj, *given);
    if (key.IsNull())
    {
        LogWarning("a cached record without its name is dropped");
        return nullptr;
    }
    if (Ref<T>* cached = map.Find(key))
    {
        if (*cached != given)
            detail::CopyRecord(**cached, given);
        return *cached;
    }
    map.Set(key, given);
    return given;
}

/// List merge: into an empty cache every given element is appended in order without a key test (duplicates
/// included) through `appendOne`; otherwise each goes through `mergeOne`, in order. An absent list, or the
/// cached list itself, changes nothing.
template <class T, class MergeOne, class AppendOne>
void ListMergeWith(List<Ref<T>>& cached, const List<Ref<T>>& given, MergeOne&& mergeOne, AppendOne&& appendOne)
{
    if (given.IsNullOrEmpty() || cached.SameAs(given))
        return;
    const bool intoEmpty = cached.Count() == 0;
    for (const auto& e : given)
    {
        if (!e)
            continue; // a cache never holds a null record
        if (intoEmpty)
            appendOne(e);
        else
            mergeOne(e);
    }
}

/// List merge with the keyed merge of one element by `proj`.
template <class T, class Proj> void ListMerge(List<Ref<T>>& cached, const List<Ref<T>>& given, Proj proj)
{
    ListMergeWith(
        cached, given, [&](const Ref<T>& e) { KeyedMerge(cached, e, proj); }, [&](const Ref<T>& e) { cached.Add(e); });
}

/// Replace list: the cached list object is emptied and takes the given elements in order. An absent list, or
/// the cached list itself, changes nothing.
template <class T> void ReplaceList(List<T>& cached, const List<T>& given)
{
    if (given.IsNull() || cached.SameAs(given))
        return;
    if (cached.IsNull())
        cached = List<T>::New();
    cached->clear();
    for (const auto& e : given)
        if (e)
            cached.Add(e);
}

/// Removes the first element of that key; false when there is none.
template <class T, class K, class Proj> bool RemoveFirst(List<Ref<T>>& list, const K& key, Proj proj)
{
    if (list.IsNull())
        return false;
    auto& items = *list;
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const Ref<T>& e) { return e && std::invoke(proj, *e) == key; });
    if (it == items.end())
        return false;
    items.erase(it);
    return true;
}

/// Sorts in place by a key computed once per element (the key's own order must be total: tuples of numbers
/// are). Elements of equal keys keep no defined order.
template <class T, class KeyOf> void SortByKey(List<Ref<T>>& list, KeyOf&& keyOf)
{
    if (list.Count() < 2)
        return;
    using Key = std::decay_t<decltype(keyOf(*list[0]))>;
    std::vector<std::pair<Key, Ref<T>>> keyed;
    keyed.reserve(list.Count());
    for (const auto& e : list)
        keyed.emplace_back(keyOf(*e), e);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        list[i] = std::move(keyed[i].second);
}
} // namespace zev
