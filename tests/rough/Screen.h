/*
 * Finds Folioset's controls in a window by number and reads their text.
 */
#pragma once

#include "folioset/editor/EditorTable.h"
#include "folioset/pane/PaneControls.h"
#include "platform/toolbox/ControlData.h"
#include "platform/toolbox/DataBrowser.h"
#include "platform/toolbox/Window.h"

// Folioset's controls, as the walk finds and reads them.

namespace test {

using namespace platform::literals;

namespace editor = folioset::editor;
namespace pane = folioset::pane;

// The code is the same for each of these controls, so the number alone tells them apart.
constexpr platform::ControlID foliosetID(std::int32_t id)
{
    return {"VQFs"_cc, id};
}

inline platform::Control controlOf(const platform::Window& window, std::int32_t id)
{
    return window.findControl(foliosetID(id));
}

// A control without text gives the same empty string as an empty field.
inline platform::String textOf(const platform::Control& control)
{
    return control.data(platform::tag::kText).value_or(u"");
}

// Told by the row browser, not the title.
inline bool isEditor(const platform::Window& window)
{
    return static_cast<bool>(controlOf(window, editor::kRowBrowser));
}

} // namespace test
