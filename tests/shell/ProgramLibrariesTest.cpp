// The start binds every symbol the program's libraries use by looking it up through the
// libraries in the order the dynamic linker loaded them.
#include <QProcess>
#include <QStringList>
#include <gmock/gmock.h>

namespace {

// The libraries loaded with the program, in the order each lookup searches them.
QStringList searchOrder()
{
    QProcess loader;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    loader.setProcessEnvironment(environment);
    loader.start(QStringLiteral(HALVEX_PROGRAM), {});
    if (!loader.waitForFinished())
        return {};
    QStringList libraries;
    for (const QByteArray &line : loader.readAllStandardOutput().split('\n')) {
        const QByteArray name = line.trimmed().split(' ').constFirst();
        // A sanitizer's runtime comes before every library in a sanitized build.
        const bool sanitizer = name.startsWith("libasan") || name.startsWith("libubsan");
        if (!name.isEmpty() && !name.startsWith("linux-vdso") && !sanitizer)
            libraries.append(QString::fromLatin1(name));
    }
    return libraries;
}

} // namespace

// Most lookups end in Qt's core libraries or the C and C++ runtimes: searched after every other
// library the program links, they cost the start several milliseconds.
TEST(ProgramLibraries, TheStartSearchesTheCommonLibrariesFirst)
{
    const QStringList libraries = searchOrder();
    ASSERT_GE(libraries.size(), 6);
    EXPECT_THAT(libraries.mid(0, 6), ::testing::UnorderedElementsAre(
                                         u"libQt6Core.so.6", u"libQt6Gui.so.6", u"libQt6Quick.so.6",
                                         u"libQt6Qml.so.6", u"libstdc++.so.6", u"libc.so.6"))
        << libraries.join(u' ').toStdString();
}
