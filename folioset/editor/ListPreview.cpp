/*
 * Draws the sheets of the selected row in the editor. Initialization attaches the draw handler and
 * reads the body's settings. An update starts again from those settings, lays the selected row's
 * differences over them, and rebuilds the layers when the resulting sheet differs from the one
 * cached in the plug-in's context.
 */
#include "folioset/editor/ListPreview.h"

#include "core/plugin/Module.h"
#include "core/preview/LayeredPicture.h"
#include "core/ui/ControlText.h"
#include "folioset/PluginContext.h"
#include "folioset/editor/EditorTable.h"

namespace folioset {

namespace {

constexpr LayerRules kListRules{
    .combinationCountsPages = false,
    .combinationHasBorders = false,
    .bookletMustFitSheet = false,
};

constexpr LayerNamer LEDrawLayerBack = NamerFor<BackgroundLayerName, kListRules>;
constexpr LayerNamer LEDrawLayerBase = NamerFor<BaseLayerName, kListRules>;
constexpr LayerNamer LEDrawLayerPrint = NamerFor<PrintLayerName, kListRules>;
constexpr LayerNamer LEDrawLayerPoster = NamerFor<PosterLayerName, kListRules>;
constexpr LayerNamer LEDrawLayerBorder1 = NamerFor<SingleBorderLayerName, kListRules>;
constexpr LayerNamer LEDrawLayerBorder2 = NamerFor<DoubleBorderLayerName, kListRules>;
constexpr LayerNamer LEDrawLayerDuplex = NamerFor<DuplexLayerName, kListRules>;
constexpr LayerNamer LEDrawLayerBind = NamerFor<BindingLayerName, kListRules>;
constexpr LayerNamer LEDrawLayerPunch = NamerFor<PunchLayerName, kListRules>;
constexpr LayerNamer LEDrawLayerStaple = NamerFor<StapleLayerName, kListRules>;

Status LEPaperViewControlDrawEvent(const Event& event, const PaperViewData& preview)
{
    return DrawLayers(event, preview, editor::kPreviewPicture);
}

/// The body's settings.
void GetCorePaperViewInfo(PaperViewData& preview)
{
    ReadSheetSettings(preview.settings, preview.session);
    // The settings object is reused from row to row, so this keeps a blank sheet from an earlier
    // row out of a body row's picture.
    preview.settings.blankPage = false;
}

// The initializer is positional and must follow the member order of RowSheet. Swapping the two
// option numbers would still compile and show the wrong finishing.
RowSheet SheetOf(const PreviewSettings& settings)
{
    return {settings.duplex, settings.punch,        settings.punchOption,
            settings.staple, settings.stapleOption, settings.blankPage};
}

// Writes the same six fields that SheetOf reads. A field added to RowSheet has to go into both, or
// the cache comparison in the update would miss its changes.
void Apply(const RowSheet& sheet, PreviewSettings& settings)
{
    settings.duplex = sheet.duplex;
    settings.punch = sheet.punch;
    settings.punchOption = sheet.punchOption;
    settings.staple = sheet.staple;
    settings.stapleOption = sheet.stapleOption;
    settings.blankPage = sheet.blankPage;
}

void FollowSelectedRow(const Window& window, FoliosetPluginContext& context, PaperViewData& preview)
{
    const platform::DataBrowser browser(FindPlugInControl(window, editor::kRowBrowser));
    const RowBuffer& rows = context.currentRows();
    const FoliosetRow& row = RowOfItem(rows, browser.selection());
    // The settings stay as they were, so the comparison in the update sees the same sheet as
    // before.
    if (!row.used)
        return;

    // Starting from the body drops whatever the previously selected row had applied, and leaves
    // the settings that a row cannot change at the body's values.
    GetCorePaperViewInfo(preview);
    // A conflicting row is drawn and captioned as the body, because its own choices are not
    // applied while the conflict stands.
    if (row.conflict || row.isBody()) {
        SetStaticTextCFString(FindPlugInControl(window, editor::kPreviewCaption),
                              Localized(u"ListEdit1M_BodyText", StringTable::Localizable), Redraw::Yes);
        return;
    }
    const FoliosetListEntry& list = context.currentEntry();
    // The first row stands for the body here: it supplies the choices that an exception row marks
    // as the same as the body.
    Apply(SheetOfRow(row, rows.front(), list.punchOption, list.stapleOption), preview.settings);
}

} // namespace

const LayerTable layerDef = MakeLayerTable(
    {LEDrawLayerBack, LEDrawLayerBase, LEDrawLayerPrint, LEDrawLayerPoster, LEDrawLayerBorder1,
     LEDrawLayerBorder2, LEDrawLayerDuplex, LEDrawLayerBind, LEDrawLayerPunch, LEDrawLayerStaple});

std::unique_ptr<PaperViewData> LEPaperViewInitialize(const Window& window, PrintSession session)
{
    // On the heap the data keeps its address when ownership passes to the caller, and the attached
    // draw handler goes on working with it.
    auto preview = std::make_unique<PaperViewData>();
    AttachPicture(*preview, session, FindPlugInControl(window, editor::kPreviewPicture),
                  LEPaperViewControlDrawEvent);
    GetCorePaperViewInfo(*preview);
    return preview;
}

void LEPaperViewUpdate(const Window& window, PaperViewData* preview)
{
    FoliosetPluginContext* context = preview ? FoliosetPluginGetContextArgument(preview->session) : nullptr;
    if (!context)
        return;
    FollowSelectedRow(window, *context, *preview);

    const RowSheet sheet = SheetOf(preview->settings);
    // The exchange stores the new sheet whether or not it differs. An empty cache equals no sheet,
    // so the first update builds the layers. Going from one duplex row with two holes to another
    // that matches in all six fields rebuilds nothing.
    if (std::exchange(context->previewCache, sheet) != sheet)
        RebuildLayers(*preview, layerDef);
}

void LEPaperViewFinalize(std::unique_ptr<PaperViewData>& preview)
{
    preview.reset();
}

} // namespace folioset
