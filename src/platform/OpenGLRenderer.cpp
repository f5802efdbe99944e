#include "OpenGLRenderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr unsigned int glRenderer = 0x1F01;

// In the child: the renderer's name of an OpenGL context on `display`, or nothing.
const char *rendererOf(EGLDisplay display)
{
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) ||
        !eglBindAPI(EGL_OPENGL_API))
        return nullptr;
    const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found == 0)
        return nullptr;
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        return nullptr;
    using GetString = const unsigned char *(*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(eglGetProcAddress("glGetString"));
    return getString ? reinterpret_cast<const char *>(getString(glRenderer)) : nullptr;
}

// In the child: the renderer of the default display, or else of the Wayland display the
// environment names. EGL's default display is an X11 one, which a Wayland session without
// XWayland does not have.
const char *rendererOfTheDesktop()
{
    if (const char *renderer = rendererOf(eglGetDisplay(EGL_DEFAULT_DISPLAY)))
        return renderer;
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if (!wayland || !*wayland)
        return nullptr;
    return rendererOf(
        eglGetPlatformDisplay(EGL_PLATFORM_WAYLAND_KHR, EGL_DEFAULT_DISPLAY, nullptr));
}

// Writes the whole of `text` to `fd`, as far as it goes.
void writeAll(int fd, const char *text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = write(fd, text, left);
        if (written <= 0 && errno != EINTR)
            return;
        if (written > 0) {
            text += written;
            left -= static_cast<size_t>(written);
        }
    }
}

} // namespace

OpenGLRendererQuery OpenGLRendererQuery::start()
{
    OpenGLRendererQuery query;
    int ends[2];
    if (pipe(ends) != 0)
        return query;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        if (const char *renderer = rendererOfTheDesktop())
            writeAll(ends[1], renderer);
        // Leaves without running anything of the program's own at exit.
        _exit(0);
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return query;
    }
    query.m_pipe = ends[0];
    query.m_child = child;
    return query;
}

OpenGLRendererQuery::~OpenGLRendererQuery()
{
    finish(false);
}

OpenGLRendererQuery::OpenGLRendererQuery(OpenGLRendererQuery &&other) noexcept
    : m_pipe(std::exchange(other.m_pipe, -1))
    , m_child(std::exchange(other.m_child, -1))
    , m_renderer(std::move(other.m_renderer))
{
}

OpenGLRendererQuery &OpenGLRendererQuery::operator=(OpenGLRendererQuery &&other) noexcept
{
    if (this != &other) {
        finish(false);
        m_pipe = std::exchange(other.m_pipe, -1);
        m_child = std::exchange(other.m_child, -1);
        m_renderer = std::move(other.m_renderer);
    }
    return *this;
}

QString OpenGLRendererQuery::renderer(std::chrono::milliseconds timeout)
{
    if (m_pipe < 0)
        return m_renderer;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    QByteArray answer;
    bool answered = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{m_pipe, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(std::max<qint64>(0, left.count())));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0) {
            // No answer in time: the question counts as failed.
            answer.clear();
            break;
        }
        char chunk[256];
        const ssize_t got = read(m_pipe, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            answered = got == 0;
            break;
        }
        answer.append(chunk, got);
    }
    m_renderer = QString::fromUtf8(answer).trimmed();
    finish(answered);
    return m_renderer;
}

void OpenGLRendererQuery::finish(bool answered)
{
    if (m_pipe >= 0)
        close(std::exchange(m_pipe, -1));
    if (m_child <= 0)
        return;
    const pid_t child = std::exchange(m_child, -1);
    if (answered) {
        // It has closed its end: it is leaving.
        waitpid(child, nullptr, 0);
        return;
    }
    // Still asking: a driver can hang, so it is stopped and not waited for.
    kill(child, SIGKILL);
    waitpid(child, nullptr, WNOHANG);
}
