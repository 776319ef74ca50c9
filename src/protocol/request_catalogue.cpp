// Before any descriptor header: here, and only here, each declaration also enters the catalogue.
#define ZEV_REQUEST_CATALOGUE
#include "protocol/request_descriptor.h"

#include <algorithm>
#include <vector>

// Every header of protocol/requests/, gathered by the build: this file is linked into every program, so each
// program's catalogue holds every descriptor, whichever of them its own files include.
#include "protocol/all_requests.inc"

namespace zev
{
namespace
{
struct Catalogue
{
    std::vector<const RequestInfo*> requests;
    std::vector<std::string_view> clashes;
};

Catalogue& TheCatalogue()
{
    static Catalogue catalogue;
    return catalogue;
}
} // namespace

detail::CatalogueEntry::CatalogueEntry(const RequestInfo& request)
{
    auto& catalogue = TheCatalogue();
    const bool clash =
        std::ranges::any_of(catalogue.requests, [&](const RequestInfo* r) { return r->name == request.name; });
    if (clash)
        catalogue.clashes.push_back(request.name);
    else
        catalogue.requests.push_back(&request);
}

std::span<const RequestInfo* const> AllRequests()
{
    return TheCatalogue().requests;
}

const RequestInfo* FindRequest(std::string_view name)
{
    const auto& requests = TheCatalogue().requests;
    const auto it = std::ranges::find(requests, name, &RequestInfo::name);
    return it == requests.end() ? nullptr : *it;
}

std::span<const std::string_view> RequestNameClashes()
{
    return TheCatalogue().clashes;
}
} // namespace zev
