#pragma once

#include "core/util/Types.h"

// The preference files of one model and queue: the user's, which both extensions and all their dialogs
// read and write whole, and the machine-wide one. Each plug-in stamps a file when it writes it, by which an
// open dialog notices another one's change.

namespace core {

/// A preference file's content; empty when the file is missing or unreadable.
using UserPList = Dictionary;
using AdminPList = Dictionary;

/// How the name of every preference file begins. The model key and the queue id follow, after dots.
inline constexpr StringView kPreferenceFilePrefix = u"trevalospren.printers";

/// None without a Preferences folder, and for a queue id that would lead out of it.
std::optional<String> CreateUserPListPathString(StringView modelKey, StringView queueID);
UserPList CreateUserPListDictionary(StringView modelKey, StringView queueID);
UserPList CreateUserPListDictionaryArgument(PrintSession);
/// Stamps the dictionary and writes it.
bool WriteUserPlistDictionaryArgument(PrintSession, const UserPList&);

std::uint32_t GetTimeStampFromDictionary(PrintSession, const Dictionary&);
std::uint32_t GetTimeStampFromUserPList(PrintSession);
/// Whether the file was written since this dialog last read or wrote it.
bool PDECoreIsUserPListUpdated(PrintSession);
std::uint32_t PDECoreSyncUserPListTimeStamp(PrintSession);

std::optional<String> CreateAdminPListPathString(StringView modelKey, StringView queueID);
AdminPList CreateAdminPListDictionary(StringView modelKey, StringView queueID);
AdminPList CreateAdminPListDictionaryArgument(PrintSession);
bool IsAdminPListWritable(StringView modelKey, StringView queueID);
bool WriteAdminPlistDictionaryArgument(PrintSession, const AdminPList&);

std::uint32_t GetTimeStampFromAdminPList(PrintSession);
bool PDECoreIsAdminPListUpdated(PrintSession);
std::uint32_t PDECoreSyncAdminPListTimeStamp(PrintSession);

} // namespace core
