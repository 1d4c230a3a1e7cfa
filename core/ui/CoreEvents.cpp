/*
 * Turns a data browser's item data requests and item notifications into events sent to the
 * browser's own control, where handlers can take them.
 */
#include "core/ui/CoreEvents.h"

namespace core {

Status DBSendItemDataEventCallback(const platform::DataBrowser& browser, platform::ItemID item,
                                   FourCC property, platform::ItemData& itemData, bool setValue)
{
    Event request(kItemDataEvent);
    request.set(kBrowserParameter, browser.control());
    // The address lets a handler work on the caller's itemData directly, so it must not be kept
    // beyond this call.
    request.set(kItemDataParameter, {browser, item, property, &itemData, setValue});
    browser.control().send(request);
    // Without an answer in the event, the request counts as successful.
    return request.get(kAnswerParameter).value_or(kNoError);
}

void DBSendNotificationEventCallback(const platform::DataBrowser& browser, platform::ItemID item,
                                     platform::ItemMessage message)
{
    Event notification(kItemNotificationEvent);
    notification.set(kBrowserParameter, browser.control());
    notification.set(kNotificationParameter, {browser, item, message});
    browser.control().send(notification);
}

} // namespace core
