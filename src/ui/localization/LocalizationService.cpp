/*
 * Loads the string table of a language and turns tokens into text. A table comes from memory if a
 * download could not be stored, else from a cache file guarded by a content hash, else from the
 * packaged resources. Choosing a language replaces the loaded texts, fills gaps from the packaged
 * table, installs the translator and then notifies listeners. Until a language has been applied,
 * translations are empty.
 */
#include "ui/localization/LocalizationService.h"

#include "core/extensions/SimpleConfigFile.h"
#include "core/extensions/Text.h"
#include "core/logging/QelLogger.h"
#include "engine/BundleFormat.h"
#include "engine/Files.h"
#include "engine/Folders.h"
#include "engine/PackagedResources.h"
#include "engine/TextCase.h"
#include "engine/widgets/RichText.h"

namespace Tovrik {
namespace {

constexpr const char* NO_TABLE_WARNING = "Unable to find localization [{0}], no translations available";
/// Begins the first line of a stored table, which the reader skips as a comment.
constexpr std::string_view HASH_LINE = "# content hash ";
/// The list of languages starts with this many western European ones.
constexpr std::ptrdiff_t LATIN_LANGUAGES = 6;

QelLogger& Logger()
{
    return QelLogger::GetLogger<LocalizationService>();
}

std::optional<std::string> PackagedTable(DeviceLanguage language)
{
    return PackagedResources::LoadText("Data/Localization/" + EnumName(language));
}

/// The table that a stored file holds, if the file is whole.
std::optional<std::string> TableIn(std::string_view stored)
{
    // A stored file is one header line with the hash, then the table. A missing header or line
    // break counts as damage.
    const std::size_t end = stored.find('\n');
    if (!stored.starts_with(HASH_LINE) || end == stored.npos)
        return std::nullopt;
    const std::string_view table = stored.substr(end + 1);
    // The hash covers the table alone, so a file that was cut short or altered does not match and
    // is refused.
    if (stored.substr(HASH_LINE.size(), end - HASH_LINE.size()) != BundleFormat::ContentHash(table))
        return std::nullopt;
    return std::string(table);
}

/// The language, or English for one that is not supported.
DeviceLanguage Choose(DeviceLanguage language)
{
    Logger().Debug("Setting language to [{0}]", EnumName(language));
    if (!LanguageIsoUtility::GetIsoCode(language).empty())
        return language;
    Logger().Debug("[{0}] is not supported. Defaulting to English", EnumName(language));
    return DeviceLanguage::English;
}

bool IsCached(DeviceLanguage language)
{
    // With an error code the check does not throw. If the path cannot be examined, the language
    // counts as not cached.
    std::error_code error;
    return std::filesystem::exists(LocalizationService::GetPathForLanguage(language), error);
}

} // namespace

const std::shared_ptr<LocalizationService>& LocalizationService::Instance()
{
    // Made on the first call and shared from then on.
    static const auto instance = std::make_shared<LocalizationService>();
    return instance;
}

bool LocalizationService::LanguageNotLatinFont() const
{
    // Depends on the order of the language list: English to Spanish are the first six, so Turkish
    // is the first to give true. A current language outside the list gives false.
    const std::vector<DeviceLanguage> languages = LanguageIsoUtility::GetSupportedLanguages();
    return std::find(languages.begin() + LATIN_LANGUAGES, languages.end(), currentLanguage) !=
           languages.end();
}

void LocalizationService::SetLanguage(DeviceLanguage language)
{
    language = Choose(language);
    // A table held in memory is a download that could not be written, so whatever the file holds
    // is passed over.
    if (const auto kept = unstored.find(language); kept != unstored.end())
        return Apply(language, kept->second);
    // Puts the packaged table in the cache if there is no file yet, so that the read below
    // normally finds one.
    InitLanguage(language);
    // A full or read-only disk must not leave the player without words.
    std::optional<std::string> table = ReadTable(language);
    Apply(language, table ? table : PackagedTable(language));
}

void LocalizationService::SetPackagedLanguage(DeviceLanguage language)
{
    // Passes over both the cache and the tables held in memory.
    language = Choose(language);
    Apply(language, PackagedTable(language));
}

void LocalizationService::Apply(DeviceLanguage language, const std::optional<std::string>& table)
{
    // Set before listeners are told, since they may ask for translations at once and would get
    // empty strings otherwise.
    initialized = true;
    currentLanguage = language;
    RichText::SetCaseLanguage(LanguageIsoUtility::GetIsoCode(language));
    // A missing table is no failure: the language still changes, and unknown tokens show as their
    // keys.
    if (!table)
        Logger().Warning(NO_TABLE_WARNING, EnumName(language));

    // The old texts go first, or tokens absent from the new table would keep the previous
    // language. If a token is repeated in the table, the last one wins. A backslash followed by n
    // in the file becomes a real line break.
    localizations.clear();
    for (const auto& [token, text] : SimpleConfigFile::LoadConfigString(table.value_or("")))
        localizations[token] = ReplaceAll(text, "\\n", "\n");
    // A table that a shared server of an earlier version serves lacks the texts that came since, which would
    // show as their keys: this version's own words stand in for those alone.
    if (std::optional<std::string> packaged = PackagedTable(language); packaged && table != packaged)
        for (const auto& [token, text] : SimpleConfigFile::LoadConfigString(*packaged))
            localizations.try_emplace(token, ReplaceAll(text, "\\n", "\n"));

    // The translator and the texts are in place before either signal, and the first signal goes
    // out before the second.
    SetTranslator([](const std::string& token) { return Instance()->TranslateToken(token); });
    localizationChangedFirst.OnNext();
    localizationChangedSecond.OnNext();
}

std::filesystem::path LocalizationService::GetPathForLanguage(DeviceLanguage language)
{
    // German, for example, is kept in "german.localization".
    return Folders::Cache() / (ToLower(EnumName(language)) + ".localization");
}

void LocalizationService::StoreTable(DeviceLanguage language, std::string_view table)
{
    // The hash is taken over exactly the bytes that follow the header, as the reader checks them.
    // A failed write throws, and both callers catch it.
    Files::WriteCached(
        GetPathForLanguage(language),
        std::string(HASH_LINE).append(BundleFormat::ContentHash(table)).append("\n").append(table));
}

void LocalizationService::SetDownloadedLanguage(DeviceLanguage language, std::string_view table)
{
    try {
        StoreTable(language, table);
        // Reached only if the write succeeded. The copy in memory is then out of date and would
        // otherwise hide the new file.
        unstored.erase(language);
    } catch (const std::filesystem::filesystem_error& error) {
        // The game goes on without its cache, and the next start downloads the table again.
        Logger().Warning("Unable to keep the downloaded string table [{0}]: [{1}]. It serves from memory",
                         EnumName(language), error.what());
        unstored[language] = std::string(table);
    }
    // Loads the table just received, from the file or from memory, and makes its language the
    // current one.
    SetLanguage(language);
}

void LocalizationService::OnGameVersionChanged()
{
    // Replaces the files that exist, downloaded ones included, with this version's tables.
    // Languages without a file get theirs when they are first chosen.
    for (const DeviceLanguage language : LanguageIsoUtility::GetSupportedLanguages())
        if (IsCached(language))
            CopyPackagedTable(language);
}

void LocalizationService::InitLanguage(DeviceLanguage language)
{
    // A file that exists is left alone even if damaged; reading it finds that out.
    if (!IsCached(language))
        CopyPackagedTable(language);
}

std::optional<std::string> LocalizationService::ReadTable(DeviceLanguage language)
{
    const std::optional<std::string> stored = Files::Read(GetPathForLanguage(language));
    if (stored)
        if (std::optional<std::string> table = TableIn(*stored))
            return table;
    // With no file at all there is nothing to repair. A file that exists but cannot be read or
    // fails its hash goes on to be replaced.
    if (!stored && !IsCached(language))
        return std::nullopt;
    // Otherwise the damage would stay until the next download of the table, if one ever comes.
    Logger().Warning("The string table [{0}] is damaged or cannot be read. The packaged one takes its place",
                     GetPathForLanguage(language));
    CopyPackagedTable(language);
    // Empty even after a repair: the caller then takes the packaged table directly, so it has
    // words even if the copy failed.
    return std::nullopt;
}

void LocalizationService::CopyPackagedTable(DeviceLanguage language)
{
    try {
        // A missing packaged table makes `value()` throw, so it ends in the same warning as a
        // failed write, and the language can still be applied.
        StoreTable(language, PackagedTable(language).value());
    } catch (const std::exception&) {
        Logger().Warning(NO_TABLE_WARNING, EnumName(language));
    }
}

std::string LocalizationService::TranslateToken(const std::string& token) const
{
    // Before the first language is applied, a token is not reported as missing.
    if (!initialized)
        return {};
    if (const auto found = localizations.find(token); found != localizations.end())
        return found->second;
    // The miss is reported on each request, and the key is shown in coloured brackets, so
    // "shop.title" reads "[shop.title]".
    missingTokens.OnNext(token);
    return "<color=#FF00B9FF>[" + token + "]</color>";
}

std::string LocalizationService::TranslateToken(std::string_view token, const FormatArgument& argument) const
{
    // The argument goes into the token before the lookup, so it selects which text is found:
    // "unit_{0}" with 3 looks up "unit_3".
    return TranslateToken(FormatList(token, {&argument, 1}));
}

std::string LocalizationService::TranslateTokenFormat(const std::string& token,
                                                      const std::vector<std::string>& arguments) const
{
    // Here the lookup comes first and the arguments fill the translated text. For a missing token
    // they are applied to the bracketed key.
    return FormatList(TranslateToken(token), std::vector<FormatArgument>(arguments.begin(), arguments.end()));
}

} // namespace Tovrik
