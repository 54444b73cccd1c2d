#pragma once

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Probe.h"
#include "engine/Scenes.h"
#include "engine/TemporaryFolder.h"
#include "runtime/Container.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Tovrik {

/// A running engine without a display: a 750 x 1334 canvas, a stepped clock, seed 1, English, a fresh data
/// folder, empty preferences, and `container` for `Injected` members. Any warning, error or exception in
/// the engine log that the test does not collect with `TakeProblems` fails it.
///
/// Scenes are destroyed in `TearDown`, while the members of a derived fixture still stand.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr DateTime START = DateTime::FromTicks(638'712'864'000'000'000); // 2025-01-01T00:00Z

    EngineFixture();
    ~EngineFixture() override;
    void TearDown() override;

    /// Instantiates a packaged template, or QML text, as a root and runs one frame.
    Handle<SceneObject> Load(std::string_view path);
    Handle<SceneObject> LoadText(std::string_view qml);
    /// Adds a resource for this test alone, such as "Prefabs/Card.qml".
    void AddResource(const std::string& file, std::string_view text);

    // Targets are as `Probe` describes them; `probe` has the rest.
    void Step(int frames = 1) { probe.Step(frames); }
    void Advance(double seconds) { probe.Advance(TimeSpan::FromSeconds(seconds)); }
    void Tap(std::string_view target) { probe.Tap(target); }
    Handle<SceneObject> Find(std::string_view target) const { return probe.Find(target); }
    bool IsShown(std::string_view target) const { return !probe.FindAll(target).empty(); }
    /// The visible texts in and below the target, joined by blanks.
    std::string TextOf(std::string_view target) const;

    /// What the engine log has complained of since the last call.
    std::vector<std::string> TakeProblems() { return std::exchange(problems, {}); }

private:
    std::vector<std::string> problems;
    Subscription log;
    TemporaryFolder folder;

protected:
    const std::filesystem::path dataDir = folder.Path();
    Container container;
    Application application;
    Probe probe{application};
    Lifetime lifetime;
};

} // namespace Tovrik
