import QtQuick
import Qt.labs.lottieqt
import Halvex.Core

// Plays one named animation of the application's resources in an endless loop, scaled to fit
// the frame its parent gives it. It runs only while shown in a visible window and while the
// application is active, and then goes on from the frame where it stopped. The name and the
// speed are read once, when the view is made; the animation itself is read the first time the
// view is shown, so a view made hidden reads nothing.
Item {
    id: view

    required property string name
    // Playback speed factor; 1 is the animation's own speed.
    property real speed: 1
    // The application's state; a test may drive it.
    property bool applicationActive: Qt.application.state === Qt.ApplicationActive
    readonly property bool playing: playback.playing
    readonly property bool shown: visible && WindowExposure.exposed
    property url animationSource

    clip: true
    Accessible.ignored: true

    AnimationPlayback {
        id: playback

        objectName: "loopingAnimationPlayback"
        player: lottie
        ready: lottie.status === LottieAnimation.Ready
        shown: view.shown
        applicationActive: view.applicationActive
    }

    AnimationFit {
        id: fit

        frameSize: Qt.size(view.width, view.height)
    }

    LottieAnimation {
        id: lottie

        objectName: "loopingAnimationPlayer"
        autoPlay: false
        loops: LottieAnimation.Infinite
        x: (view.width - width) / 2
        y: (view.height - height) / 2
        contentsScale: fit.scale
        // Loading sizes the player to the animation's own size; from then on it takes the
        // fitted size and draws its content scaled.
        onStatusChanged: {
            if (status !== LottieAnimation.Ready)
                return;
            fit.contentSize = Qt.size(width, height);
            width = Qt.binding(() => fit.fittedSize.width);
            height = Qt.binding(() => fit.fittedSize.height);
            frameRate = playback.frameRate(frameRate, view.speed);
        }
    }

    function loadOnceShown() {
        if (view.shown && lottie.source.toString() === "")
            lottie.source = view.animationSource
    }

    onShownChanged: loadOnceShown()
    Component.onCompleted: {
        animationSource = playback.source(view.name)
        loadOnceShown()
    }
}
