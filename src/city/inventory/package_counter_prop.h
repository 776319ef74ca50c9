#pragma once

#include "engine/base/handle.h"
#include "engine/component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
class GameObject;
class OnClickWrapper;
namespace ui
{
class Label;
}

/// The count chooser of the sell and batch-use panels: the whole stack at first, plus, minus down to 0, max,
/// and a keypad whose digit keys append a digit (capped at the stack) and whose "cehui" key drops one.
struct PackageCounter final
{
    int32_t total = 0;
    int32_t max = 0;

    void Reset(int32_t stackCount);
    void Plus();
    void Minus();
    void Max();
    /// A key of the keypad by its object name; true when the count changed or may have (digit and erase keys),
    /// false for any other key (which hides the keypad).
    bool Key(std::string_view keyName);
    /// "total/max".
    [[nodiscard]] std::string CountText() const;
};

/// A counter panel's shared part: the count label, the keypad and the four click handlers.
class PackageCounterProp : public Behaviour
{
public:
    PackageCounter counter;
    Handle<ui::Label> countLabel;
    Handle<GameObject> keypad;
    std::vector<Handle<OnClickWrapper>> keypadButtons; ///< every key, inactive ones included
    std::vector<Handle<OnClickWrapper>> clicks;        ///< minus, plus, max, count

    [[nodiscard]] int32_t Total() const { return counter.total; }

    void OnDisable() override;
    /// The keypad callback: what a key does, by its name.
    void OnKey(const Handle<GameObject>& key);

protected:
    /// Takes the keypad's keys once the panel has its keypad object.
    void CollectKeys();
    /// Wires the four handlers and the keypad keys (their click lists are emptied at each disable).
    void Wire();
    virtual void Redraw();
};
} // namespace zev
