// The property-list reader, which reads the customization, the rule list, the preference files and the string
// tables; and its writer, which must give back whatever the reader made, since the preferences are read,
// changed and written whole. A list goes to the quick reader first, and to the full reader only where the
// quick one gives up: the quick one must never read a text otherwise than the full one.

#include "platform/foundation/PropertyList.h"

#include "platform/foundation/PropertyListReading.h"
#include "tests/fuzz/NotANumber.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const std::optional<platform::Value> quick = platform::reading::parsePlainList(xml);
    if (quick && (!*quick || !fuzz::equalTakingNaNForNaN(*quick, platform::reading::parseAnyList(xml))))
        std::abort();
    const platform::Value list = platform::parsePropertyList(xml);
    if (!list)
        return 0;
    const std::optional<std::string> written = platform::serializePropertyList(list);
    if (!written || !fuzz::equalTakingNaNForNaN(platform::parsePropertyList(*written), list))
        std::abort();
    return 0;
}
