#pragma once
// A text's bytes, as the tests hand bodies and files to the code under test.

#include <cstdint>
#include <string_view>
#include <vector>

namespace zev
{
inline std::vector<uint8_t> BytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}
} // namespace zev
