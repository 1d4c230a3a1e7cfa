/*
 * Damages the text of a property list or a PPD at random and tells the journal of each change. A
 * property list is parsed, its tree is changed in place over several rounds, and it is serialized
 * again, with a raw line altered now and then. A PPD is treated as lines throughout, which are
 * altered singly or emptied in blocks. The dice are shared by all steps, so an added or dropped
 * roll changes what a seed gives from there on.
 */
#include "tests/rough/Mutations.h"

#include "platform/foundation/PropertyList.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <utility>

namespace test {

using namespace platform;

namespace {

// Keeps a long value or line from flooding the journal; it limits the quotation, not the change.
constexpr std::size_t kQuotedLength = 100;

// clang-format off
constexpr std::int64_t kOddNumbers[] = {
    -32769, -2, -1, 0, 1, 2, 3, 31, 255, 4097, 32767, 65536, INT32_MIN, INT32_MAX, UINT32_MAX, INT64_MIN, INT64_MAX,
};
const String kOddTexts[] = {
    u"", u"0", u"-1", u"99999999999", u"1e308", u"None", u"True", u"%@%s%d", u"../..", u"表紙", String(300, u'x'),
};
// clang-format on

/// Where a value is in a property list.
struct Place {
    // An array or a dictionary, never a plain value: the key counts for a dictionary and the index
    // for an array. The copy held here shares its contents with the original, which is how a
    // change through a place reaches the whole list.
    Value container;
    String key;
    std::size_t index = 0;
    std::string path;

    Value get() const
    {
        return container.array() ? (*container.array())[index] : (*container.dictionary())[key];
    }

    /// The missing value removes it.
    void set(Value value) const
    {
        // Removing an array element moves the later ones down, so places collected before that may
        // point to the wrong element or past the end.
        if (const auto dictionary = container.dictionary())
            dictionary->set(key, std::move(value));
        else if (value)
            container.array()->set(index, std::move(value));
        else
            container.array()->remove(index);
    }
};

// Lists parents before their children. A dictionary with "a" holding [5, 6] gives /a, /a/0 and
// /a/1. The root has no place, so it is never replaced or removed.
void collectPlaces(const Value& value, const std::string& path, std::vector<Place>& places)
{
    const auto add = [&](const Place& place) {
        places.push_back(place);
        collectPlaces(place.get(), place.path, places);
    };
    // A value that is no dictionary counts as an empty one, and likewise for arrays below, which
    // ends the recursion at plain values.
    for (const auto& entry : value.dictionary().value_or(Dictionary()))
        add({value, entry.first, 0, path + '/' + toUtf8(entry.first)});
    for (std::size_t i = 0; i < value.array().value_or(Array()).size(); ++i)
        add({value, {}, i, path + '/' + std::to_string(i)});
}

// Half the results come from the eight values here, a quarter are numbers and a quarter are texts.
Value oddValue(Dice& dice)
{
    const Value others[] = {true,    false,        -0.5,           std::numeric_limits<double>::max(),
                            Data{1}, Dictionary(), Array{Array()}, Array()};
    if (dice.oneIn(2))
        return dice.pick(others);
    return dice.oneIn(2) ? Value(dice.pick(kOddNumbers)) : Value(dice.pick(kOddTexts));
}

/// Of the same type, and so more likely to be believed.
Value similarValue(const Value& value, std::vector<Place> places, Dice& dice)
{
    if (const auto flag = value.boolean())
        return !*flag;
    if (value.integer())
        return dice.pick(kOddNumbers);
    if (value.string() && dice.oneIn(3))
        return dice.pick(kOddTexts);
    // The value's own place is among these, so at least one is left to draw from; it may be drawn
    // itself, and then nothing changes. The vector is the function's own copy, so the caller's
    // stays whole.
    std::erase_if(places, [&](const Place& place) { return place.get().type() != value.type(); });
    // Without the deep copy two places would share one container, and an array put inside itself
    // would make a loop.
    return dice.pick(places).get().deepCopy();
}

// Cuts the XML down to what stands inside the plist element, on one line. The fallback has the
// same form, so a removed value passes through the same cuts and comes out as "nothing".
std::string shown(const Value& value)
{
    std::string xml = serializePropertyList(value).value_or("<plist>nothing</plist>");
    std::erase_if(xml, [](char character) { return character == '\n' || character == '\t'; });
    xml.erase(xml.rfind("</plist>"));
    // Looks for the bracket after "<plist", not the first one, to get past the XML header and any
    // attributes.
    return xml.substr(xml.find('>', xml.find("<plist")) + 1, kQuotedLength);
}

std::string mutateStructure(const Value& list, Dice& dice)
{
    std::vector<Place> places;
    collectPlaces(list, "", places);
    // Earlier rounds may have removed the last entry.
    if (places.empty())
        return "nothing is left";

    const Place place = dice.pick(places);
    if (const auto array = place.container.array(); array && dice.oneIn(4)) {
        const int copies = dice.oneIn(3) ? 40 : 1;
        for (int i = 0; i < copies; ++i)
            array->append(place.get().deepCopy());
        // The path names the element that was copied; the copies stand at the end of its array.
        return place.path + " is appended " + std::to_string(copies) + " times";
    }
    // One in five is removed; of all changes 4 in 15 bring an odd value and 8 in 15 one of the
    // same type.
    const Value value = dice.oneIn(5)   ? Value()
                        : dice.oneIn(3) ? oddValue(dice)
                                        : similarValue(place.get(), places, dice);
    place.set(value);
    return place.path + " becomes " + shown(value);
}

using Lines = std::vector<std::string>;

// Each line keeps its newline, so joining needs no separator. A text that lacks the last newline
// gains one.
Lines linesOf(const std::string& text)
{
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line + '\n');
    return lines;
}

std::string joined(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

/// Leaves the number of lines as it is.
std::string mutateLine(Lines& lines, Dice& dice)
{
    // Needs at least one line. An emptied line stays in the vector as an empty string and loses
    // its newline too.
    std::string& line = lines[dice.below(lines.size())];
    const std::string before = line.substr(0, kQuotedLength);
    // May be the very end, where erasing does nothing and replacing appends a byte.
    const std::size_t place = dice.below(line.size() + 1);
    // A line without digits gives the end, so the number is inserted behind its newline. With 255
    // drawn, "Size 12" becomes "Size 25512".
    const std::size_t firstDigit = std::min(line.find_first_of("0123456789"), line.size());
    switch (dice.below(6)) {
    case 0: line.clear(); break;
    case 1: line += line; break;
    case 2: line = dice.pick(lines); break;
    case 3: line.erase(place, dice.between(1, 8)); break;
    case 4: line.replace(place, 1, 1, static_cast<char>(dice.below(256))); break;
    default: line.insert(firstDigit, std::to_string(dice.pick(kOddNumbers))); break;
    }
    return before + " becomes " + line.substr(0, kQuotedLength);
}

/// One of the lines that start so, or the end.
Lines::iterator pickLine(Lines& lines, std::string_view start, Dice& dice)
{
    std::vector<Lines::iterator> found;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line->starts_with(start))
            found.push_back(line);
    }
    return found.empty() ? lines.end() : dice.pick(found);
}

/// Takes away a group, an option, or some of an option's choices, perhaps with the default among them.
std::string removeFromPpd(Lines& lines, Dice& dice)
{
    const bool isGroup = dice.oneIn(6);
    const auto first = pickLine(lines, isGroup ? "*OpenGroup" : "*OpenUI", dice);
    const auto last = std::find_if(first, lines.end(), [&](const std::string& line) {
        return line.starts_with(isGroup ? "*CloseGroup" : "*CloseUI");
    });
    // Covers a missing opening line as well: the search then starts at the end and stays there.
    if (last == lines.end())
        return "nothing is left";

    // Copied before the block is emptied, as first points to the line itself.
    std::string heading = *first;
    if (isGroup || dice.oneIn(2)) {
        // Emptied, not erased, so the vector keeps its size, and a later pick no longer finds
        // these lines by their start.
        std::fill(first, last + 1, "");
        return heading + " is removed";
    }
    const bool takesAll = dice.oneIn(3);
    heading += " loses ";
    // The opening and closing lines stay, so the option remains with fewer lines or none in
    // between.
    for (auto line = first + 1; line != last; ++line) {
        if (takesAll || dice.oneIn(2))
            heading += std::exchange(*line, "").substr(0, kQuotedLength);
    }
    return heading;
}

} // namespace

std::string mutatePropertyList(const std::string& xml, Dice& dice, Journal& journal)
{
    const Value list = parsePropertyList(xml);
    // Each round collects the places afresh, since the one before may have removed or moved them.
    for (int count = dice.between(1, 10); count > 0; --count)
        journal.describe(mutateStructure(list, dice));
    Lines lines = linesOf(serializePropertyList(list).value());

    // Rarely, since most of this leaves a file that is refused whole.
    if (dice.oneIn(5))
        journal.describe(mutateLine(lines, dice));
    return joined(lines);
}

std::string mutatePpd(const std::string& ppd, Dice& dice, Journal& journal)
{
    Lines lines = linesOf(ppd);
    // About a third of the changes hit a single line, the others a group or an option.
    for (int count = dice.between(1, 8); count > 0; --count)
        journal.describe(dice.oneIn(3) ? mutateLine(lines, dice) : removeFromPpd(lines, dice));
    return joined(lines);
}

} // namespace test
