/*
 * Wraps a whole-file read in an operation: LoadAsync hands it to the current Engine or, without
 * one, polls it on the spot, and Poll reads, stores bytes or error, then completes.
 */
#include "engine/platform/file_loader.h"

#include "engine/engine.h"
#include "engine/platform/fs.h"

namespace zev
{
void FileLoadOperation::Poll()
{
    if (isDone())
        return;
    if (auto read = Fs::ReadAllBytes(file))
        data = std::make_shared<const std::vector<uint8_t>>(std::move(*read));
    else
        failure = "can't read " + file.string();
    Complete();
}

std::string FileLoadOperation::text() const
{
    // Null before completion, after a failed read and after Dispose.
    if (!data)
        return {};
    std::string out(data->begin(), data->end());
    if (out.starts_with("\xEF\xBB\xBF"))
        out.erase(0, 3);
    return out;
}

std::shared_ptr<FileLoadOperation> FileLoader::LoadAsync(std::filesystem::path file)
{
    auto op = std::make_shared<FileLoadOperation>(std::move(file));
    if (Engine* engine = Engine::Current())
        engine->TrackAsync(op);
    else
        op->Poll();
    return op;
}
} // namespace zev
