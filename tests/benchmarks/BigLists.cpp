/*
 * Builds lists of a chosen length with random settings in memory, and puts such lists into a
 * scratch printer's preferences. For the second, one context is filled whole and its lists are
 * then stored one at a time from another context, so that the saved form comes from
 * StoreEditedList and not from this code.
 */
#include "tests/benchmarks/BigLists.h"

#include "core/util/Strings.h"
#include "folioset/lists/SavedLists.h"

#include <random>

namespace test {

using namespace folioset;

void fillBigLists(FoliosetPluginContext& context, int rowCount)
{
    constexpr StringView printTypes[] = {u"Same", u"Single", u"Double", u"Blank"};
    constexpr StringView trays[] = {u"Same", u"Tray1", u"Tray2", u"Tray3", u"Tray4", u"Bypass"};

    // The default seed gives the same rows in each run.
    std::mt19937 random;
    context.listMax = rowCount;
    for (int list = 0; list < kMaxLists; ++list) {
        context.listTable.at(list) = {.name = u"List " + CFStringCreateWithIntValue(list + 1)};
        // With a rowCount of 30 a list gets 32 rows: the body's start, pages 1 to 30 and the
        // body's end.
        RowBuffer& rows = context.listRows.at(list) = {{.startPage = kBodyStartPage}};
        for (int page = 1; page <= rowCount; ++page) {
            // Page numbers have 16 bits, so rowCount may not exceed 32767.
            rows.push_back({.startPage = static_cast<std::int16_t>(page),
                            .pageText = CFStringCreateWithIntValue(page),
                            .printType = String(printTypes[random() % std::size(printTypes)]),
                            .inputSlot = String(trays[random() % std::size(trays)]),
                            .staple = String(kSameAsBody),
                            .finishStapling = u"False",
                            .punch = String(kSameAsBody)});
        }
        rows.push_back({.startPage = kBodyEndPage});
    }
}

void saveBigLists(const ScratchPrinter& printer, int rowCount)
{
    FoliosetPluginContext full;
    fillBigLists(full, rowCount);

    // One after the other, as a user would make them.
    FoliosetPluginContext context;
    const Dictionary preferences;
    for (; context.currentList < kMaxLists; ++context.currentList) {
        context.currentRows() = full.listRows.at(context.currentList);
        StoreEditedList(context, preferences, full.listTable.at(context.currentList).name.value());
    }
    printer.writeList(ScratchPrinter::kPreferences, preferences);
}

} // namespace test
