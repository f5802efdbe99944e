#include "ShellTestSupport.h"
#include "platform/UserDefaults.h"
#include "shell/ShellModules.h"
#include "support/ShotDirectory.h"
#include "support/ViewHarness.h"
#include "support/model/ModelFixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

// The "CURRENT LOCATION" card of the main content, on a real model, at the window's sizes.
class LocationCardTest : public ModelTest {
public:
    void SetUp() override
    {
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
        // The primer has been offered: only the main content shows.
        m_primerWasShown = UserDefaults::standard().boolValue(primerShown);
        UserDefaults::standard().setBool(primerShown, true);
    }

    void TearDown() override
    {
        UserDefaults::standard().setBool(primerShown, m_primerWasShown);
        model().setActiveNode(std::nullopt);
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    }

    // The main content in a window of `size`; it reads only the signed-in user of the account
    // manager, and its host is a window of the views' own kind.
    QQuickItem *showContent(ViewHarness &view, QSize size)
    {
        standIns = std::make_unique<ContentStandIns>(engine);
        if (!standIns->host())
            return nullptr;
        return view.load(QUrl(QStringLiteral("qrc:/Halvex/Shell/MacContentView.qml")),
                         standIns->properties(&model(), true), size);
    }

    const QString primerShown = QStringLiteral("vpnPrimeShown");
    MessageCollector messages;
    QQmlEngine engine;
    // What the content is handed besides the model; it goes after the views.
    std::unique_ptr<ContentStandIns> standIns;

private:
    LanguageScope m_english{AppLanguage::en};
    bool m_primerWasShown = false;
};

// The pill fills the status column up to 360 points, centred in it, whatever it shows.
TEST_F(LocationCardTest, ThePillFillsItsColumnUpToItsMaximum)
{
    // The content's start-up loads the list again and finds it empty, so the node set here
    // stays active.
    backend.script("GET", "/api/nodes",
                   {Wire::nodes({Wire::node("stockholm", "Sweden", "SE", true, 1),
                                 Wire::node("long", "The Remarkably Long Republic of Somewhere",
                                            "CF", true, 2)}),
                    Wire::nodes({})});
    Wait::result(model().loadNodes(false));
    const Node sweden = listed(QStringLiteral("stockholm"));
    const Node longName = listed(QStringLiteral("long"));

    const struct {
        const char *name;
        std::optional<Node> node;
        QString title;
    } states[] = {
        {"none", std::nullopt, QStringLiteral("Select a location")},
        {"short", sweden, QStringLiteral("Sweden")},
        {"long", longName, QStringLiteral("The Remarkably Long Republic of Somewhere")},
    };
    for (const QSize size : {QSize(880, 560), QSize(1040, 660), QSize(1600, 1000)}) {
        for (const auto &state : states) {
            SCOPED_TRACE(testing::Message() << state.name << " at " << size.width());
            model().setActiveNode(state.node);
            ViewHarness view(engine);
            ASSERT_NE(showContent(view, size), nullptr);
            view.render();
            const QQuickItem *pill = view.find(QStringLiteral("locationPill"));
            ASSERT_NE(pill, nullptr);
            EXPECT_EQ(view.find<QObject>(QStringLiteral("pillTitle"))->property("text"),
                      state.title);
            EXPECT_EQ(pill->width(), 360);
            // The status column lies right of the 340-point sidebar and its divider.
            const qreal columnCentre = 341 + (size.width() - 341) / 2.0;
            EXPECT_NEAR(pill->mapToScene(QPointF(pill->width() / 2, 0)).x(), columnCentre, 1);
            if (size == QSize(1040, 660)) {
                const QString path = shotPath(QStringLiteral("location-card-%1").arg(state.name));
                if (!path.isEmpty()) {
                    EXPECT_TRUE(view.save(path));
                }
            }
        }
    }
}
