// The bare Qt Quick window that tovrik-bench measures the game against: the same render loop and window
// size as the game, one full-size picture, and no game at all.
//
//   tovrik-bench-window WIDTH HEIGHT first-frame    prints "ready" once the first frame has been shown
//   tovrik-bench-window WIDTH HEIGHT redraw N       redraws the picture N times and prints each frame's
//                                                   milliseconds, from the update request to the swap
//   tovrik-bench-window WIDTH HEIGHT busy S        redraws the picture as in redraw for S seconds and
//                                                   prints the processor seconds of the whole process
//                                                   meanwhile, and the frames drawn

#include <QtCore/QElapsedTimer>
#include <QtCore/QMetaObject>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtQuick/QSGImageNode>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace {

/// A picture of noise, so that nothing about it can be compressed or skipped.
QImage Noise(QSize size)
{
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    std::mt19937 random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random() | 0xff000000u;
    }
    return image;
}

double ProcessorSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// Draws one picture over the whole window.
class Picture final : public QQuickItem {
public:
    explicit Picture(QImage image) : image(std::move(image)) { setFlag(ItemHasContents); }

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        auto* node = static_cast<QSGImageNode*>(old);
        if (!node) {
            node = window()->createImageNode();
            node->setTexture(window()->createTextureFromImage(image));
            node->setOwnsTexture(true);
        }
        node->setRect(boundingRect());
        return node;
    }

    QImage image;
};

/// Times each frame from the update request that starts it to the swap that ends it.
class FrameTimer final : public QObject {
public:
    explicit FrameTimer(QQuickWindow& window) { window.installEventFilter(this); }

    QElapsedTimer Clock;
    qint64 Began = 0;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            Began = Clock.nsecsElapsed();
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return std::fprintf(stderr, "usage: tovrik-bench-window WIDTH HEIGHT first-frame|redraw N|busy S\n"),
               2;
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argc, argv);
    const QSize size(std::atoi(argv[1]), std::atoi(argv[2]));
    const std::string mode = argv[3];
    const int frames = argc > 4 ? std::atoi(argv[4]) : 0;

    QQuickWindow window;
    window.resize(size);
    window.setColor(Qt::black);
    FrameTimer timer(window);
    timer.Clock.start();
    std::vector<double> milliseconds;
    double busyFrom = -1;
    int busyFrames = 0;

    if (mode == "redraw" || mode == "busy") {
        auto* picture = new Picture(Noise(size));
        picture->setParentItem(window.contentItem());
        picture->setSize(QSizeF(size));
    }

    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (mode == "first-frame") {
            std::printf("bench: ready\n");
            std::fflush(stdout);
            application.quit();
            return;
        }
        if (mode == "busy") {
            // The first frame uploads the picture; the time counts from then.
            if (busyFrom < 0) {
                busyFrom = ProcessorSeconds();
                QTimer::singleShot(frames * 1000, &application, [&] {
                    std::printf("bench: processor %.6f %d\n", ProcessorSeconds() - busyFrom, busyFrames);
                    application.quit();
                });
            } else {
                ++busyFrames;
            }
            QMetaObject::invokeMethod(&window, "update", Qt::QueuedConnection);
            return;
        }
        milliseconds.push_back(static_cast<double>(timer.Clock.nsecsElapsed() - timer.Began) / 1e6);
        if (static_cast<int>(milliseconds.size()) >= frames + 1) {
            application.quit();
            return;
        }
        // Every frame draws the whole picture again, as the game's main screen is drawn again.
        QMetaObject::invokeMethod(&window, "update", Qt::QueuedConnection);
    });
    window.show();
    application.exec();

    // The first frame uploads the picture, so it is not counted.
    for (std::size_t i = 1; i < milliseconds.size(); ++i)
        std::printf("bench: frame %.4f\n", milliseconds[i]);
    return 0;
}
