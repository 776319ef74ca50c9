#pragma once

#include <string>

namespace zev
{
struct UpgradeValue
{
    std::string text;
    float value = 0;
};

// The same short name in another namespace, and a forward declaration, are no duplicates.
namespace other
{
struct Forwarded;
struct Kept
{
};
} // namespace other
} // namespace zev
