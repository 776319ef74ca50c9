#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zev::devserver
{
class HandlerTable;

/// The bytes of the last battle validation log the server received, for tests to read.
class ValidationLogs final
{
public:
    void Keep(std::vector<uint8_t> bytes) { last = std::move(bytes); }
    [[nodiscard]] const std::vector<uint8_t>& Last() const { return last; }

private:
    std::vector<uint8_t> last;
};

/// "validation": the server keeps the packed attack log and accepts it (a `ServerAccept` with an empty text); it
/// checks nothing.
void RegisterValidationHandlers(HandlerTable& table, std::shared_ptr<ValidationLogs> logs);
} // namespace zev::devserver
