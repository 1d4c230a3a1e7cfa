/*
 * Reads and writes the preference files kept per model and print queue, one for the user and one
 * machine-wide, and detects when another dialog has saved them. Both kinds run through the same
 * helpers, which take a PreferenceFile to find the path and the stamp. A write puts its stamp into
 * the file and the session's context; a file whose stamp is later than the context's counts as
 * updated, until a sync call takes that stamp over.
 */
#include "core/settings/Preferences.h"

#include "core/plugin/Context.h"
#include "core/settings/PropertyListFiles.h"
#include "core/util/Lookups.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/System.h"

#include <algorithm>

namespace core {

namespace {

constexpr StringView kAdminPreferencesFolder = u"/Library/Preferences";
constexpr StringView kTimeStampKey = u"LastUpdated";

/// The two things in which the user's file and the machine-wide one differ.
struct PreferenceFile {
    std::optional<String> (*path)(StringView modelKey, StringView queueID);
    // A pointer to member, so context->*file.stamp reaches this file's stamp in whichever
    // session's context is at hand.
    std::uint32_t PDECoreContext::*stamp;
};
constexpr PreferenceFile kUserFile{CreateUserPListPathString, &PDECoreContext::userPListStamp};
constexpr PreferenceFile kAdminFile{CreateAdminPListPathString, &PDECoreContext::adminPListStamp};

std::optional<String> PathIn(StringView folder, StringView modelKey, StringView queueID)
{
    // A slash would split the file name and lead into another folder, so such a queue gets no
    // path. Otherwise model M and queue Q give a name ending in ".M.Q.plist".
    if (queueID.find(u'/') != StringView::npos)
        return std::nullopt;
    return platform::format(u"%@/%@.%@.%@.plist", {folder, kPreferenceFilePrefix, modelKey, queueID});
}

std::optional<String> PathOf(const PreferenceFile& file, PrintSession session)
{
    const OptionalText modelKey = PDECoreGetPPDProductNameArgument(session);
    const OptionalText queueID = PDECoreGetPrintQueueNameArgument(session);
    // Both names are needed for a path; if either is missing, reads come back empty and writes
    // return false.
    return modelKey && queueID ? file.path(*modelKey, *queueID) : std::nullopt;
}

// No path and a file that cannot be read both give an empty dictionary, so callers cannot tell
// them from a file without entries.
Dictionary Read(const std::optional<String>& path)
{
    return path ? MyPListCreateDictionaryMutableFromPath(*path).value_or(Dictionary()) : Dictionary();
}

// The plug-in's name is part of the key, so plug-ins that share a file each keep a stamp of their
// own.
String TimeStampKey(const PDECoreContext& context)
{
    return platform::format(u"%@.%@", {kTimeStampKey, context.pluginName});
}

std::uint32_t StampIn(const PreferenceFile& file, PrintSession session)
{
    return GetTimeStampFromDictionary(session, Read(PathOf(file, session)));
}

// Nothing is merged with the file's entries here, so those that are to survive must already be in
// the content. The stamp is set on the caller's dictionary itself. If the file holds stamp 1000
// and the clock also says 1000, the new stamp is 1001.
bool Write(const PreferenceFile& file, PrintSession session, const Dictionary& content)
{
    PDECoreContext* context = PDECoreGetContextArgument(session);
    if (!context)
        return false;
    // Later than the file's own stamp, also within the second of the last write: a dialog that read that one
    // would otherwise never see this one, and its next save could undo it.
    context->*file.stamp = std::max(platform::secondsSince1904(), StampIn(file, session) + 1);
    // The file holds the stamp's 32 bits as a signed number, which has been negative since 1972.
    content.set(TimeStampKey(*context), static_cast<std::int32_t>(context->*file.stamp));

    const std::optional<String> path = PathOf(file, session);
    return path && WriteDictionaryToPlistFile(content, *path);
}

bool IsUpdated(const PreferenceFile& file, PrintSession session)
{
    const PDECoreContext* context = PDECoreGetContextArgument(session);
    // Strictly later, so a dialog's own save, with the same stamp in both places, is no update. A
    // missing file reads as 0 and is never later.
    return context && StampIn(file, session) > context->*file.stamp;
}

// Makes the file's present stamp the known one. Without a context there is nothing to store, and
// the result is 0.
std::uint32_t SyncStamp(const PreferenceFile& file, PrintSession session)
{
    const std::uint32_t stamp = StampIn(file, session);
    if (PDECoreContext* context = PDECoreGetContextArgument(session))
        context->*file.stamp = stamp;
    return stamp;
}

} // namespace

std::uint32_t GetTimeStampFromDictionary(PrintSession session, const Dictionary& content)
{
    const PDECoreContext* context = PDECoreGetContextArgument(session);
    // Undoes the signed storage of Write: a stored -1 becomes 4294967295 again, so that stamps
    // compare in order of time. A missing stamp gives 0, which is earlier than any that Write
    // sets.
    return context ? static_cast<std::uint32_t>(Int32At(content, TimeStampKey(*context)).value_or(0)) : 0;
}

std::optional<String> CreateUserPListPathString(StringView modelKey, StringView queueID)
{
    // The folder lookup can fail, which ends like a refused queue name: no path.
    const Result<String> folder = platform::findPreferencesFolder();
    return folder ? PathIn(*folder, modelKey, queueID) : std::nullopt;
}

// Takes the names directly, for callers without a session; the variant below gets them from the
// session.
UserPList CreateUserPListDictionary(StringView modelKey, StringView queueID)
{
    return Read(CreateUserPListPathString(modelKey, queueID));
}

UserPList CreateUserPListDictionaryArgument(PrintSession session)
{
    return Read(PathOf(kUserFile, session));
}

// False when the session has no context, when no path can be formed or when writing the file
// fails.
bool WriteUserPlistDictionaryArgument(PrintSession session, const UserPList& content)
{
    return Write(kUserFile, session, content);
}

std::uint32_t GetTimeStampFromUserPList(PrintSession session)
{
    return StampIn(kUserFile, session);
}

bool PDECoreIsUserPListUpdated(PrintSession session)
{
    return IsUpdated(kUserFile, session);
}

// Call it to mark the file's current state as seen; PDECoreIsUserPListUpdated then stays false
// until a later stamp is saved.
std::uint32_t PDECoreSyncUserPListTimeStamp(PrintSession session)
{
    return SyncStamp(kUserFile, session);
}

// The folder is fixed, so a slash in the queue's name is the one case without a path.
std::optional<String> CreateAdminPListPathString(StringView modelKey, StringView queueID)
{
    return PathIn(kAdminPreferencesFolder, modelKey, queueID);
}

AdminPList CreateAdminPListDictionary(StringView modelKey, StringView queueID)
{
    return Read(CreateAdminPListPathString(modelKey, queueID));
}

AdminPList CreateAdminPListDictionaryArgument(PrintSession session)
{
    return Read(PathOf(kAdminFile, session));
}

bool IsAdminPListWritable(StringView modelKey, StringView queueID)
{
    const std::optional<String> path = CreateAdminPListPathString(modelKey, queueID);
    return path && platform::canWriteFile(*path);
}

// Does not ask IsAdminPListWritable first, so a caller has to check that itself or go by the
// result.
bool WriteAdminPlistDictionaryArgument(PrintSession session, const AdminPList& content)
{
    return Write(kAdminFile, session, content);
}

std::uint32_t GetTimeStampFromAdminPList(PrintSession session)
{
    return StampIn(kAdminFile, session);
}

bool PDECoreIsAdminPListUpdated(PrintSession session)
{
    return IsUpdated(kAdminFile, session);
}

std::uint32_t PDECoreSyncAdminPListTimeStamp(PrintSession session)
{
    return SyncStamp(kAdminFile, session);
}

} // namespace core
