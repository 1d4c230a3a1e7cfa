// The property-list reader, which reads the customization, the rule list, the preference files and the string
// tables; and its writer, which must give back whatever the reader made, since the preferences are read,
// changed and written whole.

#include "platform/foundation/PropertyList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

/// Whether a value holds a real that is not a number, which equals nothing, itself included.
bool holdsNaN(const platform::Value& value)
{
    if (value.isReal())
        return std::isnan(*value.real());
    if (const auto array = value.array())
        return std::ranges::any_of(*array, holdsNaN);
    if (const auto dictionary = value.dictionary())
        return std::ranges::any_of(*dictionary, [](const auto& entry) { return holdsNaN(entry.second); });
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const platform::Value list = platform::parsePropertyList(xml);
    if (!list)
        return 0;
    const std::optional<std::string> written = platform::serializePropertyList(list);
    if (!written || (platform::parsePropertyList(*written) != list && !holdsNaN(list)))
        std::abort();
    return 0;
}
