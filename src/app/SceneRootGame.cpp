#include "app/SceneRootGame.h"

#include "app/GameController.h"
#include "core/logging/QelLogger.h"

namespace Tovrik {

void SceneRootGame::Start()
{
    // The loading scene is still there, below this one; what is made from now on must outlast it.
    if (const std::vector<std::string> loaded = Scenes::Loaded(); loaded.size() > 1)
        Scenes::SetActive(loaded[1]);
    QelLogger::GetLogger<SceneRootGame>().Debug("Starting...");
    if (game->Init() && *screen)
        screen->Instantiate(&Object())->SetAsFirstSibling();
}

} // namespace Tovrik
