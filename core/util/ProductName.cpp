/*
 * Cuts the product name out of the parentheses in a PPD's product entry and decodes it as ASCII.
 */
#include "core/util/ProductName.h"

namespace core {

std::optional<String> CreateProductNameCFStringFromPPD(const ppd_file_t* ppd)
{
    if (!ppd || !ppd->product)
        return std::nullopt;
    std::string_view name = ppd->product;
    if (const std::size_t opening = name.find('('); opening != std::string_view::npos)
        name.remove_prefix(opening + 1);
    // The last closing parenthesis ends the name, so "(AB (C))" gives "AB (C)"; without one, rfind
    // gives npos and the rest is taken whole.
    return platform::decode(name.substr(0, name.rfind(')')), platform::Encoding::Ascii);
}

} // namespace core
