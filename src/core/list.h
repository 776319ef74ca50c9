#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace zev
{
/// A list that can be absent and is shared by reference: copying a List shares the same elements,
/// as the game's records do; Clone makes an independent copy.
template <class T> class List final
{
public:
    List() = default; // null
    List(std::nullptr_t) {}
    List(std::initializer_list<T> items) : items(std::make_shared<std::vector<T>>(items)) {}
    explicit List(std::vector<T> v) : items(std::make_shared<std::vector<T>>(std::move(v))) {}

    /// A new, empty, non-null list.
    static List New() { return List(std::vector<T>{}); }

    [[nodiscard]] bool IsNull() const { return !items; }
    explicit operator bool() const { return items != nullptr; }
    [[nodiscard]] std::size_t Count() const { return items ? items->size() : 0; }
    [[nodiscard]] bool IsNullOrEmpty() const { return Count() == 0; }

    // Access requires a non-null list.
    std::vector<T>& operator*() const { return *items; }
    std::vector<T>* operator->() const { return items.get(); }
    T& operator[](std::size_t i) const { return (*items)[i]; }

    void Add(T item) { Ensure().push_back(std::move(item)); }
    [[nodiscard]] List Clone() const { return items ? List(*items) : List(); }
    /// The same list object (reference identity), not equal contents.
    [[nodiscard]] bool SameAs(const List& other) const { return items == other.items; }

    auto begin() const { return items ? items->begin() : typename std::vector<T>::iterator(); }
    auto end() const { return items ? items->end() : typename std::vector<T>::iterator(); }

private:
    std::vector<T>& Ensure()
    {
        if (!items)
            items = std::make_shared<std::vector<T>>();
        return *items;
    }

    std::shared_ptr<std::vector<T>> items;
};
} // namespace zev
