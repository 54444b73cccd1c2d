/*
 * Feeds the mixer's output to the default audio device from a separate thread. `OpenDevice`
 * creates an `Output`, which runs a `FeederThread` for the present device and replaces it when the
 * default changes. The thread's `Feeder` calls `Mix` on a timer and writes the result to the sink,
 * while `feeding` reports back to `HasDevice` whether that works.
 */
#include "engine/Audio.h"

#include <atomic>

#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

namespace Tovrik::Audio {
namespace {

constexpr int BUFFER_MICROSECONDS = 80'000;
// The 80 ms buffer spans eight of these intervals, which leaves room for late ticks.
constexpr int FEED_INTERVAL_MS = 10;

std::atomic<bool> feeding = false;

/// Keeps an output's buffer full. It lives on a thread of its own, so that a slow frame is not heard.
class Feeder final : public QObject {
public:
    explicit Feeder(const QAudioDevice& device) : sink(device, Format())
    {
        sink.setBufferSize(Format().bytesForDuration(BUFFER_MICROSECONDS));
        stream = sink.start();
        connect(&timer, &QTimer::timeout, this, &Feeder::Feed);
        timer.start(FEED_INTERVAL_MS);
    }

    ~Feeder() override { feeding = false; }

private:
    static QAudioFormat Format()
    {
        QAudioFormat format;
        format.setSampleRate(SAMPLE_RATE);
        format.setChannelCount(OUTPUT_CHANNELS);
        format.setSampleFormat(QAudioFormat::Int16);
        return format;
    }

    void Feed()
    {
        feeding = stream && sink.state() != QAudio::StoppedState;
        if (!feeding)
            return;
        if (pending.isEmpty()) {
            const qint32 frames = Format().framesForBytes(static_cast<qint32>(sink.bytesFree()));
            std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * OUTPUT_CHANNELS);
            Mix(samples);
            pending = QByteArray(reinterpret_cast<const char*>(samples.data()),
                                 std::ssize(std::as_bytes(std::span(samples))));
        }
        // `Mix` has already moved the sources on, so samples that the sink does not take yet are
        // kept and offered first at the next tick. A failed write returns -1 and removes nothing.
        if (!pending.isEmpty())
            pending.remove(0, std::max<qint64>(stream->write(pending), 0));
    }

    QAudioSink sink;
    QIODevice* stream = nullptr;
    QTimer timer;
    QByteArray pending;
};

class FeederThread final : public QThread {
public:
    // `Device` is set before `start`, as the new thread reads it in `run`.
    explicit FeederThread(const QAudioDevice& device) : Device(device) { start(); }

    ~FeederThread() override
    {
        quit();
        wait();
    }

    const QAudioDevice Device;

private:
    void run() override
    {
        // Built here and not in the constructor, so that the sink and the timer belong to this
        // thread and its event loop.
        Feeder feeder(Device);
        exec();
    }
};

/// Follows the desktop's default output.
class Output final : public QObject {
public:
    Output()
    {
        connect(&devices, &QMediaDevices::audioOutputsChanged, this, &Output::Follow);
        Follow();
    }

private:
    void Follow()
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        // The list of outputs can change while the default stays the same; the sound then goes on
        // undisturbed.
        if (feeder && feeder->Device == device)
            return;
        // The old thread has to end first: its feeder clears `feeding` on the way out, which could
        // otherwise undo what the new one had set.
        feeder.reset();
        if (!device.isNull())
            feeder = std::make_unique<FeederThread>(device);
    }

    QMediaDevices devices;
    std::unique_ptr<FeederThread> feeder;
};

std::unique_ptr<Output> output;

} // namespace

void OpenDevice()
{
    if (!output)
        output = std::make_unique<Output>();
}

void CloseDevice()
{
    output.reset();
}

bool HasDevice()
{
    return feeding;
}

} // namespace Tovrik::Audio
