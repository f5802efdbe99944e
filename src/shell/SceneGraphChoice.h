#pragma once

#include "platform/OpenGLRenderer.h"

#include <QProcessEnvironment>
#include <QString>
#include <optional>

// The scene graph the windows are drawn with: Qt Quick's software one where OpenGL would be
// drawn by a software rasteriser (no GPU: a virtual machine, a remote or virtual display), where
// it draws only what changed; Qt's default otherwise. A scene graph the user names in the
// environment always stands.
class SceneGraphChoice {
public:
    enum class Backend { qtDefault, software };

    // The rule: the renderer's name (GL_RENDERER; empty when unknown) and the environment.
    static Backend choose(const QString &renderer, const QProcessEnvironment &environment);
    // Whether the environment names a scene graph, so no renderer need be asked for.
    static bool userChose(const QProcessEnvironment &environment);

    // Starts finding out without waiting. Call it first thing in main(), before any thread.
    static SceneGraphChoice
    begin(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    // Waits for the renderer's name, then sets the scene graph of every window made from now on.
    // The application object must exist.
    Backend apply();

private:
    QProcessEnvironment m_environment;
    std::optional<OpenGLRendererQuery> m_query;
};
