#include "core/settings/PropertyListFiles.h"

#include "platform/foundation/Files.h"
#include "platform/foundation/PropertyList.h"

namespace core {

Value MyPListCreateFromPathString(StringView path)
{
    return MyPListCreateFromPathString(path, {});
}

Value MyPListCreateFromPathString(StringView path, std::initializer_list<StringView> keys)
{
    const std::optional<std::string> xml = platform::readFile(path);
    return xml ? platform::parsePropertyList(*xml, keys) : Value();
}

std::optional<Dictionary> MyPListCreateDictionaryMutableFromPath(StringView path)
{
    return MyPListCreateFromPathString(path).dictionary();
}

std::optional<const Dictionary> MyPListCreateDictionaryFromPath(StringView path)
{
    return MyPListCreateDictionaryMutableFromPath(path);
}

bool WriteDictionaryToPlistFile(const Dictionary& dictionary, StringView path)
{
    const std::optional<std::string> xml = platform::serializePropertyList(dictionary);
    return xml && platform::replaceFile(path, *xml);
}

void CFDictionaryMapToDictionary(const Dictionary& source, const Dictionary& destination)
{
    for (const auto& [key, value] : source) {
        if (value.type() == Value::Type::String)
            destination.set(key, value);
    }
}

} // namespace core
