/*
 * Shows the job's tray and the printer's trays in a data browser for two bundles, whose
 * differences sit in a Variant. Initialization finds the controls, reads the trays and fills the
 * browser; a later update reads the ticket into the DetailViewData and then refreshes the list.
 * The browser is given only item ids. Their texts are requested through an item data event and
 * answered from the same DetailViewData, so the data has to be current before the browser is
 * refreshed.
 */
#include "folioset/shared/DetailView.h"

#include "core/plugin/Accessors.h"
#include "core/plugin/ListScrolling.h"
#include "core/plugin/Module.h"
#include "core/ppd/OptionControls.h"
#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/ui/CoreEvents.h"
#include "folioset/shared/TrayInfo.h"
#include "folioset/shared/TrayList.h"
#include "platform/toolbox/ControlData.h"

namespace folioset::shared {

namespace {

using platform::DataBrowser;
using platform::HandlerCall;

constexpr FourCC kTextProperty = "data"_cc;

/// All in which the two bundles' views differ.
struct Variant {
    std::int32_t browserID;
    std::int32_t popupID;
    TrayScope scope;
};
constexpr Variant kFoliosetVariant{kFoliosetTrayListID, 2002, TrayScope::AllTrays};
constexpr Variant kCoverVariant{kCoverTrayListID, 2902, TrayScope::BodyOnly};

/// Whether each item is enabled.
std::vector<bool> GetPopupButtonItemState(const Control& popup)
{
    const platform::Menu menu(popup);
    std::vector<bool> states;
    for (int item = 1; item <= menu.itemCount(); ++item)
        states.push_back(menu.isItemEnabled(item));
    return states;
}

// Needs a valid view, because it dereferences the slot option; both callers check that first.
void FindInstalledTrays(DetailViewData& view, PrintSession session)
{
    std::optional<Dictionary> installed = CreatePPDInstallableOptionDict(GetPPDReference(session));
    // The popup is filled on the first call and again when the installable options differ from
    // those last seen. If a later read gives nothing, the last state stands; if the first gives
    // nothing, an empty dictionary is kept, so that the next call does not count as the first
    // again.
    if (!view.installedOptions || (installed && installed != view.installedOptions)) {
        view.installedOptions = installed.value_or(Dictionary());
        const PPDUIOption& slots = *view.options[kSlotAttribute];
        RebuildPopupMenuWithPPDOption(view.trayPopup, slots);
        DisableMenuItemsWithInstallableOption(platform::Menu(view.trayPopup), slots, session);
    }

    // The states count from 0 and menu items from 1, so the tray with index 2 takes states[2],
    // which is menu item 3; item 1 stands for choice 0, which is no tray. A tray past the end of
    // the menu counts as enabled.
    const std::vector<bool> states = GetPopupButtonItemState(view.trayPopup);
    for (TrayInfoItem& tray : view.trays)
        tray.enabled = std::cmp_greater_equal(tray.index, states.size()) || states[tray.index];
}

void MyBrowserAddItem(const DataBrowser& browser, const DetailViewData& view)
{
    browser.removeAllItems();
    browser.addItems(TrayListItems(view));
}

Status AnswerItemRequest(const DBItemDataEventData& request, const DetailViewData& view)
{
    // A request to store a text is accepted and ignored, as the list is read-only.
    if (request.setValue)
        return kNoError;
    if (request.property != kTextProperty)
        return platform::kPropertyNotSupported;
    request.itemData->text = TrayListText(view, request.item);
    return kNoError;
}

Status DBSetGetItemDataEvent(Event& event, const DetailViewData& view)
{
    // The outcome of the request travels in the answer parameter; the handler itself returns
    // success either way.
    if (const std::optional<DBItemDataEventData> request = event.get(kItemDataParameter))
        event.set(kAnswerParameter, AnswerItemRequest(*request, view));
    return kNoError;
}

/// Nothing follows from selecting a line.
Status DBNotificationEvent(HandlerCall&, Event&)
{
    return kNoError;
}

void ConnectBrowser(DetailViewData& view)
{
    // Both handlers are in place before any item is added, so a text requested while the list
    // fills finds its answer.
    view.itemDataHandler = view.browser.installHandler(
        {kItemDataEvent}, [&view](HandlerCall&, Event& event) { return DBSetGetItemDataEvent(event, view); });
    view.notificationHandler = view.browser.installHandler({kItemNotificationEvent}, DBNotificationEvent);

    const DataBrowser browser(view.browser);
    if (browser.setCallbacks({.itemData = DBSendItemDataEventCallback}) == kNoError)
        MyBrowserAddItem(browser, view);
    SetDataBrowserTarget(browser, kTextProperty);
}

Status Initialize(DetailViewData& view, const Variant& variant, PrintSession session)
{
    const Window window = PDECoreGetRootWindowArgument(session);
    // Starting from a fresh view matters to CreateTrays, which appends to the trays and would
    // otherwise list them twice after a second initialization.
    view = {
        .scope = variant.scope,
        .browser = FindPlugInControl(window, variant.browserID),
        .trayPopup = FindPlugInControl(window, variant.popupID),
    };
    CreateTrays(view, session);
    if (view.valid)
        FindInstalledTrays(view, session);

    // Tested only after the trays are read, so a missing browser still leaves the view's data
    // filled in.
    if (!view.browser)
        return platform::kControlNotFound;
    view.browser.setData(platform::tag::kFontStyle, {.font = platform::ControlFont::Small});
    if (view.valid)
        ConnectBrowser(view);
    return kNoError;
}

void RefreshBrowser(DetailViewData& view, PrintSession session)
{
    if (!view.valid)
        return;
    FindInstalledTrays(view, session);
    // Rebuilding would lose the place that the user has scrolled to.
    const DataBrowser browser(view.browser);
    // Equal ids mean the same lines, so only their texts need refreshing. A tray that becomes
    // enabled, or a job tray that turns automatic, changes the ids and has the list built anew.
    if (browser.items() == TrayListItems(view))
        browser.updateItems();
    else
        MyBrowserAddItem(browser, view);
}

} // namespace

Status FoliosetDetailViewInitializeArgument(DetailViewData& view, PrintSession session)
{
    return Initialize(view, kFoliosetVariant, session);
}

void FoliosetDetailViewUpdateArgument(DetailViewData& view, PrintSession session)
{
    if (!PDECoreIsInitializedArgument(session) || !PDECoreIsEmbededArgument(session))
        return;
    // The ticket is read even while the pane is closed; only the drawing waits until it is open.
    GetTrayTicketInfoArgument(view, session);
    if (PDECoreIsOpenPDEArgument(session))
        RefreshBrowser(view, session);
}

void FoliosetDetailViewFinalize(DetailViewData& view)
{
    view = {};
}

Status CoverDetailViewInitializeArgument(DetailViewData& view, PrintSession session)
{
    return Initialize(view, kCoverVariant, session);
}

void CoverDetailViewUpdateArgument(DetailViewData& view, PrintSession session)
{
    // Unlike the other bundle's update, this one asks only for an embedded dialog and refreshes
    // the browser whether or not the pane is open.
    if (!PDECoreIsEmbededArgument(session))
        return;
    GetTrayTicketInfoArgument(view, session);
    RefreshBrowser(view, session);
}

void CoverDetailViewFinalize(DetailViewData& view)
{
    view = {};
}

} // namespace folioset::shared
