/*
 * Runs a private Xvfb server and drives it as a plain XCB client. Start launches the server, reads
 * the display number it prints, connects and remembers the root window; every later call uses that
 * connection and root, so Start must succeed first. Windows are found among the root's direct
 * children, by _NET_WM_NAME or by position. Keys, clicks and close requests are made with
 * xcb_send_event, and Sync does a round trip so that what was sent is queued before the next step.
 * Each XCB reply is held in a unique_ptr that frees it with std::free.
 */
#include "x11session.h"

#include <QElapsedTimer>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
// XCB replies are allocated by the library and must be released with free; this pointer does that
// on every return path.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A null reply, from a failed request, gives an empty pointer that tests false.
template <typename T> Reply<T> Take(T *reply)
{
    return Reply<T>(reply, &std::free);
}

const uint32_t KeysymReturn = 0xff0d;
} // namespace

// Disconnects before stopping the server. The server gets 5 s to end after terminate, is then
// killed, and is given 2 s more, so no Xvfb outlives the test.
TX11Session::~TX11Session()
{
    if (m_conn)
        xcb_disconnect(m_conn);
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(2000);
    }
}

bool TX11Session::Start(const QString &xvfb, QString *error, const QSize &screen)
{
    // -displayfd: the server picks a free display and prints its number.
    m_server.start(xvfb,
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-nolisten"),
            QStringLiteral("tcp") });
    if (!m_server.waitForStarted(10000)) {
        *error = QStringLiteral("Xvfb did not start");
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    QByteArray number;
    // The number can come in pieces, so output is gathered until a newline arrives or 20 s pass;
    // for example "99\n" becomes the display ":99".
    while (!number.contains('\n') && timer.elapsed() < 20000) {
        m_server.waitForReadyRead(200);
        number += m_server.readAllStandardOutput();
    }
    number = number.trimmed();
    // An empty number means a timeout or a server that printed nothing; its stderr is put in the
    // error to tell why.
    if (number.isEmpty()) {
        *error = QStringLiteral("Xvfb gave no display: ")
            + QString::fromLocal8Bit(m_server.readAllStandardError());
        return false;
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(number);
    m_conn = xcb_connect(m_display.toLatin1().constData(), nullptr);
    // xcb_connect hands back a connection object even on failure, so the error flag is checked as
    // well.
    if (!m_conn || xcb_connection_has_error(m_conn)) {
        *error = QStringLiteral("cannot connect to ") + m_display;
        return false;
    }
    // The first screen's root; Start configures only screen 0.
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
    return true;
}

// One round trip per call. With only_if_exists 0 the server creates the atom when it is missing; 0
// comes back only when the request fails.
uint32_t TX11Session::Atom(const char *name) const
{
    auto reply = Take(xcb_intern_atom_reply(
        m_conn, xcb_intern_atom(m_conn, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : 0;
}

// Reads at most 1024 32-bit units (4096 bytes) of the title. A window without the property gives a
// reply of length 0, hence an empty string.
QString TX11Session::Title(uint32_t window) const
{
    auto reply = Take(xcb_get_property_reply(m_conn,
        xcb_get_property(m_conn, 0, window, Atom("_NET_WM_NAME"), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    if (!reply)
        return QString();
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
        xcb_get_property_value_length(reply.get()));
}

// Only the root's direct children are searched, in stacking order from the bottom. The match is on
// a substring, so MainTitle also finds "Конструктор шаблонов - policy.xml". Unmapped windows are
// skipped.
uint32_t TX11Session::FindWindow(const QString &title) const
{
    auto tree = Take(xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, m_root), nullptr));
    if (!tree)
        return 0;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        auto attributes = Take(
            xcb_get_window_attributes_reply(m_conn, xcb_get_window_attributes(m_conn, children[i]), nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE
            && Title(children[i]).contains(title))
            return children[i];
    }
    return 0;
}

uint32_t TX11Session::WaitForWindow(const QString &title, int timeoutMs) const
{
    uint32_t window = 0;
    // qWaitFor processes events while it polls. The window from the last successful lookup is
    // returned, or 0 on timeout.
    return QTest::qWaitFor([&] { return (window = FindWindow(title)) != 0; }, timeoutMs) ? window : 0;
}

bool TX11Session::WaitGone(const QString &title, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return FindWindow(title) == 0; }, timeoutMs);
}

// Walks up the parents from the focus window and stops at the root, at 0, or when a tree query
// fails.
bool TX11Session::HasFocus(uint32_t window) const
{
    // The focus window, or one of its ancestors, is `window`.
    for (uint32_t w = FocusWindow(); w && w != m_root;) {
        if (w == window)
            return true;
        auto tree = Take(xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, w), nullptr));
        if (!tree)
            return false;
        w = tree->parent;
    }
    return false;
}

bool TX11Session::WaitForFocus(uint32_t window, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return HasFocus(window); }, timeoutMs);
}

uint32_t TX11Session::WindowAt(const QPoint &point) const
{
    auto tree = Take(xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, m_root), nullptr));
    if (!tree)
        return 0;
    // Children come bottom first.
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    // Walks from the last child down, so the topmost window containing the point wins.
    for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0; --i) {
        auto attributes = Take(
            xcb_get_window_attributes_reply(m_conn, xcb_get_window_attributes(m_conn, children[i]), nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE
            && Geometry(children[i]).contains(point))
            return children[i];
    }
    return 0;
}

// get_geometry gives a position relative to the parent, so the origin is translated to root
// coordinates while the size comes from get_geometry. Either reply failing gives an empty
// rectangle.
QRect TX11Session::Geometry(uint32_t window) const
{
    auto geometry = Take(xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, window), nullptr));
    auto origin = Take(xcb_translate_coordinates_reply(
        m_conn, xcb_translate_coordinates(m_conn, window, m_root, 0, 0), nullptr));
    if (!geometry || !origin)
        return QRect();
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

QImage TX11Session::Grab(const QRect &rect) const
{
    // Read from the root, so whatever lies over the window on screen is in the picture too. The
    // plane mask ~0u takes every bit of every pixel.
    auto reply = Take(xcb_get_image_reply(m_conn,
        xcb_get_image(m_conn, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(rect.x()), int16_t(rect.y()),
            uint16_t(rect.width()), uint16_t(rect.height()), ~0u),
        nullptr));
    // Too short a reply is rejected. At 4 bytes a pixel, a 100x50 rectangle needs 20000 bytes.
    if (!reply || xcb_get_image_data_length(reply.get()) < rect.width() * rect.height() * 4)
        return QImage();
    // 24-bit screens come as 32 bits a pixel, blue first: the layout of RGB32.
    const QImage view(
        xcb_get_image_data(reply.get()), rect.width(), rect.height(), rect.width() * 4, QImage::Format_RGB32);
    // The view points into the reply, which is freed on return, so the pixels must be copied.
    return view.copy();
}

bool TX11Session::KeycodeOf(uint32_t keysym, uint8_t *keycode, bool *shifted) const
{
    const xcb_setup_t *setup = xcb_get_setup(m_conn);
    // For example, keycodes 8 to 255 give 248 entries of per keysyms each.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto map = Take(xcb_get_keyboard_mapping_reply(
        m_conn, xcb_get_keyboard_mapping(m_conn, setup->min_keycode, uint8_t(count)), nullptr));
    if (!map)
        return false;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int per = map->keysyms_per_keycode;
    for (int k = 0; k < count; ++k) {
        // Only the unshifted and shifted columns are searched. The first match wins, and column 1
        // means Shift must be held.
        for (int column = 0; column < qMin(per, 2); ++column) {
            if (syms[k * per + column] == keysym) {
                *keycode = uint8_t(setup->min_keycode + k);
                *shifted = column == 1;
                return true;
            }
        }
    }
    return false;
}

uint32_t TX11Session::FocusWindow() const
{
    auto focus = Take(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
    // Focus values 0 (None) and 1 (PointerRoot) are not real windows, hence the test for more than
    // 1.
    return focus && focus->focus > 1 ? focus->focus : 0;
}

bool TX11Session::MapKeysym(uint32_t keysym)
{
    uint8_t keycode = 0;
    bool shifted = false;
    // A keysym that is already reachable leaves the keyboard as it is.
    if (KeycodeOf(keysym, &keycode, &shifted))
        return true;
    const xcb_setup_t *setup = xcb_get_setup(m_conn);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto map = Take(xcb_get_keyboard_mapping_reply(
        m_conn, xcb_get_keyboard_mapping(m_conn, setup->min_keycode, uint8_t(count)), nullptr));
    if (!map)
        return false;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int per = map->keysyms_per_keycode;
    // The highest key with nothing on it.
    for (int k = count - 1; k >= 0; --k) {
        bool empty = true;
        for (int column = 0; column < per; ++column)
            empty = empty && syms[k * per + column] == 0;
        if (!empty)
            continue;
        // The keysym is put in both columns, so KeycodeOf finds it in column 0 and Key sends it
        // without Shift.
        const xcb_keysym_t both[2] = { keysym, keysym };
        xcb_change_keyboard_mapping(m_conn, 1, xcb_keycode_t(setup->min_keycode + k), 2, both);
        // Clients get the mapping notice before any key sent after this.
        Sync();
        return true;
    }
    return false;
}

void TX11Session::Key(uint32_t keysym, bool control, bool alt)
{
    uint8_t keycode = 0;
    bool shifted = false;
    // A keysym with no key, or no focus window, sends nothing and gives no sign of it.
    if (!KeycodeOf(keysym, &keycode, &shifted))
        return;
    const uint32_t target = FocusWindow();
    if (!target)
        return;
    // Press then release. With an empty event mask, X delivers a sent event to the client that
    // created the target window.
    for (const uint8_t type : { uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE) }) {
        xcb_key_press_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = type;
        event.detail = keycode;
        event.time = XCB_CURRENT_TIME;
        event.root = m_root;
        event.event = target;
        event.child = XCB_NONE;
        // Shift comes from the column the keysym was found in; Mod1 stands for Alt.
        event.state = uint16_t((shifted ? XCB_MOD_MASK_SHIFT : 0) | (control ? XCB_MOD_MASK_CONTROL : 0)
            | (alt ? XCB_MOD_MASK_1 : 0));
        event.same_screen = 1;
        xcb_send_event(m_conn, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    }
    Sync();
}

void TX11Session::Type(const QString &text)
{
    // Each character's code is used as its keysym, which holds for Latin-1 characters; a newline
    // becomes Return.
    for (const QChar c : text)
        Key(c == QLatin1Char('\n') ? KeysymReturn : c.unicode());
}

// `at` is relative to the window. The pointer motion is sent first so the client knows the
// position, then button 1 is pressed and released there.
void TX11Session::Click(uint32_t window, const QPoint &at)
{
    const QRect where = Geometry(window);
    xcb_motion_notify_event_t motion;
    std::memset(&motion, 0, sizeof motion);
    motion.response_type = XCB_MOTION_NOTIFY;
    motion.time = XCB_CURRENT_TIME;
    motion.root = m_root;
    motion.event = window;
    motion.root_x = int16_t(where.x() + at.x());
    motion.root_y = int16_t(where.y() + at.y());
    motion.event_x = int16_t(at.x());
    motion.event_y = int16_t(at.y());
    motion.same_screen = 1;
    xcb_send_event(m_conn, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&motion));
    for (const uint8_t type : { uint8_t(XCB_BUTTON_PRESS), uint8_t(XCB_BUTTON_RELEASE) }) {
        xcb_button_press_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = type;
        event.detail = 1;
        event.time = XCB_CURRENT_TIME;
        event.root = m_root;
        event.event = window;
        event.root_x = motion.root_x;
        event.root_y = motion.root_y;
        event.event_x = motion.event_x;
        event.event_y = motion.event_y;
        // The release carries the Button1 mask because the button was down just before it.
        event.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
        event.same_screen = 1;
        xcb_send_event(m_conn, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    }
    Sync();
}

// A client message with WM_DELETE_WINDOW in WM_PROTOCOLS, as a window manager sends. It is only
// flushed, because the test waits for the program's exit rather than for a reply.
void TX11Session::RequestClose(uint32_t window)
{
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom("WM_PROTOCOLS");
    event.data.data32[0] = Atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_conn, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    Flush();
}

void TX11Session::Flush()
{
    xcb_flush(m_conn);
}

void TX11Session::Sync()
{
    // GetInputFocus is used only as a round trip. Once its reply arrives, the server has handled
    // every request sent before it, and the reply is freed at once.
    std::free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
}
