/*
 * Runs the job preview in the dialog frame: it binds controls by ID, reads the settings and shows
 * paper names, copy count and picture layers. PaperViewInitializeArgument comes first, as it
 * supplies the session and controls that PaperViewUpdate works with. Each update reads the
 * settings before it rebuilds the layers, which are chosen by them. PaperViewFinalize detaches
 * drawing and then empties the view.
 */
#include "core/preview/PaperView.h"

#include "core/plugin/Context.h"
#include "core/plugin/Frame.h"
#include "core/plugin/Module.h"
#include "core/preview/LayeredPicture.h"
#include "core/preview/PaperNames.h"
#include "core/ui/ControlText.h"
#include "core/util/System.h"

namespace core {

namespace {

constexpr std::int32_t kPictureID = 2100;

struct PaperViewControl {
    std::int32_t id;
    ControlKind kind;
    // A function instead of a member pointer, so that single members and slots of the icon array
    // fit the same column.
    Control& (*field)(PaperViewData&);
};

template <Control PaperViewData::*Member>
Control& Field(PaperViewData& view)
{
    return view.*Member;
}

template <std::size_t Index>
Control& IconSlot(PaperViewData& view)
{
    return std::get<Index>(view.icons);
}

// The icon slots do not follow the IDs throughout: 2212 fills slot 0 and 2211 slot 1. IconSlot's
// index is checked against the array's size at compile time.
constexpr PaperViewControl kPaperViewControlTable[] = {
    {kPreviewGroupID, ControlKind::GroupBox, Field<&PaperViewData::groupBox>},
    {kPictureID, ControlKind::Picture, Field<&PaperViewData::picture>},
    {2201, ControlKind::StaticText, Field<&PaperViewData::paperNameText>},
    {2202, ControlKind::StaticText, Field<&PaperViewData::destinationText>},
    {2203, ControlKind::StaticText, Field<&PaperViewData::destinationArrow>},
    {2204, ControlKind::StaticText, Field<&PaperViewData::copiesText>},
    {2205, ControlKind::StaticText, Field<&PaperViewData::nupLabelText>},
    {2212, ControlKind::Icon, IconSlot<0>},
    {2211, ControlKind::Icon, IconSlot<1>},
    {2213, ControlKind::Icon, IconSlot<2>},
    {2214, ControlKind::Icon, IconSlot<3>},
    {2215, ControlKind::Icon, IconSlot<4>},
    {2216, ControlKind::Icon, IconSlot<5>},
    {2217, ControlKind::Icon, IconSlot<6>},
    {2218, ControlKind::Icon, IconSlot<7>},
};

Status PaperViewControlDrawEvent(const Event& event, const PaperViewData& view)
{
    return DrawLayers(event, view, kPictureID);
}

void SetTextToFit(const Control& control, StringView text)
{
    // No redraw yet, because the text still has to go through OmitStaticTextWithinBounds.
    SetStaticTextCFString(control, text, Redraw::No);
    OmitStaticTextWithinBounds(control);
}

void ShowPaperNames(const PaperViewData& view)
{
    const PaperNames names = ReadPaperNames(view);
    SetTextToFit(view.paperNameText, names.paperName);
    if (GetSystemVersion() >= kSystem10_4)
        SetTextToFit(view.destinationText, names.destinationPaperName);
}

} // namespace

void PaperViewInitializeArgument(PaperViewData& view, PrintSession session)
{
    const PDECoreContext* context = PDECoreGetContextArgument(session);
    const Control group = context ? context->previewGroup : Control();
    for (const PaperViewControl& row : kPaperViewControlTable)
        row.field(view) = group.find({CoreSignature, row.id});
    if (GetSystemVersion() < kSystem10_4) {
        view.destinationText.setVisible(false);
        view.destinationArrow.setVisible(false);
    }
    view.iconPaths = {};
    // The control passed is the view's own field, so the loop over the table must have filled it
    // by now.
    AttachPicture(view, session, view.picture, PaperViewControlDrawEvent);
}

void PaperViewUpdate(PaperViewData& view)
{
    if (!PDECoreIsInitializedArgument(view.session))
        return;
    PreviewSettings& settings = view.settings;
    // Taken before ReadSheetSettings overwrites it. AttachPicture resets the settings, so the
    // count starts at 0 and a first reading of 1 differs and sets the text "x 1".
    const std::int32_t copiesBefore = settings.copies;
    ReadSheetSettings(settings, view.session);
    ReadIconSettings(settings, view.session);

    ShowPaperNames(view);
    if (settings.copiesOK && settings.copies != copiesBefore)
        SetStaticTextCFString(view.copiesText, platform::format(u"x %d", {settings.copies}), Redraw::Yes);
    RebuildLayers(view, layerDef);
}

void PaperViewFinalize(PaperViewData& view)
{
    // The handler reads this view, so it goes before the images it would draw.
    view.drawHandlerRef.remove();
    view.layerURLs = {};
    view.layerImages = {};
    view.iconPaths = {};
    ClearPPDUIOption(view.pageSizeOption);
}

} // namespace core
