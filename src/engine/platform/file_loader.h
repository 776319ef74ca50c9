#pragma once

#include "engine/async_operation.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zev
{
/// Reading one file whole, as the streaming-folder loader does: the file is read in the
/// async-completions phase of the next frame. The bytes are shared so a job can keep them.
class FileLoadOperation final : public AsyncOperation
{
public:
    explicit FileLoadOperation(std::filesystem::path file) : file(std::move(file)) {}
    void Poll() override;
    /// Meaningful once done: the bytes (null on failure) and why they could not be read.
    [[nodiscard]] const std::shared_ptr<const std::vector<uint8_t>>& bytes() const { return data; }
    [[nodiscard]] std::string text() const;
    [[nodiscard]] const std::string& error() const { return failure; }
    /// Drops the bytes (the loader's release).
    void Dispose() { data.reset(); }

private:
    std::filesystem::path file;
    std::shared_ptr<const std::vector<uint8_t>> data;
    std::string failure;
};

class FileLoader final
{
public:
    /// Starts the read and has the current Engine poll it; without an Engine it completes at once.
    [[nodiscard]] static std::shared_ptr<FileLoadOperation> LoadAsync(std::filesystem::path file);
};
} // namespace zev
