#include "DesktopSession.h"

#include <cstring>

namespace {

DesktopSession *session = nullptr;

bool listsTests(int argc, char **argv)
{
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--gtest_list_tests") == 0)
            return true;
    }
    return false;
}

} // namespace

DesktopSession::DesktopSession(int argc, char **argv)
    : m_platform(qEnvironmentVariable("HALVEX_TEST_PLATFORM", QStringLiteral("wayland")))
{
    session = this;
    m_unavailable = listsTests(argc, argv) ? QStringLiteral("only listing")
                                           : SwayCompositor::unavailableReason();
    if (!m_unavailable) {
        m_sway = std::make_unique<SwayCompositor>();
        if (!m_sway->start())
            m_unavailable = QStringLiteral("sway did not start:\n") + m_sway->log().right(4000);
    }
    if (m_unavailable) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    qputenv("WAYLAND_DISPLAY", m_sway->waylandDisplay().toLocal8Bit());
    qputenv("DISPLAY", m_sway->x11Display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", m_platform.toLocal8Bit());
    // Neither a GPU nor its drivers: Qt Quick draws in memory, as the other tests do.
    qputenv("QT_QUICK_BACKEND", "software");
    // The program's own frames would hide whether the compositor draws them.
    qunsetenv("QT_WAYLAND_DISABLE_WINDOWDECORATION");
}

DesktopSession::~DesktopSession()
{
    session = nullptr;
}

DesktopSession &DesktopSession::current()
{
    return *session;
}
