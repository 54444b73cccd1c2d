#pragma once

#include "model/Translate.h"
#include "runtime/Format.h"
#include "runtime/Subject.h"
#include "ui/localization/DeviceLanguage.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace Tovrik {

/// The string table of the player's language. Every text of the game is looked up here by a dotted token.
///
/// A table is read from the cache folder, where a download may replace it; the packaged table is copied
/// there when there is none, when the one there is damaged, and after an update of the game. The one instance
/// outlives reboots, so whoever subscribes must end the subscription with its owner.
class LocalizationService {
public:
    static const std::shared_ptr<LocalizationService>& Instance();

    DeviceLanguage CurrentLanguage() const { return currentLanguage; }
    /// Whether the language needs letters beyond those of western Europe.
    bool LanguageNotLatinFont() const;

    /// Loads the language's table, or the English one for a language that is not supported, and tells both
    /// phases even if nothing changed.
    void SetLanguage(DeviceLanguage language);
    /// The same from the packaged table alone, leaving the cache be: for a start that cannot use it.
    void SetPackagedLanguage(DeviceLanguage language);
    /// Texts, fonts and the names of game data rewrite themselves in the first phase. Views that show such
    /// names wait for the second.
    Observable<Unit> LocalizationChangedFirst() const { return localizationChangedFirst; }
    Observable<Unit> LocalizationChangedSecond() const { return localizationChangedSecond; }

    /// Where the language's table is read from, and where a downloaded one belongs.
    static std::filesystem::path GetPathForLanguage(DeviceLanguage language);
    /// Writes the table to that path, headed by a comment with its hash: a table that no longer matches it
    /// is damaged, and the packaged one takes its place. Throws `std::filesystem::filesystem_error`.
    static void StoreTable(DeviceLanguage language, std::string_view table);
    /// Stores a downloaded table, then loads its language. A table that the cache cannot take is kept in
    /// memory and serves its language in its place, until a later download is stored.
    void SetDownloadedLanguage(DeviceLanguage language, std::string_view table);
    /// Replaces the tables that an older version left in the cache. Call it before any is downloaded.
    void OnGameVersionChanged();

    /// Tokens are matched exactly. An unknown one comes back in magenta and square brackets; before the
    /// first `SetLanguage` every text is empty.
    std::string TranslateToken(const std::string& token) const;
    /// Puts the argument into the token: "resource.{0}.plural".
    std::string TranslateToken(std::string_view token, const FormatArgument& argument) const;
    /// Puts the arguments into the text.
    template <class... Arguments>
    std::string TranslateTokenFormat(const std::string& token, const Arguments&... arguments) const
    {
        return Format(TranslateToken(token), arguments...);
    }
    std::string TranslateTokenFormat(const std::string& token,
                                     const std::vector<std::string>& arguments) const;

    bool HasToken(const std::string& token) const { return localizations.contains(token); }
    /// Each token that was asked for in vain. Nothing is logged, so tests listen here.
    Observable<std::string> MissingTokens() const { return missingTokens; }

private:
    /// Copies the packaged table into the cache if there is none there.
    void InitLanguage(DeviceLanguage language);
    /// The table in the cache; nothing when it is missing or unreadable, or damaged, when the packaged one
    /// is written in its place.
    std::optional<std::string> ReadTable(DeviceLanguage language);
    void CopyPackagedTable(DeviceLanguage language);
    void Apply(DeviceLanguage language, const std::optional<std::string>& table);

    std::unordered_map<std::string, std::string> localizations;
    std::unordered_map<DeviceLanguage, std::string> unstored;
    DeviceLanguage currentLanguage = DeviceLanguage::English;
    bool initialized = false;
    Subject<Unit> localizationChangedFirst;
    Subject<Unit> localizationChangedSecond;
    Subject<std::string> missingTokens;
};

/// `Translate`, with the arguments put into the text.
template <class... Arguments>
std::string TranslateFormat(const std::string& token, const Arguments&... arguments)
{
    return LocalizationService::Instance()->TranslateTokenFormat(token, arguments...);
}

} // namespace Tovrik
