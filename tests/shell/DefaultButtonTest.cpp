// Return and Enter press a sheet's default button where no control of the sheet takes them, as in
// a desktop's dialog: "Continue" in the first-run language chooser, "Allow VPN access" in the
// primer. A focused button takes them itself, and a key held since before the sheet opened
// presses nothing.
#include "ApplicationFixture.h"
#include "support/LanguageScope.h"

#include <QKeyEvent>
#include <QPointer>

namespace {

enum class Sheet { chooser, primer };

struct DefaultKey {
    const char *name;
    Sheet sheet;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int tabsFirst;
    bool autoRepeat;
    // Whether the default button is pressed.
    bool presses;
};

const DefaultKey defaultKeys[] = {
    {"chooser_Return", Sheet::chooser, Qt::Key_Return, Qt::NoModifier, 0, false, true},
    {"chooser_keypadEnter", Sheet::chooser, Qt::Key_Enter, Qt::KeypadModifier, 0, false, true},
    {"chooser_heldReturn", Sheet::chooser, Qt::Key_Return, Qt::NoModifier, 0, true, false},
    // The list takes the key: it marks the focused row and keeps the sheet open.
    {"chooser_TabReturn", Sheet::chooser, Qt::Key_Return, Qt::NoModifier, 1, false, false},
    {"primer_Return", Sheet::primer, Qt::Key_Return, Qt::NoModifier, 0, false, true},
    {"primer_keypadEnter", Sheet::primer, Qt::Key_Enter, Qt::KeypadModifier, 0, false, true},
    {"primer_heldEnter", Sheet::primer, Qt::Key_Enter, Qt::KeypadModifier, 0, true, false},
    // "Not now" has the focus and answers the key itself.
    {"primer_TabTabReturn", Sheet::primer, Qt::Key_Return, Qt::NoModifier, 2, false, false},
};

void PrintTo(const DefaultKey &keys, std::ostream *out)
{
    *out << keys.name;
}

QString windowName(Sheet sheet)
{
    return sheet == Sheet::chooser ? QStringLiteral("languageStartupSheet")
                                   : QStringLiteral("vpnPrimeSheet");
}

void send(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QGuiApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    QGuiApplication::sendEvent(window, &release);
}

} // namespace

class DefaultButtonTest : public ApplicationFixture,
                          public testing::WithParamInterface<DefaultKey> {
public:
    // The sheet of this case, open and active over the main window.
    QQuickWindow *openSheet()
    {
        if (GetParam().sheet == Sheet::primer && !enterAsGuest())
            return nullptr;
        const QString name = windowName(GetParam().sheet);
        if (!opens(name))
            return nullptr;
        QQuickWindow *sheet = windowNamed(name);
        sheet->requestActivate();
        primer = sheet->findChild<QObject *>(QStringLiteral("permissionPrimer"));
        const bool active = Wait::until([&] { return QGuiApplication::focusWindow() == sheet; }) &&
                            Wait::settled(sheet);
        return active ? sheet : nullptr;
    }

    // Both buttons act as they are pressed: the chooser confirms the language, the primer begins
    // its request.
    bool pressed()
    {
        if (GetParam().sheet == Sheet::chooser)
            return !LocalizationManager::shared().needsSelection();
        return primer && primer->property("requesting").toBool();
    }

    QPointer<QObject> primer;

    const LanguageScope english{AppLanguage::en};
};

TEST_P(DefaultButtonTest, ReturnAndEnterPressTheDefaultButtonWhereNoControlTakesThem)
{
    const DefaultKey &keys = GetParam();
    QQuickWindow *sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    for (int tab = 0; tab < keys.tabsFirst; ++tab)
        send(sheet, Qt::Key_Tab, Qt::NoModifier, false);

    send(sheet, keys.key, keys.modifiers, keys.autoRepeat);
    EXPECT_EQ(pressed(), keys.presses);
}

INSTANTIATE_TEST_SUITE_P(Keys, DefaultButtonTest, testing::ValuesIn(defaultKeys),
                         [](const auto &info) { return std::string(info.param.name); });
