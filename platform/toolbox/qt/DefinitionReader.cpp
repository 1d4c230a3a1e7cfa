/*
 * Fills a window and its controls from an XML interface definition. The text is first cut into a
 * list of tags, which is cached, and a Reader then walks the tags to the window of the wanted
 * name. From there readContent and readControl call each other down the nested elements, creating
 * each control under its parent. An element that fits nowhere raises an error in the tag reader,
 * which ends all the nested loops and makes the result kNibMalformed.
 */
#include "platform/toolbox/qt/DefinitionReader.h"

#include "platform/foundation/ContentCache.h"
#include "platform/toolbox/Nib.h"
#include "platform/toolbox/controls/Buttons.h"
#include "platform/toolbox/controls/ControlFactory.h"
#include "platform/toolbox/controls/FieldNode.h"
#include "platform/toolbox/controls/ListNode.h"
#include "platform/toolbox/controls/PopupNode.h"
#include "platform/toolbox/controls/StaticTextNode.h"
#include "platform/toolbox/controls/TabsNode.h"
#include "platform/toolbox/qt/Attributes.h"

namespace platform {
namespace {

// Bounds the recursion of readContent and readControl. A control nested deeper than this is
// refused like an unknown element.
constexpr int kMaxDepth = 32;
/// Each window of a bundle is read from its definition on its own, so a definition is read many times.
constexpr std::size_t kCachedDefinitions = 8;
constexpr int kDefaultColumnWidth = 90;

constexpr Word<ControlKind> kElements[] = {
    {u"arrows", ControlKind::LittleArrows},     {u"button", ControlKind::PushButton},
    {u"checkbox", ControlKind::CheckBox},       {u"field", ControlKind::EditText},
    {u"group", ControlKind::GroupBox},          {u"icon", ControlKind::Icon},
    {u"list", ControlKind::DataBrowser},        {u"pane", ControlKind::UserPane},
    {u"picture", ControlKind::Picture},         {u"pictureicon", ControlKind::PictureIcon},
    {u"popup", ControlKind::PopupButton},       {u"progress", ControlKind::ProgressBar},
    {u"radio", ControlKind::RadioButton},       {u"radiogroup", ControlKind::RadioGroup},
    {u"roundbutton", ControlKind::RoundButton}, {u"separator", ControlKind::Separator},
    {u"slider", ControlKind::Slider},           {u"tabs", ControlKind::Tabs},
    {u"text", ControlKind::StaticText},
};
constexpr Word<ControlFont> kFonts[] = {
    {u"small", ControlFont::Small}, {u"smallbold", ControlFont::SmallBold}, {u"mini", ControlFont::Mini}};
constexpr Word<Qt::AlignmentFlag> kAlignments[] = {
    {u"left", Qt::AlignLeft}, {u"right", Qt::AlignRight}, {u"center", Qt::AlignHCenter}};
constexpr Word<Qt::AlignmentFlag> kVerticalAlignments[] = {{u"top", Qt::AlignTop},
                                                           {u"center", Qt::AlignVCenter}};

void applyKindAttributes(ControlNode& control, const Attributes& attributes)
{
    // Without attributes, text stands at the left and is centered vertically.
    if (auto* text = dynamic_cast<StaticTextNode*>(&control)) {
        text->alignment = attributes.word("align", kAlignments).value_or(Qt::AlignLeft)
                          | attributes.word("valign", kVerticalAlignments).value_or(Qt::AlignVCenter);
    } else if (auto* field = dynamic_cast<FieldNode*>(&control); field && attributes.flag("password")) {
        field->concealText();
    } else if (auto* list = dynamic_cast<ListNode*>(&control)) {
        list->sortProperty = attributes.code("sort").value_or(0);
    }
}

/// After the control's content, which decides a chooser's range.
void applyState(ControlNode& control, const Attributes& attributes)
{
    // The range comes before the value, because a missing value falls back on the minimum: with a
    // min of 10 and no value, the control is set to 10. A missing min or max keeps the bound that
    // the control has by now.
    control.setRange(attributes.number("min").value_or(control.minimum()),
                     attributes.number("max").value_or(control.maximum()));
    control.setValue(attributes.number("value").value_or(control.minimum()));
    control.setVisible(!attributes.flag("hidden"));
    control.setEnabled(!attributes.flag("disabled"));
}

// A radio group takes radio buttons alone, the three containers below take every kind of control,
// and all other kinds take none.
bool canHold(ControlKind parent, ControlKind child)
{
    if (parent == ControlKind::RadioGroup)
        return child == ControlKind::RadioButton;
    return parent == ControlKind::UserPane || parent == ControlKind::GroupBox || parent == ControlKind::Tabs;
}

std::shared_ptr<const DefinitionTags> tokenize(std::string_view xml)
{
    auto tags = std::make_shared<DefinitionTags>();
    // The array does not copy the text, which must stay in place while the reader runs. The tags
    // copy what they keep, so they do not depend on it afterwards.
    QXmlStreamReader reader(QByteArray::fromRawData(xml.data(), static_cast<qsizetype>(xml.size())));
    int depth = 0;
    while (reader.readNext() != QXmlStreamReader::Invalid) {
        if (reader.isEndDocument())
            return tags;
        if (!reader.isStartElement() && !reader.isEndElement())
            continue;
        Tag& tag = tags->tags.emplace_back(Tag{.isStart = reader.isStartElement()});
        if (tag.isStart) {
            const QXmlStreamAttributes attributes = reader.attributes();
            // Counts the characters and the zero after each piece, so that the string is allocated
            // once. A tab element with the title "Go" needs 3 + 1 for its name and 5 + 2 + 2 for
            // the attribute, 13 in all.
            qsizetype size = reader.name().size() + 1;
            for (const QXmlStreamAttribute& attribute : attributes)
                size += attribute.qualifiedName().size() + attribute.value().size() + 2;
            tag.pieces.reserve(size);
            tag.pieces.append(reader.name()).append(QChar(0));
            for (const QXmlStreamAttribute& attribute : attributes)
                tag.pieces.append(attribute.qualifiedName())
                    .append(QChar(0))
                    .append(attribute.value())
                    .append(QChar(0));
        }
        depth += reader.isStartElement() ? 1 : -1;
        // The root's end tag brings the depth back to zero, and the rest of the text is left
        // unread.
        if (depth == 0)
            return tags;
    }
    // Reached when the text goes wrong inside the root or has no root. The tags gathered so far
    // are kept, and the TagReader fails once it has gone through them.
    tags->malformed = true;
    return tags;
}

// Good for one read, as the tags are only gone through forwards.
class Reader {
public:
    explicit Reader(std::string_view xml)
        : m_xml(tagsOf(xml))
    {
    }

    Status read(StringView windowName, WindowNode& window)
    {
        if (!m_xml.readNextStartElement() || m_xml.name() != u"nib")
            return kNibMalformed;
        // Taken while the root's start tag is still the current one; the loop below moves on from
        // it.
        m_signature = Attributes(m_xml).code("signature").value_or(0);
        bool found = false;
        while (m_xml.readNextStartElement()) {
            // The order of the tests matters: `found` is set only once the name matches, and a
            // second window of the same name is skipped. Both branches consume the element up to
            // its end tag, so the loop stays among the root's children.
            if (m_xml.name() == u"window" && Attributes(m_xml).text("name") == windowName
                && !std::exchange(found, true))
                readWindow(window);
            else
                m_xml.skipCurrentElement();
        }
        // Asked before `found`, so a text that goes wrong after the wanted window fails as well,
        // though the window has been filled by then.
        if (m_xml.hasError())
            return kNibMalformed;
        return found ? kNoError : kNibWindowNotFound;
    }

private:
    void readWindow(WindowNode& window)
    {
        // Made from the window's start tag before readContent moves the reader on, and used again
        // afterwards.
        const Attributes attributes(m_xml);
        const auto [width, height] = attributes.pixels<2>("size").value_or(std::array{0, 0});
        window.resize(width, height);
        window.frame().setWindowTitle(toQt(attributes.text("title")));
        readContent(window.root(), 0);

        // The buttons can be looked up only after the content, which creates them.
        window.defaultButton = findButton(window.root(), attributes.number("default"));
        window.cancelButton = findButton(window.root(), attributes.number("cancel"));
        if (const auto button = nodeOf<ButtonNode>(window.defaultButton))
            button->markAsDefault();
    }

    /// By its number alone, whatever its signature.
    static Control findButton(ControlNode& control, std::optional<int> number)
    {
        // A missing number equals no id, so without the attribute no button is found. The search
        // goes depth first and the first match wins; controls of other kinds with that number are
        // passed over.
        if (control.kind() == ControlKind::PushButton && control.id.id == number)
            return control.control();
        for (const auto& child : control.children()) {
            if (Control found = findButton(*child, number))
                return found;
        }
        return {};
    }

    void readContent(ControlNode& parent, int depth)
    {
        while (m_xml.readNextStartElement()) {
            const std::optional<ControlKind> kind = meaningOf(m_xml.name(), kElements);
            // A known control in a parent that cannot hold it is tried as a piece like any other
            // element, and then raises the error: a button inside a popup makes the definition
            // malformed.
            if (kind && canHold(parent.kind(), *kind) && depth < kMaxDepth)
                readControl(parent, *kind, depth + 1);
            else if (readPiece(parent))
                m_xml.skipCurrentElement();
            else
                m_xml.raiseError();
        }
    }

    void readControl(ControlNode& parent, ControlKind kind, int depth)
    {
        const Attributes attributes(m_xml);
        // The position is relative to the parent, while bounds are not. In a parent at left 100,
        // top 50, the values 20, 5, 80, 24 give left 120, top 55, right 200, bottom 79.
        const auto [left, top, width, height] = attributes.pixels<4>("at").value_or(std::array{0, 0, 0, 0});
        ControlNode& control =
            addControl(parent, kind, parent.bounds().offsetBy(left, top).resizedTo(width, height));
        // A control without a number keeps the id it was created with. One without a signature of
        // its own takes the root element's.
        if (const std::optional<int> number = attributes.number("id"))
            control.id = {attributes.code("signature").value_or(m_signature), *number};
        // Zero stands for no command; ControlNode::handle then sends none.
        control.command = attributes.code("command").value_or(0);
        control.setTitle(attributes.text("title"));
        if (const std::optional<ControlFont> font = attributes.word("font", kFonts))
            control.control().setData(tag::kFontStyle, {.font = font});
        if (const String help = attributes.text("help"); !help.empty())
            control.control().setData(tag::kHelpContent, {.minimum = help});
        applyKindAttributes(control, attributes);
        readContent(control, depth);
        applyState(control, attributes);
    }

    /// A popup's item, a tab or a list's column. False for anything else.
    bool readPiece(ControlNode& control)
    {
        // Pieces are added as they are met, so their order in the definition is their order in the
        // control.
        const Attributes attributes(m_xml);
        const String title = attributes.text("title");
        if (auto* popup = dynamic_cast<PopupNode*>(&control); popup && m_xml.name() == u"item") {
            popup->append({.title = title});
        } else if (auto* tabs = dynamic_cast<TabsNode*>(&control); tabs && m_xml.name() == u"tab") {
            tabs->addTab(title);
        } else if (auto* list = dynamic_cast<ListNode*>(&control); list && m_xml.name() == u"column") {
            const auto [width] = attributes.pixels<1>("width").value_or(std::array{kDefaultColumnWidth});
            list->putColumn({{title, width, width, width}, attributes.code("property").value_or(0)});
        } else {
            return false;
        }
        return true;
    }

    TagReader m_xml;
    FourCC m_signature = 0;
};

} // namespace

std::shared_ptr<const DefinitionTags> tagsOf(std::string_view xml)
{
    // A Reader shares ownership of its tags, so they last as long as it needs them even if the
    // cache lets go of them.
    static ContentCache<std::shared_ptr<const DefinitionTags>> definitions(tokenize, kCachedDefinitions);
    return definitions.decode(xml);
}

Status readDefinition(std::string_view xml, StringView windowName, WindowNode& window)
{
    return Reader(xml).read(windowName, window);
}

} // namespace platform
