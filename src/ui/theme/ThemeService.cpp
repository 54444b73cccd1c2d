/*
 * Loads a theme's bundle beside the common one and answers requests for looks by id. SetTheme
 * fetches the common bundle first, then the theme's, and ProcessTheme hands their contents to the
 * icon, audio, rich text and colour tables. The getters go through Assets::Get, which replaces
 * what is absent by packaged placeholders. Text materials are also kept under their Latin names in
 * textMaterials, while their registered names follow the current fonts. One instance at a time is
 * reachable through Instance(), from the end of its construction until Dispose or destruction.
 */
#include "ui/theme/ThemeService.h"

#include "core/KeyComparison.h"
#include "engine/AudioClip.h"
#include "engine/PackagedResources.h"
#include "engine/Screen.h"
#include "engine/TemplateTheme.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Material.h"
#include "engine/widgets/Mesh.h"
#include "engine/widgets/Sprite.h"
#include "platform/assets/IAssetBundleService.h"
#include "ui/audio/AudioController.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/LocalizedFontService.h"
#include "ui/theme/IconService.h"
#include "ui/theme/RarityUtils.h"
#include "ui/theme/ResourceColorUtils.h"
#include "ui/theme/RichTextTheme.h"
#include "ui/theme/ThemeReader.h"
#include "ui/theme/TovrikColors.h"

#include <ranges>

namespace Tovrik {
namespace {

constexpr const char* PALETTE = "Palette";
constexpr const char* DEFAULT_TEMPLATE = "BundledAssets/Default/Default Prefab";
// What frames the game in a wide window.
constexpr const char* BACKDROP_SPRITE = "backdrop";
constexpr const char* BACKDROP_COLOR = "ink";

// Does not own the service. The constructor sets it and Dispose or the destructor clears it.
ThemeService* instance = nullptr;

// Throws where the asset is absent, so the placeholders built from it are never null.
template <class T>
std::shared_ptr<T> Packaged(const std::string& path)
{
    auto asset = PackagedResources::Load<T>(path);
    if (!asset)
        throw ThemeServiceException(Format("Unable to load the packaged asset [{0}].", path));
    return asset;
}

/// The two placeholders of one kind of asset, and the answers given so far.
template <class T>
struct Shelf {
    // The kind completes both paths: "Button" loads "BundledAssets/Default/Default Button" and
    // "BundledAssets/Missing Button". Without a placeholder of its own for missing assets, a shelf
    // uses the default one for both.
    explicit Shelf(const std::string& kind, bool hasMissing = true)
        : Default(Packaged<T>("BundledAssets/Default/Default " + kind)),
          Missing(hasMissing ? Packaged<T>("BundledAssets/Missing " + kind) : Default)
    {}

    // Must stay declared before Missing, whose initializer may read it.
    std::shared_ptr<T> Default;
    std::shared_ptr<T> Missing;
    KeyedMap<std::string, std::shared_ptr<T>> Answers{KeyComparison::IgnoreCase};
};

void ShowBackdrop()
{
    // Without such a colour in the template theme the backdrop stays as it is.
    if (const auto color = TemplateTheme::FindColor(BACKDROP_COLOR))
        Screen::SetBackdrop(*color);
}

/// A name that is taken keeps its material.
std::shared_ptr<const FontMaterial> InstallFontMaterial(std::shared_ptr<const FontMaterial> material)
{
    if (auto registered = RichText::FindMaterial(material->Name))
        return registered;
    RichText::RegisterMaterial(material);
    return material;
}

} // namespace

// The loaded bundles and one shelf for each kind of asset. All placeholders are loaded when this
// is built, so an absent packaged asset makes the constructor of ThemeService throw.
struct ThemeService::Assets {
    template <class T>
    std::shared_ptr<T> Get(Shelf<T>& shelf, const std::string& id, bool alsoInCommon = false)
    {
        if (const auto known = shelf.Answers.find(id); known != shelf.Answers.end())
            return known->second;
        if (!ThemeBundle)
            return shelf.Answers[id] = shelf.Default;
        auto found = ThemeBundle->LoadAsset<T>(id);
        // CommonBundle is set whenever ThemeBundle is, because SetTheme does not ask for a theme
        // before it has the common bundle.
        if (!found && alsoInCommon)
            found = CommonBundle->LoadAsset<T>(id);
        // On a shelf without its own missing placeholder the two pointers are equal, and an absent
        // asset is not reported. That holds for SpriteAssets.
        if (!found && shelf.Missing != shelf.Default)
            MissingAssets.OnNext(id);
        return shelf.Answers[id] = found ? found : shelf.Missing;
    }

    QelAssetBundlePtr ThemeBundle;
    QelAssetBundlePtr CommonBundle;
    Subject<std::string> MissingAssets;

    Shelf<QelButtonTheme> ButtonThemes{"Button"};
    Shelf<ThemedColor> Colors{"Color"};
    Shelf<ThemedTextColor> TextColors{"TextColor"};
    Shelf<ThemedTriColor> TriColors{"TriColor"};
    Shelf<Sprite> Sprites{"Sprite"};
    Shelf<Sprite> Researchers{"Researcher"};
    Shelf<Material> Materials{"Material"};
    Shelf<Mesh> Meshes{"Mesh"};
    Shelf<AudioClip> AudioClips{"Audio"};
    Shelf<ThemedAnimatedSpriteColor> AnimatedColors{"Animated Sprite Color"};
    Shelf<ThemedAnimatedSpriteTexture> AnimatedTextures{"Animated Sprite Texture"};
    Shelf<SpriteAtlas> SpriteAssets{"Sprite Asset", false};
    std::shared_ptr<RichTextStyleSheet> DefaultStyleSheet = Packaged<RichTextStyleSheet>(DEFAULT_STYLE_SHEET);
};

ThemeService::ThemeService(std::shared_ptr<IconService> iconService,
                           std::shared_ptr<AudioController> audioController,
                           std::shared_ptr<IAssetBundleService> abm,
                           std::shared_ptr<LocalizationService> localizationService,
                           std::shared_ptr<LocalizedFontService> localizedFontService)
    : iconService(std::move(iconService)), audioController(std::move(audioController)), abm(std::move(abm)),
      localizationService(std::move(localizationService)),
      localizedFontService(std::move(localizedFontService))
{
    // Checked before any global state is touched, so a second service cannot replace the style
    // sheet or sprites of the first.
    if (instance)
        throw std::logic_error("There is a ThemeService already.");
    assets = std::make_unique<Assets>();
    RichTextExtensions::SetTextTheme(*assets->DefaultStyleSheet);
    // The callback is handed to RichText and may outlive this service. The weak pointer keeps it
    // from prolonging the life of the icon service; once that is gone, no icon is found.
    RichText::SetDefaultSprites([weak = std::weak_ptr(this->iconService)](std::string_view name) {
        const auto icons = weak.lock();
        return icons ? icons->FindIcon(name) : nullptr;
    });
    ShowBackdrop();
    // Set last, so that a constructor that throws leaves no pointer to a half-built service.
    instance = this;
}

ThemeService::~ThemeService()
{
    // After Dispose another service may have taken the place, and its registration must survive
    // this destructor.
    if (instance == this)
        instance = nullptr;
}

ThemeService& ThemeService::Instance()
{
    if (!instance)
        throw ThemeServiceException("There is no ThemeService.");
    return *instance;
}

bool ThemeService::HasInstance()
{
    return instance != nullptr;
}

bool ThemeService::IsThemeLoaded()
{
    // Already true while ProcessTheme runs, and false while the next theme is being fetched.
    return instance && instance->assets->ThemeBundle;
}

void ThemeService::SetTheme(const std::string& themeId, std::function<void()> onSuccess,
                            std::function<void(const std::exception_ptr&)> onError)
{
    // The id alone is not enough: after a failed load activeTheme may still hold it while no
    // bundle is loaded, and a second attempt must go through.
    if (assets->ThemeBundle && activeTheme == themeId) {
        if (onSuccess)
            onSuccess();
        return;
    }

    const auto fail = [onError](const std::exception_ptr& error) {
        if (onError)
            onError(error);
    };
    const auto failDownload = [fail](const std::string& name) {
        fail(std::make_exception_ptr(
            ThemeServiceException("Unable to download theme asset bundle [" + name + "].")));
    };

    if (!assets->CommonBundle || !assets->CommonBundle->IsValid()) {
        // Once the common bundle is there, SetTheme runs again from the top and goes on to the
        // theme. The current theme has not been released yet, so a failure here leaves it in
        // place.
        abm->GetBundle(COMMON_THEME_BUNDLE_NAME, requests.Guard([=, this](const QelAssetBundlePtr& bundle) {
            if (!bundle->IsValid())
                return failDownload("common");
            assets->CommonBundle = bundle;
            SetTheme(themeId, onSuccess, onError);
        }));
        return;
    }

    // The old theme goes before the new one is requested, so a failed download leaves no theme
    // loaded.
    Release(assets->ThemeBundle);
    abm->GetBundle(themeId + "/theme", requests.Guard([=, this](const QelAssetBundlePtr& bundle) {
        if (!bundle->IsValid())
            return failDownload(themeId);
        activeTheme = themeId;
        // Must be set before ProcessTheme, which reads the bundle from here, as do the getters it
        // calls.
        assets->ThemeBundle = bundle;
        try {
            ProcessTheme();
        } catch (const std::exception&) {
            // Whoever waits for the theme must hear of a record that cannot be read.
            Release(assets->ThemeBundle);
            return fail(std::current_exception());
        }
        // Stands outside the try block, so an exception thrown by the caller's own handler is not
        // reported as a failed theme.
        if (onSuccess)
            onSuccess();
    }));
}

void ThemeService::ProcessTheme()
{
    const IQelAssetBundle& theme = *assets->ThemeBundle;
    const IQelAssetBundle& common = *assets->CommonBundle;

    // The common icon data is merged ahead of the theme's own, except under EVERGREEN, where only
    // the theme's is merged.
    if (activeTheme != EVERGREEN)
        iconService->MergeData(common.LoadAllAssets<IconData>());
    iconService->MergeData(theme.LoadAllAssets<IconData>());
    if (const auto atlas = theme.LoadAsset<SpriteAtlas>(ICONS_ATLAS_NAME))
        iconService->SetAssetBundleIconAtlas(atlas);

    // Both stores must be emptied together. An entry left in textMaterials would make
    // CloneAndInstallFontMaterial return early, and the material would not be registered with
    // RichText again.
    RichText::ClearMaterials();
    textMaterials.clear();
    SetupRichTextStyleSheet();
    // Style sheets refer to materials by name, so these are installed before any getter asks for
    // them. The placeholder follows, as it can be the answer for any unknown text colour.
    for (const IQelAssetBundle* bundle : {&common, &theme})
        for (const auto& textColor : bundle->LoadAllAssets<ThemedTextColor>())
            CloneAndInstallFontMaterial(*textColor);
    CloneAndInstallFontMaterial(*assets->TextColors.Missing);

    audioController->MergeData(theme.LoadAsset<AudioData>(SOUNDS));

    // The readers refer to this local, and both they and it end with the function: the tables must
    // take what they need during these calls.
    const MissingThemeAssets missing{assets->Colors.Missing->Color, assets->TriColors.Missing,
                                     assets->TextColors.Missing, assets->AnimatedColors.Missing,
                                     assets->ButtonThemes.Missing};
    const ThemeReader themeReader{theme, missing};
    const ThemeReader commonReader{common, missing};
    // Both readers have the same type, so swapped arguments would still compile. Check the order
    // against each declaration.
    RarityUtils::SetFromBundle(commonReader, themeReader);
    ResourceColorUtils::SetFromBundle(themeReader);
    ResourceColorUtils::SetCommon(commonReader);
    TovrikColors::SetFromBundle(themeReader, commonReader);

    if (const auto palette = theme.LoadAsset<ThemePalette>(PALETTE))
        TemplateTheme::SetColors(palette->Colors);
    // Has to follow SetColors, since the backdrop's colour is looked up in the template theme.
    ShowBackdrop();
    if (const Handle<Image> surround = Screen::Surround()->GetInChildren<Image>())
        surround->SetSprite(GetSprite(BACKDROP_SPRITE));
}

void ThemeService::Dispose()
{
    // Makes a second call do nothing, and keeps a service that is no longer the registered one
    // from resetting global state.
    if (instance != this)
        return;
    instance = nullptr;
    requests.Dispose();
    RichTextExtensions::SetTextTheme(*assets->DefaultStyleSheet);
    TemplateTheme::ResetColors();
    Release(assets->CommonBundle);
    Release(assets->ThemeBundle);
}

void ThemeService::Release(QelAssetBundlePtr& bundle)
{
    // The member is null before UnloadBundle is called, so nothing reached from there sees the old
    // bundle through it. An empty pointer is skipped.
    if (bundle)
        abm->UnloadBundle(std::exchange(bundle, nullptr));
}

ButtonThemePtr ThemeService::GetQelButtonTheme(const std::string& id)
{
    return assets->Get(assets->ButtonThemes, id);
}

Color ThemeService::GetColor(const std::string& id)
{
    // The pointer can be followed unchecked, because Get answers with a placeholder where the
    // asset is absent.
    return assets->Get(assets->Colors, id)->Color;
}

TextColorPtr ThemeService::GetTextColorTheme(const std::string& id)
{
    TextColorPtr textColor = assets->Get(assets->TextColors, id);
    // Registers the material so that style sheets can find it by name. The returned record still
    // carries its own material; the one for the current fonts comes from
    // GetTextColorThemeLocalizedMaterial.
    CloneAndInstallFontMaterial(*textColor);
    return textColor;
}

TriColorPtr ThemeService::GetTriColor(const std::string& id)
{
    return assets->Get(assets->TriColors, id);
}

std::shared_ptr<Sprite> ThemeService::GetSprite(const std::string& id)
{
    // Sprites alone are also sought in the common bundle before they count as missing.
    return assets->Get(assets->Sprites, id, true);
}

std::shared_ptr<Sprite> ThemeService::GetResearcher(const std::string& id)
{
    return assets->Get(assets->Researchers, id);
}

std::shared_ptr<Material> ThemeService::GetMaterial(const std::string& id)
{
    return assets->Get(assets->Materials, id);
}

std::shared_ptr<Mesh> ThemeService::GetMesh(const std::string& id)
{
    return assets->Get(assets->Meshes, id);
}

std::shared_ptr<const AudioClip> ThemeService::GetAudio(const std::string& id)
{
    return assets->Get(assets->AudioClips, id);
}

AnimatedColorPtr ThemeService::GetThemedAnimatedSpriteColor(const std::string& id)
{
    return assets->Get(assets->AnimatedColors, id);
}

AnimatedTexturePtr ThemeService::GetThemedAnimatedSpriteTexture(const std::string& id)
{
    return assets->Get(assets->AnimatedTextures, id);
}

std::shared_ptr<const SpriteAtlas> ThemeService::GetSpriteAsset(const std::string& id)
{
    return assets->Get(assets->SpriteAssets, id);
}

Template ThemeService::GetTemplate(const std::string& id)
{
    // The default template serves three cases: no theme, no record of that name, and a record
    // whose path loads nothing. None of them is reported through MissingAssets.
    const auto choice = assets->ThemeBundle ? assets->ThemeBundle->LoadAsset<ThemedTemplate>(id) : nullptr;
    const Template chosen = choice ? Template::Load(choice->Path) : Template();
    return chosen ? chosen : Template::Require(DEFAULT_TEMPLATE);
}

std::shared_ptr<const StoreBundleLayoutInfo> ThemeService::GetStoreBundleLayoutInfo(const std::string& id)
{
    // Unlike the getters with placeholders this can return null, without a theme as well as for an
    // unknown id.
    return assets->ThemeBundle ? assets->ThemeBundle->LoadAsset<StoreBundleLayoutInfo>(id) : nullptr;
}

Observable<std::string> ThemeService::MissingAssets() const
{
    return assets->MissingAssets;
}

void ThemeService::SetupRichTextStyleSheet()
{
    const auto themed = assets->ThemeBundle->LoadAsset<RichTextStyleSheet>(THEMED_STYLE_SHEET);
    // A copy, because the font names are rewritten below. The bundle's sheet and the default one
    // must keep their Latin names for the next theme or language.
    StyleSheet sheet = themed ? *themed : *assets->DefaultStyleSheet;
    const FontGroup& latin =
        localizedFontService->GetFontGroupByLanguage(LocalizedFontService::DEFAULT_GROUP);
    const FontGroup& current =
        localizedFontService->GetFontGroupByLanguage(EnumName(localizationService->CurrentLanguage()));
    for (TextStyle& style : sheet.Styles)
        for (const FontType role : EnumNames(FontType{}) | std::views::keys)
            style.Opening = RichTextExtensions::ReplaceFontName(style.Opening, latin.GetFontByType(role),
                                                                current.GetFontByType(role));
    RichTextExtensions::SetTextTheme(sheet);
}

std::shared_ptr<const FontMaterial>
ThemeService::CloneAndInstallFontMaterial(const ThemedTextColor& textColor)
{
    std::shared_ptr<const FontMaterial> material = textColor.Material;
    // The key is the material's name before any renaming, so later calls with the same text colour
    // find the entry whatever the language. An entry left empty by an exception is filled on the
    // next call.
    auto& installed = textMaterials[material->Name];
    if (installed)
        return installed;

    // A material paints any font. The clone is there for its name, which must be the one that the rewritten
    // style sheet asks for.
    const FontGroup& latin =
        localizedFontService->GetFontGroupByLanguage(LocalizedFontService::DEFAULT_GROUP);
    const FontGroup& current = localizedFontService->CurrentFontGroup();
    // Compares the identity of the groups, not their contents. In the same group no name changes,
    // and the record's own material is installed without a copy.
    if (&current != &latin) {
        auto clone = std::make_shared<FontMaterial>(*material);
        clone->Name =
            RichTextExtensions::ReplaceFontName(material->Name, latin.GetFontByType(textColor.FontType),
                                                current.GetFontByType(textColor.FontType));
        material = std::move(clone);
    }
    return installed = InstallFontMaterial(std::move(material));
}

std::shared_ptr<const FontMaterial>
ThemeService::GetTextColorThemeLocalizedMaterial(const ThemedTextColor& textColor)
{
    // Entries stand under the material's name, which is the text colour's name unless the record
    // gives another. In that case the search can miss, and CloneAndInstallFontMaterial looks again
    // under the material's name.
    const auto found = textMaterials.find(textColor.Name);
    return found != textMaterials.end() ? found->second : CloneAndInstallFontMaterial(textColor);
}

} // namespace Tovrik
