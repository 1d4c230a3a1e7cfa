#pragma once

#include "folioset/PluginContext.h"

// Building and changing the rows of a list. Nothing here touches a control.

namespace folioset {

inline constexpr std::size_t kBodyRowCount = 2;

/// Where a row keeps its choice of one PPD option.
struct RowSetting {
    StringView key;
    RowField value;
    RowField text;
};

/// Null for a key that is no setting of a row.
const RowSetting* FindRowSetting(StringView key);

/// Takes the body's print type, tray, stapling and punching from the ticket. What that lacks stays as it is.
void SetJobTicketToBodyItemArgument(FoliosetRow&, PrintSession);

/// Whether the rows start and end with a body row, as those of every list do.
bool HasBodyRows(const RowBuffer&);
/// The rows of a list without exceptions, before RefreshBodyRows has filled them.
RowBuffer MakeBodyRows();
/// Gives both body rows their labels and the ticket's settings.
void RefreshBodyRows(RowBuffer&, PrintSession);

bool IsFull(const RowBuffer&, int listMax);
/// Puts a row without pages or settings before the body-end row, whose tab settings alone it shares, and
/// returns it.
FoliosetRow& AddExceptionRow(RowBuffer&);
/// Whether both items are exception rows, which alone may change places.
bool CanSwapRows(const RowBuffer&, platform::ItemID, platform::ItemID);

/// Takes one row, counted from 0, out of the current list; the later ones move up.
void MyBrowserClearRowsArgument(std::size_t row, FoliosetPluginContext&);
/// Leaves the current list without any row.
void MyBrowserTableClearArgument(FoliosetPluginContext&);
/// How many rows the current list has, its body rows included.
std::size_t GetDetailCountArgument(const FoliosetPluginContext&);

} // namespace folioset
