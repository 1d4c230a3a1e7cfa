/*
 * Uses the plug-in as a host does, through its factory and function tables, and checks reference
 * counts, context slots and failures at that boundary. An instance, the interface record obtained
 * from it and a dialog's context each have their own lifetime, and the tests end them in different
 * orders to show that none depends on another by accident.
 */
#include "tests/core/plugin/RecordedDialog.h"

#include <list>

namespace test {
namespace {

using namespace platform;

using Interface = RecordedDialog;

const Uuid kTypeID = Uuid::parse(kDialogExtensionTypeID).value();
const Uuid kInterfaceID = Uuid::parse(kDialogExtensionInterfaceID).value();
const Uuid kFactoryID = Uuid::parse(u"7D41C6E2-90B3-4A58-B1F7-2C08E5A3D9F0").value();

TEST_F(Interface, AnInstanceIsRegisteredUntilItsLastRelease)
{
    // The fixture's dialog may hold instances of its own, so the counts are compared with this
    // start value.
    const int others = instanceCount(kFactoryID);
    EXPECT_EQ(plugIn().factory(nullptr, &kInterfaceID), nullptr) << "the bundle lists no such type";
    IUnknown* instance = plugIn().factory(nullptr, &kTypeID);

    void* answer = nullptr;
    // A successful query adds a reference, which is why two releases follow. The failed one below
    // adds none and clears the answer.
    EXPECT_EQ(instance->table->QueryInterface(instance, IUnknownUUID, &answer), kQuerySucceeded);
    EXPECT_EQ(answer, instance);
    EXPECT_EQ(instance->table->QueryInterface(instance, kTypeID, &answer), kNoInterface);
    EXPECT_EQ(answer, nullptr);

    EXPECT_EQ(instance->table->Release(instance), 1);
    EXPECT_EQ(instanceCount(kFactoryID), others + 1);
    EXPECT_EQ(instance->table->Release(instance), 0);
    EXPECT_EQ(instanceCount(kFactoryID), others);
}

TEST_F(Interface, AnInterfaceRecordOutlivesItsInstanceAndCountsItsOwnReferences)
{
    IUnknown* instance = plugIn().factory(nullptr, &kTypeID);
    void* answer = nullptr;
    ASSERT_EQ(instance->table->QueryInterface(instance, kInterfaceID, &answer), kQuerySucceeded);
    instance->table->Release(instance);

    auto* first = static_cast<DialogExtension*>(answer);
    auto* second = first;
    const DialogExtensionVTable& table = *first->table;
    table.Retain(first);
    // Of the two references one is left, held by second. Release clears the pointer it is given,
    // and releasing that null pointer again changes nothing.
    table.Release(&first);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(table.Release(&first), kNoError);

    ExtensionAPIVersion version;
    second->table->GetAPIVersion(second, version);
    EXPECT_EQ(version.baseMajor, 1U);
    table.Release(&second);
}

TEST_F(Interface, TenDialogsAtOnceAndTheLowestFreeSlotIsTakenAgain)
{
    dialog.start();
    std::list<DialogFixture> others;
    // The fixture's dialog has slot 0, so these fill slots 1 to kMaxContexts - 1 and the next
    // dialog finds none free.
    for (int slot = 1; slot < kMaxContexts; ++slot) {
        others.emplace_back(printer.createJob(), plugIn()).start();
        EXPECT_EQ(PDECoreGetContextIndexArgument(others.back().session()), slot);
    }
    EXPECT_EQ(DialogFixture(printer.createJob(), plugIn()).prologueStatus(), kExtensionTakesNoPart);

    // Frees the highest slot and slot 1, so the new dialog has a choice and must take the lower.
    others.pop_back();
    others.pop_front();
    DialogFixture next(printer.createJob(), plugIn());
    next.start();
    EXPECT_EQ(PDECoreGetContextIndexArgument(next.session()), 1);
    EXPECT_EQ(PDECoreGetContextArgument(dialog.session()), &dialog.context());
}

TEST_F(Interface, TerminateFreesAContextThatNeverGotASession)
{
    // One round more than there are slots: if each round kept its slot, the last would fail.
    for (int round = 0; round <= kMaxContexts; ++round)
        ASSERT_EQ(DialogFixture(printer.createJob(), plugIn()).prologueStatus(), kNoError) << round;
    EXPECT_EQ(PDECoreGetContextArgument({}), nullptr);
    EXPECT_EQ(Localized(u"Fixture_Title", StringTable::Localizable), u"Fixture pane")
        << "the dialog that is left takes the bundle again";
}

TEST_F(Interface, MemoryExhaustionEndsAtTheInterface)
{
    dialog.start();
    // The return type has to be written out, since a body that only throws would give void. Even
    // when Release throws, terminate must succeed and free the slot.
    answers["Save ticket"] = answers["Release"] = []() -> Status { throw std::bad_alloc(); };
    EXPECT_EQ(dialog.save(), kOutOfMemory);
    EXPECT_EQ(dialog.terminate(), kNoError);
    EXPECT_EQ(PDECoreGetContextByIndex(0), nullptr);
}

} // namespace
} // namespace test
