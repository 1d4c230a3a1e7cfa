// The customization, through each reading that the core offers the plug-ins: the whole list, the entry of the
// session's plug-in, the timeouts, the custom paper ranges and every field's text-entry rule. The random
// walks open whole dialogs on damaged lists; this goes faster and so much further.

#include "core/settings/Customization.h"

#include "tests/fuzz/ScratchSession.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace core;
    const PrintSession session = fuzz::scratchDialog().session();
    fuzz::writeInput(test::ScratchPrinter::kCustomization, data, size);

    (void)MyPListCreateRootDictionary();
    (void)GetSnmpTimeoutCountArgument(session);
    (void)GetSnmpTimeoutArgument(session);
    (void)GetBonjorTimeoutArgument(session);
    (void)CreateCustomPaperListArgument(session);
    const std::optional<EntryPList> entry = MyEntryPListCreateCustomDictionaryArgument(session);
    for (const auto& [groupKey, group] : entry.value_or(Dictionary())) {
        for (const auto& [controlKey, control] : group.dictionary().value_or(Dictionary())) {
            if (control.dictionary() && (*control.dictionary())[kTextInfoKey])
                (void)GetCustomInfoTextLength(session, groupKey, controlKey);
        }
    }
    return 0;
}
