// A stored value as a ticket or a preference file may hold it, deciphered under each cipher that a model
// can name. The first bytes pick the cipher, the key, the model, the setting's key and the administrator's
// key text; the rest is the stored text. It is also taken as a value, enciphered and deciphered again.

#include "core/cipher/EncipheredValues.h"

#include "core/plugin/Context.h"
#include "core/util/Strings.h"
#include "tests/support/ScratchPrinter.h"

#include <cstdlib>

namespace {

using namespace core;

constexpr std::int32_t kTypes[] = {0, 1, 2, 3};
constexpr std::int32_t kKeyIDs[] = {0, 30, 31, -1, 7};
constexpr std::int32_t kModelIDs[] = {0, 1};
/// The first two are enciphered.
constexpr StringView kKeys[] = {u"Secret", u"CustomAESKeyInfo", u"Plain"};
constexpr std::size_t kLongestKeyText = 64;
constexpr std::int32_t kDes = 2;

const PDEPluginVTable kNoOperations{};

/// One dialog for the whole run; only its cipher changes.
PDECoreContext& Dialog()
{
    static const test::ScratchPrinter scratch;
    static const std::unique_ptr<platform::PrintJob> job = scratch.createJob();
    static PDECoreContext* const context = [] {
        PDECoreContext* made = PDECoreCreateContext(u"Fuzz", kNoOperations);
        made->session = job->session();
        made->encryptTargetKeys = Array{kKeys[0], kKeys[1]};
        return made;
    }();
    return *context;
}

template <typename T, std::size_t size>
const T& Pick(const T (&table)[size], std::uint8_t byte)
{
    return table[byte % size];
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

/// Only DES drops what it fills up with.
String Expected(String value, std::int32_t type, StringView key)
{
    while (type == kDes && key != kKeys[2] && !value.empty() && value.back() == u'+')
        value.pop_back();
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::span<const std::uint8_t> input(data, size);
    const auto next = [&input] {
        const std::uint8_t byte = input.empty() ? 0 : input.front();
        input = input.subspan(input.empty() ? 0 : 1);
        return byte;
    };
    PDECoreContext& context = Dialog();
    context.encryptionType = Pick(kTypes, next());
    context.encryptionKeyID = Pick(kKeyIDs, next());
    context.encryptionModelID = Pick(kModelIDs, next());
    const StringView key = Pick(kKeys, next());
    // One more than the longest means none at all.
    const std::size_t keyTextChoice = next() % (kLongestKeyText + 2);
    const std::size_t keyTextBytes =
        keyTextChoice > kLongestKeyText ? 0 : std::min(keyTextChoice, input.size());
    const std::optional<String> keyText =
        keyTextChoice > kLongestKeyText
            ? std::nullopt
            : std::optional(platform::fromUtf8({reinterpret_cast<const char*>(input.data()), keyTextBytes}));
    input = input.subspan(keyTextBytes);
    const String text = platform::fromUtf8({reinterpret_cast<const char*>(input.data()), input.size()});

    MyCFStringCreateCopyWithDecodeArgument(key, text, keyText, context.session);

    const std::optional<String> stored =
        MyCFStringCreateCopyWithEncodeArgument(key, text, keyText, context.session);
    Require(stored.has_value());
    if (!stored->empty()) {
        const String value = UTF8CreateChangeEncodingStr(text).value();
        Require(MyCFStringCreateCopyWithDecodeArgument(key, *stored, keyText, context.session)
                == Expected(value, context.encryptionType, key));
    }

    // As the ticket keeps it: a long stored form also goes into numbered pieces beside the key.
    const Dictionary ticket;
    MyTicketSetKeyValueArgument(ticket, key, text, true, context.session);
    const std::optional<String> kept = ticket[key].string();
    Require(kept.has_value());
    MyCreateCopyKeyValueArgument(key, *kept, context.session);
    return 0;
}
