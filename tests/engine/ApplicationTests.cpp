#include "support/EngineFixture.h"

#include "engine/Clock.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/qt/Stage.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickWindow>

#include <QtCore/QDebug>
#include <gmock/gmock.h>

namespace Tovrik {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Frames = EngineFixture;

TEST_F(Frames, AnimationsFollowTheSteppedClockThroughPausesAndReplaceEachOther)
{
    const auto root = LoadText(R"(Item { id: root
        NumberAnimation { objectName: "Outro"; target: root; property: "opacity"; to: 0; duration: 100 }
        SequentialAnimation { objectName: "Intro"
            PauseAnimation { duration: 1000 }
            NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 1000 } } })");
    std::vector<std::string> finished;
    root->AnimationFinished()
        .Subscribe([&](const std::string& name) { finished.push_back(name); })
        .AddTo(lifetime);

    root->PlayAnimation("Intro");
    Advance(1.5);
    EXPECT_FLOAT_EQ(root->GroupAlpha(), 0.5f);
    root->PlayAnimation("Outro");
    Advance(1);
    EXPECT_EQ(root->GroupAlpha(), 0);
    EXPECT_THAT(finished, ElementsAre("Outro"));
    EXPECT_THROW(root->PlayAnimation("Wobble"), SceneError);
}

TEST_F(Frames, ASleepMovesTheWallClockBetweenPauseAndResumeButNotTheFrameTime)
{
    std::vector<std::pair<bool, double>> reports;
    Application::PauseChanged()
        .Subscribe(
            [&](bool paused) { reports.emplace_back(paused, (Clock::UtcNow() - START).TotalSeconds()); })
        .AddTo(lifetime);
    const double before = Clock::Seconds();
    Advance(1);
    application.Sleep(TimeSpan::FromSeconds(60));
    Advance(1);
    EXPECT_THAT(reports, ElementsAre(std::pair(true, 1), std::pair(false, 61)));
    EXPECT_NEAR(Clock::Seconds() - before, 2, 1e-6);
}

TEST_F(Frames, AQuitRequestCanBeRefusedUntilTheHandlerIsReady)
{
    bool saved = false;
    int quits = 0;
    Application::OnQuitRequest(lifetime, [&] { return saved; });
    Application::OnQuitRequest(lifetime, [] { return true; });
    Application::Quitting().Subscribe([&] { ++quits; }).AddTo(lifetime);

    Application::Quit();
    Step();
    saved = true;
    Step();
    EXPECT_FALSE(Application::HasQuit());
    Application::Quit();
    Step();
    EXPECT_TRUE(Application::HasQuit());
    EXPECT_EQ(quits, 1);
}

TEST_F(Frames, QmlWarningsReachTheEngineLog)
{
    LoadText("Rectangle { color: Theme.colors.nonesuch }");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Inline.qml")));
}

TEST_F(Frames, QtsNoticeOfItsOwnStorageAtTheEndIsNoProblemButOtherWarningsAre)
{
    qWarning("QThreadStorage: Thread 0x55f4f5254cf0 exited after QThreadStorage 5 destroyed");
    qWarning("QThreadStorage: a warning of another kind");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("a warning of another kind")));
}

TEST(Window, TheCanvasCoversTheReferenceSizeAndOtherShapesAreFramed)
{
    const struct {
        int Width, Height;
        Vector2 Canvas;
        int ScreenWidth;
    } cases[] = {
        {375, 667, {750, 1334}, 375}, {450, 1050, {750, 1750}, 450}, {2000, 1000, {1000.5f, 1334}, 750}};
    for (const auto& each : cases) {
        const Application application({.Headless = true, .Width = each.Width, .Height = each.Height});
        EXPECT_EQ(Screen::Bounds().Size(), each.Canvas);
        EXPECT_EQ(Screen::Width(), each.ScreenWidth);
    }
}

TEST(OwnLoop, DrawsAFrameOnlyWhenWhatChangedShows)
{
    // Each box moves or fades all the time; only where it is seen should the window be drawn again for it.
    constexpr const char* MOVING = "x { from: 0; to: 100";
    constexpr const char* FADING = "opacity { from: 0; to: 1";
    const struct {
        const char* Where;
        const char* Holder;
        const char* Change;
        bool Drawn;
    } cases[] = {
        {"in sight", "Item {", MOVING, true},
        {"fading from nothing in sight", "Item {", FADING, true},
        {"under a transparent screen", "Item { opacity: 0;", MOVING, false},
        {"fading under a transparent screen", "Item { opacity: 0;", FADING, false},
        {"in a hidden part", "Item { visible: false;", MOVING, false},
        {"in a hidden part of a transparent screen", "Item { opacity: 0; Item { visible: false;", MOVING,
         false},
    };
    for (const auto& each : cases) {
        Application application({.Headless = true, .Width = 100, .Height = 100});
        QQuickWindow* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
        ASSERT_NE(window, nullptr);
        std::string qml = std::string("Item { ") + each.Holder +
                          " Rectangle { width: 10; height: 10; color: \"red\";"
                          " NumberAnimation on " +
                          each.Change + "; duration: 1000; loops: Animation.Infinite } } }";
        qml += std::string(std::ranges::count(std::string_view(each.Holder), '{') - 1, '}') + " }";
        Template::FromText(qml).Instantiate();
        int drawn = 0;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++drawn; });
        // What was just made is drawn once; the count starts after that.
        QTimer::singleShot(200, window, [&] { drawn = 0; });
        QTimer::singleShot(700, window, [] { Application::Quit(); });
        application.Run();
        EXPECT_EQ(drawn > 10, each.Drawn) << each.Where << ": " << drawn << " frames in half a second";
    }
}

TEST(Window, AReducedRenderScaleDrawsTheCanvasThroughALayerOfThatShareOfItsPixels)
{
    const Application application({.Headless = true, .Width = 450, .Height = 1050});
    const QObject* layer = Stage::Current().Canvas().property("layer").value<QObject*>();
    Screen::SetRenderScale(0.5f);
    EXPECT_TRUE(layer->property("enabled").toBool());
    EXPECT_EQ(layer->property("textureSize").toSize(), QSize(225, 525));
    Screen::SetRenderScale(1);
    EXPECT_FALSE(layer->property("enabled").toBool());
}

TEST(OwnLoop, DrawsAnAmbientMotionAloneAtALowerRateAndAnyOtherChangeAtOnce)
{
    // A loop that only sets the mood is drawn a few times a second; a plain motion beside it, at every frame.
    constexpr const char* AMBIENT = "Rectangle { property bool ambient: true; width: 10; height: 10;"
                                    " NumberAnimation on x { from: 0; to: 100; duration: 1000;"
                                    " loops: Animation.Infinite } }";
    constexpr const char* PLAIN = "Rectangle { y: 20; width: 10; height: 10;"
                                  " NumberAnimation on x { from: 0; to: 100; duration: 1000;"
                                  " loops: Animation.Infinite } }";
    const struct {
        const char* What;
        bool Plain;
        int Fewest, Most;
    } cases[] = {{"an ambient motion alone", false, 5, 20},
                 {"an ambient motion and a plain one", true, 31, 1000}};
    for (const auto& each : cases) {
        Application application({.Headless = true, .Width = 100, .Height = 100});
        QQuickWindow* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
        ASSERT_NE(window, nullptr);
        Template::FromText(std::string("Item { ") + AMBIENT + (each.Plain ? PLAIN : "") + " }").Instantiate();
        int drawn = 0;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++drawn; });
        QTimer::singleShot(200, window, [&] { drawn = 0; });
        QTimer::singleShot(1200, window, [] { Application::Quit(); });
        application.Run();
        EXPECT_GE(drawn, each.Fewest) << each.What;
        EXPECT_LE(drawn, each.Most) << each.What;
    }
}

} // namespace
} // namespace Tovrik
