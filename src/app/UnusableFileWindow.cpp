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
    case UnusableFile::Problem::Failing: return {"files.unusable.failing", "files.unusable.failing"};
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

/// Whether the letter that begins at `bytes` joins the one before it, as a combining accent does, or the mark
/// that keeps a "<" from beginning a tag.
bool Joins(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() < 2 || byte(0) < 0xC0)
        return false;
    char32_t letter = 0;
    if (byte(0) < 0xE0)
        letter = (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    else if (bytes.size() >= 3)
        letter = (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    return (letter >= 0x300 && letter < 0x370) || (letter >= 0x1AB0 && letter < 0x1B00) ||
           (letter >= 0x1DC0 && letter < 0x1E00) || (letter >= 0x200C && letter < 0x200E) ||
           letter == 0x2060 || (letter >= 0x20D0 && letter < 0x2100) ||
           (letter >= 0x3099 && letter < 0x309B) || (letter >= 0xFE00 && letter < 0xFE10) ||
           (letter >= 0xFE20 && letter < 0xFE30);
}

/// A path has no spaces, so it may break after each separator instead, and within a long name that has none.
std::string Breakable(const std::filesystem::path& path)
{
    // Letters of a name that fit on the window's line, in the narrowest script.
    constexpr int LETTERS_BETWEEN_BREAKS = 24;
    const std::string escaped = RichText::Escape(path.string());
    std::string text;
    int sinceBreak = 0;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        const char letter = escaped[i];
        const bool beginsALetter = (static_cast<unsigned char>(letter) & 0xC0) != 0x80;
        if (beginsALetter && sinceBreak >= LETTERS_BETWEEN_BREAKS &&
            !Joins(std::string_view(escaped).substr(i))) {
            text += "\u200B";
            sinceBreak = 0;
        }
        text += letter;
        sinceBreak += beginsALetter ? 1 : 0;
        if (letter == '/' || letter == '-' || letter == '_' || letter == '.') {
            text += "\u200B";
            sinceBreak = 0;
        }
    }
    return text;
}

/// A path too long to be read whole in the window keeps its beginning and its end, around an ellipsis; the
/// standard error has it whole.
std::filesystem::path Shortened(const std::filesystem::path& path)
{
    constexpr std::size_t LONGEST = 400, BEGINNING = 100;
    const std::string& whole = path.native();
    if (whole.size() <= LONGEST)
        return path;
    const auto isLetterStart = [&](std::size_t at) {
        return (static_cast<unsigned char>(whole[at]) & 0xC0) != 0x80 &&
               !Joins(std::string_view(whole).substr(at));
    };
    std::size_t head = BEGINNING, tail = whole.size() - (LONGEST - BEGINNING);
    while (head > 0 && !isLetterStart(head))
        --head;
    while (tail < whole.size() && !isLetterStart(tail))
        ++tail;
    return whole.substr(0, head) + "…" + whole.substr(tail);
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
    std::string path = Breakable(Shortened(file.Path));
    if (!file.Target.empty())
        path += "\n→ " + Breakable(Shortened(file.Target));
    txt_Path->SetText(path);
    std::string remedyText = Translate(remedy + ".remedy");
    if (file.Kind == UnusableFile::Problem::NoRoom)
        remedyText += StorageNotice::CacheOnTheDisk(file.Path);
    txt_Remedy->SetText(remedyText);
}

} // namespace Tovrik
