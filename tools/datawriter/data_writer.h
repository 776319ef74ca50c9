#pragma once

#include "engine/base/result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
/// The record type of each local data file the writer makes, by file name; besides these only level files
/// are written ("spec" + digits, or "level_" + lower-case letters, digits and '_'), as PBLevelInfo.
[[nodiscard]] const std::vector<std::string>& KnownDataFiles();

/// The record bytes of data `name` from its readable JSON: the JSON fills the record through its field table and
/// the codec writes it. Errors name the file and the member ("allWarrior.json: wdData[0].data.lifee: no such field
/// in FightData").
[[nodiscard]] Result<std::vector<uint8_t>> BuildDataRecord(std::string_view name, std::string_view jsonText);

/// Every known `<name>.json` of the source folder written enciphered, as MyPBFileHelper reads it, to
/// `<output>/<name>`; the names written, in order. A JSON
/// file of an unknown name is refused; the first failure stops the run and leaves files already written.
[[nodiscard]] Result<std::vector<std::string>> WriteDataFolder(const std::filesystem::path& source,
                                                               const std::filesystem::path& output);
} // namespace zev
