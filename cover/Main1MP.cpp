/*
 * Describes the two-tab layout as constant tables and plugs it into the shared pane operations.
 * The control table is the source: the key table is derived from it at compile time, and the
 * summary table refers to its ids. Most operations are the shared ones under local names;
 * embedding and updating add the handling of the tabs. A click on a tab runs an action that finds
 * all it needs in the tab control itself, switches the visible pane and asks the core for an
 * update.
 */
#include "core/plugin/Accessors.h"
#include "core/ui/ButtonBehaviour.h"
#include "cover/CoverPane.h"
#include "cover/Layouts.h"

namespace cover {

namespace {

constexpr std::int32_t kTabsID = 1000;
constexpr std::int32_t kCoverPaneID = 1001;
constexpr std::int32_t kTransparencyPaneID = 1201;

constexpr platform::ControlPart kCoverTab = 1;
constexpr platform::ControlPart kTransparencyTab = 2;

// Each id must match a control in the nib window, and each popup also needs a label at its id plus
// 100, such as 1303 for 1203. Separators have ids of their own range and get no row in the key
// table.
constexpr ControlTableEntry kControlTable[] = {
    {1002, ControlKind::CheckBox, u"FrontCoverPage"},
    {1003, ControlKind::PopupButton, u"FrontCoverOption"},
    {1004, ControlKind::PopupButton, u"FrontCoverTray"},
    {1005, ControlKind::CheckBox, u"BackCoverPage"},
    {1006, ControlKind::PopupButton, u"BackCoverOption"},
    {1007, ControlKind::PopupButton, u"BackCoverTray"},
    {1008, ControlKind::CheckBox, u"PIFrontCoverPage"},
    {1009, ControlKind::PopupButton, u"PIFrontCoverTray"},
    {1010, ControlKind::CheckBox, u"PIBackCoverPage"},
    {1011, ControlKind::PopupButton, u"PIBackCoverTray"},
    {1500, ControlKind::Separator, u"TabCoverSeparator"},
    {1501, ControlKind::Separator, u"TabInsertSeparator"},
    {1202, ControlKind::CheckBox, u"OHPInterleave"},
    {1203, ControlKind::PopupButton, u"OHPInterOption"},
    {1204, ControlKind::PopupButton, u"OHPOpTray"},
};

// Rows refer to controls by id, so an id changed above has to be changed here too. The on/off
// settings stand at the margin, and the option and tray rows below them are indented.
constexpr shared::SummaryKeyEntry kSummaryKeyTable[] = {
    {1002, u"CoverMP_FrontCoverPage"},
    {1003, u"CoverMP_Setting", kSettingIndent},
    {1004, u"CoverMP_Tray", kSettingIndent},
    {1005, u"CoverMP_BackCoverPage"},
    {1006, u"CoverMP_Setting", kSettingIndent},
    {1007, u"CoverMP_Tray", kSettingIndent},
    {1008, u"CoverMP_PIFrontCover"},
    {1009, u"CoverMP_Tray", kSettingIndent},
    {1010, u"CoverMP_PIbackCover"},
    {1011, u"CoverMP_Tray", kSettingIndent},
    {1202, u"CoverMP_Transparency"},
    {1203, u"CoverMP_Setting", kSettingIndent},
    {1204, u"CoverMP_Tray", kSettingIndent},
};

// Fifteen rows less two separators. A row added to the control table without raising this number
// stops the build.
constexpr std::size_t iCountSetupPPDKeyTableCoverMain1MP = 13;
static_assert(
    iCountSetupPPDKeyTableCoverMain1MP == KeyRowsOf(kControlTable),
    "iCountSetupPPDKeyTableCoverMain1MP must count the rows of kControlTable that are not separators");
// Keeps the order of the control table but closes the gaps: 1202 is at index 12 there and at index
// 10 here, because the two separators before it are skipped.
constexpr auto SetupPPDKeyTableCoverMain1MP = KeysOf<iCountSetupPPDKeyTableCoverMain1MP>(kControlTable);
// Holds nothing but the end mark, so the layout adds no built-in rule to the other constraints.
const std::array cstDefinitionCoverMain1MP{EndRule()};

constexpr auto CoverMain1MPOnChangedItem = OnCoverItemChanged;
constexpr auto CoverMain1MPWindowExpandEventHandler = OnCoverWindowExpand;
constexpr auto CoverMain1MPWindowActivatedEventHandler = OnCoverWindowActivated;

// Each record keeps a reference to this layout, and the layout refers to the tables above, so all
// of them need static storage.
constexpr CoverLayout kLayout{
    .windowName = u"Cover1MP",
    .titleKey = u"Cover_Title",
    .controls = kControlTable,
    .keys = SetupPPDKeyTableCoverMain1MP,
    .summary = kSummaryKeyTable,
    .builtInRules = cstDefinitionCoverMain1MP,
    .onChangedItem = CoverMain1MPOnChangedItem,
    .onWindowExpand = CoverMain1MPWindowExpandEventHandler,
    .onWindowActivated = CoverMain1MPWindowActivatedEventHandler,
};

// Holds the state that the shared code reaches through DialogState. The base stores references to
// these members, so the record has to stay at one address; Record forbids copying it.
struct CoverMain1MP : CoverPane {
    explicit CoverMain1MP(PrintSession session)
        : CoverPane(kLayout, {pAlertDlg, ppdConstTLocalCoverMain1MP, bOpenedCoverMain1MPLocal}, session)
    {
    }

    Window pAlertDlg;
    PaneConstraints ppdConstTLocalCoverMain1MP;
    bool bOpenedCoverMain1MPLocal = false;
};

void ShowTab(const Window& window, platform::ControlPart tab)
{
    // The tab control and both panes are set together to keep them in step: tab 2 hides 1001 and
    // shows 1201. Any number other than 1 or 2 would hide both panes, so callers pass only those.
    FindPlugInControl(window, kTabsID).setValue(tab);
    FindPlugInControl(window, kCoverPaneID).setVisible(tab == kCoverTab);
    FindPlugInControl(window, kTransparencyPaneID).setVisible(tab == kTransparencyTab);
}

void CoverMain1MPTabAction(const Control& tabs, platform::ControlPart tab)
{
    const std::any transparencyPane = tabs.property(kBehaviourCreator, kBehaviourTag);
    // The property is empty until embedding has set it, and casting an empty value would throw.
    // Other part numbers are dropped here because ShowTab has no pane for them.
    if (!transparencyPane.has_value() || (tab != kCoverTab && tab != kTransparencyTab))
        return;
    // The stored pane serves only to reach the window. The casts must name exactly the types that
    // CoverMain1MPOnEmbed stored, a Control and a PrintSession.
    ShowTab(std::any_cast<Control>(transparencyPane).window(), tab);
    PDECoreUpdateArgument(true, std::any_cast<PrintSession>(tabs.reference()));
}

Status CoverMain1MPOnEmbed(CoverMain1MP& pane, const Control& userPane, const Control& detailGroup)
{
    // The tabs come from the nib, so they can be looked up only after the shared embedding has
    // succeeded.
    if (const Status status = EmbedCoverPane(pane, userPane, detailGroup))
        return status;

    const Window window = userPane.window();
    ShowTab(window, kCoverTab);
    const Control tabs = FindPlugInControl(window, kTabsID);
    // The session and not the record, since the control outlives that.
    tabs.setReference(pane.printSession);
    tabs.setProperty(kBehaviourCreator, kBehaviourTag, FindPlugInControl(window, kTransparencyPaneID));
    // Set last, because the action reads both the reference and the property.
    tabs.setAction(CoverMain1MPTabAction);
    return kNoError;
}

Status CoverMain1MPOnUpdate(CoverMain1MP& pane, bool byUser)
{
    const Status status = UpdateCoverPane(pane, byUser);
    // Redrawn after the shared update, which may have changed controls inside the tabs. The status
    // returned is that of the update.
    FindPlugInControl(pane.userPane.window(), kTabsID).redraw();
    return status;
}

// These names fill the table below. Creation is a template, since it must allocate this layout's
// own record type.
constexpr auto CoverMain1MPCreateData = CreateCoverPane<CoverMain1MP>;
constexpr auto CoverMain1MPDeleteData = DeleteCoverPane;
constexpr auto CoverMain1MPOnOpen = OpenCoverPane;
constexpr auto CoverMain1MPOnClose = CloseCoverPane;
constexpr auto CoverMain1MPOnReset = ResetCoverPane;
constexpr auto CoverMain1MPSaveData = SaveCoverPane;
constexpr auto CoverMain1MPLoadData = LoadCoverPane;
constexpr auto CoverMain1MPGetTitle = GetCoverPaneTitle;
constexpr auto CoverMain1MPGetSummary = GetCoverPaneSummary;

// CreateContext goes in without Slot because no record exists yet when it is called. The other
// slots cast the record back to the type their operation takes, which holds only for records made
// by this table's CreateContext. OnOK is left out, as neither the layout nor the shared pane has
// anything to do there.
constexpr PDEPluginVTable kCoverMain1MPVTable{
    .CreateContext = CoverMain1MPCreateData,
    .ReleaseContext = Slot<CoverMain1MPDeleteData>,
    .OnEmbed = Slot<CoverMain1MPOnEmbed>,
    .OnOpen = Slot<CoverMain1MPOnOpen>,
    .OnClose = Slot<CoverMain1MPOnClose>,
    .OnUpdate = Slot<CoverMain1MPOnUpdate>,
    .OnReset = Slot<CoverMain1MPOnReset>,
    .SaveData = Slot<CoverMain1MPSaveData>,
    .LoadData = Slot<CoverMain1MPLoadData>,
    .GetTitle = Slot<CoverMain1MPGetTitle>,
    .GetSummary = Slot<CoverMain1MPGetSummary>,
};

} // namespace

const PDEPluginVTable& CoverMain1MPQueryInterface()
{
    return kCoverMain1MPVTable;
}

} // namespace cover
