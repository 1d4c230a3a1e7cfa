/*
 * Brings the icons and the pages-per-sheet label under the job preview in line with the view's
 * settings. IconViewUpdate asks the namer of each slot for an icon and loads the file only when
 * its path differs from the one remembered in the view.
 */
#include "core/plugin/Accessors.h"
#include "core/plugin/Module.h"
#include "core/preview/ByCode.h"
#include "core/preview/ImageFiles.h"
#include "core/preview/PaperView.h"
#include "core/ui/ControlText.h"

namespace core {

namespace {

void UpdateIcon(PaperViewData& view, std::size_t slot)
{
    const IconDefEntry& row = iconDef[slot];
    const IconName icon = row.namer(view.settings);
    view.icons[slot].setVisible(icon.has_value());
    // The remembered path is left as it is, so the same icon can come back later without being
    // loaded again.
    if (!icon)
        return;

    // A file is tried once, also one that cannot be read.
    const String path = IconPath(row, *icon);
    if (platform::equalIgnoringCase(path, view.iconPaths[slot]))
        return;
    view.iconPaths[slot] = path;
    ShowIconFile(platform::Url::fromPath(path), icon->type, view.icons[slot]);
}

std::optional<String> NupLabel(const PreviewSettings& settings)
{
    const OptionalText key = ByCode<StringView>(
        settings.pagesPerSheet,
        {{2, u"icon2in1"}, {4, u"icon4in1"}, {6, u"icon6in1"}, {9, u"icon9in1"}, {16, u"icon16in1"}});
    if (!key || !settings.nupOK || !settings.layoutOK)
        return std::nullopt;
    return FindLocalized(*key, StringTable::Core);
}

} // namespace

void IconViewUpdate(PaperViewData& view)
{
    if (!PDECoreIsInitializedArgument(view.session))
        return;
    for (std::size_t slot = 0; slot < kIconCount; ++slot)
        UpdateIcon(view, slot);

    const std::optional<String> label = NupLabel(view.settings);
    // The text is set before the label is made visible, so an outdated label does not appear
    // first.
    if (label)
        SetStaticTextCFString(view.nupLabelText, *label, Redraw::Yes);
    view.nupLabelText.setVisible(label.has_value());
}

} // namespace core
