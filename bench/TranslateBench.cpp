// The text lookup in a language with a table, as every view and model text goes through it.
#include "core/LocalizationManager.h"
#include "platform/UserDefaults.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Lookups cycle through these five keys in order, one of which holds a %@ placeholder.
const QStringList keys{
    QStringLiteral("Quick Connect"),     QStringLiteral("Connection timed out. Please try again."),
    QStringLiteral("Connecting to %@…"), QStringLiteral("You're Unprotected."),
    QStringLiteral("Halvex VPN Window"),
};

void translate(benchmark::State &state, AppLanguage language)
{
    // The settings file goes into a temporary folder, so the language set here touches no real
    // profile.
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("defaults.ini")));
    LocalizationManager manager(defaults, {});
    manager.setLanguage(language);
    qsizetype index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.translate(keys[index]));
        // The index wraps modulo keys.size(): 0, 1, 2, 3, 4, 0, …
        index = (index + 1) % keys.size();
    }
}

void translateJapanese(benchmark::State &state)
{
    translate(state, AppLanguage::ja);
}

void translateEnglish(benchmark::State &state)
{
    translate(state, AppLanguage::en);
}

} // namespace

// Japanese and English run the same keys, so their timings compare directly.
BENCHMARK(translateJapanese);
BENCHMARK(translateEnglish);
