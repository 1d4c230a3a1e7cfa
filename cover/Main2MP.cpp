/*
 * Describes the layout without tabs, which offers the covers alone, and connects it to the shared
 * pane code. It follows the same scheme as the two-tab layout, with ids from 2002 on and a window
 * and text keys of its own. As there are no tabs to switch or redraw, every operation is a shared
 * one, and only the record type and the tables are specific to this layout.
 */
#include "cover/CoverPane.h"
#include "cover/Layouts.h"

namespace cover {

namespace {

// The PPD keys are those of the other layout's cover tab, so both layouts edit the same options.
// The ids have to agree with the nib window, where the label of popup 2003 is expected at 2103.
constexpr ControlTableEntry kControlTable[] = {
    {2002, ControlKind::CheckBox, u"FrontCoverPage"},
    {2003, ControlKind::PopupButton, u"FrontCoverOption"},
    {2004, ControlKind::PopupButton, u"FrontCoverTray"},
    {2005, ControlKind::CheckBox, u"BackCoverPage"},
    {2006, ControlKind::PopupButton, u"BackCoverOption"},
    {2007, ControlKind::PopupButton, u"BackCoverTray"},
    {2008, ControlKind::CheckBox, u"PIFrontCoverPage"},
    {2009, ControlKind::PopupButton, u"PIFrontCoverTray"},
    {2010, ControlKind::CheckBox, u"PIBackCoverPage"},
    {2011, ControlKind::PopupButton, u"PIBackCoverTray"},
    {2500, ControlKind::Separator, u"TabCoverSeparator"},
};

// Every row except the separator appears, in the order of the control table. An indented row
// belongs to the nearest unindented one above it: 2003 and 2004 stand under 2002, and 2009 under
// 2008.
constexpr shared::SummaryKeyEntry kSummaryKeyTable[] = {
    {2002, u"Cover2MP_FrontCoverPage"},
    {2003, u"Cover2MP_Setting", kSettingIndent},
    {2004, u"Cover2MP_Tray", kSettingIndent},
    {2005, u"Cover2MP_BackCoverPage"},
    {2006, u"Cover2MP_Setting", kSettingIndent},
    {2007, u"Cover2MP_Tray", kSettingIndent},
    {2008, u"Cover2MP_PIFrontCover"},
    {2009, u"Cover2MP_Tray", kSettingIndent},
    {2010, u"Cover2MP_PIbackCover"},
    {2011, u"Cover2MP_Tray", kSettingIndent},
};

// Eleven rows less the one separator; the assertion below keeps it in step with the table.
constexpr std::size_t iCountSetupPPDKeyTableCoverMain2MP = 10;
static_assert(
    iCountSetupPPDKeyTableCoverMain2MP == KeyRowsOf(kControlTable),
    "iCountSetupPPDKeyTableCoverMain2MP must count the rows of kControlTable that are not separators");
// The separator is the last row, so the indexes here equal those of the control table.
constexpr auto SetupPPDKeyTableCoverMain2MP = KeysOf<iCountSetupPPDKeyTableCoverMain2MP>(kControlTable);
// Just the end mark: no built-in rules for this layout either.
const std::array cstDefinitionCoverMain2MP{EndRule()};

constexpr auto CoverMain2MPOnChangedItem = OnCoverItemChanged;
constexpr auto CoverMain2MPWindowExpandEventHandler = OnCoverWindowExpand;
constexpr auto CoverMain2MPWindowActivatedEventHandler = OnCoverWindowActivated;

// Joins the tables and the three callbacks into what CoverPane reads. It is held by reference for
// the life of each record and therefore cannot be a temporary.
constexpr CoverLayout kLayout{
    .windowName = u"Cover2MP",
    .titleKey = u"Cover2MP_Title",
    .controls = kControlTable,
    .keys = SetupPPDKeyTableCoverMain2MP,
    .summary = kSummaryKeyTable,
    .builtInRules = cstDefinitionCoverMain2MP,
    .onChangedItem = CoverMain2MPOnChangedItem,
    .onWindowExpand = CoverMain2MPWindowExpandEventHandler,
    .onWindowActivated = CoverMain2MPWindowActivatedEventHandler,
};

// Owns the front window, the constraints and the opened flag that the base works on by reference.
// The names differ from those in the other layout's record, which is why DialogState ties them to
// common ones.
struct CoverMain2MP : CoverPane {
    explicit CoverMain2MP(PrintSession session)
        : CoverPane(kLayout, {pAlertDlg2MP, ppdConstTLocalCoverMain2MP, bOpenedCoverMain2MPLocal}, session)
    {
    }

    Window pAlertDlg2MP;
    PaneConstraints ppdConstTLocalCoverMain2MP;
    bool bOpenedCoverMain2MPLocal = false;
};

// The template makes a CoverMain2MP; the remaining names stand for functions that take its base,
// CoverPane. A behaviour needed in this layout alone would replace one of these names with a
// function of its own, as the other layout does for embedding.
constexpr auto CoverMain2MPCreateData = CreateCoverPane<CoverMain2MP>;
constexpr auto CoverMain2MPDeleteData = DeleteCoverPane;
constexpr auto CoverMain2MPOnEmbed = EmbedCoverPane;
constexpr auto CoverMain2MPOnOpen = OpenCoverPane;
constexpr auto CoverMain2MPOnClose = CloseCoverPane;
constexpr auto CoverMain2MPOnUpdate = UpdateCoverPane;
constexpr auto CoverMain2MPOnReset = ResetCoverPane;
constexpr auto CoverMain2MPSaveData = SaveCoverPane;
constexpr auto CoverMain2MPLoadData = LoadCoverPane;
constexpr auto CoverMain2MPGetTitle = GetCoverPaneTitle;
constexpr auto CoverMain2MPGetSummary = GetCoverPaneSummary;

// Slot casts the plain Record to CoverPane here, which is valid because the record made by
// CreateContext derives from it. OnOK has no operation in this layout.
constexpr PDEPluginVTable kCoverMain2MPVTable{
    .CreateContext = CoverMain2MPCreateData,
    .ReleaseContext = Slot<CoverMain2MPDeleteData>,
    .OnEmbed = Slot<CoverMain2MPOnEmbed>,
    .OnOpen = Slot<CoverMain2MPOnOpen>,
    .OnClose = Slot<CoverMain2MPOnClose>,
    .OnUpdate = Slot<CoverMain2MPOnUpdate>,
    .OnReset = Slot<CoverMain2MPOnReset>,
    .SaveData = Slot<CoverMain2MPSaveData>,
    .LoadData = Slot<CoverMain2MPLoadData>,
    .GetTitle = Slot<CoverMain2MPGetTitle>,
    .GetSummary = Slot<CoverMain2MPGetSummary>,
};

} // namespace

// The table has static storage, so the reference stays valid while the plug-in is loaded.
const PDEPluginVTable& CoverMain2MPQueryInterface()
{
    return kCoverMain2MPVTable;
}

} // namespace cover
