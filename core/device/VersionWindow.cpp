#include "core/device/VersionWindow.h"

#include "core/device/PpdVersion.h"
#include "core/plugin/Module.h"
#include "core/ppd/PpdLookups.h"
#include "core/util/Lookups.h"
#include "platform/toolbox/Events.h"

namespace core {

namespace {

constexpr StringView kExtensionVersion = u"1.0.3";
constexpr const char16_t* kPictureSubfolder = u"ver/";

constexpr std::int32_t kPicture = 5100;
constexpr std::int32_t kPrinterName = 5110;
constexpr std::int32_t kExtensionVersionText = 5112;
constexpr std::int32_t kPpdVersionText = 5114;
constexpr std::int32_t kCopyright1 = 5116;
constexpr std::int32_t kCopyright2 = 5117;
constexpr std::int32_t kCopyright3 = 5118;

constexpr ControlTableEntry kDeviceControlVersionWindowTable[] = {
    {kPicture, ControlKind::Picture},       {kPrinterName, ControlKind::StaticText},
    {5111, ControlKind::StaticText},        {kExtensionVersionText, ControlKind::StaticText},
    {5113, ControlKind::StaticText},        {kPpdVersionText, ControlKind::StaticText},
    {kCopyright1, ControlKind::StaticText}, {kCopyright2, ControlKind::StaticText},
    {kCopyright3, ControlKind::StaticText}, {5120, ControlKind::Separator},
    {5130, ControlKind::PushButton},
};

Status DeviceViewEmbedControlsVersionWindow(DeviceViewData& view)
{
    if (view.versionDialogType == VersionDialogType::None)
        return kFailed;
    const StringView layout = view.versionDialogType == VersionDialogType::Layout1M ? u"Ver" : u"Ver2";
    return CreateDeviceWindow(view.version, layout, kDeviceControlVersionWindowTable);
}

Status DeviceViewVersionWindowEventHandler(DeviceViewData& view, const Event& event)
{
    if (!IsCloseCommand(event.get(platform::parameter::kCommand).value_or(0)))
        return kEventNotHandled;
    DeviceViewCloseVersionWindow(view);
    return kNoError;
}

Status DeviceViewVersionWindowPictImageEventHandler(const DeviceViewData& view, const Event& event)
{
    std::vector<platform::Url> layers;
    if (const std::optional<String> name = StringAt(DictionaryAt(view.printerInfo, u"Version"), u"Pict"))
        layers.push_back(platform::Url::fromPath(view.pictureFolder + kPictureSubfolder + *name));
    return DrawDevicePicture(event, kPicture, layers);
}

} // namespace

Status DeviceViewOpenVersionWindow(DeviceViewData& view)
{
    if (DeviceViewIsVersionWindowOpen(view))
        return kFailed;
    if (const Status status = DeviceViewEmbedControlsVersionWindow(view); status != kNoError)
        return status;
    InstallDeviceHandlers(view.version, std::bind_front(DeviceViewVersionWindowEventHandler, std::ref(view)),
                          kPicture,
                          std::bind_front(DeviceViewVersionWindowPictImageEventHandler, std::ref(view)));
    PresentDeviceWindow(view.version, view.session);
    DeviceViewUpdateVersionWindow(view);
    return kNoError;
}

void DeviceViewUpdateVersionWindow(const DeviceViewData& view)
{
    const DeviceWindow& window = view.version;
    window.setText(kPrinterName, CreateNickNameCFStringFromPPDArgument(view.session));
    window.setText(kExtensionVersionText, kExtensionVersion);
    window.setText(kPpdVersionText, GetPpdVersionArgument(view.session));
    window.setText(kCopyright1, FindLocalized(u"CopyRight1", StringTable::Core));
    window.setText(kCopyright2, FindLocalized(u"CopyRight2", StringTable::Core));
    window.setText(kCopyright3, FindLocalized(u"CopyRight3", StringTable::Core));
}

void DeviceViewCloseVersionWindow(DeviceViewData& view)
{
    CloseDeviceWindow(view.version, view.session);
}

bool DeviceViewIsVersionWindowOpen(const DeviceViewData& view)
{
    return static_cast<bool>(view.version.window);
}

} // namespace core
