/*
 * Reruns the current gtest test in a child copy of the test program at another screen scale, and
 * passes a JSON record back through a file. The parent builds the child's environment: it points
 * the offscreen platform at a generated screen description, and it points HALVEX_SCALED_RECORD at
 * a file in a temporary folder. The child sees that variable and writes its record there through
 * handToParent instead of checking. checkHereAndAt joins both sides: it checks here, reruns,
 * compares the recorded ratio and then checks the child's record.
 */
#include "ScaledRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr const char *recordVariable = "HALVEX_SCALED_RECORD";

QString currentTest()
{
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    // Gives the child's --gtest_filter as "Suite.Name", e.g. suite Views and test Login give
    // Views.Login, so the child runs only this test.
    return QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
}

// The offscreen platform's screen at `dpi` logical dots per inch.
QString writeScreen(const QTemporaryDir &folder, int dpi)
{
    // The logical DPI is set against a base of 96, so a screenDpi of 192 asks for twice the scale.
    const QJsonObject screen{{"name", "scaled"},    {"x", 0},         {"y", 0},
                             {"width", 2880},       {"height", 1800}, {"logicalDpi", dpi},
                             {"logicalBaseDpi", 96}};
    QFile file(folder.filePath(QStringLiteral("screen.json")));
    // When the file cannot be written, the path is empty and the platform gets a bare configfile=.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson());
    return file.fileName();
}

QProcessEnvironment childEnvironment(const ScreenScale &scale, const QTemporaryDir &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Drops the parent's own scale settings so that only `scale` governs the child, and drops the
    // shot directory so the child leaves no screenshots.
    for (const char *inherited : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "HALVEX_SHOT_DIR"})
        environment.remove(QString::fromLatin1(inherited));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       scale.screenDpi == 96 ? QStringLiteral("offscreen")
                                             : QStringLiteral("offscreen:configfile=") +
                                                   writeScreen(folder, scale.screenDpi));
    // Each entry is NAME=VALUE, split at the first '='. For example, "QT_SCALE_FACTOR=1.5" sets
    // QT_SCALE_FACTOR to 1.5, and any later '=' stays in the value.
    for (const QString &variable : scale.environment)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    environment.insert(QString::fromLatin1(recordVariable),
                       folder.filePath(QStringLiteral("record.json")));
    return environment;
}

} // namespace

bool ScaledRun::handToParent(const QJsonObject &record)
{
    const QString path = qEnvironmentVariable(recordVariable);
    // Without the variable this is the parent, or a plain run, and the caller goes on to check.
    if (path.isEmpty())
        return false;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(QJsonDocument(record).toJson());
    return true;
}

std::optional<QJsonObject> ScaledRun::rerun(const ScreenScale &scale)
{
    QTemporaryDir folder;
    QProcess child;
    child.setProcessEnvironment(childEnvironment(scale, folder));
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + currentTest()});
    // Waits with no time limit, since the child runs a whole test.
    child.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(child.readAll());
    QFile record(folder.filePath(QStringLiteral("record.json")));
    // A test that fails in the child makes it exit non-zero. A missing record means the child
    // never reached handToParent.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
        !record.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "the run at " << scale.name << " failed:\n" << output.toStdString();
        return std::nullopt;
    }
    return QJsonDocument::fromJson(record.readAll()).object();
}

void ScaledRun::checkHereAndAt(const QJsonObject &record, const ScreenScale &scale,
                               const std::function<void(const QJsonObject &)> &check)
{
    // The child stops here after handing over its record, so the checks run only in the parent.
    if (handToParent(record))
        return;
    check(record);
    const std::optional<QJsonObject> scaled = rerun(scale);
    if (!scaled)
        return;
    const double ratio = scaled->value(QStringLiteral("ratio")).toDouble();
    // Compared exactly: a different ratio means the child did not draw at the scale it was asked
    // for, so its record is not checked.
    if (ratio != scale.ratio) {
        ADD_FAILURE() << "the windows were drawn at " << ratio << ", not at " << scale.ratio;
        return;
    }
    check(*scaled);
}
