#pragma once

#include <QString>
#include <chrono>
#include <sys/types.h>

// Asks which OpenGL renderer the desktop offers (its GL_RENDERER text, such as "llvmpipe (LLVM
// 15.0.6, 256 bits)"). A child process asks, so the driver, which for a software rasteriser maps
// tens of megabytes, never loads into the program; the program goes on starting meanwhile.
class OpenGLRendererQuery {
public:
    // Starts asking and returns at once. Call it before the program starts any thread.
    static OpenGLRendererQuery start();

    OpenGLRendererQuery() = default;
    ~OpenGLRendererQuery();
    OpenGLRendererQuery(OpenGLRendererQuery &&other) noexcept;
    OpenGLRendererQuery &operator=(OpenGLRendererQuery &&other) noexcept;
    OpenGLRendererQuery(const OpenGLRendererQuery &) = delete;
    OpenGLRendererQuery &operator=(const OpenGLRendererQuery &) = delete;

    // Waits for the answer for at most `timeout`. Empty without a display, without OpenGL,
    // when the question failed or took too long; asked again, the same answer.
    QString renderer(std::chrono::milliseconds timeout);

private:
    // Closes the pipe and reaps or stops the child.
    void finish(bool answered);

    int m_pipe = -1;
    pid_t m_child = -1;
    QString m_renderer;
};
