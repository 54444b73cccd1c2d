#pragma once

#include "engine/Template.h"
#include "runtime/Observable.h"
#include "ui/theme/ThemeAssets.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace Tovrik {

class AudioController;
class IAssetBundleService;
class IconService;
class IQelAssetBundle;
class LocalizationService;
class LocalizedFontService;
class Material;
struct AudioClip;
struct Mesh;

class ThemeServiceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The look of the running game. It loads the common bundle and the bundle of one theme, fills the palette,
/// the style sheet and the colour, icon and sound tables from them, and then finds theme assets by name.
///
/// Names ignore case. What the theme lacks is answered by a loud "missing" placeholder, and anything asked
/// for before a theme is loaded by a plain default. Either way the answer is kept for the service's life.
class ThemeService {
public:
    static constexpr const char* COMMON_THEME_BUNDLE_NAME = "common/theme";
    static constexpr const char* EVERGREEN = "evergreen";
    static constexpr const char* DEFAULT_STYLE_SHEET = "Style Sheets/Default Style Sheet";
    static constexpr const char* THEMED_STYLE_SHEET = "Themed Style Sheet";
    static constexpr const char* SOUNDS = "Sounds";
    static constexpr const char* ICONS_ATLAS_NAME = "Icons";

    /// Throws while another service lives.
    ThemeService(std::shared_ptr<IconService> iconService, std::shared_ptr<AudioController> audioController,
                 std::shared_ptr<IAssetBundleService> abm,
                 std::shared_ptr<LocalizationService> localizationService,
                 std::shared_ptr<LocalizedFontService> localizedFontService);
    ~ThemeService();

    /// Throws `ThemeServiceException` when there is none.
    static ThemeService& Instance();
    static bool HasInstance();
    /// Whether there is a service and it has loaded its theme.
    static bool IsThemeLoaded();

    void SetTheme(const std::string& themeId, std::function<void()> onSuccess = {},
                  std::function<void(const std::exception_ptr&)> onError = {});
    const std::string& ActiveTheme() const { return activeTheme; }
    /// Brings back the packaged palette and style sheet, and makes room for the next service.
    void Dispose();

    ButtonThemePtr GetQelButtonTheme(const std::string& id);
    Color GetColor(const std::string& id);
    TextColorPtr GetTextColorTheme(const std::string& id);
    TriColorPtr GetTriColor(const std::string& id);
    /// Only sprites are also looked for in the common bundle.
    std::shared_ptr<Sprite> GetSprite(const std::string& id);
    std::shared_ptr<Sprite> GetResearcher(const std::string& id);
    std::shared_ptr<Material> GetMaterial(const std::string& id);
    std::shared_ptr<Mesh> GetMesh(const std::string& id);
    std::shared_ptr<const AudioClip> GetAudio(const std::string& id);
    AnimatedColorPtr GetThemedAnimatedSpriteColor(const std::string& id);
    AnimatedTexturePtr GetThemedAnimatedSpriteTexture(const std::string& id);
    /// These two have no "missing" placeholder; the default stands in.
    std::shared_ptr<const SpriteAtlas> GetSpriteAsset(const std::string& id);
    Template GetTemplate(const std::string& id);
    /// Null when the theme has none.
    std::shared_ptr<const StoreBundleLayoutInfo> GetStoreBundleLayoutInfo(const std::string& id);

    /// Each name that got a "missing" placeholder. Nothing is logged, so tests listen here.
    Observable<std::string> MissingAssets() const;

    /// The text colour's material, under the name by which markup finds it in the current language.
    std::shared_ptr<const FontMaterial> CloneAndInstallFontMaterial(const ThemedTextColor& textColor);
    std::shared_ptr<const FontMaterial> GetTextColorThemeLocalizedMaterial(const ThemedTextColor& textColor);

private:
    struct Assets;

    void ProcessTheme();
    void SetupRichTextStyleSheet();
    void Release(std::shared_ptr<IQelAssetBundle>& bundle);

    std::shared_ptr<IconService> iconService;
    std::shared_ptr<AudioController> audioController;
    std::shared_ptr<IAssetBundleService> abm;
    std::shared_ptr<LocalizationService> localizationService;
    std::shared_ptr<LocalizedFontService> localizedFontService;
    std::string activeTheme;
    std::unique_ptr<Assets> assets;
    std::map<std::string, std::shared_ptr<const FontMaterial>> textMaterials;
    Lifetime requests;
};

} // namespace Tovrik
