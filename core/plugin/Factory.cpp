/*
 * Hands the host a reference-counted object for a plug-in type, through which it can then ask for
 * the dialog extension itself. CorePluginFactory first stores the bundle's name, ID and operation
 * table in globals, because the bundle lookup and the later dialog calls read them. It then finds
 * the factory's ID in the bundle's info and registers one instance under it.
 * MyIUnknownQueryInterface creates the extension record, and the last MyIUnknownRelease undoes the
 * registration.
 */
#include "core/plugin/Boundary.h"
#include "core/plugin/ModuleState.h"
#include "core/util/Lookups.h"

namespace core {

namespace {

using platform::IUnknown;
using platform::QueryResult;
using platform::Uuid;

constexpr StringView kPlugInTypesKey = u"CFPlugInTypes";

struct MyIUnknownInstance : IUnknown {
    std::int32_t refCount = 1;
    Uuid factoryID;
};

std::int32_t MyIUnknownRetain(IUnknown* unknown)
{
    return unknown ? ++static_cast<MyIUnknownInstance*>(unknown)->refCount : 1;
}

std::int32_t MyIUnknownRelease(IUnknown* unknown)
{
    auto* instance = static_cast<MyIUnknownInstance*>(unknown);
    if (!instance)
        return 0;
    const std::int32_t count = --instance->refCount;
    if (count == 0) {
        // The ID is read out of the instance, so this has to come before the delete. It balances
        // CFPlugInAddInstanceForFactory in CorePluginFactory.
        platform::CFPlugInRemoveInstanceForFactory(instance->factoryID);
        delete instance;
    }
    return count;
}

QueryResult MyIUnknownQueryInterface(IUnknown* instance, Uuid interfaceID, void** interface)
{
    return OrWithoutMemory(platform::kQueryUnexpected, [&] {
        // Each such query makes a separate record with its own count, starting at 1, so this
        // object's count stays as it is.
        if (interfaceID == Uuid::parse(platform::kDialogExtensionInterfaceID)) {
            *interface = CreatePDEPlugInInstance();
            return platform::kQuerySucceeded;
        }
        if (interfaceID == platform::IUnknownUUID) {
            // The caller gets a further reference to the same object and owes a release for it.
            MyIUnknownRetain(instance);
            *interface = instance;
            return platform::kQuerySucceeded;
        }
        *interface = nullptr;
        return platform::kNoInterface;
    });
}

constexpr platform::IUnknownVTable sMyIUnknownVTable{
    .QueryInterface = MyIUnknownQueryInterface,
    .AddRef = MyIUnknownRetain,
    .Release = MyIUnknownRelease,
};

/// The first factory that the bundle lists for the type.
std::optional<Uuid> FactoryID(const platform::Bundle& bundle, const Uuid& typeID)
{
    const auto factories = ArrayAt(bundle.info()[kPlugInTypesKey], typeID.toString());
    const auto first = CFArrayGetValueAtIndexWithType(factories, 0, TypeCode::String).string();
    return first ? Uuid::parse(*first) : std::nullopt;
}

} // namespace

IUnknown* CorePluginFactory(const platform::Allocator*, const Uuid* typeID, StringView name,
                            StringView bundleID, const PDEPluginVTable& operations) noexcept
{
    globalBundleName = name;
    globalBundleID = bundleID;
    globalVTable = &operations;

    return OrWithoutMemory<IUnknown*>(nullptr, [&]() -> IUnknown* {
        const platform::Bundle* bundle = PDECoreRetainBundle();
        const auto factoryID = bundle && typeID ? FactoryID(*bundle, *typeID) : std::nullopt;
        if (!factoryID)
            return nullptr;
        auto instance = std::make_unique<MyIUnknownInstance>();
        instance->table = &sMyIUnknownVTable;
        instance->factoryID = *factoryID;
        // Comes after the allocation, so that running out of memory there leaves no registration
        // behind.
        platform::CFPlugInAddInstanceForFactory(*factoryID);
        return instance.release();
    });
}

} // namespace core
