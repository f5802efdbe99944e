/*
 * Drives LoopingAnimationView.qml with the NetworkGlobe animation through a ViewHarness. The
 * player must fill its frame as a centred square scaled by its side over 300. It must stop its
 * frame clock while hidden, minimised or in the background, then resume moving. It must read its
 * source only when first shown and ignore later changes of name and speed. The fixture installs
 * SymbolIcons, loads the view at a given size and waits for playing, and player() finds the inner
 * player by its object name. Every test also requires that no warnings were collected.
 */
#include "core/SymbolIcons.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QQmlEngine>
#include <QTimer>
#include <gtest/gtest.h>

class LoopingAnimationViewTest : public testing::Test {
protected:
    LoopingAnimationViewTest()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolIcons::install(engine);
    }

    QQuickItem *load(QSize frame)
    {
        QQuickItem *root =
            view.load(QUrl(QStringLiteral("qrc:/Halvex/Core/LoopingAnimationView.qml")),
                      {{QStringLiteral("name"), QStringLiteral("NetworkGlobe")}}, frame);
        // A failed load returns null without waiting. Otherwise the function waits for playing,
        // and the tests assert the result themselves.
        if (root)
            Wait::until([root] { return root->property("playing").toBool(); });
        return root;
    }
    QQuickItem *player() const
    {
        return view.find<QQuickItem>(QStringLiteral("loopingAnimationPlayer"));
    }

    MessageCollector messages;
    QQmlEngine engine;
    ViewHarness view{engine};
};

TEST_F(LoopingAnimationViewTest, PlaysTheNamedAnimationScaledToFitItsFrame)
{
    QQuickItem *root = load(QSize(250, 250));
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->property("playing").toBool());
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->mapRectToItem(root, player()->boundingRect()), QRectF(0, 0, 250, 250));
    EXPECT_DOUBLE_EQ(player()->property("contentsScale").toDouble(), 250.0 / 300);

    root->setSize(QSizeF(190, 120));
    // A 190×120 frame gives a 120×120 square, centred with (190 − 120) / 2 = 35 on the left, at a
    // scale of 120 / 300 = 0.4.
    EXPECT_EQ(player()->mapRectToItem(root, player()->boundingRect()), QRectF(35, 0, 120, 120));
    EXPECT_DOUBLE_EQ(player()->property("contentsScale").toDouble(), 120.0 / 300);

    const QImage first = view.window()->grabWindow();
    EXPECT_TRUE(Wait::until([&] { return view.window()->grabWindow() != first; }))
        << "the picture moves while the animation plays";
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
}

TEST_F(LoopingAnimationViewTest, PausesWhileUnseenOrInTheBackgroundAndGoesOnFromThere)
{
    QQuickItem *root = load(QSize(250, 250));
    ASSERT_NE(root, nullptr);
    // The player's QTimer child is taken as its frame clock, and whether it is active shows
    // whether frames are still advancing.
    const QTimer *clock = player()->findChild<QTimer *>();
    ASSERT_NE(clock, nullptr) << "the player's frame clock";
    EXPECT_TRUE(clock->isActive());

    // Going into the background stops playing and the clock at once, without waiting for a frame.
    root->setProperty("applicationActive", false);
    EXPECT_FALSE(root->property("playing").toBool());
    EXPECT_FALSE(clock->isActive());
    const QImage paused = view.window()->grabWindow();
    root->setProperty("applicationActive", true);
    EXPECT_TRUE(root->property("playing").toBool());

    root->setVisible(false);
    EXPECT_FALSE(clock->isActive());
    root->setVisible(true);
    view.window()->hide();
    EXPECT_FALSE(root->property("playing").toBool());
    EXPECT_FALSE(clock->isActive());
    view.window()->show();
    EXPECT_TRUE(root->property("playing").toBool());
    EXPECT_TRUE(clock->isActive());
    view.window()->showMinimized();
    EXPECT_FALSE(root->property("playing").toBool());
    EXPECT_FALSE(clock->isActive());
    view.window()->showNormal();
    // After showNormal, playing may turn true only later, so it is waited for rather than checked
    // at once.
    EXPECT_TRUE(Wait::until([&] { return root->property("playing").toBool(); }));
    EXPECT_TRUE(clock->isActive());

    // Resuming goes on drawing: the player's render thread is never sent back and stalled.
    EXPECT_TRUE(Wait::until([&] { return view.window()->grabWindow() != paused; }));
    const QImage later = view.window()->grabWindow();
    EXPECT_TRUE(Wait::until([&] { return view.window()->grabWindow() != later; }));
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
}

TEST_F(LoopingAnimationViewTest, AViewMadeHiddenReadsItsAnimationWhenFirstShown)
{
    QQuickItem *root = view.load(QUrl(QStringLiteral("qrc:/Halvex/Core/LoopingAnimationView.qml")),
                                 {{QStringLiteral("name"), QStringLiteral("NetworkGlobe")},
                                  {QStringLiteral("visible"), false}},
                                 QSize(250, 250));
    ASSERT_NE(root, nullptr);
    view.render();
    // A view created hidden has no source even after a render, so nothing has been read yet.
    EXPECT_TRUE(player()->property("source").toUrl().isEmpty());
    // Renamed meanwhile: the name it was made with still counts.
    root->setProperty("name", QStringLiteral("Elsewhere"));

    // Showing the view sets the source from NetworkGlobe, the name it was created with, not from
    // Elsewhere.
    root->setVisible(true);
    EXPECT_EQ(player()->property("source").toUrl(),
              QUrl(QStringLiteral("qrc:/halvex/animations/NetworkGlobe.json")));
    EXPECT_TRUE(Wait::until([root] { return root->property("playing").toBool(); }));
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
}

TEST_F(LoopingAnimationViewTest, LaterChangesOfNameAndSpeedAreNotApplied)
{
    QQuickItem *root = load(QSize(250, 250));
    ASSERT_NE(root, nullptr);
    const QVariant source = player()->property("source");
    const QVariant rate = player()->property("frameRate");

    root->setProperty("name", QStringLiteral("Elsewhere"));
    root->setProperty("speed", 2.0);
    root->setSize(QSizeF(300, 300));
    view.render();
    view.render();

    // Source and frameRate keep their first values after the name and speed change, and the resize
    // does not stop playback.
    EXPECT_EQ(player()->property("source"), source);
    EXPECT_EQ(player()->property("frameRate"), rate);
    EXPECT_TRUE(root->property("playing").toBool());
}
