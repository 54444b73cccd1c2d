#include "support/EngineFixture.h"

#include "engine/EngineLog.h"
#include "engine/Folders.h"
#include "engine/PackagedResources.h"
#include "engine/Preferences.h"

#include <fmt/format.h>
#include <fstream>
#include <ranges>

namespace Tovrik {

EngineFixture::EngineFixture()
    : log(EngineLog::Messages().Subscribe([this](const EngineLogMessage& message) {
          if (message.Kind != EngineLogKind::Info)
              problems.push_back(message.Origin.empty() ? message.Text
                                                        : message.Text + " (" + message.Origin + ")");
      })),
      application({.DataDirectory = dataDir,
                   .Headless = true,
                   .SteppedFrom = START,
                   .Seed = 1,
                   .Width = 750,
                   .Height = 1334,
                   .Language = SystemLanguage::English})
{
    Preferences::Close();
    Scenes::SetContainer(&container);
}

EngineFixture::~EngineFixture()
{
    lifetime.Dispose();
    container.Dispose();
    Preferences::Close();
    PackagedResources::UseOverlay({});
    Folders::UseDataDir({});
}

void EngineFixture::TearDown()
{
    for (const auto roots = Scenes::Roots(); const Handle<SceneObject>& root : roots | std::views::reverse)
        if (root)
            root->DestroyNow();
    for (const std::string& problem : TakeProblems())
        ADD_FAILURE() << "The engine log says: " << problem;
}

Handle<SceneObject> EngineFixture::Load(std::string_view path)
{
    Handle<SceneObject> root = Template::Require(path).Instantiate();
    Step();
    return root;
}

Handle<SceneObject> EngineFixture::LoadText(std::string_view qml)
{
    Handle<SceneObject> root = Template::FromText(qml).Instantiate();
    Step();
    return root;
}

void EngineFixture::AddResource(const std::string& file, std::string_view text)
{
    const std::filesystem::path path = dataDir / "resources" / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
    PackagedResources::UseOverlay(dataDir / "resources");
}

std::string EngineFixture::TextOf(std::string_view target) const
{
    return fmt::format("{}", fmt::join(probe.Texts(*Find(target)), " "));
}

} // namespace Tovrik
