/*
 * Opens bundles that are written into a scratch printer, then looks them up by identifier, reads
 * their localized texts and asks for factories they cannot give.
 */
#include "platform/foundation/Bundle.h"

#include "platform/foundation/Files.h"
#include "tests/support/ScratchPrinter.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace platform;
using testing::HasSubstr;

TEST(Bundle, IsFoundByItsIdentifierInTheFolderOpenedLast)
{
    const ScratchPrinter scratch;
    EXPECT_FALSE(Bundle::open(realPath(u"/first")));
    for (const String folder : {u"/first", u"/second"}) {
        scratch.writeList(folder + u"/Info.plist", Dictionary{{u"CFBundleIdentifier", u"test.twice"}});
        scratch.writeList(folder + u"/Resources/Words.strings", Dictionary{{u"where", folder}});
        // Both folders carry the same identifier, and the text under "where" is the folder's own
        // path, so the answer shows which of the two was found.
        ASSERT_TRUE(Bundle::open(realPath(folder)));
        EXPECT_EQ(Bundle::find(u"test.twice")->localizedString(u"where", u"Words"), folder);
    }
    EXPECT_FALSE(Bundle::find(u"test.twice")->localizedString(u"where", u"Missing"));
}

TEST(Bundle, SaysWhyItHasNoFactory)
{
    const String type = u"AAAAAAAA-0000-0000-0000-000000000001";
    const ScratchPrinter scratch;
    scratch.writeList(
        u"/broken/Info.plist",
        Dictionary{
            {u"CFBundleIdentifier", u"test.broken"},
            {u"CFBundleExecutable", u"Broken.so"},
            {u"CFPlugInTypes", Dictionary{{type, Array{u"bbbbbbbb-0000-0000-0000-000000000002"}}}},
            {u"CFPlugInFactories", Dictionary{{u"BBBBBBBB-0000-0000-0000-000000000002", u"Factory"}}},
        });
    const std::shared_ptr<Bundle> bundle = Bundle::open(realPath(u"/broken"));

    std::string reason;
    // This type is not in the bundle's list. The other one is, with its factory in lower case here
    // and in upper case there, so the second attempt reaches the missing library only if case is
    // ignored.
    EXPECT_FALSE(bundle->loadFactory(IUnknownUUID, reason));
    EXPECT_THAT(reason, HasSubstr("no factory"));
    EXPECT_FALSE(bundle->loadFactory(Uuid::parse(type).value(), reason));
    EXPECT_THAT(reason, HasSubstr("Broken.so"));
}

} // namespace
} // namespace test
