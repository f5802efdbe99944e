#include "FreshProfile.h"

#include "core/LocalizationManager.h"
#include "platform/BundleInfo.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QSettings>
#include <QThreadPool>

namespace {

const QString installationKey = QStringLiteral("appAccountToken");

// Puts the environment back as it was, variable by variable.
void restore(const QProcessEnvironment &before)
{
    const QProcessEnvironment now = QProcessEnvironment::systemEnvironment();
    for (const QString &name : now.keys()) {
        if (!before.contains(name))
            qunsetenv(name.toLocal8Bit().constData());
    }
    for (const QString &name : before.keys()) {
        if (now.value(name) != before.value(name) || !now.contains(name))
            qputenv(name.toLocal8Bit().constData(), before.value(name).toLocal8Bit());
    }
}

} // namespace

FreshProfile::FreshProfile(UserDefaults &defaults)
    : m_defaults(defaults)
{
}

void FreshProfile::OnTestStart(const testing::TestInfo &)
{
    m_environment = QProcessEnvironment::systemEnvironment();
    m_folders = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", m_folders->filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_folders->filePath(QStringLiteral("data")).toLocal8Bit());

    // A keychain read that the last test left on a worker thread ends before its keychain goes.
    QThreadPool::globalInstance()->waitForDone();
    m_keychain =
        std::make_unique<SecretServiceKeychain>(QStringLiteral("com.qz.halvex.Test%1.%2")
                                                    .arg(QCoreApplication::applicationPid())
                                                    .arg(++m_started));
    Keychain::setShared(m_keychain.get());
    BundleInfo::setMain(nullptr);
    UserDefaults::setStandard(&m_defaults);
    emptyDefaults();
    // The text lookup starts over on them too: the system's language, the chooser not yet seen.
    LocalizationManager::shared().readDefaults();
}

void FreshProfile::OnTestEnd(const testing::TestInfo &)
{
    restore(m_environment);
    m_folders.reset();
}

void FreshProfile::emptyDefaults()
{
    // Settings on one file share what they hold within a process: emptying the file through a
    // second one empties the standard defaults too.
    QSettings file(m_defaults.filePath(), QSettings::IniFormat);
    const QVariant installation = file.value(installationKey);
    file.clear();
    if (installation.isValid())
        file.setValue(installationKey, installation);
    file.sync();
}
