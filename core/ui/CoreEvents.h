#pragma once

#include "core/util/Types.h"
#include "platform/toolbox/DataBrowser.h"

// The core's own event class, through which the steps of text entry and a list's requests reach handlers.

namespace core {

inline constexpr FourCC kCoreEventClass = "YtGd"_cc;

/// Handling it refuses the key.
inline constexpr platform::EventType kBeforeKeyEvent{kCoreEventClass, 1};
/// Of the same kind, but handed to the change callback and never sent.
inline constexpr platform::EventType kArrowStepEvent{kCoreEventClass, 1};
inline constexpr platform::EventType kAfterKeyEvent{kCoreEventClass, 2};
/// Also after a cut or a drag.
inline constexpr platform::EventType kAfterPasteEvent{kCoreEventClass, 3};
inline constexpr platform::EventType kAfterInputMethodEvent{kCoreEventClass, 4};
inline constexpr platform::EventType kItemDataEvent{kCoreEventClass, 5};
inline constexpr platform::EventType kItemNotificationEvent{kCoreEventClass, 6};

struct DBItemDataEventData {
    platform::DataBrowser browser;
    platform::ItemID item;
    FourCC property;
    platform::ItemData* itemData;
    bool setValue;
};

struct DBNotificationEventData {
    platform::DataBrowser browser;
    platform::ItemID item;
    platform::ItemMessage message;
};

inline constexpr platform::EventParameter<const Event*> kTextEventParameter{"evnt"_cc};
inline constexpr platform::EventParameter<Control> kBrowserParameter{"ctrl"_cc};
inline constexpr platform::EventParameter<DBItemDataEventData> kItemDataParameter{"----"_cc};
inline constexpr platform::EventParameter<DBNotificationEventData> kNotificationParameter{"----"_cc};
inline constexpr platform::EventParameter<Status> kAnswerParameter{"ansr"_cc};

// List callbacks that pass each request on as an event to the list itself.
Status DBSendItemDataEventCallback(const platform::DataBrowser&, platform::ItemID, FourCC property,
                                   platform::ItemData&, bool setValue);
void DBSendNotificationEventCallback(const platform::DataBrowser&, platform::ItemID, platform::ItemMessage);

} // namespace core
