#include "platform/OpenGLRenderer.h"
#include "support/DesktopSession.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

// A Wayland desktop without an X server still says which renderer draws its windows, so that a
// machine without a GPU gets the software scene graph there too.
TEST(RendererQuery, NamesTheRendererOfAWaylandDesktopWithoutX11)
{
    if (const std::optional<QString> reason = DesktopSession::current().unavailableReason())
        GTEST_SKIP() << reason->toStdString();
    if (DesktopSession::current().platform() != QLatin1String("wayland"))
        GTEST_SKIP() << "one desktop is enough";
    OpenGLRendererQuery query;
    {
        const ScopedEnvironment noX11("DISPLAY", std::nullopt);
        const ScopedEnvironment wayland("WAYLAND_DISPLAY",
                                        DesktopSession::current().sway().waylandDisplay().toUtf8());
        query = OpenGLRendererQuery::start();
    }
    EXPECT_FALSE(query.renderer(std::chrono::seconds(10)).isEmpty());
}
