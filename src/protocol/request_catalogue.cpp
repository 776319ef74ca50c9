// Before any descriptor header: here, and only here, each declaration also enters the catalogue.
#define ZEV_REQUEST_CATALOGUE
#include "protocol/request_descriptor.h"

#include <algorithm>
#include <numeric>
#include <vector>

// Every header of protocol/requests/, gathered by the build: this file is linked into every program, so each
// program's catalogue holds every descriptor, whichever of them its own files include.
#include "protocol/all_requests.inc"

namespace zev
{
namespace
{
// As the program starts each descriptor only enters the list; the clashes are sorted out at the first look-up,
// since a check against every earlier entry would cost the start of every program a pass per descriptor.
std::vector<const RequestInfo*>& Entered()
{
    static std::vector<const RequestInfo*> entered;
    return entered;
}

struct Catalogue
{
    std::vector<const RequestInfo*> requests;
    std::vector<std::string_view> clashes;
};

const Catalogue& TheCatalogue()
{
    static const Catalogue catalogue = []
    {
        const std::vector<const RequestInfo*>& entered = Entered();
        std::vector<std::size_t> order(entered.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::ranges::stable_sort(order, {}, [&](std::size_t i) { return entered[i]->name; });
        std::vector<bool> clash(entered.size(), false);
        for (std::size_t k = 1; k < order.size(); ++k)
            clash[order[k]] = entered[order[k]]->name == entered[order[k - 1]]->name; // the first entered stays
        Catalogue sorted;
        for (std::size_t i = 0; i < entered.size(); ++i)
            if (clash[i])
                sorted.clashes.push_back(entered[i]->name);
            else
                sorted.requests.push_back(entered[i]);
        return sorted;
    }();
    return catalogue;
}
} // namespace

detail::CatalogueEntry::CatalogueEntry(const RequestInfo& request)
{
    Entered().push_back(&request);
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
