/*
 * Makes the node that fits a control's kind and hangs it into the tree of controls. The node's
 * widget is created inside the parent's widget, then identifier and bounds are set, and the parent
 * adopts the node last.
 */
#include "platform/toolbox/controls/ControlFactory.h"

#include "platform/toolbox/controls/Buttons.h"
#include "platform/toolbox/controls/Decorations.h"
#include "platform/toolbox/controls/FieldNode.h"
#include "platform/toolbox/controls/ListNode.h"
#include "platform/toolbox/controls/PopupNode.h"
#include "platform/toolbox/controls/StaticTextNode.h"
#include "platform/toolbox/controls/Steppers.h"
#include "platform/toolbox/controls/TabsNode.h"

namespace platform {
namespace {

std::shared_ptr<ControlNode> makeNode(ControlKind kind, QWidget* parent)
{
    switch (kind) {
    case ControlKind::CheckBox:
    case ControlKind::PushButton:
    case ControlKind::RadioButton:
    case ControlKind::RoundButton: return std::make_shared<ButtonNode>(kind, parent);
    case ControlKind::DataBrowser: return std::make_shared<ListNode>(parent);
    case ControlKind::EditText: return std::make_shared<FieldNode>(parent);
    case ControlKind::GroupBox: return std::make_shared<GroupBoxNode>(parent);
    case ControlKind::Icon:
    case ControlKind::PictureIcon: return std::make_shared<IconNode>(kind, parent);
    case ControlKind::LittleArrows: return std::make_shared<LittleArrowsNode>(parent);
    case ControlKind::Picture: return std::make_shared<PictureNode>(parent);
    case ControlKind::PopupButton: return std::make_shared<PopupNode>(parent);
    case ControlKind::ProgressBar: return std::make_shared<ProgressBarNode>(parent);
    case ControlKind::RadioGroup: return std::make_shared<RadioGroupNode>(parent);
    case ControlKind::Separator: return std::make_shared<SeparatorNode>(parent);
    case ControlKind::Slider: return std::make_shared<SliderNode>(parent);
    case ControlKind::StaticText: return std::make_shared<StaticTextNode>(parent);
    case ControlKind::Tabs: return std::make_shared<TabsNode>(parent);
    // Both kinds get a plain node over an empty widget, and both then report the kind UserPane. As
    // there is no default label, a compiler can warn when a new kind is not handled here.
    case ControlKind::None:
    case ControlKind::UserPane: break;
    }
    return std::make_shared<ControlNode>(ControlKind::UserPane, new QWidget(parent));
}

} // namespace

ControlNode& addControl(ControlNode& parent, ControlKind kind, const Rect& bounds)
{
    const std::shared_ptr<ControlNode> control = makeNode(kind, &parent.widget());
    control->bundleIdentifier = parent.bundleIdentifier;
    control->setBounds(bounds);
    // A parent may react to its children, as a radio group does in childrenChanged, so the control
    // is complete before it is adopted.
    parent.adopt(control);
    // The local pointer ends here; the reference stays good because the parent holds the node, and
    // only as long as someone does.
    return *control;
}

} // namespace platform
