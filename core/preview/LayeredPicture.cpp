/*
 * Fills a preview's picture control from a stack of image files. AttachPicture stores session and
 * control in the view and installs the draw handler; RebuildLayers turns the current settings into
 * file URLs and loaded images; DrawLayers paints those kept images on a draw event, so drawing
 * needs no file lookup.
 */
#include "core/preview/LayeredPicture.h"

#include "core/ppd/Keywords.h"
#include "core/preview/ImageFiles.h"
#include "platform/toolbox/Events.h"

namespace core {

void AttachPicture(PaperViewData& view, PrintSession session, const Control& picture, DrawHandler handler)
{
    view.session = session;
    view.settings = {};
    SetupPPDUIOptionWithCFKey(view.pageSizeOption, GetPPDReference(session), keyword::kPageSize);
    view.picture = picture;
    // The handler holds the view by reference, so drawHandlerRef must be removed before the view
    // goes away.
    view.drawHandlerRef = picture.installHandler(
        {platform::event::kControlDraw},
        [&view, handler](platform::HandlerCall&, Event& event) { return handler(event, view); });
}

void RebuildLayers(PaperViewData& view, const LayerTable& layers)
{
    if (!view.picture)
        return;
    bool changed = false;
    for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
        std::optional<platform::Url> file;
        if (const auto path = LayerPath(layers[layer], view.settings))
            file = platform::Url::fromPath(*path);
        // Compared before the slot is overwritten. A layer that appears or drops out counts as
        // well, since an empty optional differs from any URL.
        changed = changed || file != view.layerURLs[layer];
        view.layerImages[layer] = file ? MyCreateImageFromURL(*file) : std::nullopt;
        view.layerURLs[layer] = std::move(file);
    }
    if (changed && view.picture.isVisible())
        view.picture.redraw();
}

Status DrawLayers(const Event& event, const PaperViewData& view, std::int32_t pictureID)
{
    const Control control = event.get(platform::parameter::kControl).value_or(Control());
    platform::Canvas* canvas = event.get(platform::parameter::kCanvas).value_or(nullptr);
    if (!canvas || control.id().id != pictureID)
        return kEventNotHandled;

    const platform::DrawRect rect = MyGetControlCGRect(control.window(), control);
    // Array order is painting order: later layers cover earlier ones.
    for (const auto& image : view.layerImages) {
        if (image)
            canvas->draw(rect, *image);
    }
    DimUnlessUsable(*canvas, rect, control);
    return kEventNotHandled;
}

} // namespace core
