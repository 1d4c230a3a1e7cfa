#pragma once

#include "platform/foundation/String.h"

#include <array>

// The plug-in model: a bundle's exported factory makes an instance, which is asked for interfaces by id.

namespace platform {

struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    static std::optional<Uuid> parse(StringView);
    /// Upper case, with hyphens and without braces.
    String toString() const;
    auto operator<=>(const Uuid&) const = default; // NOLINT(modernize-use-nullptr): misreads <=>
};

inline constexpr Uuid IUnknownUUID{{0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

using QueryResult = std::uint32_t;
inline constexpr QueryResult kQuerySucceeded = 0;
inline constexpr QueryResult kNoInterface = 0x80000004;
inline constexpr QueryResult kQueryUnexpected = 0x8000FFFF;

struct IUnknown;

struct IUnknownVTable {
    void* reserved;
    QueryResult (*QueryInterface)(IUnknown*, Uuid interfaceID, void** interface);
    std::int32_t (*AddRef)(IUnknown*);
    std::int32_t (*Release)(IUnknown*);
};

struct IUnknown {
    const IUnknownVTable* table;
};

/// Stands for the caller's allocator in a factory call. There is only the default one, which is null.
struct Allocator;
using PlugInFactory = IUnknown* (*)(const Allocator*, const Uuid* typeID);

void CFPlugInAddInstanceForFactory(const Uuid& factoryID);
void CFPlugInRemoveInstanceForFactory(const Uuid& factoryID);
int instanceCount(const Uuid& factoryID);

} // namespace platform
