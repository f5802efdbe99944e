#include "X11Activation.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <qpa/qplatformnativeinterface.h>
#include <xcb/xcb.h>

namespace {

// Bytes of a message that one startup-notification client message carries.
constexpr int chunkSize = 20;

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// Qt keeps the time of the last event it read; the window manager weighs that time against the
// user's last input elsewhere.
void setProgramTime(QWindow *window, quint32 time)
{
    using SetTime = void (*)(QScreen *, xcb_timestamp_t);
    // The platform hands out untyped functions; each of these takes a screen and a time.
    using Untyped = void (*)();
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    for (const char *resource : {"setapptime", "setappusertime"}) {
        if (auto function = native->nativeResourceFunctionForScreen(resource)) {
            reinterpret_cast<SetTime>(reinterpret_cast<Untyped>(function))(window->screen(), time);
        }
    }
}

// A value of the startup-notification protocol: no blanks, so only its escapes are needed.
QByteArray escaped(const QString &value)
{
    QByteArray text;
    for (const char c : value.toUtf8()) {
        if (c == '"' || c == '\\')
            text += '\\';
        text += c;
    }
    return text;
}

// A message goes to the root window in pieces; the first says where one begins.
void sendStartupMessage(xcb_connection_t *connection, QWindow *window, const QByteArray &text)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = xcb_window_t(window->winId());
    event.type = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t continued = atom(connection, "_NET_STARTUP_INFO");
    // The terminating zero is part of the message.
    const QByteArray message = text + '\0';
    for (qsizetype sent = 0; sent < message.size(); sent += chunkSize) {
        std::memset(event.data.data8, 0, sizeof event.data.data8);
        const qsizetype size = std::min<qsizetype>(chunkSize, message.size() - sent);
        std::memcpy(event.data.data8, message.constData() + sent, size_t(size));
        xcb_send_event(connection, false, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
        event.type = continued;
    }
    xcb_flush(connection);
}

} // namespace

namespace X11Activation {

std::optional<quint32> launchTime(const QString &startupId)
{
    static const QRegularExpression time(QStringLiteral("_TIME([0-9]{1,10})$"));
    const QRegularExpressionMatch match = time.match(startupId);
    bool ok = false;
    const qulonglong value = match.hasMatch() ? match.captured(1).toULongLong(&ok) : 0;
    if (!ok || value == 0 || value > 0xFFFFFFFFull)
        return std::nullopt;
    return quint32(value);
}

void prepare(QWindow *window, const QString &startupId)
{
    xcb_connection_t *x = connection();
    if (!x || startupId.isEmpty())
        return;
    if (const std::optional<quint32> time = launchTime(startupId))
        setProgramTime(window, *time);
    const QByteArray id = startupId.toUtf8();
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        atom(x, "_NET_STARTUP_ID"), atom(x, "UTF8_STRING"), 8, uint32_t(id.size()),
                        id.constData());
    xcb_flush(x);
}

void complete(QWindow *window, const QString &startupId)
{
    xcb_connection_t *x = connection();
    if (x && !startupId.isEmpty())
        sendStartupMessage(x, window, "remove: ID=" + escaped(startupId));
}

bool hasInputFocus(const QWindow *window)
{
    xcb_connection_t *x = connection();
    if (!x || !window->handle())
        return false;
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr);
    const bool focused = reply && reply->focus == xcb_window_t(window->winId());
    std::free(reply);
    return focused;
}

void announceInputFocus(QWindow *window)
{
    xcb_connection_t *x = connection();
    if (!x || !window->handle())
        return;
    xcb_focus_in_event_t event{};
    event.response_type = XCB_FOCUS_IN;
    event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event.event = xcb_window_t(window->winId());
    event.mode = XCB_NOTIFY_MODE_NORMAL;
    // The server copies a whole event, whatever its kind.
    std::array<char, 32> whole{};
    std::memcpy(whole.data(), &event, sizeof event);
    xcb_send_event(x, false, event.event, XCB_EVENT_MASK_FOCUS_CHANGE, whole.data());
    xcb_flush(x);
}

} // namespace X11Activation
