/*
 * A small option dialog with two text fields is built here to follow a value through saving and
 * loading. Both fields get the same text, but only one key is registered for enciphering, so the
 * plain field serves as the comparison. Each run creates a fresh sub-dialog from the stored
 * preferences, so what it shows has really been through the file.
 */
#include "core/cipher/EncipheredValues.h"
#include "folioset/dialogs/OptionDialog.h"
#include "tests/core/ui/ControlsFixture.h"

namespace test {
namespace {

using namespace folioset;

constexpr StringView kSecret = u"Secret";
constexpr StringView kPlain = u"Plain";
constexpr StringView kKeyInfo = u"CustomAESKeyInfo";

constexpr ControlTableEntry kTable[] = {
    {kField, ControlKind::EditText, kPlain},
    {kPassword, ControlKind::EditText, kSecret},
};
// Even an empty rule list needs its end mark.
const std::array kNoRules{EndRule()};
const OptionDialogDesign kDesign{
    .controls = kTable,
    .builtInRules = kNoRules,
    .onChangedItem = OptionDialogOnChangedItem,
    .usesPreferences = true,
};

Status CreateData(std::unique_ptr<Record>& data, PrintSession session)
{
    data = std::make_unique<OptionDialogData>(kDesign, session);
    return kNoError;
}

constexpr CoreDialogVTable kVTable{
    .CreateData = CreateData,
    .Open = Slot<OptionDialogOpen>,
    .Close = Slot<OptionDialogClose>,
    .OnOK = Slot<OptionDialogOnOK>,
    .SaveData = Slot<OptionDialogSaveData>,
    .LoadData = Slot<OptionDialogLoadData>,
};

class EncipheredField : public testing::Test {
protected:
    EncipheredField()
    {
        dialog.start();
        // Registering the key is what sets the secret field apart; the control table treats both
        // fields alike. It must wait until the dialog has started and its context can be used.
        dialog.context().encryptTargetKeys->append(kSecret);
    }

    /// Runs a new sub-dialog that has loaded the preference file.
    void run(const std::function<void(const Control& plain, const Control& secret)>& meanwhile) const
    {
        std::unique_ptr<CoreDialogData> sub;
        CoreDialogCreateDataArgument(sub, kControlsNib, kControlsWindow, kVTable, dialog.session());
        CoreDialogLoadData(*sub, stored(), DataKind::Preferences);
        // The work is queued before the dialog opens because the call below returns only once the
        // dialog is closed. The callback must therefore close it.
        platform::whenIdle([&] {
            meanwhile(FindPlugInControl(sub->window, kField), FindPlugInControl(sub->window, kPassword));
        });
        CoreDialogOpenArgument(*sub, 0, std::nullopt, dialog.session());
    }

    /// Types the text into both fields and confirms. Gives what is stored for the secret one.
    String enter(StringView text) const
    {
        // Return confirms the dialog, and only then is the file read for the result.
        run([&](const Control& plain, const Control& secret) {
            robot::replaceText(plain, text);
            robot::replaceText(secret, text);
            robot::pressKey(platform::key::kReturn);
        });
        return stored()[kSecret].string().value();
    }

    String loadedSecret() const
    {
        String shown;
        run([&](const Control&, const Control& secret) {
            // Text that cannot be read back gets a marker, so that it differs from any expected
            // text instead of ending the test. Escape leaves the file unchanged.
            shown = CopyEditTextPasswordCFString(secret).value_or(u"(unreadable)");
            robot::pressKey(platform::key::kEscape);
        });
        return shown;
    }

    void setAdministratorsKeyText(StringView text) const
    {
        // The key text is stored in encoded form, made with the dialog's own session, next to the
        // switch that enables it.
        printer.writeList(u"/Library/Preferences/trevalospren.printers.761.Sample.plist",
                          Dictionary{{u"CustomAESEnable", u"True"},
                                     {String(kKeyInfo), MyCFStringCreateCopyWithEncodeArgument(
                                                            kKeyInfo, text, {}, dialog.session())}});
    }

    Dictionary stored() const { return printer.readList(ScratchPrinter::kPreferences); }

    // The printer has to be declared before the dialog, which is constructed from one of its jobs.
    ScratchPrinter printer;
    DialogFixture dialog{printer.createJob(), fixturePlugIn()};
};

TEST_F(EncipheredField, IsSavedEncipheredAndLoadedBackWithAndWithoutAnAdministratorsKeyText)
{
    const String underBuiltInKey = enter(u"a+é");
    // The plain value is the UTF-8 bytes in hex: 61 for a, 2B for the plus sign and C3A9 for the
    // accented e.
    EXPECT_EQ(stored()[kPlain].string(), u"612BC3A9");
    // The same four bytes become 32 hex digits, that is 16 bytes, the size of one AES block.
    EXPECT_THAT(platform::toUtf8(underBuiltInKey), testing::MatchesRegex("[0-9A-F]{32}"));
    EXPECT_EQ(loadedSecret(), u"a+é");

    setAdministratorsKeyText(u"our own key text");
    // The value stored under the former key must no longer read as the text. After it is entered
    // again it differs in the file but loads correctly.
    EXPECT_NE(loadedSecret(), u"a+é");
    EXPECT_NE(enter(u"a+é"), underBuiltInKey);
    EXPECT_EQ(loadedSecret(), u"a+é");
}

} // namespace
} // namespace test
