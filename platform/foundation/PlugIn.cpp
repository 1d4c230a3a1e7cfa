/*
 * Converts UUIDs between text and bytes through QUuid, and counts plug-in instances by factory.
 * The count is the number of equal entries in one unlocked multiset for the process, so each add
 * needs its own remove.
 */
#include "platform/foundation/PlugIn.h"

#include <QUuid>

#include <algorithm>
#include <set>

namespace platform {

namespace {

std::multiset<Uuid>& instances()
{
    static std::multiset<Uuid> factories;
    return factories;
}

} // namespace

std::optional<Uuid> Uuid::parse(StringView text)
{
    const QUuid parsed = QUuid::fromString(QStringView(text));
    // Null stands both for malformed text and for the UUID of zeros, so neither parses.
    if (parsed.isNull())
        return std::nullopt;
    Uuid uuid;
    std::ranges::copy(parsed.toRfc4122(), uuid.bytes.begin());
    return uuid;
}

String Uuid::toString() const
{
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces).toUpper().toStdU16String();
}

void CFPlugInAddInstanceForFactory(const Uuid& factoryID)
{
    instances().insert(factoryID);
}

void CFPlugInRemoveInstanceForFactory(const Uuid& factoryID)
{
    // Takes out one entry, where erase would drop all equal ones; an unknown factory changes
    // nothing.
    instances().extract(factoryID);
}

int instanceCount(const Uuid& factoryID)
{
    return static_cast<int>(instances().count(factoryID));
}

} // namespace platform
