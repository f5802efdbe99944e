#include "platform/OpenGLRenderer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// Puts an environment variable back as it was.
class SavedVariable {
public:
    explicit SavedVariable(const char *name)
        : m_name(name)
        , m_value(qgetenv(name))
    {
    }
    ~SavedVariable()
    {
        if (m_value.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, m_value);
    }
    SavedVariable(const SavedVariable &) = delete;
    SavedVariable &operator=(const SavedVariable &) = delete;

private:
    const char *m_name;
    QByteArray m_value;
};

} // namespace

// Without any display to ask, the question fails quickly and quietly, and is not asked twice.
TEST(OpenGLRendererQuery, AnswersNothingWithoutADisplay)
{
    OpenGLRendererQuery query;
    {
        const SavedVariable display("DISPLAY");
        const SavedVariable wayland("WAYLAND_DISPLAY");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        query = OpenGLRendererQuery::start();
    }
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(query.renderer(std::chrono::seconds(10)), QString());
    EXPECT_LT(clock.elapsed(), 5'000) << "the child answers by leaving, not by the time-out";
    EXPECT_EQ(query.renderer(std::chrono::seconds(10)), QString());
}
