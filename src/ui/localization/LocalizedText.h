#pragma once

#include "engine/Component.h"

#include <string>
#include <vector>

namespace Tovrik {

class Label;

/// Keeps a label in the font that the language needs for the role of the font it was given, for as long
/// as `lifetime` lasts.
void FollowLanguageFont(Handle<Label> label, Lifetime& lifetime);

/// A component that shows the translation of a token, and rewrites it whenever the language changes.
class LocalizationBase : public Component {
public:
    const std::string& Token() const { return token; }
    void SetToken(std::string replacement);

protected:
    void OnCreated() override;
    virtual void OnLanguageChanged() = 0;

    Setting<std::string> token{this, "token"};
    /// For derived components whose text has placeholders.
    Setting<bool> formatTranslatedToken{this, "formatTranslatedToken"};
    Setting<std::vector<std::string>> formatStringTokens{this, "formatStringTokens"};
};

/// Translates the label of its object and keeps its font right. Without a token it leaves the text to
/// whoever writes it.
class LocalizedText : public LocalizationBase {
protected:
    void OnCreated() override;
    void OnLanguageChanged() override;
};

/// Translates the options of its object's dropdown: the token followed by 0, by 1, and so on.
class LocalizedDropdown final : public LocalizationBase {
    void OnLanguageChanged() override;
};

/// Marks a label whose text is never translated, while its font follows the language.
class LocalizationIgnore : public Component {
protected:
    void OnCreated() override;
};

/// Marks a label that keeps its text and its font in every language.
class LocalizationFontIgnore final : public LocalizationIgnore {
    void OnCreated() override {}
};

} // namespace Tovrik
