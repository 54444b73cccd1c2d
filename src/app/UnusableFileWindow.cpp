#include "app/UnusableFileWindow.h"

#include "data/save/StorageNotice.h"
#include "engine/Application.h"
#include "engine/Template.h"
#include "engine/widgets/RichText.h"
#include "model/Translate.h"
#include "runtime/Format.h"
#include "ui/localization/LocalizedText.h"

namespace Tovrik {
namespace {

/// The tokens of the window's two texts: what is wrong, and what to do.
std::pair<std::string, std::string> TokensOf(UnusableFile::Problem kind)
{
    switch (kind) {
    case UnusableFile::Problem::FolderInPlace: return {"files.unusable.folder", "files.unusable.folder"};
    case UnusableFile::Problem::FileInPlace: return {"files.unusable.file", "files.unusable.file"};
    case UnusableFile::Problem::BrokenLink: return {"files.unusable.link", "files.unusable.link"};
    case UnusableFile::Problem::BrokenFolderLink: return {"files.unusable.folderlink", "files.unusable.link"};
    case UnusableFile::Problem::NotAFile: return {"files.unusable.special", "files.unusable.special"};
    case UnusableFile::Problem::NotAFolder: return {"files.unusable.specialfolder", "files.unusable.special"};
    case UnusableFile::Problem::LinkToNoFile: return {"files.unusable.linkedfile", "files.unusable.linked"};
    case UnusableFile::Problem::LinkToNoFolder:
        return {"files.unusable.linkedfolder", "files.unusable.linked"};
    case UnusableFile::Problem::LinkBesideDatabase:
        return {"files.unusable.sidelink", "files.unusable.sidelink"};
    case UnusableFile::Problem::NoRoom: return {"files.unusable.full", "files.unusable.full"};
    case UnusableFile::Problem::NewerVersion: return {"files.unusable.newer", "files.unusable.newer"};
    case UnusableFile::Problem::InUse: return {"files.unusable.running", "files.unusable.running"};
    case UnusableFile::Problem::Busy: return {"files.unusable.busy", "files.unusable.busy"};
    case UnusableFile::Problem::ReadOnly: return {"files.unusable.readonly", "files.unusable.readonly"};
    case UnusableFile::Problem::NameTooLong: return {"files.unusable.longpath", "files.unusable.longpath"};
    case UnusableFile::Problem::NoAccess: break;
    }
    return {"files.unusable.access", "files.unusable.access"};
}

/// The window's title where the files are not the fault, or are whole.
std::optional<std::string> HeaderOf(UnusableFile::Problem kind)
{
    switch (kind) {
    // What keeps the game from starting is the disk.
    case UnusableFile::Problem::NoRoom: return "storage.start.full.header";
    // As for a save of another version.
    case UnusableFile::Problem::NewerVersion: return "save.version.title";
    case UnusableFile::Problem::InUse: return "files.running.title";
    default: return std::nullopt;
    }
}

/// A path has no spaces, so it may break after each separator instead.
std::string Breakable(const std::filesystem::path& path)
{
    std::string text;
    for (const char letter : RichText::Escape(path.string())) {
        text += letter;
        if (letter == '/' || letter == '-' || letter == '_' || letter == '.')
            text += "\u200B";
    }
    return text;
}

} // namespace

void UnusableFileWindow::Show(const UnusableFile& file)
{
    Template::Require(TEMPLATE_PATH).Instantiate<UnusableFileWindow>()->Fill(file);
}

void UnusableFileWindow::Start()
{
    btn_Quit->Clicked().Subscribe(Application::Quit).AddTo(Lifetime());
}

void UnusableFileWindow::Fill(const UnusableFile& file)
{
    const auto [problem, remedy] = TokensOf(file.Kind);
    if (const auto header = HeaderOf(file.Kind))
        txt_Header->Require<LocalizedText>()->SetToken(*header);
    txt_Problem->SetText(Translate(problem + ".problem"));
    std::string path = Breakable(file.Path);
    if (!file.Target.empty())
        path += "\n→ " + Breakable(file.Target);
    txt_Path->SetText(path);
    std::string remedyText = Translate(remedy + ".remedy");
    if (file.Kind == UnusableFile::Problem::NoRoom)
        remedyText += StorageNotice::CacheOnTheDisk(file.Path);
    txt_Remedy->SetText(remedyText);
}

} // namespace Tovrik
