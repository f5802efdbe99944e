/*
 * Checks which scene graph backend SceneGraphChoice::choose picks from an OpenGL renderer string
 * and an environment. Each row sets at most one variable in a fresh QProcessEnvironment, so that
 * variable is the only one that can change the choice.
 */
#include "shell/SceneGraphChoice.h"

#include <gtest/gtest.h>

TEST(SceneGraphChoice, SoftwareWhereOpenGLIsASoftwareRasteriserUnlessTheUserChose)
{
    using Backend = SceneGraphChoice::Backend;
    // Software renderer names expect the software backend in either letter case, as the two
    // llvmpipe rows show. Hardware and virtualised renderers expect Qt's default. A
    // QT_QUICK_BACKEND left empty counts as no choice, and an unrelated variable such as
    // QT_QPA_PLATFORM changes nothing.
    const struct {
        const char *renderer;
        const char *variable;
        const char *value;
        Backend expected;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", nullptr, nullptr, Backend::software},
        {"softpipe", nullptr, nullptr, Backend::software},
        {"swrast", nullptr, nullptr, Backend::software},
        {"Software Rasterizer", nullptr, nullptr, Backend::software},
        {"LLVMPIPE (LLVM 11.0.1, 128 bits)", nullptr, nullptr, Backend::software},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", nullptr, nullptr, Backend::qtDefault},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", nullptr, nullptr,
         Backend::qtDefault},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", nullptr, nullptr, Backend::qtDefault},
        {"virgl (Intel(R) UHD Graphics 620)", nullptr, nullptr, Backend::qtDefault},
        // Without an answer (no display, no OpenGL, no reply in time) Qt decides as ever.
        {"", nullptr, nullptr, Backend::qtDefault},
        // A scene graph the user names stands, whatever draws OpenGL.
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "QT_QUICK_BACKEND", "rhi", Backend::qtDefault},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "QMLSCENE_DEVICE", "rhi", Backend::qtDefault},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "QSG_RHI_BACKEND", "opengl", Backend::qtDefault},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "QT_QUICK_BACKEND", "", Backend::software},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "QT_QUICK_BACKEND", "software",
         Backend::qtDefault},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", "QT_QPA_PLATFORM", "xcb", Backend::software},
    };
    for (const auto &c : cases) {
        // The null check matters: adding a null char pointer to a std::string is undefined, so
        // rows without a variable are traced as "-".
        SCOPED_TRACE(std::string(c.renderer) + " / " + (c.variable ? c.variable : "-"));
        QProcessEnvironment environment;
        if (c.variable)
            environment.insert(QString::fromLatin1(c.variable), QString::fromLatin1(c.value));
        EXPECT_EQ(SceneGraphChoice::choose(QString::fromLatin1(c.renderer), environment),
                  c.expected);
    }
}
