/*
 * Keeps a chosen count between 0 and the stack size and ties it to a keypad and a label.
 * CollectKeys finds the keys, Wire connects them, and OnKey passes the key's object name to
 * PackageCounter and redraws or hides the keypad. OnDisable disconnects the keys, so Wire must run
 * again before they respond.
 */
#include "city/inventory/package_counter_prop.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "ui/ui_event.h"

#include <algorithm>
#include <string>

namespace zev
{
void PackageCounter::Reset(int32_t stackCount)
{
    // Starts at the full stack; a negative stack gives "0/0".
    max = std::max(stackCount, 0);
    total = max;
}

void PackageCounter::Plus()
{
    if (total < max)
        ++total;
}

void PackageCounter::Minus()
{
    if (total >= 1)
        --total;
}

void PackageCounter::Max()
{
    if (total < max)
        total = max;
}

bool PackageCounter::Key(std::string_view keyName)
{
    if (keyName == "cehui")
    {
        total /= 10;
        return true;
    }
    // Only a single character from 0 to 9 counts as a digit. With 12 of 100, "5" gives 125, cut to
    // 100.
    if (keyName.size() == 1 && keyName[0] >= '0' && keyName[0] <= '9')
    {
        // Appending a digit to a ten-digit count leaves 32 bits: computed wide, then capped.
        const int64_t appended = static_cast<int64_t>(total) * 10 + (keyName[0] - '0');
        total = static_cast<int32_t>(std::min<int64_t>(appended, max));
        return true;
    }
    return false;
}

std::string PackageCounter::CountText() const
{
    return std::to_string(total) + "/" + std::to_string(max);
}

void PackageCounterProp::CollectKeys()
{
    // Emptied first, so collecting twice does not list a key twice.
    keypadButtons.clear();
    if (!keypad)
        return;
    for (OnClickWrapper* key : keypad->GetComponentsInChildren<OnClickWrapper>(true))
        keypadButtons.emplace_back(*key);
}

void PackageCounterProp::Wire()
{
    for (const auto& key : keypadButtons)
        if (key)
            key->onClick = Weak(*this, &PackageCounterProp::OnKey);
}

void PackageCounterProp::OnDisable()
{
    for (const auto& key : keypadButtons)
        if (key)
            key->onClick = nullptr;
    if (keypad)
        keypad->SetActive(false);
}

void PackageCounterProp::OnKey(const Handle<GameObject>& key)
{
    // An unknown key closes the keypad without touching the count.
    if (key && counter.Key(key->name))
        Redraw();
    else if (keypad)
        keypad->SetActive(false);
}

void PackageCounterProp::Redraw()
{
    if (countLabel)
        countLabel->SetText(counter.CountText());
}
} // namespace zev
