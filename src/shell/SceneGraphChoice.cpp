#include "SceneGraphChoice.h"

#include <QQuickWindow>
#include <chrono>

namespace {

// Where the user names a scene graph, or Qt's graphics interface under it.
const char *const choiceVariables[] = {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "QSG_RHI_BACKEND"};

// Mesa's software rasterisers; the classic one calls itself "Software Rasterizer".
const char *const softwareRasterisers[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer"};

// Asking takes some tens of milliseconds; a renderer that takes longer is not waited for.
constexpr std::chrono::milliseconds answerTimeout{1000};

} // namespace

bool SceneGraphChoice::userChose(const QProcessEnvironment &environment)
{
    for (const char *variable : choiceVariables) {
        if (!environment.value(QString::fromLatin1(variable)).isEmpty())
            return true;
    }
    return false;
}

SceneGraphChoice::Backend SceneGraphChoice::choose(const QString &renderer,
                                                   const QProcessEnvironment &environment)
{
    if (userChose(environment))
        return Backend::qtDefault;
    for (const char *rasteriser : softwareRasterisers) {
        if (renderer.contains(QLatin1String(rasteriser), Qt::CaseInsensitive))
            return Backend::software;
    }
    return Backend::qtDefault;
}

SceneGraphChoice SceneGraphChoice::begin(const QProcessEnvironment &environment)
{
    SceneGraphChoice choice;
    choice.m_environment = environment;
    if (!userChose(environment))
        choice.m_query = OpenGLRendererQuery::start();
    return choice;
}

SceneGraphChoice::Backend SceneGraphChoice::apply()
{
    const QString renderer = m_query ? m_query->renderer(answerTimeout) : QString();
    const Backend backend = choose(renderer, m_environment);
    if (backend == Backend::software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return backend;
}
