#pragma once

#include <gmock/gmock.h>

#include "engine/Folders.h"
#include "engine/Preferences.h"
#include "engine/TemporaryFolder.h"
#include "runtime/Scheduler.h"
#include "support/FakeHttp.h"

namespace Tovrik {

/// An empty player's cache, a fake network, and frames without a window.
class DownloadFixture : public testing::Test {
protected:
    DownloadFixture() { Folders::UseDataDir(home.Path()); }

    ~DownloadFixture() override
    {
        Folders::UseDataDir({});
        Preferences::Close();
    }

    /// A frame takes a tenth of a second.
    static void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            Http::DeliverResponses();
            Scheduler::Advance(TimeSpan::FromMilliseconds(100));
            Scheduler::EndFrame();
        }
    }

    TemporaryFolder home;
    FakeHttp http;
};

} // namespace Tovrik
