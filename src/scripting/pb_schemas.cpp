/*
 * Keeps the schema files that scripts load and builds them into a descriptor pool, from which
 * messages, enums and prototypes are looked up. Load adds files by name and BuildReady builds
 * those whose imports are there. A pool cannot drop a single file, so both ways of clearing
 * replace it through Rebuild; every descriptor and prototype handed out earlier is invalid after
 * that.
 */
#include "scripting/pb_schemas.h"

#include "engine/base/log.h"
#include "scripting/pb_decode_plans.h"

#include <vector>

namespace zev::pb
{
namespace gp = google::protobuf;

namespace
{
std::string_view WithoutDot(std::string_view type)
{
    return !type.empty() && type.front() == '.' ? type.substr(1) : type;
}

class QuietErrors final : public gp::DescriptorPool::ErrorCollector
{
public:
    void AddError(const std::string& file, const std::string& element, const gp::Message*, ErrorLocation,
                  const std::string& message) override
    {
        LogWarning("pb.load: " + file + " (" + element + "): " + message);
    }
};
} // namespace

Schemas::Schemas() : decodePlans(std::make_unique<DecodePlans>())
{
    // Rebuild begins by clearing decodePlans, so the initializer above has to create them first.
    Rebuild();
}

// Defined here because the header only declares DecodePlans, and unique_ptr needs the full type to
// delete it.
Schemas::~Schemas() = default;

void Schemas::Rebuild()
{
    // The plans go while the descriptors they point to still exist; replacing the pool below
    // destroys those.
    decodePlans->Clear();
    factory.reset(); // its prototypes point into the pool
    pool = std::make_unique<gp::DescriptorPool>();
    factory = std::make_unique<gp::DynamicMessageFactory>(pool.get());
    built.clear();
}

bool Schemas::Load(std::string_view bytes)
{
    gp::FileDescriptorSet set;
    if (!set.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        return false;
    for (const auto& file : set.file())
        if (!files.contains(file.name()))
            files.emplace(file.name(), file);
    return BuildReady();
}

// Builds every file whose imports are all built, until none is left that can be; a file whose
// imports are still missing waits for a later load.
bool Schemas::BuildReady()
{
    bool ok = true;
    // With outer.proto and test.proto waiting, the first pass skips outer.proto, which sorts
    // first, and builds test.proto; the second builds outer.proto; the third finds nothing and
    // ends the loop.
    for (bool progress = true; progress;)
    {
        progress = false;
        for (const auto& [name, file] : files)
        {
            if (built.contains(name))
                continue;
            bool ready = true;
            for (const auto& dependency : file.dependency())
                ready = ready && built.contains(dependency);
            if (!ready)
                continue;
            QuietErrors errors;
            if (!pool->BuildFileCollectingErrors(file, &errors))
            {
                ok = false;
                files.erase(name); // a broken file is not retried
                progress = true;
                // The erase ended the life of the element this loop stands on, so the scan starts
                // over.
                break;
            }
            built.insert(name);
            progress = true;
        }
    }
    return ok;
}

void Schemas::Clear()
{
    files.clear();
    Rebuild();
}

void Schemas::ClearType(std::string_view type)
{
    const gp::Descriptor* message = FindMessage(type);
    const gp::EnumDescriptor* enumType = message ? nullptr : FindEnum(type);
    const gp::FileDescriptor* file = message ? message->file() : enumType ? enumType->file() : nullptr;
    if (!file)
        return;
    // The name is used before Rebuild destroys the descriptor that holds it. Files importing this
    // one stay in the list and wait again.
    files.erase(file->name());
    Rebuild();
    BuildReady();
}

const gp::Descriptor* Schemas::FindMessage(std::string_view type) const
{
    return pool->FindMessageTypeByName(std::string(WithoutDot(type)));
}

const gp::EnumDescriptor* Schemas::FindEnum(std::string_view type) const
{
    return pool->FindEnumTypeByName(std::string(WithoutDot(type)));
}

const gp::Message* Schemas::Prototype(const gp::Descriptor* type)
{
    return factory->GetPrototype(type);
}
} // namespace zev::pb
