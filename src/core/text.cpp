/*
 * Implements text that may be null: reading and appending treat null as empty, while ordering and
 * hashing keep the two apart.
 */
#include "core/text.h"

#include <functional>

namespace zev
{
namespace
{
const std::string& EmptyString()
{
    // Static, so the reference that str() returns for a null text stays valid after the call.
    static const std::string empty;
    return empty;
}
} // namespace

Text::Text(const char* s)
{
    if (s)
        value = std::string(s);
}

void Text::Assign(std::string_view s)
{
    if (value)
        value->assign(s);
    else
        value.emplace(s);
}

const std::string& Text::str() const
{
    return value ? *value : EmptyString();
}

Text& Text::operator+=(const Text& other)
{
    // Even null appended to null leaves an empty text, not null.
    if (!value)
        value = std::string();
    *value += other.str();
    return *this;
}

Text operator+(const Text& a, const Text& b)
{
    Text out(a.str());
    out += b;
    return out;
}

std::strong_ordering operator<=>(const Text& a, const Text& b)
{
    // Null against "a" compares false with true, which gives less; two nulls compare equal.
    if (a.IsNull() || b.IsNull())
        return b.IsNull() <=> a.IsNull(); // null sorts first
    return a.str().compare(b.str()) <=> 0;
}

std::size_t TextHash::operator()(const Text& t) const noexcept
{
    return t.IsNull() ? 0x9e3779b9u : std::hash<std::string>{}(t.str());
}
} // namespace zev
