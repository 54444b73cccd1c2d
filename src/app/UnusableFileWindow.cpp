#include "app/UnusableFileWindow.h"

#include "engine/Application.h"
#include "engine/Template.h"
#include "engine/widgets/RichText.h"
#include "model/Translate.h"
#include "runtime/Format.h"

namespace Tovrik {
namespace {

/// The tokens that begin the window's two texts.
std::string TokenOf(UnusableFile::Problem kind)
{
    switch (kind) {
    case UnusableFile::Problem::FolderInPlace: return "files.unusable.folder";
    case UnusableFile::Problem::FileInPlace: return "files.unusable.file";
    case UnusableFile::Problem::BrokenLink: return "files.unusable.link";
    case UnusableFile::Problem::NoAccess: break;
    }
    return "files.unusable.access";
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
    const std::string token = TokenOf(file.Kind);
    txt_Problem->SetText(Translate(token + ".problem"));
    std::string path = Breakable(file.Path);
    if (file.Kind == UnusableFile::Problem::BrokenLink)
        path += "\n→ " + Breakable(file.Target);
    txt_Path->SetText(path);
    txt_Remedy->SetText(Translate(token + ".remedy"));
}

} // namespace Tovrik
