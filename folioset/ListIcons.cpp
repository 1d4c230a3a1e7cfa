/*
 * Registers a list's icon from its file, once its type and the length of its path have been
 * checked.
 */
#include "folioset/ListIcons.h"

#include "core/plugin/Module.h"

namespace folioset {

std::optional<platform::Icon> GetFLIconRefArgument(const IconFile& icon)
{
    constexpr std::size_t kMaxPathBytes = 127;

    if (icon.type < kFirstListIconType || icon.type > kLastListIconType)
        return std::nullopt;
    const String path = icon.path();
    // Only the success of the encoding counts; the URL is made from the unencoded string.
    if (!platform::encode(path, platform::Encoding::Utf8, kMaxPathBytes))
        return std::nullopt;
    return MyRegisterIconRefFromURL(PlugInSignature, icon.type, platform::Url::fromPath(path));
}

} // namespace folioset
